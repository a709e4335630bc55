#pragma once
//! \file scenario.h
//! \brief One scenario of the tree: its identity, its stored pipe and
//! junction lines (full, delta or deletion lines), its list of object
//! numbers and names, its general sections and archived result sections as
//! the model file holds them, and the file names of its results.
//!
//! This is the part of the scenario store the tree relies on.  The store's
//! settings records (which keys the general sections hold), the archive
//! sets as results and the single-edit capture are filled in by the
//! scenario store itself; here the general and archive sections are kept
//! as the lines the file holds, so that a model file is written back as it
//! was read.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/containers/one_based.h"
#include "scenarios/store/scenario_store.h"

namespace korvi {

class CScenarioManager;
class TextInputFile;

//! The general sections of one scenario, in file order: database
//! connections, settings, fluid data, output, visual report, optimization
//! control, cost settings, goal seek and control, extended-time control.
//! Each is a list of key and value entries ("key= value" in the file).
class ScenarioGeneralData {
 public:
  static constexpr int kSectionCount = 9;
  using Entries = std::vector<std::pair<std::string, std::string>>;
  std::array<Entries, kSectionCount> Sections;
  bool Empty() const {
    for (const auto& s : Sections)
      if (!s.empty()) return false;
    return true;
  }
};

//! Base header (scenario number 1) of general section \p kind 0..7.
std::string GeneralSectionBaseHeader(int kind);
//! Header of general section \p kind for scenario \p number named \p name.
std::string GeneralSectionHeader(int kind, int16_t number, const std::string& name);
//! Numbered header of per-scenario section \p prefix ("[JUNCTIONS -- SCENARIO #").
std::string NumberedHeader(const std::string& prefix, int16_t number, const std::string& name);

//! One object of a scenario's tag list.
struct ScenarioTagEntry {
  int16_t Number = 0;
  std::string Name;
  int16_t JctType = 0;
};

//! The deletion line of an inherited object (1 junction, 2 pipe) from its
//! parent line.
std::string MakeDeletionLine(int16_t objType, const std::string& parentLine);

//! Lines of one text file being written (CR LF ends each line).
class ScenarioFileOut {
 public:
  void Line(const std::string& text) {
    text_ += text;
    text_ += "\r\n";
  }
  const std::string& Text() const { return text_; }
  std::string& Text() { return text_; }

 private:
  std::string text_;
};

class CScenario {
 public:
  explicit CScenario(CScenarioManager& tree) : tree_(&tree) {}
  CScenarioManager& Tree() const { return *tree_; }

  // ---- identity and flags
  std::string Name;
  std::string Parent;
  std::string FullPath;
  std::string Notes;
  bool IncludeInBatchFile = false;
  int16_t OutputDisplayOrder = 0;
  int32_t OutputDisplayColor = 0;
  bool ScenarioDataSavedFlag = false;
  int16_t PrunedScenarioIndex = 0;
  int16_t TreeNodeIndex = -1;
  bool DoneFlag = false;

  bool DisconnectedFlag() const { return disconnected_; }
  //! Setting True flags the scenario (its settings are the store's); setting
  //! False on a flagged scenario removes the name mark by a forced rename.
  void SetDisconnectedFlag(bool value);

  const std::string& TransientOutputFileName() const { return transientName_; }
  void SetTransientOutputFileName(const std::string& name);
  //! The results file in the model file's folder; empty for an empty name.
  std::string TransientOutputFileNameFullPath() const;
  const std::string& VOzirOutputFileName() const { return vozirName_; }
  void SetVOzirOutputFileName(const std::string& name);
  //! The cost file in the model file's folder; empty when not specified.
  std::string VOzirOutputFileNameFullPath() const;

  // ---- stored lines
  int16_t NumScenarioJcts() const { return static_cast<int16_t>(jctLines_.Count()); }
  int16_t NumScenarioPipes() const { return static_cast<int16_t>(pipeLines_.Count()); }
  //! Stored line \p index (delta, full or deletion line); with \p full its
  //! full line as last built.  Empty outside the range.
  std::string ScenarioJctData(int16_t index, bool full = false) const;
  std::string ScenarioPipeData(int16_t index, bool full = false) const;
  //! Replaces every stored line of one kind (full lines may be empty).
  void SetScenarioJctLines(std::vector<std::string> lines, std::vector<std::string> fullLines = {});
  void SetScenarioPipeLines(std::vector<std::string> lines, std::vector<std::string> fullLines = {});
  //! Position of the object's stored line (1 junction, 2 pipe), 0 when none.
  int16_t FindScenarioArrayIndex(int16_t objType, int16_t objTag, int16_t arrayType = 0) const;
  //! Drops the stored line and the tag-list entry of the object; the last
  //! line moves into the freed place.
  void RemoveScenarioJctPipe(int16_t& objType, int16_t& objNumber);
  //! Gives the object's stored line and tag-list entry the number \p newTag;
  //! with \p oldTag 0 and no entry, enters the object in the tag list.
  void ChangeScenarioJctPipe(int16_t objType, int16_t oldTag, int16_t newTag, const std::string& objName,
                             int16_t jctType);

