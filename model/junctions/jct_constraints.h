#pragma once
//! \class korvi::JctConstraintList
//! \brief The design constraint sets of a junction: the names of the general
//! junction constraint sets that the optimizer applies to it, in the order
//! they were added.  The sets themselves live in the constraint manager.
//!
//! Names compare exactly (letter case counts); the first matching position
//! wins; nothing stops a name from being listed twice.  A name added is
//! stored trimmed, a name given to RenameConstraint as given.  The
//! optimization level travels with the list in the record, the scenario line
//! and the optimization copy; the owning type keeps the level.
//!
//! Positions are 1..NumConstraints().

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

class JctFieldReader;
class JctFieldWriter;
class JctScenarioWalker;

class JctConstraintList {
 public:
  //! True with \p constraintIndex set to the first position holding the
  //! name; false, the index unchanged, when none does.
  bool FindConstraint(const std::string& constraintName, int16_t& constraintIndex) const;
  //! Removes the entry at \p constraintIndex (1..count; the name is not
  //! used); the later names move down.  Always false.
  bool RemoveConstraint(const std::string& constraintName, int16_t constraintIndex);
  int16_t NumConstraints() const { return static_cast<int16_t>(names_.size()); }
  //! The name at a position; empty outside 1..count.
  std::string ConstraintName(int16_t index) const;
  //! Appends the trimmed name; an empty name is ignored.
  void AddConstraint(const std::string& name);
  void ClearConstraints() { names_.clear(); }
  //! The name at a position 1..count becomes \p newName as given.
  void RenameConstraint(int16_t index, const std::string& newName);
  //! The first position of the name; 0 when none.
  int16_t GetConstraintIndexForJunction(const std::string& constraintName) const;
  //! Becomes a copy of the other list (cleared, then every name added).
  void CopyFrom(const JctConstraintList& other);

  //! The names in list order joined by ", "; "None" without names.
  std::string JoinedNames() const;
  //! The count and, for exactly one name, " (" name ")".
  std::string CountText() const;

  //! Applies a ticked list row of the edit grid by the action number
  //! (GetJctEditActionFromText): 0 replace with the source's names, 2 add
  //! the source's names that are missing, 4 remove the source's names that
  //! are listed; other actions change nothing.
  void ApplyGridAction(int16_t action, const JctConstraintList& source);

  //! Record: the count, then each name trimmed and comma-encoded.
  void Write(JctFieldWriter& w) const;
  //! Reads the count and that many names, decoding each and adding the
  //! non-empty ones to the list (which is not cleared first).
  void Read(JctFieldReader& r);
  //! Scenario line: the count as a table count and the names as a table of
  //! one field per row under the type's table slot \p slot.
  void AppendScenario(JctScenarioWalker& walker, int16_t countSlot, int16_t tableSlot) const;

 private:
  std::vector<std::string> names_;
};

}  // namespace korvi
