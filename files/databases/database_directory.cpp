#include "files/databases/database_directory.h"

#include <algorithm>

#include "common/files/atomic_write.h"
#include "common/files/file_paths.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/databases/database_file.h"
#include "files/databases/database_object.h"
#include "files/databases/database_table.h"

namespace korvi {

namespace {

bool SameFile(const std::string& a, const std::string& b) { return UpperCase1252(a) == UpperCase1252(b); }

//! File, parent file and parent description of a cost entry ("None" for a
//! missing field); the description is the rest of the line.
std::vector<std::string> CostFields(const std::string& entry) {
  std::vector<std::string> f(3, std::string("None"));
  size_t start = 0;
  for (size_t k = 0; k < 3 && start <= entry.size(); ++k) {
    const size_t comma = k < 2 ? entry.find(',', start) : std::string::npos;
    const size_t len = comma == std::string::npos ? std::string::npos : comma - start;
    const std::string field = TrimSpaces(std::string_view(entry).substr(start, len));
    if (!field.empty()) f[k] = field;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return f;
}

}  // namespace

std::optional<std::vector<std::string>> ReadDirectoryCategory(const std::string& path, const std::string& header) {
  TextInputFile file;
  if (path.empty() || !OpenDatabaseFile(file, path)) return std::nullopt;
  int16_t status = 0;
  FindLineInFile(file, header, status);
  if (status != FindStatus::Found) return std::nullopt;
  int16_t count = 0;
  ReadIntegerKeyLine(file, "Number", count, status);
  if (status != 0) return std::nullopt;
  std::vector<std::string> lines;
  for (int16_t i = 0; i < count && !file.AtEnd(); ++i) lines.push_back(file.ReadLine());
  return lines;
}

std::string ResolveDirectoryEntry(const DatabaseTable& table, const std::string& entry) {
  if (entry.empty() || entry[0] != '.') return entry;
  std::string relative = entry;
  std::replace(relative.begin(), relative.end(), '\\', '/');
  const std::string folder = table.ProgramFolder.empty() ? std::string(".") : table.ProgramFolder;
  return folder + "/" + relative;
}

OneBased<AvailableDB> GetAvailableEngineeringDBs(const DatabaseTable& table, int16_t lowestSource) {
  OneBased<AvailableDB> list;
  auto listed = [&](const std::string& file) {
    return std::any_of(list.begin(), list.end(), [&](const AvailableDB& e) { return SameFile(e.FileName, file); });
  };
  if (lowestSource <= 1)
    list.Add({table.InternalDBFile, GetDBFileDescription(table.InternalDBFile), DBSourceCode::Internal});
  if (lowestSource <= 2)
    list.Add({table.LocalUserDataFile, GetDBFileDescription(table.LocalUserDataFile), DBSourceCode::LocalUser});
  const std::pair<const std::string*, int16_t> dirs[] = {{&table.DatabaseLibFile, DBSourceCode::SharedList},
                                                         {&table.LocalDBConnectFile, DBSourceCode::UserList}};
  for (const auto& [dir, source] : dirs) {
    if (source < lowestSource || dir->empty() || !FileExists(*dir)) continue;
    const auto entries = ReadDirectoryCategory(*dir, "[ENGINEERING DATABASES]");
    if (!entries) continue;
    for (const std::string& e : *entries) {
      const std::string file = ResolveDirectoryEntry(table, e);
      if (!FileExists(file) || listed(file)) continue;
      list.Add({file, GetDBFileDescription(file), source});
    }
  }
  return list;
}

void GetAvailableCostDBs(const DatabaseTable& table, OneBased<AvailableCostDB>& list) {
  const std::pair<const std::string*, int16_t> dirs[] = {{&table.DatabaseLibFile, DBSourceCode::SharedList},
                                                         {&table.LocalDBConnectFile, DBSourceCode::UserList}};
  for (const auto& [dir, source] : dirs) {
    if (dir->empty() || !FileExists(*dir)) continue;
    const auto entries = ReadDirectoryCategory(*dir, "[COST DATABASES]");
    if (!entries) continue;
    for (const std::string& e : *entries) {
      const std::vector<std::string> f = CostFields(e);
      const std::string& file = f[0];
      if (!FileExists(file)) continue;
      if (std::any_of(list.begin(), list.end(), [&](const AvailableCostDB& c) { return SameFile(c.FileName, file); }))
        continue;
      AvailableCostDB entry;
      entry.FileName = file;
      entry.Category = UpperCase1252(file).find(".MCD") != std::string::npos ? DBCategoryCode::MeansCost
                                                                              : DBCategoryCode::Cost;
      entry.Description = GetDBFileDescription(file);
      entry.ParentFileName = f[1];
      entry.ParentDescription = f[2];
      entry.SourceType = source;
      list.Add(entry);
    }
  }
}

OneBased<AvailableDB> GetAvailableEnergyCostDBs(const DatabaseTable& table) {
  OneBased<AvailableDB> list;
  const std::pair<const std::string*, int16_t> dirs[] = {{&table.DatabaseLibFile, DBSourceCode::SharedList},
                                                         {&table.LocalDBConnectFile, DBSourceCode::UserList}};
  for (const auto& [dir, source] : dirs) {
    if (dir->empty() || !FileExists(*dir)) continue;
    const auto entries = ReadDirectoryCategory(*dir, "[ENERGY COST DATABASES]");
    if (!entries) continue;
    for (const std::string& e : *entries) {
      const std::string file = ResolveDirectoryEntry(table, e);
      if (!FileExists(file)) continue;
      if (std::any_of(list.begin(), list.end(), [&](const AvailableDB& d) { return SameFile(d.FileName, file); }))
        continue;
      list.Add({file, GetDBFileDescription(file), source});
    }
  }
  return list;
}

bool WriteUserDBDirectory(const DatabaseTable& table, const OneBased<AvailableDB>& engineering,
                          const OneBased<AvailableCostDB>& cost, const OneBased<AvailableDB>& energy,
                          std::string& error) {
  std::vector<std::string> lines{kUserDirectoryTitle, "", "[ENGINEERING DATABASES]"};
  auto isUsers = [](int16_t source) { return source == DBSourceCode::UserList; };
  std::vector<std::string> eng, cst, nrg;
  for (const AvailableDB& e : engineering)
    if (isUsers(e.SourceType)) eng.push_back(e.FileName);
  for (const AvailableCostDB& c : cost)
    if (isUsers(c.SourceType)) cst.push_back(c.FileName + ", " + c.ParentFileName + ", " + c.ParentDescription);
  for (const AvailableDB& e : energy)
    if (isUsers(e.SourceType)) nrg.push_back(e.FileName);
  lines.push_back(CountLine(static_cast<int32_t>(eng.size())));
  lines.insert(lines.end(), eng.begin(), eng.end());
  if (!cst.empty()) {
    lines.insert(lines.end(), {"", "[COST DATABASES]", CountLine(static_cast<int32_t>(cst.size()))});
    lines.insert(lines.end(), cst.begin(), cst.end());
  }
  if (!nrg.empty()) {
    lines.insert(lines.end(), {"", "[ENERGY COST DATABASES]", CountLine(static_cast<int32_t>(nrg.size()))});
    lines.insert(lines.end(), nrg.begin(), nrg.end());
  }
  AtomicFileWriter writer(table.LocalDBConnectFile);
  if (!writer.IsOpen()) {
    error = writer.Error();
    return false;
  }
  for (const std::string& l : lines) writer.WriteLine(l);
  if (!writer.Commit()) {
    error = writer.Error();
    return false;
  }
  return true;
}

bool AddToUserDBDirectory(const DatabaseTable& table, const std::vector<DirectoryAddition>& additions,
                          std::string& error) {
  OneBased<AvailableDB> engineering = GetAvailableEngineeringDBs(table, 1);
  OneBased<AvailableCostDB> cost;
  GetAvailableCostDBs(table, cost);
  OneBased<AvailableDB> energy = GetAvailableEnergyCostDBs(table);
  for (const DirectoryAddition& a : additions) {
    if (a.Category == DBCategoryCode::Engineering) {
      engineering.Add({a.FileName, a.Description, DBSourceCode::UserList});
    } else if (a.Category == DBCategoryCode::EnergyCost) {
      energy.Add({a.FileName, a.Description, DBSourceCode::UserList});
    } else {
      cost.Add({a.FileName, a.Category, a.Description, a.ParentFileName, a.ParentDescription, DBSourceCode::UserList});
    }
  }
  return WriteUserDBDirectory(table, engineering, cost, energy, error);
}

DatabaseBrowseOptions BrowseOptionsForCategory(int16_t category) {
  switch (category) {
    case 1: return {"Select Engineering Database", "Database (*.dat)|*.dat|All (*.*)|*.*", ".dat", "*.dat"};
    case 2:
      return {"Select Cost Database",
              "Cost Database (*.cst;*.mcd)|*.cst;*.mcd|Means Cost Database (*.mcd)|*.mcd|All (*.*)|*.*", "", ""};
    case 5: return {"Select Energy Cost Database", "Database (*.ecd)|*.ecd|All (*.*)|*.*", ".ecd", "*.ecd"};
    default: return {};
  }
}

}  // namespace korvi
