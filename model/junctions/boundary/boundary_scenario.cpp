// Scenario line walker of the boundary junction types.

#include "model/junctions/boundary/boundary_scenario.h"

#include <cstdlib>
#include <vector>

#include "common/files/field_reader.h"
#include "common/text/number_conversion.h"
#include "common/text/scenario_deltas.h"

namespace korvi::boundary {

namespace {

//! Forwards the origin marks of the shared table rule to the walker's
//! callback.
class OriginForwarder : public DataOriginSink {
 public:
  explicit OriginForwarder(std::function<void(int16_t, const std::string&)> f) : f_(std::move(f)) {}
  void SetDataOrigin(int16_t objectKind, int16_t slot, const std::string& scenarioName) override {
    (void)objectKind;
    if (f_) f_(slot, scenarioName);
  }

 private:
  std::function<void(int16_t, const std::string&)> f_;
};

//! One inline data set record as read from a line.
struct DataSetFields {
  bool present = false;  //!< the key field was there
  bool marked = false;   //!< the point count carries the "-" mark
  std::vector<std::string> fields;
};

std::string NextField(const std::string& line, int32_t& pos, int32_t sepType, int16_t& status) {
  std::string field;
  status = 0;
  GetNextField(line, pos, sepType, field, status, true);
  return status == FieldStatus::Read || status == FieldStatus::Empty ? field : std::string();
}

//! Reads a record; \p fallbackGroups stands in for an empty column count.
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

ScenarioFieldWalker::ScenarioFieldWalker(int16_t action, int32_t& iPos, const std::string& scenarioString,
                                         int32_t& parentPos, const std::string& parentString, int32_t sepType,
                                         const std::string& scenarioName,
                                         std::function<void(int16_t, const std::string&)> origin)
    : action_(action),
      iPos_(iPos),
      scen_(scenarioString),
      parentPos_(parentPos),
      parent_(parentString),
      sepType_(sepType),
      scenarioName_(scenarioName),
      origin_(std::move(origin)) {}

void ScenarioFieldWalker::Own(int16_t slot) {
  changed_ = 1;
  if (action_ == 4 && origin_) origin_(slot, scenarioName_);
}

void ScenarioFieldWalker::Field(int16_t slot) { Field(slot, nullptr); }

void ScenarioFieldWalker::Field(int16_t slot,
                                const std::function<void(std::string&, const std::string&)>& adjust) {
  std::string a;
  std::string b;
  int16_t sa = 0;
  int16_t sb = 0;
  GetNextField(scen_, iPos_, sepType_, a, sa, true);
  GetNextField(parent_, parentPos_, sepType_, b, sb, true);
  if (sa != FieldStatus::Read && sa != FieldStatus::Empty) a.clear();
  if (sb != FieldStatus::Read && sb != FieldStatus::Empty) b.clear();
  if (adjust) adjust(a, b);
  int32_t kind = 0;
  int32_t flag = 0;
  AppendScenarioField(action_, result_, a, b, kind, flag, sa, sb, field_mode::EmptyWhenEqual);
  if (kind == kFieldKindOwn) Own(slot);
}

void ScenarioFieldWalker::Fields(int16_t firstSlot, int16_t count) {
  for (int16_t i = 0; i < count; ++i) Field(static_cast<int16_t>(firstSlot + i));
}

void ScenarioFieldWalker::PipeTable(int16_t slot, int16_t columns, int16_t rows, int16_t parentRows,
                                    int16_t parentColumns) {
  OriginForwarder forward(origin_);
  AppendScenarioTableFields(action_, 1, slot, columns, result_, rows, iPos_, scen_, parentRows, parentPos_, parent_,
                            sepType_, changed_, scenarioName_, field_mode::EmptyWhenEqual, false, parentColumns,
                            &forward);
}

void ScenarioFieldWalker::DataSet(int16_t slot) {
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
    // Unchanged: empty key and column count, the marked point count, and
    // as many empty fields as the record has units and values.
    const std::string points = scen.fields.size() > 2 ? scen.fields[2] : std::string("0");
    result_ += ",,,-" + points;
    for (size_t i = 3; i < scen.fields.size(); ++i) result_ += ',';
    return;
  }
  append(scen.fields);
  Own(slot);
}

}  // namespace korvi::boundary
