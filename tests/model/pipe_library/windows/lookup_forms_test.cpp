// The nominal diameter look-up and the weight-to-density conversion windows
// driven through their form states.

#include <gtest/gtest.h>

#include "common/support/app_context.h"
#include "common/text/number_conversion.h"
#include "model/pipe_library/pipe_library.h"
#include "model/pipe_library/pipe_material.h"
#include "model/pipe_library/windows/lookup_forms.h"
#include "platform/headless/scripted_messages.h"
#include "platform/headless/scripted_runner.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {
namespace {

class LookupForms : public ::testing::Test {
 protected:
  LookupForms() : converter_(app_, units_, densities_), library_(databases_, &converter_) {
    app_.Messages = &messages_;
    services_.messages = &messages_;
    services_.runner = &runner_;
    const int16_t steel = library_.AppendMaterial("Steel", 0, 2);
    CPipeMaterial& m = *library_.PipeMaterial(steel);
    for (const char* size : {"1", "2"}) {
      CPipeSize& s = *m.PipeSize(m.AddNewSize(size));
      for (const char* t : {"40", "STD", "XS"}) {
        CPipeType& type = *s.PipeType(s.AddNewType(t));
        type.ID = size[0] == '1' ? 1.049f : 2.067f;
        type.IDUnits = "inches";
      }
    }
    const int16_t duct = library_.AppendMaterial("Duct", 4, 2);
    CPipeMaterial& d = *library_.PipeMaterial(duct);
    CPipeSize& ds = *d.PipeSize(d.AddNewSize("A"));
    CPipeType& dt = *ds.PipeType(ds.AddNewType("1x1"));
    dt.NonCylinder1 = 1, dt.NonCylinder1Units = "feet";
    dt.NonCylinder2 = 1, dt.NonCylinder2Units = "feet";
    dt.IDUnits = "feet";
    library_.AppendMaterial("Empty", 0, 2);
  }
  ScopedRegionalSymbols dot_{".", ","};
  ScriptedMessages messages_;
  ScriptedRunner runner_;
  Services services_;
  AppContext app_;
  UnitState units_;
  ReferenceDensities densities_;
  UnitConverter converter_;
  FixedDatabaseSourceTypes databases_{DBSource::Internal, DBSource::LocalUser};
  PipeLibrary library_;
};

TEST_F(LookupForms, SteelSelectsStdAndKeepsTheTypeAcrossSizes) {
  DiameterForm form(library_, units_, converter_, services_, "Korvi");
  form.SetRunner(&runner_);
  form.Load();
  ASSERT_EQ(form.CMB_Material.List(0), "(Unspecified)");
  form.CMB_Material.SetListIndex(1);
  EXPECT_EQ(form.CMB_Geometry.Text(), "Cylindrical Pipe");
  EXPECT_EQ(form.CMB_Type.Text(), "STD");
  EXPECT_EQ(form.TXT_InnerDiameter.Text(), "1.049");
  EXPECT_EQ(form.CMB_InnerDiameterUnits.Text(), "inches");
  form.CMB_Type.SetListIndex(2);  // XS
  form.CMB_Size.SetListIndex(1);
  EXPECT_EQ(form.CMB_Type.Text(), "XS");
  EXPECT_EQ(form.TXT_InnerDiameter.Text(), "2.067");

  runner_.SetScript("DiameterForm", [](Form& f) { static_cast<DiameterForm&>(f).BTN_OK.Click(); });
  form.ShowDiameter();
  EXPECT_EQ(form.Cancelled, 0);
  EXPECT_FALSE(form.TXT_FlangeName.Visible());
}

TEST_F(LookupForms, DiameterFollowsTheUnitShown) {
  DiameterForm form(library_, units_, converter_, services_, "Korvi");
  form.Load();
  form.CMB_Material.SetListIndex(1);
  ASSERT_EQ(form.TXT_InnerDiameter.Text(), "1.049");
  for (int i = 0; i < form.CMB_InnerDiameterUnits.ListCount(); ++i) {
    if (form.CMB_InnerDiameterUnits.List(i) == "mm") form.CMB_InnerDiameterUnits.SetListIndex(i);
  }
  ASSERT_EQ(form.CMB_InnerDiameterUnits.Text(), "mm");
  EXPECT_NEAR(TextToSingle(form.TXT_InnerDiameter.Text()), 26.6446, 0.001);
}

TEST_F(LookupForms, DuctGivesItsHydraulicDiameterAndMissingDataIsReported) {
  DiameterForm form(library_, units_, converter_, services_, "Korvi");
  form.Load();
  form.CMB_Material.SetListIndex(2);
  EXPECT_EQ(form.LBL_InnerDiameter.Caption(), "Hydraulic &Diameter:");
  EXPECT_EQ(form.LBL_NonCylinder1.Caption(), "Duct Width:");
  EXPECT_EQ(form.TXT_InnerDiameter.Text(), "1.");  // the "0.#####" format
  EXPECT_TRUE(form.TXT_InnerDiameter.ReadOnly());

  messages_.Expect("Could not find pipe material in user database:");
  form.CMB_Material.SetListIndex(3);
  EXPECT_EQ(form.TXT_InnerDiameter.Text(), "");
  messages_.Expect("Could not find pipe material in user database:");
  form.CMB_Material.SetListIndex(0);
  EXPECT_EQ(form.CMB_Size.ListCount(), 0);
}

TEST_F(LookupForms, CancelAndCloseBoxCancel) {
  for (bool closeBox : {false, true}) {
    DiameterForm form(library_, units_, converter_, services_, "Korvi");
    form.SetRunner(&runner_);
    runner_.SetScript("DiameterForm", [closeBox](Form& f) {
      auto& d = static_cast<DiameterForm&>(f);
      d.CMB_Material.SetListIndex(1);
      if (closeBox) {
        d.UserClose();
      } else {
        d.BTN_Cancel.Click();
      }
    });
    form.Load();
    form.ShowDiameter();
    EXPECT_EQ(form.Cancelled, -1);
  }
}

TEST_F(LookupForms, WeightToDensity) {
  WeightDensityConversionForm form(units_, converter_, services_, "Korvi");
  form.SetRunner(&runner_);
  form.Load();
  EXPECT_FALSE(form.BTN_Convert.Enabled());
  EXPECT_FALSE(form.BTN_OK.Enabled());
  auto select = [](ComboBox& c, const std::string& text) {
    for (int i = 0; i < c.ListCount(); ++i)
      if (c.List(i) == text) c.SetListIndex(i);
    ASSERT_EQ(c.Text(), text);
  };
  select(form.CMB_DiameterUnits, "inches");
  select(form.CMB_UnitWeightUnits, "lbm/ft");
  select(form.CMB_DensityUnits, "lbm/ft3");
  form.TXT_ID.UserSetText("2.067");
  form.TXT_OD.UserSetText("2.375");
  form.TXT_UnitWeight.UserSetText("3.65");
  ASSERT_TRUE(form.BTN_Convert.Enabled());
  form.BTN_Convert.Click();
  EXPECT_NEAR(TextToSingle(form.TXT_MaterialDensity.Text()), 489.1, 0.2);
  EXPECT_TRUE(form.BTN_OK.Enabled());
  select(form.CMB_DensityUnits, "kg/m3");
  EXPECT_NEAR(TextToSingle(form.TXT_MaterialDensity.Text()), 7835, 5);
  select(form.CMB_DiameterUnits, "mm");
  EXPECT_EQ(form.TXT_MaterialDensity.Text(), "");
  EXPECT_FALSE(form.BTN_OK.Enabled());

  messages_.Expect("Pipe Outside Diameter must be greater than the Inside Diameter.");
  form.TXT_OD.UserSetText("2.067");
  form.BTN_Convert.Click();
  EXPECT_FALSE(form.BTN_OK.Enabled());

  runner_.SetScript("WeightDensityConversionForm",
                    [](Form& f) { static_cast<WeightDensityConversionForm&>(f).BTN_Cancel.Click(); });
  form.Show(true);
  EXPECT_TRUE(form.Cancelled);
}

}  // namespace
}  // namespace korvi
