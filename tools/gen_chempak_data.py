#!/usr/bin/python3
"""Writes the Chempak data folder data/chempak/ from public data and methods.

Run with /usr/bin/python3 (numpy, scipy, iapws); it takes about a quarter of
an hour.  The source data folder is ../shared/data beside the repository, or
the folder given as --data FOLDER.  The output is deterministic:
the same bytes on every run.

What is written, and from where
-------------------------------
* Per-component record files (CP0, CP1, CP2, CP3, CP4, CP5, CP7, CP8A, CP8B,
  CP8C, CP30, CP31 and CP18), one block of records per component number,
  from ../shared/data/fluids/components.csv (every compound there).  Water
  is taken from IAPWS-95 and the IAPWS 2008/2011 dilute-gas transport
  formulations instead, so that it matches the water reference fluid.
* "CPUC.DTR": the Lee-Kesler constants of the two reference fluids (Lee and
  Kesler, AIChE J. 21 (1975) 510), the grid axes, the Ely-Hanley (TRAPP)
  shape-factor constants and the methane excess-conductivity constants of
  Hanley et al. (as given in Poling, Prausnitz and O'Connell, The Properties
  of Gases and Liquids, 5th ed., section 10-5), and the Lucas high-pressure
  viscosity constants (Poling 5e, section 9-6).
* 24 grid files: reference fluid 1 (simple fluid) and 2 (n-octane reference,
  omega 0.3978) from the Lee-Kesler modified BWR equation, reference fluid 3
  (water) from IAPWS-95, on the reduced-temperature and reduced-pressure axes
  of "CPUC.DTR".
* "cp_ver.txt": the data version "1.2".

Choices without a public source (also in the report of this work):
* The component numbers.  Numbers the engine treats specially are honoured:
  17 is helium and 37 hydrogen (the Lucas quantum-gas factors 1.28 and 1.17);
  38 (which carries a fixed entropy offset in the engine) is left empty so
  that no compound gets an entropy zero we cannot trace to a source.
* Class 17 for every component (reference offsets computed by the engine, so
  "ZERO.DTR" is not needed); no stored mixtures ("CP21.DTR") and no
  liquid-only components ("CP9.DTR", "CP10.DTR").
* TMin = the larger of the melting point and the lowest temperature of the
  vapour-pressure correlation; TMax = Tc.
* The last vapour-pressure point (at Tc) is set to ln(1) = 0.
* Ideal-gas Cp outside the validity range of a correlation: held at its
  end value below the range, continued along the end tangent above it.
* Components without a gas viscosity or conductivity correlation (R-12,
  R-22, R-125, R-134a, R-143a, R-23, R-116): the Chung et al. (1984, 1988)
  dilute-gas methods (Poling 5e eqs. 9-4.10 and 10-3.14); R-134a has no dipole
  moment in the source data and is treated with dipole 0.  The same methods
  replace a correlation value that is not positive at a fixed temperature.
* Components without a liquid-density correlation: the Rackett equation
  with Zc (Poling 5e eq. 4-11.1).
* CP3 holds the heat of vaporization (J/kg, 0 where the source has none);
  CP4 and CP5 (saturated liquid conductivity and viscosity) are 0: the
  source data have no liquid transport properties and no gas calculation
  reads them.
* Viscosity polarity class from Lucas's reduced dipole moment
  mu_r = 52.46 mu^2 Pc / Tc^2 (mu debye, Pc bar): 0 below 0.022, 1 below
  0.075, 2 otherwise.  Polar flag (three reference fluids) set for the
  hydrogen-bonding compounds water, ammonia, methanol and ethanol only.
* Grid values beyond saturation (see build_grids): the vapour grids continue
  the saturated vapour linearly in Pr on the two nodes above the saturation
  pressure and hold the compressed liquid beyond them, the
  liquid grids hold the saturated liquid below it (entropy shifted by
  ln(Pr/Pr_sat)).  The saturation pressure of reference fluids 1 and 2 is
  the Lee-Kesler vapour-pressure correlation.  Water-grid nodes below the
  triple point take the values at Tr = 0.45 (291 K) and nodes above 1273 K
  come from IAPWS-95 extrapolated.  Specific heat
  departures are limited to +-50 near the critical point.
"""

import csv
import math
import os
import struct
import sys

import numpy as np
from scipy import integrate, optimize

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from data_folder import data_folder  # noqa: E402

DATA = data_folder()
FLUIDS = os.path.join(DATA, "fluids")
IF97 = os.path.join(DATA, "if97")
OUT = os.environ.get("KORVI_CHEMPAK_OUT", os.path.join(ROOT, "data", "chempak"))

