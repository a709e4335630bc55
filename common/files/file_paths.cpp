#include "common/files/file_paths.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "common/files/text_file.h"
#include "common/support/messages.h"
#include "common/text/not_specified.h"
#include "platform/system_services.h"

namespace korvi {

namespace fs = std::filesystem;

namespace {
bool IsSep(char c) { return c == '\\' || c == '/'; }

std::string WorkingFolderText(const AppContext& ctx) {
  if (ctx.System != nullptr) return ctx.System->WorkingFolder().string();
  std::error_code ec;
  fs::path p = fs::current_path(ec);
  return ec ? std::string() : p.string();
}

// The system services of the context; without them the XDG base directory
// rules of this machine's environment, so that an application-data folder
// is never the root folder.
const SystemServices& SystemOf(const AppContext& ctx) {
  if (ctx.System != nullptr) return *ctx.System;
  static const XdgSystemServices xdg;
  return xdg;
}

std::string ShellFolderText(const AppContext& ctx, int32_t id) {
  const SystemServices& system = SystemOf(ctx);
  switch (id) {
    case ShellFolder::AppData: return system.UserAppDataFolder().string();
    case ShellFolder::LocalAppData: return system.LocalAppDataFolder().string();
    case ShellFolder::CommonAppData: return system.CommonAppDataFolder().string();
    default: return {};
  }
}

std::string LocationName(int location) {
  switch (location) {
    case FileLocation::ProgramFolder: return "the program folder";
    case FileLocation::WorkingFolder: return "the working folder";
    case FileLocation::WindowsFolder: return "the Windows folder";
    case FileLocation::SystemFolder: return "the system folder";
    case FileLocation::ModelFolder: return "the model's folder";
    case FileLocation::UserAppData: return "the user's application-data folder";
    case FileLocation::LocalAppData: return "the local application-data folder";
    case FileLocation::CommonAppData: return "the common application-data folder";
    case FileLocation::SearchPath: return "the search path";
    default: return "location " + std::to_string(location);
  }
}

std::string Join(std::string folder, std::string_view part) {
  if (folder.empty() || !IsSep(folder.back())) folder += PathSeparator;
  folder += part;
  return folder;
}
}  // namespace

bool FileExists(std::string_view path) {
  std::string p = TrimSpaces(path);
  if (p.empty()) return false;
  std::error_code ec;
  if (fs::is_directory(p, ec)) return false;
  std::ifstream in(p, std::ios::binary);
  return in.is_open();
}

void DeleteFileIfExists(std::string_view path) {
  if (path.empty() || !FileExists(path)) return;
  std::error_code ec;
  fs::remove(TrimSpaces(path), ec);
}

std::string BuildFilePath(const AppContext& ctx, std::string_view fileName, int location, int index) {
  const std::string name = TrimSpaces(fileName);
  std::string folder;
  switch (location) {
    case FileLocation::ProgramFolder: folder = ctx.ProgramFolder; break;
    case FileLocation::WorkingFolder: folder = WorkingFolderText(ctx); break;
    case FileLocation::WindowsFolder: folder = GetWindowsFolder(ctx); break;
    case FileLocation::SystemFolder: folder = GetSystemFolder(ctx); break;
    case FileLocation::ModelFolder:
      // A model path without a folder (an untitled model) has no folder.
      if (ctx.ModelFilePath.find_first_of("\\/") != std::string::npos) folder = GetParentFolder(ctx.ModelFilePath);
      break;
    case FileLocation::UserAppData: folder = GetAppDataFolder(ctx, ShellFolder::AppData); break;
    case FileLocation::LocalAppData: folder = GetAppDataFolder(ctx, ShellFolder::LocalAppData); break;
    case FileLocation::CommonAppData: folder = GetAppDataFolder(ctx, ShellFolder::CommonAppData); break;
    case FileLocation::SearchPath:
      if (ctx.PathObjects != nullptr) folder = ctx.PathObjects->CurrentPath(index);
      break;
    default:
      throw std::runtime_error("Unknown file location code " + std::to_string(location) + " for the file " + name +
                               ".");
  }
  if (folder.empty())
    throw std::runtime_error("The file " + name + " cannot be placed: " + LocationName(location) + " is not known.");
  return Join(folder, name);
}

std::string GetSpecialFolderPath(const AppContext& ctx, int32_t shellFolderId) {
  std::string f = ShellFolderText(ctx, shellFolderId);
  return f.empty() ? std::string("(error)") : f;
}

std::string GetAppDataFolder(const AppContext& ctx, int32_t shellFolderId) {
  if (shellFolderId != ShellFolder::AppData && shellFolderId != ShellFolder::LocalAppData &&
      shellFolderId != ShellFolder::CommonAppData)
    return {};
  std::string folder = GetSpecialFolderPath(ctx, shellFolderId);
  if (folder == "(error)") {
    // No drive-letter fallback: without a shell folder there is no product
    // folder either.
    if (!ctx.ErrorTrappingOn) throw std::runtime_error("The application-data folder is not known");
    return {};
  }
  const std::string maker = Join(folder, "Vesker Engineering");
  const std::string product = Join(maker, ctx.ApplicationTitle);
  const std::string target = Join(product, ctx.VersionNumberText);
  std::error_code ec;
  if (fs::is_directory(target, ec)) return target;
  for (const std::string& level : {maker, product, target}) {
    std::error_code e2;
    if (fs::is_directory(level, e2)) continue;
    fs::create_directories(level, e2);
    if (e2 && !ctx.ErrorTrappingOn) throw std::runtime_error("Cannot create the folder " + level + ": " + e2.message());
  }
  return target;
}

std::string GetWindowsFolder(const AppContext& ctx) { return ctx.WindowsFolder; }
std::string GetSystemFolder(const AppContext& ctx) { return ctx.SystemFolder; }

std::string GetParentFolder(std::string_view path) {
  if (!path.empty() && IsSep(path.back())) path.remove_suffix(1);
  for (size_t k = path.size(); k >= 2; --k) {
    if (IsSep(path[k - 1])) return std::string(path.substr(0, k - 1));
  }
  return std::string(1, PathSeparator);
}

std::string GetFileNameFromPath(std::string_view path) {
  if (path.size() <= 1) return std::string(path);
  for (size_t k = path.size() - 1; k >= 1; --k) {
    char c = path[k - 1];
    if (c == ':' || IsSep(c)) return std::string(path.substr(k));
  }
  return std::string(path);
}

std::string ShortenPathText(std::string_view path, int maxLength) {
  if (static_cast<int>(path.size()) <= maxLength) return std::string(path);
  std::string root;
  std::string rest;
  char sep = '\\';
  if (path.size() >= 2 && path[1] == ':') {
    root = std::string(path.substr(0, 2));
    rest = std::string(path.substr(2));
    if (!rest.empty() && IsSep(rest.front())) sep = rest.front();
  } else if (path.size() >= 2 && IsSep(path[0]) && IsSep(path[1])) {
    sep = path[0];
    size_t next = path.find_first_of("\\/", 2);
    if (next == std::string_view::npos) return std::string(path);
    root = std::string(path.substr(0, next));
    rest = std::string(path.substr(next + 1));
  } else if (path[0] == '/') {
    sep = '/';
    rest = std::string(path.substr(1));
  } else {
    return std::string(path);
  }
  std::string prefix = root + sep + "..." + sep;
  while (static_cast<int>(prefix.size() + rest.size()) > maxLength) {
    size_t p = rest.find_first_of("\\/");
    if (p == std::string::npos) break;
    rest.erase(0, p + 1);
  }
  return prefix + rest;
}

std::string GeneralDateTimeText() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
#ifdef _WIN32
  localtime_s(&tm, &t);
#else
  localtime_r(&t, &tm);
#endif
  int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900, hour12,
                tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
  return buf;
}

