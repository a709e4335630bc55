#include "files/recent_files.h"

#include <vector>

#include "common/files/file_paths.h"
#include "common/files/text_file.h"
#include "files/settings/settings_file.h"

namespace korvi {

namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

}  // namespace

void RecentFiles::AddToRecentFiles(const std::string& path) {
  if (Upper(path) == "UNTITLED") return;
  int p = 0;
  for (int i = 1; i <= 4; ++i)
    if (Upper(Entry(i)) == Upper(path)) {
      p = i;
      break;
    }
  if (p > 0) {
    for (int q = p - 1; q >= 1; --q)
      if (!Entry(q).empty()) SetEntry(q + 1, Entry(q));
  } else {
    for (int q = 3; q >= 1; --q)
      if (!Entry(q).empty()) SetEntry(q + 1, Entry(q));
  }
  SetEntry(1, path);
}

std::string RecentFiles::Caption(int i, const std::string& startupDirectory, bool fixedDrive) const {
  const std::string& path = Entry(i);
  if (path.empty()) return {};
  const auto k = path.find_last_of('\\');
  if (k == std::string::npos || k == 0) return {};
  const std::string folder = path.substr(0, k), name = path.substr(k + 1);
  std::string shown;
  if (Upper(folder) == Upper(startupDirectory)) {
    shown = fixedDrive ? name : ShortenPathText(folder + "\\" + name, 50);
  } else if (fixedDrive && !folder.empty() && !startupDirectory.empty() &&
             std::toupper(static_cast<unsigned char>(folder[0])) ==
                 std::toupper(static_cast<unsigned char>(startupDirectory[0]))) {
    shown = ShortenPathText(folder.substr(folder.size() >= 2 ? 2 : folder.size()) + "\\" + name, 50);
  } else {
    shown = ShortenPathText(folder + "\\" + name, 50);
  }
  return "&" + std::to_string(i) + " " + shown;
}

void RecentFiles::Read(const SettingsFile& settings) {
  TextInputFile f;
  if (!f.Open(settings.Path())) return;
  bool found = false;
  while (!f.AtEnd())
    if (Upper(f.ReadLine()) == "[LAST FILES]") {
      found = true;
      break;
    }
  if (!found || f.AtEnd()) return;
  std::string line = Trim(f.ReadLine());
  for (int i = 1; i <= 4; ++i) {
    if (!line.empty() && line[0] == static_cast<char>('0' + i)) {
      SetEntry(i, line.size() > 2 ? line.substr(2) : std::string());
      line = f.AtEnd() ? std::string() : Trim(f.ReadLine());
    }
  }
}

bool RecentFiles::Write(SettingsFile& settings, const std::string& currentFolder) const {
  std::vector<std::string> lines;
  for (int i = 1; i <= 4; ++i)
    if (!Entry(i).empty()) lines.push_back(std::to_string(i) + "=" + Entry(i));
  lines.push_back("LastWorkingDir=" + Trim(currentFolder));
  return settings.RewriteSection("[Last Files]", lines);
}

}  // namespace korvi