RU = 8314.39            # J/kmol-K, the engine's universal gas constant
R_MOLAR = 8314.462618   # J/kmol-K, used only for the source conversions

# --------------------------------------------------------------------------
# Grid axes
TR_AXIS = [0.30, 0.35, 0.40, 0.45, 0.50, 0.55, 0.60, 0.65, 0.70, 0.75,
           0.80, 0.85, 0.90, 0.93, 0.95, 0.97, 0.98, 0.99, 1.00, 1.01,
           1.02, 1.05, 1.10, 1.15, 1.20, 1.30, 1.40, 1.50, 1.60, 1.70,
           1.80, 1.90, 2.00, 2.20, 2.40, 2.60, 2.80, 3.00, 3.50, 4.00,
           4.50, 5.00, 6.00, 8.00, 10.0, 13.0, 17.0, 25.0, 40.0, 60.0]
PR_AXIS = [0.0001, 0.0003, 0.001, 0.003, 0.01, 0.02, 0.05, 0.10, 0.20, 0.30,
           0.40, 0.50, 0.60, 0.70, 0.80, 0.90, 0.95, 1.00, 1.05, 1.10,
           1.20, 1.30, 1.50, 1.70, 2.00, 2.50, 3.00, 3.50, 4.00, 5.00,
           6.00, 7.00, 10.0, 15.0, 20.0]
assert len(TR_AXIS) == 50 and len(PR_AXIS) == 35

# Lee-Kesler constants: b1 b2 b3 b4 c1 c2 c3 c4 d1 d2 beta gamma
LK_SIMPLE = [0.1181193, 0.265728, 0.154790, 0.030323, 0.0236744, 0.0186984,
             0.0, 0.042724, 0.155488e-4, 0.623689e-4, 0.65392, 0.060167]
LK_REFERENCE = [0.2026579, 0.331511, 0.027655, 0.203488, 0.0313385,
                0.0503618, 0.016901, 0.041577, 0.48736e-4, 0.0740336e-4,
                1.226, 0.03754]

CP_LIMIT = 50.0
# Nodes beyond the saturation pressure on which the vapour grids continue
# the saturated vapour (enough for the four-point stencil of a vapour state).
EXTRAPOLATED_NODES = 2


class LeeKeslerFluid:
    def __init__(self, k, omega):
        self.omega = omega
        (self.b1, self.b2, self.b3, self.b4, self.c1, self.c2, self.c3,
         self.c4, self.d1, self.d2, self.beta, self.gamma) = k

    def saturation(self, tr):
        """Pr_sat from the Lee-Kesler vapour-pressure correlation, and the
        vapour and liquid roots there."""
        f0 = 5.92714 - 6.09648 / tr - 1.28862 * math.log(tr) + 0.169347 * tr**6
        f1 = 15.2518 - 15.6875 / tr - 13.4721 * math.log(tr) + 0.43577 * tr**6
        pr = math.exp(f0 + self.omega * f1)
        rs = roots(self, tr, pr, np.geomspace(0.02, max(tr / pr * 3.0, 10.0), 4000))
        return pr, rs[-1], rs[0]

    def z(self, tr, vr):
        B = self.b1 - self.b2 / tr - self.b3 / tr**2 - self.b4 / tr**3
        C = self.c1 - self.c2 / tr + self.c3 / tr**3
        D = self.d1 + self.d2 / tr
        g = self.gamma / vr**2
        return (1 + B / vr + C / vr**2 + D / vr**5
                + self.c4 / (tr**3 * vr**2) * (self.beta + g) * np.exp(-g))

    def pr(self, tr, vr):
        return self.z(tr, vr) * tr / vr

    def props(self, tr, vr):
        """Z, (H-H0)/RTc, (S-S0)/R at the same P, (Cp-Cp0)/R, (Cv-Cv0)/R."""
        b1, b2, b3, b4 = self.b1, self.b2, self.b3, self.b4
        c1, c2, c3, c4 = self.c1, self.c2, self.c3, self.c4
        d1, d2, be, ga = self.d1, self.d2, self.beta, self.gamma
        B = b1 - b2 / tr - b3 / tr**2 - b4 / tr**3
        C = c1 - c2 / tr + c3 / tr**3
        D = d1 + d2 / tr
        g = ga / vr**2
        ex = math.exp(-g)
        z = self.z(tr, vr)
        E = c4 / (2 * tr**3 * ga) * (be + 1 - (be + 1 + g) * ex)
        dh = tr * (z - 1 - (b2 + 2 * b3 / tr + 3 * b4 / tr**2) / (tr * vr)
                   - (c2 - 3 * c3 / tr**2) / (2 * tr * vr**2)
                   + d2 / (5 * tr * vr**5) + 3 * E)
        ds = (math.log(z) - (b1 + b3 / tr**2 + 2 * b4 / tr**3) / vr
              - (c1 - 2 * c3 / tr**3) / (2 * vr**2) - d1 / (5 * vr**5) + 2 * E)
        dcv = 2 * (b3 + 3 * b4 / tr) / (tr**2 * vr) - 3 * c3 / (tr**3 * vr**2) - 6 * E
        dpdt = (1 / vr) * (1 + (b1 + b3 / tr**2 + 2 * b4 / tr**3) / vr
                           + (c1 - 2 * c3 / tr**3) / vr**2 + d1 / vr**5
                           - 2 * c4 / (tr**3 * vr**2) * (be + g) * ex)
        dpdv = -(tr / vr**2) * (1 + 2 * B / vr + 3 * C / vr**2 + 6 * D / vr**5
                                + c4 / (tr**3 * vr**2)
                                * (3 * be + (5 - 2 * (be + g)) * g) * ex)
        dcp = dcv - 1 - tr * dpdt**2 / dpdv
        return z, dh, ds, dcp, dcv


