// Pipe result values of a solved air pipe and a solved steam pipe against
// formulas worked out here from their end states, in internal units, in
// English units and in SI units.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "output/pipes/pipe_output_values.h"
#include "output/pipes/pipe_output_env.h"

namespace korvi::testing {
namespace {

constexpr double kBtu = 25036.849038259825;

struct Solved : OutputEnv {
  CPipe* air = nullptr;
  CPipe* steam = nullptr;
  Solved() {
    air = &AddSolvedPipe(1, 150.0f, 0.5f);
    SetEnds(*air, 2.0, {100.0, 90.0}, {530.0, 528.0}, {0.1, 0.12}, 1.4, 0.068559, {127.0, 126.5});
    services.velocity[1] = {10.0, 20.0};
    // Three stations: distance, static pressure, enthalpy and the pressure changes.
    std::array<float, 28> s{};
    std::vector<std::array<float, 28>> st(3, s);
    for (int k = 0; k < 3; ++k) {
      st[k][0] = 75.0f * k;
      st[k][3] = 99.0f - 4.0f * k;
      st[k][10] = 127.0f - 0.25f * k;
      st[k][17] = 2.0f + k;
      st[k][19] = k == 0 ? 0.0f : 0.1f * k;
      st[k][20] = k == 0 ? 0.0f : -0.05f * k;
      st[k][21] = k == 0 ? 0.0f : -1.5f * k;
      st[k][22] = k == 0 ? 0.0f : -0.5f;
    }
    services.stations[1] = st;

    steam = &AddSolvedPipe(2, 100.0f, static_cast<float>(1.0 / M_PI));
    steam->SetHeatTransferModel(1);
    steam->HTAreaRatio = 0.5f;
    SetEnds(*steam, 5.0, {150.0, 149.0}, {860.0, 859.0}, {0.05, 0.06}, 1.3, 0.1102, {1200.0, 1202.0});
    services.velocity[2] = {8.0, 9.0};
    services.saturation[2] = 818.0f;
  }

  double Ts(const CPipe& p, int e) const { return p.OutputTemperatureStag(e) / (1 + (p.OutputGamma(e) - 1) / 2 * std::pow(p.OutputMachNumber(e), 2)); }
  double Ps(const CPipe& p, int e) const {
    double g = p.OutputGamma(e);
    return p.OutputPressureStag(e) * std::pow(1 + (g - 1) / 2 * std::pow(p.OutputMachNumber(e), 2), -g / (g - 1));
  }
  double V(int pipe, int e) const { return services.velocity.at(static_cast<int16_t>(pipe))[static_cast<size_t>(e - 1)]; }
  double Rho(const CPipe& p, int e) const { return p.OutputFlowPipe / (p.Area(3) * V(p.PipeIndex, e)); }
  double StationSum(int pipe, int field) const {
    double sum = 0;
    const auto& st = services.stations.count(static_cast<int16_t>(pipe)) ? services.stations.at(static_cast<int16_t>(pipe))
                                                                         : std::vector<std::array<float, 28>>{};
    for (size_t k = 1; k < st.size(); ++k) sum += st[k][static_cast<size_t>(field)];
    return sum;
  }

