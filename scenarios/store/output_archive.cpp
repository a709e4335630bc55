#include "scenarios/store/output_archive.h"

#include <algorithm>

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "scenarios/scenario.h"
#include "scenarios/store/scenario_program.h"
#include "scenarios/store/section_table.h"

namespace korvi {

namespace {

constexpr int kTables = kArchiveTableCount;

int T(ArchiveTable t) { return static_cast<int>(t); }

int16_t FirstFieldNumber(const std::string& line, bool& ok) {
  int32_t pos = 1;
  int16_t st = 0;
  int32_t v = 0;
  GetNextLongField(line, pos, SepType::Comma, v, st);
  ok = st == FieldStatus::Read && v >= -32768 && v <= 32767;
  return ok ? static_cast<int16_t>(v) : int16_t{0};
}

}  // namespace

std::string ArchiveDoubleText(double value) {
  std::string text;
  for (int digits = DoubleSignificantDigits; digits <= 17; ++digits) {
    text = ShortestNumberText(value, digits, ".");
    if (TextToDouble(text, true) == value) break;
  }
  return text;
}

std::string ArchiveSingleText(float value) {
  std::string text;
  for (int digits = SingleSignificantDigits; digits <= 9; ++digits) {
    text = ShortestNumberText(value, digits, ".");
    if (static_cast<float>(TextToDouble(text, true)) == value) break;
  }
  return text;
}

const char* ScenarioArchive::CountKey(ArchiveTable table) {
  static const char* const kKeys[kTables] = {"NumberOfArchiveJcts",      "NumberOfArchivePipes",
                                             "NumberOfArchiveLegs",      "NumberOfArchiveVariables",
                                             "NumberOfArchiveGoals",     "NumberOfArchiveOptPipes"};
  return kKeys[T(table)];
}

std::string ScenarioArchive::Line(ArchiveTable table, int16_t position, int16_t set) const {
  if (set < 1 || set > numSets_ || position < 1 || position > Count(table)) return {};
  const auto& sets = tables_[static_cast<std::size_t>(T(table))];
  if (!sets.Valid(set)) return {};
  const auto& lines = sets[static_cast<std::size_t>(set)];
  return lines.Valid(position) ? lines[static_cast<std::size_t>(position)] : std::string();
}

void ScenarioArchive::SizeTable(ArchiveTable table, int16_t count, bool keepEarlierSets) {
  auto& sets = tables_[static_cast<std::size_t>(T(table))];
  const std::size_t n = static_cast<std::size_t>(std::max<int16_t>(numSets_, 0));
  if (!keepEarlierSets) sets.Resize(0);
  sets.Resize(n);
  const std::size_t lines = static_cast<std::size_t>(std::max<int16_t>(count, 0));
  for (std::size_t s = 1; s <= n; ++s) sets[s].Resize(lines);
  counts_[T(table)] = count;
}

void ScenarioArchive::Clear() {
  numSets_ = 0;
  for (auto& t : tables_) t.Resize(0);
  general_.Resize(0);
  valves_.Resize(0);
  genOpt_.Resize(0);
}

void ScenarioArchive::ArchiveData(ScenarioResults& r, int16_t optimizationLevel, int16_t nVar, int16_t nGoal) {
  const bool fresh = numSets_ <= 0;
  if (fresh) numSets_ = 1;
  const int16_t s = numSets_;
  const auto sz = static_cast<std::size_t>(s);
  SizeTable(ArchiveTable::Junctions, r.JunctionCount(), !fresh);
  SizeTable(ArchiveTable::Pipes, r.PipeCount(), !fresh);
  SizeTable(ArchiveTable::Legs, r.NumberOfLegs(), !fresh);
  for (int16_t i = 1; i <= r.JunctionCount(); ++i)
    tables_[0][sz][static_cast<std::size_t>(i)] = r.JunctionArchiveLine(i);
  for (int16_t i = 1; i <= r.PipeCount(); ++i) tables_[1][sz][static_cast<std::size_t>(i)] = r.PipeArchiveLine(i);
  if (optimizationLevel != 0) {
    SizeTable(ArchiveTable::OptPipes, r.PipeCount(), false);
    for (int16_t i = 1; i <= r.PipeCount(); ++i)
      tables_[5][sz][static_cast<std::size_t>(i)] = r.PipeOptimizationArchiveLine(i);
  } else {
    SizeTable(ArchiveTable::OptPipes, 0, false);
  }
  SizeTable(ArchiveTable::GSCVariables, nVar, false);
  SizeTable(ArchiveTable::GSCGoals, nGoal, false);
  for (int16_t i = 1; i <= nVar; ++i) tables_[3][sz][static_cast<std::size_t>(i)] = r.GSCVariableArchiveLine(i);
  for (int16_t i = 1; i <= nGoal; ++i) tables_[4][sz][static_cast<std::size_t>(i)] = r.GSCGoalArchiveLine(i);
  general_.Resize(sz);
  valves_.Resize(sz);
  genOpt_.Resize(sz);
  general_[sz] = BuildRunDataText(r.RunData());
  valves_[sz] = BuildSpecialValveText(r.SpecialValveMessages());
  genOpt_[sz] = optimizationLevel > 0 ? BuildGenOptText(r.GeneralOptimizationData()) : std::string();
  for (int16_t i = 1; i <= r.NumberOfLegs(); ++i) tables_[2][sz][static_cast<std::size_t>(i)] = BuildLegArchiveLine(r.Leg(i));
}

bool ScenarioArchive::UnarchiveData(ScenarioResults& r, int16_t set, bool legsOnly, int16_t optimizationLevel) {
  if (numSets_ == 0) return true;
  bool failed = set < 1 || set > numSets_;
  auto restore = [&](ArchiveTable table, int16_t liveCount, auto numberOf, auto apply, auto findIndex) {
    for (int16_t i = 1; i <= liveCount && !failed; ++i) {
      if (i > Count(table)) {
        failed = true;
        break;
      }
      const std::string line = Line(table, i, set);
      bool ok = false;
      const int16_t n = FirstFieldNumber(line, ok);
      int16_t target = numberOf(i) == n ? i : findIndex(n);
      if (!ok) target = 0;
      if (target >= 1) apply(target, line);
    }
  };
  auto jctIndex = [&](int16_t n) -> int16_t {
    if (n == 0) return 0;
    for (int16_t k = 1; k <= r.JunctionCount(); ++k)
      if (r.JunctionNumber(k) == n) return k;
    return 0;
  };
  auto pipeIndex = [&](int16_t n) -> int16_t {
    if (n == 0) return 0;
    for (int16_t k = 1; k <= r.PipeCount(); ++k)
      if (r.PipeNumber(k) == (n < 0 ? -n : n)) return k;
    return 0;
  };
  if (!legsOnly && !failed) {
    restore(ArchiveTable::Junctions, r.JunctionCount(), [&](int16_t i) { return r.JunctionNumber(i); },
            [&](int16_t t, const std::string& l) { r.UnarchiveJunction(t, l); }, jctIndex);
    restore(ArchiveTable::Pipes, r.PipeCount(), [&](int16_t i) { return r.PipeNumber(i); },
            [&](int16_t t, const std::string& l) { r.UnarchivePipe(t, l); }, pipeIndex);
    // Optimized pipe lines are visited by archived position.
    for (int16_t i = 1; i <= NumArchiveOptPipes() && !failed; ++i) {
      const std::string line = Line(ArchiveTable::OptPipes, i, set);
      bool ok = false;
      const int16_t n = FirstFieldNumber(line, ok);
      const int16_t target = i <= r.PipeCount() && r.PipeNumber(i) == n ? i : pipeIndex(n);
      if (ok && target >= 1) r.UnarchivePipeOptimization(target, line);
    }
    if (!failed) {
      const auto s = static_cast<std::size_t>(set);
      r.SetRunData(ParseRunDataText(general_.Valid(set) ? general_[s] : std::string(), r.RunData()));
      r.SetSpecialValveMessages(ParseSpecialValveText(valves_.Valid(set) ? valves_[s] : std::string()));
      if (optimizationLevel > 0 && genOpt_.Valid(set) && !genOpt_[s].empty())
        r.RestoreGeneralOptimizationData(ParseGenOptText(genOpt_[s], r.GeneralOptimizationData()));
    }
  }
  for (int16_t i = 1; i <= r.NumberOfLegs() && !failed; ++i) {
    if (i > NumArchiveLegs()) {
      failed = true;
      break;
    }
    r.SetLeg(i, ParseLegArchiveLine(Line(ArchiveTable::Legs, i, set), r.Leg(i)));
  }
  if (failed) {
    r.SetUnarchiveFailed();
    numSets_ = 0;
    return false;
  }
  return true;
}

void ScenarioArchive::GetArchiveLineForTag(int32_t archiveType, int16_t set, int16_t tagToGet, std::string& line,
                                           int16_t& errFlag) const {
  if (archiveType != 12) return;
  for (int16_t i = 1; i <= NumArchiveOptPipes(); ++i) {
    const std::string l = Line(ArchiveTable::OptPipes, i, set);
    bool ok = false;
    const int16_t n = FirstFieldNumber(l, ok);
    if (ok && n == tagToGet) {
      line = l;
      errFlag = 0;
      return;
    }
  }
  line = "None";
  errFlag = 1;
}

// ================================================================ texts

std::string ScenarioArchive::BuildLegArchiveLine(const LegResult& leg) {
  return ArchiveDoubleText(leg.FlowLeg) + "," + ArchiveDoubleText(leg.RLeg) + "," + std::to_string(leg.ChokeStatus) +
         "," + ArchiveDoubleText(leg.RLegChoke);
}

LegResult ScenarioArchive::ParseLegArchiveLine(const std::string& line, const LegResult& current) {
  LegResult leg = current;
  int32_t pos = 1;
  int16_t st = 0;
  GetNextDoubleField(line, pos, SepType::Comma, leg.FlowLeg, st);
  GetNextDoubleField(line, pos, SepType::Comma, leg.RLeg, st);
  GetNextIntegerField(line, pos, SepType::Comma, leg.ChokeStatus, st);
  GetNextDoubleField(line, pos, SepType::Comma, leg.RLegChoke, st);
  return leg;
}

std::string ScenarioArchive::BuildRunDataText(const RunDataValues& v) {
  // The date is free text: its commas are encoded so later fields stay put.
  return EncodeFieldCommas(v.RunDateText, {}, true) + "," + ArchiveSingleText(v.RunExecutionTime) + "," +
         std::to_string(v.WarningLevel) + "," + std::to_string(v.PressureIterationCount) + "," +
         std::to_string(v.EnthalpyIterationCount) + "," + std::to_string(v.FlowIterationCount) + "," +
         std::to_string(v.ConcentrationIterationCount) + "," + std::to_string(v.OptimizationCallCount) + "," +
         ArchiveSingleText(v.LoweredFlowRelaxation) + "," + ArchiveSingleText(v.RaisedRelativeFlowTolerance);
}

RunDataValues ScenarioArchive::ParseRunDataText(const std::string& text, RunDataValues v) {
  int32_t pos = 1;
  int16_t st = 0;
  std::string date;
  GetNextField(text, pos, SepType::Comma, date, st, true);
  if (st == FieldStatus::Read || st == FieldStatus::Empty) v.RunDateText = DecodeFieldCommas(date, true);
  GetNextSingleField(text, pos, SepType::Comma, v.RunExecutionTime, st);
  int16_t warning = 0;
  GetNextIntegerField(text, pos, SepType::Comma, warning, st);
  v.WarningLevel = st == FieldStatus::Read ? warning : int16_t{0};
  GetNextLongField(text, pos, SepType::Comma, v.PressureIterationCount, st);
  GetNextLongField(text, pos, SepType::Comma, v.EnthalpyIterationCount, st);
  GetNextLongField(text, pos, SepType::Comma, v.FlowIterationCount, st);
  GetNextLongField(text, pos, SepType::Comma, v.ConcentrationIterationCount, st);
  GetNextLongField(text, pos, SepType::Comma, v.OptimizationCallCount, st);
  for (float* target : {&v.LoweredFlowRelaxation, &v.RaisedRelativeFlowTolerance}) {
    float value = 0.0f;
    GetNextSingleField(text, pos, SepType::Comma, value, st);
    *target = st == FieldStatus::Read && value > 0.0f ? value : -1.0f;
  }
  return v;
}

std::string ScenarioArchive::BuildSpecialValveText(const std::vector<std::string>& messages) {
  std::string t = std::to_string(messages.size());
  for (const std::string& m : messages) t += "," + std::to_string(m.size()) + "," + m;
  return t;
}

std::vector<std::string> ScenarioArchive::ParseSpecialValveText(const std::string& text) {
  int32_t pos = 1;
  int16_t st = 0;
  int16_t n = 0;
  GetNextIntegerField(text, pos, SepType::Comma, n, st);
  std::vector<std::string> messages(static_cast<std::size_t>(std::max<int16_t>(n, 0)));
  for (std::string& m : messages) {
    int16_t len = 0;
    GetNextIntegerField(text, pos, SepType::Comma, len, st);
    if (len <= 0 || pos < 1 || static_cast<std::size_t>(pos - 1 + len) > text.size()) {
      pos += 1;
      continue;
    }
    m = text.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(len));
    pos += len + 1;
  }
  return messages;
}