class WaterFluid:
    """IAPWS-95 in the reduced coordinates of the grids."""

    def __init__(self):
        from iapws import IAPWS95
        self.w = IAPWS95()
        self.tc = 647.096
        self.pc = 22.064e6
        self.rhoc = 322.0
        self.r = 461.51805  # J/kg-K
        # the lowest axis value above the triple point (273.16 K)
        self.tr_min = 0.45

    def saturation(self, tr):
        rhol, rhov, _ = self.w._saturation(tr * self.tc)
        p = self.w._Helmholtz(rhov, tr * self.tc)["P"] * 1e3
        to_vr = lambda rho: self.pc / (rho * self.r * self.tc)
        return p / self.pc, to_vr(rhov), to_vr(rhol)

    def _rho(self, vr):
        return self.pc / (vr * self.r * self.tc)

    def _phir(self, tr, vr):
        return self.w._phir(1.0 / tr, self._rho(vr) / self.rhoc)

    def pr(self, tr, vr):
        f = self._phir(tr, vr)
        delta = self._rho(vr) / self.rhoc
        z = 1 + delta * f["fird"]
        return z * tr / vr

    def props(self, tr, vr):
        f = self._phir(tr, vr)
        delta = self._rho(vr) / self.rhoc
        tau = 1.0 / tr
        z = 1 + delta * f["fird"]
        dh = tr * (tau * f["firt"] + delta * f["fird"])
        ds = tau * f["firt"] - f["fir"] + math.log(z)
        dcv = -tau**2 * f["firtt"]
        num = (1 + delta * f["fird"] - delta * tau * f["firdt"])**2
        den = 1 + 2 * delta * f["fird"] + delta**2 * f["firdd"]
        dcp = dcv + num / den - 1
        return z, dh, ds, dcp, dcv


def roots(fluid, tr, pr, vr_grid):
    """All mechanically stable volume roots of Pr(Tr, Vr) = pr bracketed on
    the scan grid, ascending.  A sign change across a pole is not a root."""
    if isinstance(fluid, LeeKeslerFluid):
        vals = fluid.pr(tr, vr_grid) - pr
    else:
        vals = np.array([fluid.pr(tr, v) - pr for v in vr_grid])
    good = []
    for i in range(len(vr_grid) - 1):
        a, b = vals[i], vals[i + 1]
        if not (np.isfinite(a) and np.isfinite(b)) or a * b > 0:
            continue
        if a == 0:
            v = vr_grid[i]
        else:
            v = optimize.brentq(lambda x: fluid.pr(tr, x) - pr, vr_grid[i], vr_grid[i + 1],
                                xtol=1e-15, rtol=4e-15, maxiter=300)
        f = fluid.pr(tr, v) - pr
        slope = fluid.pr(tr, v * 1.0001) - fluid.pr(tr, v * 0.9999)
        if abs(f) <= 1e-6 * max(abs(a), abs(b)) and slope < 0:
            good.append(v)
    return good


