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
part).

Fans (junction type 17, section "[Compressor/Fan List]"): backward-curved
centrifugal fans with housing at five design points (flow in ft3/min, static
pressure rise in in. H2O std.).  Each is a curve configuration of polynomial
constants in the fan's own units: the pressure rise of a normalised
backward-curved characteristic, dP = dPd (1.25 - 0.25 (Q/Qd)^2) (shut-off
25 % above the design rise), and the efficiency dome eta = eta_d (2 x - x^2),
x = Q/Qd, whose peak eta_d at the design point is the minimum efficiency of
fan efficiency grade FMEG64 of ISO 12759 / Regulation (EU) No 327/2011 at
the fan's electrical input power, from the table in python3-fluids
(fluids.pump.fan_centrifugal_backward_efficiencies, interpolated in the
logarithm of the power).  The fields around the constants are those the
compressor's record writer writes for such a component (data version 2, no
X-Y data set).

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


COMPRESSOR_DATA_VERSION = 2
FAN_GRADE = "FMEG64"
FANS = [(1000.0, 1.0), (2500.0, 2.0), (5000.0, 3.0), (10000.0, 4.0), (20000.0, 6.0)]
CFM_TO_M3S = 0.3048 ** 3 / 60.0
INH2O_TO_PA = 248.84


def fmeg_efficiency(power_w):
    """The grade's minimum efficiency at an input power [W], interpolated in
    log10 of the power within the table (clamped at its ends)."""
    import math
    from fluids.pump import FMEG_centrifugal_backward_powers as powers
    from fluids.pump import fan_centrifugal_backward_efficiencies as table
    effs = table[FAN_GRADE]
    if power_w <= powers[0]:
        return effs[0]
    if power_w >= powers[-1]:
        return effs[-1]
    for i in range(1, len(powers)):
        if power_w <= powers[i]:
            a, b = math.log10(powers[i - 1]), math.log10(powers[i])
            t = (math.log10(power_w) - a) / (b - a)
            return effs[i - 1] + t * (effs[i] - effs[i - 1])
    return effs[-1]


def fan_design_efficiency(cfm, inh2o):
    """eta with eta = FMEG(air power / eta), by fixed-point iteration."""
    air = cfm * CFM_TO_M3S * inh2o * INH2O_TO_PA
    eta = 0.6
    for _ in range(50):
        eta = fmeg_efficiency(air / eta)
    return eta


def fan_type_data(cfm, inh2o, eta):
    rise = [num(1.25 * inh2o), "0", num(-0.25 * inh2o / cfm ** 2)]
    eff = ["0", num(200.0 * eta / cfm), num(-100.0 * eta / cfm ** 2)]
    head = ["0", "0", "0", "None", "0", "1", "in. H2O std.", "0", "ft3/min", "0", "Percent", "0", "1",
            "Design Point", "-1", "-1", "None", "-1", "1", "3"]
    middle = ["None", "1", "5", "0", "0", "0", "0", "0", "1.7", "-9999", "1", "3"]
    tail = ["0", "0", "None", "0", "None", "1", "0", "-1", "0", "0", "None", "0", "0", "None", "", "0", "0", "None",
            "0", "0", "1", "0", "0", "0", "", "0", "0", "0", "0", "None", "0", "0", "None", "0", "None", "1",
            "Percent"]
    return "," + ",".join(head + rise + middle + eff + tail)


def fan_lines():
    lines = []
    for cfm, inh2o in FANS:
        eta = fan_design_efficiency(cfm, inh2o)
        label = "Centrifugal Fan %d cfm at %g in. H2O (%s)" % (cfm, inh2o, FAN_GRADE)
        assert "," not in label
        lines.append("%s,%s,%d,0%s" % (label, VERSION_CODE, COMPRESSOR_DATA_VERSION,
                                       fan_type_data(cfm, inh2o, eta)))
    return lines


def build_text():
    valves = valve_lines()
    fans = fan_lines()
    out = ["[Valve List]", "Number= %d" % len(valves)] + valves
    out += ["[Compressor/Fan List]", "Number= %d" % len(fans)] + fans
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
