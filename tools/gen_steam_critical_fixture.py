#!/usr/bin/python3
"""Writes tests/fluids/steam/fixtures/region3_critical.csv: states of region 3
at and near the critical point with the density that solves the region-3
basic equation p(rho, T) = p, and cp there, from Debian's python3-iapws
(IAPWS-IF97).

The density is the root of iapws' region-3 equation found by bisection
(brentq) to the last digit, starting from iapws' own v(p,T) backward
equation so that the root of the phase the state belongs to is taken.

Run:  /usr/bin/python3 tools/gen_steam_critical_fixture.py
"""
import csv
import os

from iapws.iapws97 import _Backward3_v_PT, _Region3
from scipy.optimize import brentq

# (p MPa, T K): the critical point, then states within 0.1 K of it.
STATES = [
    (22.064, 647.096),
    (22.064, 647.196),
    (22.064, 647.146),
    (22.07, 647.096),
    (22.1, 647.1),
    (22.2, 647.05),
    (22.064, 647.0),
    (22.3, 647.196),
]


def root(p, T):
    guess = 1.0 / _Backward3_v_PT(p, T)
    f = lambda r: _Region3(r, T)["P"] - p
    lo, hi = guess * 0.98, guess * 1.02
    while f(lo) * f(hi) > 0:
        lo, hi = lo * 0.99, hi * 1.01
    return brentq(f, lo, hi, xtol=1e-13, rtol=1e-15, maxiter=500)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "..", "tests", "fluids", "steam", "fixtures", "region3_critical.csv")
    with open(target, "w", newline="") as f:
        f.write("# Region-3 states at and near the critical point, from python3-iapws (tools/gen_steam_critical_fixture.py)\n")
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["p_MPa", "T_K", "rho_kg_m3", "cp_kJ_kgK"])
        for p, T in STATES:
            rho = root(p, T)
            w.writerow([p, T, repr(rho), repr(_Region3(rho, T)["cp"])])
    print("wrote", target)


if __name__ == "__main__":
    main()
