// Chempak engine: set-up, corresponding-states evaluation, ranges and the
// property interface, against the grids themselves, Lee-Kesler and IAPWS-95.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "common/support/app_context.h"
#include "fluids/chempak/chempak_engine.h"
#include "platform/headless/scripted_messages.h"
#include "tests/fluids/chempak/chempak_test_support.h"

namespace korvi::chempak {
namespace {

using testing::CommittedDataFolder;
using testing::SimpleFluidComponent;
using testing::TempFolder;
using testing::WriteSyntheticData;

constexpr double kPsiaPerPa = 0.0001450377;

// Component numbers of the committed data.
constexpr int16_t kNitrogen = 2;
constexpr int16_t kMethane = 21;
constexpr int16_t kWater = 10;
constexpr int16_t kHelium = 17;
constexpr int16_t kHydrogen = 37;

OneBased<int16_t> Numbers(std::initializer_list<int16_t> list) {
  OneBased<int16_t> n;
  for (int16_t v : list) n.Add(v);
  return n;
}

class FakeConcentrations : public ChempakModelLink {
 public:
  int16_t FluidPropertyMethod() const override { return 2; }
  bool HaveConcentrationsChanged(int16_t, int32_t) override { return true; }
  double OutputConc(int16_t, int32_t, int16_t) const override { return 0.5; }
  void SetStandardDensities(int16_t, int32_t) override {}
};

double Property(ChempakEngine& e, int16_t code, double tK, double pPa, int16_t* statusOut = nullptr,
                int16_t saturated = 0) {
  double p = pPa * kPsiaPerPa;
  double t = tK * 1.8;
  int16_t st = -1;
  const double v = e.GetChempakProperty(code, p, t, saturated, st);
  if (statusOut) *statusOut = st;
  return v;
}

struct ReferenceRow {
  std::string kind, fluid;
  double t = 0, p = 0, z = 0, rho = 0, h = 0, cp = 0, mu = 0;
};

std::vector<ReferenceRow> ReadReference() {
  std::ifstream in(std::string(KORVI_SOURCE_DIR) + "/tests/fluids/chempak/chempak_reference.csv");
  std::vector<ReferenceRow> rows;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::stringstream ss(line);
    std::vector<std::string> f;
    std::string cell;
    while (std::getline(ss, cell, ',')) f.push_back(cell);
    f.resize(9);
    auto num = [](const std::string& s) { return s.empty() ? 0.0 : std::stod(s); };
    rows.push_back({f[0], f[1], num(f[2]), num(f[3]), num(f[4]), num(f[5]), num(f[6]), num(f[7]), num(f[8])});
  }
  return rows;
}

TEST(ChempakEngine, ZeroAcentricNonPolarComponentReproducesGridOneAtItsNodes) {
  TempFolder folder("grid1");
  WriteSyntheticData(folder, {{1, SimpleFluidComponent(20.0f, 100.0f, 1.0e6f)}});
  ChempakEngine e;
  e.SetupChempak(folder.Path(), Numbers({1}), 1, /*linear*/ 2);
  const ChempakComponent& c = e.CurrentComponent();
  ASSERT_NEAR(c.Omega, 0.0f, 1e-5f);
  EXPECT_EQ(c.Theta3, 0.0f);
  EXPECT_NEAR(c.Theta1, 1.0f, 1e-5f);
  const GridData& g = e.Grids();
  const std::pair<int, int> nodes[] = {{23, 9}, {28, 18}, {33, 30}, {19, 12}, {40, 35}, {45, 5}, {26, 25}};
  for (auto [i, j] : nodes) {
    const double tr = g.TrAxis[static_cast<std::size_t>(i)], pr = g.PrAxis[static_cast<std::size_t>(j)];
    const double z = Property(e, 8, tr * 100.0, pr * 1.0e6);
    EXPECT_NEAR(z, g.At(GridKind::VZ, 1)(i, j), 2e-5 * std::fabs(g.At(GridKind::VZ, 1)(i, j)) + 1e-6)
        << "Tr " << tr << " Pr " << pr;
    // Cp - Cp0 is R times the grid-1 departure.
    const double cpBtu = Property(e, 5, tr * 100.0, pr * 1.0e6);
    const double r = 8314.39 / 20.0;
    const double expected = (r * g.At(GridKind::VDCP, 1)(i, j) + 3.5 * r) * 0.00023884585558014526;
    EXPECT_NEAR(cpBtu, expected, 1e-4 * expected) << "Tr " << tr << " Pr " << pr;
  }
}

TEST(ChempakEngine, NitrogenAndMethaneCompressibilityFollowLeeKesler) {
  ChempakEngine e;
  for (const ReferenceRow& row : ReadReference()) {
    if (row.kind != "lk") continue;
    const int16_t number = row.fluid == "nitrogen" ? kNitrogen : kMethane;
    for (int16_t order : {1, 2}) {
      e.SetupChempak(CommittedDataFolder(), Numbers({number}), 1, order);
      const double z = Property(e, 8, row.t, row.p);
      EXPECT_NEAR(z, row.z, 0.01 * row.z) << row.fluid << " " << row.t << " K " << row.p << " Pa order " << order;
    }
  }
}

TEST(ChempakEngine, WaterVapourAgreesWithIapws95) {
  ChempakEngine e;
  e.SetupChempak(CommittedDataFolder(), Numbers({kWater}), 1, 1);
  const ChempakComponent& c = e.CurrentComponent();
  EXPECT_NEAR(c.Omega, 0.344f, 0.002f);
  EXPECT_NEAR(c.Theta3, 1.0f, 0.03f) << "water is almost exactly reference fluid 3";
  const std::vector<ReferenceRow> rows = ReadReference();
  const ReferenceRow* first = nullptr;
  double h0 = 0.0;
  for (const ReferenceRow& row : rows) {
    if (row.kind != "water") continue;
    const double rho = Property(e, 2, row.t, row.p) / 0.06242796548856326;
    EXPECT_NEAR(rho, row.rho, 0.005 * row.rho) << row.t << " K " << row.p << " Pa";
    const double cp = Property(e, 5, row.t, row.p) / 0.00023884585558014526;
    EXPECT_NEAR(cp, row.cp, 0.015 * row.cp) << row.t << " K " << row.p << " Pa";
    const double h = Property(e, 3, row.t, row.p) / 0.0004299225400442615;
    if (!first) {
      first = &row;
      h0 = h;
    } else {
      EXPECT_NEAR(h - h0, row.h - first->h, 0.02 * std::fabs(row.h - first->h) + 2000.0)
          << row.t << " K " << row.p << " Pa";
    }
    const double mu = Property(e, 6, row.t, row.p) / 0.6719690688969898;
    EXPECT_NEAR(mu, row.mu, 0.05 * row.mu) << row.t << " K " << row.p << " Pa";
  }
}

TEST(ChempakEngine, ReferenceStateZeroesEnthalpyAndEntropy) {
  ChempakEngine e;
  // Nitrogen (Tc below 273.15 K): vapour at Tref = 273.15 K and 101325 Pa.
  e.SetupChempak(CommittedDataFolder(), Numbers({kNitrogen}), 1, 1);
  EXPECT_NEAR(Property(e, 3, 273.15, 101325.0), 0.0, 1e-3);
  EXPECT_NEAR(Property(e, 4, 273.15, 101325.0), 0.0, 1e-5);
  // Entropy falls with pressure by about R ln(10).
  const double ds = Property(e, 4, 300.0, 1.0e6) - Property(e, 4, 300.0, 1.0e5);
  EXPECT_NEAR(ds / 0.00023884585558014526, -8314.39 / 28.0134 * std::log(10.0), 10.0);
}

TEST(ChempakEngine, EnthalpyAndEntropyAreConsistentWithCp) {
  struct Case {
    int16_t number;
    double t, p;
  };
  // States away from the fixed temperatures of the ideal-gas tables: their
  // piecewise cubics change stencil at each node.
  const Case cases[] = {{kMethane, 360.0, 5.0e6}, {kNitrogen, 480.0, 10.0e6}, {kMethane, 700.0, 1.0e5},
                        {kNitrogen, 610.0, 2.0e7}, {kMethane, 240.0, 1.0e6}};
  ChempakEngine e;
  for (const Case& c : cases) {
    e.SetupChempak(CommittedDataFolder(), Numbers({c.number}), 1, 1);
    const double dt = 2.0;
    const double cp = Property(e, 5, c.t, c.p);
    const double dh = (Property(e, 3, c.t + dt, c.p) - Property(e, 3, c.t - dt, c.p)) / (2.0 * dt * 1.8);
    const double ds = (Property(e, 4, c.t + dt, c.p) - Property(e, 4, c.t - dt, c.p)) / (2.0 * dt * 1.8);
    EXPECT_NEAR(dh, cp, 0.03 * cp) << c.number << " " << c.t << " K " << c.p << " Pa";
    EXPECT_NEAR(ds * c.t * 1.8, cp, 0.03 * cp) << c.number << " " << c.t << " K " << c.p << " Pa";
  }
}

TEST(ChempakEngine, RangeStatusAndLimits) {
  ChempakEngine e;
  e.SetupChempak(CommittedDataFolder(), Numbers({kMethane}), 1, 2);
  const ChempakComponent& c = e.CurrentComponent();
  int16_t st = -1;

  double p = -5.0, t = 0.0;
  int16_t out = -1;
  e.GetChempakProperty(2, p, t, 0, out);
  EXPECT_EQ(p, 0.001);
  EXPECT_EQ(t, 1.0);

  Property(e, 2, 1400.0, 1.0e6, &st);
  EXPECT_EQ(st, status::TemperatureAboveMaximum);
  EXPECT_FLOAT_EQ(e.ChempakLimitUpperTemperature, 2340.0f);
  const double d = Property(e, 2, 1300.0, 1.0e6, &st);
  EXPECT_EQ(st, status::InRange) << "1300 K itself is in range";
  EXPECT_GT(d, 0.0);

  Property(e, 2, c.TMin * 0.5, 1.0e3, &st);
  EXPECT_EQ(st, status::TemperatureBelowMinimum);
  EXPECT_FLOAT_EQ(e.ChempakLimitLowerTemperature, c.TMin * 1.8f);

  Property(e, 2, 300.0, 21.0 * c.Pc, &st);
  EXPECT_EQ(st, status::PressureAboveMaximum);
  EXPECT_NEAR(e.ChempakLimitUpperPressure, 20.0 * c.Pc * kPsiaPerPa, 1e-3);

  // Saturated vapour above Pc: status 4 with the limit Pc.
  Property(e, 1, 0.0, 1.1 * c.Pc, &st, -1);
  EXPECT_EQ(st, status::PressureAboveMaximum);
  EXPECT_NEAR(e.ChempakLimitUpperPressure, c.Pc * kPsiaPerPa, 1e-3);

  // Saturation temperature at 1 atm is the normal boiling point (111.7 K).
  const double tsat = Property(e, 1, 500.0, 101325.0, &st, -1) / 1.8;
  EXPECT_EQ(st, status::InRange);
  EXPECT_NEAR(tsat, 111.7, 0.5);
  EXPECT_NEAR(Property(e, 1, 300.0, 101325.0) / 1.8, tsat, 1e-4) << "code 1 without the saturated flag";
  EXPECT_NEAR(Property(e, 0, tsat, 1.0e6) / kPsiaPerPa, 101325.0, 0.002 * 101325.0) << "code 0: vapour pressure";
}

TEST(ChempakEngine, CodesOfTheInterface) {
  ChempakEngine e;
  e.SetupChempak(CommittedDataFolder(), Numbers({kNitrogen, kMethane}), 2, 1);
  EXPECT_NEAR(e.GetChempakComponentValue(9, 1), 28.0134, 1e-3);
  EXPECT_NEAR(e.GetChempakComponentValue(9, 2), 16.0425, 1e-3);
  EXPECT_EQ(e.GetChempakComponentValue(8, 1), 0.0);
  EXPECT_EQ(e.GetChempakComponentValue(9, 3), 0.0);
  // After set-up the fluid's mixture (equal mass fractions without others
  // given) is current, not its last component.
  EXPECT_NEAR(Property(e, 9, 300.0, 1.0e5), 1.0 / (0.5 / 28.0134 + 0.5 / 16.0425), 1e-3);
  const double cp = Property(e, 5, 300.0, 5.0e6);
  const double cv = Property(e, 10, 300.0, 5.0e6);
  EXPECT_NEAR(Property(e, 11, 300.0, 5.0e6), cp / cv, 1e-9);
  EXPECT_EQ(Property(e, 12, 300.0, 5.0e6), 0.0);
  // Ideal-gas Cp at 300 K, the mass average of nitrogen (29.12 J/mol-K) and
  // methane (35.7 J/mol-K).
  EXPECT_NEAR(Property(e, 5, 300.0, 1.0e3) / 0.00023884585558014526,
              0.5 * 29.12e3 / 28.0134 + 0.5 * 35.7e3 / 16.0425, 25.0);
  ChempakEngine methane;
  methane.SetupChempak(CommittedDataFolder(), Numbers({kMethane}), 1, 1);
  EXPECT_NEAR(Property(methane, 9, 300.0, 1.0e5), 16.0425, 1e-3);
  EXPECT_NEAR(Property(methane, 5, 300.0, 1.0e3) / 0.00023884585558014526 * 16.0425 / 1000.0, 35.7, 0.4);
}

// A fluid defined as a mixture is evaluated as that mixture, whatever the
// later mixture selections do: nitrogen and oxygen as air is not oxygen.
TEST(ChempakEngine, AMixtureFluidIsEvaluatedAsItsMixture) {
  constexpr int16_t kOxygen = 3;
  ChempakEngine e;
  OneBased<float> fractions;
  fractions.Add(0.767f);
  fractions.Add(0.233f);
  ASSERT_TRUE(e.SetupChempak(CommittedDataFolder(), Numbers({kNitrogen, kOxygen}), 2, 1, fractions));
  EXPECT_TRUE(e.LastError().empty());
  const double air = 1.0 / (0.767 / 28.0134 + 0.233 / 31.9988);
  int16_t st = -1;
  EXPECT_NEAR(Property(e, 9, 300.0, 1.0e5, &st), air, 1e-3);
  EXPECT_EQ(st, status::InRange);
  EXPECT_NEAR(Property(e, 2, 300.0, 1.0e5) / 0.06242796548856326, 1.0e5 * air / (8314.46 * 300.0), 0.01);
  // A selection that does not rebuild (other property method, apply 0,
  // unchanged or zero concentrations) leaves the fluid's mixture.
  struct Link : ChempakModelLink {
    int16_t method = 3;
    int16_t FluidPropertyMethod() const override { return method; }
    bool HaveConcentrationsChanged(int16_t, int32_t) override { return true; }
    double OutputConc(int16_t, int32_t, int16_t) const override { return 0.5; }
    void SetStandardDensities(int16_t, int32_t) override {}
  } link;
  e.SetChempakMixtureFromObject(link, 2, 1, 2, -1);
  link.method = 2;
  e.SetChempakMixtureFromObject(link, 2, 1, 2, 0);
  EXPECT_NEAR(Property(e, 9, 300.0, 1.0e5), air, 1e-3);
  // Fractions that make no mixture fail the set-up.
  OneBased<float> bad;
  bad.Add(-0.1f);
  bad.Add(1.1f);
  EXPECT_FALSE(e.SetupChempak(CommittedDataFolder(), Numbers({kNitrogen, kOxygen}), 2, 1, bad));
  EXPECT_NE(e.LastError().find("fraction of component 2"), std::string::npos) << e.LastError();
  EXPECT_EQ(Property(e, 9, 300.0, 1.0e5, &st), 0.0);
  EXPECT_EQ(st, status::NotEvaluated);
}

TEST(ChempakEngine, ViscosityAboveTwoBarsUsesTheLucasCorrection) {
  ChempakEngine e;
  e.SetupChempak(CommittedDataFolder(), Numbers({kNitrogen}), 1, 1);
  const double dilute = Property(e, 6, 300.0, 200000.0);
  EXPECT_NEAR(dilute / 0.6719690688969898, e.CurrentComponent().CP30[3], 1e-12)
      << "300 K is fixed point 3";
  // Nitrogen at 300 K and 20 MPa against the Lucas method worked by hand
  // (non-polar, no quantum factor: mu = mu0 Z2 / Z1).
  const double tr = 300.0 / 126.2, pr = 20.0e6 / 3.398e6;
  const double z1 = 0.807 * std::pow(tr, 0.618) - 0.357 * std::exp(-0.449 * tr) + 0.340 * std::exp(-4.058 * tr) + 0.018;
  const double a = 1.245e-3 / tr * std::exp(5.1726 * std::pow(tr, -0.3286));
  const double b = a * (1.6553 * tr - 1.2723);
  const double c = 0.4489 / tr * std::exp(3.0578 * std::pow(tr, -37.7332));
  const double d = 1.7368 / tr * std::exp(2.2310 * std::pow(tr, -7.6351));
  const double f = 0.9425 * std::exp(-0.1853 * std::pow(tr, 0.4489));
  const double z2 = z1 * (1.0 + a * std::pow(pr, 1.3088) / (b * std::pow(pr, f) + 1.0 / (1.0 + c * std::pow(pr, d))));
  const double dense = Property(e, 6, 300.0, 20.0e6) / 0.6719690688969898;
  EXPECT_NEAR(dense, e.CurrentComponent().CP30[3] * z2 / z1, 1e-4 * dense);
  EXPECT_GT(Property(e, 6, 300.0, 200001.0), dilute);
  // Conductivity: the dilute table value at low pressure, and an excess
  // that grows with density.
  const double lambda0 = Property(e, 7, 300.0, 1.0e3) / 0.5777892978627425;
  EXPECT_NEAR(lambda0, e.CurrentComponent().CP31[3], 1e-3 * lambda0);
  const double lambda10 = Property(e, 7, 300.0, 10.0e6) / 0.5777892978627425;
  const double lambda20 = Property(e, 7, 300.0, 20.0e6) / 0.5777892978627425;
  EXPECT_GT(lambda10, 1.05 * lambda0);
  EXPECT_GT(lambda20, lambda10);
  EXPECT_LT(lambda20, 1.6 * lambda0);
}

TEST(ChempakEngine, QuantumGasesKeepTheirNumbers) {
  ChempakEngine e;
  e.SetupChempak(CommittedDataFolder(), Numbers({kHelium, kHydrogen}), 2, 1);
  EXPECT_NEAR(e.GetChempakComponentValue(9, 1), 4.0026, 1e-3);
  EXPECT_NEAR(e.GetChempakComponentValue(9, 2), 2.016, 1e-2);
  // Hydrogen at 300 K and 10 MPa: Z about 1.06.
  EXPECT_NEAR(Property(e, 8, 300.0, 10.0e6), 1.06, 0.02);
}

// An unavailable component is refused with a message naming it; no other
// component's data and no zeros with an in-range status stand in for it.
TEST(ChempakEngine, UnavailableComponentsAreRefusedWithAMessage) {
  TempFolder folder("avail");
  testing::SyntheticComponent absent = SimpleFluidComponent(30.0f, 200.0f, 2.0e6f);
  absent.Available = 0;
  testing::SyntheticComponent noConstants = SimpleFluidComponent(30.0f, 200.0f, 2.0e6f);
  noConstants.Tc = 0.0f;
  noConstants.Pc = 0.0f;
  WriteSyntheticData(folder, {{1, SimpleFluidComponent(20.0f, 100.0f, 1.0e6f)}, {2, absent}, {3, noConstants}});
  struct Case {
    const char* what;
    std::string folder;
    std::vector<int16_t> numbers;
    const char* message;
  } cases[] = {
      {"empty entry", folder.Path(), {1, 2}, "Chempak component 2 is not available"},
      {"empty entry alone", folder.Path(), {2}, "Chempak component 2 is not available"},
      {"number past the list", folder.Path(), {1, 4}, "Chempak component 4 is not in the Chempak data"},
      {"number 0", folder.Path(), {0, 1}, "Chempak component 0 is not a component"},
      {"constants missing", folder.Path(), {1, 3}, "Chempak component 3 is listed as available"},
      {"committed data: empty entry 38", CommittedDataFolder(), {2, 38}, "Chempak component 38 is not available"},
      {"committed data: past the list", CommittedDataFolder(), {400}, "Chempak component 400 is not in the Chempak data"},
      {"missing data folder", folder.Path() + "/absent", {1}, "Chempak component 1 cannot be loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedMessages messages;
    messages.Expect(c.message);
    AppContext ctx;
    ctx.Messages = &messages;
    ChempakEngine e(&ctx);
    OneBased<int16_t> numbers;
    for (int16_t n : c.numbers) numbers.Add(n);
    EXPECT_FALSE(e.SetupChempak(c.folder, numbers, static_cast<int16_t>(c.numbers.size()), 1));
    EXPECT_NE(e.LastError().find(c.message), std::string::npos) << e.LastError();
    EXPECT_FALSE(e.CanEvaluate());
    for (int16_t code : {2, 5, 8, 9}) {
      int16_t st = -1;
      EXPECT_EQ(Property(e, code, 300.0, 1.0e5, &st), 0.0) << code;
      EXPECT_EQ(st, status::NotEvaluated) << code;
    }
    EXPECT_TRUE(messages.AllShown());
    EXPECT_EQ(messages.Boxes().size(), 1u) << "one message, not one per request";
  }
  // The unavailable component holds no data of the component before it.
  ChempakEngine e;
  e.SetupChempak(folder.Path(), Numbers({1, 2}), 2, 1);
  EXPECT_EQ(e.Components()[2].MW, 0.0f);
  EXPECT_EQ(e.Components()[2].Tc, 0.0f);
  // A later good set-up evaluates again.
  EXPECT_TRUE(e.SetupChempak(folder.Path(), Numbers({1}), 1, 1));
  int16_t st = -1;
  EXPECT_NEAR(Property(e, 9, 300.0, 1.0e5, &st), 20.0, 1e-5);
  EXPECT_EQ(st, status::InRange);
}

// A component the list marks as available whose constants file has no
// record for it, used in a mixture: refused before any table look-up (the
// look-ups once converted a NaN or 1.9e22 to int).
TEST(ChempakEngine, AvailableComponentWithoutConstantsInAMixtureIsRefused) {
  TempFolder folder("short");
  WriteSyntheticData(folder, {{1, SimpleFluidComponent(20.0f, 100.0f, 1.0e6f)},
                              {2, SimpleFluidComponent(30.0f, 200.0f, 2.0e6f)}});
  // Cut "CP1.DTR" to the first component's record; "CP0.DTR" still lists both.
  const std::filesystem::path cp1 = std::filesystem::path(folder.Path()) / "CP1.DTR";
  std::filesystem::resize_file(cp1, 13 * 4);
  ChempakEngine e;
  EXPECT_FALSE(e.SetupChempak(folder.Path(), Numbers({1, 2}), 2, 1));
  EXPECT_NE(e.LastError().find("Chempak component 2 is listed as available"), std::string::npos) << e.LastError();
  FakeConcentrations link;
  e.SetChempakMixtureFromObject(link, 2, 1, 2, -1);
  // Built by hand all the same, the zero constants give non-finite table
  // positions, which stay inside the tables.
  e.BuildTemporaryMixture();
  e.LoadCurrentMixture();
  e.T = 300.0f;
  e.EvaluateIdealGas();
  e.SetTableWeights();
  (void)e.InterpolateLiquidDensity();
  int16_t st = -1;
  EXPECT_EQ(Property(e, 6, 300.0, 1.0e6, &st), 0.0);
  EXPECT_EQ(st, status::NotEvaluated);
}

TEST(ChempakEngine, TableBaseKeepsEveryValueInsideTheTable) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float x;
    int expected;
  } cases[] = {{std::nanf(""), 2}, {1.9e22f, 9}, {-1.9e22f, 2}, {inf, 9}, {-inf, 2}, {1.5f, 2},
               {2.0f, 2},          {5.7f, 5},   {8.99f, 8},    {9.0f, 9}, {12.0f, 9}};
  for (const auto& c : cases) EXPECT_EQ(TableBase(c.x, 2, 9), c.expected) << c.x;
}

