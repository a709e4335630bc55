#!/usr/bin/python3
"""Writes the internal fittings and losses library, data/databases/fittings_library.txt.

The file is one "[ADDITIONAL LOSSES]" database section (header, "Number= n",
one item record line per item, CR LF line ends) that the internal database
includes.  Items are handbook fittings in the K/fT form of the Crane
Technical Paper No. 410 relations: the K multipliers of fT come from
python3-fluids' fluids.fittings functions evaluated with fd = 1, so that each
multiplier is exactly the relation's coefficient; entrance and exit losses are
constant K values of the same handbook.

Record line: version,ID,source,category,type,sub-type,geometry,geometry value,
name,reference,model,value (model -5 carries a diameter table instead).

Run with /usr/bin/python3 (needs python3-fluids).  --check compares the
committed file with what the generator would write.
"""

import math
import os
import sys

import fluids.fittings as ff

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_PATH = os.path.join(HERE, "..", "data", "databases", "fittings_library.txt")

SOURCE_CRANE = 1
CAT_BEND, CAT_VALVE, CAT_CHECK, CAT_ORIFICE, CAT_ENTRANCE, CAT_OTHER = 1, 2, 3, 4, 5, 6
GEOM_NONE, GEOM_ANGLE, GEOM_PO, GEOM_AR, GEOM_LD, GEOM_RD = 0, 1, 2, 3, 4, 5
MODEL_K, MODEL_KFT, MODEL_KD_FT, MODEL_SMOOTH = 1, -3, -5, -6

D = 0.1  # any diameter: with fd = 1 the Crane valve relations give their multiplier


def num(x):
    """Single-precision general text with up to 7 significant digits."""
    x = float(x)
    if x == int(x) and abs(x) < 1e7:
        return str(int(x))
    text = "%.7g" % x
    if "e" in text:
        mant, exp = text.split("e")
        return "%sE%s%02d" % (mant.rstrip("0").rstrip("."), exp[0], abs(int(exp)))
    return text.rstrip("0").rstrip(".") if "." in text else text


def mult(value):
    """A K/fT multiplier from a fluids relation evaluated with fd = 1."""
    v = float(value)
    if abs(v - round(v)) > 1e-9:
        raise ValueError("unexpected multiplier %r" % v)
    return round(v)


class Item:
    def __init__(self, ident, cat, typ, sub, geom, gval, name, ref, model, value=None, table=None):
        self.ident, self.cat, self.typ, self.sub = ident, cat, typ, sub
        self.geom, self.gval, self.name, self.ref = geom, gval, name, ref
        self.model, self.value, self.table = model, value, table

    def line(self):
        fields = ["1", str(self.ident), str(SOURCE_CRANE), str(self.cat), self.typ, self.sub, str(self.geom),
                  num(self.gval), self.name, self.ref, str(self.model)]
        text = ",".join(fields)
        if self.model in (MODEL_K, MODEL_KFT, MODEL_SMOOTH):
            text += "," + num(self.value)
        elif self.model == MODEL_KD_FT:
            text += ",1,%d,inches,None" % len(self.table)
            for d, v in self.table:
                text += ",%s,%s" % (num(d), num(v))
        for f in fields[4:6] + fields[8:10]:
            if "," in f:
                raise ValueError("comma in text field %r" % f)
        return text


def diameter_table(function, **kwargs):
    """K/fT by nominal diameter in inches for the relations that step with size."""
    points = []
    for inches in (2, 8, 10, 14, 16, 24, 48):
        points.append((inches, mult(function(inches * 0.0254, fd=1.0, **kwargs))))
    return points


