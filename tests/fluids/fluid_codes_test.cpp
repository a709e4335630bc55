// Fluid codes, names, the tests on the model's fluid set and the search.

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/support/app_context.h"
#include "fluids/fluid.h"
#include "fluids/fluid_codes.h"
#include "platform/headless/scripted_messages.h"

namespace korvi {
namespace {

TEST(FluidCodes, MakeAndRead) {
  EXPECT_EQ(MakeFluidCode(1, 12), "MP0012");
  EXPECT_EQ(MakeFluidCode(2, 3), "MC0003");
  EXPECT_EQ(MakeFluidCode(0, 77), "PXXXXX");
  EXPECT_EQ(MakeFluidCode(5, 1), "");

  struct Case {
    const char* code;
    int16_t kind;
    int32_t number;
    int32_t mixture;
  };
  const Case cases[] = {
      {"PXXXXX245", 0, 245, 0},  // characters 3 to 6 of a pure code are no number: not asked
      {"MP0012", 1, 0, 12},
      {"MC0012245", 2, 245, 12},
      {"MC0001", 2, 0, 1},
      {"mp0001", 0, 0, 1},
      {"MC", 2, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetFluidCodeKind(c.code), c.kind) << c.code;
    EXPECT_EQ(GetFluidCodeNumber(c.code), c.number) << c.code;
    if (std::string(c.code).rfind("PX", 0) != 0) {
      EXPECT_EQ(GetFluidCodeMixtureNumber(c.code), c.mixture) << c.code;
    }
  }
  EXPECT_THROW(GetFluidCodeNumber("PXXXXXabc"), std::invalid_argument);
  EXPECT_THROW(GetFluidCodeMixtureNumber("PXXXXX245"), std::invalid_argument);
}

TEST(FluidCodes, Names) {
  EXPECT_EQ(GetFluidPropertyName(9, 0), "Density");
  EXPECT_EQ(GetFluidPropertyName(3, 0), "Thermal Conductivity");
  EXPECT_EQ(GetFluidPropertyName(6, -1), "Rig. Coef.");
  EXPECT_EQ(GetFluidPropertyName(8, -1), "h");
  EXPECT_EQ(GetFluidPropertyName(10, 0), "");
  EXPECT_EQ(GetFluidPropertyName(3, 1), "");

  EXPECT_EQ(GetCurveFitVariableName(0, true, 0), "Temperature");
  EXPECT_EQ(GetCurveFitVariableName(2, false, 0), "solids concentration (Bingham Plastic)");
  EXPECT_EQ(GetCurveFitVariableName(1, true, 1), "Solids");
  EXPECT_EQ(GetCurveFitVariableName(0, false, 1), "t");
  EXPECT_EQ(GetCurveFitVariableName(3, true, 0), "");
  EXPECT_EQ(GetCurveFitVariableName(0, true, 2), "");

  EXPECT_EQ(GetEquationOfStateName(5), "Redlich-Kwong");
  EXPECT_EQ(GetEquationOfStateName(9), "QEB Chempak");
  EXPECT_EQ(GetEquationOfStateName(4), "");
  EXPECT_EQ(GetEnthalpyModelName(2), "Generalized");
  EXPECT_EQ(GetEnthalpyModelName(6), "");

  EXPECT_EQ(GetHTCorrelationIndex("Dittus-Boelter"), -1);
  EXPECT_EQ(GetHTCorrelationIndex("anything"), -1);
  EXPECT_EQ(GetHTCorrelationName(3), "Dittus-Boelter");
  EXPECT_EQ(GetHTCorrelationList(), "Dittus-Boelter");

  EXPECT_EQ(GetSteamPropertyUnitName(8), "");
  EXPECT_EQ(GetSteamPropertyUnitName(17), "None");
  EXPECT_EQ(GetSteamPropertyUnitName(13), "lbm/s-ft");
  EXPECT_EQ(GetSteamPropertyUnitName(2), "deg. R");
}

class FakeSystem : public SystemPropertiesView {
 public:
  const OneBased<CFluid>& Fluids() const override { return fluids; }
  int16_t FluidPropertyMethod() const override { return method; }
  std::string AtmosphericPressureUnits() const override { return atm; }
  float GravitationalAcceleration() const override { return g; }
  std::string StandardPressureUnits() const override { return stdP; }
  std::string StandardTemperatureUnits() const override { return stdT; }

