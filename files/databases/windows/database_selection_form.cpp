#include "files/databases/windows/database_selection_form.h"

#include <algorithm>
#include <numeric>

#include "common/files/file_paths.h"
#include "common/text/not_specified.h"
#include "files/databases/database_file.h"

namespace korvi {

DatabaseSelectionForm::DatabaseSelectionForm(const DatabaseTable& table,
                                             std::function<std::string(int16_t category)> browse)
    : Form("DatabaseSelectionForm"), table_(table), browse_(std::move(browse)) {
  SetCaption("Select Database");
  SetHelpContextId(511);
  for (Control* c : std::initializer_list<Control*>{&LBL_Heading, &LST_Databases, &LBL_Filename, &BTN_Browse,
                                                    &BTN_Select, &BTN_Cancel})
    AddControl(*c);
  LBL_Heading.SetCaption("&Available Databases:");
  LBL_Filename.SetCaption("Filename:");
  BTN_Browse.SetCaption("&Browse...");
  BTN_Select.SetCaption("&Select");
  BTN_Cancel.SetCaption("&Cancel");
  BTN_Select.SetEnabled(false);
  LST_Databases.onClick = [this] {
    const int i = LST_Databases.ListIndex();
    BTN_Select.SetEnabled(i >= 0);
    if (i >= 0)
      LBL_Filename.SetCaption(
          "Filename: " + ShortenPathText(entries_[static_cast<size_t>(LST_Databases.ItemData(i))].FileName, 80));
  };
  BTN_Select.onClick = [this] {
    const int i = LST_Databases.ListIndex();
    if (i < 0) return;
    Hide();
    Cancelled = false;
    SelectedDBFilename = entries_[static_cast<size_t>(LST_Databases.ItemData(i))].FileName;
  };
  LST_Databases.onDblClick = [this] { BTN_Select.Click(); };
  BTN_Browse.onClick = [this] {
    const std::string file = browse_ ? browse_(DBLoadType) : std::string("None");
    if (file == "None") return;
    Cancelled = false;
    SelectedDBFilename = file;
    Hide();
  };
  BTN_Cancel.onClick = [this] {
    Cancelled = true;
    Hide();
  };
}

void DatabaseSelectionForm::Fill() {
  LST_Databases.Clear();
  // The list shows its entries sorted by description, letter case ignored.
  std::vector<size_t> order(entries_.Count());
  std::iota(order.begin(), order.end(), size_t{1});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return UpperCase1252(entries_[a].Description) < UpperCase1252(entries_[b].Description);
  });
  for (size_t i : order) {
    LST_Databases.AddItem(entries_[i].Description);
    LST_Databases.SetItemData(LST_Databases.NewIndex(), static_cast<int32_t>(i));
  }
  BTN_Select.SetEnabled(false);
}

void DatabaseSelectionForm::LoadDBList() {
  entries_.Clear();
  if (DBLoadType == DBCategoryCode::Engineering) {
    entries_ = GetAvailableEngineeringDBs(table_, static_cast<int16_t>(ShowStaticDBLevel));
    LBL_Heading.SetCaption("Available Engineering Databases");
  } else if (DBLoadType == DBCategoryCode::EnergyCost) {
    entries_ = GetAvailableEnergyCostDBs(table_);
    LBL_Heading.SetCaption("Available Energy Cost Databases");
  } else {
    OneBased<AvailableCostDB> cost;
    GetAvailableCostDBs(table_, cost);
    for (const AvailableCostDB& c : cost) entries_.Add({c.FileName, c.Description, c.SourceType});
    if (ShowStaticDBLevel == 6 && table_.VozirOutputFile) {
      const std::string vozir = table_.VozirOutputFile();
      if (IsSpecified(vozir) && FileExists(vozir)) entries_.Add({vozir, GetDBFileDescription(vozir), -1});
    }
    LBL_Heading.SetCaption("Available Cost Databases");
  }
  Fill();
}

void DatabaseSelectionForm::LoadBDListFromExisting(const OneBased<AvailableDB>& list) {
  entries_.Clear();
  for (const AvailableDB& e : list)
    if (e.SourceType >= ShowStaticDBLevel) entries_.Add(e);
  Fill();
}

}  // namespace korvi
