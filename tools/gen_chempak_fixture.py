#!/usr/bin/python3
"""Writes tests/fluids/chempak/chempak_reference.csv, the reference values the
Chempak engine tests compare against.

* "lk" rows: compressibility factors of the Lee-Kesler correlation
  (Lee and Kesler, AIChE J. 21 (1975) 510) solved directly from the two
  reference-fluid equations, Z = Z0 + omega/omega_r (Zr - Z0), with the
  critical constants and acentric factor of ../shared/data/fluids.
* "water" rows: IAPWS-95 (python3-iapws) density, enthalpy, isobaric heat
  capacity and viscosity of water vapour.

Run with /usr/bin/python3 [--data FOLDER] (the source data folder, by default
../shared/data beside the repository).
"""

import csv
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import gen_chempak_data as g  # noqa: E402

OUT = os.path.join(ROOT, "tests", "fluids", "chempak", "chempak_reference.csv")

LK_STATES = {
    "nitrogen": [(150.0, 2.0e6), (200.0, 5.0e6), (300.0, 10.0e6), (300.0, 1.0e5), (250.0, 20.0e6)],
    "methane": [(250.0, 5.0e6), (300.0, 10.0e6), (350.0, 7.0e6), (220.0, 2.0e6), (400.0, 20.0e6)],
}

WATER_STATES = [(400.0, 1.0e5), (500.0, 1.0e6), (600.0, 5.0e6), (700.0, 10.0e6), (800.0, 20.0e6),
                (1000.0, 1.0e6)]


def lk_z(tr, pr, omega):
    zs = []
    for consts in (g.LK_SIMPLE, g.LK_REFERENCE):
        f = g.LeeKeslerFluid(consts, 0.0)
        rs = g.roots(f, tr, pr, np.geomspace(0.02, max(tr / pr * 3.0, 10.0), 4000))
        zs.append(f.z(tr, rs[-1]))
    return zs[0] + omega / 0.3978 * (zs[1] - zs[0])


def main():
    from iapws import IAPWS95
    with open(os.path.join(g.FLUIDS, "components.csv"), newline="", encoding="utf-8") as f:
        rows = {r["key"]: r for r in csv.DictReader(f)}
    lines = ["kind,fluid,T_K,P_Pa,Z,rho_kg_m3,h_J_kg,cp_J_kgK,mu_Pa_s"]
    for key, states in LK_STATES.items():
        r = rows[key]
        tc, pc, omega = float(r["Tc_K"]), float(r["Pc_Pa"]), float(r["omega"])
        for t, p in states:
            z = lk_z(t / tc, p / pc, omega)
            lines.append("lk,%s,%r,%r,%.6f,,,," % (key, t, p, z))
    for t, p in WATER_STATES:
        w = IAPWS95(T=t, P=p / 1e6)
        lines.append("water,water,%r,%r,%.6f,%.6f,%.3f,%.4f,%.6e" %
                     (t, p, w.Z, w.rho, w.h * 1000.0, w.cp * 1000.0, w.mu))
    tmp = OUT + ".tmp"
    with open(tmp, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(tmp, OUT)


if __name__ == "__main__":
    main()