def build_grids(fluid, vr_lo, points):
    """Returns (vapour, liquid) arrays of 50x35x5: (Z or Vr, dh, ds, dcp, dcv).

    Below the critical temperature the vapour grids hold the vapour up to the
    saturation pressure, the saturated vapour continued linearly in Pr on the
    next EXTRAPOLATED_NODES nodes (so that interpolation near saturation stays
    on the vapour surface), and the compressed liquid beyond; the liquid grids hold the liquid down to the saturation pressure
    and, below it, the saturated liquid with its entropy departure shifted by
    ln(Pr / Pr_sat).  Nodes below the fluid's lowest valid reduced
    temperature take the values of the node at the next higher one.
    """
    vap = np.zeros((50, 35, 5))
    liq = np.zeros((50, 35, 5))
    tr_min = getattr(fluid, "tr_min", 0.0)

    def root(tr, pr, which, lo=None, hi=None):
        lo = vr_lo if lo is None else lo
        hi = max(tr / pr * 3.0, 10.0) if hi is None else hi
        rs = roots(fluid, tr, pr, np.geomspace(lo, hi, points))
        if not rs:
            raise RuntimeError("no root at Tr=%g Pr=%g" % (tr, pr))
        return rs[-1] if which == "vapour" else rs[0]

    def state(tr, vr):
        z, dh, ds, dcp, dcv = fluid.props(tr, vr)
        dcp = max(-CP_LIMIT, min(CP_LIMIT, dcp))
        dcv = max(-CP_LIMIT, min(CP_LIMIT, dcv))
        return np.array([z, dh, ds, dcp, dcv])

    for i in reversed(range(50)):
        tr = TR_AXIS[i]
        if tr < tr_min:
            vap[i] = vap[i + 1]
            liq[i] = liq[i + 1]
            continue
        if tr >= 1.0:
            for j, pr in enumerate(PR_AXIS):
                vap[i, j] = state(tr, root(tr, pr, "vapour"))
                vr = root(tr, pr, "liquid")
                liq[i, j] = state(tr, vr)
                liq[i, j, 0] = vr
            continue
        pr_sat, vr_vap_sat, vr_liq_sat = fluid.saturation(tr)
        sat_v = state(tr, vr_vap_sat)
        below = pr_sat * 0.99
        slope = (sat_v - state(tr, root(tr, below, "vapour", lo=vr_vap_sat * 0.5))) / (pr_sat - below)
        sat_l = state(tr, vr_liq_sat)
        beyond = 0
        for j, pr in enumerate(PR_AXIS):
            if pr <= pr_sat:
                vap[i, j] = state(tr, root(tr, pr, "vapour", lo=vr_vap_sat * 0.5))
                liq[i, j] = sat_l
                liq[i, j, 0] = vr_liq_sat
                liq[i, j, 2] = sat_l[2] + math.log(pr / pr_sat)
            else:
                beyond += 1
                vr = root(tr, pr, "liquid", hi=vr_liq_sat * 1.5)
                liq[i, j] = state(tr, vr)
                if beyond <= EXTRAPOLATED_NODES:
                    vap[i, j] = sat_v + slope * (pr - pr_sat)
                else:
                    vap[i, j] = liq[i, j]
                liq[i, j, 0] = vr
    return vap, liq


def check_lee_kesler_departures():
    """The closed-form departures against numerical derivatives."""
    f = LeeKeslerFluid(LK_REFERENCE, 0.3978)
    for tr, vr in ((1.3, 2.0), (0.8, 10.0), (2.5, 0.5), (1.05, 0.9)):
        def phir(t, v):
            return integrate.quad(lambda x: (f.z(t, x) - 1) / x, v, np.inf,
                                  epsabs=1e-13, epsrel=1e-12, limit=200)[0]
        h = 1e-4
        dphidt = (phir(tr + h, vr) - phir(tr - h, vr)) / (2 * h)
        z = f.z(tr, vr)
        ures = -tr * dphidt
        dh_num = tr * (ures + z - 1)
        ds_num = ures - phir(tr, vr) + math.log(z)
        _, dh, ds, _, dcv = f.props(tr, vr)
        d2 = (phir(tr + h, vr) - 2 * phir(tr, vr) + phir(tr - h, vr)) / h**2
        dcv_num = -tr**2 * d2 - 2 * tr * dphidt
        assert abs(dh - dh_num) < 1e-5, (dh, dh_num)
        assert abs(ds - ds_num) < 1e-5, (ds, ds_num)
        assert abs(dcv - dcv_num) < 1e-3, (dcv, dcv_num)


# --------------------------------------------------------------------------
# Components

def fnum(row, key):
    v = row.get(key, "")
    return float(v) if v not in ("", None) else None


FIXED_T = [50.0 + 125.0 * k for k in range(11)]
T_ZERO = 298.15

# Component numbers: numbers 17 (helium) and 37 (hydrogen) are fixed by the
# engine's quantum-gas factors; 38 stays empty.
SPECIAL_NUMBERS = {"helium": 17, "hydrogen": 37}
RESERVED_EMPTY = {38}


