#include "files/databases/component_writers.h"

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/support/messages.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/databases/database_file.h"
#include "files/databases/insulation_section.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_type.h"

namespace korvi {

namespace {

//! The record of the data set named \p key; false when there is none.
bool DataSetRecord(const CRawDataManager* rawData, const std::string& key, std::string& record) {
  if (rawData == nullptr) return false;
  const int16_t index = rawData->GetDataSetIndex(key);
  if (index < 1) return false;
  const CRawDataSet* set = rawData->RawDataSet(index);
  if (set == nullptr) return false;
  record = set->BuildDataSetData(true);
  return true;
}

std::string LineName(const std::string& line) { return ReadFreeFormatName(line); }

bool SameName(const std::string& a, std::string_view b) { return UpperCase1252(a) == UpperCase1252(b); }

}  // namespace

bool IsValidComponentName(std::string_view name) {
  return !TrimSpaces(name).empty() && name.find_first_of(",\r\n") == std::string_view::npos;
}

bool BuildCustomComponentLine(const AppContext& app, CJctCommon& jct, const CRawDataManager* rawData,
                              const std::string& name, std::string& line, std::string& error) {
  line = name + "," + app.ProgramVersionCode + "," + IntegerToText(jct.JctDataVersion);
  if (jct.JctType == JctTypeNum::Compressor) {
    const CJctType* type = jct.SpecificJunctionType();
    const std::vector<std::string> keys = type ? type->TypeRawDataKeys() : std::vector<std::string>();
    line += "," + IntegerToText(static_cast<long long>(keys.size()));
    for (const std::string& key : keys) {
      std::string record;
      line += "," + (IsSpecified(key) && DataSetRecord(rawData, key, record) ? record : std::string("None"));
    }
  } else if (IsNotSpecified(jct.RawDataFileName)) {
    line += ",0";
  } else {
    std::string record;
    if (!DataSetRecord(rawData, jct.RawDataFileName, record)) {
      error = "The data set " + jct.RawDataFileName + " of the junction was not found.";
      return false;
    }
    line += ",1," + record;
  }
  line += jct.BuildData(true);
  return true;
}

void AddCustomComponentToDatabase(DatabaseLibraries& libs, int16_t dbIndex, CJctCommon& jct,
                                  const CRawDataManager* rawData, std::string& customName, int32_t existingItem,
                                  int16_t& status) {
  DatabaseContext& ctx = libs.Ctx;
  customName = BlankOutCommasAndLineBreaks(customName);
  std::string error;
  std::string line;
  const int16_t jctType = jct.JctType;
  const std::string path = ctx.Table.FileOf(dbIndex);
  bool written = false;
  if (path.empty() || IsNotSpecified(path)) {
    error = "No database file was chosen.";
  } else if (TrimSpaces(customName).empty()) {
    error = "The component has no name.";
  } else if (BuildCustomComponentLine(ctx.App, jct, rawData, customName, line, error)) {
    SectionEdit edit;
    edit.AppendWhenMissing = true;
    edit.Trailer = {" "};
    edit.Write = ctx.WriteDatabaseFile;
    edit.EditItems = [&](const std::vector<std::string>& items) {
      std::vector<std::string> out;
      for (const std::string& l : items) out.push_back(TrimSpaces(l));
      out.push_back(line);
      return out;
    };
    written = RewriteDatabaseSection(path, ComponentSectionHeader(jctType), edit, error);
  }
  if (!written) {
    status = -1;
    if (ctx.App.Messages) ctx.App.Messages->SetDefaultPointer();
    ShowMessage(ctx.App, std::string(kAddComponentError) + "\r\n\r\n" + error, msg::Exclamation);
    return;
  }
  status = 0;
  if (existingItem == 0) {
    std::unique_ptr<CCustomJct> c = libs.NewComponent();
    c->JctType = jctType;
    c->CustomName = customName;
    c->DBSourceNum = dbIndex;
    libs.CustomComponents.Add(std::move(c));
  }
}

void ChangeCustomComponentInDatabase(DatabaseLibraries& libs, int16_t dbIndex, CJctCommon& jct,
                                     const CRawDataManager* rawData, const std::string& name, int16_t& status) {
  DatabaseContext& ctx = libs.Ctx;
  status = -1;
  std::string error, line;
  bool written = false;
  if (BuildCustomComponentLine(ctx.App, jct, rawData, name, line, error)) {
    SectionEdit edit;
    edit.Trailer = {" "};
    edit.Write = ctx.WriteDatabaseFile;
    edit.EditItems = [&](const std::vector<std::string>& items) {
      std::vector<std::string> out;
      for (const std::string& l : items)
        if (!SameName(LineName(l), name)) out.push_back(TrimSpaces(l));
      out.push_back(line);
      return out;
    };
    written = RewriteDatabaseSection(ctx.Table.FileOf(dbIndex), ComponentSectionHeader(jct.JctType), edit, error);
  }
  if (!written) {
    ShowMessage(ctx.App, std::string(kAddComponentError) + "\r\n\r\n" + error, msg::Exclamation);
    return;
  }
  status = 0;
}

void RenameCustomComponentInDatabase(DatabaseLibraries& libs, int16_t dbIndex, std::string_view oldName,
                                     std::string_view newName, int16_t jctType, int16_t& status) {
  DatabaseContext& ctx = libs.Ctx;
  status = -1;
  if (!IsValidComponentName(newName)) {
    ShowMessage(ctx.App,
                "A component name cannot be empty or hold a comma or a line break. The component keeps the "
                "name " + std::string(oldName) + ".",
                msg::Exclamation);
    return;
  }
  const std::string oldTrimmed = TrimSpaces(oldName);
  SectionEdit edit;
  edit.Write = ctx.WriteDatabaseFile;
  edit.EditItems = [&](const std::vector<std::string>& items) {
    std::vector<std::string> out;
    for (const std::string& l : items) {
      if (SameName(LineName(l), oldTrimmed)) {
        const std::string trimmed = TrimSpaces(l);
        const size_t nameEnd = std::min(trimmed.find(','), trimmed.size());
        out.push_back(std::string(newName) + trimmed.substr(nameEnd));
      } else {
        out.push_back(TrimSpaces(l));
      }
    }
    return out;
  };
  std::string error;
  if (!RewriteDatabaseSection(ctx.Table.FileOf(dbIndex), ComponentSectionHeader(jctType), edit, error)) return;
  const int32_t i = FindCustomJctIndex(libs, oldTrimmed);
  if (i > 0) libs.Component(i)->CustomName = std::string(newName);
  status = 0;
}

void DeleteCustomComponentFromDatabase(DatabaseLibraries& libs, int16_t dbIndex, std::string_view name,
                                       int16_t jctType, int16_t& status, bool removeFromLibrary) {
  DatabaseContext& ctx = libs.Ctx;
  status = -1;
  const std::string wanted = TrimSpaces(name);
  SectionEdit edit;
  edit.Write = ctx.WriteDatabaseFile;
  edit.EditItems = [&](const std::vector<std::string>& items) {
    std::vector<std::string> out;
    for (const std::string& l : items)
      if (!SameName(LineName(l), wanted)) out.push_back(TrimSpaces(l));
    return out;
  };
  std::string error;
  if (!RewriteDatabaseSection(ctx.Table.FileOf(dbIndex), ComponentSectionHeader(jctType), edit, error)) return;
  if (removeFromLibrary) {
    const int32_t i = FindCustomJctIndex(libs, wanted);
    if (i == 0) return;
    libs.CustomComponents.RemoveByMovingLast(static_cast<size_t>(i));
  }
  status = 0;
}

}  // namespace korvi
