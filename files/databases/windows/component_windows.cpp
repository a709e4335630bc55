#include "files/databases/windows/component_windows.h"

#include <algorithm>
#include <map>

#include "common/support/messages.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/databases/component_writers.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_type.h"
#include "model/junctions/valves/jct_valve.h"

namespace korvi {

namespace {

int AskUser(const AppContext& app, const std::string& text, int style) {
  if (app.Messages == nullptr) return msg::ResultNo;
  app.Messages->SetDefaultPointer();
  return app.Messages->Box(text, style, app.ApplicationTitle);
}

void Fill(ListControl& list, const std::vector<std::pair<std::string, int32_t>>& items) {
  list.Clear();
  for (const auto& [text, data] : items) {
    list.AddItem(text);
    list.SetItemData(list.NewIndex(), data);
  }
}

}  // namespace

std::vector<std::pair<std::string, int32_t>> WritableEngineeringDatabases(const DatabaseTable& table, int16_t section,
                                                                          bool includeLocalUser) {
  std::vector<std::pair<std::string, int32_t>> items;
  for (int16_t i = 1; i <= table.DatabaseCount(); ++i) {
    const CDatabaseObject& db = *table.Database(i);
    if (db.DBCategory() != DBCategoryCode::Engineering) continue;
    const int16_t source = db.DBSourceType();
    if (source != DBSourceCode::LocalUser && source != DBSourceCode::UserList) continue;
    if (section == 0 || db.IsDBFieldConnected(section) || (source == DBSourceCode::LocalUser && includeLocalUser))
      items.emplace_back(db.Description(), i);
  }
  return items;
}

// ================================================================ Add to Database

AddToDatabaseForm::AddToDatabaseForm(DatabaseLibraries& libs, ComponentWindowServices services,
                                     int16_t referenceJctIndex)
    : Form("DataAddForm"), libs_(libs), services_(std::move(services)), jctIndex_(referenceJctIndex) {
  SetCaption("Add Component to Database");
  SetHelpContextId(510);
  for (Control* c : std::initializer_list<Control*>{&CMB_DataBase, &TXT_Name, &LBL_JctType, &LBL_JctNumber,
                                                    &LBL_JctName, &LST_ExistingComponents, &BTN_OK, &BTN_Cancel})
    AddControl(*c);
  BTN_OK.SetCaption("&OK");
  BTN_Cancel.SetCaption("Cancel");
  CMB_DataBase.onClick = [this] {
    if (loading_) return;
    CJctCommon* j = Reference();
    const int32_t db = CMB_DataBase.ListIndex() >= 0 ? CMB_DataBase.ItemData(CMB_DataBase.ListIndex()) : 0;
    if (j) Fill(LST_ExistingComponents, FillCustomJctList(libs_, static_cast<int16_t>(db), j->JctType, true));
  };
  LST_ExistingComponents.onClick = [this] {
    if (LST_ExistingComponents.ListIndex() >= 0)
      TXT_Name.SetText(LST_ExistingComponents.List(LST_ExistingComponents.ListIndex()));
  };
  BTN_OK.onClick = [this] { Ok(); };
  BTN_Cancel.onClick = [this] { Unload(); };
}

CJctCommon* AddToDatabaseForm::Reference() const {
  return services_.Junctions ? services_.Junctions->Junction(jctIndex_) : nullptr;
}

void AddToDatabaseForm::OnLoad() {
  loading_ = true;
  Fill(CMB_DataBase, WritableEngineeringDatabases(libs_.Ctx.Table, DBSection::Components, true));
  loading_ = false;
  if (CMB_DataBase.ListCount() > 0) CMB_DataBase.SetListIndex(0);
  if (CJctCommon* j = Reference()) {
    LBL_JctType.SetCaption(GetJctTypeName(j->JctType));
    LBL_JctNumber.SetCaption(std::to_string(j->Number()));
    LBL_JctName.SetCaption(j->Name());
    TXT_Name.SetText(j->Name());
  }
}

void AddToDatabaseForm::Ok() {
  const AppContext& app = libs_.Ctx.App;
  CJctCommon* j = Reference();
  if (TrimSpaces(TXT_Name.Text()).empty()) {
    if (app.Messages) app.Messages->Beep();
    ShowMessage(app, "Name not entered.", msg::Information);
    return;
  }
  const std::string name = BlankOutCommasAndLineBreaks(TXT_Name.Text());
  if (FindCustomJctIndex(libs_, name) > 0) {
    ShowMessage(app, "That custom name is already in use. Please choose another name.", msg::Exclamation);
    return;
  }
  const int32_t db = CMB_DataBase.ListIndex() >= 0 ? CMB_DataBase.ItemData(CMB_DataBase.ListIndex()) : 0;
  if (db == 0 || j == nullptr) {
    ShowMessage(app, "There is no writable database to store the component in.", msg::Exclamation);
    return;
  }
  // A valve's component holds its own loss data, not a handbook link.
  if (j->JctType == JctTypeNum::Valve && j->SpecificJunctionType()) j->SpecificJunctionType()->SetValveSource(1);
  if (j->JctType == JctTypeNum::Valve && j->JValve()) j->JValve()->AddLossIndex = 0;
  std::string written = TXT_Name.Text();
  int16_t status = 0;
  AddCustomComponentToDatabase(libs_, static_cast<int16_t>(db), *j, services_.RawData, written, 0, status);
  if (status != 0) return;
  j->CustomName = written;
  Added = true;
  Unload();
}

// ================================================================ Edit Component

EditComponentForm::EditComponentForm(DatabaseLibraries& libs, ComponentWindowServices services)
    : Form("EditComponentForm"), libs_(libs), services_(std::move(services)) {
  SetCaption("Component Database");
  SetHelpContextId(513);
  for (Control* c : std::initializer_list<Control*>{&CMB_DataBase, &TVW_JunctionTypes, &BTN_EditData,
                                                    &BTN_ChangeName, &BTN_DeleteSelected, &BTN_Close})
    AddControl(*c);
  BTN_EditData.SetCaption("Edi&t Data...");
  BTN_ChangeName.SetCaption("Change &Name...");
  BTN_DeleteSelected.SetCaption("&Delete");
  BTN_Close.SetCaption("&Close");
  CMB_DataBase.onClick = [this] {
    if (!loading_) BuildTree();
  };
  BTN_EditData.onClick = [this] { EditData(); };
  BTN_ChangeName.onClick = [this] { ChangeName(); };
  BTN_DeleteSelected.onClick = [this] { DeleteSelected(); };
  BTN_Close.onClick = [this] { Unload(); };
}

void EditComponentForm::OnLoad() {
  loading_ = true;
  Fill(CMB_DataBase, WritableEngineeringDatabases(libs_.Ctx.Table, DBSection::Components, true));
  loading_ = false;
  if (CMB_DataBase.ListCount() > 0) CMB_DataBase.SetListIndex(0);
}

int EditComponentForm::Ask(const std::string& text, int style) { return AskUser(libs_.Ctx.App, text, style); }

int16_t EditComponentForm::ChosenDatabase() const {
  return CMB_DataBase.ListIndex() >= 0 ? static_cast<int16_t>(CMB_DataBase.ItemData(CMB_DataBase.ListIndex())) : 0;
}

int32_t EditComponentForm::SelectedComponent() const {
  const TreeNode* node = TVW_JunctionTypes.SelectedItem();
  if (node == nullptr || node->Key().rfind("J#", 0) != 0) return 0;
  return TextToLong(RemoveLeftChars(node->Key(), 2));
}

void EditComponentForm::BuildTree() {
  const int16_t db = ChosenDatabase();
  if (db == 0) return;
  TVW_JunctionTypes.Clear();
  std::map<int16_t, int> counts;
  for (int16_t t : AvailableJctTypes()) TVW_JunctionTypes.Add("", tvw::Last, "X" + GetJctTypeName(t), GetJctTypeName(t));
  for (int32_t i = 1; i <= libs_.CustomComponentCount(); ++i) {
    const CCustomJct& c = *libs_.Component(i);
    if (c.DBSourceNum != db || !IsJctTypeAvailable(c.JctType)) continue;
    TVW_JunctionTypes.Add("X" + GetJctTypeName(c.JctType), tvw::Child, "J#" + std::to_string(i), c.CustomName);
    ++counts[c.JctType];
  }
  for (int16_t t : AvailableJctTypes()) {
    TreeNode& node = TVW_JunctionTypes.NodeByKey("X" + GetJctTypeName(t));
    if (counts[t] == 0) {
      TVW_JunctionTypes.Remove(node);
    } else {
      node.SetText(GetJctTypeName(t) + " (" + std::to_string(counts[t]) + ")");
    }
  }
  const bool any = TVW_JunctionTypes.Count() > 0;
  BTN_EditData.SetEnabled(any);
  BTN_ChangeName.SetEnabled(any);
  BTN_DeleteSelected.SetEnabled(any);
}

void EditComponentForm::ChangeName() {
  TreeNode* node = TVW_JunctionTypes.SelectedItem();
  if (node == nullptr) {
    ShowMessage(libs_.Ctx.App, "First select a component to rename.", msg::Information);
    return;
  }
  const int32_t p = SelectedComponent();
  if (p == 0 || !services_.AskName) return;
  const int16_t type = libs_.Component(p)->JctType;
  const std::string typeName = GetJctTypeName(type);
  const auto name = services_.AskName("Custom " + typeName + " Name", typeName + " Name:", node->Text());
  if (!name || name->empty()) return;
  int16_t status = 0;
  RenameCustomComponentInDatabase(libs_, ChosenDatabase(), node->Text(), *name, type, status);
  // The node shows what the file holds: a refused or failed rename keeps the old name.
  if (status == 0) node->SetText(*name);
}

void EditComponentForm::DeleteSelected() {
  TreeNode* node = TVW_JunctionTypes.SelectedItem();
  if (node == nullptr) {
    ShowMessage(libs_.Ctx.App, "First select a component to delete.", msg::Information);
    return;
  }
  const int32_t p = SelectedComponent();
  if (p == 0) return;
  if (Ask("Do you want to permanently delete the following component from the database?\r\n\r\n" + node->Text(),
          msg::YesNo | msg::Question | msg::DefaultButton2) != msg::ResultYes)
    return;
  int16_t status = 0;
  DeleteCustomComponentFromDatabase(libs_, ChosenDatabase(), node->Text(), libs_.Component(p)->JctType, status, true);
  BuildTree();
}

void EditComponentForm::EditData() {
  const int32_t p = SelectedComponent();
  if (p == 0 || services_.Junctions == nullptr || !services_.EditComponentData) return;
  JunctionCollection& jcts = *services_.Junctions;
  int16_t type = libs_.Component(p)->JctType, status = 0;
  CJctCommon* scratch = jcts.AddJunction(std::string(), 0, type, false, status);
  if (scratch == nullptr) return;
  if (!services_.EditComponentData(*scratch, p)) return;
  if (!scratch->IsJctDefined(true, false)) {
    ShowMessage(libs_.Ctx.App, "The junction cannot be updated because it is lacking required data.",
                msg::Information);
    return;
  }
  if (scratch->CustomName != "None") return;  // nothing changed
  if (Ask("The junction data has been changed. Would you like to update the database file?",
          msg::YesNo | msg::Question) != msg::ResultYes)
    return;
  const std::string name = libs_.Component(p)->CustomName;
  ChangeCustomComponentInDatabase(libs_, ChosenDatabase(), *scratch, services_.RawData, name, status);
  // The junctions take the component's new data only when the file holds them.
  if (status != 0) return;
  std::vector<int16_t> list;
  for (int16_t i = 1; i <= jcts.JunctionCount(); ++i) {
    const CJctCommon* j = jcts.Junction(i);
    if (j && j->JctType == scratch->JctType && j->CustomName == name) list.push_back(i);
  }
  if (list.empty()) return;
  if (Ask("Do you want to update the junctions in the current scenario with the new data?",
          msg::YesNo | msg::Question) != msg::ResultYes)
    return;
  if (services_.ConfirmClearResults && services_.ConfirmClearResults()) return;
  if (services_.ClearResults) services_.ClearResults();
  ApplyCustomJctToJunctions(libs_, jcts, services_.Apply, p, list, false, true);
  if (services_.MarkModelChanged) services_.MarkModelChanged();
}

// ================================================================ Database Verification

namespace VerificationAction {
std::string Text(int16_t code) {
  switch (code) {
    case KeepName: return "Keep Name";
    case UpdateJunction: return "Update Junction";
    case AddToDatabase: return "Add To Database";
    default: return "Disconnect";
  }
}
int16_t Code(const std::string& text) {
  for (int16_t c = 0; c <= 3; ++c)
    if (Text(c) == text) return c;
  return 0;
}
}  // namespace VerificationAction

DatabaseVerificationForm::DatabaseVerificationForm(DatabaseLibraries& libs, ComponentWindowServices services)
    : Form("DatabaseVerificationForm"), libs_(libs), services_(std::move(services)) {
  SetCaption("Database Verification");
  SetHelpContextId(584);
  Move(0, 0, 9600, 6360);
  auto place = [this](Control& c, Twips l, Twips t, Twips w, Twips h, Control* container = nullptr) {
    AddControl(c);
    if (container) c.SetContainer(container);
    c.Move(l, t, w, h);
  };
  LBL_Header.SetCaption("The Following Items Were Not Found In or Were Different Than the Database:");
  place(LBL_Header, 120, 120, 9240, 255);
  place(GRD_Objects, 120, 420, 9240, 3600);
  struct Group {
    Frame* frame;
    const char* caption;
    Label* label;
    ComboBox* combo;
    Button* apply;
    const char* applyCaption;
  } groups[2] = {{&FRM_SetAllChanged, "Items Different Than Database", &LBL_SetAllChanged, &CMB_SetAllChanged,
                  &BTN_SetAllChanged, "A&pply"},
                 {&FRM_SetAllNoFound, "Items Not Found In Database", &LBL_SetAllNotFound, &CMB_SetAllNotFound,
                  &BTN_SetAllNotFound, "&Apply"}};
  for (int g = 0; g < 2; ++g) {
    Group& x = groups[g];
    x.frame->SetCaption(x.caption);
    place(*x.frame, 120 + 4680 * g, 4140, 4560, 840);
    x.label->SetCaption("Set All Items To:");
    place(*x.label, 120, 390, 1440, 255, x.frame);
    x.combo->SetStyle(2);
    place(*x.combo, 1560, 360, 1800, 315, x.frame);
    x.apply->SetCaption(x.applyCaption);
    place(*x.apply, 3480, 330, 960, 375, x.frame);
  }
  BTN_OK.SetCaption("&Perform Action");
  place(BTN_OK, 120, 5160, 1800, 375);
  BTN_Cancel.SetCaption("&Cancel Load");
  place(BTN_Cancel, 2040, 5160, 1800, 375);
  BTN_Help.SetCaption("&Help");
  place(BTN_Help, 8160, 5160, 1200, 375);
  BTN_Help.onClick = [this] {
    if (services_.ShowHelpTopic) services_.ShowHelpTopic(584);
  };
  BTN_SetAllChanged.onClick = [this] { SetAll(1); };
  BTN_SetAllNotFound.onClick = [this] { SetAll(2); };
  BTN_OK.onClick = [this] { PerformAction(); };
  BTN_Cancel.onClick = [this] {
    Cancelled = true;
    Hide();
  };
  GRD_Objects.onBeforeEdit = [this](int32_t r, int32_t c, bool& cancel) {
    if (c != 0) {
      cancel = true;
      return;
    }
    const CJctCommon* j = services_.Junctions ? services_.Junctions->Junction(
                                                    static_cast<int16_t>(GRD_Objects.RowData(r)))
                                              : nullptr;
    const bool changed = j && j->CustomJctStatusFlag == 1;
    GRD_Objects.SetComboList(changed ? "Update Junction|Disconnect" : "Add To Database|Disconnect|Keep Name");
  };
}

void DatabaseVerificationForm::OnLoad() {
  CMB_SetAllChanged.Clear();
  for (int16_t code : {VerificationAction::UpdateJunction, VerificationAction::Disconnect}) {
    CMB_SetAllChanged.AddItem(VerificationAction::Text(code));
    CMB_SetAllChanged.SetItemData(CMB_SetAllChanged.NewIndex(), code);
  }
  CMB_SetAllChanged.SetListIndex(0);
  CMB_SetAllNotFound.Clear();
  for (int16_t code : {VerificationAction::AddToDatabase, VerificationAction::Disconnect, VerificationAction::KeepName}) {
    CMB_SetAllNotFound.AddItem(VerificationAction::Text(code));
    CMB_SetAllNotFound.SetItemData(CMB_SetAllNotFound.NewIndex(), code);
  }
  CMB_SetAllNotFound.SetListIndex(2);

  std::vector<std::pair<int16_t, int16_t>> order;  // number, index
  if (services_.Junctions) {
    for (int16_t i = 1; i <= services_.Junctions->JunctionCount(); ++i)
      order.emplace_back(services_.Junctions->Junction(i)->Number(), i);
  }
  std::stable_sort(order.begin(), order.end());
  GRD_Objects.SetCols(6);
  GRD_Objects.SetRows(1);
  GRD_Objects.SetFixedRows(1);
  const char* headers[] = {"Action", "Status", "Custom\r\nName", "Jct #", "Jct\r\nType", "Jct\r\nName"};
  for (int c = 0; c < 6; ++c) GRD_Objects.SetTextMatrix(0, c, headers[c]);
  for (const auto& [number, index] : order) {
    const CJctCommon& j = *services_.Junctions->Junction(index);
    if (j.CustomJctStatusFlag == 0) continue;
    const int32_t r = GRD_Objects.Rows();
    GRD_Objects.SetRows(r + 1);
    const bool changed = j.CustomJctStatusFlag == 1;
    GRD_Objects.SetTextMatrix(r, 0, changed ? "Update Junction" : "Keep Name");
    GRD_Objects.SetTextMatrix(r, 1, changed ? "Data Changed" : "Not In Database");
    GRD_Objects.SetTextMatrix(r, 2, j.CustomName);
    GRD_Objects.SetTextMatrix(r, 3, "J" + std::to_string(number));
    GRD_Objects.SetTextMatrix(r, 4, GetJctTypeName(j.JctType));
    GRD_Objects.SetTextMatrix(r, 5, j.Name());
    GRD_Objects.SetRowData(r, index);
  }
  // Every column is a data column (the actions are edited in column 0); the
  // header row holds two lines, the action column is 1700 twips wide and
  // the others fit their longest text.
  GRD_Objects.SetFixedCols(0);
  GRD_Objects.SetRowHeight(0, 425);
  GRD_Objects.SetColWidth(0, 1700);
  for (int32_t c = 1; c < 6; ++c) {
    size_t longest = 0;
    for (int32_t r = 0; r < GRD_Objects.Rows(); ++r) {
      const std::string text = GRD_Objects.TextMatrix(r, c);
      for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find("\r\n", start), text.size());
        longest = std::max(longest, end - start);
        start = end + 2;
      }
    }
    GRD_Objects.SetColWidth(c, static_cast<GridTwips>(std::max<size_t>(longest, 4) * 80 + 180));
  }
}