def assign_numbers(keys):
    numbers = {}
    used = set(SPECIAL_NUMBERS.values()) | RESERVED_EMPTY
    n = 1
    for k in keys:
        if k in SPECIAL_NUMBERS:
            numbers[k] = SPECIAL_NUMBERS[k]
            continue
        while n in used:
            n += 1
        numbers[k] = n
        used.add(n)
    return numbers


def dippr100(c, t):
    return c[0] + c[1] * t + c[2] * t**2 + c[3] * t**3 + c[4] * t**4


def chemsep16(c, t):
    return c[0] + math.exp(c[1] / t + c[2] + c[3] * t + c[4] * t**2)


def dippr101(c, t):
    return math.exp(c[0] + c[1] / t + c[2] * math.log(t) + c[3] * t**c[4])


def dippr102(c, t):
    return c[0] * t**c[1] / (1 + c[2] / t + c[3] / t**2)


def dippr105(c, t):
    t = min(t, c[2])
    return c[0] / c[1]**(1 + (1 - t / c[2])**c[3])


def dippr106(c, tc, t):
    tr = min(t / tc, 1.0)
    return c[0] * (1 - tr)**(c[1] + c[2] * tr + c[3] * tr**2 + c[4] * tr**3)


def coeffs(row, group, n=5):
    return [fnum(row, "%s_%s" % (group, x)) or 0.0 for x in "ABCDE"[:n]]


def cp_function(row):
    """Molar ideal-gas Cp(T) in J/kmol-K with the range handling above."""
    if row["cp2_eq"] == "CHEMSEP16":
        c = coeffs(row, "cp2")
        lo, hi = fnum(row, "cp2_Tmin_K") or 50.0, fnum(row, "cp2_Tmax_K") or 1500.0
        f = lambda t: chemsep16(c, t)
    else:
        c = coeffs(row, "cp")
        lo, hi = fnum(row, "cp_Tmin_K"), fnum(row, "cp_Tmax_K")
        lo = lo if lo is not None else 1.0
        hi = hi if hi is not None else 1e6
        f = lambda t: dippr100(c, t)
    slope = (f(hi) - f(hi - 1.0)) / 1.0

    def cp(t):
        if t < lo:
            return f(lo)
        if t > hi:
            return f(hi) + slope * (t - hi)
        return f(t)
    return cp, (lo, hi)


def psat_function(row, ext):
    if row["psat_eq"] == "DIPPR101":
        c = coeffs(row, "psat")
        return lambda t: dippr101(c, t)
    e = ext[row["key"]]
    A, B, C = float(e["A"]), float(e["B"]), float(e["C"])
    tc, to, n = float(e["Tc_K"]), float(e["to_degC"]), float(e["n"])
    E, F = float(e["E"]), float(e["F"])

    def p(t):
        x = max(0.0, (t - to - 273.15) / tc)
        return 10.0**(A - B / (t + C) + 0.43429 * x**n + E * x**8 + F * x**12)
    return p


def chung_viscosity(t, tc, vc_cm3, mw, omega, dipole):
    """Dilute-gas viscosity (Pa-s), Chung et al., Poling 5e eq. 9-4.10."""
    ts = 1.2593 * t / tc
    omega_v = (1.16145 * ts**-0.14874 + 0.52487 * math.exp(-0.77320 * ts)
               + 2.16178 * math.exp(-2.43787 * ts))
    mur = 131.3 * dipole / math.sqrt(vc_cm3 * tc)
    fc = 1 - 0.2756 * omega + 0.059035 * mur**4
    return 40.785 * fc * math.sqrt(mw * t) / (vc_cm3**(2.0 / 3.0) * omega_v) * 1e-7


def chung_conductivity(t, tc, omega, mw, eta, cp_molar):
    """Dilute-gas conductivity (W/m-K), Chung et al., Poling 5e eq. 10-3.14."""
    cv = cp_molar / R_MOLAR - 1.0
    alpha = cv - 1.5
    beta = 0.7862 - 0.7109 * omega + 1.3168 * omega**2
    zz = 2.0 + 10.5 * (t / tc)**2
    psi = 1 + alpha * ((0.215 + 0.28288 * alpha - 1.061 * beta + 0.26665 * zz)
                       / (0.6366 + beta * zz + 1.061 * alpha * beta))
    return 3.75 * psi * eta * (R_MOLAR / 1000.0) / (mw / 1000.0)


