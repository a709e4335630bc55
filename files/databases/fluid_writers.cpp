#include "files/databases/fluid_writers.h"

#include "common/support/messages.h"
#include "common/text/not_specified.h"
#include "files/databases/component_writers.h"
#include "files/databases/database_file.h"
#include "files/databases/insulation_section.h"

namespace korvi {

namespace {

std::string Header() { return CDatabaseObject::GetDBSectionHeader(DBSection::Fluids); }

bool Same(const std::string& line, std::string_view name) {
  return UpperCase1252(ReadFreeFormatName(line)) == UpperCase1252(TrimSpaces(name));
}

void BackupWhenLocalUser(DatabaseContext& ctx, int16_t dbIndex) {
  if (ctx.Table.DBSourceType(dbIndex) == DBSourceCode::LocalUser && ctx.BackupLocalUserDatabase)
    ctx.BackupLocalUserDatabase();
}

}  // namespace

bool AddCustomFluidToDatabase(DatabaseLibraries& libs, CFluid& fluid) {
  DatabaseContext& ctx = libs.Ctx;
  const std::string path = ctx.Table.LocalUserDataFile;
  const int16_t db = ctx.Table.GetDBIndexFromDescription(GetDBFileDescription(path));
  std::string error;
  bool written = false;
  if (!IsValidComponentName(fluid.Fluidname)) {
    error = "A fluid name cannot be empty or hold a comma or a line break.";
  } else {
    const std::string line = fluid.BuildData();
    SectionEdit edit;
    edit.AppendWhenMissing = true;
    edit.Trailer = {" "};
    edit.Write = ctx.WriteDatabaseFile;
    edit.EditItems = [&](const std::vector<std::string>& old) {
      std::vector<std::string> items;
      for (const std::string& l : old) items.push_back(TrimSpaces(l));
      items.push_back(line);
      return items;
    };
    written = RewriteDatabaseSection(path, Header(), edit, error);
  }
  if (!written) {
    ShowMessage(ctx.App, "Error adding custom fluid to database:\r\n\r\n" + error, msg::Exclamation);
    return false;
  }
  fluid.DBSourceNum = db;
  auto copy = std::make_unique<CFluid>();
  copy->CopyMeFrom(fluid);
  copy->DBSourceNum = db;
  copy->ReadOnly = false;
  libs.DatabaseFluids.Add(std::move(copy));
  if (ctx.BackupLocalUserDatabase) ctx.BackupLocalUserDatabase();
  return true;
}

bool ChangeFluidInDatabase(DatabaseLibraries& libs, int16_t dbIndex, CFluid& fluid, std::string_view oldName) {
  DatabaseContext& ctx = libs.Ctx;
  const std::string line = fluid.BuildData();
  SectionEdit edit;
  edit.Write = ctx.WriteDatabaseFile;
  edit.EditItems = [&](const std::vector<std::string>& old) {
    std::vector<std::string> items;
    for (const std::string& l : old) items.push_back(Same(l, oldName) ? line : TrimSpaces(l));
    return items;
  };
  std::string error;
  if (!RewriteDatabaseSection(ctx.Table.FileOf(dbIndex), Header(), edit, error)) {
    ShowMessage(ctx.App, "Error changing custom fluid in database:\r\n\r\n" + error, msg::Exclamation);
    return false;
  }
  BackupWhenLocalUser(ctx, dbIndex);
  const int32_t i = FindFluidIndex(libs, oldName);
  if (i > 0) libs.DatabaseFluids[static_cast<size_t>(i)]->Fluidname = fluid.Fluidname;
  return true;
}

void RenameFluidInDatabase(DatabaseLibraries& libs, int16_t dbIndex, std::string_view oldName,
                           std::string_view newName, int16_t& status) {
  DatabaseContext& ctx = libs.Ctx;
  status = -1;
  if (!IsValidComponentName(newName)) {
    ShowMessage(ctx.App, "A fluid name cannot be empty or hold a comma or a line break.", msg::Exclamation);
    return;
  }
  SectionEdit edit;
  edit.Write = ctx.WriteDatabaseFile;
  edit.EditItems = [&](const std::vector<std::string>& old) {
    std::vector<std::string> items;
    for (const std::string& l : old) {
      if (Same(l, oldName)) {
        const std::string t = TrimSpaces(l);
        items.push_back(std::string(newName) + t.substr(std::min(t.find(','), t.size())));
      } else {
        items.push_back(TrimSpaces(l));
      }
    }
    return items;
  };
  std::string error;
  if (!RewriteDatabaseSection(ctx.Table.FileOf(dbIndex), Header(), edit, error)) return;
  BackupWhenLocalUser(ctx, dbIndex);
  const int32_t i = FindFluidIndex(libs, oldName);
  if (i > 0) libs.DatabaseFluids[static_cast<size_t>(i)]->Fluidname = std::string(newName);
  status = 0;
}

bool DeleteFluidFromDatabase(DatabaseLibraries& libs, int16_t dbIndex, std::string_view name) {
  DatabaseContext& ctx = libs.Ctx;
  const int32_t i = FindFluidIndex(libs, name);
  if (i == 0) return false;
  SectionEdit edit;
  edit.Write = ctx.WriteDatabaseFile;
  edit.EditItems = [&](const std::vector<std::string>& old) {
    std::vector<std::string> items;
    for (const std::string& l : old)
      if (!Same(l, name)) items.push_back(TrimSpaces(l));
    return items;
  };
  std::string error;
  if (!RewriteDatabaseSection(ctx.Table.FileOf(dbIndex), Header(), edit, error)) return false;
  BackupWhenLocalUser(ctx, dbIndex);
  libs.DatabaseFluids.RemoveByMovingLast(static_cast<size_t>(i));
  return true;
}

}  // namespace korvi