void DatabaseVerificationForm::SetAll(int16_t mark) {
  ComboBox& box = mark == 1 ? CMB_SetAllChanged : CMB_SetAllNotFound;
  if (box.ListIndex() < 0 || services_.Junctions == nullptr) return;
  const std::string text = VerificationAction::Text(static_cast<int16_t>(box.ItemData(box.ListIndex())));
  for (int32_t r = 1; r < GRD_Objects.Rows(); ++r) {
    const CJctCommon* j = services_.Junctions->Junction(static_cast<int16_t>(GRD_Objects.RowData(r)));
    if (j && j->CustomJctStatusFlag == mark) GRD_Objects.SetTextMatrix(r, 0, text);
  }
}

void DatabaseVerificationForm::PerformAction() {
  if (services_.Junctions == nullptr) return;
  JunctionCollection& jcts = *services_.Junctions;
  bool modelChanged = false, clear = false;
  std::vector<std::pair<std::string, std::vector<int16_t>>> groups;
  for (int32_t r = 1; r < GRD_Objects.Rows(); ++r) {
    const int16_t index = static_cast<int16_t>(GRD_Objects.RowData(r));
    CJctCommon* j = jcts.Junction(index);
    if (j == nullptr) continue;
    const int16_t code = VerificationAction::Code(GRD_Objects.TextMatrix(r, 0));
    if (code == VerificationAction::Disconnect) {
      j->CustomName = "None";
      j->CustomJctStatusFlag = 0;
      modelChanged = true;
    } else if (code == VerificationAction::UpdateJunction || code == VerificationAction::AddToDatabase) {
      auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == j->CustomName; });
      if (it == groups.end()) it = groups.insert(groups.end(), {j->CustomName, {}});
      it->second.push_back(index);
      if (code == VerificationAction::UpdateJunction) clear = modelChanged = true;
    }
  }
  if (clear) {
    if (services_.ConfirmClearResults && services_.ConfirmClearResults()) return;
    if (services_.ClearResults) services_.ClearResults();
  }
  Hide();
  if (modelChanged && services_.MarkModelChanged) services_.MarkModelChanged();
  for (const auto& [name, indices] : groups) {
    const int32_t p = FindCustomJctIndex(libs_, name);
    if (p > 0) {
      ApplyCustomJctToJunctions(libs_, jcts, services_.Apply, p, indices, true, true);
      for (int16_t i : indices) jcts.Junction(i)->CustomJctStatusFlag = 0;
    } else if (!indices.empty() && indices.front() > 0) {
      std::string written = name;
      int16_t status = 0;
      AddCustomComponentToDatabase(libs_, 2, *jcts.Junction(indices.front()), services_.RawData, written, 0, status);
      if (status == 0)
        for (int16_t i : indices) jcts.Junction(i)->CustomJctStatusFlag = 0;
    }
  }
  Cancelled = false;
}

}  // namespace korvi