def ideal_tables(cp_mass):
    """CP8A, CP8B, CP8C from Cp0(T) in J/kg-K; zero of h0 and s0 at 298.15 K."""
    a, b, c = [], [], []
    for t in FIXED_T:
        a.append(cp_mass(t))
        h = integrate.quad(cp_mass, T_ZERO, t, epsabs=1e-9, epsrel=1e-12, limit=200)[0]
        s = integrate.quad(lambda x: cp_mass(x) / x, T_ZERO, t, epsabs=1e-12,
                           epsrel=1e-12, limit=200)[0]
        b.append(h)
        c.append(s)
    return a, b, c


def polarity_class(dipole, tc, pc):
    if not dipole:
        return 0
    mur = 52.46 * dipole**2 * (pc / 1e5) / tc**2
    if mur < 0.022:
        return 0
    return 1 if mur < 0.075 else 2


POLAR_FLAG = {"water", "ammonia", "methanol", "ethanol"}


def component_record(row, ext):
    key = row["key"]
    mw = float(row["MW_g_per_mol"])
    tc, pc = float(row["Tc_K"]), float(row["Pc_Pa"])
    vc_molar = float(row["Vc_m3_per_mol"]) * 1000.0        # m3/kmol
    omega = float(row["omega"])
    zc = fnum(row, "Zc") or pc * vc_molar / (R_MOLAR * tc)
    dipole = fnum(row, "dipole_debye") or 0.0
    tm = fnum(row, "Tm_K") or 0.0
    tmin = max(tm, fnum(row, "psat_Tmin_K") or 0.0)
    if row["psat_eq"] != "DIPPR101":
        tmin = max(tm, float(ext[key]["basic_antoine_Tmin_K"]))
    tmax = tc
    comp_t = [tmin + k * (tmax - tmin) / 10.0 for k in range(11)]

    psat = psat_function(row, ext)
    cp7 = [math.log(psat(t) / pc) for t in comp_t[:10]] + [0.0]

    if row["rhol_eq"] == "DIPPR105":
        c = coeffs(row, "rhol", 4)
        cp2 = [dippr105(c, t) * mw for t in comp_t]
    elif row["rhol_eq"] == "DIPPR106":
        c = coeffs(row, "rhol")
        cp2 = [dippr106(c, fnum(row, "rhol_Tc_K"), t) * mw for t in comp_t]
    else:
        # Rackett with Zc
        cp2 = [mw / (R_MOLAR * tc / pc * zc**(1 + (1 - min(t / tc, 1.0))**(2.0 / 7.0)))
               for t in comp_t]

    if row["hvap_eq"] == "DIPPR106":
        c = coeffs(row, "hvap")
        cp3 = [dippr106(c, fnum(row, "hvap_Tc_K"), t) / mw for t in comp_t]
    else:
        cp3 = [0.0] * 11

    cp_molar, _ = cp_function(row)
    cp8a, cp8b, cp8c = ideal_tables(lambda t: cp_molar(t) / mw)

    vc_cm3 = vc_molar * 1000.0
    cp30, cp31 = [], []
    for t in FIXED_T:
        mu = None
        if row["visc_eq"] == "DIPPR102":
            mu = dippr102(coeffs(row, "visc", 4), t)
        if mu is None or not (mu > 0) or not math.isfinite(mu):
            mu = chung_viscosity(t, tc, vc_cm3, mw, omega, dipole)
        lam = None
        if row["tcond_eq"] == "DIPPR102":
            lam = dippr102(coeffs(row, "tcond", 4), t)
        if lam is None or not (lam > 0) or not math.isfinite(lam):
            lam = chung_conductivity(t, tc, omega, mw, mu, cp_molar(t))
        cp30.append(mu)
        cp31.append(lam)

    return dict(
        mw=mw, tmin=tmin, tmax=tmax, tc=tc, pc=pc, vc=vc_molar / mw,
        omega=omega, zc=zc,
        visc_class=polarity_class(dipole, tc, pc),
        polar=1 if key in POLAR_FLAG else 0,
        cp2=cp2, cp3=cp3, cp4=[0.0] * 11, cp5=[0.0] * 11, cp7=cp7,
        cp8a=cp8a, cp8b=cp8b, cp8c=cp8c, cp30=cp30, cp31=cp31)


