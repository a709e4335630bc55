#include "common/containers/chained_array.h"

#include <gtest/gtest.h>

namespace korvi {
namespace {

std::string Chain(const CChainedArray& c, const Variant& key) { return c.BuildKeyData(key); }

TEST(ChainedArray, DuplicatesAndRemoveModes) {
  for (int16_t mode : {CChainedArray::kRemoveLast, CChainedArray::kRemoveAll, CChainedArray::kRemoveFirst}) {
    CChainedArray c;
    EXPECT_EQ(c.AddItem(int32_t{7}, Variant("A"), false), 0);  // no such key
    ASSERT_TRUE(c.AddKey(int32_t{7}));
    EXPECT_FALSE(c.AddKey(int32_t{7}));
    EXPECT_EQ(c.AddItem(int32_t{7}, Variant("A"), false), 1);
    EXPECT_EQ(c.AddItem(int32_t{7}, Variant("B"), false), 2);
    EXPECT_EQ(c.AddItem(int32_t{7}, Variant("A"), false), 0);
    EXPECT_EQ(c.AddItem(int32_t{7}, Variant("A"), true), 3);
    EXPECT_EQ(Chain(c, int32_t{7}), "7,3,A,B,A");
    EXPECT_TRUE(c.RemoveItem(int32_t{7}, Variant("A"), mode));
    const char* expected = mode == CChainedArray::kRemoveLast ? "7,2,A,B"
                           : mode == CChainedArray::kRemoveAll ? "7,1,B"
                                                               : "7,2,B,A";
    EXPECT_EQ(Chain(c, int32_t{7}), expected) << "mode " << mode;
    EXPECT_FALSE(c.RemoveItem(int32_t{7}, Variant("Q"), mode));
    EXPECT_FALSE(c.RemoveItem(int32_t{8}, Variant("A"), mode));
  }
}

TEST(ChainedArray, SharedPoolReusesLowestFreeSlot) {
  CChainedArray c;
  c.AddKey(Variant("K1"));
  c.AddKey(Variant("K2"));
  EXPECT_EQ(c.AddItem(Variant("K1"), Variant("a"), false), 1);
  EXPECT_EQ(c.AddItem(Variant("K2"), Variant("b"), false), 2);
  EXPECT_EQ(c.AddItem(Variant("K1"), Variant("c"), false), 3);
  EXPECT_EQ(c.GetNthItemForKey(Variant("K1"), 2).ToText(), "c");
  EXPECT_EQ(c.GetNthItemForKey(Variant("ignored"), 1, 2).ToText(), "b");  // position hint
  EXPECT_EQ(c.GetNthItemForKey(Variant("K1"), 5).ToText(), "");
  EXPECT_EQ(Chain(c, Variant("K1")), "K1,2,a,c");
  EXPECT_EQ(c.GetKeyCount(Variant("none")), -1);

  EXPECT_TRUE(c.RemoveItem(Variant("K1"), Variant("a"), 0));
  EXPECT_EQ(c.ArrayItem(1).ToText(), "");
  EXPECT_EQ(c.AddItem(Variant("K2"), Variant("d"), false), 1);  // freed slot reused
  EXPECT_EQ(c.AddItem(Variant("K2"), Variant("e"), false), 4);
  EXPECT_EQ(Chain(c, Variant("K2")), "K2,3,b,d,e");
  EXPECT_TRUE(c.ArrayItem(0).IsEmpty());
  EXPECT_TRUE(c.ArrayItem(5).IsEmpty());
}

TEST(ChainedArray, RemoveKeyKeepsOtherChains) {
  CChainedArray c;
  for (int32_t k : {1, 2, 3}) c.AddKey(k);
  c.AddItem(int32_t{1}, Variant("x"), false);
  c.AddItem(int32_t{2}, Variant("y"), false);
  c.AddItem(int32_t{3}, Variant("z"), false);
  EXPECT_TRUE(c.RemoveKey(int32_t{1}));
  EXPECT_FALSE(c.RemoveKey(int32_t{1}));
  EXPECT_EQ(c.NumKeys(), 2);
  EXPECT_EQ(c.GetKeyIndex(int32_t{2}), 1);
  EXPECT_EQ(c.GetKeyIndex(int32_t{3}), 2);
  EXPECT_EQ(Chain(c, int32_t{3}), "3,1,z");
  EXPECT_EQ(c.AddItem(int32_t{2}, Variant("w"), false), 1);
  EXPECT_EQ(Chain(c, int32_t{2}), "2,2,y,w");
}

}  // namespace
}  // namespace korvi
