#include "common/containers/dyn_array.h"

#include <gtest/gtest.h>

#include "common/text/number_conversion.h"

namespace korvi {
namespace {

TEST(DynArray, SortedInsertRefusesDuplicates) {
  CDynArray a;
  EXPECT_EQ(a.AddElement(int16_t{5}, CDynArray::kSortedInsert), 1);
  EXPECT_EQ(a.AddElement(int16_t{2}, CDynArray::kSortedInsert), 1);
  EXPECT_EQ(a.AddElement(int16_t{9}, CDynArray::kSortedInsert), 3);
  EXPECT_EQ(a.AddElement(int16_t{5}, CDynArray::kSortedInsert), 0);
  ASSERT_EQ(a.NumElements(), 3);
  EXPECT_EQ(a.BuildDataString(CDynArray::kPlainText, false), "2,5,9");
}

TEST(DynArray, PositionsAreClampedAndSecondValuesMoveWithElements) {
  CDynArray a;
  for (int16_t v : {10, 20, 30}) {
    int16_t p = a.AddElement(v, CDynArray::kAppend);
    a.SetSecondElement(p, Variant(std::string("s") + std::to_string(v)));
  }
  EXPECT_EQ(a.AddElement(int16_t{99}, 0), 0);
  EXPECT_EQ(a.NumElements(), 3);
  EXPECT_EQ(a.AddElement(int16_t{40}, 7), 4);
  EXPECT_EQ(a.AddElement(int16_t{5}, -5), 1);
  EXPECT_EQ(a.BuildDataString(CDynArray::kPlainText, true), "5,5,10,20,30,40");
  EXPECT_EQ(a.SecondElement(2).ToText(), "s10");  // moved up with its element
  EXPECT_TRUE(a.Element(0).IsEmpty());
  EXPECT_TRUE(a.Element(6).IsEmpty());
  a.RemoveElement(2);
  EXPECT_EQ(a.SecondElement(2).ToText(), "s20");
  a.RemoveElement(9);  // ignored
  EXPECT_EQ(a.NumElements(), 4);

  CDynArray b;
  b.CopyArrayFrom(a);
  EXPECT_EQ(b.BuildDataString(CDynArray::kPlainText, true), a.BuildDataString(CDynArray::kPlainText, true));
  EXPECT_EQ(b.SecondElement(3).ToText(), "s30");
}

TEST(DynArray, DataStringKinds) {
  ScopedRegionalSymbols region(",", ".");
  CDynArray a;
  a.AddElement(1.5f, CDynArray::kAppend);
  a.AddElement(int16_t{2}, CDynArray::kAppend);
  EXPECT_EQ(a.BuildDataString(CDynArray::kFileNumber, true), "2,1.5,2");
  CDynArray empty;
  EXPECT_EQ(empty.BuildDataString(CDynArray::kFileNumber, true), "0,");
  EXPECT_EQ(empty.BuildDataString(CDynArray::kFileNumber, false), "");
  CDynArray t;
  t.AddElement(Variant(" a,b "), CDynArray::kAppend);
  t.AddElement(Variant("c"), CDynArray::kAppend);
  t.AddElement(Variant("a"), CDynArray::kAppend);
  EXPECT_EQ(t.BuildDataString(CDynArray::kEncodedText, false), "a\x15" "b,c,a");
  EXPECT_EQ(t.BuildDataString(9, false), ",,");
  EXPECT_EQ(t.GetElementIndex(Variant("c")), 2);
  EXPECT_EQ(t.GetElementIndex(Variant("zz")), 0);
  EXPECT_EQ(t.GetElementIndex(int16_t{3}), 0);  // a number never equals a word
}

}  // namespace
}  // namespace korvi
