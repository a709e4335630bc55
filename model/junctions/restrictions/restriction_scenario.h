#pragma once
//! \class korvi::RestrictionScenarioLine
//! \brief Walks the type part of a scenario line and of the parent's full
//! line in step for the venturi, general component, heat exchanger and
//! spray discharge, and builds the type part of the resulting line.
//!
//! Plain fields follow the shared field rule (kind 0: a field equal to the
//! parent's is written empty in a delta); counted lists (a count field and
//! its rows) and per-pipe blocks follow the shared table rules; an inline
//! X-Y data set is taken whole (an unchanged set in a delta is an empty key
//! and column count, the point count marked "-" and empty unit and point
//! fields).  Data origins of fields and lists go to the type's
//! SetDataOrigin with the slot number.

#include <cstdint>
#include <functional>
#include <string>

namespace korvi {

class RestrictionScenarioLine {
 public:
  using Origin = std::function<void(int16_t slot, const std::string& scenarioName)>;
  RestrictionScenarioLine(int16_t action, int32_t& iPos, const std::string& scenarioString, int32_t& parentPos,
                          const std::string& parentString, int32_t sepType, const std::string& scenarioName,
                          Origin origin);

  //! One plain field; \p adjust may change the scenario's text (it sees
  //! both texts and the scenario's read status) before the rule applies.
  void Field(int16_t slot, const std::function<void(std::string& scenarioField, int16_t& scenarioStatus,
                                                    const std::string& parentField)>& adjust = nullptr);
  void Fields(int16_t firstSlot, int16_t count);
  //! One field that only the scenario's line holds (the parent's line has
  //! no such field).
  void ScenarioOnlyField(int16_t slot);
  //! One field that only the parent's line holds (the scenario's side
  //! counts as past its end).
  void ParentOnlyField(int16_t slot);
  //! Reads past one field of the parent's line only.
  void SkipParentField();
  //! A counted list: its count under \p countSlot, \p columns values per
  //! row under \p tableSlot.  With \p dropRows the count is written "0" and
  //! the rows are read past in both lines without being written.
  void CountedTable(int16_t countSlot, int16_t tableSlot, int16_t columns, bool dropRows = false);
  //! A block of rows without a count field (per-pipe values).
  void PipeTable(int16_t slot, int16_t columns, int16_t rows, int16_t parentRows, int16_t parentColumns = -1);
  //! One inline X-Y data set.
  void DataSet(int16_t slot);
  //! The optimization fields from \p firstSlot: the level, the constraint
  //! names (count and list) and the cost database.
  void Optimization(int16_t firstSlot);

  //! The text of the next field of either line, without moving.
  std::string PeekScenario() const;
  std::string PeekParent() const;

  const std::string& Result() const { return result_; }
  bool Changed() const { return changed_ == 1; }

 private:
  void Own(int16_t slot);
  bool Rebuild() const { return action_ == 1 || action_ == 4; }

  int16_t action_;
  int32_t& iPos_;
  const std::string& scen_;
  int32_t& parentPos_;
  const std::string& parent_;
  int32_t sepType_;
  const std::string& scenarioName_;
  Origin origin_;
  std::string result_;
  int32_t changed_ = 0;
};

//! The pressure kind rule of a loss curve: a scenario pressure kind of 0
//! (or an empty one over a parent's 0) drops the curve, except that a line
//! of application 6 with data version 0 reads it as 1.  Returns the
//! adjuster for RestrictionScenarioLine::Field and sets \p dropCurve.
std::function<void(std::string&, int16_t&, const std::string&)> PressureKindRule(bool& dropCurve, bool earlyForm);

}  // namespace korvi
