// A pipe's link to the material library by name: schedule groups, type
// lists and keys, the label text of size and type, taking over catalogue
// dimensions, and the wall mass and wall thickness the library gives.

#include <gtest/gtest.h>

#include "model/database_source_types.h"
#include "model/pipe_library/pipe_library.h"
#include "model/pipes/pipe_material_link.h"
#include "model/pipes/pipe_name_tables.h"
#include "pipe_test_env.h"

namespace korvi {
namespace {

using testing::PipeEnv;

class PipeMaterialLinkTest : public ::testing::Test {
 protected:
  PipeMaterialLinkTest() : library(databases, &env.conv) {
    env.ctx.Library = &library;
    CPipeMaterial& steel = *library.PipeMaterial(library.AppendMaterial("Steel", 0, 1));
    steel.SetPropertyUnits(0, "lbm/ft3");
    steel.SetNumCurveFitConsts(0, 1);
    steel.SetCurveFitConstant(0, 0, 490.0f);
    CPipeSize& two = *steel.PipeSize(steel.AddNewSize("2 inch"));
    for (const char* t : {"40", "XS (80)", "STD (40)", "XXS (160)"}) {
      CPipeType& type = *two.PipeType(two.AddNewType(t));
      type.ID = 2.067f;
      type.IDUnits = "inches";
      type.SetWallThicknessUnits("inches");
      type.SetWallThickness(0.154f);
    }
    CPipeSize& three = *steel.PipeSize(steel.AddNewSize("3 inch"));
    three.AddNewType("Std 40");
  }

  PipeEnv env;
  FixedDatabaseSourceTypes databases{DBSource::Internal, DBSource::LocalUser};
  PipeLibrary library;
};

TEST_F(PipeMaterialLinkTest, ScheduleGroupsTypeListsAndKeys) {
  struct Group {
    const char* name;
    const char* group;
  };
  for (const Group& g : {Group{"XS-XXS", "XS-XXS"}, Group{"XSH", "XS"}, Group{"std", "std"}, Group{"STD (40)", "STD"},
                         Group{"XXS (160)", "XXS"}})
    EXPECT_EQ(GetScheduleGroupName(g.name), g.group) << g.name;
  EXPECT_EQ(GetMaterialTypeList(library, "steel", true),
            (std::vector<std::string>{"40", "STD", "Std 40", "XS", "XXS"}));
  EXPECT_EQ(GetMSTIndexKey(library, "Steel", "2 inch", "std"), "M1S1T3");
  EXPECT_EQ(GetMSTIndexKey(library, "Steel", "4 inch", "40"), "M1");
  EXPECT_EQ(GetMSTIndexKey(library, "Copper", "2 inch", "40"), "None");
  EXPECT_EQ(GetResistanceGeometryName(1), "Linear");
  EXPECT_EQ(GetInsulationTypeName(3), "");
  EXPECT_EQ(GetEventParameterKind(22), -1);
  EXPECT_EQ(GetEventParameterKind(26), 0);
  EXPECT_FALSE(IsInsulationDefined(&library, "None"));
}

TEST_F(PipeMaterialLinkTest, NamesAndLabelText) {
  auto p = env.NewPipe();
  EXPECT_EQ(p->MST(), "None");
  p->Material = "Steel";
  p->Size = "2 inch";
  p->MaterialType = "schedule 40 (heavy)";
  EXPECT_EQ(p->MST(), "Steel 2 inch schedule 40 (heavy)");
  EXPECT_EQ(p->GetSizeSchedText(true, true, true), "2 \" sch 40");
  EXPECT_EQ(p->GetSizeSchedText(true, false, true), "sch 40");
  EXPECT_EQ(p->GetSizeSchedText(true, false, false), "");
  p->ShowNameNum = 4;
  EXPECT_EQ(p->GetSizeSchedText(false, false, false), "2 \"");
}

TEST_F(PipeMaterialLinkTest, CatalogueDiameterIsTakenOverInThePipesUnits) {
  CPipe& p = *env.pipes.AddNewPipe();
  p.Material = "Steel";
  p.Size = "2 inch";
  p.MaterialType = "STD";
  p.SetID(50);
  p.SetIDUnits("mm");
  int16_t flag = -1;
  std::string text;
  p.ChkPipeMSTConsistency(0, 0, flag, text);
  EXPECT_EQ(flag, 0);
  EXPECT_NEAR(p.ID(), 52.50f, 0.01f);
  EXPECT_EQ(p.IDUnits(), "mm");

  CPipe& q = *env.pipes.AddNewPipe();
  q.Material = "Steel";
  q.Size = "2 inch";
  q.MaterialType = "40";
  q.ChkPipeMSTConsistency(0, 0, flag, text);
  EXPECT_FLOAT_EQ(q.ID(), 2.067f);
  EXPECT_EQ(q.IDUnits(), "inches");
  q.UpdatePipeOnMSTAndIDChange();
  EXPECT_NEAR(q.IDFeet(0), 2.067 / 12, 1e-6);

  CPipe& r = *env.pipes.AddNewPipe();
  r.UpdateTagOnly(6);
  r.Material = "Steel";
  r.Size = "5 inch";
  r.MaterialType = "40";
  r.ChkPipeMSTConsistency(0, 0, flag, text);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(text, "Pipe 6, error setting 'Steel 5 inch 40");
  CPipe& none = *env.pipes.AddNewPipe();
  none.ChkPipeMSTConsistency(0, 0, flag, text);
  EXPECT_EQ(flag, 0);
}

TEST_F(PipeMaterialLinkTest, WallMassAndWallThicknessFromTheLibrary) {
  CPipe& p = *env.pipes.AddNewPipe();
  p.Material = "Steel";
  p.Size = "2 inch";
  p.MaterialType = "40";
  p.SetLengthUnits("feet");
  p.AddLengthSegment(100, 0);
  p.SetID(2.067f);
  p.SetIDUnits("inches");
  p.UpdateFlowGeometry(0, false);
  const double d = 2.067 / 12, t = 0.154 / 12;
  const double volume = 100 * 3.1415927 / 4 * ((d + 2 * t) * (d + 2 * t) - d * d);
  EXPECT_NEAR(p.SolverLbs_Mass, volume * 490, 1e-3 * volume * 490);

  p.SetHeatTransferModel(2);
  p.SetThicknessUnits("mm");
  p.HTResistance(2)->Applied = true;
  p.LoadWallThicknessDefault(0);
  EXPECT_NEAR(p.HTResistance(2)->Thickness(), 0.154 * 25.4, 1e-3);

  auto copy = env.NewPipe();
  copy->CopyMeFromMST(p, false);
  EXPECT_EQ(copy->MST(), "Steel 2 inch 40");
  EXPECT_NEAR(copy->IDFeet(0), d, 1e-6);  // converted by the ID setters
  EXPECT_EQ(copy->Area(0), 0.0f);         // the areas wait for the update
}

}  // namespace
}  // namespace korvi
