#!/usr/bin/python3
"""Generates fluids/steam/if97_tables.{h,cpp} from the IAPWS-IF97 coefficient
tables in ../shared/data/if97 beside the repository (or the if97 folder given
as the first argument, or the data folder given as --data FOLDER).

Every table's row count is checked against the term count that index.csv
states for it (and, for the supplementary tables that index.csv does not
list, against the counts the data folder's README gives).  The coefficients
are written with 17 significant digits so that each C++ literal reads back
as the same double that the CSV text denotes.

Run:  /usr/bin/python3 tools/gen_if97_tables.py [if97-folder | --data FOLDER]
"""
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from data_folder import data_folder  # noqa: E402

if len(sys.argv) > 1 and not sys.argv[1].startswith("--"):
    DATA = sys.argv[1]
else:
    DATA = os.path.join(data_folder(), "if97")
OUT_DIR = os.path.join(REPO, "fluids", "steam")

# Term counts of the tables that index.csv does not state (README, "Supplementary
# tables") and of the supplementary releases whose counts index.csv leaves blank.
EXTRA_COUNTS = {
    "r5_residual_1997.csv": 5,
    "iaps85_viscosity_H.csv": 4,
    "iaps85_viscosity_Hij.csv": 19,
    "iaps85_conductivity.csv": 19,
    "r1_p_hs.csv": 19, "b2ab_h_s.csv": 4, "r2a_p_hs.csv": 29, "r2b_p_hs.csv": 33,
    "r2c_p_hs.csv": 31, "b3ab_h_p.csv": 4, "r3a_T_ph.csv": 31, "r3b_T_ph.csv": 33,
    "r3a_v_ph.csv": 32, "r3b_v_ph.csv": 30, "r3a_T_ps.csv": 33, "r3b_T_ps.csv": 28,
    "r3a_v_ps.csv": 28, "r3b_v_ps.csv": 31, "r3_psat_h.csv": 14, "r3_psat_s.csv": 10,
    "r3a_p_hs.csv": 33, "r3b_p_hs.csv": 35, "b_h1_s.csv": 27, "b_h3a_s.csv": 19,
    "b_h2ab_s.csv": 30, "b_h2c3b_s.csv": 16, "b_hB13_s.csv": 6, "b_TB23_hs.csv": 25,
    "r4_Tsat_hs.csv": 36,
}

