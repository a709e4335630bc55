// The entry called as the solver calls it (psia, deg. R, vapour required) at
// a few hundred states, against values computed once by python3-iapws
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

struct Point {
  double p = 0, T = 0;
  int status = 0;
  std::string source;
  double want[6] = {};
  int line = 0;
};

std::vector<Point> ReadFixture() {
  std::ifstream in(std::string(KORVI_SOURCE_DIR) + "/tests/fluids/steam/fixtures/solver_calls.csv");
  EXPECT_TRUE(in.good());
  std::vector<Point> points;
  std::string line;
  std::getline(in, line);
  int n = 1;
  while (std::getline(in, line)) {
    ++n;
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) f.push_back(cell);
    if (f.size() < 4) continue;
    Point pt;
    pt.p = std::stod(f[0]);
    pt.T = std::stod(f[1]);
    pt.status = std::stoi(f[2]);
    pt.source = f[3];
    for (int i = 0; i < 6 && 4 + i < static_cast<int>(f.size()); ++i) {
      if (!f[4 + i].empty()) pt.want[i] = std::stod(f[4 + i]);
    }
    pt.line = n;
    points.push_back(pt);
  }
  return points;
}

// Allowed relative differences.  The thermodynamic outputs are 32-bit values
// of the same equations.  Region 5 differs by the 2007 revision of its
// residual part, which iapws uses (cp by up to 4e-4).  Viscosity and
// conductivity differ by formulation: iapws uses the IAPWS 2008 and 2011
// ones, this engine the IAPS 1985 industrial forms; their conductivities part
// by up to 14 % (viscosities by up to 2.5 %) in dense vapour above 16.5 MPa
// (2400 psia).
double Tolerance(const Point& pt, int output) {
  if (output == 4) return pt.p > 2400.0 ? 0.03 : 0.02;
  if (output == 5) return pt.p > 2400.0 ? 0.15 : 0.05;
  if (pt.source == "region5") return 1e-3;
  return 2e-5;
}

TEST(SteamSolverCalls, MatchIapwsAtAFewHundredStates) {
  const auto points = ReadFixture();
  ASSERT_GT(points.size(), 300u);
  SteamEngine e;
  const std::vector<int16_t> codes = {prop::Density, prop::Cp, prop::CpOverCv, prop::SoundSpeed,
                                      prop::Viscosity, prop::Conductivity};
  double worst[6] = {};
  for (const Point& pt : points) {
    SCOPED_TRACE("fixture line " + std::to_string(pt.line) + " (" + pt.source + ")");
    std::vector<double> out(6, 0.0);
    int16_t status = -1;
    e.CalcSteamProperties(prop::Pressure, pt.p, "psia", prop::Temperature, pt.T, "deg. R", 6, codes, out, 2,
                          status);
    ASSERT_EQ(status, pt.status);
    if (pt.status != status::Ok) continue;
    for (int i = 0; i < 6; ++i) {
      const double rel = std::fabs(out[i] - pt.want[i]) / std::fabs(pt.want[i]);
      worst[i] = std::max(worst[i], rel);
      EXPECT_LE(rel, Tolerance(pt, i)) << "output " << i << ": " << out[i] << " vs " << pt.want[i];
    }
  }
  RecordProperty("worst_density", std::to_string(worst[0]));
  RecordProperty("worst_viscosity", std::to_string(worst[4]));
  RecordProperty("worst_conductivity", std::to_string(worst[5]));
}

}  // namespace
}  // namespace korvi::steam
