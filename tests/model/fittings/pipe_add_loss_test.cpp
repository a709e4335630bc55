// A pipe's fittings list: the loss string, merging, area changes, the total
// K with its static cache, and items followed by ID across library changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/support/sentinels.h"
#include "common/text/number_conversion.h"
#include "model/fittings/handbook_losses.h"
#include "model/fittings/pipe_add_loss.h"
#include "tests/model/fittings/fitting_test_support.h"

namespace korvi {
namespace {

using testing::FakePipes;
using testing::NewLibrary;

const double kNA = UndefinedValue(UndefinedKind::NotApplicable);

std::unique_ptr<CAddLossMgr> SampleLibrary() {
  auto lib = NewLibrary();
  lib->ParseDatabaseLineAndAdd("1,201003,1,2,Globe,A,2,100,N,R,1,0.5", 1);   // K 0.5
  lib->ParseDatabaseLineAndAdd("1,202001,1,2,Gate,A,2,100,N,R,-3,8", 1);     // 8 fT
  lib->ParseDatabaseLineAndAdd("1,101001,1,1,Elbow,None,1,90,N,R,-3,30", 1);  // 30 fT
  lib->ParseDatabaseLineAndAdd("1,600010,0,6,Pump,P,0,0,N,R,3", 1);          // dynamic
  return lib;
}

TEST(PipeLossString, TheExampleParsesAndBuildsBackUnchanged) {
  ScopedRegionalSymbols comma(",", ".");  // the string always uses "."
  auto lib = SampleLibrary();
  const std::string example = "1:1:30:0.5 201003:2 800:1:2.5:-1";
  CPipeAddLoss list(lib.get());
  list.ParseLossString(example, false);
  ASSERT_EQ(list.NumAddLosses(), 3);
  EXPECT_EQ(list.LossID(1), 1);
  EXPECT_EQ(list.Angle(1), 30.0f);
  EXPECT_EQ(list.AreaRatio(1), 0.5f);
  EXPECT_EQ(list.LossCategory(2), 2);
  EXPECT_EQ(list.Quantity(2), 2);
  EXPECT_EQ(list.LossIndex(2), 1);
  EXPECT_EQ(list.Angle(3), 2.5f);
  EXPECT_EQ(list.BuildLossString(), example);
}

TEST(PipeLossString, ParsingMergesSkipsExtraBlanksAndStopsAtABadID) {
  auto lib = SampleLibrary();
  struct Case {
    std::string in;
    std::string built;
  };
  const std::vector<Case> cases = {
      {"201003:1 201003:2", "201003:3"},
      {"1:1:30:0.5 1:1:30:0.5", "1:1:30:0.5 1:1:30:0.5"},
      {"800:1:2:-1 800:1:3:-1", "800:1:5:-1"},
      // Extra blanks separate nothing: no entry after them is lost.
      {"201003:1  202001:1", "201003:1 202001:1"},
      {"100001:2  800:1:1.5:-1", "100001:2 800:1:1.5:-1"},
      {"  201003:1", "201003:1"},
      {"201003:1   ", "201003:1"},
      {"201003:1 ", "201003:1"},
      {"None", ""},
      {"(None)", ""},
      {"NA", ""},
      {"", ""},
      {"101001:2:45:0.5", "101001:2"},
      {"555555:4 201003:1", "555555:4 201003:1"},  // unknown IDs stay
      {"201003:1 abc:2 202001:1", "201003:1"},
      {"2:1:30", "2:1:30:0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    CPipeAddLoss list(lib.get());
    list.ParseLossString(c.in, false);
    EXPECT_EQ(list.BuildLossString(), c.built);
  }
  CPipeAddLoss list(lib.get());
  list.ParseLossString("201003:1", false);
  list.ParseLossString("None", true);
  list.ParseLossString("202001:2", true);
  EXPECT_EQ(list.BuildLossString(), "201003:1 202001:2");
  EXPECT_EQ(list.Quantity(0), 0);
  EXPECT_EQ(list.LossID(9), 0);
  list.RemoveLoss(0);
  list.RemoveLoss(3);
  EXPECT_EQ(list.NumAddLosses(), 2);
  list.RemoveLoss(1);
  EXPECT_EQ(list.BuildLossString(), "202001:2");
}

TEST(PipeLossString, AreaChangesAndAdditionalK) {
  auto lib = SampleLibrary();
  struct Case {
    std::string entry;
    float k;
  };
  const std::vector<Case> cases = {
      {"1:2:0:0.5", 2 * 1.189207f},
      {"2:1:0:0.5", 1.0f},
      {"3:1:0:2", 1.189207f / 4},
      {"4:1:0:2", 0.25f},
      {"1:1:179.6:0.5", 1.189207f},  // rounds to 180: abrupt
      {"1:1:44.5:0.5", CalcConicalContractionK(0.5, 44)},
      {"2:1:30:0", 0.0f},
      {"3:1:0:0", 0.0f},
      {"1:1:30:0", 0.0f},
      {"4:1:0:0", 0.0f},
      {"800:5:2.5:-1", 2.5f},
      {"7:1:30:0.5", 0.0f},
      // An angle field beyond the 16-bit range is no transition angle: the
      // area change counts as abrupt, and a large additional K stays itself.
      {"1:1:40000:0.5", 1.189207f},
      {"800:1:40000:-1", 40000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    CPipeAddLoss list(lib.get());
    list.ParseLossString(c.entry, false);
    EXPECT_NEAR(list.CalcSpecialAddLoss(1), c.k, 1e-5);
  }
  EXPECT_FLOAT_EQ(CalcAreaChangeK(5, 0, 0.5f), 0.0f);
  EXPECT_EQ(GetAreaChangeAngleFromText("Contraction to Smaller Area, angle=30 deg., AR=0.5\t1.00\t1"), 30);
  EXPECT_EQ(GetAreaChangeAngleFromText("Expansion to Pipe Area, Abrupt, AR=0.5\t1.00\t1"), 0);
  EXPECT_FLOAT_EQ(GetAreaChangeRatioFromText("X, Abrupt, ar=0.25\t1.00\t1"), 0.25f);
  EXPECT_EQ(GetListItemTrailingNumber("X, Abrupt, AR=0.25\t1.00\t 7 "), 7);
  EXPECT_EQ(GetListItemTrailingNumber("no tab"), 0);
  EXPECT_EQ(GetListItemTrailingNumber(""), 0);
}

TEST(PipeTotalK, FullTotalCachesTheStaticPart) {
  auto lib = SampleLibrary();
  CPipeAddLoss list(lib.get());
  list.ParseLossString("201003:2 800:1:1.5:-1", false);
  EXPECT_FLOAT_EQ(list.CalcTotalK(false, -1, 1.0f, kNA), 2.5f);
  EXPECT_FLOAT_EQ(list.StaticTotalK(), 2.5f);
  EXPECT_TRUE(list.AllKsAreSet);
  EXPECT_TRUE(list.AreAllLossesStatic());
  EXPECT_FLOAT_EQ(list.CalcTotalK(true, -1, 1.0f, 0.0), 2.5f);

  // A dynamic entry (no K formula: negative with a known flow) counts 0 and
  // keeps the full total from being cached as complete.
  CPipeAddLoss dyn(lib.get());
  dyn.ParseLossString("600010:1 201003:1", false);
  EXPECT_TRUE(dyn.DynamicKFlag(1));
  EXPECT_FALSE(dyn.AreAllLossesStatic());
  EXPECT_FLOAT_EQ(dyn.CalcTotalK(false, -1, 1.0f, kNA), 0.5f);
  EXPECT_FALSE(dyn.AllKsAreSet);
  EXPECT_FLOAT_EQ(dyn.CalcTotalK(true, -1, 1.0f, 0.0), 0.5f);

  CPipeAddLoss empty(lib.get());
  EXPECT_EQ(empty.BuildLossString(), "");
  EXPECT_FLOAT_EQ(empty.CalcTotalK(false, -1, 1.0f, kNA), 0.0f);
}

TEST(PipeTotalK, DynamicOnlyTotalFollowsTheWorkingDiameter) {
  auto lib = SampleLibrary();
  FakePipes pipes;
  CPipeAddLoss& list = pipes.Add(1, 1.0, 1.0, lib.get());
  list.ParseLossString("202001:1 101001:1", false);  // 38 fT in all
  // The pipe refreshes its static total at its inner diameter (12 in).
  EXPECT_NEAR(list.CalcTotalK(false, -1, 1.0f, kNA), 38 * 0.013, 1e-6);
  EXPECT_NEAR(list.CalcTotalK(true, 1, 0.0f, 0.0), 38 * 0.013, 1e-6);
  // The optimizer gives the pipe a 6-inch working diameter: the solver's K
  // must be that of the 6-inch pipe, not the cached 12-inch total.
  pipes.SetWorking(1, 0.5);
  EXPECT_NEAR(list.CalcTotalK(true, 1, 0.0f, 0.0), 38 * 0.015, 1e-6);
  pipes.SetWorking(1, 0.0);  // not set: the inner diameter counts
  EXPECT_NEAR(list.CalcTotalK(true, 1, 0.0f, 0.0), 38 * 0.013, 1e-6);
}

TEST(PipeTotalK, EntriesFindTheirItemByIdAfterTheLibraryChanges) {
  auto lib = SampleLibrary();
  CPipeAddLoss list(lib.get());
  list.ParseLossString("202001:1", false);  // library index 2, 8 fT
  ASSERT_EQ(list.LossIndex(1), 2);
  EXPECT_NEAR(list.CalcTotalK(false, -1, 1.0f, kNA), 8 * 0.013, 1e-6);
  // Deleting the item before it moves the gate valve to index 1 and the
  // elbow (30 fT) to index 2: the list must keep the gate valve's K.
  lib->DeleteAddLossItem(1);
  EXPECT_EQ(list.LossIndex(1), 1);
  EXPECT_NEAR(list.CalcTotalK(true, -1, 1.0f, 0.0), 8 * 0.013, 1e-6);
  EXPECT_NEAR(list.CalcTotalK(false, -1, 1.0f, kNA), 8 * 0.013, 1e-6);
  // Library refilled in another order: still found by ID.
  lib->ClearDBLossItems();
  lib->SetCategoryParentMgr(lib.get());
  lib->ParseDatabaseLineAndAdd("1,101001,1,1,Elbow,None,1,90,N,R,-3,30", 1);
  lib->ParseDatabaseLineAndAdd("1,600010,0,6,Pump,P,0,0,N,R,3", 1);
  lib->ParseDatabaseLineAndAdd("1,202001,1,2,Gate,A,2,100,N,R,-3,8", 1);
  EXPECT_EQ(list.LossIndex(1), 3);
  EXPECT_NEAR(list.CalcTotalK(true, -1, 1.0f, 0.0), 8 * 0.013, 1e-6);
  // An item gone from the library contributes nothing but stays listed.
  lib->DeleteAddLossItem(3);
  EXPECT_EQ(list.LossIndex(1), 0);
  EXPECT_FLOAT_EQ(list.CalcTotalK(false, -1, 1.0f, kNA), 0.0f);
  EXPECT_EQ(list.BuildLossString(), "202001:1");
}

TEST(PipeLossString, QuantityOverflowKeepsTheOldQuantity) {
  auto lib = SampleLibrary();
  CPipeAddLoss list(lib.get());
  list.AddNewLoss(2, 201003, 32000, 0, 0, 1);
  list.AddNewLoss(2, 201003, 1000, 0, 0, 1);
  EXPECT_EQ(list.Quantity(1), 32000);
}

TEST(PipeLossString, EntriesBeyondThe16BitCountAreDropped) {
  // The list is addressed by 16-bit positions; a damaged loss string with
  // more entries than they reach used to write outside the list.
  auto lib = SampleLibrary();
  struct Case {
    const char* what;
    std::string entry;  // repeated, blank-separated
    int repeats;
    int16_t expected;
  } cases[] = {
      {"area changes up to the limit", "1:1:30:0.5", 32767, 32767},
      {"area changes beyond the limit", "1:1:30:0.5", 33000, 32767},
      {"merged Additional K stays one entry", "800:1:0.5:-1", 33000, 1},
  };
  for (const auto& c : cases) {
    std::string text;
    for (int i = 0; i < c.repeats; ++i) text += c.entry + " ";
    CPipeAddLoss list(lib.get());
    list.ParseLossString(text, false);
    EXPECT_EQ(list.NumAddLosses(), c.expected) << c.what;
    EXPECT_EQ(list.LossID(c.expected), c.entry == "800:1:0.5:-1" ? 800 : 1) << c.what;
    // Adding one more to a full list leaves it as it is.
    list.AddNewLoss(0, 2, 1, 0.0f, 0.5f, 0);
    EXPECT_EQ(list.NumAddLosses(), c.expected == 32767 ? 32767 : c.expected + 1) << c.what;
  }
}

}  // namespace
}  // namespace korvi