  OneBased<CFluid> fluids;
  int16_t method = 1;
  std::string atm = "psia", stdP = "psia", stdT = "deg. F";
  float g = 1;
};

TEST(FluidCodes, AliasLookUp) {
  OneBased<CFluid> fluids;
  CFluid single;
  single.Fluidname = "Water";
  single.FluidNameAlias = "H2O";
  single.CPMixtureNumber = 0;
  CFluid mix;
  mix.Fluidname = "Gas";
  mix.FluidNameAlias = "G";
  mix.CPMixtureNumber = 1;
  mix.AddMixtureItem();
  mix.CPMixture(1)->Fluidname = "Methane";
  mix.CPMixture(1)->FluidNameAlias = "CH4";
  fluids.Add(std::move(single));
  fluids.Add(std::move(mix));
  EXPECT_EQ(GetFluidNameAlias("Water", fluids), "H2O");
  EXPECT_EQ(GetFluidNameAlias("Methane", fluids), "CH4");
  EXPECT_EQ(GetFluidNameAlias("Gas", fluids), "Gas") << "a mixture is not matched by its own name";
  EXPECT_EQ(GetFluidNameAlias("water", fluids), "water");
}

TEST(FluidCodes, SystemPropertyTests) {
  FakeSystem s;
  EXPECT_FALSE(AreSystemPropertiesDefined(s)) << "no fluid";
  s.fluids.Add(CFluid());
  EXPECT_FALSE(AreSystemPropertiesDefined(s)) << "fluid 1 named None";
  s.fluids[1].Fluidname = "Air";
  EXPECT_TRUE(AreSystemPropertiesDefined(s));
  s.g = 0;
  EXPECT_TRUE(AreSystemPropertiesDefined(s));
  s.g = -1;
  EXPECT_FALSE(AreSystemPropertiesDefined(s));
  s.g = 1;
  for (std::string* unit : {&s.atm, &s.stdP, &s.stdT}) {
    const std::string kept = *unit;
    *unit = "(None)";
    EXPECT_FALSE(AreSystemPropertiesDefined(s));
    *unit = kept;
  }

  EXPECT_FALSE(HasChempakFluids(s));
  s.fluids.Add(CFluid());
  s.fluids[2].FluidType = fluid_type::ChempakAlt;
  EXPECT_TRUE(HasChempakFluids(s));

  EXPECT_FALSE(HasChempakMixtures(s));
  s.fluids[2].AddMixtureItem();
  EXPECT_FALSE(HasChempakMixtures(s)) << "property method 1";
  s.method = 2;
  EXPECT_TRUE(HasChempakMixtures(s));
}

class FakeList : public FluidListView {
 public:
  struct Item {
    std::string text, key;
    std::vector<std::string> sub;
  };
  int32_t ItemCount() const override { return static_cast<int32_t>(items.size()); }
  std::string ItemText(int32_t i) const override { return items[static_cast<std::size_t>(i - 1)].text; }
  std::string ItemKey(int32_t i) const override { return items[static_cast<std::size_t>(i - 1)].key; }
  int32_t ColumnHeaderCount() const override { return 3; }
  std::string SubItemText(int32_t i, int32_t col) const override {
    return items[static_cast<std::size_t>(i - 1)].sub[static_cast<std::size_t>(col - 1)];
  }
  bool SelectAndShowKey(const std::string& key) override {
    selected = key;
    return true;
  }
  std::vector<Item> items;
  std::string selected;
};

class FakeDialogs : public FluidSearchDialogs {
 public:
  bool AskText(const std::string& caption, std::string& text) override {
    captions.push_back(caption);
    if (answers.empty()) return false;
    text = answers.front();
    answers.erase(answers.begin());
    return true;
  }
  bool ChooseResult(const std::vector<std::pair<std::string, int32_t>>& results, int32_t& itemData) override {
    shown = results;
    if (pick < 0) return false;
    itemData = results[static_cast<std::size_t>(pick)].second;
    return true;
  }
  std::vector<std::string> answers;
  std::vector<std::string> captions;
  std::vector<std::pair<std::string, int32_t>> shown;
  int pick = 0;
};

FakeList SampleList() {
  FakeList list;
  list.items = {{"Air", "PXXXXX3", {"air", "AIR"}},
                {"Nitrogen", "PXXXXX17", {"N2", "nitrogen (air component)"}},
                {"Mix", "MP0002", {"Air blend", ""}}};
  return list;
}

TEST(FluidSearch, MatchesByItemTextThenBySubItems) {
  const FakeList list = SampleList();
  auto upper = FindFluidListMatches(list, "AIR");
  ASSERT_EQ(upper.size(), 4u);
  EXPECT_EQ(upper[0].text, "Air (air)");
  EXPECT_EQ(upper[1].text, "Air (AIR)");
  EXPECT_EQ(upper[2].text, "Nitrogen (nitrogen (air component))");
  EXPECT_EQ(upper[2].itemData, 17);
  EXPECT_EQ(upper[3].text, "Mix (Air blend)");
  EXPECT_EQ(upper[3].itemData, 0) << "a mixture key gives no item number";

  auto exact = FindFluidListMatches(list, "Air");
  ASSERT_EQ(exact.size(), 3u);
  EXPECT_EQ(exact[0].text, "Air") << "own text: one result, columns not searched";
  EXPECT_EQ(exact[0].itemData, 3);
}

TEST(FluidSearch, DialogFlow) {
  ScriptedMessages messages;
  AppContext app;
  app.Messages = &messages;

  {  // empty text asks again; the chosen result selects its item
    FakeList list = SampleList();
    FakeDialogs d;
    d.answers = {"", "N2"};
    messages.Expect("Please enter a search text.");
    SearchFluidList(list, d, app);
    EXPECT_EQ(d.captions, (std::vector<std::string>{"Search for Fluid", "Search for Fluid"}));
    EXPECT_EQ(list.selected, "PXXXXX17");
  }
  {  // no match
    FakeList list = SampleList();
    FakeDialogs d;
    d.answers = {"Xenon"};
    messages.Expect("Could not find any matches to: Xenon.");
    SearchFluidList(list, d, app);
    EXPECT_TRUE(d.shown.empty());
    EXPECT_EQ(list.selected, "");
  }
  {  // cancelled at either dialog
    FakeList list = SampleList();
    FakeDialogs d;
    SearchFluidList(list, d, app);
    d.answers = {"Air"};
    d.pick = -1;
    SearchFluidList(list, d, app);
    EXPECT_EQ(list.selected, "");
  }
  EXPECT_TRUE(messages.AllShown());
}

}  // namespace
}  // namespace korvi
