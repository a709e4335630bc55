#include "files/databases/windows/show_database_form.h"

#include "common/files/file_paths.h"
#include "common/text/not_specified.h"
#include "files/databases/database_file.h"
#include "files/databases/database_object.h"
#include "files/databases/section_listings.h"

namespace korvi {

ShowDBForm::ShowDBForm(AppContext& app, ShowDatabaseServices services)
    : Form("ShowDBForm"), app_(app), services_(std::move(services)) {
  SetCaption("Browse Database Content");
  SetHelpContextId(546);
  LST_DBSections.SetMultiSelect(2);
  BTN_Show.SetCaption("v Sho&w Selections in List v");
  BTN_SelectAll.SetCaption("Select &All");
  BTN_SelectNone.SetCaption("Select &None");
  BTN_Print.SetCaption("&Print");
  BTN_Close.SetCaption("&Close");
  BTN_Close.SetDefault(true);
  BTN_Close.SetCancel(true);
  BTN_Select.SetCaption("&Select Database...");
  BTN_Help.SetCaption("&Help");
  BTN_Show.SetEnabled(false);
  BTN_Show.onClick = [this] { ShowSelections(); };
  BTN_Select.onClick = [this] { SelectDatabase(); };
  BTN_Print.onClick = [this] { Print(); };
  BTN_Close.onClick = [this] { Unload(); };
  BTN_SelectAll.onClick = [this] {
    for (int i = 0; i < LST_DBSections.ListCount(); ++i) LST_DBSections.SetSelected(i, true);
  };
  BTN_SelectNone.onClick = [this] {
    for (int i = 0; i < LST_DBSections.ListCount(); ++i) LST_DBSections.SetSelected(i, false);
  };
  LST_DBSections.onClick = [this] { LST_DBItems.Clear(); };
}

void ShowDBForm::OnLoad() { LST_DBItems.SetHorizontalExtent(2100); }

void ShowDBForm::SetDatabase(const std::string& fileName, const std::string& description) {
  file_ = fileName;
  LBL_DBFileName.SetCaption(ShortenPathText(fileName, 50));
  LBL_DBName.SetCaption(description);
  LST_DBSections.Clear();
  CDatabaseObject reader;
  for (const auto& [text, data] : reader.FillDBSections(-1, fileName, false)) {
    LST_DBSections.AddItem(text);
    LST_DBSections.SetItemData(LST_DBSections.NewIndex(), data);
  }
  LST_DBItems.Clear();
  BTN_Show.SetEnabled(true);
  BTN_Print.SetEnabled(true);
}

void ShowDBForm::ShowPredefinedFile(const std::string& fileName, const std::string& fileDescription) {
  SetDatabase(fileName, fileDescription);
  BTN_Select.SetVisible(false);
}

void ShowDBForm::SelectDatabase() {
  const std::string file = services_.SelectDatabase ? services_.SelectDatabase() : std::string();
  if (file.empty() || file == "None") return;
  SetDatabase(file, GetDBFileDescription(file));
}

void ShowDBForm::ShowSelections() {
  LST_DBItems.Clear();
  for (int i = 0; i < LST_DBSections.ListCount(); ++i) {
    if (!LST_DBSections.Selected(i)) continue;
    for (const std::string& line : ExtractSectionListing(file_, static_cast<int16_t>(LST_DBSections.ItemData(i))))
      LST_DBItems.AddItem(TrimSpaces(line));
  }
  if (LST_DBItems.ListCount() == 0) LST_DBItems.AddItem("Empty");
}

void ShowDBForm::Print() {
  if (!services_.Printer || LST_DBItems.ListCount() == 0) return;
  std::unique_ptr<LinePrinter> printer = services_.Printer();
  if (!printer) return;
  std::vector<std::string> lines;
  for (int i = 0; i < LST_DBItems.ListCount(); ++i) lines.push_back(LST_DBItems.List(i));
  PrintLines(*printer, Caption(), lines);
}

}  // namespace korvi
