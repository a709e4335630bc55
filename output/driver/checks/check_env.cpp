#include "output/driver/checks/check_env.h"

#include <algorithm>
#include <cmath>

#include "common/files/language.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/number_format.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "output/window/output_form.h"
#include "solver/solver_context.h"
#include "output/driver/output_checks.h"
#include "units/unit_codes.h"
#include "units/unit_state.h"

namespace korvi {

// ------------------------------------------------------------------ form sink

void FormCheckSink::AddWarningLine(const std::string& line) { form_.LST_GeneralWarnings.AddItem(line); }

std::string FormCheckSink::LastWarningLine() const {
  const int n = form_.LST_GeneralWarnings.ListCount();
  return n == 0 ? std::string() : form_.LST_GeneralWarnings.List(n - 1);
}

void FormCheckSink::RaiseWarningLevel(int16_t level) { form_.RaiseWarningLevel(level); }
void FormCheckSink::AddGeneralLine(const std::string& line) { form_.LST_GeneralOutput.AddItem(line); }
void FormCheckSink::ClearSonicChoking() { form_.LST_SonicChoking.Clear(); }
void FormCheckSink::AddSonicChokingLine(const std::string& line) { form_.LST_SonicChoking.AddItem(line); }

void FormCheckSink::AddGeneralTab(const std::string& key, const std::string& caption) {
  form_.TBS_OutputGeneral.AddTab(caption, key);
}

void FormCheckSink::MarkPipeTableColoured() {
  if (form_.GRD_PipeOutput.Cols() > 0) form_.GRD_PipeOutput.SetColData(0, 1);
}

void FormCheckSink::ColourPipeCell(int32_t row, int32_t col, uint32_t colour) {
  Grid& g = form_.GRD_PipeOutput;
  if (row < 0 || col < 0 || row >= g.Rows() || col >= g.Cols()) return;
  g.SetCellBackColor(row, col, colour);
}

std::string FormCheckSink::TimeText(int32_t step, bool withUnits) const {
  return form_.CurrentTimeText(step, withUnits);
}

// ------------------------------------------------------------------ environment

CPipe& CheckEnv::Pipe(int16_t index) const { return *Out->Pipe->Pipes->Pipe(index); }
CJctCommon& CheckEnv::Jct(int16_t index) const { return *Out->Pipe->Junctions->Junction(index); }
int16_t CheckEnv::PipeCount() const { return Out->Pipe->Pipes->PipeCount(); }
int16_t CheckEnv::JunctionCount() const { return Out->Pipe->Junctions->JunctionCount(); }

std::vector<int16_t> CheckEnv::PipeIndexByNumber() const {
  std::vector<int16_t> order;
  for (int16_t i = 1; i <= PipeCount(); ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [this](int16_t a, int16_t b) { return Pipe(a).Number() < Pipe(b).Number(); });
  return order;
}

std::vector<int16_t> CheckEnv::JunctionIndexByNumber() const {
  std::vector<int16_t> order;
  for (int16_t i = 1; i <= JunctionCount(); ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [this](int16_t a, int16_t b) { return Jct(a).Number() < Jct(b).Number(); });
  return order;
}

bool CheckEnv::Steady() const {
  if (AnalysisType >= 0) return AnalysisType == 1;
  return Solver == nullptr || Solver->AnalysisType == 1;
}

std::string CheckEnv::PreferredUnit(int family) const {
  if (Preferred != nullptr) {
    if (family == UnitFamilyIndex::Pressure) return Preferred->Pressure;
    if (family == UnitFamilyIndex::Temperature) return Preferred->Temperature;
    if (family == UnitFamilyIndex::PressureDiff) return Preferred->PressureDifferential;
    if (family == UnitFamilyIndex::MassFlow) return Preferred->MassFlow;
  }
  const UnitState* u = Out->Pipe->UnitPrefs;
  if (u == nullptr || family < 0 || family >= static_cast<int>(u->PreferredUnits.size())) return std::string();
  return u->PreferredUnits[static_cast<size_t>(family)];
}

std::string CheckEnv::Lang(int32_t group, std::string_view key, std::string_view xx, std::string_view yy,
                           std::string_view zz, std::string_view aa) const {
  if (Out != nullptr && Out->Pipe != nullptr && Out->Pipe->Language != nullptr)
    return Out->Pipe->Language->GetLangString(group, key, xx, yy, zz, aa);
  std::string text = TrimSpaces(key);
  if (!xx.empty()) text = ReplaceSubstring(text, "xxxx", xx, false);
  if (!yy.empty()) text = ReplaceSubstring(text, "yyyy", yy, false);
  if (!zz.empty()) text = ReplaceSubstring(text, "zzzz", zz, false);
  if (!aa.empty()) text = ReplaceSubstring(text, "aaaa", aa, false);
  return text;
}

std::string CheckEnv::Format(double value) const {
  const int digits = Out != nullptr && Out->Pipe != nullptr ? Out->Pipe->Digits : -1;
  return FormatOutputNumber(value, std::fabs(value), std::fabs(value), digits, NumberFormat);
}

std::string CheckEnv::WarningLine(std::string_view levelWord, const std::string& message) const {
  return "***" + Lang(2, levelWord) + "*** " + message;
}

void CheckEnv::OpenGroup() const {
  if (!TrimSpaces(Sink->LastWarningLine()).empty()) Sink->AddWarningLine(" ");
}

int32_t CheckEnv::TransientTimeIndex(float seconds) const {
  if (Solver == nullptr || Solver->Run.TransientTimeStep <= 0.0f) return 0;
  const double steps = (static_cast<double>(seconds) - Solver->Run.TransientStartTime) / Solver->Run.TransientTimeStep;
  return static_cast<int32_t>(std::lround(steps));
}

std::string GeneralNumberText(float value) { return ShortestNumberText(value, 7, "."); }

std::string JunctionNameText(const CJctCommon& jct, bool hideTypeName) {
  return jct.NumberAndName(false, 1, hideTypeName);
}

}  // namespace korvi
