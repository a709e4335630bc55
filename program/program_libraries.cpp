#include "program/program_libraries.h"

#include <exception>
#include <filesystem>

#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "files/databases/additional_losses_section.h"
#include "files/databases/database_settings.h"
#include "files/paths/path_objects.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/junctions/jct_context.h"
#include "model/pipes/pipe_context.h"
#include "platform/message_service.h"

namespace korvi {

namespace fs = std::filesystem;

//! The model the library components' type objects are made in: the
//! libraries' own units and pipe materials, no live objects.
struct ProgramLibraries::ComponentModel {
  PipeModelContext pipes;
  JctModelContext jcts;
};

namespace {

bool IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(fs::path(path), ec);
}

}  // namespace

LibraryFiles LibraryFilesFromPaths(const PathObjectTable& paths, const std::string& programFolder) {
  LibraryFiles f;
  f.InternalDB = paths.Slot(PathSlot::InternalDB).FileNameAndPath();
  f.LocalUserData = paths.Slot(PathSlot::LocalUserData).FileNameAndPath();
  f.LocalDBConnect = paths.Slot(PathSlot::LocalDBConnect).FileNameAndPath();
  f.DatabaseLib = paths.Slot(PathSlot::DatabaseLib).FileNameAndPath();
  f.ProgramFolder = programFolder;
  if (!IsFile(f.InternalDB) && !programFolder.empty()) {
    const std::string name = paths.Slot(PathSlot::InternalDB).FileName;
    const fs::path program = fs::path(programFolder);
    for (const fs::path& folder :
         {program / ".." / "share" / "korvi" / "databases", program / ".." / ".." / "data" / "databases"}) {
      const fs::path candidate = (folder / name).lexically_normal();
      if (IsFile(candidate.string())) {
        f.InternalDB = candidate.string();
        break;
      }
    }
  }
  return f;
}

ProgramLibraries::ProgramLibraries(AppContext& app)
    : app_(app),
      converter_(app, units_, densities_),
      ctx_{app, table_, pipeLibrary_, {}, {}, {}},
      componentModel_(std::make_unique<ComponentModel>()) {
  componentModel_->pipes.Units = &converter_;
  componentModel_->pipes.UnitPrefs = &units_;
  componentModel_->pipes.Library = &pipeLibrary_;
  componentModel_->pipes.App = &app_;
  componentModel_->jcts.Pipe = &componentModel_->pipes;
  libs_ = std::make_unique<DatabaseLibraries>(ctx_, &componentModel_->jcts);
  // A failed database write reads every library again.
  ctx_.RebuildIndexes = [this] { ReadAll(); };
}

ProgramLibraries::~ProgramLibraries() = default;

LibraryLoadResult ProgramLibraries::Load(const LibraryFiles& files, const DatabaseConnectionSettings* connections) {
  table_.InternalDBFile = files.InternalDB;
  table_.LocalUserDataFile = files.LocalUserData;
  table_.LocalDBConnectFile = files.LocalDBConnect;
  table_.DatabaseLibFile = files.DatabaseLib;
  table_.ProgramFolder = files.ProgramFolder;
  std::vector<std::string> notConnected;
  try {
    if (files.InternalDB.empty()) {
      ShowMessage(app_,
                  "The folder of the internal database is not known, so no engineering database is connected. "
                  "Fluids, pipe materials, insulation, fittings and components are not available.",
                  msg::Exclamation);
      table_.Databases.Clear();
      table_.DefaultDatabaseCount = 0;
    } else if (connections != nullptr) {
      notConnected = ReadDefaultConnections(table_, *connections, app_.ApplicationTitle);
    } else {
      table_.SetupDefaultDBConnections(app_.ApplicationTitle);
    }
  } catch (const std::exception& e) {
    ShowMessage(app_, std::string("The engineering databases could not be connected: ") + e.what(), msg::Exclamation);
  }
  if (!notConnected.empty()) {
    std::string text = "The following databases of the user's connections could not be found and are not connected:";
    for (const std::string& d : notConnected) text += "\r\n" + d;
    ShowMessage(app_, text, msg::Exclamation);
  }
  LibraryLoadResult r = ReadAll();
  r.NotConnected = std::move(notConnected);
  return r;
}

LibraryLoadResult ProgramLibraries::Reload() { return ReadAll(); }

std::vector<std::string> ProgramLibraries::Reconnect(const std::vector<std::string>& infos) {
  std::vector<std::string> failed;
  try {
    failed = ConnectStoredDatabases(table_, infos, app_.ApplicationTitle);
  } catch (const std::exception& e) {
    failed.push_back(e.what());
  }
  ReadAll();
  return failed;
}

LibraryLoadResult ProgramLibraries::ReadAll() {
  LibraryLoadResult r;
  libs_->Fittings = fittings_;
  libs_->ShowInformation = showInformation;
  try {
    const LoadReport report = ReadUserDataFile(*libs_);
    r.InternalDatabaseMissing = report.InternalDatabaseMissing;
  } catch (const std::exception& e) {
    r.Failure = e.what();
    ShowMessage(app_, "The engineering databases could not be read: " + r.Failure, msg::Exclamation);
  }
  loaded_ = true;
  r.Loaded = true;
  // A database file holding only its title line (made in place of a
  // missing one at an earlier start) is as good as missing.
  if (!r.InternalDatabaseMissing && r.Failure.empty() && table_.DatabaseCount() > 0 &&
      libs_->DatabaseFluidCount() == 0 && pipeLibrary_.PipeMaterialCount() == 0) {
    r.InternalDatabaseEmpty = true;
    ShowMessage(app_,
                "The internal database " + table_.FileOf(1) +
                    " holds no fluids and no pipe materials. Fluids, pipe materials, insulation, fittings and "
                    "components are not available. Please reinstall the program.",
                msg::Exclamation);
  }
  return r;
}

void ProgramLibraries::SetFittings(CAddLossMgr* fittings) {
  fittings_ = fittings;
  libs_->Fittings = fittings;
}

void ProgramLibraries::ReadFittingsInto(CAddLossMgr& fittings) {
  if (!loaded_) return;
  try {
    ReadAddLosses(ctx_, fittings);
  } catch (const std::exception& e) {
    ShowMessage(app_, std::string("The fittings library could not be read: ") + e.what(), msg::Exclamation);
  }
}

}  // namespace korvi
