#pragma once
//! \file
//! \brief The engineering libraries of the running program: the connected
//! databases, the pipe material, size, type and insulation library, the
//! custom components and library fluids, the program's unit preferences
//! and the fittings library they fill.  One object for the whole program
//! (the model host owns it); every open model reads its fittings library
//! from the same connected databases and points its pipes at the same pipe
//! library.
//!
//! Loading never throws and never stops the program: a missing internal
//! database, a database that cannot be read or lines that are not items are
//! told to the user with the file named, and the program goes on with what
//! could be read.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/databases/database_context.h"
#include "files/databases/database_libraries.h"
#include "files/databases/database_table.h"
#include "model/pipe_library/pipe_library.h"
#include "units/reference_densities.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {

struct AppContext;
class CAddLossMgr;
class DatabaseConnectionSettings;
class PathObjectTable;

//! Where the libraries come from.
struct LibraryFiles {
  std::string InternalDB;      //!< "Korvi4.dat" with its folder
  std::string LocalUserData;   //!< "Krv_User4.DAT"
  std::string LocalDBConnect;  //!< "KRV_DBUSER.LIB"
  std::string DatabaseLib;     //!< "DATABASE.LIB"
  std::string ProgramFolder;
};

//! The files of the path objects' slots (after SetupGlobalPaths).  When
//! the internal database is not in its slot's folder, the shared data
//! folder of an installation ("../share/korvi/databases" beside the
//! program folder) and the source tree's "data/databases" of a build
//! folder ("../../data/databases") are tried before the slot's path is
//! kept.
LibraryFiles LibraryFilesFromPaths(const PathObjectTable& paths, const std::string& programFolder);

//! What a load found.
struct LibraryLoadResult {
  bool Loaded = false;               //!< the libraries hold what could be read
  bool InternalDatabaseMissing = false;
  //! Stored connections whose database could not be found (descriptions).
  std::vector<std::string> NotConnected;
  //! The internal database holds no fluids and no pipe materials.
  bool InternalDatabaseEmpty = false;
  //! The load stopped on an unexpected error (told to the user).
  std::string Failure;
};

class ProgramLibraries {
 public:
  explicit ProgramLibraries(AppContext& app);
  ~ProgramLibraries();
  ProgramLibraries(const ProgramLibraries&) = delete;
  ProgramLibraries& operator=(const ProgramLibraries&) = delete;

  //! Sets up the connections (the defaults, then the stored connections
  //! of \p connections when given) and reads every library from them.
  LibraryLoadResult Load(const LibraryFiles& files, const DatabaseConnectionSettings* connections = nullptr);
  //! Reads every library again from the connections as they stand (after
  //! the Database Manager or a scenario changed them).
  LibraryLoadResult Reload();
  //! Connects the defaults and then the connections \p infos (database
  //! info strings, as a scenario stores them) and reads every library
  //! again; the descriptions that could not be connected.
  std::vector<std::string> Reconnect(const std::vector<std::string>& infos);
  bool Loaded() const { return loaded_; }

  //! The connected databases.
  DatabaseTable& Databases() { return table_; }
  //! The pipe materials (sizes, types, friction data) and insulations.
  PipeLibrary& PipeMaterials() { return pipeLibrary_; }
  //! The custom components of every junction type and the library fluids.
  DatabaseLibraries& Components() { return *libs_; }
  //! What the database readers and writers work on.
  DatabaseContext& Context() { return ctx_; }
  //! The program's unit preferences (the settings file's "[Unit
  //! Preferences]" are read into them; a new model starts from them).
  UnitState& Units() { return units_; }
  UnitConverter& Converter() { return converter_; }
  //! The fittings library a load fills (an open model's); none when null.
  void SetFittings(CAddLossMgr* fittings);
  //! Reads the fittings library sections of the connected databases into
  //! \p fittings (a model's own library); nothing before a load.
  void ReadFittingsInto(CAddLossMgr& fittings);

  //! Shows the information window of a load (duplicates, unreadable
  //! lines); a message box when not set.
  std::function<void(const InformationList&)> showInformation;

 private:
  LibraryLoadResult ReadAll();
  CAddLossMgr* fittings_ = nullptr;

  AppContext& app_;
  UnitState units_;
  ReferenceDensities densities_;
  UnitConverter converter_;
  DatabaseTable table_;
  PipeLibrary pipeLibrary_{table_, &converter_};
  DatabaseContext ctx_;
  struct ComponentModel;
  std::unique_ptr<ComponentModel> componentModel_;
  std::unique_ptr<DatabaseLibraries> libs_;
  bool loaded_ = false;
};

}  // namespace korvi
