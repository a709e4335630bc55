// Walking the type part of a junction scenario line against its parent's.

#include "model/junctions/fittings/jct_scenario_walker.h"

#include "common/files/field_reader.h"
#include "common/text/number_conversion.h"
#include "model/junctions/jct_type.h"

namespace korvi {

JctScenarioWalker::JctScenarioWalker(CJctType& type, int16_t action, int32_t& currentPos,
                                     const std::string& currentLine, int32_t& parentPos,
                                     const std::string& parentLine, int32_t sepType, int16_t& dataSource,
                                     const std::string& scenarioName)
    : type_(type),
      action_(action),
      curPos_(currentPos),
      curLine_(currentLine),
      parPos_(parentPos),
      parLine_(parentLine),
      sepType_(sepType),
      dataSource_(dataSource),
      scenarioName_(scenarioName) {}

JctScenarioWalker::Pair JctScenarioWalker::Read() {
  Pair p;
  GetNextField(curLine_, curPos_, sepType_, p.Current, p.CurrentStatus, true);
  GetNextField(parLine_, parPos_, sepType_, p.Parent, p.ParentStatus, true);
  return p;
}

void JctScenarioWalker::NoteOwn(int16_t slot) {
  dataSource_ = 1;
  if (action_ == scenario_action::RebuildWithOrigin && slot > 0) type_.SetDataOrigin(slot, scenarioName_);
}

void JctScenarioWalker::Write(const Pair& pair, int16_t slot, int16_t fieldMode) {
  int32_t kind = 0;
  int32_t changeFlag = 0;
  AppendScenarioField(action_, line_, pair.Current, pair.Parent, kind, changeFlag, pair.CurrentStatus,
                      pair.ParentStatus, fieldMode);
  if (kind == kFieldKindOwn) NoteOwn(slot);
}

void JctScenarioWalker::SetDataOrigin(int16_t objectKind, int16_t slot, const std::string& scenarioName) {
  (void)objectKind;
  if (action_ == scenario_action::RebuildWithOrigin && slot > 0) type_.SetDataOrigin(slot, scenarioName);
}

void JctScenarioWalker::Table(int16_t countSlot, int16_t tableSlot, int16_t columns,
                              const std::string& forceCurrentCount, bool skipRows) {
  Pair count = Read();
  if (!forceCurrentCount.empty()) {
    count.Current = forceCurrentCount;
    count.CurrentStatus = FieldStatus::Read;
  }
  int16_t curRows = 0;
  int16_t parRows = 0;
  int16_t mode = field_mode::EmptyWhenEqual;
  PrepareScenarioTableCounts(action_, columns, curRows, curPos_, curLine_, parRows, parPos_, parLine_, sepType_,
                             count.Current, count.Parent, count.CurrentStatus != FieldStatus::Read, mode, 0);
  Write(count, countSlot, mode);
  int32_t changeFlag = 0;
  AppendScenarioTableFields(action_, 1, tableSlot, columns, line_, curRows, curPos_, curLine_, parRows, parPos_,
                            parLine_, sepType_, changeFlag, scenarioName_, mode, skipRows, -1, this);
  if (changeFlag != 0) dataSource_ = 1;
}

void JctScenarioWalker::Rows(int16_t slot, int16_t currentRows, int16_t parentRows, int16_t columns) {
  int32_t changeFlag = 0;
  AppendScenarioTableFields(action_, 1, slot, columns, line_, currentRows, curPos_, curLine_, parentRows, parPos_,
                            parLine_, sepType_, changeFlag, scenarioName_, field_mode::EmptyWhenEqual, false, -1,
                            this);
  if (changeFlag != 0) dataSource_ = 1;
}

void JctScenarioWalker::Optimization(int16_t firstSlot) {
  Field(firstSlot);
  Table(static_cast<int16_t>(firstSlot + 1), static_cast<int16_t>(firstSlot + 2), 1);
  Field(static_cast<int16_t>(firstSlot + 3));
}

void JctScenarioWalker::RawDataSet(int16_t slot) {
  Field(slot);  // the key
  Pair groups = Read();
  const bool ownGroups = groups.CurrentStatus == FieldStatus::Read && !groups.Current.empty();
  const int16_t curGroups = TextToInteger(ownGroups ? groups.Current : groups.Parent);
  const int16_t parGroups = TextToInteger(groups.Parent);
  Write(groups, slot);
  // The unit names form one more row of the point table: X units and one
  // unit per Y column, as wide as a point.
  const int16_t columns = static_cast<int16_t>(1 + (curGroups > 0 ? curGroups : 0));
  const int16_t parColumns = static_cast<int16_t>(1 + (parGroups > 0 ? parGroups : 0));
  Pair count = Read();
  int16_t curCount = 0;
  int16_t parCount = 0;
  int16_t mode = field_mode::EmptyWhenEqual;
  PrepareScenarioTableCounts(action_, columns, curCount, curPos_, curLine_, parCount, parPos_, parLine_, sepType_,
                             count.Current, count.Parent, count.CurrentStatus != FieldStatus::Read, mode, 1);
  Write(count, slot, mode);
  int16_t curRows = 0;
  if (curCount >= 0) {
    curRows = static_cast<int16_t>(curCount + 1);
  } else if (curCount == kSameAsParentTableCount) {
    curRows = -1;  // "-0": only the unit row follows
  } else {
    curRows = static_cast<int16_t>(curCount - 1);
  }
  const int16_t parRows = static_cast<int16_t>((parCount > 0 ? parCount : 0) + 1);
  int32_t changeFlag = 0;
  AppendScenarioTableFields(action_, 1, slot, columns, line_, curRows, curPos_, curLine_, parRows, parPos_, parLine_,
                            sepType_, changeFlag, scenarioName_, mode, false, parColumns, this);
  if (changeFlag != 0) dataSource_ = 1;
}

}  // namespace korvi