void WriteDebugLine(std::ostream& openFile, std::string_view text) {
  openFile << GeneralDateTimeText() << " <-> " << text << "\r\n";
}

void WriteDebugLine(const AppContext& ctx, std::string_view text, std::string_view fileName, int location) {
  std::string path;
  try {
    path = BuildFilePath(ctx, fileName.empty() ? GeneralDebugFileName : fileName, location, 0);
  } catch (const std::runtime_error&) {
    if (!ctx.ErrorTrappingOn) throw;
    return;
  }
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (out.is_open()) WriteDebugLine(out, text);
  if ((!out.is_open() || !out) && !ctx.ErrorTrappingOn) throw std::runtime_error("Cannot write the trace file " + path);
}

bool CopyLinesUntil(TextInputFile& input, std::ostream& output, std::string_view stopText, bool errorTrappingOn) {
  try {
    while (!input.AtEnd()) {
      std::string line = input.ReadLine();
      if (!stopText.empty() && std::string_view(line).substr(0, stopText.size()) == stopText) break;
      output << line << "\r\n";
      if (!output) throw std::runtime_error("Cannot write while copying " + input.Path());
    }
    return true;
  } catch (const std::exception&) {
    input.Close();
    if (!errorTrappingOn) throw;
    return false;
  }
}

bool CopyLinesUntil(const std::string& inputPath, std::ostream& output, std::string_view stopText,
                    bool errorTrappingOn) {
  TextInputFile input;
  if (!input.Open(inputPath)) {
    if (!errorTrappingOn) throw std::runtime_error("Cannot open the file " + inputPath);
    return false;
  }
  bool ok = CopyLinesUntil(input, output, stopText, errorTrappingOn);
  input.Close();
  return ok;
}

void OpenInNotepad(const AppContext& ctx, std::string_view path, TextEditorLauncher& launcher) {
  try {
    if (!FileExists(path)) {
      ShowMessage(ctx, std::string(path) + " does not exist.", msg::Exclamation);
      return;
    }
    if (launcher.TopLevelWindowExists(GetFileNameFromPath(path) + " - Notepad"))
      ShowMessage(ctx, "File already open. Opened into new Notepad.", msg::Exclamation);
    if (!launcher.OpenTextEditor(path)) ShowMessage(ctx, "Could not find Notepad in the path.", msg::Information);
  } catch (const std::exception&) {
    if (ctx.Messages != nullptr) ctx.Messages->Beep();
    ShowMessage(ctx, "Unknown error opening notepad.", msg::Exclamation);
  }
}

}  // namespace korvi
