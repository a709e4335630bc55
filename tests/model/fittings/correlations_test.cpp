// Handbook correlations, item loss coefficients and the tee and wye tables
// and correlations: the documented edge values as one table, and the
// relations that python3-fluids implements alike against its values.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/support/sentinels.h"
#include "model/fittings/add_loss.h"
#include "model/fittings/handbook_losses.h"
#include "model/fittings/tee/tee_coefficients.h"
#include "model/fittings/tee/tee_correlations.h"
#include "model/fittings/tee/tee_loss_tables.h"
#include "tests/model/fittings/fitting_test_support.h"

namespace korvi {
namespace {

using testing::FakePipes;
using testing::NewLibrary;

constexpr double kPi = 3.1415927;

// Diameters in feet at which the handbook fT is a round number.
constexpr double kFt12in = 1.0;          // fT 0.013
constexpr double kFt020 = 1.75 / 12.0;   // fT 0.020 (1.75 in)
constexpr double kFt6in = 0.5;           // fT 0.015

CAddLoss Item(const std::string& line) {
  CAddLoss item;
  int32_t pos = 1;
  item.ParseData(line, pos);
  return item;
}

struct EdgeCase {
  const char* what;
  std::function<double()> value;
  double expected;
  double tolerance;
};

TEST(FittingEdgeValues, CorrelationsItemsAndTeeTables) {
  auto lib = NewLibrary();
  lib->ParseDatabaseLineAndAdd("1,200001,1,2,Gate,A,2,100,N,R,-3,8", 1);
  lib->ParseDatabaseLineAndAdd("1,200002,0,2,Odd,B,0,0,N,R,1,-2", 1);
  FakePipes pipes;
  pipes.Add(1, 1.0, 0.5, lib.get());  // working diameter 0.5 ft
  pipes.Add(2, 1.0, 0.0, lib.get());  // working diameter not yet set

  const CAddLoss k1 = Item("1,600001,0,6,T,S,0,0,N,R,1,0.7");
  const CAddLoss kft30 = Item("1,600002,0,6,T,S,0,0,N,R,-3,30");
  const CAddLoss kd = Item("1,600003,0,6,T,S,0,0,N,R,-4,1,2,feet,None,0.5,2,1,1");
  const CAddLoss kdft = Item("1,600004,0,6,T,S,0,0,N,R,-5,1,2,feet,None,0.5,20,1,10");
  const CAddLoss bend90 = Item("1,101001,1,1,B,r/D=2,1,90,N,R,-6,9");
  const CAddLoss bend180 = Item("1,101002,1,1,B,r/D=2,1,180,N,R,-6,9");
  const CAddLoss bendNoAngle = Item("1,101003,1,1,B,r/D=2,0,180,N,R,-6,9");
  const CAddLoss variable = Item("1,600005,0,6,T,S,0,0,N,R,2");
  const CAddLoss poly = Item("1,600006,0,6,T,S,0,0,N,R,3");
  const double na = UndefinedValue(UndefinedKind::NotApplicable);
  const double fT2 = 0.02;

  const std::vector<EdgeCase> cases = {
      // Fully turbulent friction factor by diameter in inches.
      {"fT 0.5", [] { return GetCraneFrictionFactor(0.5f); }, 0.027, 1e-7},
      {"fT 0.3", [] { return GetCraneFrictionFactor(0.3f); }, 0.027, 1e-7},
      {"fT -2", [] { return GetCraneFrictionFactor(-2.0f); }, 0.027, 1e-7},
      {"fT 0.6", [] { return GetCraneFrictionFactor(0.6f); }, 0.0262, 1e-6},
      {"fT 2.75", [] { return GetCraneFrictionFactor(2.75f); }, 0.018, 1e-7},
      {"fT 9", [] { return GetCraneFrictionFactor(9.0f); }, 0.014, 1e-7},
      {"fT 17", [] { return GetCraneFrictionFactor(17.0f); }, 0.0125, 1e-6},
      {"fT 18", [] { return GetCraneFrictionFactor(18.0f); }, 0.012, 1e-7},
      {"fT 24", [] { return GetCraneFrictionFactor(24.0f); }, 0.012, 1e-7},
      // Bends.
      {"smooth 90 r/D 1", [] { return CalcSmoothBend90K(kFt12in, 1.0); }, 20 * 0.013, 1e-6},
      {"smooth 90 r/D 2.5", [] { return CalcSmoothBend90K(kFt12in, 2.5); }, 12 * 0.013, 1e-6},
      {"smooth 90 r/D 0.5", [] { return CalcSmoothBend90K(kFt12in, 0.5); }, 26 * 0.013, 1e-6},
      {"smooth 90 r/D 24", [] { return CalcSmoothBend90K(kFt12in, 24.0); }, 58 * 0.013, 1e-6},
      {"smooth at 90 = 90", [] { return CalcSmoothBendK(kFt12in, 3.5, 90) - CalcSmoothBend90K(kFt12in, 3.5); }, 0,
       1e-7},
      {"smooth 180 r/D 1", [] { return CalcSmoothBendK(kFt020, 1.0, 180); }, 0.4 + 0.25 * kPi * 0.02 + 0.2, 1e-5},
      {"smooth 45 below 90", [] { return CalcSmoothBendK(kFt020, 1.0, 45) < CalcSmoothBend90K(kFt020, 1.0); }, 1, 0},
      {"mitre 0", [] { return CalcMitreBendK(kFt020, 0); }, 2 * fT2, 1e-6},
      {"mitre 20", [] { return CalcMitreBendK(kFt020, 20); }, 5.333333 * fT2, 1e-6},
      {"mitre 90", [] { return CalcMitreBendK(kFt020, 90); }, 60 * fT2, 1e-6},
      {"mitre 105", [] { return CalcMitreBendK(kFt020, 105); }, 80 * fT2, 1e-5},
      {"bend type 2 at 90", [] { return CalcBendLossFactor(2, kFt020, 90, 0, 1); }, 60 * fT2, 1e-6},
      {"bend type 2 at 30, AR 2", [] { return CalcBendLossFactor(2, kFt020, 30, 0, 2); }, 4 * 8 * fT2, 1e-6},
      {"elbow at 45", [] { return CalcBendLossFactor(1, kFt020, 45, 0, 1); }, 16 * fT2, 1e-6},
      {"elbow at 30", [] { return CalcBendLossFactor(1, kFt020, 30, 0, 1); }, 16 * fT2, 1e-6},
      {"elbow at 135", [] { return CalcBendLossFactor(1, kFt020, 135, 0, 1); }, 16 * fT2, 1e-6},
      {"elbow at 90", [] { return CalcBendLossFactor(1, kFt020, 90, 0, 1); }, 30 * fT2, 1e-6},
      {"smooth type 0 at 90", [] { return CalcBendLossFactor(0, kFt020, 90, 1, 1); }, 20 * fT2, 1e-6},
      {"bend type 3", [] { return CalcBendLossFactor(3, kFt020, 90, 1, 1); }, 0, 0},
      {"bend type 9", [] { return CalcBendLossFactor(9, kFt020, 45, 1, 1); }, 0, 0},
      // Contractions and expansions.
      {"abrupt contraction 0.5", [] { return CalcAbruptContractionK(0.5); }, 1.1892, 1e-4},
      {"abrupt contraction 0", [] { return CalcAbruptContractionK(0); }, 0, 0},
      {"conical contraction 0", [] { return CalcConicalContractionK(0, 30); }, 0, 0},
      {"conical contraction at 45", [] { return CalcConicalContractionK(0.5, 45); },
       0.8 * std::sin(22.5 * kPi / 180) * 0.5 / 0.25, 1e-5},
      {"conical contraction at 60", [] { return CalcConicalContractionK(0.5, 60); },
       0.5 * 0.5 * std::sqrt(0.5) / 0.25, 1e-5},
      {"conical expansion at 46", [] { return CalcConicalExpansionK(0.5, 46); }, 0.25, 1e-7},
      {"conical expansion at 30", [] { return CalcConicalExpansionK(0.5, 30); },
       2.6 * std::sin(15 * kPi / 180) * 0.25, 1e-5},
      {"abrupt expansion", [] { return CalcAbruptExpansionK(0.25); }, 0.5625, 1e-7},
      // Orifices and screens.
      {"sharp orifice within 1 %", [] { return CalcSharpOrificeK(0.5, 0.502, 1); }, 4.369527, 1e-5},
      {"sharp orifice apart", [] { return CalcSharpOrificeK(0.5, 0.6, 1); },
       std::pow(0.707 * std::pow(0.5, 0.375) + 0.4, 2) / 0.25, 1e-5},
      {"sharp orifice AR 2", [] { return CalcSharpOrificeK(0.5, 0.502, 2); }, 4 * 4.369527, 1e-4},
      {"sharp orifice r1 0", [] { return CalcSharpOrificeK(0, 0.5, 1); }, 0, 0},
      {"round orifice rD 0", [] { return CalcRoundEdgedOrificeK(0.5, 0.5, 0, 1); }, 3.388900, 1e-5},
      {"round orifice apart", [] { return CalcRoundEdgedOrificeK(0.5, 0.8, 0, 1); },
       (0.04 + 0.5 * std::pow(0.5, 0.75) + 2 * 0.2 * std::sqrt(0.5 * std::pow(0.5, 0.375))) / 0.25, 1e-5},
      {"screen r1 0", [] { return CalcScreenLossFactor(2, 0, 0.5, 0, 1); }, 0, 0},
      {"screen r2 0", [] { return CalcScreenLossFactor(0, 0.5, 0, 0, 1); }, 0, 0},
      {"wire screen 0.5", [] { return CalcScreenLossFactor(2, 0.5, 0.5, 0, 1); }, 1.65, 1e-6},
      {"silk screen 0.5", [] { return CalcScreenLossFactor(3, 0.5, 0.5, 0, 1); }, 2.05, 1e-6},
      {"perforated sharp = orifice", [] { return CalcScreenLossFactor(0, 0.5, 0.6, 0, 1); },
       CalcSharpOrificeK(0.5, 0.6, 1), 1e-6},
      {"screen type 4", [] { return CalcScreenLossFactor(4, 0.5, 0.5, 0, 1); }, 0, 0},
      // Handbook valve.
      {"valve index 0", [&] { return CalcHandbookValveK(*lib, 0, kFt12in, 1); }, 0, 0},
      {"valve index absent", [&] { return CalcHandbookValveK(*lib, 9, kFt12in, 1); }, 0, 0},
      {"valve negative K", [&] { return CalcHandbookValveK(*lib, 2, kFt12in, 1); }, 0, 0},
      {"valve AR 2", [&] { return CalcHandbookValveK(*lib, 1, kFt12in, 2); }, 4 * 8 * 0.013, 1e-6},
      {"valve by stale index and ID", [&] { return CalcHandbookValveK(*lib, 2, 200001, kFt12in, 1); }, 8 * 0.013,
       1e-6},
      {"valve ID gone", [&] { return CalcHandbookValveK(*lib, 1, 299999, kFt12in, 1); }, 0, 0},
      // Loss coefficient of an item.
      {"model 1", [&] { return k1.CalcLossForItem(1, 3.0f, 5.0, &pipes); }, 0.7, 1e-7},
      {"model -3 working 0.5", [&] { return kft30.CalcLossForItem(1, 0, 0, &pipes); }, 0.45, 1e-6},
      {"model -3 inner fallback", [&] { return kft30.CalcLossForItem(2, 0, 0, &pipes); }, 0.39, 1e-6},
      {"model -3 no pipe D 0", [&] { return kft30.CalcLossForItem(-1, 0, 0, &pipes); }, 0.81, 1e-6},
      {"model -3 unknown pipe", [&] { return kft30.CalcLossForItem(7, 1, 0, &pipes); }, 0.81, 1e-6},
      {"model -4 inside", [&] { return kd.CalcLossForItem(-1, 0.75f, 0); }, 1.5, 1e-6},
      {"model -4 extrapolated", [&] { return kd.CalcLossForItem(-1, 1.25f, 0); }, 0.5, 1e-6},
      {"model -4 inner fallback", [&] { return kd.CalcLossForItem(2, 0, 0, &pipes); }, 1.0, 1e-6},
      {"model -5", [&] { return kdft.CalcLossForItem(-1, 1.0f, 0); }, 10 * 0.013, 1e-6},
      {"model -6 at 90", [&] { return bend90.CalcLossForItem(-1, float(kFt020), 0); }, 12 * fT2, 1e-6},
      {"model -6 at 180", [&] { return bend180.CalcLossForItem(-1, float(kFt020), 0); },
       12 * fT2 + (0.25 * kPi * fT2 * 2 + 6 * fT2), 1e-6},
      {"model -6 no angle", [&] { return bendNoAngle.CalcLossForItem(-1, float(kFt020), 0); }, 9 * fT2, 1e-6},
      {"model 2", [&] { return variable.CalcLossForItem(-1, 1, 0); }, 0, 0},
      {"model 3 known flow", [&] { return poly.CalcLossForItem(-1, 1, 0); }, -1, 0},
      {"model 3 no flow", [&] { return poly.CalcLossForItem(-1, 1, na); }, 0, 0},
      // Rounded straight-run tee tables.
      {"div branch grid", [] { return GetTeeDividingBranchK(1.0f, 0.122f, 90); }, 53.0, 1e-5},
      {"comb branch grid", [] { return GetTeeCombiningBranchK(0.3f, 0.34f, 60); }, 0.42, 1e-6},
      {"div branch 60 table", [] { return GetTeeDividingBranchK60(0.5f, 0.5f); }, 0.84687, 1e-5},
      {"div branch 90 table", [] { return GetTeeDividingBranchK90(0.5f, 0.5f); }, 1.88525, 1e-5},
      {"div branch 75", [] { return GetTeeDividingBranchK(0.5f, 0.5f, 75); }, 1.36606, 1e-5},
      {"comb branch 75", [] { return GetTeeCombiningBranchK(0.5f, 0.5f, 75); }, 1.41293, 1e-5},
      {"comb run 75", [] { return GetTeeCombiningRunK(0.5f, 0.5f, 75); }, 0.14727, 1e-5},
      {"angle 60 = 60 table", [] { return GetTeeCombiningRunK(0.5f, 0.5f, 60) - GetTeeCombiningRunK60(0.5f, 0.5f); },
       0, 1e-7},
      {"angle 45 = 45 table", [] { return GetTeeCombiningRunK(0.5f, 0.5f, 45) - GetTeeCombiningRunK45(0.5f, 0.5f); },
       0, 1e-7},
      {"angle 90 = 90 table", [] { return GetTeeDividingBranchK(0.5f, 0.5f, 90) - GetTeeDividingBranchK90(0.5f, 0.5f); },
       0, 1e-7},
      {"angle 15 extrapolates", [] { return GetTeeCombiningBranchK(0, 0.122f, 15); }, -1.5, 1e-6},
      {"area ratio 1.2 extrapolates", [] { return GetTeeDividingBranchK(0.05f, 1.2f, 30); }, 0.78485, 1e-5},
      {"run 90 flat in r", [] { return GetTeeCombiningRunK(0.001f, 0.05f, 90); }, 0.0012, 1e-6},
      {"q on inner point", [] { return GetTeeCombiningBranchK(0.1f, 0.34f, 45); }, -0.47, 1e-6},
      {"negative kept", [] { return GetTeeCombiningBranchK(0.001f, 1.0f, 45); }, -0.9962, 1e-4},
      {"unusual 90 value", [] { return GetTeeCombiningBranchK90(1.0f, 0.122f); }, 29.0, 1e-6},
      // Tee and wye correlations.
      {"ratio factor -0.5", [] { double r = -0.5; return GetTeeFlowRatioFactor(1, r) + 10 * r; }, 0.6, 1e-6},
      {"ratio factor 1.7", [] { double r = 1.7; return GetTeeFlowRatioFactor(1, r) + 10 * (r - 1); }, 1.2, 1e-6},
      {"ratio clipped to 1", [] { double r = 1.7; GetTeeFlowRatioFactor(1, r); return r; }, 1.0, 0},
      {"ratio 1.0", [] { double r = 1.0; return GetTeeFlowRatioFactor(3, r); }, 1.2, 1e-6},
      {"ratio 0.35 table 1", [] { double r = 0.35; return GetTeeFlowRatioFactor(1, r); }, 0.875, 1e-6},
      {"ratio 0.05 table 2", [] { double r = 0.05; return GetTeeFlowRatioFactor(2, r); }, 0.8, 1e-6},
      {"ratio 0.95 table 2", [] { double r = 0.95; return GetTeeFlowRatioFactor(2, r); }, 1.1, 1e-6},
      {"ratio 0.9 table 2", [] { double r = 0.9; return GetTeeFlowRatioFactor(2, r); }, 1.3, 1e-6},
      {"table 5", [] { double r = 0.4; return GetTeeFlowRatioFactor(5, r); }, 0, 0},
      {"comb branch factor r 0.35", [] { return GetTeeCombiningBranchFactor(0.9f, 0.35f); }, 1.0, 0},
      {"comb branch factor w 0.4", [] { return GetTeeCombiningBranchFactor(0.4f, 0.5f); }, 0.54, 1e-6},
      {"comb branch factor w 0.41", [] { return GetTeeCombiningBranchFactor(0.41f, 0.5f); }, 0.55, 1e-7},
      {"div branch factor 0.3/0.4", [] { return GetTeeDividingBranchFactor(0.4f, 0.3f); }, 0.82, 1e-6},
      {"div branch factor 0.3/0.5", [] { return GetTeeDividingBranchFactor(0.5f, 0.3f); }, 0.85, 1e-7},
      {"div branch factor 0.5/0.6", [] { return GetTeeDividingBranchFactor(0.6f, 0.5f); }, 0.64, 1e-6},
      {"div branch factor 0.5/0.7", [] { return GetTeeDividingBranchFactor(0.7f, 0.5f); }, 0.6, 1e-7},
      {"div run factor r 0.4", [] { return GetTeeDividingRunFactor(0.9f, 0.4f); }, 0.4, 1e-7},
      {"div run factor 0.25", [] { return GetTeeDividingRunFactor(0.25f, 0.5f); }, -1.0, 1e-7},
      {"div run factor 0.5", [] { return GetTeeDividingRunFactor(0.5f, 0.5f); }, 0.0, 1e-7},
      {"div run factor 1", [] { return GetTeeDividingRunFactor(1.0f, 0.5f); }, 0.3, 1e-7},
      {"angle factor 15", [] { return GetTeeAngleFactor(15); }, 0.04, 1e-7},
      {"angle factor 30", [] { return GetTeeAngleFactor(30); }, 0.16, 1e-7},
      {"angle factor 50", [] { return GetTeeAngleFactor(50); }, 0.4533, 1e-4},
      {"angle factor 75", [] { return GetTeeAngleFactor(75); }, 0.82, 1e-6},
      {"angle factor 90", [] { return GetTeeAngleFactor(90); }, 1.0, 1e-7},
      {"angle factor 10", [] { return GetTeeAngleFactor(10); }, 0.0, 1e-7},
      {"angle factor 7.5", [] { return GetTeeAngleFactor(7.5f); }, -0.02, 1e-7},
      {"angle factor 120", [] { return GetTeeAngleFactor(120); }, 1.36, 1e-6},
      {"run K first column at 60", [] { return GetAreaChangeTeeRunK(0.9f, 0.45f, 60); }, 3.2, 1e-5},
      {"run K at 90", [] { return GetAreaChangeTeeRunK(0.9f, 0.45f, 90); }, 3.6, 1e-5},
      {"run K 0.3/0.5 at 90", [] { return GetAreaChangeTeeRunK(0.3f, 0.5f, 90); }, 0.23, 1e-6},
      {"run K 0.3/0.5 at 45", [] { return GetAreaChangeTeeRunK(0.3f, 0.5f, 45); }, 0.16, 1e-6},
      {"run K 0.3/0.5 at 75", [] { return GetAreaChangeTeeRunK(0.3f, 0.5f, 75); }, 0.195, 1e-6},
      {"run K x 1.25", [] { return GetAreaChangeTeeRunK(0.5f, 0.4f, 90); }, 0.15, 1e-6},
      {"run K last column", [] { return GetAreaChangeTeeRunK(2.5f, 1.0f, 90); }, 0.525, 1e-5},
      {"run K above 90", [] { return GetAreaChangeTeeRunK(0.9f, 0.45f, 120); }, 4.0, 1e-5},
      {"run correction 0.15/20", [] { return GetAreaChangeTeeRunCorrection(0.15f, 20); }, 0, 0},
      {"run correction 0.05/45", [] { return GetAreaChangeTeeRunCorrection(0.05f, 45); }, 0.005, 1e-6},
      {"run correction 0.4/75", [] { return GetAreaChangeTeeRunCorrection(0.4f, 75); }, 0.1912, 1e-4},
      {"run correction 0.33/60", [] { return GetAreaChangeTeeRunCorrection(0.33f, 60); }, 0.1, 1e-6},
      {"branch correction 0.19", [] { return GetAreaChangeTeeBranchCorrection(0.19f, 90); }, 0, 0},
      {"branch correction 0.25/50", [] { return GetAreaChangeTeeBranchCorrection(0.25f, 50); }, 0, 0},
      {"branch correction 0.25/75", [] { return GetAreaChangeTeeBranchCorrection(0.25f, 75); }, 0.0692, 1e-4},
      {"branch correction 0.4/40", [] { return GetAreaChangeTeeBranchCorrection(0.4f, 40); }, 0, 0},
      {"branch correction 0.4/50", [] { return GetAreaChangeTeeBranchCorrection(0.4f, 50); }, 0.0137, 1e-4},
      {"branch correction 0.4/90", [] { return GetAreaChangeTeeBranchCorrection(0.4f, 90); }, 0.2206, 1e-4},
      {"branch correction 0.6/90", [] { return GetAreaChangeTeeBranchCorrection(0.6f, 90); }, 0.2794, 1e-4},
  };
  for (const EdgeCase& c : cases) EXPECT_NEAR(c.value(), c.expected, c.tolerance) << c.what;
}

TEST(TeeCoefficients, FlowPathCoefficientsOfEachTeeAndWye) {
  const std::vector<EdgeCase> cases = {
      {"angle pattern 1", [] { return TeeWorkingAngle(1, 45); }, 90, 0},
      {"angle pattern 4", [] { return TeeWorkingAngle(4, 120); }, 60, 0},
      {"angle pattern 2", [] { return TeeWorkingAngle(2, 45); }, 45, 0},
      {"angle pattern 3 capped", [] { return TeeWorkingAngle(3, 120); }, 90, 0},
      {"flow ratio floor", [] { return ClampTeeFlowRatio(0.0f); }, 0.001, 1e-9},
      {"flow ratio cap", [] { return ClampTeeFlowRatio(1.5f); }, 1.0, 0},
      {"sharp dividing branch", [] { return SharpTeeDividingBranchKPrime(0.5f, 0.5f, 90); }, 1.4, 1e-6},
      {"sharp dividing run", [] { return SharpTeeDividingRunKPrime(0.25f, 0.5f); }, -0.0625, 1e-7},
      {"sharp combining branch", [] { return SharpTeeCombiningBranchKPrime(0.5f, 0.5f, 90); }, 0.825, 1e-6},
      {"area-change dividing branch", [] { return AreaChangeTeeDividingBranchKPrime(0.5f, 0.5f, 90); }, 1.0, 1e-6},
      {"area-change dividing run", [] { return AreaChangeTeeDividingRunKPrime(0.3f, 0.5f, 75); }, 0.195, 1e-6},
      {"area-change combining branch", [] { return AreaChangeTeeCombiningBranchKPrime(0.5f, 0.5f, 0.5f, 90); },
       1.25, 1e-6},
      {"area-change combining run", [] { return AreaChangeTeeCombiningRunKPrime(0.5f, 0.5f, 0.5f, 90); }, 1.25,
       1e-6},
      {"wye dividing leg", [] { return WyeDividingLegKPrime(0.5f, 0.5f, 45); }, 0.64 + 1 - 2 * std::cos(kPi / 4),
       1e-6},
  };
  for (const EdgeCase& c : cases) EXPECT_NEAR(c.value(), c.expected, c.tolerance) << c.what;
}

TEST(TeeCorrelations, FloatingPointFaultsReachTheCaller) {
  // A zero area ratio divides by zero; a flow ratio that is not a number has
  // no place in the table.  Neither may come back as a value.
  EXPECT_THROW(GetAreaChangeTeeRunK(0.3f, 0.0f, 90), std::domain_error);
  EXPECT_THROW(GetAreaChangeTeeRunK(0.0f, 0.0f, 45), std::domain_error);
  double nan = std::nan("");
  EXPECT_THROW(GetTeeFlowRatioFactor(1, nan), std::domain_error);
}

TEST(TeeFlowPattern, CodesFollowTheDirectionSigns) {
  struct Case {
    int16_t sa, sb, sc, code;
  };
  const std::vector<Case> cases = {
      {1, -1, -1, 1}, {1, 0, -1, 1}, {1, -1, 0, 1}, {1, 0, 0, 1},  {0, -1, 1, 2}, {1, -1, 1, 2},
      {-1, 1, -1, 3}, {0, 1, 0, 3},  {-1, 0, 1, 4}, {-1, 1, 1, 4}, {-1, -1, 1, 5}, {1, 1, -1, 6},
      {0, 0, 0, 0},   {-1, -1, -1, 0}, {1, 1, 1, 0}, {0, 0, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TeeFlowPatternCode(c.sa, c.sb, c.sc), c.code) << c.sa << " " << c.sb << " " << c.sc;
}

// The relations shared with python3-fluids (tools/gen_fittings_fixture.py).
TEST(FittingFluidsCrossCheck, SameRelationsGiveTheReferenceValues) {
  std::ifstream in(std::string(KORVI_SOURCE_DIR) + "/tests/model/fittings/fixtures/fluids_reference.csv");
  ASSERT_TRUE(in) << "fixture missing";
  std::string line;
  std::getline(in, line);
  int rows = 0;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::stringstream ss(line);
    std::string kind, f;
    std::vector<double> v;
    std::getline(ss, kind, ',');
    while (std::getline(ss, f, ',')) v.push_back(std::stod(f));
    ASSERT_EQ(v.size(), 5u) << line;
    const double a = v[0], b = v[1], c = v[2], expected = v[3], tol = v[4];
    const double D = kFt020;
    const double fT = GetCraneFrictionFactor(static_cast<float>(12 * D));
    double ours = 0.0;
    if (kind == "mitre_kft") {
      ours = CalcMitreBendK(D, a) / fT;
    } else if (kind == "bend90_kft") {
      ours = CalcSmoothBend90K(D, a) / fT;
    } else if (kind == "bend_angle_term") {
      const double n = b / 90.0;
      ours = (CalcSmoothBendK(D, a, b) - CalcSmoothBend90K(D, a) * (1 + 0.5 * (n - 1))) / fT;
    } else if (kind == "conical_contraction") {
      // The handbook's K1 refers to the larger pipe; ours to the smaller one.
      ours = CalcConicalContractionK(a, b) * a * a;
    } else if (kind == "conical_expansion") {
      ours = CalcConicalExpansionK(a, b);
    } else if (kind == "abrupt_expansion") {
      ours = CalcAbruptExpansionK(a);
    } else if (kind == "tee_div_branch") {
      ours = SharpTeeDividingBranchKPrime(float(a), float(b), float(c));
    } else if (kind == "tee_div_run") {
      ours = SharpTeeDividingRunKPrime(float(a), float(b));
    } else if (kind == "tee_conv_branch") {
      ours = SharpTeeCombiningBranchKPrime(float(a), float(b), float(c));
    } else {
      ADD_FAILURE() << "unknown kind " << kind;
    }
    EXPECT_NEAR(ours, expected, tol * std::max(1.0, std::fabs(expected)) + 2e-6) << line;
    ++rows;
  }
  EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace korvi
