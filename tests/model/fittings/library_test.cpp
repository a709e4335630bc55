// The fittings library: adding, finding, deleting, categories and their
// type tables, new IDs and the entries of a pipe loss string.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/support/app_context.h"
#include "model/fittings/add_loss_mgr.h"
#include "platform/headless/scripted_messages.h"
#include "tests/model/fittings/fitting_test_support.h"

namespace korvi {
namespace {

using testing::NewLibrary;

std::string Line(int32_t id, int32_t category, const std::string& type, const std::string& sub,
                 float k = 1.0f, int32_t source = 0) {
  return "1," + std::to_string(id) + "," + std::to_string(source) + "," + std::to_string(category) + "," + type +
         "," + sub + ",0,0,Name,Ref,1," + std::to_string(k);
}

std::vector<int32_t> Indexes(const CAddLossCategory& cat) {
  std::vector<int32_t> out;
  for (int32_t i = 1; i <= cat.count(); ++i) out.push_back(cat.LossItemIndex(i));
  return out;
}

TEST(AddLossLibrary, FirstLineOfAnIdWinsAndItemsWithoutCategoryStay) {
  auto lib = NewLibrary();
  EXPECT_EQ(lib->ParseDatabaseLineAndAdd(Line(200001, 2, "Gate", "A", 0.1f), 1), 1);
  EXPECT_EQ(lib->ParseDatabaseLineAndAdd(Line(200001, 2, "Gate", "B", 0.9f), 1), 0);
  EXPECT_EQ(lib->count(), 1);
  EXPECT_FLOAT_EQ(lib->AddLossItem(1)->LossValue, 0.1f);
  // A record behind a prefix is read from its start position.
  EXPECT_EQ(lib->ParseDatabaseLineAndAdd("xx," + Line(200002, 2, "Gate", "A"), 4), 2);

  EXPECT_EQ(lib->ParseDatabaseLineAndAdd(Line(300001, 0, "Odd", "A"), 1), 3);
  EXPECT_EQ(lib->ParseDatabaseLineAndAdd(Line(300002, 9, "Odd", "B"), 1), 4);
  EXPECT_EQ(lib->GetAddLossIndex(300001), 3);
  EXPECT_EQ(lib->GetAddLossIndex(300002), 4);
  EXPECT_EQ(lib->AddLossCategory(3)->count(), 0);
  EXPECT_EQ(lib->AddLossCategory(0), nullptr);
  EXPECT_EQ(lib->AddLossCategory(8), nullptr);
  lib->DeleteAddLossItem(3);
  EXPECT_EQ(lib->count(), 3);
  EXPECT_EQ(lib->GetAddLossIndex(300002), 3);
  EXPECT_EQ(lib->GetAddLossItemTextFromRef(200001, 2, true), "Gate, A (U)");
  EXPECT_EQ(lib->GetAddLossItemTextFromRef(999, 2, true), "");
  EXPECT_EQ(lib->AddLossItem(0), nullptr);
  EXPECT_EQ(lib->AddLossItem(4), nullptr);
}

TEST(AddLossLibrary, DeletingMovesLaterIndexesDownInEveryCategory) {
  auto lib = NewLibrary();
  // Category 2 holds indexes 2, 4 and 6; category 3 holds 1, 3, 5 and 7.
  for (int32_t i = 1; i <= 7; ++i)
    lib->ParseDatabaseLineAndAdd(Line((i % 2 == 0 ? 200000 : 300000) + i, i % 2 == 0 ? 2 : 3, "T", "S"), 1);
  ASSERT_EQ(Indexes(*lib->AddLossCategory(2)), (std::vector<int32_t>{2, 4, 6}));
  lib->DeleteAddLossItem(4);
  EXPECT_EQ(Indexes(*lib->AddLossCategory(2)), (std::vector<int32_t>{2, 5}));
  EXPECT_EQ(Indexes(*lib->AddLossCategory(3)), (std::vector<int32_t>{1, 3, 4, 6}));
  EXPECT_EQ(lib->AddLossItem(4)->ID, 300005);
  EXPECT_EQ(lib->AddLossCategory(2)->AddLossItem(2)->ID, 200006);

  const uint64_t before = lib->Revision();
  lib->ClearDBLossItems();
  EXPECT_EQ(lib->count(), 0);
  EXPECT_GT(lib->Revision(), before);
  EXPECT_EQ(lib->AddLossCategory(2)->count(), 0);
  EXPECT_EQ(lib->AddLossCategory(2)->ParentMgr(), nullptr);
  EXPECT_EQ(lib->AddLossCategory(7)->CategoryName, "Flange");
}

TEST(AddLossCategory, TypeTablesGroupByTypeThenSubTypeInOrderOfFirstUse) {
  auto lib = NewLibrary();
  lib->ParseDatabaseLineAndAdd(Line(200001, 2, "Gate", "A"), 1);
  lib->ParseDatabaseLineAndAdd(Line(200002, 2, "Ball", "B"), 1);
  lib->ParseDatabaseLineAndAdd(Line(200003, 2, "Gate", "C"), 1);
  lib->ParseDatabaseLineAndAdd(Line(200004, 2, "gate", ""), 1);
  lib->ParseDatabaseLineAndAdd(Line(200005, 2, "Gate", "A"), 1);
  CAddLossCategory& cat = *lib->AddLossCategory(2);
  EXPECT_EQ(cat.NumTypes(), 0);
  cat.SetTypeInfo();
  ASSERT_EQ(cat.NumTypes(), 3);
  EXPECT_EQ(cat.TypeName(1), "Gate");
  EXPECT_EQ(cat.TypeName(2), "Ball");
  EXPECT_EQ(cat.TypeName(3), "gate");
  EXPECT_EQ(cat.TypeName(4), "");
  EXPECT_EQ(cat.NumSubTypes(1), 2);
  EXPECT_EQ(cat.SubTypeName(1, 2), "C");
  EXPECT_EQ(cat.SubTypeName(3, 1), "");
  EXPECT_EQ(cat.MaxSubTypes(), 2);
  EXPECT_EQ(cat.SubTypeListIndexes(cat.SubTypeListNumber(1, 1)), (std::vector<int32_t>{1, 5}));
  EXPECT_EQ(cat.GroupedIndexes(), (std::vector<int32_t>{1, 5, 3, 2, 4}));

  std::vector<std::string> texts;
  std::vector<int32_t> ids;
  int32_t n = 0;
  cat.BuildLossItemArrays(texts, ids, n, false);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(ids, (std::vector<int32_t>{0, 200001, 200005, 200003, 200002, 200004}));
  EXPECT_EQ(texts[4], "Ball, B");

  // Added items show in the tables only after the next rebuild.
  lib->ParseDatabaseLineAndAdd(Line(200006, 2, "Plug", "P"), 1);
  EXPECT_EQ(cat.NumTypes(), 3);
  cat.SetTypeInfo();
  EXPECT_EQ(cat.NumTypes(), 4);
  EXPECT_EQ(cat.LossItemIndex(0), 0);
  EXPECT_EQ(cat.LossItemIndex(cat.count() + 1), 0);

  CAddLossCategory& empty = *lib->AddLossCategory(5);
  empty.BuildLossItemArrays(texts, ids, n, true);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(empty.NumTypes(), 0);
}

TEST(AddLossLibrary, NewIdsComeFromTheCategoryRangeOrAMessage) {
  AppContext app;
  ScriptedMessages messages;
  app.Messages = &messages;
  CAddLossMgr lib(testing::FittingUnits(), &app);
  lib.SetCategoryParentMgr(&lib);
  lib.SetRandomSource([] { return 0.5; });
  const int32_t id = lib.GetNewID(2);
  EXPECT_GE(id, 200001);
  EXPECT_LE(id, 299999);
  EXPECT_EQ(id, 200000 + 50000);  // whole part of 0.5 * 99999 + 1
  // The drawn candidate is taken: the scan from the low end finds a free one.
  lib.ParseDatabaseLineAndAdd(Line(250000, 2, "T", "S"), 1);
  lib.ParseDatabaseLineAndAdd(Line(200001, 2, "T", "S"), 1);
  EXPECT_EQ(lib.GetNewID(2), 200002);
  EXPECT_TRUE(messages.Boxes().empty());
}

TEST(AddLossLibrary, NoFreeIdShowsTheMessageAndGivesMinusOne) {
  AppContext app;
  ScriptedMessages messages;
  app.Messages = &messages;
  messages.Expect("Error obtaining an unique ID for the new loss.");
  CAddLossMgr lib(testing::FittingUnits(), &app);
  lib.SetCategoryParentMgr(&lib);
  lib.SetRandomSource([] { return 0.0; });
  for (int32_t n = 1; n <= 99998; ++n) lib.ParseDatabaseLineAndAdd(Line(700000 + n, 7, "F", "S"), 1);
  EXPECT_EQ(lib.GetNewID(7), -1);
  EXPECT_TRUE(messages.AllShown());
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Boxes()[0].style, msg::Exclamation);
}

TEST(AddLossLibrary, LossStringEntries) {
  auto lib = NewLibrary();
  lib->ParseDatabaseLineAndAdd(Line(100001, 1, "E", "S"), 1);
  lib->ParseDatabaseLineAndAdd(Line(200517, 2, "G", "S"), 1);
  const std::string s = "200517:2 3:1:30:0.5 999999:4";
  int32_t pos = 1;
  int32_t cat = -9;
  int32_t ref = 0;
  int16_t qty = 0;
  float angle = 9.0f;
  float ratio = 9.0f;
  int32_t index = -9;
  lib->ParseLossString(pos, s, cat, ref, qty, angle, ratio, index);
  EXPECT_EQ(cat, 2);
  EXPECT_EQ(ref, 200517);
  EXPECT_EQ(qty, 2);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(ratio, 0.0f);
  EXPECT_EQ(index, 2);
  lib->ParseLossString(pos, s, cat, ref, qty, angle, ratio, index);
  EXPECT_EQ(cat, 0);
  EXPECT_EQ(ref, 3);
  EXPECT_EQ(qty, 1);
  EXPECT_EQ(angle, 30.0f);
  EXPECT_EQ(ratio, 0.5f);
  EXPECT_EQ(index, 0);
  lib->ParseLossString(pos, s, cat, ref, qty, angle, ratio, index);
  EXPECT_EQ(cat, 6);
  EXPECT_EQ(ref, 999999);
  EXPECT_EQ(index, 0);
  lib->ParseLossString(pos, s, cat, ref, qty, angle, ratio, index);
  EXPECT_EQ(ref, -1);
}

}  // namespace
}  // namespace korvi
