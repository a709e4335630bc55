// Time-dependent boundary data of the tank, the assigned flow and the
// assigned pressure.

#include "model/junctions/boundary/transient_boundary_type.h"

#include "common/rawdata/raw_data_set.h"
#include "common/text/display_text.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/boundary/boundary_texts.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/jct_record_fields.h"
#include "model/pipes/pipe_name_tables.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

const char* kCrLf = "\r\n";

std::shared_ptr<CRawDataSet> NewTable(const std::string& timeUnit) {
  auto data = std::make_shared<CRawDataSet>();
  data->ResetNumYGroups(1);
  data->XUnits = timeUnit;
  data->SetYUnits(1, "None");
  return data;
}

}  // namespace

TransientBoundaryType::TransientBoundaryType(int16_t jctType, const JctTypeDescriptor& descriptor)
    : CJctType(jctType, descriptor) {}

TransientBoundaryType::~TransientBoundaryType() = default;

std::string TransientBoundaryType::TransientTimeUnit() const {
  const JctModelContext* ctx = Context();
  return ctx != nullptr ? ctx->Run.TransientTimeUnit : std::string("seconds");
}

void TransientBoundaryType::InitializeTransientData() {
  const std::string timeUnit = TransientTimeUnit();
  for (int16_t k = 0; k <= 1; ++k) {
    Slot(data_, k) = NewTable(timeUnit);
    SetEventParameter(k, -1);
    SetEventOperator(k, -1);
    SetEventFirstLocation(k, -1);
    SetEventFirstObject(k, -1);
    SetEventSecondLocation(k, -1);
    SetEventSecondObject(k, -1);
    SetEventValueUnits(k, "None");
    SetRepeatTransient(k, 0);
  }
  pctDependentValues_ = 0;
  absoluteTime_ = 0;
}

void TransientBoundaryType::AddTransientData(int16_t index, float time, float trans) {
  std::shared_ptr<CRawDataSet>& data = Slot(data_, index);
  if (!data) data = NewTable(TransientTimeUnit());
  data->AddXYData(time, trans, 1, CRawDataSet::kSortedInsert);
}

void TransientBoundaryType::ClearAllTransientData(int16_t index, bool terminate) {
  std::shared_ptr<CRawDataSet>& data = Slot(data_, index);
  if (terminate) {
    data.reset();
    return;
  }
  if (!data) {
    data = NewTable(TransientTimeUnit());
    return;
  }
  data->ClearAllXYData();
  data->ResetNumYGroups(1);
  data->XUnits = TransientTimeUnit();
  data->SetYUnits(1, "None");
}

// ------------------------------------------------------------------ record

void TransientBoundaryType::WriteTransientFlags(JctFieldWriter& w) const {
  w.Int(pctDependentValues_);
  w.Int(TransientSpecialCondition());
  w.Int(repeat_[0]);
  w.Int(repeat_[1]);
  w.Int(absoluteTime_);
}

void TransientBoundaryType::ReadTransientFlags(JctFieldReader& r) {
  r.Int(pctDependentValues_);
  int16_t tsc = TransientSpecialCondition();
  r.Int(tsc);
  SetTransientSpecialCondition(tsc);
  r.Int(repeat_[0]);
  r.Int(repeat_[1]);
  r.Int(absoluteTime_);
}

void TransientBoundaryType::WriteEvents(JctFieldWriter& w) const {
  for (size_t k = 0; k < 2; ++k) {
    w.Int(eventParameter_[k]);
    w.Int(eventOperator_[k]);
    w.Single(eventValue_[k]);
    w.Text(eventValueUnits_[k]);
    w.Int(eventFirstLocation_[k]);
    w.Int(eventFirstObject_[k]);
    w.Int(eventSecondLocation_[k]);
    w.Int(eventSecondObject_[k]);
  }
}

void TransientBoundaryType::ReadEvents(JctFieldReader& r) {
  for (size_t k = 0; k < 2; ++k) {
    r.Int(eventParameter_[k]);
    r.Int(eventOperator_[k]);
    r.Single(eventValue_[k]);
    r.Text(eventValueUnits_[k]);
    r.Int(eventFirstLocation_[k]);
    r.Int(eventFirstObject_[k]);
    r.Int(eventSecondLocation_[k]);
    r.Int(eventSecondObject_[k]);
  }
}

void TransientBoundaryType::WriteTable(JctFieldWriter& w, int16_t index) const {
  const CRawDataSet* data = TransientData(index);
  w.Raw(data != nullptr ? data->BuildDataSetData(true) : NewTable(TransientTimeUnit())->BuildDataSetData(true));
}

void TransientBoundaryType::ReadTable(std::string_view line, int32_t& iPos, int16_t index) {
  ClearAllTransientData(index, false);
  if (iPos < 1 || static_cast<size_t>(iPos) > line.size()) return;
  Slot(data_, index)->ParseDataSetData(line, iPos, true);
}

