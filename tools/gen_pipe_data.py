#!/usr/bin/python3
"""Generates the pipe material and insulation content of the internal engineering
database (data/databases/Korvi4.dat).

Run with the system interpreter, which has numpy and fluids:

    /usr/bin/python3 tools/gen_pipe_data.py [--check]

With --check the script builds the content, verifies it against its sources and
compares it with the committed file instead of writing it.

Sources
-------
Pipe dimensions
  * Carbon steel pipe: ASME B36.10M "Welded and Seamless Wrought Steel Pipe",
    schedules 5 to 160, STD, XS and XXS, NPS 1/8 to 48.  Wall thicknesses are
    taken from the machine-readable tables of the `fluids` package
    (fluids.piping, Caleb Bell, MIT licence), which hold the standard's
    millimetre columns; the standard's inch values are recovered by rounding to
    the 0.001 in that the standard uses.  Outside diameters are the standard's
    inch column (table OD_INCHES below), checked against fluids' millimetres.
  * Stainless steel pipe: ASME B36.19M "Stainless Steel Pipe", schedules 5S, 10S,
    40S and 80S, from the same fluids tables.
  * PVC pipe: ASTM D1785 "Poly(Vinyl Chloride) (PVC) Plastic Pipe, Schedules 40,
    80, and 120", schedules 40 and 80, from the same fluids tables.
  * Copper tube: ASTM B88 "Seamless Copper Water Tube", types K, L and M.  Outside
    diameter is the nominal size plus 1/8 inch; nominal wall thicknesses as
    published in the standard and in the Copper Development Association's
    Copper Tube Handbook (table COPPER_B88 below).
Absolute roughness
  * Moody, L.F. (1944) "Friction factors for pipe flow", Trans. ASME 66, and
    the values compiled in fluids.friction (`_roughness`, `_Farshad_roughness`):
    commercial steel 0.045 mm (0.0018 in), galvanized iron 0.152 mm, drawn tubing
    (copper, brass, glass) 0.0015 mm, plastic 0.0015 mm; Farshad & Rieke (2006)
    for bare stainless (Cr13) tubing.
Material properties (room temperature, constant over the range)
  * Incropera & DeWitt, "Fundamentals of Heat and Mass Transfer", Table A.1:
    plain carbon steel rho 7854 kg/m3, k 60.5 W/m-K at 300 K falling to 56.7 at
    400 K and 48.0 at 600 K, cp 434 J/kg-K; AISI 304 rho 7900, k 14.9 (300 K),
    16.6 (400 K), 19.8 (600 K), cp 477; pure copper rho 8933, k 401 (300 K),
    393 (400 K), 379 (600 K), cp 385.
  * PVC: rho 1400 kg/m3, k 0.19 W/m-K, cp 1000 J/kg-K (ASHRAE Handbook of
    Fundamentals, Chapter 33, physical properties of materials).
Insulation apparent thermal conductivity against mean temperature
  * ASTM C547 (mineral fibre pipe insulation, Type I/II), ASTM C533 (calcium
    silicate, Type I), ASTM C552 (cellular glass, Type II), ASTM C610 (expanded
    perlite), ASTM C534 (flexible elastomeric, Type I Grade 1) and ASTM C591
    (polyisocyanurate, Type IV): the maximum apparent conductivity that each
    standard lists at its mean temperatures, with the nominal densities
    of the standards.  Specific heats from the ASHRAE Handbook of
    Fundamentals, Chapter 26.
  The conductivity is stored as a polynomial in deg F fitted by least squares
  (numpy.polyfit) to those points.
"""

import math
import os
import sys

import numpy as np
import fluids.friction as fr
import fluids.piping as fp

MM_PER_INCH = 25.4
HERE = os.path.dirname(os.path.abspath(__file__))
OUT_PATH = os.path.join(HERE, "..", "data", "databases", "Korvi4.dat")
DESCRIPTION = "QEB DEFAULT INTERNAL DATABASE"