def valves():
    items = []
    r = "A-27"
    items.append(Item(200001, CAT_VALVE, "Gate", "Wedge Disc", GEOM_PO, 100, "Gate valve", r, MODEL_KFT,
                      mult(ff.K_gate_valve_Crane(D, D, 0, fd=1.0))))
    items.append(Item(201001, CAT_VALVE, "Globe", "Straight Pattern", GEOM_PO, 100, "Globe valve", r, MODEL_KFT,
                      mult(ff.K_globe_valve_Crane(D, D, fd=1.0))))
    items.append(Item(201002, CAT_VALVE, "Globe", "Stop-Check Straight", GEOM_PO, 100, "Globe stop-check valve",
                      "A-28", MODEL_KFT, mult(ff.K_globe_stop_check_valve_Crane(D, D, fd=1.0, style=0))))
    items.append(Item(202001, CAT_VALVE, "Angle", "Standard", GEOM_PO, 100, "Angle valve", r, MODEL_KFT,
                      mult(ff.K_angle_valve_Crane(D, D, fd=1.0, style=1))))
    items.append(Item(202002, CAT_VALVE, "Angle", "Y-Pattern", GEOM_PO, 100, "Angle valve", r, MODEL_KFT,
                      mult(ff.K_angle_valve_Crane(D, D, fd=1.0, style=0))))
    items.append(Item(202003, CAT_VALVE, "Angle", "Stop-Check", GEOM_PO, 100, "Angle stop-check valve", "A-28",
                      MODEL_KFT, mult(ff.K_angle_stop_check_valve_Crane(D, D, fd=1.0, style=0))))
    items.append(Item(203001, CAT_VALVE, "Ball", "Full Bore", GEOM_PO, 100, "Ball valve", "A-28", MODEL_KFT,
                      mult(ff.K_ball_valve_Crane(D, D, 0, fd=1.0))))
    items.append(Item(204001, CAT_VALVE, "Plug", "Straight Way", GEOM_PO, 100, "Plug valve", "A-28", MODEL_KFT,
                      mult(ff.K_plug_valve_Crane(D, D, 0, fd=1.0, style=0))))
    items.append(Item(204002, CAT_VALVE, "Plug", "3-Way Flow Straight Through", GEOM_PO, 100, "Plug valve",
                      "A-28", MODEL_KFT, mult(ff.K_plug_valve_Crane(D, D, 0, fd=1.0, style=1))))
    items.append(Item(204003, CAT_VALVE, "Plug", "3-Way Flow Through Branch", GEOM_PO, 100, "Plug valve",
                      "A-28", MODEL_KFT, mult(ff.K_plug_valve_Crane(D, D, 0, fd=1.0, style=2))))
    items.append(Item(205001, CAT_VALVE, "Butterfly", "Centric", GEOM_PO, 100, "Butterfly valve", "A-28",
                      MODEL_KD_FT, table=diameter_table(ff.K_butterfly_valve_Crane, style=0)))
    items.append(Item(205002, CAT_VALVE, "Butterfly", "Double Offset", GEOM_PO, 100, "Butterfly valve", "A-28",
                      MODEL_KD_FT, table=diameter_table(ff.K_butterfly_valve_Crane, style=1)))
    items.append(Item(205003, CAT_VALVE, "Butterfly", "Triple Offset", GEOM_PO, 100, "Butterfly valve", "A-28",
                      MODEL_KD_FT, table=diameter_table(ff.K_butterfly_valve_Crane, style=2)))
    items.append(Item(206001, CAT_VALVE, "Diaphragm", "Weir Type", GEOM_PO, 100, "Diaphragm valve", "A-28",
                      MODEL_KFT, mult(ff.K_diaphragm_valve_Crane(fd=1.0, style=0))))
    items.append(Item(206002, CAT_VALVE, "Diaphragm", "Straight Through", GEOM_PO, 100, "Diaphragm valve", "A-28",
                      MODEL_KFT, mult(ff.K_diaphragm_valve_Crane(fd=1.0, style=1))))
    return items


def check_valves():
    items = []
    r = "A-27"
    items.append(Item(300001, CAT_CHECK, "Swing Check", "Conventional", GEOM_NONE, 0, "Swing check valve", r,
                      MODEL_KFT, mult(ff.K_swing_check_valve_Crane(fd=1.0, angled=True))))
    items.append(Item(300002, CAT_CHECK, "Swing Check", "Clearway", GEOM_NONE, 0, "Swing check valve", r,
                      MODEL_KFT, mult(ff.K_swing_check_valve_Crane(fd=1.0, angled=False))))
    items.append(Item(301001, CAT_CHECK, "Lift Check", "Globe Pattern", GEOM_NONE, 0, "Lift check valve", r,
                      MODEL_KFT, mult(ff.K_lift_check_valve_Crane(D, D, fd=1.0, angled=False))))
    items.append(Item(301002, CAT_CHECK, "Lift Check", "Angle Pattern", GEOM_NONE, 0, "Lift check valve", r,
                      MODEL_KFT, mult(ff.K_lift_check_valve_Crane(D, D, fd=1.0, angled=True))))
    for n, angle in enumerate((5, 15), start=1):
        items.append(Item(302000 + n, CAT_CHECK, "Tilting Disc", "Disc Angle %d deg" % angle, GEOM_ANGLE, angle,
                          "Tilting disc check valve", "A-28", MODEL_KD_FT,
                          table=diameter_table(ff.K_tilting_disk_check_valve_Crane, angle=angle)))
    items.append(Item(303001, CAT_CHECK, "Foot Valve", "Poppet Disc", GEOM_NONE, 0, "Foot valve with strainer",
                      "A-28", MODEL_KFT, mult(ff.K_foot_valve_Crane(fd=1.0, style=0))))
    items.append(Item(303002, CAT_CHECK, "Foot Valve", "Hinged Disc", GEOM_NONE, 0, "Foot valve with strainer",
                      "A-28", MODEL_KFT, mult(ff.K_foot_valve_Crane(fd=1.0, style=1))))
    return items


