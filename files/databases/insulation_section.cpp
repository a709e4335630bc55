#include "files/databases/insulation_section.h"

#include <unordered_map>

#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/support/messages.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "files/databases/database_file.h"
#include "common/files/record_cursor.h"

namespace korvi {

namespace {

std::string InsulationHeader() { return CDatabaseObject::GetDBSectionHeader(DBSection::Insulation); }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) { return UpperCase1252(a) == UpperCase1252(b); }

bool IsReadOnlySource(int16_t sourceType) {
  return sourceType == DBSource::Internal || sourceType == DBSource::SharedExternal;
}

void BackupWhenLocalUser(DatabaseContext& ctx, int16_t dbIndex) {
  if (ctx.Table.DBSourceType(dbIndex) == DBSource::LocalUser && ctx.BackupLocalUserDatabase) {
    ctx.BackupLocalUserDatabase();
  }
}

std::string DatabaseFile(const DatabaseContext& ctx, int16_t dbIndex) {
  const CDatabaseObject* db = ctx.Table.Database(dbIndex);
  return db ? db->FileName() : std::string();
}

}  // namespace

std::string ReadFreeFormatName(std::string_view line) { return InsulationLineName(line); }

int16_t LoadInsulationFromLines(CInsulation& insulation, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (InsulationLineName(line) == insulation.Name) {
      insulation.ParseInsulationData(line);
      return 0;
    }
  }
  return 1;
}

void SetUpInsulationCustomData(const DatabaseTable& table, CInsulation& insulation, int16_t& errFlag) {
  errFlag = 0;
  const CDatabaseObject* db = table.Database(insulation.DBSourceNum);
  TextInputFile file;
  if (!db || !OpenDatabaseFile(file, db->FileName())) {
    errFlag = FindStatus::Error;
    return;
  }
  FindLineInFile(file, InsulationHeader(), errFlag);
  if (errFlag != 0) return;
  int16_t count = 0;
  ReadIntegerKeyLine(file, "Number", count, errFlag);
  if (errFlag != 0) return;
  errFlag = LoadInsulationFromLines(insulation, ReadSectionLines(file, count));
}

void ReadInsulationNames(DatabaseContext& ctx) {
  ctx.Library.Insulations.Clear();
  for (int d = 1; d <= ctx.Table.DatabaseCount(); ++d) {
    const CDatabaseObject& db = *ctx.Table.Database(d);
    if (!db.IsDBFieldConnected(DBSection::Insulation)) continue;
    TextInputFile file;
    if (!OpenDatabaseFile(file, db.FileName())) continue;
    int16_t count = 0;
    if (!FindSectionCount(file, InsulationHeader(), count)) continue;
    const std::vector<std::string> lines = ReadSectionLines(file, count);
    std::vector<std::string> names;
    names.reserve(lines.size());
    std::unordered_map<std::string, size_t> firstOfName;
    for (size_t i = 0; i < lines.size(); ++i) {
      names.push_back(InsulationLineName(lines[i]));
      firstOfName.emplace(names.back(), i);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      CInsulation insulation;
      insulation.Name = names[i];
      insulation.DBSourceNum = d;
      insulation.ReadOnly = IsReadOnlySource(db.DBSourceType());
      // The entry loads the first line of its name, as a fresh read of the
      // file would.
      insulation.ParseInsulationData(lines[firstOfName.at(names[i])]);
      ctx.Library.Insulations.Add(std::move(insulation));
    }
  }
}

void CopyInsulationFromLibrary(DatabaseContext& ctx, std::string_view name, CInsulation& target, int32_t position,
                               int16_t& status) {
  if (position == 0) {
    position = ctx.Library.FindInsulationIndex(name);
    if (position == 0) {
      status = 2;
      return;
    }
  }
  if (!ctx.Library.Insulations.Valid(position)) {
    status = 1;
    return;
  }
  target.CopyMeFrom(ctx.Library.Insulations[static_cast<size_t>(position)]);
  SetUpInsulationCustomData(ctx.Table, target, status);
}