# ASME B36.10M outside diameters in inches (the same for B36.19M and D1785).
OD_INCHES = {
    0.125: 0.405, 0.25: 0.540, 0.375: 0.675, 0.5: 0.840, 0.75: 1.050,
    1: 1.315, 1.25: 1.660, 1.5: 1.900, 2: 2.375, 2.5: 2.875, 3: 3.500,
    3.5: 4.000, 4: 4.500, 5: 5.563, 6: 6.625, 8: 8.625, 10: 10.750,
    12: 12.750,
}


def od_inches(nps):
    return OD_INCHES[nps] if nps in OD_INCHES else float(nps)


def size_name(nps):
    """Nominal size text: 1/8 inch, 1-1/4 inch, 2 inch, 48 inch."""
    whole = int(math.floor(nps))
    frac = nps - whole
    fracs = {0.125: "1/8", 0.25: "1/4", 0.375: "3/8", 0.5: "1/2", 0.625: "5/8",
             0.75: "3/4"}
    if frac == 0:
        text = str(whole)
    elif whole == 0:
        text = fracs[frac]
    else:
        text = "%d-%s" % (whole, fracs[frac])
    return text + " inch"


def single_text(x):
    """A single-precision value as the program's record writers write it: the
    value rounded to seven significant digits, trailing zeros dropped, '.' as
    the decimal point; the exponent form (mantissa, "E", sign, two or more
    digits) when the decade is 7 or more, below -4, or when the fixed form
    would need more than seven places after its leading zeros."""
    v = float(np.float32(x))
    if v == 0.0 or not math.isfinite(v):
        return "0"
    digits = 7
    text = "%.*e" % (digits - 1, abs(v))
    mant_text, exp_text = text.split("e")
    mant = mant_text.replace(".", "").rstrip("0") or "0"
    e = int(exp_text)
    d = len(mant)
    out = "-" if v < 0 else ""
    if e >= digits or e < -4 or (e < 0 and (-e - 1) + d > digits):
        out += mant[0] + ("." + mant[1:] if d > 1 else "")
        out += "E" + ("-" if e < 0 else "+") + "%02d" % abs(e)
    elif e >= 0:
        if d <= e + 1:
            out += mant + "0" * (e + 1 - d)
        else:
            out += mant[: e + 1] + "." + mant[e + 1:]
    else:
        out += "0." + "0" * (-e - 1) + mant
    return out


# ---------------------------------------------------------------------------
# Pipe tables: (type name, NPS list, OD mm list, wall mm list)
# ---------------------------------------------------------------------------

def b36_10m():
    scheds = []
    for s in ["5", "10", "20", "30", "40", "60", "80", "100", "120", "140", "160"]:
        scheds.append((s, getattr(fp, "NPS" + s), getattr(fp, "S%so" % s),
                       getattr(fp, "S%st" % s)))
    for s in ["STD", "XS", "XXS"]:
        scheds.append((s, getattr(fp, "NPS" + s), getattr(fp, s + "o"),
                       getattr(fp, s + "t")))
    return scheds


def b36_19m():
    return [(s + "S", getattr(fp, "NPSS" + s), getattr(fp, "SS%so" % s),
             getattr(fp, "SS%st" % s)) for s in ["5", "10", "40", "80"]]


def d1785():
    return [(s, fp.NPS_D1785, getattr(fp, "S%so_D1785" % s),
             getattr(fp, "S%st_D1785" % s)) for s in ["40", "80"]]


# ASTM B88: nominal size -> (OD in, K wall, L wall, M wall); None where the
# standard lists no tube of that type.
COPPER_B88 = [
    (0.25, 0.375, 0.035, 0.030, None),
    (0.375, 0.500, 0.049, 0.035, 0.025),
    (0.5, 0.625, 0.049, 0.040, 0.028),
    (0.625, 0.750, 0.049, 0.042, None),
    (0.75, 0.875, 0.065, 0.045, 0.032),
    (1, 1.125, 0.065, 0.050, 0.035),
    (1.25, 1.375, 0.065, 0.055, 0.042),
    (1.5, 1.625, 0.072, 0.060, 0.049),
    (2, 2.125, 0.083, 0.070, 0.058),
    (2.5, 2.625, 0.095, 0.080, 0.065),
    (3, 3.125, 0.109, 0.090, 0.072),
    (3.5, 3.625, 0.120, 0.100, 0.083),
    (4, 4.125, 0.134, 0.110, 0.095),
    (5, 5.125, 0.160, 0.125, 0.109),
    (6, 6.125, 0.192, 0.140, 0.122),
    (8, 8.125, 0.271, 0.200, 0.170),
    (10, 10.125, 0.338, 0.250, 0.212),
    (12, 12.125, 0.405, 0.280, 0.254),
]


