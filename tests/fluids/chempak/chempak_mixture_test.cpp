// Chempak mixtures: fraction basis, pseudo-component, Wilke viscosity and
// the selection of a pipe's or junction's mixture.

#include <gtest/gtest.h>

#include <cmath>

#include "fluids/chempak/chempak_engine.h"
#include "tests/fluids/chempak/chempak_test_support.h"

namespace korvi::chempak {
namespace {

using testing::CommittedDataFolder;
using testing::SimpleFluidComponent;
using testing::TempFolder;
using testing::WriteSyntheticData;

OneBased<int16_t> Numbers(std::initializer_list<int16_t> list) {
  OneBased<int16_t> n;
  for (int16_t v : list) n.Add(v);
  return n;
}

void SetFractions(ChempakEngine& e, std::initializer_list<float> fractions) {
  int i = 1;
  for (float f : fractions) e.Components()[static_cast<std::size_t>(i++)].Fraction = f;
}

class ChempakMixtureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Components of molecular weight 2 and 32.
    testing::SyntheticComponent light = SimpleFluidComponent(2.0f, 40.0f, 1.3e6f);
    testing::SyntheticComponent heavy = SimpleFluidComponent(32.0f, 150.0f, 5.0e6f);
    heavy.Polar = 1;
    for (int k = 0; k < 11; ++k) heavy.CP30[static_cast<std::size_t>(k)] *= 2.0f;
    WriteSyntheticData(folder_, {{1, light}, {2, heavy}});
    engine_.SetupChempak(folder_.Path(), Numbers({1, 2}), 2, 1);
  }
  TempFolder folder_{"mixture"};
  ChempakEngine engine_;
};

TEST_F(ChempakMixtureTest, MassFractionsBecomeMoleFractions) {
  SetFractions(engine_, {2.0f, 2.0f});
  engine_.BuildTemporaryMixture();
  EXPECT_FLOAT_EQ(engine_.Components()[1].Fraction, 0.5f);
  EXPECT_FLOAT_EQ(engine_.Components()[2].Fraction, 0.5f);
  EXPECT_NEAR(engine_.MoleFraction(1), 16.0f / 17.0f, 1e-6f);
  EXPECT_NEAR(engine_.MoleFraction(2), 1.0f / 17.0f, 1e-6f);
  const UserComponentSlot& slot = engine_.TemporaryMixture();
  EXPECT_EQ(slot.Name, std::string(40, ' '));
  EXPECT_EQ(slot.Ints[1], 16);
  EXPECT_EQ(slot.Ints[5], 1);
  ASSERT_EQ(slot.Composition.size(), 2u);
  EXPECT_FLOAT_EQ(slot.Composition[0].NumberCode, 1.01f);
  EXPECT_NEAR(slot.Composition[1].MoleFraction, 1.0f / 17.0f, 1e-6f);
  // MW = 16/17 * 2 + 1/17 * 32
  EXPECT_NEAR(slot.Constants[1], 64.0f / 17.0f, 1e-5f);
  // Ideal-gas tables are mass averages: weights 2/34 and 32/34 at equal moles.
  SetFractions(engine_, {2.0f / 34.0f, 32.0f / 34.0f});
  engine_.BuildTemporaryMixture();
  EXPECT_NEAR(engine_.MoleFraction(1), 0.5f, 1e-6f);
  const float expectedCp = 2.0f / 34.0f * engine_.Components()[1].CP8A[4] + 32.0f / 34.0f * engine_.Components()[2].CP8A[4];
  EXPECT_NEAR(engine_.TemporaryMixture().Tables[5][4], expectedCp, 1e-3f * expectedCp);
}

TEST_F(ChempakMixtureTest, InvalidInputLeavesSlotAndCurrentComponent) {
  SetFractions(engine_, {0.5f, 0.5f});
  engine_.BuildTemporaryMixture();
  const float mw = engine_.TemporaryMixture().Constants[1];
  const float tc = engine_.CurrentComponent().Tc;
  SetFractions(engine_, {-0.1f, 1.1f});
  engine_.BuildTemporaryMixture();
  EXPECT_EQ(engine_.TemporaryMixture().Constants[1], mw);
  EXPECT_EQ(engine_.CurrentComponent().Tc, tc);
  EXPECT_FLOAT_EQ(engine_.Components()[1].Fraction, -0.1f) << "refused before normalising";
  for (int16_t bad : {int16_t{700}, int16_t{0}, int16_t{1501}}) {
    engine_.Components()[2].Number = bad;
    SetFractions(engine_, {0.2f, 0.8f});
    engine_.BuildTemporaryMixture();
    EXPECT_EQ(engine_.TemporaryMixture().Constants[1], mw) << bad;
  }
}

