#include "files/settings/settings_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "common/files/atomic_write.h"
#include "common/files/text_file.h"
#include "common/support/app_context.h"
#include "files/model_file.h"
#include "platform/message_service.h"

namespace fs = std::filesystem;

namespace korvi {

namespace {

std::string TrimBlanks(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

bool SameHeading(const std::string& line, const std::string& heading) {
  const std::string t = TrimBlanks(line);
  if (t.size() != heading.size()) return false;
  for (size_t i = 0; i < t.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(t[i])) != std::toupper(static_cast<unsigned char>(heading[i])))
      return false;
  return true;
}

//! The lines of a text with their own line ends kept (the last line may
//! have none).
std::vector<std::string> SplitKeepingEnds(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    lines.push_back(text.substr(start, end + 1 - start));
    start = end + 1;
  }
  return lines;
}

std::string WithoutEnd(const std::string& line) {
  size_t n = line.size();
  while (n > 0 && (line[n - 1] == '\r' || line[n - 1] == '\n')) --n;
  return line.substr(0, n);
}

}  // namespace

SettingsFile::SectionState SettingsFile::ReadSection(const std::string& heading, KeyedTextReader& keys) const {
  keys.EraseVariableTable();
  TextInputFile file;
  if (!file.Open(path_)) return SectionState::Absent;
  int16_t status = 0;
  FindLineInFile(file, heading, status);
  if (status != FindStatus::Found) return SectionState::Absent;
  file.Seek(0);
  int32_t count = 0;
  keys.ReadSectionVariables(file, heading, count);
  if (count > 0) return SectionState::Found;
  // A heading directly followed by another heading is a faulty section; a
  // heading that ends the file is read as a missing one.
  return file.AtEnd() ? SectionState::Absent : SectionState::Empty;
}

std::string SettingsFile::RewriteSectionText(const std::string& content, const std::string& heading,
                                             const std::vector<std::string>& valueLines, bool blankBeforeAppended) {
  const std::vector<std::string> lines = SplitKeepingEnds(content);
  std::string out;
  size_t i = 0;
  bool found = false;
  for (; i < lines.size(); ++i) {
    out += lines[i];
    if (SameHeading(WithoutEnd(lines[i]), heading)) {
      found = true;
      ++i;
      break;
    }
  }
  if (!found) {
    if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += "\r\n";
    if (blankBeforeAppended) out += " \r\n";
    out += heading + "\r\n";
  } else if (out.back() != '\n' && out.back() != '\r') {
    out += "\r\n";
  }
  for (const std::string& v : valueLines) out += v + "\r\n";
  out += " \r\n";
  // Skip the old section up to the next heading; the rest stays as it was.
  while (i < lines.size() && !(lines[i].size() > 0 && lines[i][0] == '[')) ++i;
  for (; i < lines.size(); ++i) out += lines[i];
  return out;
}

bool SettingsFile::RewriteSection(const std::string& heading, const std::vector<std::string>& valueLines,
                                  bool blankBeforeAppended, bool reportFailure) {
  std::string content;
  std::error_code ec;
  if (fs::exists(path_, ec)) {
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
      if (reportFailure)
        ShowModelMessage(app_, "Error updating initialization file. User updates not made.", msg::Information);
      return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    content = s.str();
  }
  std::string error;
  if (!WriteFileAtomically(path_, RewriteSectionText(content, heading, valueLines, blankBeforeAppended), &error)) {
    if (reportFailure)
      ShowModelMessage(app_, "Error updating initialization file. User updates not made.", msg::Information);
    return false;
  }
  return true;
}

void SettingsFile::ReportReadError(const std::string& sectionWords, const std::string& name,
                                   const std::string& defaultWords, const std::string& detail) const {
  if (app_.Messages && !app_.BatchRunning) app_.Messages->Beep();
  std::string text = "Error reading " + path_ + sectionWords + name + defaultWords;
  if (!detail.empty()) text += "\r\n" + detail;
  ShowModelMessage(app_, text, msg::Exclamation);
}

void SettingsFile::BackupFileToLocations(const std::string& filePath, std::vector<std::string>& locations) const {
  std::string report;
  const std::string name = fs::path(filePath).filename().string();
  for (size_t k = locations.size(); k-- > 0;) {
    const fs::path dest = fs::path(locations[k]) / name;
    std::error_code ec;
    bool ok = fs::is_directory(locations[k], ec);
    if (ok && fs::exists(dest, ec)) ok = fs::remove(dest, ec) && !ec;
    if (ok) ok = fs::copy_file(filePath, dest, fs::copy_options::overwrite_existing, ec) && !ec;
    if (!ok) {
      if (!report.empty()) report += "\r\n";
      report += locations[k];
      locations[k] = locations.back();
      locations.pop_back();
    }
  }
  if (!report.empty())
    ShowModelMessage(app_,
                     "The following backup locations were not found and were removed from your backup settings."
                     " Use the General Preferences window to reset the backup locations.\r\n" +
                         report,
                     msg::Information);
}

bool SettingsFile::CreateIfMissing(const std::string& oldPath) const {
  std::error_code ec;
  if (fs::exists(path_, ec)) return true;
  std::string out = std::string(kSettingsFirstLine) + "\r\n";
  TextInputFile old;
  if (!oldPath.empty() && old.Open(oldPath) && !old.AtEnd()) {
    old.ReadLine();
    bool skipping = false;
    while (!old.AtEnd()) {
      const std::string line = old.ReadLine();
      if (skipping) {
        if (line.empty()) skipping = false;
        continue;
      }
      if (line.find("[Additional Loss Defaults]") != std::string::npos) {
        skipping = true;
        continue;
      }
      out += (line.find("Elevation Specified") != std::string::npos ? std::string("Elevation Specified=  2") : line) +
             "\r\n";
    }
  }
  return WriteFileAtomically(path_, out);
}

}  // namespace korvi