TEST(ChempakEngine, EnginePiecesAtTheirEdges) {
  TempFolder folder("edges");
  WriteSyntheticData(folder, {{1, SimpleFluidComponent(20.0f, 100.0f, 1.0e6f)}});
  ChempakEngine e;
  e.SetupChempak(folder.Path(), Numbers({1}), 1, 1);
  ChempakComponent& c = e.CurrentComponent();
  // Ideal gas at the table ends.
  e.T = 50.0f;
  e.EvaluateIdealGas();
  EXPECT_FLOAT_EQ(e.Cp0, c.CP8A[1]);
  e.T = 1300.0f;
  e.EvaluateIdealGas();
  EXPECT_NEAR(e.Cp0, c.CP8A[11], 1e-3f);
  // Saturation temperature at the table ends.
  e.Pr = std::exp(c.CP7[1]);
  e.SaturationTemperatureFromTable();
  EXPECT_EQ(e.Tsat, c.TMin);
  e.Pr = 1.5f;
  e.SaturationTemperatureFromTable();
  EXPECT_EQ(e.Tsat, c.Tc);
  // Round trip of vapour pressure and saturation temperature.
  e.T = 75.0f;
  const float psat = e.CalcVapourPressure();
  e.Pr = psat / c.Pc;
  e.SaturationTemperatureFromTable();
  EXPECT_NEAR(e.Tsat, 75.0f, 0.01f);
  // Lower pressure limit: the vapour pressure at TMin when below 100 Pa.
  EXPECT_GT(c.LowerPressureLimit, 0.0f);
  EXPECT_LE(c.LowerPressureLimit, 100.0f);
  EXPECT_FLOAT_EQ(c.UpperPressureLimit, 20.0f * c.Pc);
}

}  // namespace
}  // namespace korvi::chempak

