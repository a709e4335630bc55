#include "files/databases/section_edits.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/files/atomic_write.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/databases/database_object.h"
#include "files/databases/section_listings.h"

namespace korvi {

namespace {

constexpr int32_t kComponentTypeBase = 200;

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

//! The lines of a text without their ends; \p ends receives each line's end
//! so untouched lines are written back byte for byte.
std::vector<std::string> SplitLines(const std::string& text, std::vector<std::string>& ends) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      ends.emplace_back();
      break;
    }
    size_t next = end + 1;
    if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
    lines.push_back(text.substr(start, end - start));
    ends.push_back(text.substr(end, next - end));
    start = next;
  }
  return lines;
}

bool ReadWhole(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

bool EndsSectionBody(const std::string& line) { return TrimSpaces(line).empty() || (!line.empty() && line[0] == '['); }

//! The count of a "Number= n" line; -1 when the line is no count line.
int CountOf(const std::string& line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos || Upper(TrimSpaces(line.substr(0, eq))) != "NUMBER") return -1;
  return TextToInteger(line.substr(eq + 1));
}

}  // namespace

EditSection EditSection::FromItemData(int32_t itemData) {
  if (itemData > kComponentTypeBase)
    return {DBSection::Components, static_cast<int16_t>(itemData - kComponentTypeBase)};
  return {static_cast<int16_t>(itemData), 0};
}

bool EditSection::IsItemSection() const {
  return Section == DBSection::Fluids || Section == DBSection::Components || Section == DBSection::PipeMaterials ||
         Section == DBSection::AddLosses;
}

std::string EditSection::Header() const {
  return Section == DBSection::Components && JctType > 0 ? ComponentSectionHeader(JctType)
                                                          : CDatabaseObject::GetDBSectionHeader(Section);
}

bool EditedSectionText(SectionEditMode mode, const std::string& content, EditSection section,
                       const std::vector<EditItem>& sourceItems, const std::vector<int>& deleted,
                       const std::string& sourceContent, std::string& out) {
  std::vector<std::string> ends;
  const std::vector<std::string> lines = SplitLines(content, ends);
  const std::string header = section.Header();
  const std::string headerUpper = Upper(header);
  out.clear();
  size_t i = 0;
  bool found = false;
  for (; i < lines.size(); ++i) {
    if (Upper(TrimSpaces(lines[i])) == headerUpper) {
      found = true;
      ++i;
      break;
    }
    out += lines[i] + ends[i];
  }
  // A new section appended at the end of a file whose last line has no end.
  const bool appended = !found;
  if (appended && !out.empty() && out.back() != '\n' && out.back() != '\r') out += "\r\n";

  if (section.IsItemSection()) {
    std::vector<std::string> targetLines;
    if (found && i < lines.size()) {
      int count = CountOf(lines[i]);
      if (count >= 0) {
        ++i;
        while (count-- > 0 && i < lines.size() && !EndsSectionBody(lines[i])) targetLines.push_back(lines[i++]);
      }
    }
    std::vector<std::string> result;
    switch (mode) {
      case SectionEditMode::Copy: {
        result = targetLines;
        std::vector<std::string> targetNames;
        for (const std::string& l : targetLines) targetNames.push_back(EditItemDisplayName(section.Section, l));
        for (const EditItem& item : sourceItems)
          if (std::find(targetNames.begin(), targetNames.end(), item.Name) == targetNames.end())
            result.push_back(item.Line);
        break;
      }
      case SectionEditMode::KeepUnselected:
        for (const EditItem& item : sourceItems) result.push_back(item.Line);
        break;
      case SectionEditMode::DeleteItems:
        for (size_t k = 0; k < targetLines.size(); ++k)
          if (std::find(deleted.begin(), deleted.end(), static_cast<int>(k + 1)) == deleted.end())
            result.push_back(targetLines[k]);
        break;
      case SectionEditMode::DeleteSection:
        break;
    }
    if (!result.empty()) {
      out += header + "\r\n";
      out += "Number = " + IntegerToText(static_cast<long long>(result.size())) + "\r\n";
      for (const std::string& l : result) out += l + "\r\n";
    }
  } else {
    if (mode == SectionEditMode::DeleteItems) {
      if (found) out += lines[i - 1] + ends[i - 1];
    } else {
      if (mode == SectionEditMode::Copy) {
        std::vector<std::string> sourceEnds;
        const std::vector<std::string> source = SplitLines(sourceContent, sourceEnds);
        size_t s = 0;
        while (s < source.size() && Upper(source[s]).find(headerUpper) == std::string::npos) ++s;
        if (s >= source.size()) return false;
        out += header + "\r\n";
        for (++s; s < source.size() && !EndsSectionBody(source[s]); ++s) out += source[s] + "\r\n";
        out += "\r\n";
      }
      if (found) {
        // Skip the old body: a following heading stays, an empty line goes.
        while (i < lines.size() && !(lines[i].size() > 0 && lines[i][0] == '[')) {
          if (TrimSpaces(lines[i]).empty()) {
            ++i;
            break;
          }
          ++i;
        }
      }
    }
  }
  for (; i < lines.size(); ++i) out += lines[i] + ends[i];
  return true;
}

bool RewriteEditedSection(SectionEditMode mode, const std::string& path, EditSection section,
                          const std::vector<EditItem>& sourceItems, const std::vector<int>& deleted,
                          const std::string& sourcePath, std::string& error, const DatabaseFileWriter& write) {
  std::string content, sourceContent;
  if (!ReadWhole(path, content)) {
    error = "Cannot read " + path;
    return false;
  }
  if (mode == SectionEditMode::Copy && !section.IsItemSection() && !ReadWhole(sourcePath, sourceContent)) {
    error = "Cannot read " + sourcePath;
    return false;
  }
  std::string out;
  if (!EditedSectionText(mode, content, section, sourceItems, deleted, sourceContent, out)) {
    error.clear();  // a whole section the source lacks: nothing to copy, nothing to say
    return false;
  }
  return write ? write(path, out, error) : WriteFileAtomically(path, out, &error);
}

}  // namespace korvi
