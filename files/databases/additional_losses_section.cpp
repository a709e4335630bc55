#include "files/databases/additional_losses_section.h"

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/support/messages.h"
#include "common/text/not_specified.h"
#include "files/databases/database_file.h"
#include "model/fittings/add_loss_mgr.h"

namespace korvi {

namespace {

bool ReadOnlySource(int16_t sourceType) { return sourceType == 1 || sourceType == 3; }

void AddLines(CAddLossMgr& library, const std::vector<std::string>& lines, int16_t sourceDB, bool readOnly,
              int32_t& added) {
  for (const std::string& line : lines) {
    const int32_t index = library.ParseDatabaseLineAndAdd(line, 1);
    if (index <= 0) continue;
    CAddLoss* item = library.AddLossItem(index);
    item->DBSourceNum = sourceDB;
    item->ReadOnly = readOnly;
    ++added;
  }
}

// The ID field (the second field) of an item line; false when it does not read.
bool LineID(const std::string& line, int32_t& id) {
  int32_t pos = 1;
  int16_t status = 0;
  std::string field;
  GetNextField(line, pos, SepType::Comma, field, status, true);
  GetNextField(line, pos, SepType::Comma, field, status, true);
  return status == FieldStatus::Read && StandardWholeNumber(field, id);
}

bool LineHasID(const std::string& line, int32_t lossID) {
  int32_t id = 0;
  return LineID(line, id) && id == lossID;
}

}  // namespace

void ReadAddLosses(DatabaseContext& ctx, CAddLossMgr& library) {
  library.ClearDBLossItems();
  library.SetCategoryParentMgr(&library);
  int32_t added = 0;
  for (int n = 1; n <= ctx.Table.DatabaseCount(); ++n) {
    const CDatabaseObject* db = ctx.Table.Database(n);
    if (db == nullptr || !db->IsDBFieldConnected(DBSection::AddLosses)) continue;
    const auto lines = ReadSectionItems(db->FileName(), kAddLossSectionHeader);
    if (!lines) continue;
    AddLines(library, *lines, n, ReadOnlySource(db->DBSourceType()), added);
  }
}

int32_t AddAddLossSectionText(CAddLossMgr& library, std::string_view sectionText, int16_t sourceDB,
                              bool readOnly) {
  TextInputFile file;
  file.OpenText(std::string(sectionText));
  int16_t count = 0;
  int32_t added = 0;
  if (!FindSectionCount(file, kAddLossSectionHeader, count)) return 0;
  AddLines(library, ReadSectionLines(file, count), sourceDB, readOnly, added);
  return added;
}

bool DeleteAddLossFromDatabase(DatabaseContext& ctx, int16_t dbNumber, int32_t lossID) {
  const CDatabaseObject* db = ctx.Table.Database(dbNumber);
  if (db == nullptr || IsNotSpecified(db->FileName())) return false;
  SectionEdit edit;
  edit.Write = ctx.WriteDatabaseFile;
  // The count written is the number of lines kept, so that a line that was
  // not there does not leave the section one short of its count.
  edit.EditItems = [lossID](const std::vector<std::string>& items) {
    std::vector<std::string> kept;
    for (const std::string& line : items)
      if (!LineHasID(line, lossID)) kept.push_back(line);
    return kept;
  };
  std::string error;
  if (!RewriteDatabaseSection(db->FileName(), kAddLossSectionHeader, edit, error)) return false;
  if (ctx.BackupLocalUserDatabase) ctx.BackupLocalUserDatabase();
  return true;
}

void AddAddLossToDatabase(DatabaseContext& ctx, CAddLossMgr& library, int16_t dbNumber, int32_t lossIndex,
                          bool& error) {
  error = false;
  CAddLoss* item = library.AddLossItem(lossIndex);
  if (item != nullptr) item->DBSourceNum = dbNumber;
  std::string reason;
  const CDatabaseObject* db = ctx.Table.Database(dbNumber);
  if (item == nullptr) {
    reason = "The fitting loss does not exist in the library.";
  } else if (db == nullptr || IsNotSpecified(db->FileName())) {
    reason = "The database has no file.";
  } else {
    SectionEdit edit;
    const std::string record = item->BuildData();
    edit.EditItems = [&record](const std::vector<std::string>& items) {
      std::vector<std::string> out = items;
      out.push_back(record);
      return out;
    };
    edit.AppendWhenMissing = true;
    edit.Write = ctx.WriteDatabaseFile;
    if (RewriteDatabaseSection(db->FileName(), kAddLossSectionHeader, edit, reason)) {
      if (ctx.BackupLocalUserDatabase) ctx.BackupLocalUserDatabase();
      return;
    }
  }
  error = true;
  ShowMessage(ctx.App, "Error adding fitting loss to database:\r\n\r\n" + reason, msg::Exclamation);
}

bool ReplaceAddLossInDatabase(DatabaseContext& ctx, int16_t dbNumber, int32_t lossID, const std::string& record) {
  std::string reason;
  const CDatabaseObject* db = ctx.Table.Database(dbNumber);
  if (db == nullptr || IsNotSpecified(db->FileName())) {
    reason = "The database has no file.";
  } else {
    // One rewrite of the section: the new line is in the file before the
    // old one is gone, so a failed write loses neither.
    SectionEdit edit;
    edit.EditItems = [lossID, &record](const std::vector<std::string>& items) {
      std::vector<std::string> out;
      for (const std::string& line : items)
        if (!LineHasID(line, lossID)) out.push_back(line);
      out.push_back(record);
      return out;
    };
    edit.AppendWhenMissing = true;
    edit.Write = ctx.WriteDatabaseFile;
    if (RewriteDatabaseSection(db->FileName(), kAddLossSectionHeader, edit, reason)) {
      if (ctx.BackupLocalUserDatabase) ctx.BackupLocalUserDatabase();
      return true;
    }
  }
  ShowMessage(ctx.App, "Error changing fitting loss in database:\r\n\r\n" + reason, msg::Exclamation);
  return false;
}

std::unordered_set<int32_t> AddLossIDsOfEveryDatabase(const DatabaseContext& ctx) {
  std::unordered_set<int32_t> ids;
  for (int16_t n = 1; n <= ctx.Table.DatabaseCount(); ++n) {
    const CDatabaseObject* db = ctx.Table.Database(n);
    if (db == nullptr || IsNotSpecified(db->FileName())) continue;
    const auto lines = ReadSectionItems(db->FileName(), kAddLossSectionHeader);
    if (!lines) continue;
    for (const std::string& line : *lines) {
      int32_t id = 0;
      if (LineID(line, id)) ids.insert(id);
    }
  }
  return ids;
}

}  // namespace korvi
