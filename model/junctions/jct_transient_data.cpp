// Time-dependent data and events of a junction type.

#include "model/junctions/jct_transient_data.h"

#include "common/rawdata/raw_data_set.h"
#include "common/text/display_text.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/fittings/jct_scenario_walker.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/jct_record_fields.h"
#include "model/junctions/jct_type.h"
#include "model/pipes/pipe_name_tables.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {
constexpr const char* kCrLf = "\r\n";
}  // namespace

JctTransientData::JctTransientData(CJctType& type) : type_(type) {}

JctTransientData::~JctTransientData() = default;

std::string JctTransientData::PreferredTimeUnit() const {
  const JctModelContext* ctx = type_.Context();
  return ctx != nullptr ? ctx->Run.TransientTimeUnit : std::string("seconds");
}

std::unique_ptr<CRawDataSet> JctTransientData::NewTable() const {
  auto t = std::make_unique<CRawDataSet>();
  t->ResetNumYGroups(1);
  t->XUnits = PreferredTimeUnit();
  t->SetYUnits(1, "None");
  return t;
}

void JctTransientData::Initialize() {
  for (int16_t i = 0; i <= 1; ++i) {
    tables_[static_cast<size_t>(i)] = NewTable();
    SetEventParameter(i, -1);
    SetEventOperator(i, -1);
    SetEventFirstLocation(i, -1);
    SetEventFirstObject(i, -1);
    SetEventSecondLocation(i, -1);
    SetEventSecondObject(i, -1);
    SetEventValueUnits(i, "None");
    repeat_[static_cast<size_t>(i)] = 0;
  }
  PctDependentValues = 0;
  AbsoluteTime = 0;
}

CRawDataSet* JctTransientData::TransientData(int16_t index) const {
  if (index != 0 && index != 1) return nullptr;
  return tables_[static_cast<size_t>(index)].get();
}

void JctTransientData::SetTransientData(int16_t index, std::unique_ptr<CRawDataSet> table) {
  if (index == 0 || index == 1) tables_[static_cast<size_t>(index)] = std::move(table);
}

void JctTransientData::AddTransientData(int16_t index, float time, float trans) {
  if (index != 0 && index != 1) return;
  auto& t = tables_[static_cast<size_t>(index)];
  if (t == nullptr) t = NewTable();
  t->AddXYData(time, trans, 1, CRawDataSet::kSortedInsert);
}

void JctTransientData::ClearAllTransientData(int16_t index, bool terminateObject) {
  if (index != 0 && index != 1) return;
  auto& t = tables_[static_cast<size_t>(index)];
  if (terminateObject) {
    t.reset();
    return;
  }
  if (t == nullptr) t = std::make_unique<CRawDataSet>();
  t->ClearAllXYData();
  t->ResetNumYGroups(1);
  t->XUnits = PreferredTimeUnit();
  t->SetYUnits(1, "None");
}

bool JctTransientData::TableVaries(int16_t index) const {
  const CRawDataSet* t = TransientData(index);
  return t != nullptr && t->YDataVaries(1);
}

bool JctTransientData::RepeatTransient(int16_t index) const { return Get(repeat_, index, int16_t{0}) != 0; }

int16_t JctTransientData::RepeatTransientStored(int16_t index) const { return Get(repeat_, index, int16_t{0}); }

void JctTransientData::SetRepeatTransient(int16_t index, int16_t value) { Set(repeat_, index, value); }

void JctTransientData::CopyEvent(int16_t index, const JctTransientData& other) {
  SetEventParameter(index, other.EventParameter(index));
  SetEventOperator(index, other.EventOperator(index));
  SetEventValue(index, other.EventValue(index));
  SetEventValueUnits(index, other.EventValueUnits(index));
  SetEventFirstLocation(index, other.EventFirstLocation(index));
  SetEventFirstObject(index, other.EventFirstObject(index));
  SetEventSecondLocation(index, other.EventSecondLocation(index));
  SetEventSecondObject(index, other.EventSecondObject(index));
}

void JctTransientData::CopyTable(int16_t index, const JctTransientData& other) {
  if (index != 0 && index != 1) return;
  ClearAllTransientData(index, false);
  if (const CRawDataSet* src = other.TransientData(index)) tables_[static_cast<size_t>(index)]->CopyMeFrom(*src);
}

