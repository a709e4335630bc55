#pragma once
// A temporary folder with database files, the connected-database table, the
// pipe library and a scripted message service, for the database tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/support/app_context.h"
#include "files/databases/database_context.h"
#include "platform/headless/scripted_messages.h"
#include "support/temp_folder.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi::testing {

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

//! Lines joined with CR LF, each line ended.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

class DatabaseFixture : public ::testing::Test {
 protected:
  DatabaseFixture()
      : converter_(app_, units_, densities_),
        library_(table_, &converter_),
        ctx_{app_, table_, library_, [this] { ++backups_; }, {}, {}} {
    app_.Messages = &messages_;
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  //! Writes a file and connects it (every section) with the given source type.
  int16_t Connect(const std::string& name, const std::string& content, int16_t sourceType) {
    WriteBytes(dir_ / name, content);
    CDatabaseObject db;
    db.SetUp(PathOf(name), GetFirstLine(content), sourceType);
    return table_.Add(db);
  }

  static std::string GetFirstLine(const std::string& content) {
    const size_t end = content.find_first_of("\r\n");
    return content.substr(0, end);
  }

  ScriptedMessages messages_;
  AppContext app_;
  UnitState units_;
  ReferenceDensities densities_;
  UnitConverter converter_;
  DatabaseTable table_;
  PipeLibrary library_;
  int backups_ = 0;
  DatabaseContext ctx_;
  TempFolder scratch_{"database"};
  const std::filesystem::path& dir_ = scratch_.Path();
};

}  // namespace korvi::testing
