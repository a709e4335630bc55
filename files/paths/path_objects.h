#pragma once
//! \file path_objects.h
//! \brief The path objects of the program's data files (CPathObj), their
//! program-wide table (PathObjectTable, slots 1 to 12), the control file
//! "Control.qeb" that gives each file a list of folders to search, and the
//! support contact file "support.fil".
//!
//! Every data file the program needs at run time (settings file, database
//! files and directories, command-bar layout files, Chempak data) is found
//! through its slot: SetupGlobalPaths fills the table once at start-up,
//! reads the control file and resolves each slot's folder; later accesses
//! use the resolved folders (BuildFilePath location 99 with a slot number).

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "common/files/file_paths.h"

namespace korvi {

struct AppContext;

//! One data file: its control-file key, its name, its default folder and
//! the folder list that the control file gives for it.
class CPathObj {
 public:
  std::string FileKeyWord;     //!< key of the folder list in "[SEARCH PATHS]"
  std::string FileName;        //!< the file's name, without folder
  std::string DefaultPath;     //!< folder used when the list gives none
  std::string FullPathString;  //!< the folder list: folders separated by commas

  //! The current folder, trimmed.
  std::string CurrentPath() const;
  //! The current folder joined with FileName (FileName alone when the
  //! current folder is empty).
  std::string FileNameAndPath() const;
  //! Resolves the current folder from the folder list, starting at entry
  //! \p StartingIndex, then the default folder: the first entry that holds
  //! the file wins, or (with \p AllowNonExistentFile) the first entry that
  //! is an existing folder.  Returns the new path index: n for list entry n,
  //! 0 for the default folder, -1 when the file is nowhere (the current
  //! folder then stays as it was).
  int16_t FindPathToFile(int16_t StartingIndex, bool AllowNonExistentFile);
  //! The number of entries of FullPathString (a comma at the very end adds
  //! none; 0 for an empty list).
  int16_t NumPaths() const;
  //! n for list entry n, 0 for DefaultPath, -1 for "not resolved".
  int16_t PathIndex() const { return pathIndex_; }
  //! Sets key, name and default folder; the default folder becomes current
  //! with path index 0.  \p programFolder is the folder that list entries
  //! beginning with "." are relative to.
  void SetUpPathObj(const std::string& FileKey, const std::string& FileNm, const std::string& DefPath,
                    const std::string& programFolder = {});

  //! Entry \p n of the folder list, trimmed, made relative to the program
  //! folder when it begins with "."; empty when there is no entry n.
  std::string GetPathEntry(int n) const;

 private:
  std::string current_;
  int16_t pathIndex_ = -1;
  std::string programFolder_;
};

//! Slot numbers of the path object table.
namespace PathSlot {
inline constexpr int LocalUserData = 1;     //!< "Krv_User4.DAT"
inline constexpr int DatabaseLib = 2;       //!< "DATABASE.LIB"
inline constexpr int LocalDBConnect = 3;    //!< "KRV_DBUSER.LIB"
inline constexpr int InternalDB = 4;        //!< "Korvi4.dat"
inline constexpr int SettingsFile = 5;      //!< "Korvi4.ini"
inline constexpr int CustomToolbars = 6;    //!< "KrvUser4.tb"
inline constexpr int ChempakData = 9;       //!< "CP0.DTR"
inline constexpr int OldSettingsFile = 11;  //!< "Korvi3.ini"
inline constexpr int InternalToolbars = 12; //!< "Korvi4.tb"
inline constexpr int Count = 12;
}  // namespace PathSlot

//! Name of the control file.
inline constexpr const char* kControlFileName = "Control.qeb";
//! Name of the support contact file in the program folder.
inline constexpr const char* kSupportFileName = "support.fil";

//! The program-wide table of path objects (PathObjects), slots 1 to 12;
//! slots 7, 8 and 10 stay empty.  It is the search-path source of
//! BuildFilePath location 99, addressed by slot number.
class PathObjectTable : public SearchPathSource {
 public:
  PathObjectTable() : slots_(PathSlot::Count), filled_(PathSlot::Count) {}
  //! Slot \p slot (1..12); out of range throws.
  CPathObj& Slot(int slot) { return slots_[static_cast<size_t>(slot)]; }
  const CPathObj& Slot(int slot) const { return slots_[static_cast<size_t>(slot)]; }
  bool Filled(int slot) const { return slots_.Valid(slot) && filled_[static_cast<size_t>(slot)] != 0; }
  void SetFilled(int slot, bool filled) { filled_[static_cast<size_t>(slot)] = filled ? 1 : 0; }
  //! The current folder of slot \p index (empty for an empty or unknown slot).
  std::string CurrentPath(int index) const override;

 private:
  OneBased<CPathObj> slots_;
  OneBased<char> filled_;  // 1 for a filled slot
};

//! SetupGlobalPaths: fills the slots with their defaults, reads
//! "Control.qeb" (location 8, else the program folder) for the diagnostic
//! level ("[CONTROL FLAGS]" "GeneralDebugFlag", stored in
//! app.DiagnosticLevel) and the folder lists ("[SEARCH PATHS]"), resolves
//! each listed slot and points app.PathObjects at \p table.  Level 5 writes
//! trace lines of the keys and paths found.  No control file: every slot
//! keeps its default folder, no message.
void SetupGlobalPaths(AppContext& app, PathObjectTable& table);

//! The first nine lines of "support.fil" in the program folder, each
//! followed by CR LF; empty text when the file is missing or unreadable.
std::string ReadSupportFileText(const AppContext& app);

}  // namespace korvi
