#pragma once
//! \file output_archive.h
//! \brief The results of a scenario's last completed run, kept as texts so
//! that they show again without a new run: one line per junction, pipe,
//! solver leg, goal seek and control variable and goal and optimized pipe,
//! and three run-wide texts, per result set; and the archive sections of
//! the model file that carry them.
//!
//! A set count of 0 means no archive.  Storing writes set 1 (or replaces
//! the last set); restoring matches junction, pipe and optimized pipe lines
//! by the number in their first field and legs by position.  A failed
//! restore drops the archive.  Clearing the archive in memory never touches
//! the extended-time results file on disk: the scenario decides that.

#include <cstdint>
#include <string>
#include <vector>

#include "common/containers/one_based.h"

namespace korvi {

class ScenarioResults;
class ScenarioFileOut;
class TextInputFile;
struct LegResult;
struct RunDataValues;
struct OptimizationSummary;

//! File text of an archived double: the fewest significant digits from 15
//! up that read back to the very same value ("." as decimal symbol).  The
//! objects' archive lines use it too, so that restored results are the
//! results that were stored.
std::string ArchiveDoubleText(double value);
//! The same for a single, from 7 significant digits up.
std::string ArchiveSingleText(float value);

//! The data sections of the archive, in file order.
enum class ArchiveTable : int { Junctions = 0, Pipes, Legs, GSCVariables, GSCGoals, OptPipes };
inline constexpr int kArchiveTableCount = 6;

class ScenarioArchive {
 public:
  int16_t NumArchiveSets() const { return numSets_; }
  bool IsThereOutputDataAvailable() const { return numSets_ > 0; }
  int16_t Count(ArchiveTable table) const { return counts_[static_cast<int>(table)]; }
  int16_t NumArchiveJcts() const { return Count(ArchiveTable::Junctions); }
  int16_t NumArchivePipes() const { return Count(ArchiveTable::Pipes); }
  int16_t NumArchiveLegs() const { return Count(ArchiveTable::Legs); }
  int16_t NumArchiveGSCVariables() const { return Count(ArchiveTable::GSCVariables); }
  int16_t NumArchiveGSCGoals() const { return Count(ArchiveTable::GSCGoals); }
  int16_t NumArchiveOptPipes() const { return Count(ArchiveTable::OptPipes); }
  //! The line at \p position of set \p set; empty outside the counts.
  std::string Line(ArchiveTable table, int16_t position, int16_t set) const;
  std::string JctArchiveData(int16_t position, int16_t set) const { return Line(ArchiveTable::Junctions, position, set); }
  std::string PipeArchiveData(int16_t position, int16_t set) const { return Line(ArchiveTable::Pipes, position, set); }
  std::string LegArchiveData(int16_t position, int16_t set) const { return Line(ArchiveTable::Legs, position, set); }
  std::string GSCVariableArchiveData(int16_t position, int16_t set) const {
    return Line(ArchiveTable::GSCVariables, position, set);
  }
  std::string GSCGoalArchiveData(int16_t position, int16_t set) const {
    return Line(ArchiveTable::GSCGoals, position, set);
  }
  std::string OptPipeArchiveData(int16_t position, int16_t set) const {
    return Line(ArchiveTable::OptPipes, position, set);
  }
  //! Optimized junctions are never archived.
  int16_t NumArchiveOptJcts() const { return 0; }
  std::string OptJctArchiveData(int16_t /*position*/, int16_t /*set*/) const { return {}; }
  std::string GeneralDataArchive(int16_t set) const { return SetText(general_, set); }
  std::string SpecialValveChange(int16_t set) const { return SetText(valves_, set); }
  std::string GenOptDataArchive(int16_t set) const { return SetText(genOpt_, set); }

  //! Stores the live results as the last set (set 1 of a new archive).
  //! \p optimizationLevel decides whether optimized pipe lines are stored;
  //! \p numVariables and \p numGoals are the goal seek and control lines to
  //! store (0 when goal seek and control is not in use).
  void ArchiveData(ScenarioResults& results, int16_t optimizationLevel, int16_t numVariables, int16_t numGoals);
  //! Puts set \p set back into the live model; false (and the archive
  //! dropped) when a live object or leg has no line or the set is missing.
  bool UnarchiveData(ScenarioResults& results, int16_t set, bool legsOnly, int16_t optimizationLevel);
  //! The optimized pipe line of pipe \p tag in set \p set; "None" and error
  //! flag 1 when absent.  Types other than 12 leave both outputs alone.
  void GetArchiveLineForTag(int32_t archiveType, int16_t set, int16_t tagToGet, std::string& line,
                            int16_t& errFlag) const;
  //! Empties every table (the counts keep their values).
  void Clear();
  void CopyFrom(const ScenarioArchive& other) { *this = other; }

  // ---- model file
  void WriteInfo(ScenarioFileOut& out) const;
  void WriteTable(ScenarioFileOut& out, ArchiveTable table) const;
  //! Reads the archive information from its section's key lines; false
  //! (with \p errLocation) when a needed key is missing.
  bool ReadInfo(const std::vector<std::string>& bodyLines, std::string& errLocation);
  //! Reads a data section positioned after its header: 0, or -1 when the
  //! count line is wrong or lines are missing.
  int16_t ReadTable(TextInputFile& file, ArchiveTable table);

  // ---- the run-wide texts and the leg line
  static std::string BuildLegArchiveLine(const LegResult& leg);
  static LegResult ParseLegArchiveLine(const std::string& line, const LegResult& current);
  static std::string BuildRunDataText(const RunDataValues& values);
  static RunDataValues ParseRunDataText(const std::string& text, RunDataValues values);
  static std::string BuildSpecialValveText(const std::vector<std::string>& messages);
  static std::vector<std::string> ParseSpecialValveText(const std::string& text);
  static std::string BuildGenOptText(const OptimizationSummary& values);
  static OptimizationSummary ParseGenOptText(const std::string& text, OptimizationSummary values);

  //! Count line key of a data section ("NumberOfArchiveJcts").
  static const char* CountKey(ArchiveTable table);

 private:
  static std::string SetText(const OneBased<std::string>& texts, int16_t set) {
    return texts.Valid(set) ? texts[static_cast<std::size_t>(set)] : std::string();
  }
  void SizeTable(ArchiveTable table, int16_t count, bool keepEarlierSets);

  int16_t numSets_ = 0;
  int16_t counts_[kArchiveTableCount] = {0, 0, 0, 0, 0, 0};
  //! tables_[t][set][position]
  std::vector<OneBased<OneBased<std::string>>> tables_ = std::vector<OneBased<OneBased<std::string>>>(6);
  OneBased<std::string> general_, valves_, genOpt_;
};

}  // namespace korvi
