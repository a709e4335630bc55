// A new pipe's defaults, the small members of the pipe object, the copy at
// each level, lengths and elevations, design limits, constraints and cost
// data.

#include <gtest/gtest.h>

#include "common/support/sentinels.h"
#include "pipe_test_env.h"

namespace korvi {
namespace {

using testing::PipeEnv;

class PipeObjectTest : public ::testing::Test {
 protected:
  PipeEnv env;
};

TEST_F(PipeObjectTest, NewPipeDefaults) {
  env.ctx.WorkspaceRedrawPending = false;
  auto p = env.NewPipe();
  EXPECT_TRUE(env.ctx.WorkspaceRedrawPending);
  EXPECT_EQ(p->Name(), "Pipe");
  EXPECT_EQ(p->NumParallelPipes(), 1);
  EXPECT_EQ(p->ShowOnWorkspace, 5);
  EXPECT_EQ(p->LabelX, -999999.0f);
  EXPECT_EQ(p->VRLabelY, -999999.0f);
  for (int i = 1; i <= 6; ++i) {
    ASSERT_NE(p->HTResistance(i), nullptr);
    EXPECT_EQ(p->HTResistance(i)->ResistanceType, i);
    EXPECT_EQ(p->HTResistance(i)->Conductivity, -1.0f);
  }
  EXPECT_EQ(p->HTResistance(0), nullptr);
  EXPECT_EQ(p->HTResistance(7), nullptr);
  EXPECT_TRUE(p->IsAllCostDBsSelected());
  EXPECT_TRUE(p->IsCostDBUsed("anything"));
  ASSERT_EQ(p->NumCostMults(), 4);
  const int32_t types[] = {1, 2, 3, 0};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(p->CostMultType(i), types[i - 1]);
    EXPECT_EQ(p->GetCostMult(types[i - 1]), 100.0f);
  }
  EXPECT_EQ(p->ServiceStart, -9999.0f);
  EXPECT_EQ(p->ServiceEnd, -9999.0f);
  EXPECT_EQ(p->ServiceUnits, "years");
  EXPECT_EQ(p->VozirComponentType, -1);
  EXPECT_EQ(p->StaticBoundaryAngle, -1.0f);
  EXPECT_EQ(p->AmbientConvectionCoef(), -1.0f);
  EXPECT_EQ(p->IsothermalCache(), -1.0f);
  EXPECT_EQ(p->PipeSizeRangeName(), "None");
  EXPECT_EQ(p->Material, "None");
  EXPECT_EQ(p->PipeCostDBDesc, "NA");
  EXPECT_EQ(p->InitialFlowType, 1);
  EXPECT_EQ(p->PipeLossString(), "");
  ASSERT_NE(p->AddLossObj(), nullptr);
  EXPECT_EQ(p->PipeWallHT()->NumSections(), 0);

