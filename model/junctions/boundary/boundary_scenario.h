#pragma once
//! \class korvi::boundary::ScenarioFieldWalker
//! \brief Walks the type part of a scenario line and of the parent's full
//! line in step and builds the type part of the resulting line, field by
//! field, for the boundary junction types.
//!
//! Plain fields follow the shared field rule (AppendScenarioField, kind 0:
//! a field equal to the parent's is written empty in a delta).  A per-pipe
//! block goes through the shared table rule (AppendScenarioTableFields).
//!
//! An inline X-Y data set (key, number of Y columns G, number of points N,
//! X unit, G Y units, N rows of X and G values) is taken whole: in a delta an
//! unchanged set is written as an empty key, an empty G, "-N" and empty unit
//! and point fields, a changed set is written whole; when full data is
//! rebuilt a set whose point count is marked with "-" (or that the scenario
//! line lacks) is the parent's set, any other set is the scenario's own.

#include <cstdint>
#include <functional>
#include <string>

namespace korvi::boundary {

class ScenarioFieldWalker {
 public:
  //! \p origin receives the slot of every field that is the scenario's own
  //! when the action is 4.
  ScenarioFieldWalker(int16_t action, int32_t& iPos, const std::string& scenarioString, int32_t& parentPos,
                      const std::string& parentString, int32_t sepType, const std::string& scenarioName,
                      std::function<void(int16_t slot, const std::string& scenarioName)> origin);

  //! One plain field under data-origin slot \p slot.
  void Field(int16_t slot);
  //! One plain field whose scenario text \p adjust may change before the
  //! rule is applied (\p adjust sees both texts as read).
  void Field(int16_t slot, const std::function<void(std::string& scenarioField, const std::string& parentField)>& adjust);
  //! \p count plain fields; slots from \p firstSlot upward.
  void Fields(int16_t firstSlot, int16_t count);
  //! A per-pipe table without count field: \p rows rows of \p columns in
  //! the scenario line, \p parentRows rows of \p parentColumns in the
  //! parent's; origin slot \p slot.
  void PipeTable(int16_t slot, int16_t columns, int16_t rows, int16_t parentRows, int16_t parentColumns = -1);
  //! One inline X-Y data set under slot \p slot.
  void DataSet(int16_t slot);

  const std::string& Result() const { return result_; }
  //! 1 when some field is the scenario's own (or differs, in a delta).
  bool Changed() const { return changed_ != 0; }

 private:
  bool Rebuild() const { return action_ == 1 || action_ == 4; }
  void Own(int16_t slot);

  int16_t action_;
  int32_t& iPos_;
  const std::string& scen_;
  int32_t& parentPos_;
  const std::string& parent_;
  int32_t sepType_;
  const std::string& scenarioName_;
  std::function<void(int16_t, const std::string&)> origin_;
  std::string result_;
  int32_t changed_ = 0;
};

}  // namespace korvi::boundary
