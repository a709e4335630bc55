#!/usr/bin/python3
"""Writes the reference tables of the junction flow model tests
(tests/solver/junctions/fixtures/).

valve_sizing.csv: gas valves by python3-fluids (fluids.control_valve
size_control_valve_g, turbulent, no reducers).  For each inlet state and
outlet pressure the standard flow is searched so that fluids sizes the valve
at Kv = Cv / 1.156 with Cv 100 and xT 0.7 (FL 0.9); the row gives the state
in English units (deg R, psia), the mass flow (lbm/s) and the Cv fluids
returns for that flow.  Rows beyond the choked pressure ratio are included.

reynolds_factor.csv: fluids.control_valve.Reynolds_factor (reduced trim for
Cv/d^2 up to 10.32 in US units, full trim above), with the Cv, diameter (in)
and valve Reynolds number.

compressor.csv: fluids.compressible isentropic_T_rise_compression (ideal
and with an isentropic efficiency) and polytropic_exponent (from a
polytropic efficiency), for the outlet temperature of a compression.

effectiveness.csv: effectiveness-NTU relations of the heat exchanger
arrangements as textbooks give them (Incropera's table; two shell passes as
two one-shell passes of half the NTU each; balanced counter-flow N/(1 + N)),
written here independently of the C++ code.

Run once with /usr/bin/python3; the output is committed.
"""

import math
import os

from fluids.compressible import isentropic_T_rise_compression, polytropic_exponent
from fluids.control_valve import Reynolds_factor, size_control_valve_g

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "solver", "junctions", "fixtures")

PSI = 6894.757293168361  # Pa per psi
R_UNIV = 8314.462618  # J/(kmol K)
LB = 0.45359237  # kg per lbm
KV_PER_CV = 1.0 / 1.156


def valve_rows():
    rows = []
    target_kv = 100.0 * KV_PER_CV
    cases = [
        # T (K), MW, gamma, P1 (psia), P2 (psia)
        (300.0, 28.96, 1.4, 100.0, 90.0),
        (300.0, 28.96, 1.4, 100.0, 70.0),
        (350.0, 16.04, 1.31, 500.0, 450.0),
        (280.0, 44.01, 1.29, 200.0, 150.0),
        (320.0, 28.96, 1.4, 150.0, 120.0),
        (300.0, 28.96, 1.4, 100.0, 20.0),  # beyond the choked pressure ratio
        (400.0, 2.016, 1.41, 300.0, 150.0),
    ]
    rho_std_factor = 101325.0 / (R_UNIV * 273.15)  # kg/m3 per unit MW
    for t, mw, k, p1, p2 in cases:
        def kv_of(q):
            return size_control_valve_g(T=t, MW=mw, mu=1.8e-5, gamma=k, Z=1.0, P1=p1 * PSI, P2=p2 * PSI, Q=q,
                                        FL=0.9, Fd=1.0, xT=0.7, allow_laminar=False)
        # Kv is proportional to Q in turbulent flow.
        q = 1.0 * target_kv / kv_of(1.0)
        kv = kv_of(q)
        m_kg = q * rho_std_factor * mw
        rows.append((t * 1.8, mw, k, p1, p2, m_kg / LB, kv / KV_PER_CV))
    return rows


def reynolds_rows():
    rows = []
    for fl, cv, d_in, rev in [(0.9, 10.0, 2.0, 1000.0), (0.9, 10.0, 2.0, 50.0), (0.8, 40.0, 3.0, 500.0),
                              (0.9, 10.0, 2.0, 5.0), (0.7, 200.0, 4.0, 2000.0), (0.9, 100.0, 2.0, 800.0)]:
        ratio = cv / d_in ** 2
        full = ratio > 10.32
        # fluids takes the diameter in mm (its N2 and N32 are the mm constants).
        fr = Reynolds_factor(FL=fl, C=cv * KV_PER_CV, d=d_in * 25.4, Rev=rev, full_trim=full)
        rows.append((fl, cv, d_in, rev, fr))
    return rows


def compressor_rows():
    rows = []
    for t1, pr, k, eta, eta_p in [(520.0, 2.0, 1.4, 0.8, 0.85), (500.0, 1.5, 1.3, 0.7, 0.75),
                                  (600.0, 3.0, 1.35, 0.9, 0.9), (540.0, 1.1, 1.4, 0.6, 0.65)]:
        p1 = 100.0
        # The function returns the outlet temperature.
        ideal = isentropic_T_rise_compression(t1, p1, p1 * pr, k, eta=1.0)
        real = isentropic_T_rise_compression(t1, p1, p1 * pr, k, eta=eta)
        n = polytropic_exponent(k, eta_p=eta_p)
        rows.append((t1, pr, k, eta, eta_p, ideal, real, n))
    return rows


def effectiveness(kind, n, c, c2):
    cmin, cmax = min(c, c2), max(c, c2)
    cr = cmin / cmax
    if kind == 1:
        return (1 - math.exp(-n * (1 + cr))) / (1 + cr)
    if kind == 2:
        if abs(cr - 1.0) < 1e-12:
            return n / (1 + n)
        return (1 - math.exp(-n * (1 - cr))) / (1 - cr * math.exp(-n * (1 - cr)))
    if kind == 3:
        return 1 - math.exp((1 / cr) * n ** 0.22 * (math.exp(-cr * n ** 0.78) - 1))
    if kind in (4, 5):
        mixed = c if kind == 4 else c2  # the mixed stream's capacity rate
        if mixed == cmax:
            return (1 / cr) * (1 - math.exp(-cr * (1 - math.exp(-n))))
        return 1 - math.exp(-(1 / cr) * (1 - math.exp(-cr * n)))

    def one_shell(nn):
        root = math.sqrt(1 + cr * cr)
        return 2 / (1 + cr + root * (1 + math.exp(-nn * root)) / (1 - math.exp(-nn * root)))

    if kind == 6:
        return one_shell(n)
    if kind == 9:
        e1 = one_shell(n / 2)
        if abs(cr - 1.0) < 1e-12:
            return 2 * e1 / (1 + e1)
        f = ((1 - e1 * cr) / (1 - e1)) ** 2
        return (f - 1) / (f - cr)
    raise ValueError(kind)


def effectiveness_rows():
    rows = []
    points = [(0.5, 1.0, 4.0), (1.0, 2.0, 1.0), (2.0, 3.0, 4.0), (3.0, 2.0, 2.0), (0.25, 9.0, 10.0)]
    for kind in (1, 2, 3, 4, 5, 6, 9):
        for n, c, c2 in points:
            rows.append((kind, n, c, c2, effectiveness(kind, n, c, c2)))
    return rows


def write(name, header, rows):
    with open(os.path.join(OUT, name), "w", newline="\n") as f:
        f.write(header + "\n")
        for r in rows:
            f.write(",".join(repr(float(v)) for v in r) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    write("valve_sizing.csv", "T1R,MW,gamma,P1psia,P2psia,mlbms,Cv", valve_rows())
    write("reynolds_factor.csv", "FL,Cv,dIn,ReV,FR", reynolds_rows())
    write("compressor.csv", "T1R,PR,gamma,eta,etaP,T2ideal,T2eta,n", compressor_rows())
    write("effectiveness.csv", "type,NTU,C,Csecond,eps", effectiveness_rows())


if __name__ == "__main__":
    main()
