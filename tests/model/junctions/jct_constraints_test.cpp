// The design constraint sets of a junction type.

#include <gtest/gtest.h>

#include "model/junctions/jct_constraints.h"

namespace korvi::testing {
namespace {

JctConstraintList Names(std::initializer_list<const char*> names) {
  JctConstraintList l;
  for (const char* n : names) l.AddConstraint(n);
  return l;
}

TEST(JctConstraints, AddFindRemoveRename) {
  JctConstraintList l;
  l.AddConstraint("");
  EXPECT_EQ(l.NumConstraints(), 0);
  l.AddConstraint("  A  ");
  l.AddConstraint("A");
  EXPECT_EQ(l.NumConstraints(), 2);
  EXPECT_EQ(l.ConstraintName(1), "A");
  int16_t at = 7;
  EXPECT_TRUE(l.FindConstraint("A", at));
  EXPECT_EQ(at, 1);
  at = 7;
  EXPECT_FALSE(l.FindConstraint("a", at));  // letter case counts
  EXPECT_EQ(at, 7);
  EXPECT_EQ(l.GetConstraintIndexForJunction("A"), 1);
  EXPECT_EQ(l.ConstraintName(0), "");
  EXPECT_EQ(l.ConstraintName(3), "");

  JctConstraintList abc = Names({"A", "B", "C"});
  EXPECT_FALSE(abc.RemoveConstraint("ignored", 2));
  EXPECT_EQ(abc.JoinedNames(), "A, C");
  abc.RemoveConstraint("", 2);
  EXPECT_EQ(abc.JoinedNames(), "A");
  abc.RenameConstraint(0, "X");
  abc.RenameConstraint(2, "X");
  EXPECT_EQ(abc.JoinedNames(), "A");
  abc.RenameConstraint(1, "  X");
  EXPECT_EQ(abc.ConstraintName(1), "  X");  // a new name is stored as given
  EXPECT_EQ(abc.CountText(), "1 (  X)");
  abc.ClearConstraints();
  EXPECT_EQ(abc.JoinedNames(), "None");
  EXPECT_EQ(abc.CountText(), "0");
}

TEST(JctConstraints, GridActions) {
  const JctConstraintList source = Names({"A", "B"});
  JctConstraintList l = Names({"B"});
  l.ApplyGridAction(2, source);  // Add
  EXPECT_EQ(l.JoinedNames(), "B, A");
  l.ApplyGridAction(2, source);
  EXPECT_EQ(l.NumConstraints(), 2);
  JctConstraintList r = Names({"C", "A"});
  r.ApplyGridAction(4, Names({"A", "Z"}));  // Remove
  EXPECT_EQ(r.JoinedNames(), "C");
  r.ApplyGridAction(1, source);  // Replace All: nothing
  r.ApplyGridAction(3, source);  // Update: nothing
  EXPECT_EQ(r.JoinedNames(), "C");
  r.ApplyGridAction(0, source);  // Replace With
  EXPECT_EQ(r.JoinedNames(), "A, B");
}

}  // namespace
}  // namespace korvi::testing
