#include "files/databases/windows/database_edit_tab.h"

#include <algorithm>
#include <filesystem>

#include "common/controls/list_ops.h"
#include "common/files/atomic_write.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "files/databases/database_file.h"
#include "files/databases/section_listings.h"
#include "common/files/file_paths.h"
#include "files/model_file.h"
#include "platform/message_service.h"

namespace korvi {

namespace {

constexpr const char* kNotValid = "This is not a valid engineering database. It does not contain any database sections.";

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

DatabaseEditTab::DatabaseEditTab(AppContext& app, const OneBased<AvailableDB>& available, DatabaseEditServices services)
    : app_(app), available_(available), services_(std::move(services)) {
  for (int i = 0; i < 4; ++i) OPT_SourceDBType.AddButton(i);
  OPT_SourceDBType.SetButtonCaption(0, "Currentl&y Available External");
  OPT_SourceDBType.SetButtonCaption(1, "D&ata From Current Model");
  OPT_SourceDBType.SetButtonCaption(2, "Local &User Database");
  OPT_SourceDBType.SetButtonCaption(3, "Othe&r External");
  BTN_SelectSourceDB.SetCaption("&Select Database...");
  BTN_SelectTargetDB.SetCaption("&Select Database to Edit...");
  BTN_AddNewDB.SetCaption("Cr&eate New Database...");
  BTN_DeleteDB.SetCaption("&Delete Database");
  BTN_DeleteSection.SetCaption("Delete Sect&ion");
  BTN_DeleteTargetItem.SetCaption("Delete Ite&m(s)");
  BTN_TransferCopy.SetCaption(">>  &Copy  >>");
  BTN_TransferMove.SetCaption(">>  &Move  >>");
  LST_SourceDBItems.SetMultiSelect(2);
  LST_TargetDBItems.SetMultiSelect(2);
  OPT_SourceDBType.onClick = [this](int index) { SourceKindClick(index); };
  BTN_SelectSourceDB.onClick = [this] { SelectSourceDB(); };
  BTN_SelectTargetDB.onClick = [this] { SelectTargetDB(); };
  BTN_AddNewDB.onClick = [this] { AddNewDB(); };
  BTN_DeleteDB.onClick = [this] { DeleteDB(); };
  BTN_DeleteSection.onClick = [this] { DeleteSection(); };
  BTN_DeleteTargetItem.onClick = [this] { DeleteTargetItems(); };
  BTN_TransferCopy.onClick = [this] { Transfer(0); };
  BTN_TransferMove.onClick = [this] { Transfer(1); };
  CMB_SourceSection.onClick = [this] {
    if (!FillingLists) SourceSectionClick();
  };
  CMB_TargetSection.onClick = [this] {
    if (!FillingLists) TargetSectionClick();
  };
  LST_SourceDBItems.onClick = [this] { UpdateTransferButtons(); };
  LST_TargetDBItems.onClick = [this] {
    if (!FillingLists) UpdateTransferButtons();
  };
  Button* sel[] = {&BTN_SelSource0, &BTN_SelSource1, &BTN_SelSource2};
  Button* tgt[] = {&BTN_SelTarget0, &BTN_SelTarget1, &BTN_SelTarget2};
  const char* captions[] = {"A&ll", "No&ne", "In&vert"};
  const char* targetCaptions[] = {"&All", "&None", "&Invert"};
  for (int i = 0; i < 3; ++i) {
    sel[i]->SetCaption(captions[i]);
    tgt[i]->SetCaption(targetCaptions[i]);
    sel[i]->onClick = [this, i] { SelectItems(LST_SourceDBItems, i); };
    tgt[i]->onClick = [this, i] { SelectItems(LST_TargetDBItems, i); };
  }
}

int DatabaseEditTab::Box(const std::string& text, int style) { return ShowModelMessage(app_, text, style); }

void DatabaseEditTab::Load() {
  FillingLists = true;
  OPT_SourceDBType.SetValue(EditSourceKind::AvailableExternal, true);
  FillingLists = false;
  ClearTargetSide();
}

CDatabaseObject DatabaseEditTab::MakeObject(const std::string& description, int16_t sourceType,
                                            const std::string& file) const {
  // No section flags: the file's scan says which sections it holds.
  CDatabaseObject db;
  db.ParseDBInfo("0," + BlankOutCommasAndLineBreaks(description) + ",1," + std::to_string(sourceType) + ",None", file);
  return db;
}

int16_t DatabaseEditTab::FindAvailableEngineeringDB(const std::string& file) const {
  for (size_t i = 1; i <= available_.Count(); ++i)
    if (available_[i].FileName == file) return static_cast<int16_t>(i);
  return 0;
}

void DatabaseEditTab::ClearSourceSide() {
  LBL_SourceDBFileName.SetCaption("");
  LBL_SourceDBTitle.SetCaption("");
  CMB_SourceSection.Clear();
  LST_SourceDBItems.Clear();
  SourceItems.clear();
  SourceKind = 0;
}

void DatabaseEditTab::ClearTargetSide() {
  LBL_TargetDBFileName.SetCaption("");
  LBL_TargetDBTitle.SetCaption("");
  CMB_TargetSection.Clear();
  LST_TargetDBItems.Clear();
  TargetItems.clear();
  BTN_DeleteDB.SetEnabled(false);
  BTN_DeleteSection.SetEnabled(false);
  BTN_DeleteTargetItem.SetEnabled(false);
  UpdateTransferButtons();
}

void DatabaseEditTab::UpdateTransferButtons() {
  const bool ready = !LBL_SourceDBFileName.Caption().empty() && !LBL_TargetDBFileName.Caption().empty() &&
                     CountSelectedListItems(LST_SourceDBItems) > 0;
  BTN_TransferCopy.SetEnabled(ready);
  BTN_TransferMove.SetEnabled(ready && OPT_SourceDBType.Selected() != EditSourceKind::CurrentModel);
}

void DatabaseEditTab::SourceKindClick(int index) {
  BTN_SelectSourceDB.SetEnabled(false);
  switch (index) {
    case EditSourceKind::AvailableExternal:
    case EditSourceKind::OtherExternal:
      BTN_SelectSourceDB.SetEnabled(true);
      BTN_TransferCopy.SetEnabled(false);
      BTN_TransferMove.SetEnabled(false);
      ClearSourceSide();
      break;
    case EditSourceKind::CurrentModel: {
      ClearSourceSide();
      auto untitled = [&] {
        const std::string path = services_.ModelFilePath ? services_.ModelFilePath() : std::string("Untitled");
        return Upper(GetFileNameFromPath(path)) == "UNTITLED" || path.empty();
      };
      if (untitled() || (services_.ModelChanged && services_.ModelChanged())) {
        if (app_.Messages && !app_.BatchRunning) app_.Messages->Beep();
        const int answer = Box("The current model has changes that have not been saved. Only saved model sections "
                               "can be added. Do you want to save your model now?",
                               msg::YesNo | msg::Question);
        const bool saved = answer == msg::ResultYes && services_.SaveModel && services_.SaveModel();
        if (!saved || untitled()) {
          OPT_SourceDBType.SetValue(EditSourceKind::AvailableExternal, true);
          return;
        }
      }
      LBL_SourceDBFileName.SetCaption(services_.ModelFilePath());
      LBL_SourceDBTitle.SetCaption("Current Korvi Model");
      SourceKind = -2;
      SetSourceDatabase();
      break;
    }
    case EditSourceKind::LocalUser:
      ClearSourceSide();
      if (available_.Count() >= 2) {
        LBL_SourceDBFileName.SetCaption(available_[2].FileName);
        LBL_SourceDBTitle.SetCaption(available_[2].Description);
        SourceKind = 2;
        SetSourceDatabase();
      }
      break;
    default: break;
  }
  UpdateTransferButtons();
}

void DatabaseEditTab::FillSections(ComboBox& combo, const CDatabaseObject& db, bool componentTypes) {
  FillingLists = true;
  combo.Clear();
  for (const auto& [text, data] : db.FillDBSections(-1, db.FileName(), componentTypes)) {
    combo.AddItem(text);
    combo.SetItemData(combo.NewIndex(), data);
  }
  FillingLists = false;
}

void DatabaseEditTab::SetSourceDatabase() {
  if (SourceKind == -2) {
    SourceDatabase = MakeObject("Current Model", DBSourceCode::ModelFile, LBL_SourceDBFileName.Caption());
    FillSections(CMB_SourceSection, *SourceDatabase, false);
  } else if (SourceKind > 0 && available_.Valid(SourceKind)) {
    const AvailableDB& a = available_[static_cast<size_t>(SourceKind)];
    SourceDatabase = MakeObject(a.Description, a.SourceType, a.FileName);
    FillSections(CMB_SourceSection, *SourceDatabase, true);
  } else {
    return;
  }
  if (CMB_SourceSection.ListCount() > 0) CMB_SourceSection.SetListIndex(0);
}

void DatabaseEditTab::SelectSourceDB() {
  const int option = OPT_SourceDBType.Selected();
  if (option == EditSourceKind::AvailableExternal) {
    const std::string file = services_.SelectDatabase ? services_.SelectDatabase(available_, 3) : std::string();
    if (file.empty() || file == "None") return;
    LBL_SourceDBFileName.SetCaption(file);
    LBL_SourceDBTitle.SetCaption(GetDBFileDescription(file));
    SourceKind = FindAvailableEngineeringDB(file);
    if (SourceKind == 0) {
      CMB_SourceSection.Clear();
      LST_SourceDBItems.Clear();
      SourceItems.clear();
    } else {
      SetSourceDatabase();
    }
  } else if (option == EditSourceKind::OtherExternal) {
    const FileDialogAnswer answer = services_.OpenExternalFile ? services_.OpenExternalFile() : FileDialogAnswer{{}, {}, true};
    if (answer.Cancelled) return;
    if (!answer.Error.empty()) {
      Box("The following error occurred while selecting database:\r\n\r\n      " + answer.Error, msg::Exclamation);
      return;
    }
    LBL_SourceDBFileName.SetCaption(answer.File);
    LBL_SourceDBTitle.SetCaption(GetDBFileDescription(answer.File));
    SourceKind = -1;
    SourceDatabase = MakeObject(LBL_SourceDBTitle.Caption(), DBSourceCode::Internal, answer.File);
    if (!SourceDatabase->IsValidDBFile(app_.ApplicationTitle)) {
      Box(kNotValid, msg::Exclamation);
      ClearSourceSide();
      UpdateTransferButtons();
      SourceDatabase.reset();
      return;
    }
    FillSections(CMB_SourceSection, *SourceDatabase, true);
    if (CMB_SourceSection.ListCount() > 0) CMB_SourceSection.SetListIndex(0);
  }
  UpdateTransferButtons();
}

void DatabaseEditTab::SelectTargetDB() {
  const std::string file = services_.SelectDatabase ? services_.SelectDatabase(available_, 2) : std::string();
  if (file.empty() || file == "None") return;
  const std::string title = GetDBFileDescription(file);
  const int16_t entry = FindAvailableEngineeringDB(file);
  if (entry > 0 && available_[static_cast<size_t>(entry)].SourceType == DBSourceCode::SharedList) {
    if (app_.Messages && !app_.BatchRunning) app_.Messages->Beep();
    Box("You cannot edit an external database listed in the network shared Database.lib file.", msg::Exclamation);
    return;
  }
  LBL_TargetDBFileName.SetCaption(file);
  LBL_TargetDBTitle.SetCaption(title);
  SetTargetDatabase(false);
  UpdateTransferButtons();
}

void DatabaseEditTab::SetTargetDatabase(bool skipCheck) {
  TargetDatabase = MakeObject(TrimSpaces(LBL_TargetDBTitle.Caption()), DBSourceCode::Internal,
                              LBL_TargetDBFileName.Caption());
  if (!skipCheck) {
    if (!TargetDatabase->IsValidDBFile(app_.ApplicationTitle)) {
      Box(kNotValid, msg::Exclamation);
      ClearTargetSide();
      TargetDatabase.reset();
      return;
    }
    FillSections(CMB_TargetSection, *TargetDatabase, true);
    if (CMB_TargetSection.ListCount() > 0) CMB_TargetSection.SetListIndex(0);
  }
  BTN_DeleteDB.SetEnabled(true);
}

void DatabaseEditTab::AddNewDB() {
  const FileDialogAnswer answer = services_.CreateFile ? services_.CreateFile() : FileDialogAnswer{{}, {}, true};
  if (answer.Cancelled) return;
  if (!answer.Error.empty()) {
    Box("The following error occurred while creating database:\r\n\r\n      " + answer.Error, msg::Exclamation);
    return;
  }
  const std::optional<std::string> text = services_.AskDescription ? services_.AskDescription() : std::nullopt;
  if (text && !text->empty()) {
    ClearTargetSide();
    LBL_TargetDBFileName.SetCaption(answer.File);
    const std::string title = TrimSpaces(BlankOutCommasAndLineBreaks(*text));
    LBL_TargetDBTitle.SetCaption(title);
    std::error_code ec;
    if (!std::filesystem::exists(answer.File, ec)) {
      std::string error;
      if (!WriteFileAtomically(answer.File, title + "\r\n", &error)) {
        Box("The database file could not be created.\r\n\r\n" + error, msg::Exclamation);
        ClearTargetSide();
        return;
      }
    }
    SetTargetDatabase(true);
  }
  UpdateTransferButtons();
}

void DatabaseEditTab::SelectSectionEntry(ComboBox& combo, int32_t itemData) {
  for (int i = 0; i < combo.ListCount(); ++i)
    if (combo.ItemData(i) == itemData) {
      combo.SetListIndex(i);
      return;
    }
  if (combo.ListCount() > 0) combo.SetListIndex(0);
}

void DatabaseEditTab::ListSection(bool target) {
  ListBox& list = target ? LST_TargetDBItems : LST_SourceDBItems;
  ComboBox& combo = target ? CMB_TargetSection : CMB_SourceSection;
  std::vector<EditItem>& items = target ? TargetItems : SourceItems;
  const std::optional<CDatabaseObject>& db = target ? TargetDatabase : SourceDatabase;
  list.Clear();
  items.clear();
  const int32_t data = combo.ListIndex() >= 0 ? combo.ItemData(combo.ListIndex()) : 0;
  const EditSection section = EditSection::FromItemData(data);
  if (target) BTN_DeleteSection.SetEnabled(true);
  if (section.IsItemSection()) {
    if (db && !(section.Section == DBSection::Components && section.JctType == 0)) {
      const SectionItemList read = ReadSectionItemList(db->FileName(), section.Section, section.JctType);
      for (size_t k = 0; k < read.RawLines.size(); ++k) {
        items.push_back({read.RawLines[k], read.DisplayNames[k]});
        list.AddItem(read.DisplayNames[k]);
        list.SetItemData(list.NewIndex(), static_cast<int32_t>(k + 1));
      }
    }
    if (target) BTN_DeleteTargetItem.SetEnabled(!items.empty());
  } else {
    list.AddItem("All Data");
    list.SetItemData(list.NewIndex(), -1);
    list.SetSelected(list.NewIndex(), true);
    if (target) BTN_DeleteTargetItem.SetEnabled(false);
  }
  UpdateTransferButtons();
}

void DatabaseEditTab::SelectItems(ListBox& list, int mode) {
  for (int i = 0; i < list.ListCount(); ++i) {
    const bool v = mode == 0 ? true : mode == 1 ? false : !list.Selected(i);
    list.SetSelected(i, v);
  }
}

bool DatabaseEditTab::RewriteDatabaseSection(SectionEditMode mode, const std::string& file, int32_t sectionData) {
  const EditSection section = EditSection::FromItemData(sectionData);
  std::vector<EditItem> sourceItems;
  std::vector<int> deleted;
  if (mode == SectionEditMode::Copy) {
    for (int i = 0; i < LST_SourceDBItems.ListCount(); ++i)
      if (LST_SourceDBItems.Selected(i) && static_cast<size_t>(i) < SourceItems.size())
        sourceItems.push_back(SourceItems[static_cast<size_t>(i)]);
  } else if (mode == SectionEditMode::KeepUnselected) {
    for (int i = 0; i < LST_SourceDBItems.ListCount(); ++i)
      if (!LST_SourceDBItems.Selected(i) && static_cast<size_t>(i) < SourceItems.size())
        sourceItems.push_back(SourceItems[static_cast<size_t>(i)]);
  } else if (mode == SectionEditMode::DeleteItems) {
    for (int i = 0; i < LST_TargetDBItems.ListCount(); ++i)
      if (LST_TargetDBItems.Selected(i)) deleted.push_back(LST_TargetDBItems.ItemData(i));
  }
  std::string error;
  const std::string sourcePath = SourceDatabase ? SourceDatabase->FileName() : std::string();
  const bool written = RewriteEditedSection(mode, file, section, sourceItems, deleted, sourcePath, error, services_.WriteFile);
  // A file that could not be read or written is reported; it is unchanged.
  if (!written && !error.empty()) Box("The database file was not changed.\r\n\r\n" + error, msg::Exclamation);
  if (!LBL_TargetDBFileName.Caption().empty()) {
    SetTargetDatabase(false);
    if (TargetDatabase) SelectSectionEntry(CMB_TargetSection, sectionData);
  }
  return written;
}

void DatabaseEditTab::Transfer(int index) {
  const std::string source = LBL_SourceDBFileName.Caption();
  const std::string target = LBL_TargetDBFileName.Caption();
  if (Upper(source) == Upper(target)) {
    if (app_.Messages && !app_.BatchRunning) app_.Messages->Beep();
    Box("The source and target databases are the same.", msg::Exclamation);
    return;
  }
  const int32_t section = CMB_SourceSection.ListIndex() >= 0 ? CMB_SourceSection.ItemData(CMB_SourceSection.ListIndex()) : 0;
  const bool copied = RewriteDatabaseSection(SectionEditMode::Copy, target, section);
  // A move takes the items out of the source only once the target holds them.
  if (index == 1 && copied && OPT_SourceDBType.Selected() != EditSourceKind::CurrentModel) {
    RewriteDatabaseSection(SectionEditMode::KeepUnselected, source, section);
    if (SourceDatabase) {
      FillSections(CMB_SourceSection, *SourceDatabase, true);
      if (CMB_SourceSection.ListCount() > 0) SelectSectionEntry(CMB_SourceSection, section);
      else {
        LST_SourceDBItems.Clear();
        SourceItems.clear();
      }
    }
  }
  ChangesMade = true;
  UpdateTransferButtons();
}

void DatabaseEditTab::DeleteTargetItems() {
  if (CountSelectedListItems(LST_TargetDBItems) == 0) return;
  std::vector<std::string> names;
  for (int i = 0; i < LST_TargetDBItems.ListCount(); ++i)
    if (LST_TargetDBItems.Selected(i)) names.push_back(LST_TargetDBItems.List(i));
  if (!services_.ConfirmDeleteItems || !services_.ConfirmDeleteItems(names)) return;
  const int32_t section = CMB_TargetSection.ListIndex() >= 0 ? CMB_TargetSection.ItemData(CMB_TargetSection.ListIndex()) : 0;
  RewriteDatabaseSection(SectionEditMode::DeleteItems, LBL_TargetDBFileName.Caption(), section);
  ChangesMade = true;
}

void DatabaseEditTab::DeleteSection() {
  if (CMB_TargetSection.ListCount() == 0 || CMB_TargetSection.ListIndex() < 0) return;
  const int i = CMB_TargetSection.ListIndex();
  if (Box("Are you sure you want to delete the following section?\r\n\r\n" + CMB_TargetSection.List(i),
          msg::YesNo | msg::Question) != msg::ResultYes)
    return;
  RewriteDatabaseSection(SectionEditMode::DeleteSection, LBL_TargetDBFileName.Caption(), CMB_TargetSection.ItemData(i));
  ChangesMade = true;
}

void DatabaseEditTab::DeleteDB() {
  if (Box("Are you sure you want to delete the selected database?\r\n\r\n" + LBL_TargetDBTitle.Caption() + "\r\n" +
              LBL_TargetDBFileName.Caption(),
          msg::YesNo | msg::Question) != msg::ResultYes)
    return;
  std::error_code ec;
  std::filesystem::remove(LBL_TargetDBFileName.Caption(), ec);
  ClearTargetSide();
  TargetDatabase.reset();
  ChangesMade = true;
}

}  // namespace korvi