void TransientBoundaryType::CopyTransientFrom(const TransientBoundaryType& other) {
  pctDependentValues_ = other.pctDependentValues_;
  SetTransientSpecialCondition(other.TransientSpecialCondition());
  repeat_ = other.repeat_;
  absoluteTime_ = other.absoluteTime_;
  for (int16_t k = 0; k <= 1; ++k) {
    SetEventParameter(k, other.EventParameter(k));
    SetEventOperator(k, other.EventOperator(k));
    SetEventValue(k, other.EventValue(k));
    SetEventValueUnits(k, other.EventValueUnits(k));
    SetEventFirstLocation(k, other.EventFirstLocation(k));
    SetEventFirstObject(k, other.EventFirstObject(k));
    SetEventSecondLocation(k, other.EventSecondLocation(k));
    SetEventSecondObject(k, other.EventSecondObject(k));
    ClearAllTransientData(k, false);
    if (const CRawDataSet* src = other.TransientData(k)) Slot(data_, k)->CopyMeFrom(*src);
  }
}

// ------------------------------------------------------------------ checks

bool TransientBoundaryType::AddEventDefinedItems() {
  bool ok = true;
  const auto add = [&](const std::string& label, bool defined) {
    // The list holds every entry of the boundary types; none is dropped.
    definedItems_.push_back({label, static_cast<int16_t>(defined ? 1 : 0)});
    if (!defined) ok = false;
  };
  if (absoluteTime_ >= 1 && GetEventParameterKind(eventParameter_[0]) <= 2)
    add(absoluteTime_ == 1 ? "Event Value" : "First Event Value", IsSpecified(eventValueUnits_[0]));
  if (absoluteTime_ >= 2 && GetEventParameterKind(eventParameter_[1]) <= 2)
    add("Second Event Value", IsSpecified(eventValueUnits_[1]));
  return ok;
}

bool TransientBoundaryType::CheckStartAndRepeats(float steady, std::string& errorMessage,
                                                 const std::function<std::string(float, float)>& detail) const {
  CRawDataSet* table0 = TransientData(0);
  if (table0 == nullptr) return true;
  if (absoluteTime_ >= 0) {
    float x = 0.0f;
    if (absoluteTime_ == 0) {
      const JctModelContext* ctx = Context();
      const float startSeconds = ctx != nullptr ? ctx->TransientStartTime : 0.0f;
      const UnitConverter* units = ctx != nullptr && ctx->Pipe != nullptr ? ctx->Pipe->Units : nullptr;
      const float factor =
          units != nullptr ? units->GetUnitConversionFactor(UnitFamilyIndex::Time, "seconds", TransientTimeUnit())
                           : 1.0f;
      x = startSeconds * factor;
    }
    const float v = table0->GetInterpolatedValue(x, 1, true);
    if (!AreValuesClose(steady, v, 0.999)) {
      errorMessage = std::string("Inconsistent input.") + kCrLf + kCrLf + detail(steady, v);
      return false;
    }
  }
  const auto repeatEndsMatch = [&](const CRawDataSet* table, const char* which) {
    const int16_t n = table != nullptr ? table->NumDataPoints() : 0;
    const float a = table != nullptr ? table->YValue(1, 1) : 0.0f;
    const float b = table != nullptr ? table->YValue(n, 1) : 0.0f;
    if (AreValuesClose(a, b, 0.99999)) return true;
    errorMessage = std::string("The ") + which +
                   " transient is specified to repeat, but the first and last data points are different." + kCrLf +
                   kCrLf + "The first data point is " + FormatSingleForDisplay(a, true) + "." + kCrLf +
                   "The last data point is " + FormatSingleForDisplay(b, true) + ".";
    return false;
  };
  if (RepeatTransient(0)) return repeatEndsMatch(table0, "first");
  if (RepeatTransient(1) && absoluteTime_ >= 2) return repeatEndsMatch(TransientData(1), "second");
  return true;
}

// ------------------------------------------------------------------ text of the Model Data window

