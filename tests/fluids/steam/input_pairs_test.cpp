// The entry's roads for every supported input pair, at single-phase states of
// regions 1, 2, 3 and 5 whose properties python3-iapws computed once
// (tools/gen_steam_fixture.py).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fluids/steam/steam_codes.h"
#include "fluids/steam/steam_engine.h"

namespace korvi::steam {
namespace {

using namespace prop;

struct State {
  double p, T;
  int region;
  double rho, h, s;
  int line;
};

std::vector<State> ReadStates() {
  std::ifstream in(std::string(KORVI_SOURCE_DIR) + "/tests/fluids/steam/fixtures/single_phase_states.csv");
  EXPECT_TRUE(in.good());
  std::vector<State> states;
  std::string line;
  std::getline(in, line);
  int n = 1;
  while (std::getline(in, line)) {
    ++n;
    std::vector<double> f;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) f.push_back(std::stod(cell));
    if (f.size() < 6) continue;
    states.push_back({f[0], f[1], static_cast<int>(f[2]), f[3], f[4], f[5], n});
  }
  return states;
}

// SI values out: pressure MPa, temperature K, density kg/m3, enthalpy kJ/kg, entropy kJ/(kg K).
struct Out {
  int16_t status = -1;
  double p = 0, T = 0, rho = 0, h = 0, s = 0;
};

Out Solve(SteamEngine& e, int16_t c1, double v1, const char* u1, int16_t c2, double v2, const char* u2) {
  const std::vector<int16_t> codes = {Pressure, Temperature, Density, Enthalpy, Entropy};
  std::vector<double> v(5, 0.0);
  Out o;
  e.CalcSteamProperties(c1, v1, u1, c2, v2, u2, 5, codes, v, 0, o.status);
  o.p = v[0] / 145.0377;
  o.T = v[1] / 1.8;
  o.rho = v[2] / 0.06242796548856326;
  o.h = v[3] / (0.94781712 / 2.204623);
  o.s = v[4] / (0.94781712 / 2.204623 / 1.8);
  return o;
}

double Rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

// The iterations start where the entry puts them (450 K, 0.01 MPa, 5 MPa,
// ...); from there a secant step can leave the region and the iteration
// fail.  Such a call must come back as StateNotSolved, never as a wrong
// state with status 0.
bool SolvedOrReported(const Out& o) { return o.status == status::Ok || o.status == status::StateNotSolved; }

TEST(SteamInputPairs, EveryRoadReachesTheState) {
  const auto states = ReadStates();
  ASSERT_GT(states.size(), 150u);
  SteamEngine e;
  int iterationsSolved = 0;
  int iterationsTried = 0;
  for (const State& st : states) {
    SCOPED_TRACE("fixture line " + std::to_string(st.line) + ": region " + std::to_string(st.region) + ", " +
                 std::to_string(st.p) + " MPa, " + std::to_string(st.T) + " K");
    // Region 5 of the fixture is the 2007 revision; the engine's is the 1997
    // equation, whose temperatures at a given enthalpy differ by some 0.05 K.
    const double tolT = st.region == 5 ? 0.1 : 0.03;

    // Pressure with enthalpy and with entropy: backward equations (region 5
    // by iteration).  The backward temperatures agree with the basic
    // equations to a few hundredths of a kelvin, the region-3 volumes to
    // about 1e-4.
    for (int16_t code : {Enthalpy, Entropy}) {
      const double value = code == Enthalpy ? st.h : st.s;
      const Out o = Solve(e, Pressure, st.p, "MPa", code, value, code == Enthalpy ? "kJ/kg" : "kJ/kg-K");
      ASSERT_EQ(o.status, status::Ok) << "p with code " << code;
      EXPECT_NEAR(o.T, st.T, tolT) << "p with code " << code;
      EXPECT_LT(Rel(o.rho, st.rho), 2e-4) << "p with code " << code;
    }

    // Enthalpy with entropy: p(h,s), then T(p,h).  The backward pressure of
    // compressed water is the least accurate (a few kPa).
    if (st.region != 5) {
      const Out o = Solve(e, Enthalpy, st.h, "kJ/kg", Entropy, st.s, "kJ/kg-K");
      ASSERT_EQ(o.status, status::Ok) << "h with s";
      EXPECT_NEAR(o.p, st.p, st.region == 1 ? 0.015 : 5e-4 * st.p) << "h with s";
      EXPECT_NEAR(o.T, st.T, 0.05) << "h with s";
    }

    // Pressure with density: the temperature iteration (left out next to the
    // density maximum of liquid water, where density hardly depends on T).
    if (!(st.region == 1 && st.T < 300)) {
      const Out o = Solve(e, Pressure, st.p, "MPa", Density, st.rho, "kg/m3");
      ++iterationsTried;
      EXPECT_TRUE(SolvedOrReported(o)) << "p with density: status " << o.status;
      if (o.status == status::Ok) {
        ++iterationsSolved;
        EXPECT_NEAR(o.T, st.T, st.region == 5 ? 0.1 : 0.02) << "p with density";
      }
    }
    // Temperature with density: the pressure iteration (direct in region 3).
    {
      const Out o = Solve(e, Temperature, st.T, "deg. K", Density, st.rho, "kg/m3");
      ++iterationsTried;
      if (st.region == 3) {
        EXPECT_EQ(o.status, status::Ok);
      }
      EXPECT_TRUE(SolvedOrReported(o)) << "T with density: status " << o.status;
      if (o.status == status::Ok) {
        ++iterationsSolved;
        EXPECT_NEAR(o.p, st.p, 1e-4 * st.p + (st.region == 1 ? 0.01 : 0.0)) << "T with density";
      }
    }
    // Temperature with entropy and with enthalpy: pressure iterations (region
    // 3: the search along the isotherm).  Enthalpy hardly depends on pressure,
    // so only the enthalpy itself is held to its target.
    for (int16_t code : {Entropy, Enthalpy}) {
      const double value = code == Enthalpy ? st.h : st.s;
      const Out o = Solve(e, Temperature, st.T, "deg. K", code, value, code == Enthalpy ? "kJ/kg" : "kJ/kg-K");
      ++iterationsTried;
      if (st.region == 3) {
        EXPECT_EQ(o.status, status::Ok) << "T with code " << code;
      }
      EXPECT_TRUE(SolvedOrReported(o)) << "T with code " << code << ": status " << o.status;
      if (o.status != status::Ok) continue;
      ++iterationsSolved;
      EXPECT_LT(Rel(code == Enthalpy ? o.h : o.s, value), 2e-4) << "T with code " << code;
      if (code == Entropy && st.region != 1) {
        EXPECT_LT(Rel(o.p, st.p), 2e-3) << "T with entropy";
      }
    }
  }
  // Most iterations succeed from their fixed starts.
  EXPECT_GT(iterationsSolved, iterationsTried * 3 / 4);
}

}  // namespace
}  // namespace korvi::steam