def water_record(row):
    """Water from IAPWS-95 and the IAPWS dilute-gas transport formulations."""
    from iapws import IAPWS95
    w = IAPWS95()
    tc, pc, rhoc = 647.096, 22.064e6, 322.0
    mw = 18.015268
    r = 461.51805
    tmin, tmax = 273.16, tc
    comp_t = [tmin + k * (tmax - tmin) / 10.0 for k in range(11)]
    cp2, cp7, cp3 = [], [], []
    for t in comp_t[:10]:
        rhol, rhov, _ = w._saturation(t)
        p = w._Helmholtz(rhov, t)["P"] * 1e3      # kPa -> Pa
        cp7.append(math.log(p / pc))
        cp2.append(rhol)
        liq = w._Helmholtz(rhol, t)
        vap = w._Helmholtz(rhov, t)
        cp3.append((vap["h"] - liq["h"]) * 1000.0)
    cp7.append(0.0)
    cp2.append(rhoc)
    cp3.append(0.0)

    def cp0(t):
        f = w._phi0(tc / t, 1.0)
        return (-(tc / t)**2 * f["fiott"] + 1.0) * r
    cp8a, cp8b, cp8c = ideal_tables(cp0)

    h = [float(x) for x in read_csv_column(os.path.join(IF97, "visc2008_H0.csv"))]
    lk = [float(x) for x in read_csv_column(os.path.join(IF97, "tcond2011_L0.csv"))]
    cp30, cp31 = [], []
    for t in FIXED_T:
        tb = t / tc
        cp30.append(100.0 * math.sqrt(tb) / sum(hi / tb**i for i, hi in enumerate(h)) * 1e-6)
        cp31.append(math.sqrt(tb) / sum(li / tb**i for i, li in enumerate(lk)) * 1e-3)
    dipole = float(row["dipole_debye"])
    return dict(
        mw=mw, tmin=tmin, tmax=tmax, tc=tc, pc=pc, vc=1.0 / rhoc, omega=0.344,
        zc=pc / (rhoc * r * tc), visc_class=polarity_class(dipole, tc, pc), polar=1,
        cp2=cp2, cp3=cp3, cp4=[0.0] * 11, cp5=[0.0] * 11, cp7=cp7,
        cp8a=cp8a, cp8b=cp8b, cp8c=cp8c, cp30=cp30, cp31=cp31)


def read_csv_column(path):
    """The numeric cells of the value column of a small IAPWS coefficient file."""
    with open(path, newline="") as f:
        rows = list(csv.reader(f))
    header = rows[0]
    col = len(header) - 1
    for name in ("value", "H", "L", "coefficient"):
        if name in header:
            col = header.index(name)
    return [r[col] for r in rows[1:] if r and r[col].strip()]


# --------------------------------------------------------------------------
# Writers

def write_bytes(name, data):
    path = os.path.join(OUT, name)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def f32(values):
    return b"".join(struct.pack("<f", float(v)) for v in values)


def i16(values):
    return b"".join(struct.pack("<h", int(v)) for v in values)


def cpuc_text():
    lines = []

    def block(title, *groups):
        lines.append(title)
        for g in groups:
            lines.append(",".join(fmt(v) for v in g))

    def fmt(v):
        return repr(float(v))

    block("Lee-Kesler constants b1 b2 b3 b4 c1 c2 c3 c4 d1 d2 beta gamma of the simple "
          "and the reference fluid (pairs)",
          *[[a, b] for a, b in zip(LK_SIMPLE, LK_REFERENCE)])
    block("Universal gas constant J/kmol-K and six unused values", [RU, 0, 0, 0, 0, 0, 0])
    block("Unused", [0] * 8)
    block("Unused", *[[0] * 7 for _ in range(10)])
    block("Unused", [0] * 8)
    block("Reduced temperature axis", TR_AXIS)
    block("Reduced pressure axis", PR_AXIS)
    block("Unused", [0] * 22)
    for _ in range(3):
        block("Unused", *[[0, 0] for _ in range(22)])
    block("Unused", [0] * 4, [0] * 4)
    block("Unused", [0] * 5, [0] * 5, [0] * 8)
    block("Unused", [0] * 4, [0] * 3, [0] * 2)
    # Ely-Hanley shape factors, methane dilute viscosity (unused), Hanley
    # methane excess conductivity (first-density term in W/m-K per g/cm3).
    block("Conductivity: Ely-Hanley shape factors a1-a4 b1-b4; methane dilute-gas viscosity "
          "(unused); methane excess conductivity j1-j7 d1-d4",
          [0.090569, -0.862762, 0.316636, -0.465684],
          [0.394901, -1.023545, -0.932813, -0.754639],
          [2.907741307e6, -3.312874033e6, 1.608101838e6, -4.331904871e5,
           7.062481330e4, -7.116620750e3, 4.325174400e2, -1.445911210e1,
           2.037119479e-1],
          [-7.19771, 85.67822, 12.47183, -984.6252, 0.3594685, 69.79841, -872.8833],
          [-0.25276920e-3, 0.334328590e-3, 1.12, 168.0])
    block("Lucas high-pressure viscosity: c1-c7 g1 A1 A2 gA B1 B2 C1 C2 gC D1 D2 gD F1 F2 gF",
          [0.176, 0.018, 0.807, -0.357, -0.449, 0.340, -4.058], [0.618],
          [1.245e-3, 5.1726], [-0.3286], [1.6553, 1.2723], [0.4489, 3.0578], [-37.7332],
          [1.7368, 2.2310], [-7.6351], [0.9425, -0.1853], [0.4489])
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def name40(text):
    b = text.encode("cp1252")[:40]
    return b + b" " * (40 - len(b))


