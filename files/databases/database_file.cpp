#include "files/databases/database_file.h"

#include <stdexcept>

#include "common/files/atomic_write.h"
#include "common/files/file_paths.h"
#include "common/files/keyed_reader.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"

namespace korvi {

namespace {

constexpr int32_t kMaxCount = 32767;

bool IsHeaderLine(std::string_view line, const std::string& upperHeader) {
  return UpperCase1252(TrimSpaces(line)) == upperHeader;
}

//! The file's lines copied (trimmed) up to and including the header line.
struct CopyPhase {
  std::vector<std::string> out;
  std::string lastRead;
  bool atHeader = false;
};

CopyPhase CopyUntilHeader(TextInputFile& in, std::string_view header) {
  CopyPhase phase;
  const std::string upper = UpperCase1252(TrimSpaces(header));
  while (!in.AtEnd()) {
    phase.lastRead = in.ReadLine();
    phase.out.push_back(TrimSpaces(phase.lastRead));
    if (IsHeaderLine(phase.lastRead, upper)) {
      phase.atHeader = true;
      break;
    }
  }
  return phase;
}

void CopyRestTrimmed(TextInputFile& in, std::vector<std::string>& out) {
  while (!in.AtEnd()) out.push_back(TrimSpaces(in.ReadLine()));
}

bool OpenForRewrite(TextInputFile& in, const std::string& path, bool missingIsEmpty, std::string& error) {
  if (OpenDatabaseFile(in, path)) return true;
  if (missingIsEmpty && !FileExists(path)) {
    in.OpenText(std::string(), path);
    return true;
  }
  error = "Cannot open the database file " + path + ".";
  return false;
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines, std::string& error) {
  AtomicFileWriter writer(path);
  if (!writer.IsOpen()) {
    error = writer.Error();
    return false;
  }
  for (const std::string& line : lines) writer.WriteLine(line);
  if (!writer.Commit()) {
    error = writer.Error();
    return false;
  }
  return true;
}

}  // namespace

bool OpenDatabaseFile(TextInputFile& file, const std::string& path) {
  try {
    return file.Open(path);
  } catch (const std::exception&) {
    file.Close();
    return false;
  }
}

std::string CountLine(int32_t count) { return "Number= " + IntegerToText(count); }

std::string GetDBFileDescription(const std::string& path) {
  TextInputFile file;
  if (!OpenDatabaseFile(file, path) || file.AtEnd()) return "UNTITLED DATABASE";
  const std::string first = file.ReadLine();
  if (first.empty() || first[0] == '[') return "UNTITLED DATABASE";
  return TrimSpaces(first);
}

bool FindSectionCount(TextInputFile& file, std::string_view header, int16_t& count) {
  count = 0;
  int16_t status = 0;
  FindLineInFile(file, header, status);
  if (status != FindStatus::Found) return false;
  if (file.AtEnd()) return false;
  int16_t n = 0;
  ReadIntegerKeyLine(file, "Number", n, status);
  if (status != 0) return false;
  count = n;
  return true;
}

bool IsSectionHeader(std::string_view line) {
  const std::string t = TrimSpaces(line);
  return t.size() >= 2 && t.front() == '[' && t.back() == ']';
}

std::vector<std::string> ReadSectionLines(TextInputFile& file, int16_t count) {
  std::vector<std::string> lines;
  while (static_cast<int>(lines.size()) < count && !file.AtEnd()) {
    const int64_t mark = file.Position();
    std::string line = file.ReadLine();
    if (IsSectionHeader(line)) {
      file.Seek(mark);  // the next section begins here
      break;
    }
    // Blank lines are no items: writers put one after a section, and a
    // section shorter than its count must not take it in.
    if (TrimSpaces(line).empty()) continue;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadSectionItems(const std::string& path, std::string_view header) {
  TextInputFile file;
  if (!OpenDatabaseFile(file, path)) return std::nullopt;
  int16_t count = 0;
  if (!FindSectionCount(file, header, count)) return std::nullopt;
  return ReadSectionLines(file, count);
}

bool RewriteDatabaseSection(const std::string& path, std::string_view header, const SectionEdit& edit,
                            std::string& error) {
  error.clear();
  try {
    TextInputFile in;
    if (!OpenForRewrite(in, path, edit.AppendWhenMissing, error)) return false;
    CopyPhase phase = CopyUntilHeader(in, header);
    std::vector<std::string> items;
    if (phase.atHeader && !in.AtEnd()) {
      int16_t n = 0;
      int16_t status = 0;
      ReadIntegerKeyLine(in, "Number", n, status);
      if (status != 0) {
        error = "The count line of section " + std::string(header) + " cannot be read.";
        return false;
      }
      std::vector<std::string> old = ReadSectionLines(in, n);
      if (static_cast<int>(old.size()) < n) {
        // Never pad the section with empty items: the file stays as it is.
        error = "The section " + std::string(header) + " holds fewer lines than its count.";
        return false;
      }
      items = edit.EditItems(old);
    } else {
      if (!edit.AppendWhenMissing) {
        error = "The database file has no section " + std::string(header) + ".";
        return false;
      }
      if (!phase.lastRead.empty()) phase.out.push_back(" ");
      phase.out.push_back(std::string(header));
      items = edit.EditItems({});
    }
    if (static_cast<int64_t>(items.size()) > kMaxCount) {
      error = "Overflow: section " + std::string(header) + " cannot hold more than 32767 items.";
      return false;
    }
    phase.out.push_back(CountLine(static_cast<int32_t>(items.size())));
    phase.out.insert(phase.out.end(), items.begin(), items.end());
    phase.out.insert(phase.out.end(), edit.Trailer.begin(), edit.Trailer.end());
    CopyRestTrimmed(in, phase.out);
    if (edit.Write) return edit.Write(path, phase.out, error);
    return WriteLines(path, phase.out, error);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

bool ReplaceDatabaseSection(const std::string& path, std::string_view header, const std::vector<std::string>& items,
                            std::string& error) {
  error.clear();
  try {
    if (static_cast<int64_t>(items.size()) > kMaxCount) {
      error = "Overflow: section " + std::string(header) + " cannot hold more than 32767 items.";
      return false;
    }
    TextInputFile in;
    if (!OpenForRewrite(in, path, true, error)) return false;
    CopyPhase phase = CopyUntilHeader(in, header);
    if (!phase.atHeader) {
      if (!phase.lastRead.empty()) phase.out.push_back(" ");
      phase.out.push_back(std::string(header));
    }
    phase.out.push_back(CountLine(static_cast<int32_t>(items.size())));
    phase.out.insert(phase.out.end(), items.begin(), items.end());
    phase.out.push_back(" ");
    // Skip the old section up to the next section header (leading blanks
    // and all: a header is a header however it is indented).
    while (!in.AtEnd()) {
      std::string line = in.ReadLine();
      if (IsSectionHeader(line)) {
        phase.out.push_back(TrimSpaces(line));  // the rest of the file comes back trimmed, this line too
        break;
      }
    }
    CopyRestTrimmed(in, phase.out);
    return WriteLines(path, phase.out, error);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace korvi
