// Walks the type part of a scenario line and its parent's.

#include "model/junctions/compressor/type_scenario_walker.h"

#include "common/files/field_reader.h"
#include "common/rawdata/raw_data_set.h"

namespace korvi {

TypeScenarioWalker::TypeScenarioWalker(int16_t action, int32_t& iPos, const std::string& scenarioLine,
                                       int32_t& parentPos, const std::string& parentLine, int32_t sepType,
                                       std::string scenarioName, std::function<void(int16_t)> onOwnField)
    : action_(action),
      pos_(iPos),
      line_(scenarioLine),
      parentPos_(parentPos),
      parentLine_(parentLine),
      sepType_(sepType),
      scenarioName_(std::move(scenarioName)),
      onOwn_(std::move(onOwnField)) {}

TypeScenarioWalker::Pair TypeScenarioWalker::Read() {
  Pair p;
  GetNextField(line_, pos_, sepType_, p.Mine, p.MineStatus, true);
  GetNextField(parentLine_, parentPos_, sepType_, p.Parent, p.ParentStatus, true);
  return p;
}

void TypeScenarioWalker::MarkOwn(int16_t slot) {
  if (action_ == 4 && onOwn_) onOwn_(slot);
}

void TypeScenarioWalker::Append(int16_t slot, Pair& p, int16_t fieldMode) {
  int32_t kind = 0;
  AppendScenarioField(action_, result_, p.Mine, p.Parent, kind, changeFlag_, p.MineStatus, p.ParentStatus, fieldMode);
  if (kind == kFieldKindOwn) MarkOwn(slot);
}

TypeScenarioWalker::Pair TypeScenarioWalker::Field(int16_t slot, int16_t fieldMode) {
  Pair p = Read();
  Append(slot, p, fieldMode);
  return p;
}

void TypeScenarioWalker::SkipBoth() { Read(); }

namespace {
// A DataOriginSink that hands table origins to the walker's callback.
class WalkerOrigins : public DataOriginSink {
 public:
  explicit WalkerOrigins(std::function<void(int16_t)> cb) : cb_(std::move(cb)) {}
  void SetDataOrigin(int16_t objectKind, int16_t slot, const std::string& scenarioName) override {
    (void)objectKind, (void)scenarioName;
    if (cb_) cb_(slot);
  }

 private:
  std::function<void(int16_t)> cb_;
};
}  // namespace

void TypeScenarioWalker::Table(int16_t countSlot, int16_t tableId, int16_t columns, bool skipRows,
                               Pair* countOverride) {
  Pair count = countOverride != nullptr ? *countOverride : Read();
  int16_t mineRows = 0, parentRows = 0, mode = field_mode::DashWhenEqual;
  const bool useParent = count.MineStatus != FieldStatus::Read;
  PrepareScenarioTableCounts(action_, columns, mineRows, pos_, line_, parentRows, parentPos_, parentLine_, sepType_,
                             count.Mine, count.Parent, useParent, mode, 0);
  Append(countSlot, count, mode);
  WalkerOrigins origins(onOwn_ ? std::function<void(int16_t)>([this](int16_t id) { onOwn_(id); }) : nullptr);
  AppendScenarioTableFields(action_, 1, tableId, columns, result_, mineRows, pos_, line_, parentRows, parentPos_,
                            parentLine_, sepType_, changeFlag_, scenarioName_, mode, skipRows, -1,
                            action_ == 4 ? &origins : nullptr);
}

void TypeScenarioWalker::DataSet(int16_t slot) {
  CRawDataSet mine, parent;
  const int32_t mineStart = pos_;
  const int32_t parentStart = parentPos_;
  const bool mineRead = mineStart >= 1 && mineStart <= static_cast<int32_t>(line_.size()) &&
                        mine.ParseDataSetData(line_, pos_, true) && mine.RefKey != "";
  const bool parentRead = parentStart >= 1 && parentStart <= static_cast<int32_t>(parentLine_.size()) &&
                          parent.ParseDataSetData(parentLine_, parentPos_, true);
  const std::string mineText = mineRead ? mine.BuildDataSetData(true) : std::string();
  const std::string parentText = parentRead ? parent.BuildDataSetData(true) : std::string();
  if (IsRebuild()) {
    if (mineRead) {
      result_ += "," + mineText;
      changeFlag_ = 1;
      MarkOwn(slot);
    } else if (parentRead) {
      result_ += "," + parentText;
    }
    return;
  }
  // A delta keeps the whole set, so that a rebuild finds it; it counts as
  // the scenario's own only when it differs from the parent's.
  const std::string& text = mineRead ? mineText : parentText;
  if (!text.empty()) result_ += "," + text;
  if (mineRead && mineText != parentText) changeFlag_ = 1;
}

}  // namespace korvi