std::string TransientBoundaryType::GetTransientTextData() const {
  const bool varies0 = boundary::DataSetVaries(TransientData(0));
  const bool varies1 = boundary::DataSetVaries(TransientData(1));
  if (!varies0 && !varies1) return {};
  const CJctCommon* owner = Owner();
  std::string text = (owner != nullptr ? owner->NumberAndName(true, 1, false) : std::string("J")) + " Transient Data:";
  const auto line = [&](const std::string& s) { text += std::string(kCrLf) + "\t" + s; };
  if (TransientSpecialCondition() == 1) line("Transient Special Condition set - transient data will be ignored");
  if (pctDependentValues_ == 1) line("Dependent values are a percent of steady-state values");
  switch (absoluteTime_) {
    case 0:
      line("Time Data");
      break;
    case 1:
      line("Single Event Transient Data");
      break;
    case 2:
      line("First Event of Cyclic Dual Event Transient Data");
      break;
    case 3:
      line("First Event of Sequential Dual Event Transient Data");
      break;
    default:
      break;
  }
  const std::string unitText =
      Parenthesize(pctDependentValues_ != 0 ? std::string("Percent of Steady Value") : TransientUnitName());
  const auto block = [&](int16_t k) {
    if (k == 1) {
      text += kCrLf;
      line(absoluteTime_ == 2 ? "Second Event of Cyclic Dual Event Transient Data"
                              : "Second Event of Sequential Dual Event Transient Data");
    }
    if (absoluteTime_ >= 1) {
      const int16_t param = EventParameter(k);
      line("Event Parameter: " + GetEventParameterName(param, false));
      const auto end = [](int16_t location) { return location == 1 ? std::string(" inlet") : std::string(" outlet"); };
      switch (GetEventParameterKind(param)) {
        case 1:
        case 2:
        case 3:
          line("Event Location: Junction " + IntegerToText(EventFirstObject(k)));
          break;
        case -1:
          line("Event Location: Pipe " + IntegerToText(EventFirstObject(k)) + end(EventFirstLocation(k)));
          break;
        case -2:
          line("Event First Location: Pipe " + IntegerToText(EventFirstObject(k)) + end(EventFirstLocation(k)));
          line("Event Second Location: Pipe " + IntegerToText(EventSecondObject(k)) + end(EventSecondLocation(k)));
          break;
        default:
          break;
      }
      std::string criteria;
      if ((param >= 0 && param <= 7) || (param >= 11 && param <= 25)) {
        criteria = GetEventOperatorName(EventOperator(k)) + " " + SingleToText(EventValue(k)) + " " +
                   EventValueUnits(k);
      } else if (param == 8 || param == 9) {
        criteria = GetEventValveStateName(EventOperator(k), false);
      } else if (param == 10) {
        criteria = GetEventValveStateName(EventOperator(k), true);
      }
      line("Event Criteria: " + criteria);
    }
    line("Time\t" + TransientQuantityName() + unitText);
    const CRawDataSet* data = TransientData(k);
    for (int16_t i = 1; i <= data->NumDataPoints(); ++i)
      line(SingleToText(data->XValue(i)) + "\t" + SingleToText(data->YValue(i, 1)));
    if (RepeatTransientValue(k) == -1) line("Repeat data at end");
  };
  if (varies0) block(0);
  if ((absoluteTime_ == 2 || absoluteTime_ == 3) && varies1) block(1);
  return text;
}

// ------------------------------------------------------------------ junction edit grid

std::string TransientBoundaryType::SpecialConditionTextShort(int16_t tsc) {
  if (tsc == 0) return "None";
  if (tsc == 1) return "Ignore Transient";
  return {};
}

void TransientBoundaryType::FillTransientGridRows(Grid& grid, const TransientRowIds& ids) const {
  const auto eventText = [](int16_t param) {
    return param < 0 ? std::string("Undefined") : GetEventParameterName(param, false);
  };
  boundary::AddGridRow(grid, "First Event", eventText(EventParameter(0)), ids.firstEvent);
  boundary::AddGridRow(grid, "Second Event", eventText(EventParameter(1)), ids.secondEvent);
  static const char* kInitiation[] = {"Start Time", "Single Event", "Cyclic Dual Events", "Sequential Dual Events"};
  if (absoluteTime_ >= 0 && absoluteTime_ <= 3)
    boundary::AddGridRow(grid, "Transient Initiation", kInitiation[absoluteTime_], ids.initiation);
  const auto dataText = [](const CRawDataSet* data) {
    return boundary::DataSetVaries(data) ? std::string("Apply New Transient Data") : std::string("None");
  };
  boundary::AddGridRow(grid, "First Transient Data", dataText(TransientData(0)), ids.firstData);
  boundary::AddGridRow(grid, "Second Transient Data", dataText(TransientData(1)), ids.secondData);
  boundary::AddGridRow(grid, "Repeat Transient", boundary::YesNo(RepeatTransient(0) || RepeatTransient(1)), ids.repeat);
  const int16_t tsc = TransientSpecialCondition();
  if (tsc == 0 || tsc == 1)
    boundary::AddGridRow(grid, "Transient Special Condition", tsc == 0 ? "None" : "Ignore Transient Data",
                         ids.specialCondition);
}