# (C++ name, file, kind).  kind: "IJn" power terms, "Jn" ideal-gas terms,
# "n" plain coefficients, "rIJn" real exponent I.
TABLES = [
    ("kRegion1Gibbs", "r1_gibbs.csv", "IJn"),
    ("kRegion2Ideal", "r2_ideal.csv", "Jn"),
    ("kRegion2Residual", "r2_residual.csv", "IJn"),
    ("kRegion3Helmholtz", "r3_helmholtz.csv", "IJn"),
    ("kSaturation", "r4_saturation.csv", "n"),
    ("kRegion5Ideal", "r5_ideal.csv", "Jn"),
    ("kRegion5Residual1997", "r5_residual_1997.csv", "IJn"),
    ("kB23", "b23.csv", "n"),
    ("kB2bc", "b2bc.csv", "n"),
    ("kB2ab", "b2ab_h_s.csv", "n"),
    ("kB3ab", "b3ab_h_p.csv", "n"),
    ("kRegion1TPH", "r1_T_ph.csv", "IJn"),
    ("kRegion1TPS", "r1_T_ps.csv", "IJn"),
    ("kRegion2aTPH", "r2a_T_ph.csv", "IJn"),
    ("kRegion2bTPH", "r2b_T_ph.csv", "IJn"),
    ("kRegion2cTPH", "r2c_T_ph.csv", "IJn"),
    ("kRegion2aTPS", "r2a_T_ps.csv", "rIJn"),
    ("kRegion2bTPS", "r2b_T_ps.csv", "IJn"),
    ("kRegion2cTPS", "r2c_T_ps.csv", "IJn"),
    ("kRegion1PHS", "r1_p_hs.csv", "IJn"),
    ("kRegion2aPHS", "r2a_p_hs.csv", "IJn"),
    ("kRegion2bPHS", "r2b_p_hs.csv", "IJn"),
    ("kRegion2cPHS", "r2c_p_hs.csv", "IJn"),
    ("kRegion3aPHS", "r3a_p_hs.csv", "IJn"),
    ("kRegion3bPHS", "r3b_p_hs.csv", "IJn"),
    ("kRegion3aTPH", "r3a_T_ph.csv", "IJn"),
    ("kRegion3bTPH", "r3b_T_ph.csv", "IJn"),
    ("kRegion3aTPS", "r3a_T_ps.csv", "IJn"),
    ("kRegion3bTPS", "r3b_T_ps.csv", "IJn"),
    ("kRegion3aVPH", "r3a_v_ph.csv", "IJn"),
    ("kRegion3bVPH", "r3b_v_ph.csv", "IJn"),
    ("kRegion3aVPS", "r3a_v_ps.csv", "IJn"),
    ("kRegion3bVPS", "r3b_v_ps.csv", "IJn"),
    ("kRegion3PsatH", "r3_psat_h.csv", "IJn"),
    ("kRegion3PsatS", "r3_psat_s.csv", "IJn"),
    ("kSatLiquidH1", "b_h1_s.csv", "IJn"),
    ("kSatLiquidH3a", "b_h3a_s.csv", "IJn"),
    ("kSatVapourH2ab", "b_h2ab_s.csv", "IJn"),
    ("kSatVapourH2c3b", "b_h2c3b_s.csv", "IJn"),
    ("kB13H", "b_hB13_s.csv", "IJn"),
    ("kB23THS", "b_TB23_hs.csv", "IJn"),
    ("kSatTemperatureHS", "r4_Tsat_hs.csv", "IJn"),
]


