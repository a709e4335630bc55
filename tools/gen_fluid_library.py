#!/usr/bin/python3
"""Generates the starter set of library fluids of Korvi.

Reads the pure-component constants and correlations of
../shared/data/fluids/components.csv (see its README for the sources) and
writes, for each fluid of FLUIDS below, one library fluid record with
polynomial curve fits in temperature:

* viscosity (centipoise) fitted to the DIPPR-102 low-pressure gas viscosity,
* thermal conductivity (W/m-K) fitted to the DIPPR-102 gas conductivity,
* specific heat (kJ/kg-K): the DIPPR-100 ideal-gas Cp polynomial, its
  constants converted,
* one enthalpy curve (kJ/kg, ideal gas, zero at 298.15 K) fitted to the
  integral of that Cp, at the pressure point 101.325 kPa,

each a polynomial of degree 4 in the temperature in deg. K over the fluid's
temperature range, which lies inside the validity range of every source
correlation used.  Critical constants, acentric factor and molecular weight
come from the same row.

Outputs (committed, read by the tests):
  data/fluids/library_fluids.txt      a "[Fluid List]" section of records
  data/fluids/library_fluids_fit.csv  per fluid and property: the source key,
                                      the fit range, the stated tolerance and
                                      the largest deviation the fit reaches

Tolerances: viscosity, conductivity and specific heat within TOL_REL relative
deviation; enthalpy within TOL_H_SPAN times its largest magnitude over the
range, and at least TOL_H_ABS kJ/kg (an absolute tolerance per fluid).  The deviation is measured with
the constants as written (7 significant digits) and evaluated the way the
program does (single precision after each term).  The script stops with an
error when a fit misses its tolerance.

Run:  /usr/bin/python3 tools/gen_fluid_library.py [--data FOLDER]
"""

import csv
import math
import os
import sys

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from data_folder import data_folder  # noqa: E402

SHARED = os.path.join(data_folder(), "fluids")
OUT_DIR = os.path.join(ROOT, "data", "fluids")

TREF_K = 298.15          # enthalpy reference temperature
P_ENTHALPY_KPA = 101.325  # pressure point of the enthalpy curve
TOL_REL = 0.005          # relative tolerance of viscosity, conductivity, cp
TOL_H_ABS = 0.5          # least absolute tolerance of the enthalpy, kJ/kg
TOL_H_SPAN = 0.001       # enthalpy tolerance as a share of its largest magnitude

# (components.csv key, fluid name, alias, Tmin K, Tmax K)
FLUIDS = [
    ("air", "Air", "Air", 200.0, 1000.0),
    ("nitrogen", "Nitrogen", "N2", 200.0, 1000.0),
    ("oxygen", "Oxygen", "O2", 200.0, 1000.0),
    ("argon", "Argon", "Ar", 200.0, 1000.0),
    ("helium", "Helium", "He", 200.0, 1000.0),
    ("hydrogen", "Hydrogen", "H2", 200.0, 1000.0),
    ("carbon_dioxide", "Carbon Dioxide", "CO2", 220.0, 1000.0),
    ("carbon_monoxide", "Carbon Monoxide", "CO", 200.0, 1000.0),
    ("methane", "Methane", "CH4", 200.0, 600.0),
    ("ethane", "Ethane", "C2H6", 200.0, 1000.0),
    ("propane", "Propane", "C3H8", 240.0, 1000.0),
    ("nbutane", "n-Butane", "C4H10", 280.0, 1000.0),
    ("ethylene", "Ethylene", "C2H4", 200.0, 590.0),
    ("propylene", "Propylene", "C3H6", 240.0, 1000.0),
    ("hydrogen_sulfide", "Hydrogen Sulfide", "H2S", 240.0, 570.0),
]


# ---------------------------------------------------------------- numbers

def single(x):
    """The value as a 32-bit float (returned as a Python float)."""
    return float(np.float32(x))