std::string ScenarioArchive::BuildGenOptText(const OptimizationSummary& v) {
  return std::to_string(v.NumDesignVariables) + "," + std::to_string(v.NumConstraints) + "," +
         ArchiveDoubleText(v.Objective) + "," + ArchiveSingleText(v.ObjectiveScaleFactor) + "," +
         BooleanToNumberText(v.InitialDesignFeasible) + "," + ArchiveDoubleText(v.InitialDesignCost);
}

OptimizationSummary ScenarioArchive::ParseGenOptText(const std::string& text, OptimizationSummary v) {
  int32_t pos = 1;
  int16_t st = 0;
  GetNextLongField(text, pos, SepType::Comma, v.NumDesignVariables, st);
  GetNextLongField(text, pos, SepType::Comma, v.NumConstraints, st);
  GetNextDoubleField(text, pos, SepType::Comma, v.Objective, st);
  GetNextSingleField(text, pos, SepType::Comma, v.ObjectiveScaleFactor, st);
  GetNextBooleanField(text, pos, SepType::Comma, v.InitialDesignFeasible, st);
  GetNextDoubleField(text, pos, SepType::Comma, v.InitialDesignCost, st);
  return v;
}

// ================================================================ model file

void ScenarioArchive::WriteInfo(ScenarioFileOut& out) const {
  out.Line("NumberOfArchiveSets= " + std::to_string(numSets_));
  for (int16_t i = 1; i <= numSets_; ++i) {
    out.Line("GeneralData " + std::to_string(i) + "= " + GeneralDataArchive(i));
    out.Line("SpecialValve " + std::to_string(i) + "= " + SpecialValveChange(i));
    out.Line("GenOptData " + std::to_string(i) + "= " + GenOptDataArchive(i));
  }
}

