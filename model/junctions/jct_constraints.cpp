// The design constraint sets of a junction.

#include "model/junctions/jct_constraints.h"

#include "common/text/not_specified.h"
#include "model/junctions/fittings/jct_scenario_walker.h"
#include "model/junctions/jct_record_fields.h"

namespace korvi {

bool JctConstraintList::FindConstraint(const std::string& constraintName, int16_t& constraintIndex) const {
  const int16_t at = GetConstraintIndexForJunction(constraintName);
  if (at == 0) return false;
  constraintIndex = at;
  return true;
}

bool JctConstraintList::RemoveConstraint(const std::string& constraintName, int16_t constraintIndex) {
  (void)constraintName;
  if (constraintIndex >= 1 && constraintIndex <= NumConstraints())
    names_.erase(names_.begin() + (constraintIndex - 1));
  return false;
}

std::string JctConstraintList::ConstraintName(int16_t index) const {
  if (index < 1 || index > NumConstraints()) return {};
  return names_[static_cast<size_t>(index - 1)];
}

void JctConstraintList::AddConstraint(const std::string& name) {
  if (name.empty()) return;
  names_.push_back(TrimSpaces(name));
}

void JctConstraintList::RenameConstraint(int16_t index, const std::string& newName) {
  if (index < 1 || index > NumConstraints()) return;
  names_[static_cast<size_t>(index - 1)] = newName;
}

int16_t JctConstraintList::GetConstraintIndexForJunction(const std::string& constraintName) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == constraintName) return static_cast<int16_t>(i + 1);
  return 0;
}

void JctConstraintList::CopyFrom(const JctConstraintList& other) {
  if (&other == this) return;
  ClearConstraints();
  for (const std::string& n : other.names_) AddConstraint(n);
}

std::string JctConstraintList::JoinedNames() const {
  if (names_.empty()) return "None";
  std::string text;
  for (size_t i = 0; i < names_.size(); ++i) {
    if (i > 0) text += ", ";
    text += names_[i];
  }
  return text;
}

std::string JctConstraintList::CountText() const {
  std::string text = std::to_string(names_.size());
  if (names_.size() == 1) text += " (" + names_[0] + ")";
  return text;
}

void JctConstraintList::ApplyGridAction(int16_t action, const JctConstraintList& source) {
  switch (action) {
    case 0:  // Replace With
      CopyFrom(source);
      break;
    case 2:  // Add
      for (const std::string& n : source.names_) {
        int16_t at = 0;
        if (!FindConstraint(n, at)) AddConstraint(n);
      }
      break;
    case 4:  // Remove
      for (const std::string& n : source.names_) {
        int16_t at = 0;
        if (FindConstraint(n, at)) RemoveConstraint(n, at);
      }
      break;
    default:
      break;
  }
}

void JctConstraintList::Write(JctFieldWriter& w) const {
  w.Int(NumConstraints());
  for (const std::string& n : names_) w.Encoded(n);
}

void JctConstraintList::Read(JctFieldReader& r) {
  int16_t count = 0;
  r.Int(count);
  for (int16_t i = 1; i <= count; ++i) {
    std::string name;
    r.Encoded(name);
    AddConstraint(name);
  }
}

void JctConstraintList::AppendScenario(JctScenarioWalker& walker, int16_t countSlot, int16_t tableSlot) const {
  walker.Table(countSlot, tableSlot, 1);
}

}  // namespace korvi
