// The compressor or fan junction type: extended-time tables, their
// description and their agreement with the steady-state data.

#include <cmath>
#include <string>

#include "common/rawdata/raw_data_set.h"
#include "common/text/display_text.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_names.h"
#include "model/pipes/pipe_name_tables.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {
constexpr char kCrLf[] = "\r\n";

std::string F(float value) { return FormatSingleForDisplay(value, true); }
}  // namespace

void CJctCompressor::SetTransientData(int16_t index, std::unique_ptr<CRawDataSet> table) {
  if (index == 0 || index == 1) transientData_[index] = std::move(table);
}

void CJctCompressor::ClearAllTransientData(int16_t index, bool terminateObject) {
  if (index != 0 && index != 1) return;
  if (terminateObject)
    transientData_[index].reset();
  else if (transientData_[index])
    transientData_[index] = NewTransientTable();
}

void CJctCompressor::AddTransientData(int16_t index, float time, float trans) {
  if (index != 0 && index != 1) return;
  if (!transientData_[index]) transientData_[index] = NewTransientTable();
  transientData_[index]->AddXYData(time, trans, 1, -2);
}

std::string CJctCompressor::GetTransientTextData() const {
  auto varies = [this](int i) { return transientData_[i] && transientData_[i]->YDataVaries(1); };
  if (!varies(0) && !varies(1)) return {};
  const CJctCommon* owner = Owner();
  std::string text = (owner != nullptr ? owner->NumberAndName(true, 1, false) : std::string()) + " Transient Data:";
  auto line = [&text](const std::string& l) { text += kCrLf + std::string("\t") + l; };
  if (TransientSpecialCondition() == 1) line("Transient Special Condition set - transient data will be ignored");
  if (pctDependentValues_ == 1) line("Dependent values are a percent of steady-state values");
  switch (absoluteTime_) {
    case 0: line("Time Data"); break;
    case 1: line("Single Event Transient Data"); break;
    case 2: line("First Event of Cyclic Dual Event Transient Data"); break;
    case 3: line("First Event of Sequential Dual Event Transient Data"); break;
    default: break;
  }
  const int tables = absoluteTime_ == 2 || absoluteTime_ == 3 ? 2 : 1;
  for (int i = 0; i < tables; ++i) {
    if (!varies(i)) continue;
    if (i == 1) {
      line("");
      line(absoluteTime_ == 2 ? "Second Event of Cyclic Dual Event Transient Data"
                              : "Second Event of Sequential Dual Event Transient Data");
    }
    const Event& e = events_[i];
    if (absoluteTime_ > 0) {
      line("Event Parameter: " + GetEventParameterName(e.Parameter, false));
      auto where = [](int16_t location) { return std::string(location == 1 ? " inlet" : " outlet"); };
      switch (GetEventParameterKind(e.Parameter)) {
        case -1: line("Event Location: Pipe " + std::to_string(e.FirstObject) + where(e.FirstLocation)); break;
        case -2:
          line("Event First Location: Pipe " + std::to_string(e.FirstObject) + where(e.FirstLocation));
          line("Event Second Location: Pipe " + std::to_string(e.SecondObject) + where(e.SecondLocation));
          break;
        case 1:
        case 2:
        case 3: line("Event Location: Junction " + std::to_string(e.FirstObject)); break;
        default: break;
      }
      std::string criteria = "Event Criteria: ";
      if ((e.Parameter >= 0 && e.Parameter <= 7) || (e.Parameter >= 11 && e.Parameter <= 25))
        criteria += GetEventOperatorName(e.Operator) + " " + SingleToText(e.Value) + " " + e.ValueUnits;
      else if (e.Parameter == 8 || e.Parameter == 9)
        criteria += GetEventValveStateName(e.Operator, false);
      else if (e.Parameter == 10)
        criteria += GetEventValveStateName(e.Operator, true);
      line(criteria);
    }
    std::string label;
    const bool stag = ControlPressureStagnation == 0;
    if (compressorType_ == 0) {
      switch (controlType_) {
        case 0: label = "Speed "; break;
        case 1: label = "Vol. Flow Rate "; break;
        case 2: label = "Mass Flow Rate "; break;
        case 3: label = std::string("Discharge") + (stag ? " EGL " : " HGL "); break;
        case 4: label = std::string("Discharge") + (stag ? " Stagnation Pressure " : " Static Pressure "); break;
        case 5: label = std::string("Suction") + (stag ? " EGL " : " HGL "); break;
        case 6: label = std::string("Suction") + (stag ? " Stagnation Pressure " : " Static Pressure "); break;
        default: break;
      }
    } else {
      switch (compressorType_) {
        case 1: label = "Vol. Flow Rate "; break;
        case 2: label = "Mass Flow Rate "; break;
        case 3: label = "Head Rise "; break;
        case 4: label = "Pressure Rise "; break;
        default: break;
      }
    }
    if (!label.empty()) line("Time\t" + label);
    std::string units;
    if (pctDependentValues_ != 0)
      units = "Percent of Steady Value";
    else if (compressorType_ == 0 && controlType_ == 0)
      units = "%";
    else if (compressorType_ == 0)
      units = ControlUnits;
    else
      units = designFlowHeadUnits_;
    text += "(" + units + ")";
    const CRawDataSet& t = *transientData_[i];
    for (int16_t p = 1; p <= t.NumDataPoints(); ++p)
      line(SingleToText(t.XValue(p)) + "\t" + SingleToText(t.YValue(p, 1)));
    if (repeatTransient_[i]) line("Repeat data at end");
  }
  return text;
}