TEST_F(ChempakMixtureTest, PureFractionTakesTheComponentConstants) {
  SetFractions(engine_, {0.0f, 1.0f});
  engine_.BuildTemporaryMixture();
  const LoadedComponent& heavy = engine_.Components()[2];
  const UserComponentSlot& s = engine_.TemporaryMixture();
  EXPECT_EQ(s.Constants[6], heavy.Tc);
  EXPECT_EQ(s.Constants[7], heavy.Pc);
  EXPECT_EQ(s.Constants[1], heavy.MW);
  EXPECT_EQ(s.Constants[3], heavy.Tc) << "TMax is Tc";
  for (int k = 1; k <= 11; ++k) {
    EXPECT_NEAR(s.Tables[10][k], heavy.CP30[k], 1e-6f * heavy.CP30[k]) << "a lone component's viscosity";
    EXPECT_NEAR(s.Tables[4][k], heavy.CP7[k], 1e-6f);
  }
  EXPECT_EQ(s.Ints[3], 1) << "polar";
  EXPECT_EQ(s.Ints[2], 2);
}

TEST_F(ChempakMixtureTest, PolarMoleFractionAboveOneTenthMakesThePseudoComponentPolar) {
  // Mole fraction of the polar heavy component x2 = (w2/32) / (w1/2 + w2/32).
  auto massForMole = [](float x2) { return (32.0f * x2) / (32.0f * x2 + 2.0f * (1.0f - x2)); };
  SetFractions(engine_, {1.0f - massForMole(0.09f), massForMole(0.09f)});
  engine_.BuildTemporaryMixture();
  EXPECT_EQ(engine_.TemporaryMixture().Ints[3], 0);
  EXPECT_EQ(engine_.TemporaryMixture().Ints[2], 1);
  SetFractions(engine_, {1.0f - massForMole(0.12f), massForMole(0.12f)});
  engine_.BuildTemporaryMixture();
  EXPECT_EQ(engine_.TemporaryMixture().Ints[3], 1);
  EXPECT_EQ(engine_.TemporaryMixture().Ints[2], 2);
}

TEST(ChempakMixture, IdenticalComponentsGiveThatComponent) {
  TempFolder folder("twins");
  WriteSyntheticData(folder, {{1, SimpleFluidComponent(20.0f, 100.0f, 1.0e6f)},
                              {2, SimpleFluidComponent(20.0f, 100.0f, 1.0e6f)}});
  ChempakEngine e;
  e.SetupChempak(folder.Path(), Numbers({1, 2}), 2, 1);
  SetFractions(e, {0.3f, 0.7f});
  e.BuildTemporaryMixture();
  const UserComponentSlot& s = e.TemporaryMixture();
  const LoadedComponent& one = e.Components()[1];
  EXPECT_NEAR(s.Constants[6], one.Tc, 1e-4f);
  EXPECT_NEAR(s.Constants[1], one.MW, 1e-5f);
  EXPECT_NEAR(s.Constants[7], one.Pc, 5e-4f * one.Pc) << "the 0.3333 exponent moves Pc slightly";
  const float omega = s.Constants[9];
  EXPECT_NEAR(s.Constants[8], (0.2905f - 0.085f * omega) * 8314.39f * one.Tc / (s.Constants[7] * one.MW), 1e-6f);
  for (int k = 1; k <= 11; ++k) EXPECT_NEAR(s.Tables[10][k], one.CP30[k], 1e-6f * one.CP30[k]);
}

// Wilke's rule against a calculation by hand, through the property request
// at a fixed temperature node below two bars.
TEST(ChempakMixture, WilkeViscosityOfNitrogenAndMethane) {
  ChempakEngine e;
  e.SetupChempak(CommittedDataFolder(), Numbers({2, 21}), 2, 1);
  SetFractions(e, {0.6f, 0.4f});  // mass fractions
  e.BuildTemporaryMixture();
  e.LoadCurrentMixture();
  const LoadedComponent& n2 = e.Components()[1];
  const LoadedComponent& ch4 = e.Components()[2];
  const double mu1 = n2.CP30[3], mu2 = ch4.CP30[3];  // 300 K
  const double m1 = n2.MW, m2 = ch4.MW;
  const double n1 = 0.6 / m1, nn2 = 0.4 / m2;
  const double x1 = n1 / (n1 + nn2), x2 = nn2 / (n1 + nn2);
  auto phi = [](double mi, double mj, double ui, double uj) {
    const double a = 1.0 + std::sqrt(ui / uj) * std::pow(mj / mi, 0.25);
    return a * a / std::sqrt(8.0 * (1.0 + mi / mj));
  };
  const double expected = x1 * mu1 / (x1 + x2 * phi(m1, m2, mu1, mu2)) + x2 * mu2 / (x1 * phi(m2, m1, mu2, mu1) + x2);
  double p = 100000.0 * 0.0001450377, t = 300.0 * 1.8;
  int16_t st = -1;
  const double mu = e.GetChempakProperty(6, p, t, 0, st) / 0.6719690688969898;
  EXPECT_NEAR(mu, expected, 1e-6 * expected);
  EXPECT_NEAR(mu, 14.5e-6, 0.5e-6) << "between methane (11.2) and nitrogen (17.9)";
  // The mixture molecular weight reaches the interface.
  EXPECT_NEAR(e.GetChempakProperty(9, p, t, 0, st), x1 * m1 + x2 * m2, 1e-4);
}

