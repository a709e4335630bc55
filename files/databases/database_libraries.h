#pragma once
//! \brief The libraries in memory that the connected databases are loaded
//! into, besides the pipe library (materials, insulation) and the fittings
//! library: the custom components of every junction type and the library
//! fluids.  Their load (ReadUserDataFile: every library, in table order,
//! then the removal of duplicate fluids and components with a report), the
//! look-ups by name and the component list of one junction type.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/containers/one_based.h"
#include "files/databases/database_context.h"
#include "fluids/fluid.h"
#include "fluids/fluid_databases.h"
#include "model/junctions/custom_jct.h"

namespace korvi {

class CostLibrarySink;

class CAddLossMgr;
class TextInputFile;
struct JctModelContext;

//! The files of the connected databases, as the fluid and component classes
//! ask for them.
class TableDatabaseFiles : public ComponentDatabaseFiles, public FluidDatabaseFiles {
 public:
  explicit TableDatabaseFiles(const DatabaseTable& table) : table_(table) {}
  std::string DatabaseFileName(int16_t dbIndex) const override { return table_.FileOf(dbIndex); }

 private:
  const DatabaseTable& table_;
};

//! One line of the information window a load shows.
struct InformationList {
  std::string Caption;
  std::string Header;
  std::vector<std::string> Lines;
  int HelpTopic = 0;
};

//! Item lines of a database that could not be read as items: reported, never
//! turned into empty entries.
struct UnreadableItem {
  std::string FileName;
  std::string Section;
  std::string Line;  //!< the line, or "(missing)" when the file ended before the count
};

struct DatabaseLibraries {
  DatabaseLibraries(DatabaseContext& context, JctModelContext* jctContext = nullptr);

  DatabaseContext& Ctx;
  //! Gives the components' type objects their model; may be null.
  JctModelContext* JctContext;
  //! The fittings library the load refills; nothing is read into it when null.
  CAddLossMgr* Fittings = nullptr;
  //! Shows the information window of a load (duplicates, unreadable lines);
  //! one message box with the lines when not set.
  std::function<void(const InformationList&)> ShowInformation;
  //! The cost model's libraries; null: no cost data is read.
  CostLibrarySink* CostLibraries = nullptr;

  OneBased<std::unique_ptr<CCustomJct>> CustomComponents;
  OneBased<std::unique_ptr<CFluid>> DatabaseFluids;
  TableDatabaseFiles Files;

  int32_t CustomComponentCount() const { return static_cast<int32_t>(CustomComponents.Count()); }
  int32_t DatabaseFluidCount() const { return static_cast<int32_t>(DatabaseFluids.Count()); }
  //! The component at a position; nullptr outside 1 to the count.
  CCustomJct* Component(int32_t position) const;
  //! A new, empty library entry tied to this model and these databases.
  std::unique_ptr<CCustomJct> NewComponent() const;
};

// ---------------------------------------------------------------- look-ups

//! Position of the first component whose name equals \p name ignoring case
//! (any type, any database); 0, without searching, for a name that is not
//! specified ("", "None", "(None)", "NA").
int32_t FindCustomJctIndex(const DatabaseLibraries& libs, std::string_view name);
//! Position of the first library fluid of that name, ignoring case; 0 when none.
int32_t FindFluidIndex(const DatabaseLibraries& libs, std::string_view name);
//! The component list of one junction type: name and position in the
//! library (the item data), of database \p sourceNumber (0: every database);
//! one entry "None" (position 0) when empty and \p addNone.
std::vector<std::pair<std::string, int32_t>> FillCustomJctList(const DatabaseLibraries& libs, int16_t sourceNumber,
                                                               int16_t jctType, bool addNone);
//! Copies library fluid \p position (found by \p name when 0) into \p fluid
//! and reads its record from its database.  \p errorCode: 2 no such name,
//! 1 position outside the library, else the set-up's code.
void LoadCustomFluid(DatabaseLibraries& libs, std::string_view name, CFluid& fluid, int32_t position,
                     int16_t& errorCode);

// ---------------------------------------------------------------- loading

//! Refills the library fluids from the fluid sections of the connected databases.
void ReadFluidNames(DatabaseLibraries& libs, std::vector<UnreadableItem>& unreadable);
//! Refills the components from the component sections of every offered type.
void ReadCompNames(DatabaseLibraries& libs, std::vector<UnreadableItem>& unreadable);
//! Appends the items of one component section, the file positioned after
//! its header: the count line, then the item lines.  With \p sourceIndex 0
//! every entry keeps its whole line (DataLine).  Lines without a name are
//! reported in \p unreadable; a count beyond the section stops at its end.
void ReadCustomJctSection(const DatabaseLibraries& libs, TextInputFile& file, int16_t sourceIndex, int16_t jctType,
                          OneBased<std::unique_ptr<CCustomJct>>& list, std::vector<UnreadableItem>* unreadable);

//! One removed duplicate.
struct DuplicateReport {
  std::string Text;      //!< the name (a component: name (type name))
  std::string FileName;  //!< its database's file
};
//! Removes the duplicate names of the list (letter case ignored): the item of
//! the lowest database position stays, the last one of that database.
void RemoveDuplicateFluids(DatabaseLibraries& libs, std::vector<DuplicateReport>& report);
void RemoveDuplicateComponents(DatabaseLibraries& libs, std::vector<DuplicateReport>& report);

//! What a load found worth telling.
struct LoadReport {
  std::vector<DuplicateReport> Duplicates;
  std::vector<UnreadableItem> Unreadable;
  //! The internal database's file is missing.
  bool InternalDatabaseMissing = false;
};

//! The whole load: fluids, components, pipe materials, insulation, fittings,
//! then the duplicate removal.  The user is told about duplicates ("Duplicate
//! Database Items Found"), item lines that could not be read, and a missing
//! internal database.  Returns what was reported.
LoadReport ReadUserDataFile(DatabaseLibraries& libs);

//! The texts of the duplicates window: the count line, an empty line and one
//! line per duplicate ("name, File: file").
std::vector<std::string> DuplicateReportLines(const std::vector<DuplicateReport>& report);

}  // namespace korvi