namespace korvi::chempak {
namespace {

// Every component of the committed data gives finite, positive properties
// at a gas state, and its acentric factor derived from the vapour-pressure
// table matches the source value.
TEST(ChempakCommittedData, EveryComponentEvaluates) {
  std::ifstream csv(std::string(KORVI_SOURCE_DIR) + "/tests/fluids/fixtures/components.csv");
  ASSERT_TRUE(csv.good());
  std::map<std::string, double> omegaByName;
  std::string line;
  std::getline(csv, line);
  while (std::getline(csv, line)) {
    // name is field 2, omega field 13; names and notes may be quoted
    std::vector<std::string> f;
    std::string cell;
    bool quoted = false;
    for (char ch : line) {
      if (ch == '"') quoted = !quoted;
      else if (ch == ',' && !quoted) {
        f.push_back(cell);
        cell.clear();
      } else {
        cell += ch;
      }
    }
    f.push_back(cell);
    if (f.size() > 12 && !f[12].empty()) omegaByName[f[1]] = std::stod(f[12]);
  }
  RecordFile names(std::filesystem::path(CommittedDataFolder()) / "CP18.DTR", 40);
  RecordFile cp0(std::filesystem::path(CommittedDataFolder()) / "CP0.DTR", 2);
  int evaluated = 0;
  ChempakEngine e;
  for (int n = 1; n <= cp0.RecordCount() / 6; ++n) {
    if (cp0.Int16(RecordFile::Address(n, 6, 5)) != 1) continue;
    std::string name = names.Text(RecordFile::Address(n, 5, 2));
    name.erase(name.find_last_not_of(' ') + 1);
    e.SetupChempak(CommittedDataFolder(), Numbers({static_cast<int16_t>(n)}), 1, 1);
    const ChempakComponent& c = e.CurrentComponent();
    const double t = std::max(300.0, 1.2 * c.Tc);
    for (int16_t code : {2, 3, 4, 5, 6, 7, 8, 10, 11}) {
      const double v = Property(e, code, t, 1.0e5);
      EXPECT_TRUE(std::isfinite(v)) << name << " code " << code;
      if (code != 3 && code != 4) {
        EXPECT_GT(v, 0.0) << name << " code " << code;
      }
    }
    EXPECT_NEAR(Property(e, 8, t, 1.0e5), 1.0, 0.03) << name;
    ASSERT_TRUE(omegaByName.count(name)) << name;
    EXPECT_NEAR(c.Omega, omegaByName[name], 0.03) << name;
    ++evaluated;
  }
  EXPECT_EQ(evaluated, 60);
}

}  // namespace
}  // namespace korvi::chempak

