#!/usr/bin/python3
"""Writes tests/fluids/steam/fixtures/solver_calls.csv: the steam entry called
the way the solver calls it (pressure in psia, temperature in deg. R, vapour
required), with the expected outputs computed once by Debian's python3-iapws.

The solver asks for density, cp, cp/cv, speed of sound, viscosity and thermal
conductivity.  A state that is not vapour (compressed liquid, region 3, the
saturation line) is taken as saturated vapour at its pressure below
16.529 MPa, and from 16.529 MPa up as the vapour on the region 2/3 boundary.
iapws is used as a black box: only its public results and its boundary
functions are called.

Points closer than 2 % in pressure to the saturation line or the region 2/3
boundary, or within 2 K of 623.15 K and 1073.15 K, are left out: there the
region decision itself is a matter of tolerance.

It also writes single_phase_states.csv: states of regions 1, 2, 3 and 5
with their pressure, temperature, density, enthalpy and entropy, from which
the entry's other input pairs are checked; and region3_v_pT.csv: the specific volume of the region-3
backward equations v(p,T) on a grid over region 3, which checks the choice
among their 26 subregions.

Run:  /usr/bin/python3 tools/gen_steam_fixture.py
"""
import csv
import math
import os

import numpy as np
from iapws.iapws97 import IAPWS97, _PSat_T, _P23_T, _t_P, _Region2, _TSat_P, _Backward3_v_PT
from iapws._iapws import _Viscosity, _ThCond

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(os.path.dirname(HERE), "tests", "fluids", "steam", "fixtures")
OUT = os.path.join(FIXTURES, "solver_calls.csv")
OUT_V3 = os.path.join(FIXTURES, "region3_v_pT.csv")
OUT_STATES = os.path.join(FIXTURES, "single_phase_states.csv")

F32 = np.float32


def to_si(p_psia, t_r):
    """The entry's own input conversion: 32-bit values, psia -> MPa, deg. R -> K."""
    p = F32(float(F32(p_psia)) / float(F32(145.0377)))
    t = F32(float(F32(t_r)) / 1.8)
    return float(p), float(t)


def internal(rho, cp, cv, w, mu, k):
    btu_lbm = 0.94781712 / 2.204623
    return (rho * 0.06242796548856326, cp * btu_lbm / 1.8, cp / cv, w * 3.28084,
            mu * 0.6719690688969898, k * 0.00094781712 * 3600 / 1.8 / 3.28084)


def state(p, t):
    """(status, source, outputs) of a solver call at p (MPa), t (K)."""
    if p < 0.0006112 or p > 100:
        return 1, "out_of_range", None
    if t >= 1073.15:
        if p > 10:
            return 1, "out_of_range", None
        s = IAPWS97(P=p, T=t)
        return 0, "region5", internal(s.rho, s.cp, s.cv, s.w, s.mu, s.k)
    vapour = True
    if t <= 623.15:
        vapour = p < _PSat_T(t)
    elif t < 647.096 and p < 22.064 and p > _PSat_T(t):
        vapour = False
    elif t <= 863.15 and p > _P23_T(t):
        vapour = False
    if vapour:
        s = IAPWS97(P=p, T=t)
        return 0, "region2", internal(s.rho, s.cp, s.cv, s.w, s.mu, s.k)
    if p < 16.529:
        s = IAPWS97(P=p, x=1)
        return 0, "saturated_vapour", internal(s.rho, s.cp, s.cv, s.w, s.mu, s.k)
    tb = _t_P(p)
    r = _Region2(tb, p)
    rho = 1.0 / r["v"]
    return 0, "b23_vapour", internal(rho, r["cp"], r["cv"], r["w"], _Viscosity(rho, tb), _ThCond(rho, tb))


def excluded(p, t):
    if abs(t - 623.15) < 2 or abs(t - 1073.15) < 2:
        return True
    if t < 647.096:
        ps = _PSat_T(t)
        if abs(p - ps) / ps < 0.02:
            return True
    if 623.15 < t <= 863.15:
        pb = _P23_T(t)
        if abs(p - pb) / pb < 0.02:
            return True
    if t >= 1073.15 and abs(p - 10) < 0.2:
        return True
    if abs(p - 16.529) < 0.3:
        return True
    return False


def main():
    pressures = [round(x, 3) for x in np.geomspace(0.5, 14000.0, 24)]
    temps = [round(x, 2) for x in np.linspace(500.0, 2400.0, 17)]
    rows = []
    for pp in pressures:
        for tr in temps:
            p, t = to_si(pp, tr)
            if excluded(p, t):
                continue
            status, source, out = state(p, t)
            row = [f"{pp:.3f}", f"{tr:.2f}", status, source]
            row += [repr(float(v)) for v in out] if out else ["", "", "", "", "", ""]
            rows.append(row)
    with open(OUT, "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["p_psia", "T_R", "status", "source", "density_lbm_ft3", "cp_btu_lbm_R", "cp_cv",
                    "sound_speed_ft_s", "viscosity_lbm_s_ft", "conductivity_btu_hr_ft_R"])
        w.writerows(rows)
    kinds = {}
    for r in rows:
        kinds[r[3]] = kinds.get(r[3], 0) + 1
    print(f"wrote {len(rows)} points to {OUT}: {kinds}")

    states = []
    grid = [(p, t) for p in (0.005, 0.05, 0.5, 2, 6, 12, 18, 25, 35, 50, 75, 95)
            for t in (280, 330, 380, 430, 480, 530, 580, 610, 640, 660, 700, 760, 820, 900, 1000, 1060,
                      1200, 1500, 1900)]
    for p, t in grid:
        if t >= 1073.15 and p > 10:
            continue
        if excluded(p, t) or abs(t - 863.15) < 2:
            continue
        if t < 647.096 and abs(p - _PSat_T(t)) / _PSat_T(t) < 0.05:
            continue
        st = IAPWS97(P=p, T=t)
        if st.region not in (1, 2, 3, 5):
            continue
        states.append((p, t, st.region, repr(float(st.rho)), repr(float(st.h)), repr(float(st.s))))
    with open(OUT_STATES, "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["p_MPa", "T_K", "region", "rho_kg_per_m3", "h_kJ_per_kg", "s_kJ_per_kgK"])
        w.writerows(states)
    print(f"wrote {len(states)} points to {OUT_STATES}")

    v3 = []
    for p in np.concatenate([np.linspace(16.6, 22.5, 60), np.linspace(22.5, 26, 36), np.linspace(26.5, 100, 40)]):
        p = round(float(p), 4)
        t_lo = 623.15
        t_hi = _t_P(p)
        for t in np.linspace(t_lo + 0.05, t_hi - 0.05, 40):
            t = round(float(t), 3)
            if p < 22.064 and abs(t - _TSat_P(p)) < 0.01:
                continue
            v3.append((p, t, repr(float(_Backward3_v_PT(p, t)))))
    with open(OUT_V3, "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["p_MPa", "T_K", "v_m3_per_kg"])
        w.writerows(v3)
    print(f"wrote {len(v3)} points to {OUT_V3}")


if __name__ == "__main__":
    main()