def tree_from_tables(tables):
    """Returns [(nps, [(type, od_in, wall_in, id_in)])] in NPS order, types in
    table order."""
    sizes = {}
    for name, nps_list, od_mm, t_mm in tables:
        assert len(nps_list) == len(od_mm) == len(t_mm), name
        for nps, o, t in zip(nps_list, od_mm, t_mm):
            od = od_inches(nps)
            # The standard's OD in inches must agree with its mm column.
            assert abs(od * MM_PER_INCH - o) < 0.5, (name, nps, od, o)
            wall = round(t / MM_PER_INCH, 3)
            assert abs(wall * MM_PER_INCH - t) < 0.03, (name, nps, wall, t)
            inner = round(od - 2 * wall, 3)
            sizes.setdefault(nps, []).append((name, od, wall, inner))
    return [(nps, sizes[nps]) for nps in sorted(sizes)]


def copper_tree():
    out = []
    for nps, od, k, l, m in COPPER_B88:
        types = []
        for name, wall in (("K", k), ("L", l), ("M", m)):
            if wall is not None:
                types.append((name, od, wall, round(od - 2 * wall, 3)))
        out.append((nps, types))
    return out


# ---------------------------------------------------------------------------
# Friction data sets (description, model, value, units) and properties
# ---------------------------------------------------------------------------

M_TO_IN = 1.0 / 0.0254


def roughness_in(metres):
    return round(metres * M_TO_IN, 6)


def conductivity_btu(w_per_m_k):
    """W/m-K -> Btu/hr-ft-R."""
    return w_per_m_k / 1.730735


def fit_poly(points_f, values, order):
    """Least-squares polynomial a + bT + cT^2 ... (T in deg F); returns a..."""
    coeffs = np.polyfit(np.array(points_f, float), np.array(values, float), order)
    return [float(c) for c in coeffs[::-1]]


def k_to_f(kelvin):
    return (kelvin - 273.15) * 9.0 / 5.0 + 32.0


MATERIALS = [
    {
        "name": "Steel",
        "tree": tree_from_tables(b36_10m()),
        "friction": [
            ("Standard", 0, roughness_in(4.572e-05), "inches"),  # 0.0018 in
            ("Galvanized", 0, roughness_in(fr.material_roughness("Galvanized iron")), "inches"),
        ],
        "temp": (-100.0, 1000.0),
        "rho_kg_m3": 7854.0,
        "k_points": ([k_to_f(300), k_to_f(400), k_to_f(600)], [60.5, 56.7, 48.0]),
        "cp_j_kg_k": 434.0,
    },
    {
        "name": "Stainless Steel",
        "tree": tree_from_tables(b36_19m()),
        "friction": [
            ("Standard", 0, roughness_in(fr.material_roughness("Cr13, electropolished bare")), "inches"),
        ],
        "temp": (-300.0, 1000.0),
        "rho_kg_m3": 7900.0,
        "k_points": ([k_to_f(300), k_to_f(400), k_to_f(600)], [14.9, 16.6, 19.8]),
        "cp_j_kg_k": 477.0,
    },
    {
        "name": "Copper",
        "tree": copper_tree(),
        "friction": [
            ("Drawn Tubing", 0, roughness_in(fr.material_roughness("Brass")), "inches"),
        ],
        "temp": (-100.0, 400.0),
        "rho_kg_m3": 8933.0,
        "k_points": ([k_to_f(300), k_to_f(400), k_to_f(600)], [401.0, 393.0, 379.0]),
        "cp_j_kg_k": 385.0,
    },
    {
        "name": "PVC",
        "tree": tree_from_tables(d1785()),
        "friction": [
            ("Standard", 0, roughness_in(fr.material_roughness("Steel")), "inches"),
        ],
        "temp": (32.0, 140.0),
        "rho_kg_m3": 1400.0,
        "k_points": ([k_to_f(300)], [0.19]),
        "cp_j_kg_k": 1000.0,
    },
]