namespace korvi::chempak {
namespace {

TEST(ChempakEngine, LiquidOnlyComponentAnswersFromItsTables) {
  TempFolder folder("liquid");
  testing::SyntheticComponent liquid = SimpleFluidComponent(100.0f, 600.0f, 3.0e6f);
  liquid.TMin = 250.0f;
  liquid.TMax = 450.0f;  // steps of 20 K
  for (int k = 0; k < 11; ++k) liquid.CP2[static_cast<std::size_t>(k)] = 900.0f - 2.0f * k;
  WriteSyntheticData(folder, {{601, liquid}});
  std::vector<float> cp4(601 * 11, 0.0f), cp5(601 * 11, 0.0f), cp9(601 * 11, 0.0f), cp10(601 * 11, 0.0f);
  for (int k = 1; k <= 11; ++k) {
    const std::size_t r = static_cast<std::size_t>(RecordFile::Address(601, 11, k) - 1);
    cp4[r] = 0.15f - 0.001f * k;
    cp5[r] = 1.0e-3f * std::exp(-0.1f * k);
    cp9[r] = 5000.0f * k;
    cp10[r] = 15.0f * k;
  }
  folder.Write("CP4.DTR", testing::Floats(cp4));
  folder.Write("CP5.DTR", testing::Floats(cp5));
  folder.Write("CP9.DTR", testing::Floats(cp9));
  folder.Write("CP10.DTR", testing::Floats(cp10));
  ChempakEngine e;
  e.SetupChempak(folder.Path(), Numbers({601}), 1, 1);
  int16_t st = -1;
  // T = TMin + 2 dT = 290 K is table point 3.
  EXPECT_NEAR(Property(e, 2, 290.0, 1.0e5, &st) / 0.06242796548856326, 896.0, 1e-3);
  EXPECT_EQ(st, status::InRange);
  EXPECT_NEAR(Property(e, 6, 290.0, 1.0e5) / 0.6719690688969898, 1.0e-3 * std::exp(-0.3), 1e-9);
  EXPECT_NEAR(Property(e, 7, 290.0, 1.0e5) / 0.5777892978627425, 0.147, 1e-5);
  EXPECT_NEAR(Property(e, 3, 290.0, 1.0e5) / 0.0004299225400442615, 15000.0, 0.1);
  EXPECT_NEAR(Property(e, 3, 250.0, 1.0e5) / 0.0004299225400442615, 0.0, 1e-3) << "the first value is taken as 0";
  Property(e, 2, 460.0, 1.0e5, &st);
  EXPECT_EQ(st, status::TemperatureAboveMaximum);
  EXPECT_FLOAT_EQ(e.ChempakLimitUpperTemperature, 450.0f * 1.8f);
  Property(e, 2, 240.0, 1.0e5, &st);
  EXPECT_EQ(st, status::TemperatureBelowMinimum);
}

TEST(ChempakEngine, AnEngineWithoutAFluidAnswersNotEvaluated) {
  ChempakEngine empty;
  for (int code = 0; code <= 12; ++code) {
    int16_t st = -1;
    EXPECT_EQ(Property(empty, code, 300.0, 1.0e5, &st), 0.0) << code;
    EXPECT_EQ(st, status::NotEvaluated) << code;
  }
  EXPECT_FALSE(empty.LastError().empty());
  ChempakEngine missing;
  EXPECT_FALSE(missing.SetupChempak("/nonexistent/chempak", Numbers({2}), 1, 1));
  EXPECT_NE(missing.LastError().find("/nonexistent/chempak"), std::string::npos) << missing.LastError();
  EXPECT_EQ(missing.CurrentComponent().Availability, 0);
  for (int code = 0; code <= 12; ++code) {
    int16_t st = -1;
    EXPECT_EQ(Property(missing, code, 300.0, 1.0e5, &st), 0.0) << code;
    EXPECT_EQ(st, status::NotEvaluated) << code;
  }
}

TEST(ChempakEngine, SaturatedVapourOfMethane) {
  ChempakEngine e;
  e.SetupChempak(CommittedDataFolder(), Numbers({kMethane}), 1, 1);
  // Saturated methane vapour at 101325 Pa: 111.7 K, 1.82 kg/m3.
  const double rho = Property(e, 2, 0.0, 101325.0, nullptr, -1) / 0.06242796548856326;
  EXPECT_NEAR(rho, 1.82, 0.05 * 1.82);
}

// Enthalpy, entropy and Cp at pressure against Lee-Kesler departures worked
// out apart from the data generator (the two reference-fluid equations with
// the data's Tc and Pc and the acentric factor the engine derives from the
// vapour-pressure table, 0.037318 for nitrogen and 0.010074 for methane).
// Each departure is taken against the same temperature at 1 kPa, so the
// ideal-gas tables drop out: dh = h(T, P) - h(T, 1 kPa), ds = s(T, P) -
// s(T, 1 kPa) + R ln(P / 1 kPa), dcp = cp(T, P) - cp(T, 1 kPa).
TEST(ChempakEngine, DeparturesFollowLeeKesler) {
  struct Row {
    int16_t number;
    double t, p;       // K, Pa
    double dh, ds, dcp;  // J/kg, J/kg-K, J/kg-K
  };
  const Row rows[] = {
      {kNitrogen, 200.0, 5.0e6, -25016.5, -94.676, 287.31},  {kNitrogen, 300.0, 10.0e6, -18845.2, -60.497, 154.20},
      {kNitrogen, 400.0, 10.0e6, -8434.2, -29.982, 70.50},   {kMethane, 250.0, 5.0e6, -74310.4, -214.628, 734.69},
      {kMethane, 300.0, 10.0e6, -99737.9, -251.302, 810.04}, {kMethane, 600.0, 5.0e6, -10020.2, -20.640, 48.35},
  };
  constexpr double kJkgPerBtulbm = 1.0 / 0.0004299225400442615;
  constexpr double kJkgKPerBtulbmR = 1.0 / 0.00023884585558014526;
  // Cubic interpolation follows the equations closely; linear
  // interpolation between the grid nodes is coarser.
  for (const auto& [order, tolerance] : {std::pair<int16_t, double>{1, 0.005}, {2, 0.03}}) {
    ChempakEngine e;
    for (const Row& row : rows) {
      e.SetupChempak(CommittedDataFolder(), Numbers({row.number}), 1, order);
      const double r = e.CurrentComponent().R;
      int16_t st = -1;
      const double dh = (Property(e, 3, row.t, row.p, &st) - Property(e, 3, row.t, 1.0e3)) * kJkgPerBtulbm;
      EXPECT_EQ(st, 0);
      const double ds = (Property(e, 4, row.t, row.p) - Property(e, 4, row.t, 1.0e3)) * kJkgKPerBtulbmR +
                        r * std::log(row.p / 1.0e3);
      const double dcp = (Property(e, 5, row.t, row.p) - Property(e, 5, row.t, 1.0e3)) * kJkgKPerBtulbmR;
      const std::string where = std::to_string(row.number) + " at " + std::to_string(row.t) + " K " +
                                std::to_string(row.p) + " Pa, order " + std::to_string(order);
      EXPECT_NEAR(dh, row.dh, tolerance * std::fabs(row.dh) + 60.0) << where;
      EXPECT_NEAR(ds, row.ds, tolerance * std::fabs(row.ds) + 0.2) << where;
      EXPECT_NEAR(dcp, row.dcp, tolerance * std::fabs(row.dcp) + 1.0) << where;
    }
  }
}

// The dense-gas conductivity: the dilute-gas table plus the methane excess
// of Ely and Hanley with TRAPP shape factors, worked by hand from the
// published constants at the engine's own specific volume.
TEST(ChempakEngine, ConductivityExcessFollowsElyHanley) {
  struct Row {
    int16_t number;
    double t, p;
  };
  const Row rows[] = {{kNitrogen, 250.0, 10.0e6}, {kNitrogen, 300.0, 20.0e6}, {kMethane, 300.0, 10.0e6},
                      {kMethane, 250.0, 5.0e6},   {kMethane, 450.0, 10.0e6}};
  for (const Row& row : rows) {
    ChempakEngine e;
    e.SetupChempak(CommittedDataFolder(), Numbers({row.number}), 1, 1);
    const ChempakComponent& c = e.CurrentComponent();
    const double lambda = Property(e, 7, row.t, row.p) / 0.5777892978627425;
    const double v = e.V;  // m3/kg of that request
    ASSERT_GT(v, 0.0);
    // Dilute-gas value: four-point Lagrange on the fixed temperatures.
    const double x = (row.t - 50.0) / 125.0 + 1.0;
    const int k = std::clamp(static_cast<int>(std::floor(x)), 2, 9);
    const double t = x - k;
    const double lambda0 = (-2 * t + 3 * t * t - t * t * t) / 6 * c.CP31[k - 1] +
                           (6 - 3 * t - 6 * t * t + 3 * t * t * t) / 6 * c.CP31[k] +
                           (6 * t + 3 * t * t - 3 * t * t * t) / 6 * c.CP31[k + 1] + (t * t * t - t) / 6 * c.CP31[k + 2];
    const double w = c.Omega, mw = c.MW;
    const double volume = 1000.0 * mw * v, vc = 1000.0 * mw * c.Vc;  // cm3/mol
    const double vplus = std::clamp(volume / vc, 0.5, 2.0), tplus = std::min(row.t / c.Tc, 2.0);
    const double theta =
        1.0 + (w - 0.011) * (0.090569 - 0.862762 * std::log(tplus) + (0.316636 - 0.465684 / tplus) * (vplus - 0.5));
    const double phi =
        (1.0 + (w - 0.011) * (0.394901 * (vplus - 1.023545) - 0.932813 * (vplus - 0.754639) * std::log(tplus))) *
        0.288 / c.Zc;
    const double f = c.Tc * theta / 190.4, h = vc * phi / 99.2;
    const double t0 = row.t / f, rho0 = 16.04 * h / volume;  // K, g/cm3
    const double lambda1 = (-0.25276920 + 0.33432859 * std::pow(1.12 - std::log(t0 / 168.0), 2)) * rho0;  // mW/m-K
    const double lambda2 = std::exp(-7.19771 + 85.67822 / t0) *
                           (std::exp((12.47183 - 984.6252 / std::pow(t0, 1.5)) * std::pow(rho0, 0.1) +
                                     (rho0 / 0.1617 - 1.0) * std::sqrt(rho0) *
                                         (0.3594685 + 69.79841 / t0 - 872.8833 / (t0 * t0))) -
                            1.0);  // mW/m-K
    const double scale = std::sqrt(f * 16.04 / mw) * std::pow(h, -2.0 / 3.0);
    const double expected = lambda0 + (lambda1 + lambda2) / 1000.0 * scale;
    EXPECT_NEAR(lambda, expected, 2e-4 * expected) << row.number << " at " << row.t << " K " << row.p << " Pa";
    EXPECT_GT(lambda, lambda0 * 1.02) << "the excess is positive in the dense gas";
  }
}

// The Lucas pressure correction with its polarity and quantum factors:
// mu / mu0 = Y FP FQ, worked by hand for a polar gas (class 2) and the two
// quantum gases below Tr = 12.
TEST(ChempakEngine, LucasPolarAndQuantumFactors) {
  struct Row {
    int16_t number;
    double t, p;
    double fq0Constant;  // 0 for a gas without the quantum factor
  };
  constexpr int16_t kAmmonia = 11;
  const Row rows[] = {{kAmmonia, 450.0, 10.0e6, 0.0}, {kAmmonia, 500.0, 5.0e6, 0.0},
                      {kHydrogen, 300.0, 10.0e6, 1.17}, {kHelium, 50.0, 5.0e6, 1.28}};
  for (const Row& row : rows) {
    ChempakEngine e;
    e.SetupChempak(CommittedDataFolder(), Numbers({row.number}), 1, 1);
    const ChempakComponent& c = e.CurrentComponent();
    const double dilute = Property(e, 6, row.t, 1.0e5);
    const double dense = Property(e, 6, row.t, row.p);
    const double tr = row.t / c.Tc, pr = row.p / c.Pc;
    ASSERT_GT(tr, 1.0);
    ASSERT_LT(tr, 12.0);
    double fp0 = 1.0;
    const double d = std::fabs(0.292 - c.Zc);
    if (c.ViscosityPolarityClass == 1) fp0 = 1.0 + 30.55 * std::pow(d, 1.72);
    if (c.ViscosityPolarityClass == 2) fp0 = 1.0 + 30.55 * std::pow(d, 1.72) * (0.96 + 0.1 * (tr - 0.7));
    const double fq0 =
        row.fq0Constant > 0.0 ? row.fq0Constant * (1.0 - 0.00385 * std::pow(12.0 - tr, 2.0 / c.MW)) : 1.0;
    if (row.number == kAmmonia) {
      EXPECT_EQ(c.ViscosityPolarityClass, 2);
      EXPECT_GT(fp0, 1.05);
    }
    const double z1 = (0.807 * std::pow(tr, 0.618) - 0.357 * std::exp(-0.449 * tr) + 0.340 * std::exp(-4.058 * tr) +
                       0.018) *
                      fp0 * fq0;
    const double a = 1.245e-3 / tr * std::exp(5.1726 * std::pow(tr, -0.3286));
    const double b = a * (1.6553 * tr - 1.2723);
    const double cc = 0.4489 / tr * std::exp(3.0578 * std::pow(tr, -37.7332));
    const double dd = 1.7368 / tr * std::exp(2.2310 * std::pow(tr, -7.6351));
    const double f = 0.9425 * std::exp(-0.1853 * std::pow(tr, 0.4489));
    const double z2 = z1 * (1.0 + a * std::pow(pr, 1.3088) / (b * std::pow(pr, f) + 1.0 / (1.0 + cc * std::pow(pr, dd))));
    const double y = z2 / z1;
    const double fp = (1.0 + (fp0 - 1.0) / (y * y * y)) / fp0;
    const double fq = (1.0 + (fq0 - 1.0) * (1.0 / y - 0.007 * std::pow(std::log(y), 4))) / fq0;
    EXPECT_NEAR(dense / dilute, y * fp * fq, 1e-4 * y) << row.number << " at " << row.t << " K " << row.p << " Pa";
  }
}

// Below the critical temperature the low-temperature Lucas form holds up to
// the vapour pressure only; above it (compressed liquid carbon dioxide) the
// viscosity stays at the saturated-vapour value instead of growing to
// millions of Pa-s.
TEST(ChempakEngine, LucasLowTemperatureFormStopsAtTheVapourPressure) {
  constexpr int16_t kCarbonDioxide = 8;
  ChempakEngine e;
  e.SetupChempak(CommittedDataFolder(), Numbers({kCarbonDioxide}), 1, 1);
  for (double t : {250.0, 280.0, 300.0}) {
    e.T = static_cast<float>(t);
    const double psat = e.CalcVapourPressure();
    ASSERT_GT(psat, 200000.0);
    ASSERT_LT(psat, e.CurrentComponent().Pc);
    const double saturated = Property(e, 6, t, psat) / 0.6719690688969898;
    const double vapour = Property(e, 6, t, 0.8 * psat) / 0.6719690688969898;
    EXPECT_GT(saturated, vapour) << t;
    EXPECT_LT(saturated, 2.0 * vapour) << t;
    for (double p : {1.01 * psat, 10.0e6, 20.0e6}) {
      int16_t st = -1;
      const double mu = Property(e, 6, t, p, &st) / 0.6719690688969898;
      EXPECT_EQ(st, 0) << t << " K " << p << " Pa";
      EXPECT_NEAR(mu, saturated, 1e-5 * saturated) << t << " K " << p << " Pa";
    }
  }
}

}  // namespace
}  // namespace korvi::chempak
