#include "files/databases/database_libraries.h"

#include "common/files/file_paths.h"
#include "files/databases/cost_readers.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/support/messages.h"
#include "common/text/not_specified.h"
#include "files/databases/additional_losses_section.h"
#include "files/databases/database_file.h"
#include "files/databases/insulation_section.h"
#include "files/databases/material_section.h"
#include "model/junctions/jct_catalogue.h"

namespace korvi {

namespace {

bool IsReadOnlySource(int16_t sourceType) {
  return sourceType == DBSourceCode::Internal || sourceType == DBSourceCode::SharedList;
}

//! The item lines of a section at the file's position (the count line
//! next); lines without a name and lines missing before the count are
//! reported.  False when the count line does not read.
bool ReadItemLines(TextInputFile& file, const std::string& sectionName, std::vector<std::string>& names,
                   std::vector<std::string>* lines, std::vector<UnreadableItem>* unreadable) {
  int16_t count = 0, status = 0;
  if (file.AtEnd()) return false;
  ReadIntegerKeyLine(file, "Number", count, status);
  if (status != 0) return false;
  const std::vector<std::string> items = ReadSectionLines(file, count);
  for (const std::string& line : items) {
    std::string name = ReadFreeFormatName(line);
    if (name.empty()) {
      if (unreadable) unreadable->push_back({file.Path(), sectionName, line});
      continue;
    }
    names.push_back(std::move(name));
    if (lines) lines->push_back(line);
  }
  if (static_cast<int>(items.size()) < count && unreadable)
    unreadable->push_back({file.Path(), sectionName,
                           "(" + std::to_string(count - static_cast<int>(items.size())) + " of " +
                               std::to_string(count) + " item lines missing)"});
  return true;
}

//! Removes flagged duplicates from a list by the shared rule; \p nameOf
//! and \p sourceOf read an item, \p reportOf builds its report text.
template <typename T, typename NameOf, typename SourceOf, typename ReportOf>
void RemoveDuplicates(OneBased<std::unique_ptr<T>>& list, const DatabaseTable& table, NameOf nameOf,
                      SourceOf sourceOf, ReportOf reportOf, std::vector<DuplicateReport>& report) {
  const size_t n = list.Count();
  std::vector<bool> dup(n + 1, false);
  std::vector<std::string> upper(n + 1);
  for (size_t i = 1; i <= n; ++i) upper[i] = UpperCase1252(nameOf(*list[i]));
  bool any = false;
  for (size_t i = 1; i <= n; ++i) {
    for (size_t j = i + 1; j <= n; ++j) {
      if (upper[i] != upper[j]) continue;
      any = true;
      if (sourceOf(*list[i]) >= sourceOf(*list[j])) {
        dup[i] = true;
        break;
      }
      dup[j] = true;
    }
  }
  if (!any) return;
  OneBased<std::unique_ptr<T>> kept;
  for (size_t k = 1; k <= n; ++k) {
    if (dup[k]) {
      report.push_back({reportOf(*list[k]), table.FileOf(sourceOf(*list[k]))});
    } else {
      kept.Add(std::move(list[k]));
    }
  }
  list = std::move(kept);
}

}  // namespace

DatabaseLibraries::DatabaseLibraries(DatabaseContext& context, JctModelContext* jctContext)
    : Ctx(context), JctContext(jctContext), Files(context.Table) {}

CCustomJct* DatabaseLibraries::Component(int32_t position) const {
  return CustomComponents.Valid(position) ? CustomComponents[static_cast<size_t>(position)].get() : nullptr;
}

std::unique_ptr<CCustomJct> DatabaseLibraries::NewComponent() const {
  return std::make_unique<CCustomJct>(JctContext, &Files);
}

// ================================================================ look-ups

int32_t FindCustomJctIndex(const DatabaseLibraries& libs, std::string_view name) {
  if (IsNotSpecified(name)) return 0;
  const std::string wanted = UpperCase1252(name);
  for (size_t i = 1; i <= libs.CustomComponents.Count(); ++i)
    if (UpperCase1252(libs.CustomComponents[i]->CustomName) == wanted) return static_cast<int32_t>(i);
  return 0;
}

int32_t FindFluidIndex(const DatabaseLibraries& libs, std::string_view name) {
  const std::string wanted = UpperCase1252(name);
  for (size_t i = 1; i <= libs.DatabaseFluids.Count(); ++i)
    if (UpperCase1252(libs.DatabaseFluids[i]->Fluidname) == wanted) return static_cast<int32_t>(i);
  return 0;
}

std::vector<std::pair<std::string, int32_t>> FillCustomJctList(const DatabaseLibraries& libs, int16_t sourceNumber,
                                                               int16_t jctType, bool addNone) {
  std::vector<std::pair<std::string, int32_t>> items;
  for (size_t i = 1; i <= libs.CustomComponents.Count(); ++i) {
    const CCustomJct& c = *libs.CustomComponents[i];
    if (c.JctType == jctType && (sourceNumber == 0 || c.DBSourceNum == sourceNumber))
      items.emplace_back(c.CustomName, static_cast<int32_t>(i));
  }
  if (items.empty() && addNone) items.emplace_back("None", 0);
  return items;
}

void LoadCustomFluid(DatabaseLibraries& libs, std::string_view name, CFluid& fluid, int32_t position,
                     int16_t& errorCode) {
  if (position == 0) {
    position = FindFluidIndex(libs, name);
    if (position == 0) {
      errorCode = 2;
      return;
    }
  } else if (!libs.DatabaseFluids.Valid(position)) {
    errorCode = 1;
    return;
  }
  fluid.CopyMeFrom(*libs.DatabaseFluids[static_cast<size_t>(position)]);
  fluid.SetUpCustomData(errorCode, libs.Files);
}

// ================================================================ loading

void ReadFluidNames(DatabaseLibraries& libs, std::vector<UnreadableItem>& unreadable) {
  libs.DatabaseFluids.Clear();
  const DatabaseTable& table = libs.Ctx.Table;
  const std::string header = CDatabaseObject::GetDBSectionHeader(DBSection::Fluids);
  for (int16_t d = 1; d <= table.DatabaseCount(); ++d) {
    const CDatabaseObject& db = *table.Database(d);
    if (!db.IsDBFieldConnected(DBSection::Fluids)) continue;
    TextInputFile file;
    if (!OpenDatabaseFile(file, db.FileName())) continue;
    int16_t status = 0;
    FindLineInFile(file, header, status);
    if (status != FindStatus::Found) continue;
    std::vector<std::string> names;
    if (!ReadItemLines(file, header, names, nullptr, &unreadable)) continue;
    for (std::string& name : names) {
      auto fluid = std::make_unique<CFluid>();
      fluid->Fluidname = std::move(name);
      fluid->DBSourceNum = d;
      fluid->ReadOnly = IsReadOnlySource(db.DBSourceType());
      libs.DatabaseFluids.Add(std::move(fluid));
    }
  }
}

void ReadCustomJctSection(const DatabaseLibraries& libs, TextInputFile& file, int16_t sourceIndex, int16_t jctType,
                          OneBased<std::unique_ptr<CCustomJct>>& list, std::vector<UnreadableItem>* unreadable) {
  std::vector<std::string> names, lines;
  if (!ReadItemLines(file, ComponentSectionHeader(jctType), names, &lines, unreadable)) return;
  for (size_t k = 0; k < names.size(); ++k) {
    std::unique_ptr<CCustomJct> c = libs.NewComponent();
    c->CustomName = names[k];
    c->JctType = jctType;
    c->DBSourceNum = sourceIndex;
    if (sourceIndex == 0) c->DataLine = lines[k];
    list.Add(std::move(c));
  }
}

void ReadCompNames(DatabaseLibraries& libs, std::vector<UnreadableItem>& unreadable) {
  libs.CustomComponents.Clear();
  const DatabaseTable& table = libs.Ctx.Table;
  for (int16_t d = 1; d <= table.DatabaseCount(); ++d) {
    const CDatabaseObject& db = *table.Database(d);
    if (!db.IsDBFieldConnected(DBSection::Components)) continue;
    TextInputFile file;
    if (!OpenDatabaseFile(file, db.FileName())) continue;
    for (int16_t t : AvailableJctTypes()) {
      int16_t status = 0;
      FindLineInFile(file, ComponentSectionHeader(t), status);
      if (status == FindStatus::Found) ReadCustomJctSection(libs, file, d, t, libs.CustomComponents, &unreadable);
    }
  }
}

void RemoveDuplicateFluids(DatabaseLibraries& libs, std::vector<DuplicateReport>& report) {
  RemoveDuplicates(
      libs.DatabaseFluids, libs.Ctx.Table, [](const CFluid& f) { return f.Fluidname; },
      [](const CFluid& f) { return f.DBSourceNum; }, [](const CFluid& f) { return f.Fluidname; }, report);
}

void RemoveDuplicateComponents(DatabaseLibraries& libs, std::vector<DuplicateReport>& report) {
  RemoveDuplicates(
      libs.CustomComponents, libs.Ctx.Table, [](const CCustomJct& c) { return c.CustomName; },
      [](const CCustomJct& c) { return c.DBSourceNum; },
      [](const CCustomJct& c) { return c.CustomName + " (" + GetJctTypeName(c.JctType) + ")"; }, report);
}

std::vector<std::string> DuplicateReportLines(const std::vector<DuplicateReport>& report) {
  std::vector<std::string> lines;
  lines.push_back("Duplicate custom data names were found for " +
                  (report.size() == 1 ? std::string("1 item.") : std::to_string(report.size()) + " items."));
  lines.emplace_back();
  for (const DuplicateReport& r : report) lines.push_back(r.Text + ", File: " + r.FileName);
  return lines;
}

LoadReport ReadUserDataFile(DatabaseLibraries& libs) {
  LoadReport report;
  DatabaseContext& ctx = libs.Ctx;
  const CDatabaseObject* internal = ctx.Table.Database(1);
  report.InternalDatabaseMissing =
      internal != nullptr && internal->DBSourceType() == DBSourceCode::Internal &&
      (ctx.Table.InternalDBFileWasMissing || !FileExists(internal->FileName()));
  ctx.Table.InternalDBFileWasMissing = false;

  ReadFluidNames(libs, report.Unreadable);
  ReadCompNames(libs, report.Unreadable);
  ReadMaterialList(ctx);
  ReadInsulationNames(ctx);
  if (libs.Fittings) ReadAddLosses(ctx, *libs.Fittings);
  if (libs.CostLibraries) ReadCostDatabases(ctx.Table, *libs.CostLibraries);
  RemoveDuplicateFluids(libs, report.Duplicates);
  RemoveDuplicateComponents(libs, report.Duplicates);

  auto show = [&](const InformationList& info) {
    if (libs.ShowInformation) {
      libs.ShowInformation(info);
      return;
    }
    std::string text = info.Header;
    for (const std::string& l : info.Lines) text += "\r\n" + l;
    ShowMessage(ctx.App, text, msg::Information, info.HelpTopic);
  };
  if (report.InternalDatabaseMissing) {
    ShowMessage(ctx.App,
                "The internal database " + internal->FileName() +
                    " was not found. Its fluids, pipe materials, insulation, fittings and components are not "
                    "available. Please reinstall the program.",
                msg::Exclamation);
  }
  if (!report.Duplicates.empty()) {
    show({"Duplicate Database Items Found", "The following duplicates were not included in the data for this model:",
          DuplicateReportLines(report.Duplicates), 511});
  }
  if (!report.Unreadable.empty()) {
    InformationList info{"Unreadable Database Items",
                         "The following database lines could not be read and were not included:", {}, 511};
    for (const UnreadableItem& u : report.Unreadable)
      info.Lines.push_back(u.Section + ": " + u.Line + ", File: " + u.FileName);
    show(info);
  }
  return report;
}

}  // namespace korvi