def fmt_single(x):
    """General text form of a 32-bit float, as the program's record writer
    gives it: at most 7 significant digits, '.' as decimal symbol, no
    trailing zeros; the exponent form (E+nn / E-nn) from the decade 7 on,
    below the decade -4, and when the fixed form would need more than 7
    places after the decimal point."""
    v = single(x)
    if v == 0.0:
        return "0"
    mant, exp = ("%.6e" % abs(v)).split("e")
    e = int(exp)
    digits = mant.replace(".", "").rstrip("0") or "0"
    d = len(digits)
    sign = "-" if v < 0 else ""
    if e >= 7 or e < -4 or (e < 0 and (-e - 1) + d > 7):
        s = digits[0] + ("." + digits[1:] if d > 1 else "")
        return "%s%sE%s%02d" % (sign, s, "-" if e < 0 else "+", abs(e))
    if e >= 0:
        if d <= e + 1:
            return sign + digits + "0" * (e + 1 - d)
        return sign + digits[: e + 1] + "." + digits[e + 1:]
    return sign + "0." + "0" * (-e - 1) + digits


def parse_single(text):
    return single(float(text))


def eval_poly_single(consts, t):
    """Polynomial evaluation as the program does it: 64-bit term, result
    stored as a 32-bit float after each term."""
    r = np.float32(0.0)
    t = float(np.float32(t))
    for i, c in enumerate(consts):
        r = np.float32(float(c) * t ** i + float(r))
    return float(r)


# ---------------------------------------------------------------- source

def num(row, col):
    v = row.get(col, "")
    return float(v) if v not in ("", None) else 0.0


def dippr100(row, g, t):
    return sum(num(row, "%s_%s" % (g, k)) * t ** i for i, k in enumerate("ABCDE"))


def dippr100_integral(row, g, t1, t2):
    s = 0.0
    for i, k in enumerate("ABCDE"):
        c = num(row, "%s_%s" % (g, k))
        s += c * (t2 ** (i + 1) - t1 ** (i + 1)) / (i + 1)
    return s


def dippr102(row, g, t):
    a, b, c, d = (num(row, "%s_%s" % (g, k)) for k in "ABCD")
    return a * t ** b / (1.0 + c / t + d / (t * t))


def check_range(row, g, tmin, tmax, name):
    lo = row["%s_Tmin_K" % g]
    hi = row["%s_Tmax_K" % g]
    if lo and tmin < float(lo) - 1e-9:
        sys.exit("%s: %s valid from %s K only" % (name, g, lo))
    if hi and tmax > float(hi) + 1e-9:
        sys.exit("%s: %s valid up to %s K only" % (name, g, hi))


# ---------------------------------------------------------------- fitting

def fit_quartic(f, tmin, tmax, relative, degree=4):
    """Least-squares polynomial in T (degree 4 unless the source needs less)
    on Chebyshev nodes (weighted by 1/y when relative), returned as the
    written 7-digit constants c0..c4."""
    n = 200
    k = np.arange(n)
    x = np.cos((2 * k + 1) * np.pi / (2 * n))
    t = 0.5 * (tmin + tmax) + 0.5 * (tmax - tmin) * x
    y = np.array([f(v) for v in t])
    w = 1.0 / np.abs(y) if relative else np.ones_like(y)
    p = np.polynomial.Polynomial.fit(t, y, degree, w=w)
    coef = p.convert().coef
    coef = list(coef) + [0.0] * (5 - len(coef))
    return [parse_single(fmt_single(c)) for c in coef]


def max_deviation(consts, f, tmin, tmax, relative):
    worst = 0.0
    for t in np.linspace(tmin, tmax, 401):
        ref = f(t)
        got = eval_poly_single(consts, t)
        d = abs(got - ref) / abs(ref) if relative else abs(got - ref)
        worst = max(worst, d)
    return worst


# ---------------------------------------------------------------- records

def block(fit_type, units, consts):
    return [str(fit_type), units, str(len(consts))] + [fmt_single(c) for c in consts]


def fluid_record(name, alias, row, tmin, tmax, fits):
    mw = num(row, "MW_g_per_mol")
    f = [name, "1", alias, "0", "deg. K", fmt_single(tmax), fmt_single(tmin), fmt_single(mw), "1",
         fmt_single(num(row, "Tc_K")), "deg. K", fmt_single(num(row, "Pc_Pa") / 1000.0), "kPa",
         fmt_single(num(row, "omega")), "0", "0"]
    f += block(-3, "None", [])                                  # density
    f += block(-3, "centipoise", fits["viscosity"])             # viscosity
    f += block(-3, "None", [0.0] * 5)                           # vapor pressure
    f += block(-3, "kJ/kg-K", fits["specific_heat"])            # specific heat
    f += block(-3, "W/m-K", fits["thermal_conductivity"])       # thermal conductivity
    f += ["-3", "kJ/kg", "kPa", "5", "1"] + [fmt_single(c) for c in fits["enthalpy"]] + \
         [fmt_single(P_ENTHALPY_KPA)]                           # enthalpy table
    f += ["None", fmt_single(TREF_K), "0", "kJ/kg"]             # file name, reference state
    f += ["0"]                                                  # no raw data set
    f += block(-3, "None", []) + block(-3, "None", []) + block(-3, "None", [])  # solids
    f += ["-3", "None", "None", "0", "0"]                       # density table
    return ",".join(f)