  env.units.PreferredUnits[UnitFamilyIndex::Percent] = "Decimal";
  auto q = env.NewPipe();
  EXPECT_EQ(q->GetCostMult(2), 1.0f);
  EXPECT_EQ(q->GetCostMult(7), 1.0f);  // no such type
  q->SetCostMult(7, 5.0f);
  EXPECT_EQ(q->NumCostMults(), 4);
  q->SetCostMultUnits("feet");  // not a percent unit: refused
  EXPECT_EQ(q->CostMultUnits(), "Decimal");
  q->SetCostMultUnits("Percent");
  EXPECT_EQ(q->CostMultUnits(), "Percent");
}

TEST_F(PipeObjectTest, SmallMembers) {
  auto p = env.NewPipe();
  p->SetErrorString("Size not available");
  EXPECT_EQ(p->GetErrorString(), "Size not available");
  EXPECT_EQ(p->GetErrorString(), "");
  p->AddErrorString("a");
  p->AddErrorString("b");
  EXPECT_EQ(p->GetNumErrorArray(), 2);
  EXPECT_EQ(p->GetErrorArray(2), "b");
  EXPECT_EQ(p->GetErrorArray(3), "");
  EXPECT_EQ(p->GetErrorArray(0), "");
  p->ClearErrorArray();
  EXPECT_EQ(p->GetNumErrorArray(), 0);

  p->SetSpecialCondition(1);
  EXPECT_EQ(p->SpecialConditionSolver, 1);
  EXPECT_FALSE(p->SpecialSymbolsExist());  // not a model pipe
  CPipe& m = *env.pipes.AddNewPipe();
  EXPECT_FALSE(m.SpecialSymbolsExist());
  m.IsGSCGoal = true;
  EXPECT_TRUE(m.SpecialSymbolsExist());

  struct Origin {
    int16_t slot;
    std::vector<int16_t> entries;
  };
  const Origin origins[] = {{18, {55, 57, 59}}, {21, {56, 58}}, {5, {7}}, {94, {70}}, {102, {104}}, {2, {1}}};
  for (const Origin& o : origins) {
    auto q = env.NewPipe();
    q->SetDataOrigin(o.slot, "Base/A");
    for (int e = 0; e <= 105; ++e) {
      const bool set = std::find(o.entries.begin(), o.entries.end(), e) != o.entries.end();
      EXPECT_EQ(q->DataOrigin(e), set ? "Base/A" : "") << "slot " << o.slot << " entry " << e;
    }
  }
  auto q = env.NewPipe();
  q->SetDataOrigin(1, "x");
  q->SetDataOrigin(60, "x");
  for (int e = 0; e <= 105; ++e) EXPECT_EQ(q->DataOrigin(e), "");
}

TEST_F(PipeObjectTest, LengthsAndElevations) {
  auto p = env.NewPipe();
  p->SetLengthUnits("meters");
  p->SetElevationUnits("meters");
  p->AddLengthSegment(100, 0);
  EXPECT_NEAR(p->LengthTotalFeet(), 328.084f, 1e-3);
  EXPECT_FLOAT_EQ(p->LengthTotal(), 100.0f);

  auto q = env.NewPipe();
  q->AddLengthSegment(3, 10);
  q->AddLengthSegment(2, 10);
  EXPECT_EQ(q->LengthTotalFeet(), 0.0f);
  q->SetLengthUnits("feet");
  EXPECT_FLOAT_EQ(q->LengthTotalFeet(), 5.0f);
  EXPECT_EQ(q->LengthSegmentLengthFeet(1), 0.0f);
  q->SetElevationUnits("feet");
  EXPECT_FLOAT_EQ(q->SinePipe, 1.0f);  // a 10 ft rise over 5 ft
  q->SetBeginElevation(10);
  EXPECT_EQ(q->SinePipe, 0.0f);
  q->SetElevationUnits("meters");
  EXPECT_NEAR(q->BeginElevFeet(), 32.8084f, 1e-4);
  EXPECT_EQ(q->LengthSegmentEndElevFeet(0), q->BeginElevFeet());
  EXPECT_EQ(q->ElevationFeetAt(3), 0.0f);
  q->ClearAllLengthSegments();
  EXPECT_EQ(q->SinePipe, 0.0f);
  EXPECT_FLOAT_EQ(q->LengthTotalFeet(), 5.0f);

  testing::FakeJunctions jcts;
  jcts.jcts = {{1, 0, 0, {}}};
  jcts.jcts[0].units = "meters";
  jcts.jcts[0].elevationFeet = 32.8084f;
  env.ctx.Junctions = &jcts;
  auto r = env.NewPipe();
  r->SetLengthUnits("feet");
  r->SetElevationUnits("feet");
  r->AddLengthSegment(50, 0);
  r->DownstreamJctLabel = 1;
  env.ctx.Prefs.DefaultElevation = 50;
  env.ctx.Prefs.DefaultElevationUnits = "feet";
  r->SetEndElevtionsToJcts();
  EXPECT_EQ(r->BeginElevation(), 50.0f);
  EXPECT_EQ(r->ElevationUnits(), "feet");
  EXPECT_NEAR(r->LengthSegmentEndElev(1), 32.8084f, 1e-3);
}

TEST_F(PipeObjectTest, DesignLimitsAndConstraints) {
  auto p = env.NewPipe();
  p->AddDesignLimit(7, 2, 30, "feet/sec");
  p->AddDesignLimit(10, 1, 20, "psig");
  p->AddDesignLimit(7, 1, 5, "feet/sec");
  float v = -1;
  EXPECT_TRUE(p->DesignAlertExists(18, 1, v));
  EXPECT_FLOAT_EQ(v, 30);
  EXPECT_TRUE(p->DesignAlertExists(18, 0, v));
  EXPECT_FLOAT_EQ(v, 5);
  EXPECT_TRUE(p->DesignAlertExists(12, 0, v));
  EXPECT_NEAR(v, 20 + UnitConverter::DefaultAtmosphericPressurePsia, 1e-4);
  EXPECT_FALSE(p->DesignAlertExists(11, 1, v));
  EXPECT_EQ(v, 0.0f);
  int16_t idx = 0;
  EXPECT_TRUE(p->FindDesignLimit(7, idx));
  EXPECT_EQ(idx, 1);
  p->RemoveDesignLimit(0, 2);
  ASSERT_EQ(p->NumDesignLimits(), 2);
  EXPECT_EQ(p->DesignLimit(2)->MinMax, 1);
  EXPECT_EQ(p->DesignLimit(3), nullptr);

  for (const char* n : {"S1", "S2", "S3"}) p->AddConstraint(n);
  p->DeleteConstraint(1);
  EXPECT_EQ(p->ConstraintName(1), "S3");
  EXPECT_EQ(p->ConstraintName(2), "S2");
  p->ClearConstraints();
  for (const char* n : {" S1 ", "S2", "S3"}) p->AddConstraint(n);
  p->AddConstraint("");
  p->RemoveConstraint("", 1);
  EXPECT_EQ(p->NumConstraints(), 2);
  EXPECT_EQ(p->ConstraintName(1), "S2");
  EXPECT_EQ(p->GetConstraintIndexForPipe("s3"), 0);
  p->ResetContinousConstraintStatus(5);
  EXPECT_EQ(p->ConstraintStatusParamCount, 5);
  p->SetContinousConstraintStatus(2, 5, 7);
  EXPECT_EQ(p->ContinousConstraintStatus(2, 5), 7);
  EXPECT_EQ(p->ContinousConstraintStatus(2, 6), 0);
  p->ClearConstraints();
  p->ResetContinousConstraintStatus(5);
  EXPECT_EQ(p->ConstraintStatusParamCount, 0);
}

TEST_F(PipeObjectTest, CostLists) {
  auto p = env.NewPipe();
  p->ResetCostTypeAmounts(3, 2);
  EXPECT_EQ(p->NumCostTypeAmounts(2), 3);
  EXPECT_EQ(p->CostTypeAmount(0), 0.0);
  EXPECT_EQ(p->CostTypeAmount(1), UndefinedValue(UndefinedKind::NotApplicable));
  p->SetCostTypeAmount(2, 150);
  // Entry 0 is the total of the defined amounts: the "N/A" entries 1 and 3
  // stay out of it.
  EXPECT_EQ(p->CostTypeAmount(0), 150.0);
  EXPECT_EQ(p->CostTypeAmount(3), UndefinedValue(UndefinedKind::NotApplicable));
  EXPECT_EQ(p->CostTypeAmount(4), 0.0);
  p->ResetCostTypeAmounts(2, 5);
  p->SetAddLossCostTypeAmount(1, 20);
  p->SetAddLossCostTypeAmount(2, 5);
  EXPECT_EQ(p->AddLossCostTypeAmount(0), 25.0);
  p->ResetCostTypeAmounts(0, 5);
  EXPECT_EQ(p->AddLossCostTypeAmount(0), 0.0);
  p->SetCostType(2, 1);
  EXPECT_FLOAT_EQ(p->GetCostForType(1, 2), 150.0f);
  EXPECT_EQ(p->GetCostForType(1, 3), 0.0f);
  p->SetCostTypeDBDesc(1, "A");
  p->SetCostTypeDBDesc(1, "B");
  p->SetCostTypeDBDesc(1, "A");
  EXPECT_EQ(p->CostTypeDBDesc(1), "A, B");
  p->AddCostDB("X");
  EXPECT_FALSE(p->IsAllCostDBsSelected());
  p->AddCostDB("Y");
  p->RemoveCostDB("%ALL%");
  EXPECT_EQ(p->CostDBDesc(1), "Y");
}

TEST_F(PipeObjectTest, CopyAtEachLevel) {
  auto src = env.NewPipe();
  src->SetNumber(4);
  src->SetName("Source");
  src->VertexType = 1;
  src->AddVertex(0, 0, 0, 0);
  src->AddVertex(0, 2000, 0, 0);
  src->SetActualXYZ(1, 10, 20, 30);
  src->SetActualXYZ(2, 40, 50, 60);
  src->UpstreamJctLabel = 1;
  src->ShowOnWorkspace = 1;
  src->ShowNameNum = 3;
  src->WorkspaceID = 2;
  src->SetID(3);
  src->SetIDUnits("inches");
  src->Material = "Copper";
  src->SetPipeLossString("800:1:2:-1");
  src->AddConstraint("C1");
  src->AddDesignLimit(7, 2, 10, "feet/sec");
  src->SetHeatTransferModel(2);
  src->HTResistance(2)->ResistanceType = 0;
  src->SetCostMult(1, 50);
  src->StoreCostMult(9, 2);

  struct Case {
    int16_t level;
    bool number, junctions, path, display;
  };
  for (const Case& c : {Case{1, true, true, true, true}, Case{2, true, false, true, true},
                        Case{3, false, false, true, true}, Case{5, false, false, false, false}}) {
    SCOPED_TRACE(c.level);
    auto t = env.NewPipe();
    t->SetNumber(9);
    t->CopyMeFrom(*src, c.level);
    EXPECT_EQ(t->Number(), c.number ? 4 : 9);
    EXPECT_EQ(t->UpstreamJctLabel, c.junctions ? 1 : 0);
    EXPECT_EQ(t->NumVerticies(), c.path ? 2 : 0);
    if (c.path) {
      EXPECT_EQ(t->XActual(2), 40.0f);  // actual coordinates travel with the path
      EXPECT_EQ(t->ZActual(1), 30.0f);
    }
    EXPECT_EQ(t->ShowOnWorkspace, c.display ? 1 : 5);
    EXPECT_EQ(t->WorkspaceID, c.display ? 2 : 1);
    EXPECT_EQ(t->ShowNameNum, 3);
    EXPECT_EQ(t->Name(), "Source");
    EXPECT_EQ(t->Material, "Copper");
    EXPECT_NEAR(t->IDFeet(0), 0.25, 1e-7);
    EXPECT_GT(t->Area(0), 0.0f);
    EXPECT_EQ(t->PipeLossString(), "800:1:2:-1");
    EXPECT_FLOAT_EQ(t->Losses, 2.0f);
    EXPECT_EQ(t->ConstraintName(1), "C1");
    EXPECT_EQ(t->NumDesignLimits(), 1);
    EXPECT_EQ(t->GetCostMult(1), 50.0f);
    EXPECT_EQ(t->NumCostMults(), 4);  // only the types the target has
    EXPECT_FALSE(t->UpdatesSuspended());
    EXPECT_EQ(src->HTResistance(2)->ResistanceType, 2);
  }
}

}  // namespace
}  // namespace korvi
