// Scenario line walker of the restriction-loss and component junction types.

#include "model/junctions/restrictions/restriction_scenario.h"

#include <cstdlib>
#include <vector>

#include "common/files/field_reader.h"
#include "common/text/number_conversion.h"
#include "common/text/scenario_deltas.h"

namespace korvi {

namespace {

class OriginForwarder : public DataOriginSink {
 public:
  explicit OriginForwarder(RestrictionScenarioLine::Origin f) : f_(std::move(f)) {}
  void SetDataOrigin(int16_t objectKind, int16_t slot, const std::string& scenarioName) override {
    (void)objectKind;
    if (f_) f_(slot, scenarioName);
  }

 private:
  RestrictionScenarioLine::Origin f_;
};

std::string NextField(const std::string& line, int32_t& pos, int32_t sepType, int16_t& status) {
  std::string field;
  status = 0;
  GetNextField(line, pos, sepType, field, status, true);
  return status == FieldStatus::Read || status == FieldStatus::Empty ? field : std::string();
}

struct DataSetFields {
  bool present = false;
  bool marked = false;
  std::vector<std::string> fields;
};

DataSetFields ReadDataSet(const std::string& line, int32_t& pos, int32_t sepType, int fallbackGroups) {
  DataSetFields rec;
  int16_t status = 0;
  const std::string key = NextField(line, pos, sepType, status);
  if (status == FieldStatus::OutOfText || status == FieldStatus::Error) return rec;
  rec.present = true;
  const std::string groupsText = NextField(line, pos, sepType, status);
  const std::string pointsText = NextField(line, pos, sepType, status);
  rec.fields = {key, groupsText, pointsText};
  rec.marked = !pointsText.empty() && pointsText[0] == '-';
  const int groups = groupsText.empty() ? fallbackGroups : TextToInteger(groupsText);
  const int points = std::abs(static_cast<int>(TextToInteger(pointsText)));
  const int rest = groups < 0 ? 0 : (1 + groups) * (1 + points);
  for (int i = 0; i < rest; ++i) rec.fields.push_back(NextField(line, pos, sepType, status));
  return rec;
}

}  // namespace

RestrictionScenarioLine::RestrictionScenarioLine(int16_t action, int32_t& iPos, const std::string& scenarioString,
                                                 int32_t& parentPos, const std::string& parentString, int32_t sepType,
                                                 const std::string& scenarioName, Origin origin)
    : action_(action),
      iPos_(iPos),
      scen_(scenarioString),
      parentPos_(parentPos),
      parent_(parentString),
      sepType_(sepType),
      scenarioName_(scenarioName),
      origin_(std::move(origin)) {}

void RestrictionScenarioLine::Own(int16_t slot) {
  changed_ = 1;
  if (action_ == 4 && origin_) origin_(slot, scenarioName_);
}

void RestrictionScenarioLine::Field(
    int16_t slot, const std::function<void(std::string&, int16_t&, const std::string&)>& adjust) {
  std::string a, b;
  int16_t sa = 0, sb = 0;
  GetNextField(scen_, iPos_, sepType_, a, sa, true);
  GetNextField(parent_, parentPos_, sepType_, b, sb, true);
  if (sa != FieldStatus::Read && sa != FieldStatus::Empty) a.clear();
  if (sb != FieldStatus::Read && sb != FieldStatus::Empty) b.clear();
  if (adjust) adjust(a, sa, b);
  int32_t kind = 0;
  int32_t flag = 0;
  AppendScenarioField(action_, result_, a, b, kind, flag, sa, sb, field_mode::EmptyWhenEqual);
  if (kind == kFieldKindOwn) Own(slot);
}

void RestrictionScenarioLine::Fields(int16_t firstSlot, int16_t count) {
  for (int16_t i = 0; i < count; ++i) Field(static_cast<int16_t>(firstSlot + i));
}

void RestrictionScenarioLine::ScenarioOnlyField(int16_t slot) {
  std::string a;
  int16_t sa = 0;
  GetNextField(scen_, iPos_, sepType_, a, sa, true);
  if (sa != FieldStatus::Read && sa != FieldStatus::Empty) a.clear();
  int32_t kind = 0;
  int32_t flag = 0;
  AppendScenarioField(action_, result_, a, std::string(), kind, flag, sa, FieldStatus::OutOfText,
                      field_mode::EmptyWhenEqual);
  if (kind == kFieldKindOwn) Own(slot);
}

void RestrictionScenarioLine::ParentOnlyField(int16_t slot) {
  std::string b;
  int16_t sb = 0;
  GetNextField(parent_, parentPos_, sepType_, b, sb, true);
  if (sb != FieldStatus::Read && sb != FieldStatus::Empty) b.clear();
  int32_t kind = 0;
  int32_t flag = 0;
  AppendScenarioField(action_, result_, std::string(), b, kind, flag, FieldStatus::OutOfText, sb,
                      field_mode::EmptyWhenEqual);
  if (kind == kFieldKindOwn) Own(slot);
}

void RestrictionScenarioLine::SkipParentField() {
  std::string b;
  int16_t sb = 0;
  GetNextField(parent_, parentPos_, sepType_, b, sb, true);
}

void RestrictionScenarioLine::CountedTable(int16_t countSlot, int16_t tableSlot, int16_t columns, bool dropRows) {
  std::string c, p;
  int16_t s1 = 0, s2 = 0;
  GetNextField(scen_, iPos_, sepType_, c, s1, true);
  GetNextField(parent_, parentPos_, sepType_, p, s2, true);
  if (s1 != FieldStatus::Read && s1 != FieldStatus::Empty) c.clear();
  if (s2 != FieldStatus::Read && s2 != FieldStatus::Empty) p.clear();
  int16_t curCount = 0, parCount = 0, mode = 0;
  PrepareScenarioTableCounts(action_, columns, curCount, iPos_, scen_, parCount, parentPos_, parent_, sepType_, c, p,
                             s1 != FieldStatus::Read, mode, 0);
  if (dropRows) {
    c = "0";
    s1 = FieldStatus::Read;
  }
  int32_t kind = 0;
  AppendScenarioField(action_, result_, c, p, kind, changed_, s1, s2, mode);
  if (kind == kFieldKindOwn) Own(countSlot);
  OriginForwarder forward(origin_);
  AppendScenarioTableFields(action_, 1, tableSlot, columns, result_, curCount, iPos_, scen_, parCount, parentPos_,
                            parent_, sepType_, changed_, scenarioName_, mode, dropRows, -1, &forward);
}

void RestrictionScenarioLine::PipeTable(int16_t slot, int16_t columns, int16_t rows, int16_t parentRows,
                                        int16_t parentColumns) {
  OriginForwarder forward(origin_);
  AppendScenarioTableFields(action_, 1, slot, columns, result_, rows, iPos_, scen_, parentRows, parentPos_, parent_,
                            sepType_, changed_, scenarioName_, field_mode::EmptyWhenEqual, false, parentColumns,
                            &forward);
}

void RestrictionScenarioLine::Optimization(int16_t firstSlot) {
  Field(firstSlot);
  CountedTable(static_cast<int16_t>(firstSlot + 1), static_cast<int16_t>(firstSlot + 2), 1);
  Field(static_cast<int16_t>(firstSlot + 3));
}

void RestrictionScenarioLine::DataSet(int16_t slot) {
  const DataSetFields parent = ReadDataSet(parent_, parentPos_, sepType_, 1);
  const int parentGroups = parent.fields.size() > 1 ? TextToInteger(parent.fields[1]) : 1;
  const DataSetFields scen = ReadDataSet(scen_, iPos_, sepType_, parentGroups);
  const auto append = [&](const std::vector<std::string>& fields) {
    for (const std::string& f : fields) result_ += ',' + f;
  };
  if (Rebuild()) {
    if (!scen.present || scen.marked) {
      append(parent.fields);
    } else {
      append(scen.fields);
      Own(slot);
    }
    return;
  }
  if (scen.fields == parent.fields) {
    if (action_ == 3) {
      // The component comparison writes an equal set as empty fields.
      for (size_t i = 0; i < scen.fields.size(); ++i) result_ += ',';
      return;
    }
    const std::string points = scen.fields.size() > 2 ? scen.fields[2] : std::string("0");
    result_ += ",,,-" + points;
    for (size_t i = 3; i < scen.fields.size(); ++i) result_ += ',';
    return;
  }
  append(scen.fields);
  Own(slot);
}

std::string RestrictionScenarioLine::PeekScenario() const {
  int32_t pos = iPos_;
  int16_t status = 0;
  return NextField(scen_, pos, sepType_, status);
}

std::string RestrictionScenarioLine::PeekParent() const {
  int32_t pos = parentPos_;
  int16_t status = 0;
  return NextField(parent_, pos, sepType_, status);
}

std::function<void(std::string&, int16_t&, const std::string&)> PressureKindRule(bool& dropCurve, bool earlyForm) {
  return [&dropCurve, earlyForm](std::string& scen, int16_t& status, const std::string& parent) {
    (void)status;
    if (!scen.empty()) {
      if (TextToInteger(scen) == 0) {
        if (earlyForm) {
          scen = "1";
        } else {
          dropCurve = true;
        }
      }
    } else if (!parent.empty() && TextToInteger(parent) == 0) {
      dropCurve = true;
    }
  };
}

}  // namespace korvi
