#include "common/controls/folder_browse.h"

#include "common/files/file_paths.h"

namespace korvi {

namespace {
std::string_view Trim(std::string_view s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
}  // namespace

std::string BrowseForFolder(int16_t /*mode*/, std::string_view title, std::string_view startFolder,
                            std::string_view programFolder, FileDialogs& dialogs) {
  std::string start(startFolder.empty() ? Trim(programFolder) : startFolder);
  std::optional<std::string> chosen;
  try {
    chosen = dialogs.BrowseFolder(title, start);
  } catch (const std::exception&) {
    chosen.reset();
  }
  if (!chosen) return std::string(FolderBrowseError);
  return TrimAtNull(*chosen);
}

std::string TrimAtNull(std::string_view text) {
  size_t at = text.find('\0');
  return std::string(at == std::string_view::npos ? text : text.substr(0, at));
}

std::string GetCommonDialogErrorText(int16_t number) {
  switch (number) {
    case 32765: return "Insufficient memory to perform operation.";
    case 32761: return "Could not load information.";
    case 32760: return "Could not load resource.";
    case 32759: return "Could not lock resource.";
    case 32758: return "Could not allocate required memory.";
    case 32757: return "Could not lock required memory.";
    case 32752: return "Could not allocate file name memory.";
    case 32751: return "Could not open WinHelp.";
    case 28671: return "Error accessing printer.";
    case 28670: return "Could not load required resources.";
    case 28669: return "Failure reading WIN.INI file.";
    case 28667: return "Could load required device driver.";
    case 28666: return "Failure to initialize printer information.";
    case 28665: return "Failure initializing printer.";
    case 28664: return "Could not find any printer device drivers.";
    case 28663: return "Default printer does not exist.";
    case 28662: return "Multiple connected printer information are conflicting.";
    case 28661: return "Failure to create proper information.";
    case 28660: return "Devices section in WIN.INI does not contain entry for requested printer.";
    case 24574: return "No fonts are available.";
    case 20478: return "Insufficient memory to process window.";
    case 20477: return "Invalid file name.";
    case 20476: return "Buffer too small for file name string.";
    default: return "Unknown error (" + std::to_string(number) + ").";
  }
}

std::string GetFolderFromPath(std::string_view path) {
  // The file name ends at the last ":" or separator; "/" separates like "\"
  // (paths on this platform use it).
  auto isSep = [](char c) { return c == '\\' || c == '/'; };
  // A folder path ending in a separator is its own folder part.
  if (!path.empty() && isSep(path.back())) return std::string(path.substr(0, path.size() - 1));
  std::string name = GetFileNameFromPath(path);
  std::string folder(path.substr(0, path.size() - std::min(name.size(), path.size())));
  if (!folder.empty() && isSep(folder.back())) folder.pop_back();
  return folder;
}

}  // namespace korvi
