#!/usr/bin/python3
"""Writes tests/units/fixtures/unit_factors_reference.csv: reference factors
from a unit of a family to the family's internal unit, computed by GNU units
(Debian package "units") from its own definitions, for the unit factor tests.

Run once with /usr/bin/python3 after `apt-get install units`; the output is
committed and the tests never need GNU units.

Columns: family index, unit name as the program spells it, reference factor
(value in the unit x factor = value in the internal unit), relative tolerance,
GNU units expression used (from -> to), note.

The tolerance is 2e-6 where the program's constant is the definitional value
to 7 significant digits; a wider tolerance names the convention the program's
constant follows (e.g. a rounded horsepower).  Every Btu is the International
Table Btu: the watt-based units agree with the kilojoule-based ones.
"""

import csv
import os
import subprocess
import sys

TIGHT = 2e-6

# family, unit, GNU units "from", GNU units "to" (the internal unit), tolerance, note
ROWS = [
    # 0 Length, internal ft
    (0, "inches", "inch", "ft", TIGHT, ""),
    (0, "cm", "cm", "ft", TIGHT, ""),
    (0, "km", "km", "ft", TIGHT, ""),
    (0, "meters", "m", "ft", TIGHT, ""),
    (0, "miles", "mile", "ft", TIGHT, ""),
    (0, "mm", "mm", "ft", TIGHT, ""),
    (0, "microinches", "microinch", "ft", TIGHT, ""),
    (10, "inches", "inch", "ft", TIGHT, "diameter family shares the length factors"),
    # 1 Area, internal ft2
    (1, "cm2", "cm^2", "ft^2", TIGHT, ""),
    (1, "inches2", "inch^2", "ft^2", TIGHT, ""),
    (1, "meters2", "m^2", "ft^2", TIGHT, ""),
    (1, "mm2", "mm^2", "ft^2", TIGHT, ""),
    # 2 Volume, internal ft3
    (2, "acre-ft", "acrefoot", "ft^3", TIGHT, ""),
    (2, "barrels", "42 gallon", "ft^3", 5e-5, "program constant 5.614426 ft3 per barrel"),
    (2, "cm3", "cm^3", "ft^3", TIGHT, ""),
    (2, "gal", "gallon", "ft^3", TIGHT, ""),
    (2, "gal-UK", "brgallon", "ft^3", 1e-4, "program constant 0.1605504 ft3 per U.K. gallon"),
    (2, "inches3", "inch^3", "ft^3", TIGHT, ""),
    (2, "liter", "liter", "ft^3", TIGHT, ""),
    (2, "meters3", "m^3", "ft^3", TIGHT, ""),
    (2, "ml", "ml", "ft^3", TIGHT, ""),
    # 3 Velocity, internal ft/s
    (3, "miles/hr", "mile/hr", "ft/s", TIGHT, ""),
    (3, "km/hr", "km/hr", "ft/s", TIGHT, ""),
    (3, "meters/min", "m/min", "ft/s", TIGHT, ""),
    (3, "inches/sec", "inch/s", "ft/s", TIGHT, ""),
    # 4 Volumetric flow, internal ft3/s
    (4, "gal/min", "gallon/min", "ft^3/s", TIGHT, ""),
    (4, "m3/hr", "m^3/hr", "ft^3/s", TIGHT, ""),
    (4, "liter/sec", "liter/s", "ft^3/s", TIGHT, ""),
    (4, "acre-ft/day", "acrefoot/day", "ft^3/s", TIGHT, ""),
    (4, "mm3/sec", "mm^3/s", "ft^3/s", TIGHT, ""),
    # 5 Mass flow, internal lbm/s
    (5, "kg/hr", "kg/hr", "lb/s", TIGHT, ""),
    (5, "gram/sec", "g/s", "lb/s", TIGHT, ""),
    (5, "slug/min", "slug/min", "lb/s", TIGHT, ""),
    (5, "m-ton/day", "tonne/day", "lb/s", TIGHT, ""),
    (5, "ton/hr", "shortton/hr", "lb/s", TIGHT, ""),
    # 8 Density, internal lbm/ft3
    (8, "kg/m3", "kg/m^3", "lb/ft^3", TIGHT, ""),
    (8, "gram/cm3", "g/cm^3", "lb/ft^3", TIGHT, ""),
    (8, "lbm/gal", "lb/gallon", "lb/ft^3", TIGHT, ""),
    (8, "lbm/in3", "lb/inch^3", "lb/ft^3", TIGHT, ""),
    (8, "slug/ft3", "slug/ft^3", "lb/ft^3", TIGHT, ""),
    # 9 Power, internal Btu/s
    (9, "kW", "kW", "btu/s", TIGHT, "1 kW = 1 kJ/s, International Table Btu"),
    (9, "W", "W", "btu/s", TIGHT, "International Table Btu"),
    (9, "MW", "MW", "btu/s", TIGHT, "International Table Btu"),
    (9, "Btu/hr", "btu/hr", "btu/s", TIGHT, ""),
    (9, "ft-lbf/s", "ft lbf/s", "btu/s", TIGHT, "International Table Btu"),
    (9, "kJ/hr", "kJ/hr", "btu/s", TIGHT, "International Table Btu"),
    (9, "cal/s", "calorie_IT/s", "btu/s", 1e-4, "program constant 0.003968 Btu per cal"),
    (9, "hp", "hp", "btu/s", 3e-4, "program constant 0.7069 Btu/s per hp"),
    (25, "kW", "kW", "btu/s", TIGHT, "heat rate family shares the power factors"),
    # 11 Pressure differential, internal psi
    (11, "kPa", "kPa", "psi", TIGHT, ""),
    (11, "bar", "bar", "psi", TIGHT, ""),
    (11, "MPa", "MPa", "psi", TIGHT, ""),
    (11, "atm", "atm", "psi", 5e-6, "program constant 14.69598 psi per atm"),
    (11, "in. Hg", "inHg", "psi", TIGHT, ""),
    (11, "mm Hg", "mmHg", "psi", TIGHT, ""),
    (11, "kg/cm2", "kgf/cm^2", "psi", 1e-4, "program constant 14.2223 psi per kg/cm2"),
    (11, "in. H2O std.", "inH2O", "psi", 5e-5, "water column at the program's standard conditions"),
    (11, "ft. H2O std.", "12 inH2O", "psi", 5e-5, "water column at the program's standard conditions"),
    (11, "cm H2O std.", "inH2O cm/inch", "psi", 5e-5, "water column at the program's standard conditions"),
    (11, "psf", "lbf/ft^2", "psi", TIGHT, ""),
    (11, "Pascals", "Pa", "psi", TIGHT, ""),
    (11, "dyn/cm2", "dyne/cm^2", "psi", TIGHT, ""),
    (11, "mbar", "millibar", "psi", TIGHT, ""),
    # 13 Pressure gradient, internal psi/ft
    (13, "kPa/m", "kPa/m", "psi/ft", TIGHT, ""),
    (13, "bar/m", "bar/m", "psi/ft", TIGHT, ""),
    (13, "psi/100 ft", "psi/(100 ft)", "psi/ft", TIGHT, ""),
    # 14 Heat flux, internal Btu/s-ft2
    (14, "W/m2", "W/m^2", "btu/(s ft^2)", TIGHT, "International Table Btu"),
    (14, "kW/m2", "kW/m^2", "btu/(s ft^2)", TIGHT, "International Table Btu"),
    (14, "kJ/hr-m2", "kJ/(hr m^2)", "btu/(s ft^2)", TIGHT, "International Table Btu"),
    (14, "Btu/hr-ft2", "btu/(hr ft^2)", "btu/(s ft^2)", TIGHT, ""),
    # 15 Conductivity, internal Btu/hr-ft-R
    (15, "W/m-K", "W/(m K)", "btu/(hr ft degR)", TIGHT, "International Table Btu"),
    (15, "kW/m-K", "kW/(m K)", "btu/(hr ft degR)", TIGHT, "International Table Btu"),
    (15, "Btu/s-ft-R", "btu/(s ft degR)", "btu/(hr ft degR)", TIGHT, ""),
    # 16 Specific heat, internal Btu/lbm-R
    (16, "kJ/kg-K", "kJ/(kg K)", "btu/(lb degR)", TIGHT, "International Table Btu"),
    # 17 Convection coefficient, internal Btu/hr-ft2-R
    (17, "W/m2-K", "W/(m^2 K)", "btu/(hr ft^2 degR)", TIGHT, "International Table Btu"),
    (17, "kW/m2-K", "kW/(m^2 K)", "btu/(hr ft^2 degR)", TIGHT, "International Table Btu"),
    # 18 Resistance, internal sec2/ft5
    (18, "sec2/m5", "s^2/m^5", "s^2/ft^5", TIGHT, ""),
    (18, "hr2/in5", "hr^2/inch^5", "s^2/ft^5", TIGHT, ""),
    # 19 Viscosity, internal lbm/s-ft
    (19, "centipoise", "centipoise", "lb/(s ft)", TIGHT, ""),
    (19, "Pa-sec", "Pa s", "lb/(s ft)", TIGHT, ""),
    (19, "poise", "poise", "lb/(s ft)", TIGHT, ""),
    (19, "lbf-s/ft2", "lbf s/ft^2", "lb/(s ft)", TIGHT, ""),
    (19, "lbm/hr-ft", "lb/(hr ft)", "lb/(s ft)", TIGHT, ""),
    # 21 Enthalpy, internal Btu/lbm
    (21, "kJ/kg", "kJ/kg", "btu/lb", TIGHT, "International Table Btu"),
    # 23 Thermal resistance, internal hr-R/Btu
    (23, "K/W", "K/W", "hr degR/btu", TIGHT, "International Table Btu"),
    (23, "K/kW", "K/kW", "hr degR/btu", TIGHT, "International Table Btu"),
    # 24 Time, internal seconds
    (24, "minutes", "min", "s", TIGHT, ""),
    (24, "hours", "hr", "s", TIGHT, ""),
    (24, "days", "day", "s", TIGHT, ""),
    (24, "years", "365 day", "s", TIGHT, "a year of 365 days"),
    # 26 Temperature differential, internal deg. F (= deg. R)
    (26, "deg. C", "K", "degR", TIGHT, "as a temperature difference"),
    # 27 Weight per length, internal lbm/ft
    (27, "kg/m", "kg/m", "lb/ft", TIGHT, ""),
    # 28 Mass, internal lbm
    (28, "kg", "kg", "lb", TIGHT, ""),
    (28, "g", "g", "lb", TIGHT, ""),
    (28, "m-ton", "tonne", "lb", TIGHT, ""),
    (28, "ton", "shortton", "lb", TIGHT, ""),
    # 29 Energy, internal kW-hr
    (29, "Btu", "btu", "kWh", TIGHT, "International Table Btu"),
    (29, "kJ", "kJ", "kWh", TIGHT, ""),
    (29, "MJ", "MJ", "kWh", TIGHT, ""),
    (29, "kcal", "kcal_IT", "kWh", 1e-4, "program constant 3.968 Btu per kcal"),
    (29, "hp-hr", "hp hr", "kWh", 3e-4, "program constant 0.7069 Btu/s per hp"),
    # 34 Specific volume, internal ft3/lbm
    (34, "m3/kg", "m^3/kg", "ft^3/lb", TIGHT, ""),
    (34, "liter/kg", "liter/kg", "ft^3/lb", TIGHT, ""),
    (34, "gal/lbm", "gallon/lb", "ft^3/lb", TIGHT, ""),
    (34, "in3/lbm", "inch^3/lb", "ft^3/lb", TIGHT, ""),
    # 35 Time long, internal hours
    (35, "years", "365 day", "hr", TIGHT, "a year of 365 days"),
    (35, "minutes", "min", "hr", TIGHT, ""),
]


def gnu_units(frm, to):
    out = subprocess.run(["units", "-t", "-d", "17", frm, to], check=True, capture_output=True, text=True)
    text = out.stdout.strip()
    try:
        return float(text)
    except ValueError:
        sys.exit(f"GNU units could not convert {frm!r} to {to!r}: {text}")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = os.path.join(root, "tests", "units", "fixtures", "unit_factors_reference.csv")
    version = subprocess.run(["units", "--version"], check=True, capture_output=True, text=True).stdout.splitlines()[0]
    tmp = target + ".tmp"
    with open(tmp, "w", newline="") as f:
        f.write(f"# Reference factors to the internal unit, generated by tools/gen_unit_factors_fixture.py with {version}\n")
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["family", "unit", "factor", "rel_tol", "expression", "note"])
        for family, unit, frm, to, tol, note in ROWS:
            w.writerow([family, unit, repr(gnu_units(frm, to)), tol, f"{frm} -> {to}", note])
    os.replace(tmp, target)
    print(f"wrote {len(ROWS)} rows to {target}")


if __name__ == "__main__":
    main()