class FakeLink : public ChempakModelLink {
 public:
  int16_t method = 2;
  bool changed = true;
  std::vector<double> conc = {0.0, 0.5, 0.5};
  int densities = 0;
  int16_t FluidPropertyMethod() const override { return method; }
  bool HaveConcentrationsChanged(int16_t, int32_t) override { return changed; }
  double OutputConc(int16_t, int32_t, int16_t species) const override {
    return conc[static_cast<std::size_t>(species)];
  }
  void SetStandardDensities(int16_t, int32_t) override { ++densities; }
};

TEST(ChempakMixture, MixtureSelectionFromAnObject) {
  ChempakEngine e;
  OneBased<float> fluid;
  fluid.Add(0.9f);
  fluid.Add(0.1f);
  ASSERT_TRUE(e.SetupChempak(CommittedDataFolder(), Numbers({2, 21}), 2, 1, fluid));
  // The fluid's own mixture (90 % nitrogen) is current after set-up.
  const float fluidTc = e.CurrentComponent().Tc;
  EXPECT_GT(fluidTc, 126.2f);
  EXPECT_LT(fluidTc, 140.0f);
  FakeLink link;
  struct Case {
    const char* label;
    int16_t method;
    int16_t apply;
    bool changed;
    std::vector<double> conc;
    bool selects;
  };
  const Case cases[] = {
      {"apply 0", 2, 0, true, {0, 0.5, 0.5}, false},
      {"other property method", 3, -1, true, {0, 0.5, 0.5}, false},
      {"unchanged concentrations", 2, -1, false, {0, 0.5, 0.5}, false},
      {"all zero", 2, -1, true, {0, 0.0, 0.0}, false},
  };
  for (const Case& c : cases) {
    link.method = c.method;
    link.changed = c.changed;
    link.conc = c.conc;
    e.SetChempakMixtureFromObject(link, 2, 1, 2, c.apply);
    EXPECT_EQ(e.CurrentComponent().Tc, fluidTc) << c.label;
    EXPECT_EQ(link.densities, 0) << c.label;
  }
  link.method = 2;
  link.changed = true;
  link.conc = {0, 0.5, 0.5};
  e.SetChempakMixtureFromObject(link, 2, 1, 2, -1);
  EXPECT_EQ(link.densities, 1);
  const float tc = e.CurrentComponent().Tc;
  EXPECT_GT(tc, fluidTc);
  EXPECT_LT(tc, 190.6f);
  // The mixture evaluates like a component: Z of a 50/50 mass mixture at
  // 300 K and 10 MPa lies between the pure values.
  double p = 10.0e6 * 0.0001450377, t = 540.0;
  int16_t st = -1;
  const double z = e.GetChempakProperty(8, p, t, 0, st);
  EXPECT_GT(z, 0.86);
  EXPECT_LT(z, 1.0);
  EXPECT_EQ(st, 0);
  // Concentrations that make no mixture fail the object with a message,
  // never the previous mixture with status 0; the next good one recovers.
  link.conc = {0, -0.2, 1.2};
  e.SetChempakMixtureFromObject(link, 2, 7, 2, -1);
  EXPECT_NE(e.LastError().find("pipe 7"), std::string::npos) << e.LastError();
  EXPECT_EQ(e.GetChempakProperty(8, p, t, 0, st), 0.0);
  EXPECT_EQ(st, status::NotEvaluated);
  link.conc = {0, 0.5, 0.5};
  e.SetChempakMixtureFromObject(link, 2, 7, 2, -1);
  EXPECT_TRUE(e.LastError().empty());
  EXPECT_NEAR(e.GetChempakProperty(8, p, t, 0, st), z, 1e-6);
  EXPECT_EQ(st, 0);
}

}  // namespace
}  // namespace korvi::chempak