def read_rows(name):
    with open(os.path.join(DATA, name), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def expected_counts():
    counts = {}
    for row in read_rows("index.csv"):
        exp = (row.get("expected_terms") or "").strip()
        if exp.isdigit():
            counts[row["file"]] = int(exp)
    for k, v in EXTRA_COUNTS.items():
        counts.setdefault(k, v)
    return counts


def lit(x):
    """C++ literal for the double that the CSV text denotes."""
    v = float(x)
    text = repr(v)
    if "e" not in text and "." not in text and "inf" not in text:
        text += ".0"
    assert float(text) == v
    return text


def as_int(x):
    f = float(x)
    assert f == int(f), x
    return int(f)


def main():
    counts = expected_counts()
    decls, defs = [], []
    for cname, fname, kind in TABLES:
        rows = read_rows(fname)
        want = counts.get(fname)
        if want is None:
            sys.exit(f"no expected term count for {fname}")
        if len(rows) != want:
            sys.exit(f"{fname}: {len(rows)} rows, expected {want}")
        for k, r in enumerate(rows, 1):
            if "i" in r and r["i"] not in (None, "") and as_int(r["i"]) != k:
                sys.exit(f"{fname}: row {k} has term number {r['i']}")
        n = len(rows)
        if kind == "IJn":
            typ = "PowerTerm"
            body = [f"    {{{as_int(r['I'])}, {as_int(r['J'])}, {lit(r['n'])}}}," for r in rows]
        elif kind == "rIJn":
            typ = "RealPowerTerm"
            body = [f"    {{{lit(r['I'])}, {as_int(r['J'])}, {lit(r['n'])}}}," for r in rows]
        elif kind == "Jn":
            typ = "IdealTerm"
            body = [f"    {{{as_int(r['J'])}, {lit(r['n'])}}}," for r in rows]
        else:
            typ = "double"
            body = [f"    {lit(r['n'])}," for r in rows]
        decls.append(f"extern const std::array<{typ}, {n}> {cname};  // {fname}")
        defs.append(f"const std::array<{typ}, {n}> {cname} = {{{{\n" + "\n".join(body) + "\n}};\n")

    # Transport (IAPS 1985, industrial forms).
    h = read_rows("iaps85_viscosity_H.csv")
    if len(h) != counts["iaps85_viscosity_H.csv"]:
        sys.exit("iaps85_viscosity_H.csv: wrong row count")
    hij = read_rows("iaps85_viscosity_Hij.csv")
    if len(hij) != counts["iaps85_viscosity_Hij.csv"]:
        sys.exit("iaps85_viscosity_Hij.csv: wrong row count")
    cond = read_rows("iaps85_conductivity.csv")
    if len(cond) != counts["iaps85_conductivity.csv"]:
        sys.exit("iaps85_conductivity.csv: wrong row count")
    decls.append("extern const std::array<double, 4> kViscosityH;  // iaps85_viscosity_H.csv, H_0..H_3")
    defs.append("const std::array<double, 4> kViscosityH = {{\n" +
                "\n".join(f"    {lit(r['H_i'])}," for r in sorted(h, key=lambda r: int(r['i']))) + "\n}};\n")
    grid = [[0.0] * 7 for _ in range(6)]
    for r in hij:
        grid[int(r["i"])][int(r["j"])] = r["H_ij"]
    decls.append("extern const std::array<std::array<double, 7>, 6> kViscosityHij;  // iaps85_viscosity_Hij.csv, [i][j]")
    defs.append("const std::array<std::array<double, 7>, 6> kViscosityHij = {{\n" +
                "\n".join("    {{" + ", ".join(lit(x) for x in row) + "}}," for row in grid) + "\n}};\n")
    names = [r["name"] for r in cond]
    want_names = ["a0", "a1", "a2", "a3", "b0", "b1", "b2", "B1", "B2", "d1", "d2", "d3", "d4",
                  "C1", "C2", "C3", "C4", "C5", "C6"]
    if names != want_names:
        sys.exit(f"iaps85_conductivity.csv: unexpected names {names}")
    decls.append("//! a0..a3, b0..b2, B1, B2, d1..d4, C1..C6 in this order.")
    decls.append("extern const std::array<double, 19> kConductivity;  // iaps85_conductivity.csv")
    defs.append("const std::array<double, 19> kConductivity = {{\n" +
                "\n".join(f"    {lit(r['value'])},  // {r['name']}" for r in cond) + "\n}};\n")

    # Region 3 v(p,T): 26 subregion equations, their parameters and the
    # boundary temperatures between subregions.
    params = read_rows("r3_vpt_params.csv")
    if len(params) != counts.get("r3_vpt_params.csv", 26):
        sys.exit("r3_vpt_params.csv: wrong row count")
    letters = [r["subregion"] for r in params]
    if letters != [chr(ord("a") + k) for k in range(26)]:
        sys.exit("r3_vpt_params.csv: subregions are not a..z in order")
    sub_names = []
    for r in params:
        letter = r["subregion"]
        fname = f"r3_vpt_{letter}.csv"
        rows = read_rows(fname)
        if len(rows) != int(r["N"]) or len(rows) != counts.get(fname, len(rows)):
            sys.exit(f"{fname}: {len(rows)} rows, parameters say {r['N']}")
        cname = f"kRegion3V{letter.upper()}"
        sub_names.append(cname)
        decls.append(f"extern const std::array<PowerTerm, {len(rows)}> {cname};  // {fname}")
        defs.append(f"const std::array<PowerTerm, {len(rows)}> {cname} = {{{{\n" +
                    "\n".join(f"    {{{as_int(x['I'])}, {as_int(x['J'])}, {lit(x['n'])}}}," for x in rows) +
                    "\n}};\n")
    def opt(x):
        return lit(x) if x.strip() else "0.0"
    decls.append("//! Parameters of the 26 subregion equations, a..z: v*, p*, T*, a, b, c, d, e\n"
                 "//! (c, d, e are 0 for 3n, which has the exponential form), and the terms.")
    decls.append("extern const std::array<Region3VolumeEquation, 26> kRegion3VolumeEquations;")
    defs.append("const std::array<Region3VolumeEquation, 26> kRegion3VolumeEquations = {{\n" +
                "\n".join(f"    {{'{r['subregion']}', {lit(r['v_star_m3_per_kg'])}, {lit(r['p_star_MPa'])}, "
                           f"{lit(r['T_star_K'])}, {lit(r['a'])}, {lit(r['b'])}, {opt(r['c'])}, {opt(r['d'])}, "
                           f"{opt(r['e'])}, {cn}}},"
                           for r, cn in zip(params, sub_names)) + "\n}};\n")
    bounds = read_rows("r3_vpt_boundaries.csv")
    if len(bounds) != counts.get("r3_vpt_boundaries.csv", len(bounds)):
        sys.exit("r3_vpt_boundaries.csv: wrong row count")
    by_name = {}
    for r in bounds:
        by_name.setdefault(r["boundary"], []).append(r)
    for name, rows in sorted(by_name.items()):
        eq = as_int(rows[0]["eq"])
        cname = f"kT3{name}"
        if eq == 3:
            decls.append(f"extern const std::array<double, {len(rows)}> {cname};  // T = n1 (p - n2) + n3")
            defs.append(f"const std::array<double, {len(rows)}> {cname} = {{{{" +
                        ", ".join(lit(x["n"]) for x in rows) + "}};\n")
        else:
            form = "T = sum n p^I" if eq == 1 else "T = sum n (ln p)^I"
            decls.append(f"extern const std::array<BoundaryTerm, {len(rows)}> {cname};  // {form}")
            defs.append(f"const std::array<BoundaryTerm, {len(rows)}> {cname} = {{{{\n" +
                        "\n".join(f"    {{{as_int(x['I'])}, {lit(x['n'])}}}," for x in rows) + "\n}};\n")

    header = f"""#pragma once
//! \\file if97_tables.h
//! \\brief Coefficient tables of IAPWS-IF97, its supplementary backward and
//! boundary equations and the IAPS 1985 industrial transport forms.
//!
//! GENERATED by tools/gen_if97_tables.py from the IF97 CSV data; do not edit.
//! Each array holds the terms of one equation in the release's order (term 1
//! first).

#include <array>
#include <cstdint>
#include <span>

namespace korvi::steam::tables {{

//! One term n * x^I * y^J of a sum with whole exponents.
struct PowerTerm {{
  int16_t I;
  int16_t J;
  double n;
}};

//! One term with a fractional first exponent.
struct RealPowerTerm {{
  double I;
  int16_t J;
  double n;
}};

//! One ideal-gas term n * tau^J.
struct IdealTerm {{
  int16_t J;
  double n;
}};

//! One term n * x^I of a boundary temperature.
struct BoundaryTerm {{
  int16_t I;
  double n;
}};

//! One region-3 v(p,T) subregion equation.
struct Region3VolumeEquation {{
  char letter;
  double vStar;  //!< m3/kg
  double pStar;  //!< MPa
  double TStar;  //!< K
  double a, b, c, d, e;
  std::span<const PowerTerm> terms;
}};

{chr(10).join(decls)}

}}  // namespace korvi::steam::tables
"""
    source = f"""// GENERATED by tools/gen_if97_tables.py from the IF97 CSV data; do not edit.
#include "fluids/steam/if97_tables.h"

namespace korvi::steam::tables {{

{chr(10).join(defs)}
}}  // namespace korvi::steam::tables
"""
    with open(os.path.join(OUT_DIR, "if97_tables.h"), "w", encoding="utf-8") as f:
        f.write(header)
    with open(os.path.join(OUT_DIR, "if97_tables.cpp"), "w", encoding="utf-8") as f:
        f.write(source)
    print(f"wrote {len(decls)} declarations to {OUT_DIR}")


if __name__ == "__main__":
    main()
