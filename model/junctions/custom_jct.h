#pragma once
//! \class korvi::CCustomJct
//! \brief One component library entry: a named component of one junction
//! type held in a connected engineering database, with the data of that
//! type (loss model, curves, sizes, X-Y data sets) but none of the
//! per-junction data (pipes, position, optimization settings).
//!
//! The database code lists one entry per component of every connected
//! database (type, name, source).  Its data is loaded on demand
//! (SetUpCustomData) into a type object of its own and its X-Y data sets,
//! handed to a junction (CJctCommon::SetInternalToCustomJct, which takes the
//! type object over) and dropped again (UnloadCustomData).
//!
//! Library section of a database file: the type's section header
//! ("[Valve List]", GetCustomHeader), a line "Number= n", then n entry lines:
//! name, version code, data version (written by this program, or by product
//! 6 from version 3 on), the number of X-Y data sets, each set's record (or
//! a not-specified text for an empty position), then the type part written
//! with custom data only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/containers/one_based.h"

namespace korvi {

class CJctCommon;
class CJctType;
class CRawDataSet;
class CCostItem;
struct JctModelContext;

//! The connected engineering databases as the component library reads them.
class ComponentDatabaseFiles {
 public:
  virtual ~ComponentDatabaseFiles() = default;
  //! Full path of the file of database \p dbIndex (1-based); empty when none.
  virtual std::string DatabaseFileName(int16_t dbIndex) const = 0;
};

class CCustomJct {
 public:
  //! \p context gives the type objects their model (may be null);
  //! \p databases resolves DBSourceNum to a file (may be null: only entries
  //! held in DataLine or read from an explicit file can load).
  explicit CCustomJct(JctModelContext* context = nullptr, const ComponentDatabaseFiles* databases = nullptr);
  ~CCustomJct();
  CCustomJct(const CCustomJct&) = delete;
  CCustomJct& operator=(const CCustomJct&) = delete;

  //! Junction type number of the entry.
  int16_t JctType = 0;
  //! The entry's name, unique within the library.
  std::string CustomName;
  //! Index of the database whose file holds the entry; 0 or less: the
  //! entry's line is DataLine.
  int16_t DBSourceNum = 0;
  //! The whole entry line (name first) when DBSourceNum is 0 or less.
  std::string DataLine;

  //! Loads the entry's data from its database file (or \p tempDBFileName
  //! when not empty, or DataLine).  \p errFlag: 1 the entry (or its section
  //! or count line) was not found, 2 a read error while searching, 3 no
  //! section header for the type; once the entry's line is found, the
  //! status of the last field read (0, -1 empty, 1 past the end, 2 error).
  //! IsLoaded() tells whether the entry was found and read.
  void SetUpCustomData(int16_t& errFlag, const std::string& tempDBFileName = {});
  //! Drops the data sets and the type object.
  void UnloadCustomData();
  //! Creates the entry's type object for JctType (none for a number without
  //! a class) and initialises it.
  void InitializeJctType();

  //! True between a SetUpCustomData that found the entry's line and the
  //! next UnloadCustomData, while the entry still holds its type object.
  bool IsLoaded() const { return loaded_ && type_ != nullptr; }
  //! The type object; null when unloaded, without a class, or handed over.
  CJctType* InternalJctObj() const { return type_.get(); }
  //! Hands the type object over to a junction; the entry keeps its data
  //! sets until it is unloaded.
  std::unique_ptr<CJctType> TakeInternalJctObj();
  //! Gives the entry a type object made elsewhere (an entry built from a
  //! junction rather than read from a file); the entry counts as loaded.
  void SetInternalJctObj(std::unique_ptr<CJctType> type);
  //! The type data as a library entry holds it; "" without a type object.
  std::string BuildJctTypeOnlyData() const;

  int16_t NumRawDataSets() const { return static_cast<int16_t>(rawData_.Count()); }
  bool IsThereRawData(int16_t setNumber) const;
  //! The data set at \p setNumber; null outside the range or for an empty position.
  CRawDataSet* RawDataSet(int16_t setNumber) const;

  //! Cost items (references to the cost model's items, not owned).
  void AddCost(CCostItem* localCostItem, bool allowOnlyUniqueCosts);
  CCostItem* CostItem(int16_t index) const;
  void SetCostItem(int16_t index, CCostItem* item);
  int16_t NumCostItems() const { return static_cast<int16_t>(costItems_.size()); }
  void RemoveAllCostItems() { costItems_.clear(); }

 private:
  JctModelContext* ctx_;
  const ComponentDatabaseFiles* databases_;
  std::unique_ptr<CJctType> type_;
  OneBased<std::unique_ptr<CRawDataSet>> rawData_;
  std::vector<CCostItem*> costItems_;
  bool loaded_ = false;
};

//! Whether junction \p jct still matches the component whose type data
//! (as BuildJctTypeOnlyData gives it) is \p componentTypeData: the two type
//! parts, compared as a component delta of the junction's type, differ in
//! no component field.  False for a junction without a type object.
bool JunctionMatchesComponent(const CJctCommon& jct, const std::string& componentTypeData);

}  // namespace korvi