  //! The value of parameter \p id for pipe \p p in internal units.
  double Expected(int id, const CPipe& p) const {
    const int n = p.PipeIndex;
    const double m = p.OutputFlowPipe, A = p.Area(3), L = p.LengthTotalFeet(), D = p.IDFeet(3);
    const double v1 = V(n, 1), v2 = V(n, 2), vm = (v1 + v2) / 2;
    const double ts1 = Ts(p, 1), ts2 = Ts(p, 2), tsm = (ts1 + ts2) / 2;
    const double ps1 = Ps(p, 1), ps2 = Ps(p, 2), psm = (ps1 + ps2) / 2;
    const double g = p.OutputGamma(1);
    auto rhoStag = [&](int e) { return Rho(p, e) * std::pow(1 + (g - 1) / 2 * std::pow(p.OutputMachNumber(e), 2), 1 / (g - 1)); };
    auto sonic = [&](double t) { return std::sqrt(g * p.OutputRg(1) * t * kBtu); };
    const double mu1 = 1.2e-5 * ts1 / 500, mu2 = 1.2e-5 * ts2 / 500;
    const double heat = p.HeatTransferModel() == 0 ? 0.0 : (p.OutputEnthalpyStag(2) - p.OutputEnthalpyStag(1)) * m;
    const double sat = n == 2 ? 818.0 : NAValue();
    const double fld = 0.02 * L / D;
    switch (id) {
      case 1: return A * v1;
      case 2: return A * v2;
      case 3: return A * vm;
      case 4: return m;
      case 5: return v1;
      case 6: return v2;
      case 7: return vm;
      case 8: return ps1;
      case 9: return ps2;
      case 10: return psm;
      case 11: return p.OutputPressureStag(1);
      case 12: return p.OutputPressureStag(2);
      case 13: return (p.OutputPressureStag(1) + p.OutputPressureStag(2)) / 2;
      case 14: return std::max(ps1, ps2);
      case 15: return std::min(ps1, ps2);
      case 17: return n == 1 ? 99.0 - 91.0 : 0.0;
      case 18: return -StationSum(n, 21);
      case 19: return -StationSum(n, 22);
      case 20: return -StationSum(n, 20);
      case 21: return -StationSum(n, 19);
      case 142: return -StationSum(n, 21) - StationSum(n, 22);
      case 22: return p.OutputPressureStag(1) - p.OutputPressureStag(2);
      case 23: return (p.OutputPressureStag(1) - p.OutputPressureStag(2)) / L;
      case 24: return -StationSum(n, 21) / L;
      case 25: return -StationSum(n, 19) / L;
      case 32: return ts1;
      case 33: return ts2;
      case 34: return tsm;
      case 35: return p.OutputTemperatureStag(1);
      case 36: return p.OutputTemperatureStag(2);
      case 37: return (p.OutputTemperatureStag(1) + p.OutputTemperatureStag(2)) / 2;
      case 38: return p.OutputTemperatureStag(1) - p.OutputTemperatureStag(2);
      case 152: return ts1 - ts2;
      case 39: return p.OutputEnthalpyStag(1) - v1 * v1 / 2 / kBtu;
      case 40: return p.OutputEnthalpyStag(2) - v2 * v2 / 2 / kBtu;
      case 41: return (p.OutputEnthalpyStag(1) - v1 * v1 / 2 / kBtu + p.OutputEnthalpyStag(2) - v2 * v2 / 2 / kBtu) / 2;
      case 42: return p.OutputEnthalpyStag(1);
      case 43: return p.OutputEnthalpyStag(2);
      case 44: return (p.OutputEnthalpyStag(1) + p.OutputEnthalpyStag(2)) / 2;
      case 45: return p.OutputEnthalpyStag(1) - p.OutputEnthalpyStag(2);
      case 50: return Rho(p, 1);
      case 51: return Rho(p, 2);
      case 52: return m / (A * vm);
      case 53: return rhoStag(1);
      case 54: return rhoStag(2);
      case 55: return (rhoStag(1) + rhoStag(2)) / 2;
      case 59: return mu1;
      case 60: return mu2;
      case 61: return (mu1 + mu2) / 2;
      case 62: return 0.015 * ts1 / 500;
      case 63: return 0.015 * ts2 / 500;
      case 64: return 0.015 * tsm / 500;
      case 65: return 0.24 + ps1 * 1e-4;
      case 66: return 0.24 + ps2 * 1e-4;
      case 67: return 0.24 + psm * 1e-4;
      case 69: return heat;
      case 70: return heat / (L * M_PI * D * p.HTAreaRatio);
      case 71: return p.OutputTemperatureStag(1);
      case 72: return p.OutputTemperatureStag(2);
      case 73: return (p.OutputTemperatureStag(1) + p.OutputTemperatureStag(2)) / 2;
      case 75: return sonic(ts1);
      case 76: return sonic(ts2);
      case 77: return (sonic(ts1) + sonic(ts2)) / 2;
      case 78: return p.OutputEnthalpyStag(1) * m;
      case 79: return p.OutputEnthalpyStag(2) * m;
      case 80: return 0.0;
      case 81: return NAValue();
      case 83: return p.OutputMachNumber(1);
      case 84: return p.OutputMachNumber(2);
      case 85: return (p.OutputMachNumber(1) + p.OutputMachNumber(2)) / 2;
      case 86: return 0.02;
      case 87: return m * D / (A * mu1);
      case 88: return m * D / (A * mu2);
      case 89: return m * D / (A * 1.2e-5 * tsm / 500);
      case 93: case 94: case 95: return 1.0;
      case 96: case 97: case 98: return g;
      case 99: return fld;
      case 100: return 0.0;
      case 101: return fld;
      case 102: return L;
      case 103: return D;
      case 104: return A;
      case 107: return NAValue();
      case 121: return NAValue();
      case 123: case 124: return sat;
      case 125: return n == 2 ? ts1 - 818.0 : NAValue();
      case 126: return n == 2 ? ts2 - 818.0 : NAValue();
      case 128: return L / ((vm + v1) / 2);
      case 129: return L;
      case 130: case 131: return 0.0;
      case 132: case 133: case 134: return 1.0;
      case 135: return 1 / Rho(p, 1);
      case 136: return 1 / Rho(p, 2);
      case 137: return A * vm / m;
      case 139: return NAValue();
      case 143: case 144: case 145: return 0.0;
      default: return NAValue();
    }
  }