def main():
    rows = {r["key"]: r for r in csv.DictReader(open(os.path.join(SHARED, "components.csv"), newline=""))}
    records = []
    fit_lines = []
    for key, name, alias, tmin, tmax in FLUIDS:
        row = rows[key]
        mw = num(row, "MW_g_per_mol")
        for g in ("visc", "tcond", "cp"):
            check_range(row, g, tmin, tmax, name)
        if row["visc_eq"] != "DIPPR102" or row["tcond_eq"] != "DIPPR102" or row["cp_eq"] != "DIPPR100":
            sys.exit("%s: unexpected correlation forms" % name)

        props = {
            # Pa*s -> centipoise
            "viscosity": (lambda t, r=row: dippr102(r, "visc", t) * 1000.0, True, TOL_REL),
            "thermal_conductivity": (lambda t, r=row: dippr102(r, "tcond", t), True, TOL_REL),
            # J/(kmol*K) -> kJ/(kg*K)
            "specific_heat": (lambda t, r=row, m=mw: dippr100(r, "cp", t) / m / 1000.0, True, TOL_REL),
            # J/kmol -> kJ/kg, zero at the reference temperature
            "enthalpy": (lambda t, r=row, m=mw: dippr100_integral(r, "cp", TREF_K, t) / m / 1000.0,
                         False, TOL_H_ABS),
        }
        fits = {}
        for prop, (f, relative, tol) in props.items():
            if prop == "enthalpy":
                hmax = max(abs(f(t)) for t in np.linspace(tmin, tmax, 401))
                tol = max(TOL_H_ABS, TOL_H_SPAN * hmax)
            if prop == "specific_heat":
                # the source is itself a quartic: its constants converted to kJ/(kg*K)
                consts = [parse_single(fmt_single(num(row, "cp_" + k) / mw / 1000.0)) for k in "ABCDE"]
            elif prop == "enthalpy":
                # the integral of a Cp polynomial of degree k has degree k + 1
                k = max([i for i, c in enumerate("ABCDE") if num(row, "cp_" + c) != 0] + [0])
                consts = fit_quartic(f, tmin, tmax, relative, min(4, k + 1))
            else:
                consts = fit_quartic(f, tmin, tmax, relative)
            dev = max_deviation(consts, f, tmin, tmax, relative)
            if dev > tol:
                sys.exit("%s %s: deviation %.3g above tolerance %.3g" % (name, prop, dev, tol))
            fits[prop] = consts
            fit_lines.append([name, key, prop, "%g" % tmin, "%g" % tmax,
                              "relative" if relative else "absolute", "%.4g" % tol, "%.3g" % dev])
        records.append(fluid_record(name, alias, row, tmin, tmax, fits))

    os.makedirs(OUT_DIR, exist_ok=True)
    out = os.path.join(OUT_DIR, "library_fluids.txt")
    with open(out + ".tmp", "w", newline="") as fh:
        fh.write("[Fluid List]\r\n")
        fh.write("Number= %d\r\n" % len(records))
        for r in records:
            fh.write(r + "\r\n")
    os.replace(out + ".tmp", out)

    out = os.path.join(OUT_DIR, "library_fluids_fit.csv")
    with open(out + ".tmp", "w", newline="") as fh:
        w = csv.writer(fh, lineterminator="\n")
        w.writerow(["fluid", "key", "property", "Tmin_K", "Tmax_K", "tolerance_kind", "tolerance",
                    "max_deviation"])
        w.writerows(fit_lines)
    os.replace(out + ".tmp", out)
    print("wrote %d fluids" % len(records))


if __name__ == "__main__":
    main()
