#pragma once
//! \class korvi::TypeScenarioWalker
//! \brief Walks the type part of two junction lines (a scenario's and its
//! parent's) field by field for the junction types of these folders, and
//! builds the scenario line of an action (1 rebuild, 2 delta, 3 component
//! delta, 4 rebuild with data origins) with the shared field rules of
//! common/text/scenario_deltas.h.
//!
//! Every field is read from both lines in step; the built text begins with
//! a comma.  \p onOwnField is called with the slot of every field or table
//! taken from the scenario's own line while the action is 4.

#include <cstdint>
#include <functional>
#include <string>

#include "common/text/scenario_deltas.h"

namespace korvi {

class TypeScenarioWalker {
 public:
  TypeScenarioWalker(int16_t action, int32_t& iPos, const std::string& scenarioLine, int32_t& parentPos,
                     const std::string& parentLine, int32_t sepType, std::string scenarioName,
                     std::function<void(int16_t slot)> onOwnField);

  //! One field pair, as read (trimmed) with its read statuses.
  struct Pair {
    std::string Mine, Parent;
    int16_t MineStatus = 0, ParentStatus = 0;
  };
  Pair Read();
  //! Appends a pair read before (possibly changed by the caller).
  void Append(int16_t slot, Pair& pair, int16_t fieldMode = field_mode::EmptyWhenEqual);
  //! Reads and appends one plain field.
  Pair Field(int16_t slot, int16_t fieldMode = field_mode::EmptyWhenEqual);
  //! A counted table: the count field (slot \p countSlot) and its rows of
  //! \p columns fields (junction-wide origin identifier \p tableId).  With
  //! \p skipRows the rows are read past without being written.
  void Table(int16_t countSlot, int16_t tableId, int16_t columns, bool skipRows = false, Pair* countOverride = nullptr);
  //! An X-Y data set written with its key: a rebuild takes the scenario's
  //! set when its line holds one, else the parent's; a delta writes the
  //! scenario's set (marked own when it differs from the parent's).
  void DataSet(int16_t slot);
  //! Reads one field of each line without writing.
  void SkipBoth();

  std::string& Result() { return result_; }
  int32_t ChangeFlag() const { return changeFlag_; }
  void SetChangeFlag(int32_t v) { changeFlag_ = v; }
  int16_t Action() const { return action_; }
  bool IsRebuild() const { return action_ == 1 || action_ == 4; }
  int32_t& Pos() { return pos_; }
  int32_t& ParentPos() { return parentPos_; }
  const std::string& ScenarioLine() const { return line_; }
  const std::string& ParentLine() const { return parentLine_; }
  int32_t SepType() const { return sepType_; }
  void MarkOwn(int16_t slot);

 private:
  int16_t action_;
  int32_t& pos_;
  const std::string& line_;
  int32_t& parentPos_;
  const std::string& parentLine_;
  int32_t sepType_;
  std::string scenarioName_;
  std::function<void(int16_t)> onOwn_;
  std::string result_;
  int32_t changeFlag_ = 0;
};

}  // namespace korvi
