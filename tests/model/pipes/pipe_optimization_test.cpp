// Optimization data of a pipe: link resolution, mapping the optimum onto a
// range set, the transfer of the optimum, and the optimization archive.

#include <gtest/gtest.h>

#include "common/support/sentinels.h"
#include "model/pipes/pipe_optimization.h"
#include "pipe_test_env.h"

namespace korvi {
namespace {

using testing::PipeEnv;

class FakeRangeSets : public PipeRangeSets {
 public:
  struct Set {
    std::string name, material;
    bool continuous = false;
    int16_t geometry = 0;
    std::vector<RangeSetSize> sizes;
  };
  std::vector<Set> sets;
  int16_t GetRangeSetIndex(const std::string& name) const override {
    for (size_t i = sets.size(); i > 0; --i)
      if (sets[i - 1].name == name) return static_cast<int16_t>(i);
    return 0;
  }
  bool IsContinuous(int16_t s) const override { return sets[static_cast<size_t>(s - 1)].continuous; }
  int16_t Geometry(int16_t s) const override { return sets[static_cast<size_t>(s - 1)].geometry; }
  std::string Material(int16_t s) const override { return sets[static_cast<size_t>(s - 1)].material; }
  int16_t NumSizes(int16_t s) const override {
    return static_cast<int16_t>(sets[static_cast<size_t>(s - 1)].sizes.size());
  }
  RangeSetSize SizeEntry(int16_t s, int16_t i) const override {
    return sets[static_cast<size_t>(s - 1)].sizes[static_cast<size_t>(i - 1)];
  }
};

class PipeOptimizationTest : public ::testing::Test {
 protected:
  PipeOptimizationTest() {
    sets.sets = {{"Steel 40", "Steel", false, 0, {{"2 inch", "40", 0.1723f, 0, 0}, {"3 inch", "40", 0.2557f, 0, 0}}},
                 {"Ducts", "Sheet", false, 4, {{"24x12", "G", 0, 2.0f, 1.0f}}},
                 {"Cont", "Steel", true, 0, {}}};
    env.ctx.RangeSets = &sets;
  }
  CPipe& Pipe(int16_t number, int16_t level, int16_t link) {
    CPipe& p = *env.pipes.AddNewPipe();
    p.UpdateTagOnly(number);
    p.OptimizeFlag = level;
    p.SetLinkData(link);
    return p;
  }
  PipeEnv env;
  FakeRangeSets sets;
};

TEST_F(PipeOptimizationTest, UltimateLinkPipe) {
  CPipe& basis = Pipe(1, 5, -1);
  CPipe& linked = Pipe(2, 5, 1);
  CPipe& dependentOfLinked = Pipe(3, 1, 2);
  CPipe& dependentOfBasis = Pipe(4, 1, 1);
  CPipe& free = Pipe(5, 5, 0);
  CPipe& gone = Pipe(6, 5, 99);
  CPipe& costOnly = Pipe(7, 3, 0);
  CPipe& costBasis = Pipe(8, 2, -1);
  struct Case {
    CPipe* pipe;
    bool allow;
    int16_t expected;
  };
  const Case cases[] = {{&basis, true, basis.PipeIndex}, {&basis, false, -1},
                        {&linked, true, basis.PipeIndex}, {&dependentOfLinked, true, basis.PipeIndex},
                        {&dependentOfBasis, false, basis.PipeIndex}, {&free, true, -1},
                        {&gone, true, -1}, {&costOnly, true, -1},
                        {&costBasis, true, costBasis.PipeIndex}};
  for (const Case& c : cases)
    EXPECT_EQ(c.pipe->GetUltimateLinkPipeIndex(c.allow), c.expected) << "pipe " << c.pipe->Number();
}

TEST_F(PipeOptimizationTest, LinkingTakesTheRangeSetAndASizeInIt) {
  CPipe& basis = Pipe(1, 5, -1);
  basis.SetPipeSizeRangeName("Steel 40");
  basis.Material = "Steel";
  basis.Size = "3 inch";
  basis.MaterialType = "40";
  CPipe& p = Pipe(2, 5, 0);
  p.Material = "Copper";
  p.SetLinkData(1);
  EXPECT_EQ(p.PipeSizeRangeName(), "Steel 40");
  EXPECT_EQ(p.MST(), "Steel 3 inch 40");
  CPipe& q = Pipe(3, 5, 0);
  q.Material = "Steel";
  q.Size = "2 inch";
  q.MaterialType = "40";
  q.SetLinkData(1);
  EXPECT_EQ(q.Size, "2 inch");  // already a size of the set
  basis.UpdateRangeSetForLinkedPipes();
  EXPECT_EQ(q.Size, "2 inch");  // a size of the set stays
  q.Size = "10 inch";
  basis.UpdateRangeSetForLinkedPipes();
  EXPECT_EQ(q.Size, "3 inch");
  EXPECT_EQ(p.Size, "3 inch");
}

TEST_F(PipeOptimizationTest, OptimumMapsOntoTheRangeSet) {
  struct Case {
    float diameter;
    const char* size;
  };
  for (const Case& c : {Case{0.1723f * 1.0005f, "2 inch"}, Case{0.1723f * 1.002f, "Unavailable"},
                        Case{0.2557f, "3 inch"}}) {
    CPipe& p = Pipe(1, 5, 0);
    p.SetPipeSizeRangeName("Steel 40");
    p.IDFeetSet(c.diameter, DiaView::Solver);
    p.UpdateOptimizedParams();
    EXPECT_EQ(p.SolverSize, c.size) << c.diameter;
  }
  CPipe& duct = Pipe(2, 5, 0);
  duct.SetGeometry(PipeGeometry::RectangularDuct);
  duct.SetPipeSizeRangeName("Ducts");
  duct.DuctWidthFeetSet(1.0, DiaView::Solver);
  duct.DuctHeightFeetSet(2.0, DiaView::Solver);
  duct.ContinuousWidthFt = 1.1f;
  duct.ContinuousHeightFt = 2.1f;
  duct.UpdateOptimizedParams();
  EXPECT_EQ(duct.SolverSize, "24x12");
  EXPECT_FLOAT_EQ(static_cast<float>(duct.DuctWidthFeet(1)), 2.0f);
  EXPECT_FLOAT_EQ(duct.ContinuousWidthFt, 2.1f);
  CPipe& fixed = Pipe(3, 2, 0);
  fixed.UpdateOptimizedParams();
  EXPECT_EQ(fixed.SolverSize, "N/A");
}

TEST_F(PipeOptimizationTest, TransferOfTheOptimumAndBack) {
  CPipe& p = Pipe(1, 5, 0);
  p.Material = "Steel";
  p.Size = "2 inch";
  p.MaterialType = "40";
  p.SetID(2);
  p.SetIDUnits("inches");
  p.SetPipeSizeRangeName("Cont");
  p.IDFeetSet(0.3, DiaView::Solver);
  p.UpdateOptimizedParams();
  EXPECT_EQ(p.SolverSize, "Unavailable");
  p.SetPipeSizeToOptimum(false);
  EXPECT_EQ(p.Size, "Unavailable");
  EXPECT_FLOAT_EQ(p.ID(), 2.0f);
  EXPECT_NEAR(p.IDFeet(0), 0.3, 1e-6);
  p.SetPipeSizeToOptimum(true);
  EXPECT_EQ(p.Size, "2 inch");
  EXPECT_NEAR(p.IDFeet(0), 2.0 / 12, 1e-6);
  CPipe& fixed = Pipe(2, 3, 0);
  fixed.Size = "4 inch";
  fixed.SolverSize = "6 inch";
  fixed.SetPipeSizeToOptimum(false);
  EXPECT_EQ(fixed.Size, "4 inch");
}

TEST_F(PipeOptimizationTest, ArchiveLines) {
  CPipe& none = Pipe(7, 0, 0);
  EXPECT_EQ(none.ArchiveOptimizationOutput(), "7,1,0,0,0");
  CPipe& objective = Pipe(3, 3, 0);
  EXPECT_EQ(objective.ArchiveOptimizationOutput(), "3,1,3");

  CPipe& p = Pipe(5, 5, -1);
  p.Material = "Steel, carbon";
  p.SolverSize = "2 inch";
  p.SolverMaterialType = "40";
  p.IDFeetSet(0.1723, DiaView::Solver);
  p.ContinuousDiaFt = 0.18f;
  p.DiaNumDiscreteFromCont = -1;
  p.ResetCostTypeAmounts(2, 2);
  p.SetCostType(1, 1);
  p.SetCostTypeAmount(1, 1250.5);
  p.SetCostTypeDBDesc(1, "DB A");
  p.SetCostTypeDBDesc(1, "DB B");
  p.SetCostType(2, 2);  // amount stays N/A
  p.ResetCostTypeAmounts(1, 5);
  p.SetAddLossCostType(1, 1);
  p.SetAddLossCostTypeAmount(1, 80);
  p.AddConstraint("C1");
  p.AddConstraint("C2");
  p.ResetContinousConstraintStatus(2);
  p.SetContinousConstraintStatus(2, 1, 3);
  const std::string line = p.ArchiveOptimizationOutput();

  CPipe& q = Pipe(5, 5, -1);
  q.AddConstraint("C1");
  q.AddConstraint("C2");
  q.UnarchiveOptimizationOutput(line);
  EXPECT_EQ(q.Material, "Steel, carbon");
  EXPECT_EQ(q.SolverSize, "2 inch");
  EXPECT_FLOAT_EQ(static_cast<float>(q.IDFeet(1)), 0.1723f);
  EXPECT_EQ(q.DiaNumDiscreteFromCont, -1);
  EXPECT_EQ(q.NumCostTypeAmounts(2), 2);
  EXPECT_DOUBLE_EQ(q.CostTypeAmount(1), 1250.5);
  EXPECT_EQ(q.CostTypeDBDesc(1), "DB A, DB B");
  EXPECT_LT(q.CostTypeAmount(2), UndefinedValue(UndefinedKind::NoValue, true));
  EXPECT_DOUBLE_EQ(q.GetCostForType(1, 2), 1250.5);
  EXPECT_EQ(q.AddLossCostTypeAmount(1), 80);
  EXPECT_EQ(q.ContinousConstraintStatus(2, 1), 3);
  // Amounts come back in single precision: the N/A amount is the nearest
  // Single, still below the test bound.
  EXPECT_NE(q.ArchiveOptimizationOutput().find(",2,-9.0000001354272E+29,"), std::string::npos);

  CPipe& r = Pipe(5, 2, 0);  // read with the layout of its own level
  r.UnarchiveOptimizationOutput("5,1,2,1,9,77,DB,0,0,0");
  EXPECT_EQ(r.CostType(1), 9);
  EXPECT_EQ(r.ConstraintStatusParamCount, 0);

  struct Value {
    int16_t id;
    const char* line;
    const char* expected;
    bool err;
  };
  env.ctx.OptimizationLevel = 5;
  const Value values[] = {{1, "5,1,5,0.1,0.2,0,Steel,2 inch,40,-1,0,0,0,-1,0,0", "Steel", false},
                          {7, "5,1,5,0.1,0.2,0,Steel,2 inch,40,-1,0,0,0,-1,0,0", "Basis pipe", false},
                          {7, "5,1,5,0.1,0.2,0,Steel,2 inch,40,3,0,0,0,-1,0,0", "Linked to P3", false},
                          {14, "5,1,5,0.1,0.2,0,Steel,2 inch,40,-1,0,0,0,-1,0,0", "-1", false},
                          {14, "5,1,5,0.1,0.2,4,Steel,2 inch,40,-1,0,0,0,-1,2,0", "N/A", false},
                          {15, "5,1,5,0.1,0.2,4,Steel,2 inch,40,-1,0,0,0,-1,2,0", "+2", false},
                          {16, "5,1,5,0.1,0.2,4,Steel,2 inch,40,-1,0,0,0,-1,2,0", "0", false},
                          {2, "5,1,2,0,0,0", "N/A", false},
                          {4, "5,1,5,0.1,0.2,0,Steel,2 inch,40,-1,0,0,0,-1,0,0", "N/A", true}};
  for (const Value& v : values) {
    std::string out;
    bool err = false;
    p.GetOptArchiveOutputValue(v.line, v.id, out, err);
    EXPECT_EQ(out, v.expected) << v.id << " " << v.line;
    EXPECT_EQ(err, v.err) << v.id;
  }
  EXPECT_EQ(GetPipeLinkStatusText(4, 1, 6), "Dependent Linked to P6");
  EXPECT_EQ(GetPipeLinkStatusText(3, 5, -1), "N/A");
}

}  // namespace
}  // namespace korvi