  double Get(int id, int16_t pipe, const std::string& unit, bool convert) {
    OneBased<double> v(2);
    v[1] = v[2] = 12345.0;
    GetPipeOutputValues(ctx, v, static_cast<int16_t>(id), unit, pipe, false, convert, -1, false);
    return v[static_cast<size_t>(pipe)];
  }
};

const int kNumericIds[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  17,  18,
                           19,  20,  21,  142, 22,  23,  24,  25,  32,  33,  34,  35,  36,  37,  38,  152, 39,
                           40,  41,  42,  43,  44,  45,  50,  51,  52,  53,  54,  55,  59,  60,  61,  62,  63,
                           64,  65,  66,  67,  69,  70,  71,  72,  73,  75,  76,  77,  78,  79,  80,  81,  83,
                           84,  85,  86,  87,  88,  89,  93,  94,  95,  96,  97,  98,  99,  100, 101, 102, 103,
                           104, 107, 121, 123, 124, 125, 126, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137,
                           139, 143, 144, 145};

void ExpectClose(double actual, double expected, const std::string& what, double absolute = 1e-12) {
  if (IsUndefined(expected)) {
    EXPECT_EQ(actual, expected) << what;
    return;
  }
  EXPECT_NEAR(actual, expected, 1e-6 * std::fabs(expected) + absolute) << what;
}

// Unit of each parameter family in English and SI and the SI factor from
// the internal unit (temperatures and pressures by their own rule below).
struct UnitPair {
  std::string english, si;
  double siFactor;
};

UnitPair UnitsOf(int id) {
  const double psi = 6.894757293168361, btu = 1.05505585262;
  if (id <= 3) return {"ft3/sec", "m3/sec", 0.028316846592};
  if (id == 4) return {"lbm/sec", "kg/sec", 0.45359237};
  if (id <= 7 || (id >= 75 && id <= 77)) return {"feet/sec", "meters/sec", 0.3048};
  if (id <= 15) return {"psia", "kPa", 0};
  if (id <= 22 || id == 142) return {"psid", "kPa", psi};
  if (id <= 25) return {"psi/ft", "kPa/m", psi / 0.3048};
  if (id <= 37 || id == 71 || id == 72 || id == 73 || id == 107 || id == 123 || id == 124) return {"deg. R", "deg. K", 0};
  if (id == 38 || id == 152 || id == 125 || id == 126) return {"deg. R", "deg. K", 1 / 1.8};
  if (id <= 45) return {"Btu/lbm", "kJ/kg", 2.326};
  if (id <= 55) return {"lbm/ft3", "kg/m3", 16.018463373960138};
  if (id <= 61) return {"lbm/s-ft", "kg/sec-m", 1.4881639435695537};
  if (id <= 64) return {"Btu/hr-ft-R", "W/m-K", 1.7307346663713912};
  if (id <= 67) return {"Btu/lbm-R", "kJ/kg-K", 4.1868};
  if (id == 69 || id == 78 || id == 79) return {"Btu/s", "kW", btu};
  if (id == 70) return {"Btu/s-ft2", "kW/m2", btu / 0.09290304};
  if (id == 80 || id == 81) return {"Btu/hr-ft2-R", "W/m2-K", 5.678263340863113};
  if (id == 102 || id == 129 || id == 130 || id == 131) return {"feet", "meters", 0.3048};
  if (id == 103) return {"feet", "cm", 30.48};
  if (id == 104) return {"feet2", "meters2", 0.09290304};
  if (id == 128) return {"seconds", "minutes", 1 / 60.0};
  if (id >= 135 && id <= 137) return {"ft3/lbm", "m3/kg", 0.028316846592 / 0.45359237};
  if (id == 139) return {"lbm", "kg", 0.45359237};
  if (id == 121) return {"U.S. Dollars", "U.S. Dollars", 1};
  return {"", "", 1};  // no unit
}

double ToSI(int id, double internal) {
  if (IsUndefined(internal)) return internal;
  UnitPair u = UnitsOf(id);
  if (u.siFactor == 0 && u.si == "kPa") return internal * 6.894757293168361;
  if (u.siFactor == 0) return internal / 1.8;  // deg. R to deg. K
  return internal * u.siFactor;
}

class PipeValues : public ::testing::Test, public Solved {};

TEST_F(PipeValues, EveryNumericIdMatchesTheEndStatesInInternalEnglishAndSIUnits) {
  for (int16_t pipe : {int16_t{1}, int16_t{2}}) {
    const CPipe& p = *pipes.Pipe(pipe);
    for (int id : kNumericIds) {
      const double e = Expected(id, p);
      const std::string tag = "pipe " + std::to_string(pipe) + " id " + std::to_string(id);
      UnitPair u = UnitsOf(id);
      // Temperature losses subtract two end temperatures converted in single
      // precision: their rounding (a few 1e-5 deg) is the tolerance.
      const double abs = (id == 38 || id == 152) ? 1e-4 : 1e-12;
      ExpectClose(Get(id, pipe, u.si, false), e, tag + " (conversion off)");
      ExpectClose(Get(id, pipe, u.english, true), e, tag + " (English)", abs);
      ExpectClose(Get(id, pipe, u.si, true), ToSI(id, e), tag + " (SI " + u.si + ")", abs);
    }
  }
}

TEST_F(PipeValues, PublishedCasesResidenceTimeAndHeatFlux) {
  EXPECT_NEAR(Get(128, 1, "seconds", true), 12.0, 1e-6 * 12);              // 150 ft / 12.5 ft/s
  EXPECT_NEAR(Get(69, 2, "Btu/s", true), 10.0, 1e-6 * 10);                 // (1202 - 1200) x 5
  EXPECT_NEAR(Get(70, 2, "Btu/s-ft2", true), 0.2, 1e-6 * 0.2);             // 10 / (100 x 1 x 0.5)
  EXPECT_NEAR(Get(70, 2, "Btu/hr-ft2", true), 720.0, 1e-6 * 720);
}

TEST_F(PipeValues, StandardFlowUnitWithoutItsReferenceDensityIsNotApplicable) {
  densities.StandardDensity = 0.0f;
  EXPECT_EQ(Get(4, 1, "scfm", true), NAValue());
  densities.StandardDensity = 0.0765f;
  EXPECT_NEAR(Get(4, 1, "scfm", true), 2.0 / 0.0765 * 60.0, 1e-3);
}

TEST_F(PipeValues, TotalFrictionDropIsWallPlusComponents) {
  const double wall = Get(18, 1, "psid", true), comp = Get(19, 1, "psid", true);
  EXPECT_GT(wall, 0.0);
  EXPECT_GT(comp, 0.0);
  EXPECT_DOUBLE_EQ(Get(142, 1, "psid", true), wall + comp);
}

TEST_F(PipeValues, ReverseFlowSignsFollowTheFlow) {
  air->OutputFlowPipe = -2.0;
  EXPECT_LT(Get(5, 1, "feet/sec", true), 0.0);
  EXPECT_LT(Get(1, 1, "ft3/sec", true), 0.0);
  EXPECT_LT(Get(128, 1, "seconds", true), 0.0);
  EXPECT_DOUBLE_EQ(Get(17, 1, "psid", true), -(99.0 - 91.0));  // sign flip of the static total
  EXPECT_GT(Get(87, 1, "", false), 0.0);                         // Reynolds of the absolute flow
}

TEST_F(PipeValues, EndsWithoutSolutionShowNoSolutionWhereTheEndIsNeeded) {
  struct Case { int16_t status; std::vector<int> noSolution, values; };
  const Case cases[] = {{10, {8, 10, 11, 13, 22, 32, 34, 35, 37, 71, 73}, {9, 12, 14, 15, 33, 36, 72}},
                        {9, {9, 10, 12, 13, 22, 33, 34, 36, 37, 72, 73}, {8, 11, 14, 15, 32, 35, 71}},
                        {8, {8, 9, 10, 11, 12, 13, 14, 15, 22, 23, 32, 33, 34, 35, 36, 37, 71, 72, 73}, {17, 38}}};
  for (const Case& c : cases) {
    air->SolutionStatus = c.status;
    for (int id : c.noSolution)
      for (bool convert : {false, true})
        EXPECT_EQ(Get(id, 1, UnitsOf(id).english == "psia" ? "psig" : UnitsOf(id).english, convert),
                  NoSolutionValue())
            << "status " << c.status << " id " << id;
    for (int id : c.values) EXPECT_FALSE(IsUndefined(Get(id, 1, "", false))) << "status " << c.status << " id " << id;
  }
  air->SolutionStatus = 10;
  EXPECT_FLOAT_EQ(static_cast<float>(Get(14, 1, "psia", true)), 90.0f);  // the outlet stagnation pressure
  air->SolutionStatus = 9;
  EXPECT_FLOAT_EQ(static_cast<float>(Get(15, 1, "psia", true)), 100.0f);
}

TEST_F(PipeValues, TemperatureLossReadsInTheScaleOfTheUnit) {
  air->SetOutputTemperatureStag(2, 530.0 - 18.0);
  EXPECT_NEAR(Get(38, 1, "deg. F", true), 18.0, 1e-4);
  EXPECT_NEAR(Get(38, 1, "deg. C", true), 10.0, 1e-4);
  EXPECT_NEAR(Get(38, 1, "deg. K", true), 10.0, 1e-4);
}

TEST_F(PipeValues, GaugePressureAndDifferenceFactor) {
  conv.SetAtmosphericPressurePsia(14.7f);
  EXPECT_NEAR(Get(11, 1, "psig", true), 100.0 - 14.7, 1e-4);
  EXPECT_NEAR(Get(17, 1, "kPa", true), 8.0 * conv.ConvertPressure(1.0f, "psid", "kPa"), 1e-5);
}

TEST_F(PipeValues, ParameterWithoutCaseAndOneRowOnly) {
  OneBased<double> v(2);
  v[1] = 7.0;
  v[2] = 8.0;
  GetPipeOutputValues(ctx, v, 16, "kPa", 2, false, true, -1, false);
  EXPECT_EQ(v[1], 7.0);  // untouched
  EXPECT_EQ(v[2], NAValue());
  GetPipeOutputValues(ctx, v, 200, "", 0, false, false, -1, false);
  EXPECT_EQ(v[1], NAValue());
}

TEST_F(PipeValues, ZeroLengthAndZeroFlowGiveNoNaN) {
  CPipe& z = AddSolvedPipe(3, 0.0f, 0.5f);
  SetEnds(z, 0.0, {50, 50}, {520, 520}, {0, 0}, 1.4, 0.068559, {120, 120});
  for (int id = 1; id <= 152; ++id) {
    OneBased<double> v(3);
    GetPipeOutputValues(ctx, v, static_cast<int16_t>(id), "", 3, false, false, -1, false);
    EXPECT_TRUE(std::isfinite(v[3])) << id;
  }
  EXPECT_EQ(Get(99, 1, "", false) > 0, true);
  OneBased<double> v(3);
  GetPipeOutputValues(ctx, v, 23, "psi/ft", 3, false, true, -1, false);
  EXPECT_EQ(v[3], NAValue());  // division by a zero length
  GetPipeOutputValues(ctx, v, 128, "seconds", 3, false, true, -1, false);
  EXPECT_EQ(v[3], 0.0);  // no flow: no residence time
}

TEST_F(PipeValues, StandardFlowUnitsUseEachPipesMixtureAndPutTheEngineBack) {
  ctx.Rows.FluidPropertyMethod = 2;
  ctx.ConcentrationsTracked = true;
  densities.StandardDensity = 0.0765f;
  densities.NormalDensity = 0.0807f;
  const ReferenceDensities before = densities;
  OneBased<double> v(2);
  GetPipeOutputValues(ctx, v, 4, "lbm/sec", 0, false, true, -1, false);
  EXPECT_EQ(services.loads, 2);
  EXPECT_EQ(std::memcmp(&before, &densities, sizeof before), 0);  // bit-equal
  EXPECT_DOUBLE_EQ(v[1], 2.0);
  EXPECT_DOUBLE_EQ(v[2], 5.0);
}

}  // namespace
}  // namespace korvi::testing