def bends():
    items = []
    r = "A-29"
    items.append(Item(100001, CAT_BEND, "Standard Elbow", "None", GEOM_ANGLE, 90, "Standard 90 deg elbow", r,
                      MODEL_KFT, 30))
    items.append(Item(100002, CAT_BEND, "Standard Elbow", "None", GEOM_ANGLE, 45, "Standard 45 deg elbow", r,
                      MODEL_KFT, 16))
    items.append(Item(100003, CAT_BEND, "Return Bend", "Close Pattern", GEOM_ANGLE, 180, "Close return bend", r,
                      MODEL_KFT, 50))
    # Smooth (long-radius and pipe) bends by r/D: the handbook's K/fT of the
    # 90 degree bend at that ratio as LossValue; the library evaluates the
    # bend relation at the item's angle.
    n = 0
    for rd, k90 in zip(ff.bend_rounded_Crane_ratios, ff.bend_rounded_Crane_fds):
        for angle in (45, 90, 180):
            n += 1
            name = "Long radius elbow" if rd == 1.5 else "Smooth bend"
            items.append(Item(101000 + n, CAT_BEND, "Smooth Bend", "r/D=" + num(rd), GEOM_ANGLE, angle, name, r,
                              MODEL_SMOOTH, k90))
    for n, angle in enumerate((15, 30, 45, 60, 75, 90), start=1):
        kft = ff.bend_miter_Crane_fds[list(ff.bend_miter_Crane_angles).index(angle)]
        items.append(Item(102000 + n, CAT_BEND, "Mitre Bend", "None", GEOM_ANGLE, angle, "Mitre bend", r,
                          MODEL_KFT, kft))
    return items


def entrances():
    items = []
    r = "A-30"
    items.append(Item(500001, CAT_ENTRANCE, "Entrance", "Inward Projecting", GEOM_NONE, 0,
                      "Inward projecting pipe entrance", r, MODEL_K, ff.entrance_distance(D, t=0.0, method="Crane")))
    items.append(Item(500002, CAT_ENTRANCE, "Entrance", "Sharp-Edged", GEOM_RD, 0, "Flush sharp-edged entrance", r,
                      MODEL_K, ff.entrance_sharp(method="Crane")))
    for n, ratio in enumerate((0.02, 0.04, 0.06, 0.1, 0.15), start=1):
        k = ff.entrance_rounded(D, ratio * D, method="Crane")
        items.append(Item(501000 + n, CAT_ENTRANCE, "Entrance", "Rounded", GEOM_RD, ratio, "Rounded entrance", r,
                          MODEL_K, round(k, 4)))
    items.append(Item(502001, CAT_ENTRANCE, "Exit", "Projecting", GEOM_NONE, 0, "Projecting pipe exit", r, MODEL_K,
                      ff.exit_normal()))
    items.append(Item(502002, CAT_ENTRANCE, "Exit", "Sharp-Edged", GEOM_NONE, 0, "Sharp-edged pipe exit", r,
                      MODEL_K, ff.exit_normal()))
    items.append(Item(502003, CAT_ENTRANCE, "Exit", "Rounded", GEOM_NONE, 0, "Rounded pipe exit", r, MODEL_K,
                      ff.exit_normal()))
    return items


def tees():
    # Standard tee with the whole flow through the run or through the branch.
    r = "A-29"
    return [
        Item(600001, CAT_OTHER, "Standard Tee", "Flow Through Run", GEOM_NONE, 0, "Standard tee", r, MODEL_KFT, 20),
        Item(600002, CAT_OTHER, "Standard Tee", "Flow Through Branch", GEOM_NONE, 0, "Standard tee", r, MODEL_KFT,
             60),
    ]


def build_text():
    items = bends() + valves() + check_valves() + entrances() + tees()
    ids = [i.ident for i in items]
    if len(ids) != len(set(ids)):
        raise ValueError("duplicate IDs")
    for i in items:
        if i.ident // 100000 != i.cat:
            raise ValueError("ID %d outside its category range" % i.ident)
    lines = ["[ADDITIONAL LOSSES]", "Number= %d" % len(items)] + [i.line() for i in items]
    return "".join(l + "\r\n" for l in lines)


def main(argv):
    text = build_text().encode("cp1252")
    path = os.path.normpath(OUT_PATH)
    if "--check" in argv:
        with open(path, "rb") as f:
            same = f.read() == text
        print("up to date" if same else "differs")
        return 0 if same else 1
    with open(path, "wb") as f:
        f.write(text)
    print("wrote %s" % path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