  // ---- tag list
  void AddTagNameToList(int16_t objType, int16_t number, const std::string& name, int16_t jctType);
  void ClearTagList(int16_t objType);
  int16_t NumScenarioJctsTotal() const { return static_cast<int16_t>(jctTags_.Count()); }
  int16_t NumScenarioPipesTotal() const { return static_cast<int16_t>(pipeTags_.Count()); }
  //! Part 1 number, 2 name, 3 junction type, 0 "number  (name)".
  std::string GetJctTagAndName(int16_t jctIndex, int16_t part) const;
  std::string GetPipeTagAndName(int16_t pipeIndex, int16_t part) const;

  // ---- general data and archives
  ScenarioGeneralData General;
  //! The record copies, section captures and appliers, load checks and
  //! output archive of the scenario.
  ScenarioStore Store{*this};
  int16_t NumArchiveSets() const { return Store.Archive.NumArchiveSets(); }
  bool IsThereOutputDataAvailable() const { return Store.Archive.IsThereOutputDataAvailable(); }
  //! Empties the archive and deletes the scenario's extended-time results
  //! file (its name is then emptied).
  void ClearAllArchives(bool resetOptFlag);
  //! Empties the archive only: a damaged archive read from a model file
  //! never costs the results file on disk.
  void ClearArchiveInMemory() { Store.Archive.Clear(); }
  //! Makes the archive a copy of scenario \p scenarioIndex's, with an
  //! extended-time results file of its own under a new name (a copy of the
  //! source's file when that exists).
  void CopyArchiveDataFrom(int16_t scenarioIndex);

  // ---- copying and capture
  //! Takes the other scenario's notes and general data, with \p withLines
  //! its lines too, its registrations in both tag registers and its tag list.
  void CopyMeFrom(const CScenario& other, bool withLines);
  //! Loads the scenario into the live model: general data and, with
  //! \p doObjects, the live objects from the tree's parent data and its own
  //! lines.  Empty text or what failed.
  std::string LoadScenario(bool doObjects);
  //! Stores the live model into the scenario: full lines for the base or a
  //! disconnected scenario, delta lines against the tree's parent data
  //! otherwise.
  void UpdateScenario(bool doObjects);
  //! Reset false: sets the stored lines aside and stores the full lines;
  //! Reset true: puts the set-aside lines back.
  void GetDataToWriteToFile(bool reset, bool setAllData);

  // ---- model file
  void WriteGeneralSection(ScenarioFileOut& out, int kind, int16_t scenarioNumber) const;
  void WriteScenarioJctData(ScenarioFileOut& out) const;
  void WriteScenarioPipeData(ScenarioFileOut& out) const;
  void WriteArchiveSection(ScenarioFileOut& out, int section) const;
  //! Reads general section \p kind (base header for number 1, else or when
  //! missing the numbered header); a missing section gives no entries.
  void ReadGeneralSection(TextInputFile& file, int kind, int16_t scenarioNumber);
  //! "NumberOfJunctions= " count and the lines; 0 success, -1 failure.
  int16_t ReadScenarioJctData(TextInputFile& file);
  int16_t ReadScenarioPipeData(TextInputFile& file);
  //! The body of an archive section found by the caller; 0 success.
  int16_t ReadArchiveSection(TextInputFile& file, int section);

 private:
  std::string LoadScenarioSteps(bool doObjects);

  CScenarioManager* tree_;
  bool disconnected_ = false;
  std::string transientName_;
  std::string vozirName_ = "None";
  OneBased<std::string> jctLines_, pipeLines_;
  OneBased<std::string> jctFull_, pipeFull_;
  std::vector<std::string> savedJctLines_, savedPipeLines_;
  bool linesSetAside_ = false;
  OneBased<ScenarioTagEntry> jctTags_, pipeTags_;
};

}  // namespace korvi
