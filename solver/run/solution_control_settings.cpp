#include "solver/run/solution_control_settings.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"

namespace korvi {

void LoadSolutionControlDefaults(SolutionControlSettings& s, const SolutionPreferenceKinds& kinds) {
  s.MatrixMethod = 0;
  s.AutoDetect = 100;
  s.Method = 5;
  s.MachSize = 0.01f;
  s.Segments = 2.0f;
  s.SegmentUnits = "None";
  s.IsothermalTemp = 0.0f;
  s.IsothermalTempUnits = "None";
  s.UsePipeIsothermal = false;
  s.UseLumpedMethodToInitialize = false;
  s.PresTolType = 1;
  s.PresAbsTolType = kinds.PressureKind;
  s.PresAbsTolUnits = "None";
  s.PresRelTol = 0.0001f;
  s.Exhaustive = true;
  s.FlowTolType = 1;
  s.FlowAbsTolType = kinds.FlowKind;
  s.FlowAbsTolUnits = "None";
  s.FlowRelTol = 0.0001f;
  s.EnthTolType = 1;
  s.EnthAbsTolUnits = "None";
  s.EnthRelTol = 0.0001f;
  s.ConsTolType = 1;
  s.ConsAbsTolUnits = "None";
  s.ConsRelTol = 0.0001f;
  s.RelaxationType = 0;
  s.FlowRelaxation = 1.0f;
  s.PresRelaxation = 1.0f;
  s.ResistRelaxation = 1.0f;
  s.MaximumIterations = 1000000;
  s.MaximumLocalIterations = 500;
  s.SolverNonProgress = 200;
  s.MaxLocalIterationRetries = 3;
  s.NumInternalSectionsSimplied = 10;
  s.LocalIterationTolerance = 50.0f;
  s.TempLimitUpper = -10000.0f;
  s.TempLimitLower = -10000.0f;
  s.TempLimitUnits = "None";
  s.PresLimitUpper = -10000.0f;
  s.PresLimitLower = -10000.0f;
  s.PresLimitUnits = "None";
  s.EnergyBalance = true;
  s.FlowBalance = true;
  s.ConcentrationBalance = true;
  s.KeepIterationHistory = 0;
}

namespace {

using S = SolutionControlSettings;

bool IEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

//! A number written with "." whatever the region; false for anything else.
bool ParseNumber(std::string_view text, double& value) {
  const std::string t = TrimSpaces(text);
  if (t.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtod(t.c_str(), &end);
  return errno == 0 && end == t.c_str() + t.size();
}

std::string BoolText(bool b) { return b ? "True" : "False"; }
bool ParseBool(std::string_view text, bool& value) {
  const std::string t = TrimSpaces(text);
  if (IEquals(t, "True")) return value = true, true;
  if (IEquals(t, "False")) return value = false, true;
  double d = 0;
  if (ParseNumber(t, d)) return value = d != 0.0, true;
  return false;
}

enum class Kind { Int16, Int32, Single, Bool, Text, Pair };

struct Key {
  const char* name;
  Kind kind;
  int16_t S::*i16 = nullptr;
  int32_t S::*i32 = nullptr;
  float S::*f = nullptr;
  bool S::*b = nullptr;
  std::string S::*t = nullptr;  //!< text, or the unit of a pair
  bool trimUnit = false;
};

Key I16(const char* n, int16_t S::*m) { Key k{n, Kind::Int16}; k.i16 = m; return k; }
Key I32(const char* n, int32_t S::*m) { Key k{n, Kind::Int32}; k.i32 = m; return k; }
Key F(const char* n, float S::*m) { Key k{n, Kind::Single}; k.f = m; return k; }
Key B(const char* n, bool S::*m) { Key k{n, Kind::Bool}; k.b = m; return k; }
Key T(const char* n, std::string S::*m) { Key k{n, Kind::Text}; k.t = m; return k; }
Key P(const char* n, float S::*v, std::string S::*u, bool trim = false) {
  Key k{n, Kind::Pair};
  k.f = v;
  k.t = u;
  k.trimUnit = trim;
  return k;
}

const std::vector<Key>& Keys() {
  static const std::vector<Key> keys = {
      I16("PresTolType", &S::PresTolType),
      I16("PresAbsTolType", &S::PresAbsTolType),
      P("PresAbsTol", &S::PresAbsTol, &S::PresAbsTolUnits),
      F("PresRelTol", &S::PresRelTol),
      B("Exhaustive", &S::Exhaustive),
      I16("EnthTolType", &S::EnthTolType),
      P("EnthAbsTol", &S::EnthAbsTol, &S::EnthAbsTolUnits),
      F("EnthRelTol", &S::EnthRelTol),
      I16("FlowTolType", &S::FlowTolType),
      I16("FlowAbsTolType", &S::FlowAbsTolType),
      P("FlowAbsTol", &S::FlowAbsTol, &S::FlowAbsTolUnits),
      F("FlowRelTol", &S::FlowRelTol),
      I16("ConsTolType", &S::ConsTolType),
      P("ConsAbsTol", &S::ConsAbsTol, &S::ConsAbsTolUnits),
      F("ConsRelTol", &S::ConsRelTol),
      I16("Method", &S::Method),
      T("Segment Units", &S::SegmentUnits),
      F("Segments", &S::Segments),
      F("Mach Size", &S::MachSize),
      F("IsothermalTemp", &S::IsothermalTemp),
      T("IsothermalTempUnits", &S::IsothermalTempUnits),
      B("UsePipeIsothermal", &S::UsePipeIsothermal),
      B("UseLumpedMethodToInitialize", &S::UseLumpedMethodToInitialize),
      I16("RelaxationType", &S::RelaxationType),
      F("FlowRelaxation", &S::FlowRelaxation),
      F("PresRelaxation", &S::PresRelaxation),
      F("ResistRelaxation", &S::ResistRelaxation),
      P("TempLimitUpper", &S::TempLimitUpper, &S::TempLimitUnits, true),
      P("TempLimitLower", &S::TempLimitLower, &S::TempLimitUnits, true),
      P("PresLimitUpper", &S::PresLimitUpper, &S::PresLimitUnits, true),
      P("PresLimitLower", &S::PresLimitLower, &S::PresLimitUnits, true),
      B("FlowBalance", &S::FlowBalance),
      B("EnergyBalance", &S::EnergyBalance),
      B("ConcentrationBalance", &S::ConcentrationBalance),
      I32("Maximum Iterations", &S::MaximumIterations),
      I32("Maximum Local Iterations", &S::MaximumLocalIterations),
      I16("MaxLocalIterationRetries", &S::MaxLocalIterationRetries),
      F("Local Iteration Tolerance", &S::LocalIterationTolerance),
      I16("NumInternalSectionsSimplied", &S::NumInternalSectionsSimplied),
      I16("Keep Iteration History", &S::KeepIterationHistory),
      I16("Matrix Method", &S::MatrixMethod),
      F("GS Relax", &S::GSRelax),
      I32("AutoDetect", &S::AutoDetect),
      B("AutoRelax", &S::AutoRelax),
      I32("SolverNonProgress", &S::SolverNonProgress),
  };
  return keys;
}

std::string ValueText(const Key& k, const S& s) {
  switch (k.kind) {
    case Kind::Int16: return IntegerToText(s.*k.i16);
    case Kind::Int32: return IntegerToText(s.*k.i32);
    case Kind::Single: return SingleToFileText(s.*k.f);
    case Kind::Bool: return BoolText(s.*k.b);
    case Kind::Text: return s.*k.t;
    case Kind::Pair:
      return SingleToFileText(s.*k.f) + "," + (k.trimUnit ? TrimSpaces(s.*k.t) : s.*k.t);
  }
  return {};
}

//! Reads one value; false when the text cannot be read.
bool ReadValue(const Key& k, std::string_view text, S& s) {
  double d = 0;
  switch (k.kind) {
    case Kind::Int16:
      if (!ParseNumber(text, d) || d < -32768 || d > 32767) return false;
      s.*k.i16 = static_cast<int16_t>(RoundHalfToEven(d));
      return true;
    case Kind::Int32:
      if (!ParseNumber(text, d) || d < -2147483648.0 || d > 2147483647.0) {
        // An empty entry is stored as 0.
        if (TrimSpaces(text).empty()) return s.*k.i32 = 0, true;
        return false;
      }
      s.*k.i32 = static_cast<int32_t>(RoundHalfToEven(d));
      return true;
    case Kind::Single:
      if (!ParseNumber(text, d)) return false;
      s.*k.f = static_cast<float>(d);
      return true;
    case Kind::Bool: return ParseBool(text, s.*k.b);
    case Kind::Text: s.*k.t = TrimSpaces(text); return true;
    case Kind::Pair: {
      const std::size_t comma = text.find(',');
      if (comma == std::string_view::npos || !ParseNumber(text.substr(0, comma), d)) return false;
      const std::string unit = TrimSpaces(text.substr(comma + 1));
      if (unit.empty()) return false;
      s.*k.f = static_cast<float>(d);
      s.*k.t = unit;
      return true;
    }
  }
  return false;
}

//! The value text of \p key among "Key= value" lines; false when absent.
bool FindKey(const std::vector<std::string>& lines, std::string_view key, std::string& value) {
  for (const std::string& line : lines) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    if (!IEquals(TrimSpaces(std::string_view(line).substr(0, eq)), key)) continue;
    std::string v = line.substr(eq + 1);
    while (!v.empty() && (v.back() == '\r' || v.back() == '\n')) v.pop_back();
    value = TrimSpaces(v);
    return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> WriteSolutionPreferenceKeys(const SolutionControlSettings& s) {
  std::vector<std::string> lines;
  lines.reserve(Keys().size());
  for (const Key& k : Keys()) lines.push_back(std::string(k.name) + "= " + ValueText(k, s));
  return lines;
}

bool ReadSolutionPreferenceKeys(const std::vector<std::string>& lines, SolutionControlSettings& s,
                                std::string* problem) {
  bool ok = true;
  for (const Key& k : Keys()) {
    std::string value;
    if (!FindKey(lines, k.name, value)) continue;
    if (ReadValue(k, value, s)) continue;
    if (k.kind == Kind::Pair && std::string_view(k.name) == "ConsAbsTol") {
      s.ConsAbsTolUnits = "Percent";
      continue;
    }
    if (k.kind == Kind::Pair) {
      if (problem != nullptr) *problem = std::string("Can't determine value and units for ") + k.name;
      ok = false;
      break;
    }
    // Any other unreadable value leaves its field as it was.
  }
  if (s.Method < 2 || s.Method > 7) s.Method = 5;
  if (s.Segments < 1.0f && IsNotSpecified(s.SegmentUnits)) s.Segments = 2.0f;
  if (s.Method == 6 || s.Method == 7) s.UseLumpedMethodToInitialize = false;
  return ok;
}

std::vector<std::string> SolutionControlDeltaLines(const SolutionControlSettings& own,
                                                   const SolutionControlSettings& parent, bool isBase) {
  std::vector<std::string> lines;
  for (const Key& k : Keys()) {
    const std::string mine = ValueText(k, own);
    if (isBase || mine != ValueText(k, parent)) lines.push_back(std::string(k.name) + "= " + mine);
  }
  return lines;
}

SolutionControlSettings BuildParentSolutionControl(const std::vector<std::string>& userDefaultLines,
                                                   const std::vector<std::vector<std::string>>& ancestorLines,
                                                   const SolutionPreferenceKinds& kinds) {
  SolutionControlSettings s;
  LoadSolutionControlDefaults(s, kinds);
  ReadSolutionPreferenceKeys(userDefaultLines, s);
  for (const auto& lines : ancestorLines) ReadSolutionPreferenceKeys(lines, s);
  return s;
}

void SetSettingsSameAsParent(SolutionControlSettings& t, const SolutionControlSettings& p, int16_t level) {
  const auto copy = [&](int16_t group) { return level == 0 || level == group; };
  if (copy(SolutionControlGroup::Tolerances)) {
    t.PresTolType = p.PresTolType;
    t.PresAbsTolType = p.PresAbsTolType;
    t.PresAbsTol = p.PresAbsTol;
    t.PresAbsTolUnits = p.PresAbsTolUnits;
    t.PresRelTol = p.PresRelTol;
    t.Exhaustive = p.Exhaustive;
    t.EnthTolType = p.EnthTolType;
    t.EnthAbsTol = p.EnthAbsTol;
    t.EnthAbsTolUnits = p.EnthAbsTolUnits;
    t.EnthRelTol = p.EnthRelTol;
    t.FlowTolType = p.FlowTolType;
    t.FlowAbsTolType = p.FlowAbsTolType;
    t.FlowAbsTol = p.FlowAbsTol;
    t.FlowAbsTolUnits = p.FlowAbsTolUnits;
    t.FlowRelTol = p.FlowRelTol;
    t.ConsTolType = p.ConsTolType;
    t.ConsAbsTol = p.ConsAbsTol;
    t.ConsAbsTolUnits = p.ConsAbsTolUnits;
    t.ConsRelTol = p.ConsRelTol;
  }
  if (copy(SolutionControlGroup::Relaxation)) {
    t.RelaxationType = p.RelaxationType;
    t.FlowRelaxation = p.FlowRelaxation;
    t.PresRelaxation = p.PresRelaxation;
    t.ResistRelaxation = p.ResistRelaxation;
    t.AutoRelax = p.AutoRelax;
  }
  if (copy(SolutionControlGroup::MaximumIterations)) {
    t.MaximumIterations = p.MaximumIterations;
    t.MaximumLocalIterations = p.MaximumLocalIterations;
    t.AutoDetect = p.AutoDetect;
    t.SolverNonProgress = p.SolverNonProgress;
  }
  if (copy(SolutionControlGroup::Limits)) {
    t.TempLimitUpper = p.TempLimitUpper;
    t.TempLimitLower = p.TempLimitLower;
    t.TempLimitUnits = p.TempLimitUnits;
    t.PresLimitUpper = p.PresLimitUpper;
    t.PresLimitLower = p.PresLimitLower;
    t.PresLimitUnits = p.PresLimitUnits;
  }
  if (copy(SolutionControlGroup::Method)) {
    t.Method = p.Method;
    t.MachSize = p.MachSize;
    t.Segments = p.Segments;
    t.SegmentUnits = p.SegmentUnits;
    t.IsothermalTemp = p.IsothermalTemp;
    t.IsothermalTempUnits = p.IsothermalTempUnits;
    t.IsothermalTempDegR = p.IsothermalTempDegR;
    t.NumInternalSectionsSimplied = p.NumInternalSectionsSimplied;
    t.UsePipeIsothermal = p.UsePipeIsothermal;
    t.UseLumpedMethodToInitialize = p.UseLumpedMethodToInitialize;
    if (t.Method == 6 || t.Method == 7) t.UseLumpedMethodToInitialize = false;
  }
  if (copy(SolutionControlGroup::Other)) {
    t.FlowBalance = p.FlowBalance;
    t.EnergyBalance = p.EnergyBalance;
    t.KeepIterationHistory = p.KeepIterationHistory;
    t.MatrixMethod = p.MatrixMethod;
    t.GSRelax = p.GSRelax;
    t.AutoDetect = p.AutoDetect;
    t.LocalIterationTolerance = p.LocalIterationTolerance;
    t.MaxLocalIterationRetries = p.MaxLocalIterationRetries;
  }
}

}  // namespace korvi