def main():
    os.makedirs(OUT, exist_ok=True)
    check_lee_kesler_departures()

    with open(os.path.join(FLUIDS, "components.csv"), newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    with open(os.path.join(FLUIDS, "psat_extended_antoine.csv"), newline="", encoding="utf-8") as f:
        ext = {r["key"]: r for r in csv.DictReader(f)}

    numbers = assign_numbers([r["key"] for r in rows])
    top = max(numbers.values())
    records = {}
    names = {}
    for row in rows:
        rec = water_record(row) if row["key"] == "water" else component_record(row, ext)
        records[numbers[row["key"]]] = rec
        chem = row["chemical_name"].strip()
        names[numbers[row["key"]]] = [row["formula"], row["name"],
                                      chem if chem and chem != row["name"] else "", "", ""]

    cp0 = []
    cp1 = []
    tables = {k: [] for k in ("cp2", "cp3", "cp4", "cp5", "cp7", "cp8a", "cp8b",
                              "cp8c", "cp30", "cp31")}
    cp18 = b""
    for n in range(1, top + 1):
        rec = records.get(n)
        if rec is None:
            cp0 += [0] * 6
            cp1 += [0.0] * 13
            for k in tables:
                tables[k] += [0.0] * 11
            cp18 += b" " * 200
            continue
        cp0 += [17, rec["visc_class"], rec["polar"], 0, 1, 0]
        cp1 += [rec["mw"], rec["tmin"], rec["tmax"], 0.0, 0.0, rec["tc"], rec["pc"],
                rec["vc"], rec["omega"], rec["zc"], 0.0, 0.0, 0.0]
        for k in tables:
            assert len(rec[k]) == 11 and all(math.isfinite(v) for v in rec[k]), (n, k)
            tables[k] += rec[k]
        cp18 += b"".join(name40(t) for t in names[n])

    write_bytes("CP0.DTR", i16(cp0))
    write_bytes("CP1.DTR", f32(cp1))
    for k, v in tables.items():
        write_bytes(k.upper() + ".DTR", f32(v))
    write_bytes("CP18.DTR", cp18)
    write_bytes("CPUC.DTR", cpuc_text())
    write_bytes("cp_ver.txt", b"1.2\r\n")

    fluids = [("1", LeeKeslerFluid(LK_SIMPLE, 0.0), 0.02, 3000),
              ("2", LeeKeslerFluid(LK_REFERENCE, 0.3978), 0.02, 3000),
              ("3", WaterFluid(), 0.045, 160)]
    for suffix, fluid, vr_lo, points in fluids:
        vap, liq = build_grids(fluid, vr_lo, points)
        flat = lambda a, q: [a[i, j, q] for i in range(50) for j in range(35)]
        write_bytes("VZ%s.DTR" % suffix, f32(flat(vap, 0)))
        write_bytes("VDH%s.DTR" % suffix, f32(flat(vap, 1)))
        write_bytes("VDS%s.DTR" % suffix, f32(flat(vap, 2)))
        write_bytes("VDCP%s.DTR" % suffix, f32(flat(vap, 3)))
        write_bytes("VDCV%s.DTR" % suffix, f32(flat(vap, 4)))
        write_bytes("LV%s.DTR" % suffix, f32(flat(liq, 0)))
        write_bytes("LDH%s.DTR" % suffix, f32(flat(liq, 1)))
        write_bytes("LDS%s.DTR" % suffix, f32(flat(liq, 2)))
        print("grids of reference fluid", suffix, "written", file=sys.stderr)

    with open(os.path.join(OUT, "components.txt.tmp"), "w", newline="\r\n") as f:
        f.write("Component numbers of the Chempak data in this folder\n")
        for n in sorted(names):
            f.write("%d,%s\n" % (n, names[n][1]))
    os.replace(os.path.join(OUT, "components.txt.tmp"), os.path.join(OUT, "components.txt"))


if __name__ == "__main__":
    main()
