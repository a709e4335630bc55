#!/usr/bin/python3
"""Writes tests/model/fittings/fixtures/fluids_reference.csv.

Reference values of python3-fluids (fluids.fittings) for the handbook
relations that the fittings code implements in the same form: mitre bends
(Crane K/fT table), the angle term of smooth bends, the smooth-bend K/fT at the
table's r/D points (fluids fits that table with a polynomial, hence a looser
tolerance), conical contractions and expansions and abrupt expansions (Crane),
and the sharp straight-run tee's dividing branch, dividing run and combining
branch coefficients (Crane).

Columns: kind, a, b, c, expected, relative tolerance.  Ratios are area
ratios b = beta^2 (tees: w = branch over combined flow, r = branch over run
area).  Run once with /usr/bin/python3; the output is committed.
"""

import math
import os
import sys

import fluids.fittings as ff

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "model", "fittings", "fixtures", "fluids_reference.csv")

D = 0.1  # metres; the relations below are independent of it once divided by fd


def rows():
    out = []
    for angle in (0, 10, 15, 20, 37.5, 45, 52, 60, 80, 90):
        out.append(("mitre_kft", angle, 0, 0, ff.bend_miter(angle, Di=D, method="Crane") / ff.ft_Crane(D), 1e-5))
    for rd in ff.bend_rounded_Crane_ratios:
        k90 = ff.bend_rounded_Crane(Di=D, angle=90, rc=rd * D) / ff.ft_Crane(D)
        out.append(("bend90_kft", rd, 0, 0, k90, 0.015))
    for rd in (1, 1.5, 3, 8):
        for angle in (30, 45, 135, 180):
            fd = ff.ft_Crane(D)
            k = ff.bend_rounded_Crane(Di=D, angle=angle, rc=rd * D)
            k90 = ff.bend_rounded_Crane(Di=D, angle=90, rc=rd * D)
            n = angle / 90.0
            out.append(("bend_angle_term", rd, angle, 0, (k - k90 * (1 + 0.5 * (n - 1))) / fd, 1e-5))
    for b in (0.1, 0.25, 0.5, 0.81):
        beta = math.sqrt(b)
        for angle in (10, 30, 44, 60, 120):
            out.append(("conical_contraction", b, angle, 0,
                        ff.contraction_conical_Crane(Di1=1.0, Di2=beta, angle=angle), 1e-5))
            out.append(("conical_expansion", b, angle, 0,
                        ff.diffuser_conical(Di1=beta, Di2=1.0, angle=angle, method="Crane"), 1e-5))
        out.append(("abrupt_expansion", b, 0, 0, ff.diffuser_sharp(Di1=beta, Di2=1.0), 1e-5))
    for r in (0.2, 0.35, 0.44):
        for w in (0.1, 0.4, 0.5, 0.7, 1.0):
            for angle in (30, 45, 60):
                out.append(("tee_div_branch", w, r, angle,
                            ff.K_branch_diverging_Crane(1.0, math.sqrt(r), 1.0 - w, w, angle=angle), 1e-5))
    for r in (0.2, 0.4, 0.5, 1.0):
        for w in (0.1, 0.25, 0.5, 0.75, 1.0):
            out.append(("tee_div_run", w, r, 0, ff.K_run_diverging_Crane(1.0, math.sqrt(r), 1.0 - w, w), 1e-5))
    for r in (0.2, 0.35, 0.5, 1.0):
        for w in (0.1, 0.4, 0.6, 1.0):
            for angle in (60, 90):
                out.append(("tee_conv_branch", w, r, angle,
                            ff.K_branch_converging_Crane(1.0, math.sqrt(r), 1.0 - w, w, angle=angle), 1e-5))
    return out


def main():
    lines = ["kind,a,b,c,expected,tolerance"]
    for kind, a, b, c, v, tol in rows():
        lines.append("%s,%r,%r,%r,%.12g,%g" % (kind, float(a), float(b), float(c), v, tol))
    with open(os.path.normpath(OUT), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote %s (%d rows)" % (os.path.normpath(OUT), len(lines) - 1))


if __name__ == "__main__":
    sys.exit(main())
