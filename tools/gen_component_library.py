#!/usr/bin/python3
"""Builds the custom component sections of the internal database:
data/databases/component_library.txt, copied into data/databases/Korvi4.dat by
tools/gen_pipe_data.py (run that after this one).

Valves (junction type 8, section "[Valve List]") with a constant loss factor K
from the relations of Crane Technical Paper No. 410 as published in
python3-fluids (fluids.fittings.K_gate_valve_Crane, K_globe_valve_Crane,
K_ball_valve_Crane, K_plug_valve_Crane, K_butterfly_valve_Crane with the
Crane friction factor fT of clean commercial steel, ft_Crane), for full-bore
valves in schedule 40 steel pipe (fluids.piping.nearest_pipe) of nominal
sizes 2, 4, 6 and 8 inches.  K refers to the upstream pipe's area.

A component line: name, the program's version code 16040006, the valve's data
version 3, no X-Y data set (0), then the valve's type data in the order its
record builder writes them (loss model 1, K constant, in field 22 of the type
part).  The compressor and fan components follow when that junction type's
record is complete.

Run with /usr/bin/python3 (needs python3-fluids).  --check compares the
committed file with a fresh build.
"""

import os
import sys

from fluids.fittings import (K_ball_valve_Crane, K_butterfly_valve_Crane, K_gate_valve_Crane,
                             K_globe_valve_Crane, K_plug_valve_Crane)
from fluids.piping import nearest_pipe

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_PATH = os.path.join(HERE, "..", "data", "databases", "component_library.txt")

VERSION_CODE = "16040006"
VALVE_DATA_VERSION = 3
SIZES = [2, 4, 6, 8]


def num(x, digits=7):
    """A single-precision number as the program writes it: the shortest text
    of 7 significant digits, the exponent form ("4.862774E-02") when the
    fixed form would need more than 7 digits or the exponent is below -4 or
    7 and above."""
    if x == 0:
        return "0"
    mant_text, exp_text = ("%.*e" % (digits - 1, abs(x))).split("e")
    mant = mant_text.replace(".", "").rstrip("0") or "0"
    e = int(exp_text)
    d = len(mant)
    sign = "-" if x < 0 else ""
    if e >= digits or e < -4 or (e < 0 and (-e - 1) + d > digits):
        text = mant[0] + ("." + mant[1:] if d > 1 else "")
        return "%s%sE%s%02d" % (sign, text, "-" if e < 0 else "+", abs(e))
    if e >= 0:
        if d <= e + 1:
            return sign + mant + "0" * (e + 1 - d)
        return sign + mant[:e + 1] + "." + mant[e + 1:]
    return sign + "0." + "0" * (-e - 1) + mant


def valve_type_data(k):
    """The valve's type part (custom data only) for a constant K."""
    fields = ["0", "1", "1", "None", "1", "None", "-1", "1", "5", "0", "0", "0", "0", "0",
              "1", "0", "None", "0", "None", "0", "None", num(k), "0", "0", "None", "0", "1", "0",
              "None", "8", "0", "None", "None", "None", "None", "None", "None", "None", "None", "None",
              "", "0", "None", "3", "0", "None", "None", "None", "None", "0", "0", "0", "None", "0"]
    return "," + ",".join(fields)


VALVES = [
    ("Gate Valve", lambda d: K_gate_valve_Crane(d, d, 0.0)),
    ("Globe Valve", lambda d: K_globe_valve_Crane(d, d)),
    ("Ball Valve", lambda d: K_ball_valve_Crane(d, d, 0.0)),
    ("Plug Valve", lambda d: K_plug_valve_Crane(d, d, 0.0)),
    ("Butterfly Valve", lambda d: K_butterfly_valve_Crane(d, 0)),
]


def valve_lines():
    lines = []
    for name, k_of in VALVES:
        for nps in SIZES:
            d = nearest_pipe(NPS=nps, schedule="40")[1]
            k = k_of(d)
            if not k > 0:
                continue  # the relation does not cover this size
            label = "%s %d in (Crane K)" % (name, nps)
            assert "," not in label
            lines.append("%s,%s,%d,0%s" % (label, VERSION_CODE, VALVE_DATA_VERSION, valve_type_data(k)))
    return lines


def build_text():
    valves = valve_lines()
    out = ["[Valve List]", "Number= %d" % len(valves)] + valves
    return "\r\n".join(out) + "\r\n"


def main(argv):
    text = build_text()
    path = os.path.normpath(OUT_PATH)
    if "--check" in argv:
        with open(path, "rb") as f:
            same = f.read() == text.encode("cp1252")
        print("up to date" if same else "DIFFERS")
        return 0 if same else 1
    with open(path, "wb") as f:
        f.write(text.encode("cp1252"))
    print("wrote", path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
