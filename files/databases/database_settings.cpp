#include "files/databases/database_settings.h"

#include "common/files/atomic_write.h"
#include "common/files/file_paths.h"
#include "common/files/text_file.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/databases/database_file.h"
#include "files/databases/database_table.h"

namespace korvi {

namespace {

constexpr const char* kHeader = "[Database Connections]";

}  // namespace

std::optional<std::vector<std::string>> SettingsFileConnections::ReadConnectionStrings() const {
  TextInputFile file;
  if (!OpenDatabaseFile(file, path_)) return std::nullopt;
  bool inSection = false;
  std::vector<std::pair<std::string, std::string>> keys;
  while (!file.AtEnd()) {
    const std::string line = TrimSpaces(file.ReadLine());
    if (!line.empty() && line[0] == '[') {
      if (inSection) break;
      inSection = UpperCase1252(line) == UpperCase1252(kHeader);
      continue;
    }
    const size_t eq = line.find('=');
    if (!inSection || eq == std::string::npos || eq == 0) continue;
    keys.emplace_back(UpperCase1252(TrimSpaces(line.substr(0, eq))), TrimSpaces(line.substr(eq + 1)));
  }
  if (keys.empty()) return std::nullopt;
  auto value = [&](const std::string& key) -> std::optional<std::string> {
    for (const auto& [k, v] : keys)
      if (k == key) return v;
    return std::nullopt;
  };
  std::vector<std::string> infos;
  const auto count = value("NUMBER OF DATABASES");
  const int n = count ? TextToInteger(*count) : 0;
  for (int i = 1; i <= n; ++i) {
    const auto info = value("DATABASE" + std::to_string(i));
    if (info) infos.push_back(*info);
  }
  return infos;
}

bool SettingsFileConnections::WriteConnectionStrings(const std::vector<std::string>& infos, std::string& error) {
  std::vector<std::string> lines;
  {
    TextInputFile file;
    if (FileExists(path_) && !OpenDatabaseFile(file, path_)) {
      error = "Cannot read the settings file " + path_ + ".";
      return false;
    }
    while (!file.AtEnd()) lines.push_back(TrimSpaces(file.ReadLine()));
  }
  std::vector<std::string> out;
  size_t i = 0;
  bool found = false;
  for (; i < lines.size(); ++i) {
    out.push_back(lines[i]);
    if (UpperCase1252(lines[i]) == UpperCase1252(kHeader)) {
      found = true;
      ++i;
      break;
    }
  }
  if (!found) {
    out.push_back(" ");
    out.push_back(kHeader);
  }
  out.push_back("Number of Databases= " + std::to_string(infos.size()));
  for (size_t k = 0; k < infos.size(); ++k) out.push_back("Database" + std::to_string(k + 1) + "= " + infos[k]);
  out.push_back(" ");
  while (i < lines.size() && (lines[i].empty() || lines[i][0] != '[')) ++i;
  out.insert(out.end(), lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
  AtomicFileWriter writer(path_);
  if (!writer.IsOpen()) {
    error = writer.Error();
    return false;
  }
  for (const std::string& l : out) writer.WriteLine(l);
  if (!writer.Commit()) {
    error = writer.Error();
    return false;
  }
  return true;
}

std::vector<std::string> BuildConnectionStrings(const DatabaseTable& table) {
  std::vector<std::string> infos;
  for (const std::vector<int16_t>& categories :
       {std::vector<int16_t>{DBCategoryCode::Engineering},
        std::vector<int16_t>{DBCategoryCode::Cost, DBCategoryCode::MeansCost},
        std::vector<int16_t>{DBCategoryCode::EnergyCost}}) {
    for (int16_t i = static_cast<int16_t>(table.DefaultDatabaseCount + 1); i <= table.DatabaseCount(); ++i) {
      const CDatabaseObject& db = *table.Database(i);
      for (int16_t c : categories)
        if (db.DBCategory() == c) infos.push_back(db.BuildDBString());
    }
  }
  return infos;
}

std::vector<std::string> ConnectStoredDatabases(DatabaseTable& table, const std::vector<std::string>& infos,
                                                const std::string& applicationTitle) {
  table.SetupDefaultDBConnections(applicationTitle);
  std::vector<std::string> missing;
  for (const std::string& info : infos) {
    CDatabaseObject probe;
    probe.ParseDBInfo(info, "");
    std::string file;
    if (probe.DBCategory() == DBCategoryCode::VozirCost) {
      file = table.VozirOutputFile ? table.VozirOutputFile() : std::string("None");
    } else {
      file = table.FindDBFileFromDescription(probe.Description());
    }
    if (IsNotSpecified(file)) {
      missing.push_back(probe.Description());
      continue;
    }
    CDatabaseObject db;
    db.ParseDBInfo(info, file, table.Finder());
    if ((db.DBCategory() == DBCategoryCode::Cost || db.DBCategory() == DBCategoryCode::MeansCost) &&
        IsNotSpecified(db.DBParentFileName())) {
      missing.push_back(db.Description());
      continue;
    }
    table.Add(std::move(db));
  }
  return missing;
}

std::vector<std::string> ReadDefaultConnections(DatabaseTable& table, const DatabaseConnectionSettings& settings,
                                                const std::string& applicationTitle) {
  const auto infos = settings.ReadConnectionStrings();
  return ConnectStoredDatabases(table, infos ? *infos : std::vector<std::string>(), applicationTitle);
}

}  // namespace korvi
