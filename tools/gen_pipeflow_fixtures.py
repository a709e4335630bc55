#!/usr/bin/python3
"""Reference values for the compressible pipe flow tests.

Writes tests/solver/pipeflow/fixtures/:
  colebrook.csv   Re, eps/D, Darcy f (fluids.friction.Colebrook)
  fanno.csv       gamma, M1, fL/D, M2, P2/P1, T2/T1 (adiabatic flow with friction)
  isothermal.csv  P1 psia, P2 psia, T R, R Btu/lbm-R, D ft, L ft, fd, mass flow lbm/s
                  (fluids.compressible.isothermal_gas, static end pressures)
  redlich_kwong.csv  Pr, Tr, Z (vapour root of the Redlich-Kwong cubic)
  steam.csv       psia, deg R, density lbm/ft3, Cp Btu/lbm-R, sonic ft/s (IAPWS-IF97)
Run with /usr/bin/python3 from the repository root.
"""
import math
import os

import numpy as np
from fluids.compressible import isothermal_gas
from fluids.friction import Colebrook
from iapws import IAPWS97

OUT = os.path.join("tests", "solver", "pipeflow", "fixtures")

FT = 0.3048
PSI = 6894.757293168361
BTU_LBM_R = 4186.8  # J/(kg K) per Btu/(lbm R)
LBM = 0.45359237


def fanno_param(m, g):
    x = m * m
    return (1 - x) / (g * x) + (g + 1) / (2 * g) * math.log((g + 1) * x / (2 * (1 + (g - 1) / 2 * x)))


def fanno_outlet(m1, g, fld):
    target = fanno_param(m1, g) - fld
    lo, hi = m1, 1.0
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if fanno_param(mid, g) > target:
            lo = mid
        else:
            hi = mid
    m2 = 0.5 * (lo + hi)
    u = lambda m: (g + 1) / (2 + (g - 1) * m * m)
    return m2, math.sqrt(u(m2) / u(m1)) * m1 / m2, u(m2) / u(m1)


def rk_z(pr, tr):
    a = 0.42748 * pr / tr ** 2.5
    b = 0.08664 * pr / tr
    roots = np.roots([1.0, -1.0, a - b - b * b, -a * b])
    real = [r.real for r in roots if abs(r.imag) < 1e-12]
    return max(real)


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "colebrook.csv"), "w") as f:
        f.write("Re,eD,f\n")
        for re in [4e3, 1e4, 3e4, 1e5, 3e5, 1e6, 1e7, 1e8]:
            for ed in [0.0, 1e-6, 1e-5, 1e-4, 1e-3, 0.01, 0.05]:
                f.write("%.10g,%.10g,%.12g\n" % (re, ed, Colebrook(re, ed)))
    with open(os.path.join(OUT, "fanno.csv"), "w") as f:
        f.write("gamma,M1,fLD,M2,P2P1,T2T1\n")
        for g, m1, fld in [(1.4, 0.2, 5.0), (1.4, 0.3, 4.0), (1.3, 0.4, 1.0), (1.4, 0.5, 0.8), (1.2, 0.15, 20.0)]:
            m2, pr, tr = fanno_outlet(m1, g, fld)
            f.write("%.10g,%.10g,%.10g,%.14g,%.14g,%.14g\n" % (g, m1, fld, m2, pr, tr))
    with open(os.path.join(OUT, "isothermal.csv"), "w") as f:
        f.write("P1,P2,T,R,D,L,fd,m\n")
        r = 1.9858532979618 / 28.9647
        for p1, p2, t, d, l, fd in [(100.0, 80.0, 530.0, 0.5, 1000.0, 0.02), (500.0, 300.0, 600.0, 1.0, 20000.0, 0.015),
                                    (50.0, 45.0, 500.0, 0.25, 300.0, 0.025)]:
            r_si = r * BTU_LBM_R
            t_k = t / 1.8
            rho = p1 * PSI / (r_si * t_k)
            m = isothermal_gas(rho, fd, P1=p1 * PSI, P2=p2 * PSI, L=l * FT, D=d * FT)
            f.write("%.10g,%.10g,%.10g,%.14g,%.10g,%.10g,%.10g,%.14g\n" % (p1, p2, t, r, d, l, fd, m / LBM))
    with open(os.path.join(OUT, "redlich_kwong.csv"), "w") as f:
        f.write("Pr,Tr,Z\n")
        for pr, tr in [(0.1, 1.5), (0.5, 1.2), (1.0, 1.5), (2.0, 2.0), (0.8, 1.1), (3.0, 3.0), (0.05, 0.9)]:
            f.write("%.10g,%.10g,%.14g\n" % (pr, tr, rk_z(pr, tr)))
    with open(os.path.join(OUT, "steam.csv"), "w") as f:
        f.write("psia,degR,density,cp,sonic\n")
        for psia in [1.0, 14.696, 50.0, 100.0, 300.0]:
            for extra in [30.0, 100.0, 300.0, 600.0]:
                p_mpa = psia * PSI / 1e6
                tsat = IAPWS97(P=p_mpa, x=1).T
                t_k = tsat + extra / 1.8
                s = IAPWS97(P=p_mpa, T=t_k)
                f.write("%.10g,%.14g,%.14g,%.14g,%.14g\n" % (
                    psia, t_k * 1.8, s.rho / (LBM / FT ** 3), s.cp / 4.1868, s.w / FT))


if __name__ == "__main__":
    main()
