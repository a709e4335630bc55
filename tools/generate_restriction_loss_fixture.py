#!/usr/bin/python3
"""Writes tests/model/junctions/restrictions/fixtures/restriction_losses.csv:
loss factors of orifices and screens between two pipes, referred to a base
area.

The handbook relations are evaluated here independently of the program:
    sharp-edged orifice  K = (0.707 (1 - r1)^0.375 + 1 - r2)^2 / r1^2
    circular wire screen K = (1/r1 - 1)^2 + 1.3 (1 - r1)
    silk thread screen   K = (1/r1 - 1)^2 + 2.1 (1 - r1)
r1 = orifice (open) area / upstream pipe area, r2 = the same for the
downstream pipe.  The change of the reference area from the upstream pipe to
the base area is python3-fluids' change_K_basis (K2 = K1 (D2/D1)^4), the
relation the program uses through the factor r^2, r = base area / upstream
pipe area.

Columns: kind (orifice, wire, silk), upstream pipe diameter [ft], downstream
pipe diameter [ft], orifice or open area [ft2], base area type (0 upstream
pipe, 1 downstream pipe), K on the base area.
"""

import math
import os

from fluids.fittings import change_K_basis

OUT = os.path.join(os.path.dirname(__file__), "..", "tests", "model", "junctions", "restrictions", "fixtures",
                   "restriction_losses.csv")


def area(d):
    return math.pi * d * d / 4.0


def k_upstream(kind, r1, r2):
    if kind == "orifice":
        if 0.99 * r2 < r1 < 1.01 * r2:
            r2 = r1
        return (0.707 * (1.0 - r1) ** 0.375 + 1.0 - r2) ** 2 / r1 ** 2
    if kind == "wire":
        return (1.0 / r1 - 1.0) ** 2 + 1.3 * (1.0 - r1)
    if kind == "silk":
        return (1.0 / r1 - 1.0) ** 2 + 2.1 * (1.0 - r1)
    raise ValueError(kind)


def main():
    rows = []
    cases = [
        ("orifice", 1.0, 1.0, 0.25),
        ("orifice", 1.0, 1.0, 0.5),
        ("orifice", 0.5, 1.0, 0.1),
        ("orifice", 1.0, 0.8, 0.3),
        ("orifice", 0.3333, 0.5, 0.05),
        ("wire", 1.0, 1.0, 0.4),
        ("wire", 0.5, 0.75, 0.15),
        ("silk", 1.0, 1.0, 0.6),
        ("silk", 0.8, 0.6, 0.2),
    ]
    for kind, d1, d2, a in cases:
        r1 = min(a / area(d1), 1.0)
        r2 = min(a / area(d2), 1.0)
        k1 = k_upstream(kind, r1, r2)
        for base_type, d_base in ((0, d1), (1, d2)):
            k = change_K_basis(k1, d1, d_base)
            rows.append("%s,%.6g,%.6g,%.6g,%d,%.9g" % (kind, d1, d2, a, base_type, k))
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", newline="\n") as f:
        f.write("kind,d_up_ft,d_down_ft,area_ft2,base_area_type,k\n")
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
