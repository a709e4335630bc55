#include "files/paths/path_objects.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/support/app_context.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"

namespace korvi {

namespace {

bool EndsWithSeparator(const std::string& folder) {
  return !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
}

std::string JoinFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return EndsWithSeparator(folder) ? folder + name : folder + PathSeparator + name;
}

bool FolderExists(const std::string& folder) {
  std::error_code ec;
  return !folder.empty() && std::filesystem::is_directory(folder, ec);
}

}  // namespace

std::string CPathObj::CurrentPath() const { return TrimSpaces(current_); }

std::string CPathObj::FileNameAndPath() const {
  const std::string folder = CurrentPath();
  return JoinFolder(folder, TrimSpaces(FileName));
}

int16_t CPathObj::NumPaths() const {
  if (FullPathString.empty()) return 0;
  int16_t commas = 0;
  for (char c : FullPathString)
    if (c == ',') ++commas;
  if (FullPathString.back() == ',') --commas;
  return static_cast<int16_t>(commas + 1);
}

std::string CPathObj::GetPathEntry(int n) const {
  if (FullPathString.empty() || n <= 0) return {};
  size_t start = 0;
  for (int k = 1; k < n; ++k) {
    const size_t comma = FullPathString.find(',', start);
    if (comma == std::string::npos) return {};
    start = comma + 1;
  }
  const size_t end = FullPathString.find(',', start);
  std::string entry =
      TrimSpaces(FullPathString.substr(start, end == std::string::npos ? std::string::npos : end - start));
  if (!entry.empty() && entry.front() == '.') entry = programFolder_ + PathSeparator + entry;
  // Control files are written with "\" between folders; on other systems
  // that is the platform's separator too.
  if (PathSeparator != '\\') std::replace(entry.begin(), entry.end(), '\\', PathSeparator);
  return entry;
}

int16_t CPathObj::FindPathToFile(int16_t StartingIndex, bool AllowNonExistentFile) {
  const std::string name = TrimSpaces(FileName);
  if (!FullPathString.empty()) {
    for (int n = StartingIndex;; ++n) {
      const std::string entry = GetPathEntry(n);
      if (entry.empty()) break;
      if (FileExists(JoinFolder(entry, name)) || (AllowNonExistentFile && FolderExists(entry))) {
        current_ = entry;
        pathIndex_ = static_cast<int16_t>(n);
        return pathIndex_;
      }
    }
  }
  if (FileExists(JoinFolder(DefaultPath, name))) {
    current_ = DefaultPath;
    pathIndex_ = 0;
    return 0;
  }
  pathIndex_ = -1;
  return -1;
}

void CPathObj::SetUpPathObj(const std::string& FileKey, const std::string& FileNm, const std::string& DefPath,
                            const std::string& programFolder) {
  FileKeyWord = FileKey;
  FileName = FileNm;
  DefaultPath = DefPath;
  current_ = DefPath;
  pathIndex_ = 0;
  programFolder_ = programFolder;
}

std::string PathObjectTable::CurrentPath(int index) const {
  if (!Filled(index)) return {};
  return Slot(index).CurrentPath();
}

void SetupGlobalPaths(AppContext& app, PathObjectTable& table) {
  table = PathObjectTable();
  app.PathObjects = &table;
  const std::string program = app.ProgramFolder;
  std::string userFolder;
  try {
    userFolder = GetAppDataFolder(app, ShellFolder::AppData);
  } catch (...) {
    userFolder.clear();
  }
  struct SlotDefault {
    int slot;
    const char* key;
    const char* name;
    std::string folder;
    bool allowMissing;
  };
  const std::string chempakFolder = program + PathSeparator + ".." + PathSeparator + "Chempak Data";
  const SlotDefault defaults[] = {
      {PathSlot::LocalUserData, "LocalUserDataPath", "Krv_User4.DAT", userFolder, true},
      {PathSlot::DatabaseLib, "DatabaseLibPath", "DATABASE.LIB", program, true},
      {PathSlot::LocalDBConnect, "LocalDBConnectPath", "KRV_DBUSER.LIB", userFolder, true},
      {PathSlot::InternalDB, "InternalDBPath", "Korvi4.dat", program, false},
      {PathSlot::SettingsFile, "INIFilePath", "Korvi4.ini", userFolder, true},
      {PathSlot::CustomToolbars, "CustomTBPath", "KrvUser4.tb", userFolder, true},
      {PathSlot::ChempakData, "ChempakDataPath", "CP0.DTR", chempakFolder, false},
      {PathSlot::OldSettingsFile, "INIFilePathOld", "Korvi3.ini", app.WindowsFolder, false},
      {PathSlot::InternalToolbars, "InternalTBPath", "Korvi4.tb", program, false},
  };
  for (const SlotDefault& d : defaults) {
    table.Slot(d.slot).SetUpPathObj(d.key, d.name, d.folder, program);
    table.SetFilled(d.slot, true);
  }

  std::string controlPath = userFolder.empty() ? std::string() : JoinFolder(userFolder, kControlFileName);
  if (!FileExists(controlPath)) {
    controlPath = program.empty() ? std::string() : JoinFolder(program, kControlFileName);
    if (!FileExists(controlPath)) return;
  }
  TextInputFile file;
  if (!file.Open(controlPath)) return;
  auto trace = [&](const std::string& text) {
    if (app.DiagnosticLevel != 5 || program.empty()) return;
    try {
      WriteDebugLine(app, text, {}, FileLocation::ProgramFolder);
    } catch (...) {
      // The trace is an aid only; a trace that cannot be written is skipped.
    }
  };

  KeyedTextReader keys;
  int32_t count = 0;
  keys.ReadSectionVariables(file, "[CONTROL FLAGS]", count);
  if (count > 0) {
    int32_t index = 0;
    std::string value, message;
    keys.GetVariableValue("GeneralDebugFlag", index, value, message);
    app.DiagnosticLevel = index > 0 ? TextToInteger(value) : 0;
  }
  trace("Using" + controlPath);

  file.Seek(0);
  keys.ReadSectionVariables(file, "[SEARCH PATHS]", count);
  if (count <= 0) return;
  for (const SlotDefault& d : defaults) {
    CPathObj& slot = table.Slot(d.slot);
    int32_t index = 0;
    std::string value, message;
    keys.GetVariableValue(slot.FileKeyWord, index, value, message);
    trace((index > 0 ? "Found Key: " : "Key Not Found: ") + slot.FileKeyWord);
    if (index <= 0) continue;
    slot.FullPathString = TrimSpaces(value);
    const int16_t local = slot.FindPathToFile(1, d.allowMissing);
    trace("Full Path: " + slot.FullPathString);
    trace("Obj Path Index: " + std::to_string(slot.PathIndex()));
    trace("Local Path Index: " + std::to_string(local));
  }
}

std::string ReadSupportFileText(const AppContext& app) {
  if (app.ProgramFolder.empty()) return {};
  TextInputFile file;
  if (!file.Open(JoinFolder(app.ProgramFolder, kSupportFileName))) return {};
  std::string text;
  for (int i = 0; i < 9 && !file.AtEnd(); ++i) text += file.ReadLine() + "\r\n";
  return text;
}

}  // namespace korvi