# Insulations: name, density lbm/ft3, cp Btu/lbm-R, (min F, max F),
# [(mean temperature F, k Btu-in/hr-ft2-F)].
INSULATIONS = [
    ("Mineral Wool", 8.0, 0.20, (0.0, 1200.0),
     [(100, 0.25), (200, 0.29), (300, 0.34), (400, 0.40), (500, 0.47), (600, 0.55), (700, 0.64)]),
    ("Calcium Silicate", 14.0, 0.20, (80.0, 1200.0),
     [(100, 0.41), (200, 0.44), (300, 0.47), (400, 0.51), (500, 0.55), (600, 0.59), (700, 0.64)]),
    ("Cellular Glass", 7.5, 0.20, (-450.0, 800.0),
     [(-100, 0.20), (0, 0.24), (75, 0.29), (100, 0.30), (200, 0.35), (300, 0.42), (400, 0.50)]),
    ("Perlite", 13.0, 0.20, (80.0, 1200.0),
     [(100, 0.50), (200, 0.54), (300, 0.58), (400, 0.62), (500, 0.66), (600, 0.70)]),
    ("Elastomeric Foam", 6.0, 0.40, (-70.0, 220.0),
     [(-20, 0.22), (0, 0.23), (50, 0.25), (75, 0.27), (90, 0.28), (100, 0.28)]),
    ("Polyisocyanurate", 2.0, 0.35, (-297.0, 300.0),
     [(-100, 0.17), (0, 0.17), (50, 0.18), (75, 0.19), (100, 0.20), (200, 0.24)]),
]

KG_M3_TO_LBM_FT3 = 1.0 / 16.01846
J_KG_K_TO_BTU_LBM_R = 1.0 / 4186.8
FRICTION_BLOCK = 10


def property_entries(rho, k_consts, cp, count):
    """The property entries of a physical-property block: density (one
    constant), thermal conductivity (the polynomial), specific heat (one
    constant), then unused entries."""
    out = []
    out += ["0", "lbm/ft3", "1", "1", single_text(rho)]
    out += ["1", "Btu/hr-ft-R", "1", str(len(k_consts))] + [single_text(c) for c in k_consts]
    out += ["2", "Btu/lbm-R", "1", "1", single_text(cp)]
    for i in range(3, count):
        out += [str(i), "None", "1", "5", "0", "0", "0", "0", "0"]
    return out


def round_consts(consts):
    return [float(single_text(c)) for c in consts]


def material_lines(mat):
    name = mat["name"]
    fr_fields = [s for (d, m, v, u) in mat["friction"] for s in (d, str(m), single_text(v), u)]
    default = mat["friction"][0][0]
    tmin, tmax = mat["temp"]
    temps, ks = mat["k_points"]
    kbtu = [conductivity_btu(k) for k in ks]
    order = min(2, len(temps) - 1)
    consts = fit_poly(temps, kbtu, order) if order > 0 else [kbtu[0]]
    mat["k_consts"] = round_consts(consts)
    fields = ["0", name, "", "", "", "", "", "", str(FRICTION_BLOCK), default,
              str(len(mat["friction"]))] + fr_fields + ["1", "", "0"]
    fields += ["1", "deg. F", single_text(tmax), single_text(tmin), "5"]
    fields += property_entries(mat["rho_kg_m3"] * KG_M3_TO_LBM_FT3, mat["k_consts"],
                               mat["cp_j_kg_k"] * J_KG_K_TO_BTU_LBM_R, 5)
    fields += ["0"]
    lines = [",".join(fields)]
    for nps, types in mat["tree"]:
        for tname, od, wall, inner in types:
            lines.append(",".join([
                "0", name, size_name(nps), tname, single_text(inner), "inches",
                single_text(wall), "inches", str(FRICTION_BLOCK), default, "0", "1", "", "0"]))
    return lines