bool JctTransientData::CopyTimingGridRow(int32_t row, int32_t repeatRow, const JctTransientData& source) {
  switch (row - repeatRow) {
    case 0:
      SetRepeatTransient(0, source.RepeatTransientStored(0));
      SetRepeatTransient(1, source.RepeatTransientStored(1));
      return true;
    case 1:
      AbsoluteTime = source.AbsoluteTime;
      return true;
    case 2:
      CopyEvent(0, source);
      return true;
    case 3:
      CopyEvent(1, source);
      return true;
    default:
      return false;
  }
}

void JctTransientData::CopyFrom(const JctTransientData& other) {
  if (&other == this) return;
  PctDependentValues = other.PctDependentValues;
  repeat_ = other.repeat_;
  AbsoluteTime = other.AbsoluteTime;
  for (int16_t i = 0; i <= 1; ++i) {
    CopyEvent(i, other);
    CopyTable(i, other);
  }
}

// ------------------------------------------------------------------ record

void JctTransientData::WriteSettings(JctFieldWriter& w, int16_t specialCondition) const {
  w.Int(PctDependentValues);
  w.Int(specialCondition);
  w.Int(repeat_[0]);
  w.Int(repeat_[1]);
  w.Int(AbsoluteTime);
  for (size_t i = 0; i <= 1; ++i) {
    w.Int(eventParameter_[i]);
    w.Int(eventOperator_[i]);
    w.Single(eventValue_[i]);
    w.Text(eventValueUnits_[i]);
    w.Int(eventFirstLocation_[i]);
    w.Int(eventFirstObject_[i]);
    w.Int(eventSecondLocation_[i]);
    w.Int(eventSecondObject_[i]);
  }
}

void JctTransientData::ReadSettings(JctFieldReader& r, int16_t& specialCondition) {
  r.Int(PctDependentValues);
  r.Int(specialCondition);
  r.Int(repeat_[0]);
  r.Int(repeat_[1]);
  r.Int(AbsoluteTime);
  for (size_t i = 0; i <= 1; ++i) {
    r.Int(eventParameter_[i]);
    r.Int(eventOperator_[i]);
    r.Single(eventValue_[i]);
    r.Text(eventValueUnits_[i]);
    r.Int(eventFirstLocation_[i]);
    r.Int(eventFirstObject_[i]);
    r.Int(eventSecondLocation_[i]);
    r.Int(eventSecondObject_[i]);
  }
}

void JctTransientData::WriteTables(JctFieldWriter& w) const {
  for (int16_t i = 0; i <= 1; ++i) {
    const CRawDataSet* t = TransientData(i);
    w.Raw(t != nullptr ? t->BuildDataSetData(true) : NewTable()->BuildDataSetData(true));
  }
}

void JctTransientData::ReadTables(const std::string& line, int32_t& position, int16_t& errFlag) {
  for (int16_t i = 0; i <= 1; ++i) {
    ClearAllTransientData(i, false);
    if (!tables_[static_cast<size_t>(i)]->ParseDataSetData(line, position, true)) errFlag = 1;
  }
}

void JctTransientData::AppendScenarioSettings(JctScenarioWalker& walker, int16_t firstSlot) const {
  for (int16_t f = 0; f <= 20; ++f) walker.Field(static_cast<int16_t>(firstSlot + f));
}

void JctTransientData::AppendScenarioTables(JctScenarioWalker& walker, int16_t slot0, int16_t slot1) const {
  walker.RawDataSet(slot0);
  walker.RawDataSet(slot1);
}

// ------------------------------------------------------------------ consistency and listing

