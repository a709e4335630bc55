#pragma once
//! \class korvi::CRawDataManager
//! \brief The registry of the shared raw data sets of the open model.
//!
//! Holds the sets in creation order (indices 1..NumRawDataSets()) under
//! unique keys ("RDS" and a number, compared exactly), keeps in each set the
//! references of the objects that use it per scenario, keeps those in step
//! when scenarios are deleted, objects leave a scenario or move to another
//! set, pushes an edit of a shared set into the other junctions that share
//! it, and writes and reads the model-file sections "[RAW DATA SETS]" and
//! "[RAW DATA REFERENCES]".  A set that nothing references is dropped when
//! the model is next saved.
//!
//! The scenario tree and the junctions are reached through the views of
//! raw_data_views.h, which the scenario and model subsystems implement.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "common/containers/one_based.h"
#include "common/rawdata/raw_data_set.h"
#include "common/rawdata/raw_data_views.h"

namespace korvi {

struct AppContext;
class TextInputFile;

class CRawDataManager {
 public:
  //! Data types of UpdateDataForAllReferences.
  static constexpr int16_t kWholeJunctionData = 0;
  static constexpr int16_t kCompressorConfiguration = 7;
  //! Junction type number of compressors and fans.
  static constexpr int16_t kCompressorType = 17;

  //! Appends an empty set carrying \p key and returns its index; 0 (nothing
  //! created) when a set already has the key.
  int16_t CreateRawDataSet(const std::string& key);
  //! Removes and releases a set; the later ones move down one place.
  void DestroyRawDataSet(int16_t index);
  //! Index of the set with that key (exact text); 0 when none.
  int16_t GetDataSetIndex(const std::string& key) const;
  //! The set at \p index; nullptr outside 1..NumRawDataSets().
  CRawDataSet* RawDataSet(int16_t index);
  const CRawDataSet* RawDataSet(int16_t index) const;
  int16_t NumRawDataSets() const { return static_cast<int16_t>(sets_.Count()); }
  void ClearAllRawDataSets();
  //! Removes every set without references.
  void ClearUnusedDataSets();
  //! The first key "RDS1", "RDS2", ... that no set carries.
  std::string GetNextRawDataRef() const;

  //! -1 (true) and nothing added for tag 0; 0 when no set has the key;
  //! otherwise the set's AddRefObj result.
  int16_t AddRawDataReference(const std::string& key, int16_t tag, int16_t scenario, int16_t objType);
  //! The set's RemoveRefObj (scenario 0: every scenario); nothing when no
  //! set has the key.
  void RemoveRawDataReference(const std::string& key, int16_t tag, int16_t scenario);
  //! RemoveRefObj(tag, scenario) on every set of that object type.
  void RemoveAllReferencesOfTag(int16_t tag, int16_t objType, int16_t scenario);
  //! True when the set with that key has a reference with that tag.
  bool IsObjectReferenced(const std::string& key, int16_t tag) const;
  void ClearAllReferences(int16_t scenario);
  void DeleteAndShiftScenarioReferences(int16_t scenario);
  //! Diagnostic hook over a range of sets, with no effect.
  void PrintRawDataReferences(int16_t startSet, int16_t endSet) const;

  //! An object of the current scenario moved from set \p previousKey to
  //! \p newKey: its references in the descendant scenarios leave the old set
  //! and, for junctions whose data there names the new key, join the new one.
  void ChangeRawDataRefsOnDataSetChange(int16_t tag, int16_t objType, const std::string& previousKey,
                                        const std::string& newKey, const ScenarioTreeView& tree,
                                        JunctionDataView& junctions);
  //! A shared set was changed through junction \p currentJct (index in the
  //! junction array): moves the references of the current scenario and its
  //! descendants to \p newKey and pushes the data into the live junctions
  //! that share the set (data type 0 whole data, 7 a compressor curve).
  void UpdateDataForAllReferences(int16_t currentJct, int16_t objType, const std::string& oldKey,
                                  const std::string& newKey, int16_t dataType, const ScenarioTreeView& tree,
                                  JunctionDataView& junctions);

  //! Drops the unused sets, then writes an empty line, "[RAW DATA SETS]",
  //! "Number Raw Data Sets= n" and one record per set (CR LF line ends).
  void WriteAllRawDataSets(std::ostream& out);
  //! Writes an empty line, "[RAW DATA REFERENCES]" and one reference line
  //! per set.
  void WriteAllRawDataReferences(std::ostream& out, bool onlyIncludeScenariosWritten,
                                 const ScenarioTreeView& tree) const;
  //! Reads "[RAW DATA SETS]" wherever it stands in the file.  Without the
  //! section, or with a count line that does not match, nothing is read.
  //! Short records, a section shorter than its count, a missing count line
  //! and a key listed twice are noted in the debug log when \p ctx is given.
  void ReadAllRawDataSets(TextInputFile& file, const AppContext* ctx = nullptr);
  //! Reads "[RAW DATA REFERENCES]" (one line per set); without the section
  //! the scenario tree builds the references from the junction data.
  void ReadRawDataReferences(TextInputFile& file, ScenarioTreeView& tree);

 private:
  OneBased<std::unique_ptr<CRawDataSet>> sets_;
};

}  // namespace korvi