def insulation_consts(pts):
    """Quadratic fit of k (Btu/hr-ft-R) against mean temperature (deg F);
    linear when the points lie on a line."""
    temps = [p[0] for p in pts]
    kbtu = [p[1] / 12.0 for p in pts]  # Btu-in/hr-ft2-F -> Btu/hr-ft-R
    consts = fit_poly(temps, kbtu, 2)
    if abs(consts[2]) * max(abs(t) for t in temps) ** 2 < 1e-9:
        consts = fit_poly(temps, kbtu, 1)
    return round_consts(consts)


def insulation_lines():
    lines = []
    for name, rho, cp, (tmin, tmax), pts in INSULATIONS:
        consts = insulation_consts(pts)
        fields = [name, "1", "deg. F", single_text(tmax), single_text(tmin), "3"]
        fields += property_entries(rho, consts, cp, 3)
        fields += ["0"]
        lines.append(",".join(fields))
    return lines


def check(materials, ins_lines):
    """Checks the generated tables against their sources."""
    for mat in materials:
        for nps, types in mat["tree"]:
            for tname, od, wall, inner in types:
                assert 0 < inner < od, (mat["name"], nps, tname)
                assert abs((od - inner) / 2 - wall) < 1e-9, (mat["name"], nps, tname)
        for d, m, v, u in mat["friction"]:
            assert 1e-6 < v < 0.1, (mat["name"], d, v)  # inches
        # The property polynomial reproduces its source points within 3 %.
        temps, ks = mat["k_points"]
        for t, k in zip(temps, ks):
            model = sum(c * t ** i for i, c in enumerate(mat["k_consts"]))
            assert abs(model - conductivity_btu(k)) <= 0.03 * conductivity_btu(k), (mat["name"], t)
    steel = dict((nps, types) for nps, types in materials[0]["tree"])
    std2 = [t for t in steel[2] if t[0] == "STD"][0]
    assert std2[3] == 2.067 and std2[2] == 0.154, std2
    for name, rho, cp, (tmin, tmax), pts in INSULATIONS:
        assert tmin < tmax
        consts = insulation_consts(pts)
        for t, k in pts:
            model = sum(c * t ** i for i, c in enumerate(consts))
            assert abs(model - k / 12.0) <= 0.05 * k / 12.0, (name, t, model, k / 12.0)
    assert len(ins_lines) == len(INSULATIONS)


def build_text():
    mat_lines = []
    for mat in MATERIALS:
        mat_lines += material_lines(mat)
    ins = insulation_lines()
    check(MATERIALS, ins)
    out = [DESCRIPTION, "[Pipe Material List]", "Number= %d" % len(mat_lines)]
    out += mat_lines
    out += ["", "[INSULATION DATA]", "Number= %d" % len(ins)]
    out += ins
    # The sections that other generators author are copied in as they stand,
    # so the internal database holds the whole shipped library.
    for part in INCLUDED_SECTIONS:
        out += [""] + read_section_file(part)
    out += [""]
    return "\r\n".join(out) + "\r\n"


# Section files written by tools/gen_fittings_library.py,
# tools/gen_fluid_library.py and tools/gen_component_library.py; rerun those
# first when their data change.
INCLUDED_SECTIONS = [
    os.path.join(os.path.dirname(__file__), "..", "data", "databases", "fittings_library.txt"),
    os.path.join(os.path.dirname(__file__), "..", "data", "fluids", "library_fluids.txt"),
    os.path.join(os.path.dirname(__file__), "..", "data", "databases", "component_library.txt"),
]


def read_section_file(path):
    with open(path, "rb") as f:
        text = f.read().decode("cp1252")
    lines = text.replace("\r\n", "\n").split("\n")
    while lines and lines[-1] == "":
        lines.pop()
    assert lines and lines[0].startswith("["), path
    return lines


def main(argv):
    text = build_text()
    path = os.path.normpath(OUT_PATH)
    if "--check" in argv:
        with open(path, "rb") as f:
            same = f.read() == text.encode("cp1252")
        print("up to date" if same else "DIFFERS")
        return 0 if same else 1
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(text.encode("cp1252"))
    print("wrote", path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
