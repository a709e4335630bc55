// Time-dependent data and events of a junction type: the consistency check
// with the steady input and the text listing (branch and valve).

#include <gtest/gtest.h>

#include <string>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_test_env.h"
#include "model/junctions/valves/jct_valve.h"

namespace korvi::testing {
namespace {

struct BranchModel : JctEnv {
  CJctCommon* jct = nullptr;
  CJctBranch* branch = nullptr;
  BranchModel() {
    jctx.Run.AnalysisType = 0;
    jct = &AddJct(JctTypeNum::Branch, 7);
    branch = jct->JBranch();
    branch->SetBoundaryFlow(10.0f);
    branch->BoundaryFlowUnits = "lbm/sec";
  }
  void Table(int16_t i, std::initializer_list<std::pair<float, float>> points) {
    branch->Transient().ClearAllTransientData(i, false);
    for (auto [t, v] : points) branch->Transient().AddTransientData(i, t, v);
  }
};

TEST(JctTransientData, BranchFirstPointAndRepeatTests) {
  BranchModel m;
  std::string msg = "untouched";
  EXPECT_TRUE(m.branch->SteadyTransientConsistent(*m.jct, msg));  // no table
  EXPECT_EQ(msg, "untouched");
  struct Case {
    float first;
    bool ok;
  };
  for (const Case c : {Case{10.005f, true}, Case{10.02f, false}, Case{-10.0f, false}}) {
    m.Table(0, {{0.0f, c.first}, {5.0f, 1.0f}});
    EXPECT_EQ(m.branch->SteadyTransientConsistent(*m.jct, msg), c.ok) << c.first;
  }
  // Negative values show in the display format's scientific form.
  EXPECT_EQ(msg, "Steady-state branch flow is 10. Initial transient branch flow is -1.00E+01.");
  m.Table(0, {{0.0f, 10.0f}, {5.0f, 5.0f}, {9.0f, 10.0001f}});
  m.branch->Transient().SetRepeatTransient(0, -1);
  EXPECT_FALSE(m.branch->SteadyTransientConsistent(*m.jct, msg));  // 0.001 % apart: the branch is strict
  m.Table(0, {{0.0f, 10.0f}, {5.0f, 5.0f}, {9.0f, 10.0f}});
  EXPECT_TRUE(m.branch->SteadyTransientConsistent(*m.jct, msg));
  m.branch->Transient().PctDependentValues = 1;
  m.Table(0, {{0.0f, 95.0f}, {5.0f, 5.0f}});
  EXPECT_FALSE(m.branch->SteadyTransientConsistent(*m.jct, msg));
  EXPECT_EQ(msg, "Initial transient branch flow percentage should be 100%, but is specified as 95%.");
  m.jctx.Run.AnalysisType = 1;
  EXPECT_TRUE(m.branch->SteadyTransientConsistent(*m.jct, msg));
}

TEST(JctTransientData, ValveRepeatToleranceIsLooser) {
  JctEnv env;
  env.jctx.Run.AnalysisType = 0;
  CJctCommon& j = env.AddJct(JctTypeNum::Valve, 1);
  CJctValve& v = *j.JValve();
  v.SetLossType(0);
  v.SetLossValueUser(100.0f);
  v.Transient().AddTransientData(0, 0.0f, 100.0f);
  v.Transient().AddTransientData(0, 5.0f, 50.0f);
  v.Transient().AddTransientData(0, 9.0f, 100.05f);
  v.Transient().SetRepeatTransient(0, -1);
  std::string msg;
  EXPECT_TRUE(v.SteadyTransientConsistent(j, msg));  // 0.05 % apart passes for a valve
  v.SetLossValueUser(50.0f);
  EXPECT_FALSE(v.SteadyTransientConsistent(j, msg));
  EXPECT_EQ(msg, "Inconsistent input.\r\n\r\nSteady-state Cv is 50.\r\nInitial transient Cv is 100.");
}

TEST(JctTransientData, Listing) {
  BranchModel m;
  m.Table(0, {{0.0f, 3.0f}});
  m.Table(1, {{0.0f, 4.0f}, {1.0f, 4.0f}});
  EXPECT_EQ(m.branch->GetTransientTextData(), "");  // nothing varies

  m.branch->Transient().AbsoluteTime = 3;
  m.Table(1, {{0.0f, 4.0f}, {1.5f, 6.0f}});
  m.branch->Transient().SetEventParameter(1, 17);
  m.branch->Transient().SetEventOperator(1, 0);
  m.branch->Transient().SetEventValue(1, 2.5f);
  m.branch->Transient().SetEventValueUnits(1, "psid");
  m.branch->Transient().SetEventFirstObject(1, 3);
  m.branch->Transient().SetEventFirstLocation(1, 2);
  m.branch->Transient().SetEventSecondObject(1, 4);
  m.branch->Transient().SetEventSecondLocation(1, 1);
  const std::string nl = "\r\n\t";
  const std::string expected = "J7 Transient Data:" + nl + "First Event of Sequential Dual Event Transient Data" +
                               "\r\n" + nl + "Second Event of Sequential Dual Event Transient Data" + nl +
                               "Event Parameter: HGL Diff. Between Pipes" + nl + "Event First Location: Pipe 3 outlet" +
                               nl + "Event Second Location: Pipe 4 inlet" + nl +
                               "Event Criteria: Greater Than 2.5 psid" + nl + "Time\tMass Flow Rate (lbm/sec)" + nl +
                               "0\t4" + nl + "1.5\t6";
  const std::string text = m.branch->GetTransientTextData();
  EXPECT_EQ(text.substr(text.find(" Transient Data:")), expected.substr(expected.find(" Transient Data:")));
}

}  // namespace
}  // namespace korvi::testing