bool CJctCompressor::SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage,
                                               bool steadyStateAnalysis, float runStartSeconds) const {
  if ((compressorType_ == 0 && controlType_ >= 1 && IsNotSpecified(ControlUnits)) ||
      (compressorType_ >= 1 && IsNotSpecified(designFlowHeadUnits_)) || steadyStateAnalysis)
    return true;
  errorMessage.clear();
  const CRawDataSet* table0 = transientData_[0].get();
  if (table0 == nullptr || table0->NumDataPoints() == 0 || TransientSpecialCondition() != 0) return true;

  std::string n;
  switch (controlType_) {
    case 1: n = "volumetric flow rate"; break;
    case 2: n = "mass flow rate"; break;
    case 3: n = "discharge head"; break;
    case 4: n = "discharge pressure"; break;
    case 5: n = "suction head"; break;
    case 6: n = "suction pressure"; break;
    default: break;
  }
  const int16_t sc = parentObj.SpecialCondition();
  const bool pct = pctDependentValues_ != 0;
  auto fail = [&errorMessage](const std::string& m) {
    errorMessage = m;
    return false;
  };
  float s = 0.0f;
  if (compressorType_ == 0 && controlType_ == 0) {
    if (sc == 1)
      return fail(
          "This Compressor has a Special Condition to allow no flow, which is not consistent with transient "
          "Compressor curve usage. The proper Special Condition for a Compressor curve is 'Off With Flow Through'");
    s = sc == 2 ? 0.0f : pct ? 100.0f : Speed * 100.0f;
  } else if (compressorType_ == 3 || compressorType_ == 4) {
    if (sc == 1 || sc == 2)
      return fail("Compressors which use fixed pressure or head rise cannot have a special condition.");
    s = pct ? 100.0f : designFlowHead_;
  } else if (compressorType_ == 0) {
    if (sc == 2) {
      std::string m =
          "This Compressor has a Special Condition to allow uncontrolled through flow, which is not "
          "consistent with transient controlled " +
          n + " usage.";
      if (controlType_ == 1 || controlType_ == 2)
        m += " The proper Special Condition for a Compressor with controlled " + n + " is 'Off With No Flow'";
      else
        m += " Special Conditions should not be used for a Compressor with controlled " + n + ".";
      return fail(m);
    }
    if (sc == 1) {
      if (controlType_ == 1 || controlType_ == 2)
        s = 0.0f;
      else
        return fail(
            "This Compressor has a Special Condition to allow no through flow, which is not consistent with "
            "transient controlled " +
            n +
            " usage. Special Conditions should not be used for a Compressor "
            "with controlled " +
            n + ".");
    } else {
      s = pct ? 100.0f : ControlValue;
    }
  } else if (compressorType_ == 1 || compressorType_ == 2) {
    if (sc == 2)
      return fail(
          "This Compressor has a Special Condition to allow uncontrolled through flow, which is not "
          "consistent with transient flow specification usage.");
    s = sc == 1 ? 0.0f : pct ? 100.0f : designFlowHead_;
  }

  if (absoluteTime_ >= 0) {
    float t = 0.0f;
    if (absoluteTime_ == 0) {
      const UnitConverter* u = Units();
      const JctModelContext* ctx = Context();
      const std::string timeUnit = ctx != nullptr ? ctx->PreferredUnit(UnitFamilyIndex::Time) : std::string();
      const float factor = u != nullptr && !timeUnit.empty()
                               ? u->GetUnitConversionFactor(UnitFamilyIndex::Time, "seconds", timeUnit)
                               : 1.0f;
      t = runStartSeconds * factor;
    }
    const float initial = const_cast<CRawDataSet*>(table0)->GetInterpolatedValue(t, 1, true, false);
    if (!AreValuesClose(initial, s, 0.999)) {
      std::string m;
      if (compressorType_ == 0 && controlType_ == 0) {
        m = sc == 2 ? "Steady-state speed is 0% because of Special Condition." : "Steady-state speed is " + F(s) + "%.";
        m += " Initial transient speed is " + F(initial) + "%.";
      } else if (compressorType_ == 0) {
        if (pct)
          m = sc == 1
                  ? "Steady-state Compressor is off with no flow. Initial transient " + n + " percentage should be 0%."
                  : "Initial transient " + n + " percentage should be 100%, but is specified as " + F(initial) + "%.";
        else
          m = (sc == 1 ? std::string("Steady-state Compressor is off with no flow.")
                       : "Steady-state " + n + " is " + F(s) + ".") +
              " Initial transient " + n + " is " + F(initial) + ".";
      } else if (compressorType_ == 3 || compressorType_ == 4) {
        if (pct)
          m = sc == 1 ? std::string("Steady-state Compressor is off with no flow.") + kCrLf +
                            "Initial transient pressure/head rise percentage should be 0%."
                      : "Initial transient pressure/head rise percentage should be 100%, but is specified as " +
                            F(initial) + "%.";
        else
          m = (sc == 1 ? std::string("Steady-state flow is off with no flow..")
                       : "Steady-state pressure/head rise is " + F(s) + ".") +
              kCrLf + "Initial transient pressure/head rise is " + F(initial) + ".";
      } else if (compressorType_ == 1 || compressorType_ == 2) {
        if (pct)
          m = sc == 1 ? std::string("Steady-state Compressor is off with no flow.") + kCrLf +
                            "Initial transient flow percentage should be 0%."
                      : "Initial transient flow percentage should be 100%, but is specified as " + F(initial) + "%.";
        else
          m = (sc == 1 ? std::string("Steady-state flow is off with no flow..")
                       : "Steady-state flow is " + F(s) + ".") +
              kCrLf + "Initial transient flow is " + F(initial) + ".";
      }
      return fail(std::string("Inconsistent input.") + kCrLf + kCrLf + m);
    }
  }
  if (sc == 0 && s == 0.0f)
    return fail(
        "Steady-state Compressor has zero speed. If the speed is zero, the Compressor should have a Special "
        "Condition set.");

  auto repeatOk = [&](int i, const char* which) {
    const CRawDataSet* t = transientData_[i].get();
    if (t == nullptr || t->NumDataPoints() == 0) return true;
    const float first = t->YValue(1, 1);
    const float last = t->YValue(t->NumDataPoints(), 1);
    if (AreValuesClose(first, last, 0.99999)) return true;
    errorMessage = std::string("The ") + which +
                   " transient is specified to repeat, but the first and last data points are different." + kCrLf +
                   kCrLf + "The first data point is " + F(first) + "." + kCrLf + "The last data point is " + F(last) +
                   ".";
    return false;
  };
  if (repeatTransient_[0]) return repeatOk(0, "first");
  if (absoluteTime_ >= 2 && repeatTransient_[1]) return repeatOk(1, "second");
  if (sc == 1 && pctDependentValues_ == 1)
    return fail(std::string("The Compressor is closed (using a Special Condition) and the transient is specified") +
                " as a percentage of steady-state. Since the steady-state condition is closed" +
                " the steady-state is undefined. This operation is not allowed." + kCrLf + kCrLf +
                "It is recommended that you change the transient to use Absolute Values.");
  return true;
}

}  // namespace korvi
