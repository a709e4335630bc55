#pragma once
//! \file scenario_deltas.h
//! \brief Field-level rules by which scenario delta lines are built against
//! the parent scenario's full line, and full lines rebuilt from a delta.
//!
//! A scenario stores, per pipe and junction it changes, one line holding
//! only what differs from its parent.  The object classes walk their record
//! layout left to right, read the next field of the current line and of the
//! parent line in step (GetNextField, trimming on) and call these
//! operations, which append "," + text to the line being built.
//!
//! Same-as-parent marks: in field mode 1 a field equal to the parent's is
//! written "-" + value, and on rebuild any stored value beginning with "-"
//! takes the parent's value.  A changed value that itself begins with "-"
//! (a negative number) is stored with one "+" in front ("+-5.2"), and a
//! stored value of one or more "+" followed by "-" loses one "+" on
//! rebuild, so negative values survive while every mark of existing files
//! keeps its meaning.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvi {

//! What a builder does with the two lines.
namespace scenario_action {
inline constexpr int16_t Rebuild = 1;            //!< full line from parent line + delta
inline constexpr int16_t BuildDelta = 2;         //!< delta of the full line against the parent
inline constexpr int16_t CompareDelta = 3;       //!< as 2, equal tables written empty
inline constexpr int16_t RebuildWithOrigin = 4;  //!< as 1, recording data origins
}  // namespace scenario_action

//! How a field equal to the parent's is written in a delta.
namespace field_mode {
inline constexpr int16_t EmptyWhenEqual = 0;   //!< an empty field
inline constexpr int16_t DashWhenEqual = 1;    //!< "-" + value; leading "-" means parent on rebuild
inline constexpr int16_t AlwaysWritten = 2;    //!< the value itself, counted as own
}  // namespace field_mode

//! Kind of a field written.
inline constexpr int32_t kFieldKindOwn = 1;
inline constexpr int32_t kFieldKindParent = 2;

//! Marker count of a table that is the parent's with no rows following.
inline constexpr int16_t kSameAsParentTableCount = -9999;

//! Receives the data-origin marks of a rebuild with action 4: the slot of a
//! field or table and the scenario that supplied it, for the scratch pipe
//! (object kind 2) or the template junction (object kind 1).
class DataOriginSink {
 public:
  virtual ~DataOriginSink() = default;
  virtual void SetDataOrigin(int16_t objectKind, int16_t slot, const std::string& scenarioName) = 0;
};

//! Appends one field.  \p currentStatus and \p parentStatus are the read
//! statuses of the two values (0 read, -1 empty, 1 past the end, 2 error).
//! \p kind receives 1 (own) or 2 (parent); an own field sets
//! \p changeFlag to 1.  Actions other than 1 to 4 append nothing.
void AppendScenarioField(int16_t action, std::string& line, const std::string& currentValue,
                         const std::string& parentValue, int32_t& kind, int32_t& changeFlag,
                         int16_t currentStatus, int16_t parentStatus, int16_t fieldMode);

//! Turns the two count fields of a counted table into numbers and chooses
//! the field mode of the count and its cells.  The positions are not moved.
void PrepareScenarioTableCounts(int16_t action, int16_t columns, int16_t& currentCount, int32_t currentPos,
                                std::string_view currentLine, int16_t& parentCount, int32_t parentPos,
                                std::string_view parentLine, int32_t sepType, const std::string& currentCountText,
                                const std::string& parentCountText, bool useParentCount, int16_t& fieldMode,
                                int16_t extraRows);

//! True when the two tables differ (row counts, an empty parent line, or a
//! cell); reads ahead on copies of the positions.
bool ScenarioTablesDiffer(int16_t columns, int16_t currentRows, int32_t currentPos, std::string_view currentLine,
                          int16_t parentRows, int32_t parentPos, std::string_view parentLine, int32_t sepType);

//! Appends the cells of one counted table and moves both positions past it.
//! \p parentColumns below 0 means the current table's column count.
//! \p origins may be null unless \p action is 4.
void AppendScenarioTableFields(int16_t action, int16_t objectKind, int16_t slot, int16_t columns, std::string& line,
                               int16_t currentRows, int32_t& currentPos, std::string_view currentLine,
                               int16_t parentRows, int32_t& parentPos, std::string_view parentLine, int32_t sepType,
                               int32_t& changeFlag, const std::string& scenarioName, int16_t fieldMode,
                               bool skipWriting, int16_t parentColumns, DataOriginSink* origins);

//! Reads a keyed row table (count, optional name field, rows) from both
//! lines and appends the merged (rebuild) or differenced (delta) table.
//! Row keys are the first cells; "%DEL%" + key removes the parent's row
//! (with removal marks on) and a single "%ALL%" row replaces the table.
//! Lines of data version below 2 have no such table.
void MergeScenarioTableRows(int16_t action, int16_t objectKind, bool removalMarks, bool nameField, int16_t columns,
                            std::string& line, int32_t& currentPos, std::string_view currentLine, int32_t& parentPos,
                            std::string_view parentLine, int32_t sepType, int32_t& changeFlag,
                            const std::string& scenarioName, float currentDataVersion, float parentDataVersion);

}  // namespace korvi