bool AddInsulationToDatabase(DatabaseContext& ctx, CInsulation& insulation) {
  const std::string path = ctx.Table.LocalUserDataFile;
  const int16_t db = ctx.Table.GetDBIndexFromDescription(GetDBFileDescription(path));
  insulation.DBSourceNum = db;
  const std::string newLine = insulation.BuildData();

  SectionEdit edit;
  edit.Write = ctx.WriteDatabaseFile;
  edit.AppendWhenMissing = true;
  edit.Trailer = {" "};
  edit.EditItems = [&](const std::vector<std::string>& old) {
    std::vector<std::string> items;
    for (const std::string& line : old) items.push_back(TrimSpaces(line));
    items.push_back(newLine);
    return items;
  };
  std::string error;
  if (!RewriteDatabaseSection(path, InsulationHeader(), edit, error)) {
    RebuildDatabaseIndexes(ctx);
    ShowMessage(ctx.App, "Error adding custom Insulation to database:\r\n\r\n" + error, msg::Exclamation);
    return false;
  }
  // The library keeps a copy holding exactly what was written.
  CInsulation copy;
  copy.CopyMeFrom(insulation);
  copy.ParseInsulationData(newLine);
  copy.DBSourceNum = db;
  ctx.Library.Insulations.Add(std::move(copy));
  if (ctx.BackupLocalUserDatabase) ctx.BackupLocalUserDatabase();
  return true;
}

bool ChangeInsulationInDatabase(DatabaseContext& ctx, int16_t dbIndex, CInsulation& insulation,
                                std::string_view oldName) {
  const std::string newLine = insulation.BuildData();
  SectionEdit edit;
  edit.Write = ctx.WriteDatabaseFile;
  edit.EditItems = [&](const std::vector<std::string>& old) {
    std::vector<std::string> items;
    for (const std::string& line : old) {
      items.push_back(SameNameIgnoringCase(InsulationLineName(line), oldName) ? newLine : TrimSpaces(line));
    }
    return items;
  };
  std::string error;
  if (!RewriteDatabaseSection(DatabaseFile(ctx, dbIndex), InsulationHeader(), edit, error)) {
    RebuildDatabaseIndexes(ctx);
    ShowMessage(ctx.App, "Error changing custom Insulation in database:\r\n\r\n" + error, msg::Exclamation);
    return false;
  }
  BackupWhenLocalUser(ctx, dbIndex);
  const int32_t i = ctx.Library.FindInsulationIndex(oldName);
  if (i > 0) ctx.Library.Insulations[static_cast<size_t>(i)].Name = insulation.Name;
  return true;
}

void RenameInsulationInDatabase(DatabaseContext& ctx, int16_t dbIndex, std::string_view oldName,
                                std::string_view newName, int16_t& status) {
  SectionEdit edit;
  edit.Write = ctx.WriteDatabaseFile;
  edit.EditItems = [&](const std::vector<std::string>& old) {
    std::vector<std::string> items;
    for (const std::string& line : old) {
      if (SameNameIgnoringCase(InsulationLineName(line), oldName)) {
        items.push_back(EncodeFieldCommas(newName, "", true) + InsulationLineRest(line));
      } else {
        items.push_back(TrimSpaces(line));
      }
    }
    return items;
  };
  std::string error;
  if (!RewriteDatabaseSection(DatabaseFile(ctx, dbIndex), InsulationHeader(), edit, error)) {
    status = -1;
    return;
  }
  BackupWhenLocalUser(ctx, dbIndex);
  const int32_t i = ctx.Library.FindInsulationIndex(oldName);
  if (i > 0) ctx.Library.Insulations[static_cast<size_t>(i)].Name = std::string(newName);
  status = 0;
}

bool DeleteInsulationFromDatabase(DatabaseContext& ctx, int16_t dbIndex, std::string_view name) {
  SectionEdit edit;
  edit.Write = ctx.WriteDatabaseFile;
  edit.EditItems = [&](const std::vector<std::string>& old) {
    std::vector<std::string> items;
    for (const std::string& line : old) {
      if (!SameNameIgnoringCase(InsulationLineName(line), name)) items.push_back(TrimSpaces(line));
    }
    return items;
  };
  std::string error;
  if (!RewriteDatabaseSection(DatabaseFile(ctx, dbIndex), InsulationHeader(), edit, error)) return false;
  BackupWhenLocalUser(ctx, dbIndex);
  const int32_t i = ctx.Library.FindInsulationIndex(name);
  if (i > 0) ctx.Library.Insulations.RemoveByMovingLast(static_cast<size_t>(i));
  return true;
}

}  // namespace korvi