bool TransientBoundaryType::CopyTransientGridRow(const TransientBoundaryType& source, int16_t id,
                                                 const TransientRowIds& ids, bool& refused) {
  if (id == ids.firstEvent || id == ids.secondEvent) {
    const int16_t k = id == ids.firstEvent ? 0 : 1;
    SetEventParameter(k, source.EventParameter(k));
    SetEventOperator(k, source.EventOperator(k));
    SetEventValue(k, source.EventValue(k));
    SetEventValueUnits(k, source.EventValueUnits(k));
    SetEventFirstLocation(k, source.EventFirstLocation(k));
    SetEventFirstObject(k, source.EventFirstObject(k));
    SetEventSecondLocation(k, source.EventSecondLocation(k));
    SetEventSecondObject(k, source.EventSecondObject(k));
  } else if (id == ids.initiation) {
    SetAbsoluteTime(source.AbsoluteTime());
  } else if (id == ids.firstData || id == ids.secondData) {
    if (!CopyTransientTableRow(source, id == ids.firstData ? 0 : 1)) refused = true;
  } else if (id == ids.repeat) {
    SetRepeatTransient(0, source.RepeatTransientValue(0));
    SetRepeatTransient(1, source.RepeatTransientValue(1));
  } else if (id == ids.specialCondition) {
    SetTransientSpecialCondition(source.TransientSpecialCondition());
  } else {
    return false;
  }
  return true;
}

bool TransientBoundaryType::CopyTransientTableRow(const TransientBoundaryType& source, int16_t index) {
  const CRawDataSet* src = source.TransientData(index);
  const std::string newUnits = src != nullptr ? src->YUnits(1) : std::string("None");
  const std::string currentUnits = TransientCurrentUnits();
  const bool accepted = newUnits == currentUnits || newUnits == "Percent" ||
                        (TransientAcceptsAnyUnitsWhenNone() && currentUnits == "None");
  if (accepted) {
    ClearAllTransientData(index, false);
    if (src != nullptr) Slot(data_, index)->CopyMeFrom(*src);
    pctDependentValues_ = source.PctDependentValues();
    return true;
  }
  CJctCommon* owner = Owner();
  const int16_t number = owner != nullptr ? owner->Number() : 0;
  if (owner != nullptr) {
    for (const std::string& l : TransientUnitsRefusal(number, newUnits, currentUnits)) owner->AddStringToErrorArray(l);
  }
  return false;
}

bool TransientBoundaryType::LoadTransientMDHeader(Grid& grid, int16_t& gridCol, int16_t paramNum, int16_t firstId,
                                                  std::string_view tableHeader) const {
  const std::string br(boundary::kCrLf);
  const std::string table(tableHeader);
  switch (paramNum - firstId) {
    case 0: boundary::WriteMDHeaderColumn(grid, gridCol, "First Transient" + br + table, boundary::kAlignRight); break;
    case 1: boundary::WriteMDHeaderColumn(grid, gridCol, "Second Transient" + br + table, boundary::kAlignRight); break;
    case 2: boundary::WriteMDHeaderColumn(grid, gridCol, "Absolute" + br + "Transient Data", boundary::kAlignRight); break;
    case 3:
      boundary::WriteMDHeaderColumn(grid, gridCol, "Transient" + br + "Special Condition", boundary::kAlignRight);
      break;
    case 4: boundary::WriteMDHeaderColumn(grid, gridCol, "Repeat" + br + "Transient", boundary::kAlignRight); break;
    case 5: boundary::WriteMDHeaderColumn(grid, gridCol, "Transient" + br + "Start", boundary::kAlignRight); break;
    case 6: boundary::WriteMDHeaderColumn(grid, gridCol, "First" + br + "Event", boundary::kAlignRight); break;
    case 7: boundary::WriteMDHeaderColumn(grid, gridCol, "Second" + br + "Event", boundary::kAlignRight); break;
    default: return false;
  }
  return true;
}

bool TransientBoundaryType::AppendTransientMDCell(std::string& clipString, int16_t paramNum, int16_t firstId) const {
  switch (paramNum - firstId) {
    case 0: boundary::AppendMDCell(clipString, boundary::YesNo(boundary::DataSetVaries(TransientData(0)))); break;
    case 1: boundary::AppendMDCell(clipString, boundary::YesNo(boundary::DataSetVaries(TransientData(1)))); break;
    case 2: boundary::AppendMDCell(clipString, PctDependentValues() != 0 ? "No" : "Yes"); break;
    case 3: boundary::AppendMDCell(clipString, SpecialConditionTextShort(TransientSpecialCondition())); break;
    case 4: boundary::AppendMDCell(clipString, boundary::YesNo(RepeatTransient(0))); break;
    case 5: boundary::AppendMDCell(clipString, InitiationTextShort(AbsoluteTime())); break;
    case 6: boundary::AppendMDCell(clipString, EventExistsText(EventParameter(0))); break;
    case 7: boundary::AppendMDCell(clipString, EventExistsText(EventParameter(1))); break;
    default: return false;
  }
  return true;
}

}  // namespace korvi