bool JctTransientData::SteadyTransientConsistent(const JctTransientCheck& check, std::string& errorMessage) const {
  CRawDataSet* first = TransientData(0);
  if (check.NothingToCheck || first == nullptr || first->NumDataPoints() == 0) return true;
  const JctModelContext* ctx = type_.Context();
  if (ctx == nullptr || ctx->Run.AnalysisType == 1) return true;
  errorMessage.clear();
  if (type_.TransientSpecialCondition() != 0) return true;
  const float steady = check.SteadyValue;
  if (AbsoluteTime >= 0) {
    float t = 0.0f;
    if (AbsoluteTime == 0) {
      const UnitConverter* units = ctx->Pipe != nullptr ? ctx->Pipe->Units : nullptr;
      const std::string timeUnit = PreferredTimeUnit();
      const float factor = units != nullptr && !timeUnit.empty()
                               ? units->GetUnitConversionFactor(UnitFamilyIndex::Time, "seconds", timeUnit)
                               : 1.0f;
      t = ctx->TransientStartTime * factor;
    }
    const float f = first->GetInterpolatedValue(t, 1, true, false);
    if (!AreValuesClose(steady, f, 0.999)) {
      errorMessage = check.FirstPointMessage ? check.FirstPointMessage(f, steady) : std::string();
      return false;
    }
  }
  const auto repeatTest = [&](int16_t index, const char* sentence) {
    const CRawDataSet* t = TransientData(index);
    if (t == nullptr || t->NumDataPoints() == 0) return true;
    const float a = t->YValue(1, 1);
    const float b = t->YValue(t->NumDataPoints(), 1);
    if (AreValuesClose(a, b, check.RepeatFactor)) return true;
    errorMessage = std::string(sentence) + kCrLf + kCrLf + "The first data point is " + FormatSingleForDisplay(a, true) +
                   "." + kCrLf + "The last data point is " + FormatSingleForDisplay(b, true) + ".";
    return false;
  };
  if (RepeatTransient(0))
    return repeatTest(0, "The first transient is specified to repeat, but the first and last data points are different.");
  if (RepeatTransient(1) && AbsoluteTime >= 2)
    return repeatTest(1, "The second transient is specified to repeat, but the first and last data points are different.");
  if (check.Closed && PctDependentValues == 1 && !check.ClosedPercentMessage.empty()) {
    errorMessage = check.ClosedPercentMessage;
    return false;
  }
  return true;
}

std::string JctTransientData::GetTransientTextData(const std::string& label,
                                                   const std::function<std::string(int16_t)>& heading,
                                                   bool appendPercentNote) const {
  if (!TableVaries(0) && !TableVaries(1)) return {};
  const std::string nl = std::string(kCrLf) + "\t";
  std::string text = label + " Transient Data:";
  if (type_.TransientSpecialCondition() == 1) text += nl + "Transient Special Condition set - transient data will be ignored";
  if (PctDependentValues == 1) text += nl + "Dependent values are a percent of steady-state values";
  switch (AbsoluteTime) {
    case 0: text += nl + "Time Data"; break;
    case 1: text += nl + "Single Event Transient Data"; break;
    case 2: text += nl + "First Event of Cyclic Dual Event Transient Data"; break;
    case 3: text += nl + "First Event of Sequential Dual Event Transient Data"; break;
    default: break;
  }
  const int16_t last = (AbsoluteTime == 2 || AbsoluteTime == 3) ? 1 : 0;
  for (int16_t i = 0; i <= last; ++i) {
    if (!TableVaries(i)) continue;
    if (i == 1) {
      text += kCrLf;
      text += nl + (AbsoluteTime == 2 ? "Second Event of Cyclic Dual Event Transient Data"
                                      : "Second Event of Sequential Dual Event Transient Data");
    }
    if (AbsoluteTime > 0) {
      const int16_t code = EventParameter(i);
      text += nl + "Event Parameter: " + GetEventParameterName(code, false);
      const auto word = [](int16_t location) { return location == 1 ? " inlet" : " outlet"; };
      switch (GetEventParameterKind(code)) {
        case 1:
        case 2:
        case 3:
          text += nl + "Event Location: Junction " + std::to_string(EventFirstObject(i));
          break;
        case -1:
          text += nl + "Event Location: Pipe " + std::to_string(EventFirstObject(i)) + word(EventFirstLocation(i));
          break;
        case -2:
          text += nl + "Event First Location: Pipe " + std::to_string(EventFirstObject(i)) + word(EventFirstLocation(i));
          text += nl + "Event Second Location: Pipe " + std::to_string(EventSecondObject(i)) +
                  word(EventSecondLocation(i));
          break;
        default:
          break;
      }
      text += nl + "Event Criteria: ";
      if ((code >= 0 && code <= 7) || (code >= 11 && code <= 25)) {
        text += GetEventOperatorName(EventOperator(i)) + " " + SingleToText(EventValue(i)) + " " + EventValueUnits(i);
      } else if (code == 8 || code == 9) {
        text += GetEventValveStateName(EventOperator(i), false);
      } else if (code == 10) {
        text += GetEventValveStateName(EventOperator(i), true);
      }
    }
    const std::string h = heading ? heading(i) : std::string();
    if (!h.empty()) text += nl + h;
    if (appendPercentNote && PctDependentValues == 1) text += " (Percent of Steady Value)";
    const CRawDataSet* t = TransientData(i);
    for (int16_t p = 1; p <= t->NumDataPoints(); ++p)
      text += nl + SingleToText(t->XValue(p)) + "\t" + SingleToText(t->YValue(p, 1));
    if (RepeatTransient(i)) text += nl + "Repeat data at end";
  }
  return text;
}

}  // namespace korvi
