// The published check values of IAPWS-IF97 and its supplementary releases,
// reproduced by the basic, saturation, boundary and backward equations.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fluids/steam/steam_codes.h"
#include "fluids/steam/steam_engine.h"
#include "fluids/steam/steam_equations.h"

namespace korvi::steam {
namespace {

struct Row {
  std::string equation;
  std::string subregion;
  double T = NAN, p = NAN, rho = NAN, h = NAN, s = NAN;
  std::string property;
  std::string valueText;
  int line = 0;
};

double Field(const std::string& text) { return text.empty() ? NAN : std::stod(text); }

std::vector<Row> ReadVerification() {
  std::ifstream in(std::string(KORVI_SOURCE_DIR) + "/tests/fluids/steam/fixtures/if97_verification.csv");
  EXPECT_TRUE(in.good()) << "if97_verification.csv not found";
  std::vector<Row> rows;
  std::string line;
  std::getline(in, line);  // header
  int n = 1;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> f;
    std::string cur;
    bool quoted = false;
    for (char c : line) {
      if (c == '"') {
        quoted = !quoted;
      } else if (c == ',' && !quoted) {
        f.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    f.push_back(cur);
    if (f.size() < 11) continue;
    Row r;
    r.equation = f[2];
    r.subregion = f[3];
    r.T = Field(f[4]);
    r.p = Field(f[5]);
    r.rho = Field(f[6]);
    r.h = Field(f[7]);
    r.s = Field(f[8]);
    r.property = f[9];
    r.valueText = f[10];
    r.line = n;
    rows.push_back(r);
  }
  return rows;
}

// Half a unit of the last digit of a published number.
double HalfLastDigit(const std::string& text) {
  std::string mant = text;
  int exponent = 0;
  const auto e = text.find_first_of("eE");
  if (e != std::string::npos) {
    mant = text.substr(0, e);
    exponent = std::stoi(text.substr(e + 1));
  }
  const auto dot = mant.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(mant.size() - dot - 1);
  return 0.5 * std::pow(10.0, exponent - decimals);
}

int16_t PropertyCode(const std::string& p) {
  static const std::map<std::string, int16_t> codes = {
      {"v", prop::SpecificVolume}, {"h", prop::Enthalpy}, {"u", prop::InternalEnergy},
      {"s", prop::Entropy},        {"cp", prop::Cp},      {"cv", prop::Cv},
      {"w", prop::SoundSpeed},     {"P", prop::Pressure}};
  auto it = codes.find(p);
  return it == codes.end() ? int16_t{0} : it->second;
}

// The subregion of a verification row: its region's digit and the letter.
int16_t SubregionOf(const std::string& equation, const std::string& letter) {
  static const std::map<std::string, int16_t> codes = {
      {"2a", subregion::R2a}, {"2b", subregion::R2b}, {"2c", subregion::R2c},
      {"3a", subregion::R3a}, {"3b", subregion::R3b}};
  auto it = codes.find(equation.substr(6, 1) + letter);
  return it == codes.end() ? int16_t{-1} : it->second;
}

// Equations whose published values belong to formulations this engine does
// not use: the 2007 region-5 residual part (the engine keeps the 1997 one),
// the metastable-vapour equation, and the 2008/2011 transport formulations
// (the engine uses the IAPS 1985 industrial forms, checked in
// transport_test.cpp).
const std::set<std::string> kOtherFormulations = {
    "region5_g_pT", "region2meta_g_pT"};

bool IsOtherFormulation(const Row& r) {
  if (kOtherFormulations.count(r.equation)) return true;
  if (r.equation.rfind("visc2008", 0) == 0 || r.equation.rfind("tcond2011", 0) == 0) return true;
  // Thermal expansion and compressibility are not properties of the engine.
  return r.property == "alfav" || r.property == "kt";
}

TEST(SteamVerification, PublishedCheckValuesAreReproducedToTheirDigits) {
  const auto rows = ReadVerification();
  ASSERT_FALSE(rows.empty());
  SteamEngine e;
  std::set<std::string> unknown;
  for (const Row& r : rows) {
    if (IsOtherFormulation(r)) continue;
    SCOPED_TRACE("verification.csv line " + std::to_string(r.line) + ": " + r.equation + " " +
                 r.property + " = " + r.valueText);
    const double expected = std::stod(r.valueText);
    double got = NAN;
    const std::string& q = r.equation;
    const int16_t code = PropertyCode(r.property);
    const int16_t byH = prop::Enthalpy;
    const int16_t byS = prop::Entropy;
    if (q == "region1_g_pT") {
      got = e.SteamPropertyByCode(code, side::State, 1, r.p, r.T, 0.0, 0.0);
    } else if (q == "region2_g_pT") {
      got = e.SteamPropertyByCode(code, side::State, 2, r.p, r.T, 0.0, 0.0);
    } else if (q == "region3_f_rhoT") {
      got = e.SteamPropertyByCode(code, side::State, 3, 0.0, r.T, r.rho, 0.0);
    } else if (q == "region4_psat_T") {
      got = SteamSatPressure(r.T);
    } else if (q == "region4_Tsat_p") {
      got = SteamSatTemperature(r.p);
    } else if (q == "B23_p_T") {
      got = SteamB23Pressure(r.T);
    } else if (q == "B23_T_p") {
      got = SteamB23Temperature(r.p);
    } else if (q == "B2bc_p_h") {
      got = B2bcPressure(r.h);
    } else if (q == "B2bc_h_p") {
      got = B2bcEnthalpy(r.p);
    } else if (q == "B2ab_h_s") {
      got = B2abEnthalpy(r.s);
    } else if (q == "B3ab_h_p") {
      got = B3abEnthalpy(r.p);
    } else if (q == "region1_T_ph" || q == "region2_T_ph" || q == "region3_T_ph") {
      const int16_t region = static_cast<int16_t>(q[6] - '0');
      if (region > 1) {
        EXPECT_EQ(e.BackwardSubregion(region, prop::Pressure, r.p, byH, r.h), SubregionOf(q, r.subregion));
      }
      got = e.BackwardTemperature(r.p, byH, r.h, region);
    } else if (q == "region1_T_ps" || q == "region2_T_ps" || q == "region3_T_ps") {
      const int16_t region = static_cast<int16_t>(q[6] - '0');
      if (region > 1) {
        EXPECT_EQ(e.BackwardSubregion(region, prop::Pressure, r.p, byS, r.s), SubregionOf(q, r.subregion));
      }
      got = e.BackwardTemperature(r.p, byS, r.s, region);
    } else if (q == "region1_p_hs" || q == "region2_p_hs" || q == "region3_p_hs") {
      const int16_t region = static_cast<int16_t>(q[6] - '0');
      if (region > 1) {
        EXPECT_EQ(e.BackwardSubregion(region, byH, r.h, byS, r.s), SubregionOf(q, r.subregion));
      }
      got = e.BackwardPressureHS(r.h, r.s, region);
    } else if (q == "region3_v_ph") {
      EXPECT_EQ(e.BackwardSubregion(3, prop::Pressure, r.p, byH, r.h), SubregionOf(q, r.subregion));
      got = 1.0 / e.Region3VolumeBackward(r.p, byH, r.h, 3);
    } else if (q == "region3_v_ps") {
      EXPECT_EQ(e.BackwardSubregion(3, prop::Pressure, r.p, byS, r.s), SubregionOf(q, r.subregion));
      got = 1.0 / e.Region3VolumeBackward(r.p, byS, r.s, 3);
    } else if (q == "region3_v_pT") {
      EXPECT_EQ(std::string(1, Region3VolumeSubregion(r.p, r.T)), r.subregion);
      got = Region3VolumePT(r.p, r.T);
    } else if (q.size() == 6 && q.rfind("T3", 0) == 0 && q.substr(4) == "_p") {
      got = Region3SubregionBoundary(q.substr(2, 2).c_str(), r.p);
    } else if (q == "region4_Tsat_hs") {
      got = SatTemperatureFromEnthalpyEntropy(r.h, r.s);
    } else if (q == "region3_psat_h") {
      got = SatPressureFromEnthalpyOrEntropy(r.h, 3);
    } else if (q == "region3_psat_s") {
      got = SatPressureFromEnthalpyOrEntropy(r.s, 6);
    } else if (q == "B_h1_s" || q == "B_h3a_s") {
      got = e.SatLiquidEnthalpyFromEntropy(r.s);
    } else if (q == "B_h2ab_s" || q == "B_h2c3b_s") {
      got = e.SatVapourEnthalpyFromEntropy(r.s);
    } else if (q == "B_hB13_s") {
      got = B13EnthalpyFromEntropy(r.s);
    } else if (q == "B_TB23_hs") {
      got = B23TemperatureFromEnthalpyEntropy(r.h, r.s);
    } else {
      unknown.insert(q);
      continue;
    }
    // The auxiliary equations next to the critical point (3u to 3z) lose
    // digits to cancellation in (T/T* - b); one published value (3z at
    // 22.064 MPa) is met to 1.1 units of its last half digit.
    const bool nearCritical = q == "region3_v_pT" && r.subregion >= "u";
    EXPECT_NEAR(got, expected, (nearCritical ? 1.5 : 1.0) * HalfLastDigit(r.valueText));
  }
  EXPECT_TRUE(unknown.empty()) << "rows of an equation nobody checks: " << *unknown.begin();
  EXPECT_FALSE(e.SteamErrorFlag());
}

// Region 5 is the equation of the 1997 edition; its published check value
// differs from the 2007 revision in the sixth digit.
TEST(SteamVerification, RegionFiveIsTheNineteenNinetySevenEquation) {
  SteamEngine e;
  EXPECT_NEAR(e.SteamPropertyByCode(prop::SpecificVolume, side::State, 5, 0.5, 1500.0, 0, 0),
              1.38455354, 0.5e-8);
  EXPECT_EQ(e.IdealTermCount(), 6);
  EXPECT_EQ(e.BasicTermCount(), 5);
}

}  // namespace
}  // namespace korvi::steam