void ScenarioArchive::WriteTable(ScenarioFileOut& out, ArchiveTable table) const {
  const int16_t n = Count(table);
  out.Line(std::string(CountKey(table)) + "= " + std::to_string(n));
  for (int16_t s = 1; s <= numSets_; ++s)
    for (int16_t i = 1; i <= n; ++i) out.Line(Line(table, i, s));
}

bool ScenarioArchive::ReadInfo(const std::vector<std::string>& bodyLines, std::string& errLocation) {
  ScenarioSection keys;
  for (const std::string& l : bodyLines) {
    const auto eq = l.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    keys.emplace_back(TrimSpaces(l.substr(0, eq)), TrimSpaces(l.substr(eq + 1)));
  }
  Clear();
  errLocation.clear();
  SectionLookup lookup(keys);
  std::string value;
  if (!lookup.Find("NumberOfArchiveSets", value)) {
    errLocation = lookup.Message();
    return false;
  }
  numSets_ = std::max<int16_t>(TextToInteger(value), 0);
  const auto n = static_cast<std::size_t>(numSets_);
  general_.Resize(n);
  valves_.Resize(n);
  genOpt_.Resize(n);
  for (int16_t i = 1; i <= numSets_; ++i) {
    const auto s = static_cast<std::size_t>(i);
    if (lookup.Find("GeneralData " + std::to_string(i), value))
      general_[s] = value;
    else
      errLocation = lookup.Message();
    if (lookup.Find("SpecialValve " + std::to_string(i), value))
      valves_[s] = value;
    else
      errLocation = lookup.Message();
    // A missing optimization text is no damage: runs without optimization
    // leave it empty.
    if (lookup.Find("GenOptData " + std::to_string(i), value))
      genOpt_[s] = value;
    else
      errLocation.clear();
  }
  return errLocation.empty();
}

int16_t ScenarioArchive::ReadTable(TextInputFile& file, ArchiveTable table) {
  int16_t count = 0, status = 1;
  ReadIntegerKeyLine(file, CountKey(table), count, status);
  if (status != 0 || count < 0) return -1;
  SizeTable(table, count, false);
  for (int16_t s = 1; s <= numSets_; ++s) {
    for (int16_t i = 1; i <= count; ++i) {
      if (file.AtEnd()) return -1;
      tables_[static_cast<std::size_t>(T(table))][static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] =
          TrimSpaces(file.ReadLine());
    }
  }
  return 0;
}

}  // namespace korvi
