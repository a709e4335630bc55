#!/usr/bin/python3
"""Reference values of the valve piping geometry factor FP and the pressure
differential ratio factor with attached fittings xTP (IEC 60534-2-1), made
with the control valve routines of the `fluids` package (python3-fluids).

Writes tests/model/junctions/valves/fixtures/valve_piping_factors.csv with
one case per line:  Cv, d (in), D1 (in), D2 (in), xT, FP, xTP.
The sizing equations in SI (Kv, millimetres, N2 = 0.0016, N5 = 0.0018) are
the same equations as in US units (Cv, inches, N2 = 890, N5 = 1000).

Run: /usr/bin/python3 tools/gen_valve_piping_fixture.py  (from the repository)
"""
import csv
import math
import os
import sys

# Run from outside the repository folder: its fluids/ folder would shadow
# the package.
sys.path = [p for p in sys.path if os.path.abspath(p or ".") != os.path.abspath(os.path.dirname(__file__) + "/..")]
import fluids.control_valve as cv  # noqa: E402

CASES = [
    # Cv, valve ID (in), inlet pipe ID (in), outlet pipe ID (in), xT
    (120.0, 3.0, 4.0, 4.0, 0.70),
    (250.0, 4.0, 6.0, 6.0, 0.65),
    (60.0, 2.0, 3.0, 4.0, 0.72),
    (400.0, 6.0, 8.0, 10.0, 0.55),
    (35.0, 1.5, 2.0, 1.5, 0.75),
    (900.0, 8.0, 12.0, 12.0, 0.60),
]


def factors(cv_value, d_in, d1_in, d2_in, xt):
    d = d_in * 25.4
    d1 = d1_in * 25.4
    d2 = d2_in * 25.4
    kv = cv.Cv_to_Kv(cv_value)
    total = cv.loss_coefficient_piping(d, d1, d2)
    upstream = cv.loss_coefficient_piping(d, d1)
    t = (kv / d ** 2) ** 2
    fp = 1.0 / math.sqrt(1.0 + total / cv.N2 * t)
    xtp = xt / fp ** 2 / (1.0 + xt * upstream / cv.N5 * t)
    return fp, xtp


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    out = os.path.join(root, "tests", "model", "junctions", "valves", "fixtures", "valve_piping_factors.csv")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["Cv", "d_in", "D1_in", "D2_in", "xT", "FP", "xTP"])
        for c in CASES:
            fp, xtp = factors(*c)
            w.writerow([repr(v) for v in c] + ["%.9g" % fp, "%.9g" % xtp])


if __name__ == "__main__":
    main()
