#include "files/databases/windows/database_manager_form.h"

#include "common/files/file_paths.h"
#include "common/files/keyed_reader.h"
#include "common/files/scrambler.h"
#include "common/files/text_file.h"
#include "common/controls/grid_ops.h"
#include "common/controls/sorted_index_lists.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/databases/database_file.h"

namespace korvi {

namespace {

constexpr const char* kVozirDescription = "Vozir Cost Information";

PictureId EngineeringImage(int16_t source) {
  return source == 1 ? DBImage::EngineeringInternal : source == 2 ? DBImage::EngineeringLocal
                                                                  : DBImage::EngineeringExternal;
}
PictureId CostImage(int16_t source) {
  return source == 1 ? DBImage::CostInternal : source == 2 ? DBImage::CostLocal : DBImage::CostExternal;
}
PictureId EnergyImage(int16_t source, bool connected) {
  if (source == 2) return DBImage::EnergyLocal;
  return connected && source == 1 ? DBImage::EnergyInternal : DBImage::EnergyExternal;
}

bool IsCostCategory(int16_t category) {
  return category == DBCategoryCode::Cost || category == DBCategoryCode::MeansCost;
}

//! Multiplier slot of a grid cell (rows 1 to 3, columns 1 to 3).
int16_t MultiplierSlot(int32_t row, int32_t col) {
  static const int16_t slots[3][3] = {{1, 2, 3}, {4, 5, 6}, {8, 9, 10}};
  return slots[row - 1][col - 1];
}

}  // namespace

namespace {

void Place(Form& f, Control& c, Twips l, Twips t, Twips w, Twips h, Control* container = nullptr, int page = -1) {
  f.AddControl(c);
  if (container) c.SetContainer(container, page);
  c.Move(l, t, w, h);
}

//! Adds a pop-up band of one menu with its tools.
void AddPopupBand(CommandBar& bar, const std::string& name,
                  std::initializer_list<std::pair<int32_t, const char*>> tools) {
  Band band;
  band.name = name;
  band.caption = name;
  band.type = cbr::BandType::Popup;
  const int b = bar.AddBand(band);
  for (const auto& [id, caption] : tools) {
    ToolDefinition def;
    def.id = id;
    def.name = name + std::to_string(id);
    def.caption = caption;
    bar.DefineTool(def);
    ToolCopy copy;
    copy.id = id;
    bar.AddToolToBand(b, copy);
  }
}

}  // namespace

void DatabaseManagerForm::LayOut() {
  Move(0, 0, 10380, 8160);
  Place(*this, TAB_Databases, 120, 120, 10020, 6840);
  TAB_Databases.AddTab("  &Connect to Database  ");
  TAB_Databases.AddTab("  Cost Database Info  ");
  TAB_Databases.AddTab("  Associa&tions  ");
  TAB_Databases.AddTab("  &Edit Database  ");
  Frame* folders[4] = {&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3};
  for (int t = 0; t < 4; ++t) Place(*this, *folders[t], 60, 60, 9840, 6300, &TAB_Databases, t);

  // Tab 0: the available tree above, the connected tree and its sections below.
  Frame* f0 = &FRM_TabFolder0;
  LBL_AvailableDB.SetCaption("Available Data&bases:");
  Place(*this, LBL_AvailableDB, 120, 240, 3000, 255, f0);
  Place(*this, TVW_AvailableDB, 120, 540, 4800, 2640, f0);
  Button* expand[2] = {&BTN_ExpandTree0, &BTN_ExpandTree1};
  Button* node[2] = {&BTN_ExpandNode0, &BTN_ExpandNode1};
  Button* collapse[2] = {&BTN_CollapseTree0, &BTN_CollapseTree1};
  for (int i = 0; i < 2; ++i) {
    const Twips top = i == 0 ? 180 : 4020;
    expand[i]->SetCaption("++");
    expand[i]->SetToolTipText("Expand All");
    node[i]->SetCaption("+");
    node[i]->SetToolTipText("Expand Selected Branch");
    collapse[i]->SetCaption("-");
    collapse[i]->SetToolTipText("Collapse All");
    Place(*this, *expand[i], 3840, top, 360, 330, f0);
    Place(*this, *node[i], 4200, top, 360, 330, f0);
    Place(*this, *collapse[i], 4560, top, 360, 330, f0);
    // Made visible when the window loads.
    for (Button* b : {expand[i], node[i], collapse[i]}) b->SetVisible(false);
  }
  LBL_FileNameTitle.SetCaption("Filename:");
  Place(*this, LBL_FileNameTitle, 120, 3300, 840, 255, f0);
  LBL_FileName.SetCaption("Name");
  Place(*this, LBL_FileName, 960, 3300, 8760, 255, f0);
  Place(*this, BTN_AddConnection, 120, 3630, 2520, 375, f0);
  Place(*this, BTN_DisconnectDB, 2760, 3630, 2160, 375, f0);
  LBL_ConnectedDB.SetCaption("Co&nnected Databases:");
  Place(*this, LBL_ConnectedDB, 120, 4080, 3000, 255, f0);
  Place(*this, TVW_ConnectedDB, 120, 4380, 4800, 1800, f0);
  LBL_DBSelections.SetCaption("Database &Sections (Select Desired Sections):");
  Place(*this, LBL_DBSelections, 5160, 4080, 4560, 255, f0);
  Place(*this, LST_ConnectedDB, 5160, 4380, 4560, 1800, f0);
  Place(*this, BTN_Content, 5160, 540, 2520, 375, f0);
  BTN_AddRemove.SetCaption("E&dit Available List    ");
  Place(*this, BTN_AddRemove, 5160, 990, 2520, 375, f0);
  Place(*this, PIC_ButtonAddRemove, 7380, 1080, 180, 195, f0);
  Place(*this, BTN_SetDefaults, 5160, 1440, 2520, 375, f0);
  Place(*this, BTN_UserDefaults, 5160, 1890, 2520, 375, f0);
  struct Legend {
    Label* label;
    const char* caption;
    Color back;
  } legend[3] = {{&LBL_DBInternalColor, "QEB Internal Database (Read-Only)", Rgb(255, 255, 0)},
                 {&LBL_DBExternalColor, "External Database (Read-Only)", Rgb(0, 255, 255)},
                 {&LBL_DBLocalUserColor, "Local User Database", Rgb(0, 255, 0)}};
  for (int i = 0; i < 3; ++i) {
    legend[i].label->SetCaption(legend[i].caption);
    legend[i].label->SetBackColor(legend[i].back);
    legend[i].label->SetForeColor(colors::WindowText);
    Place(*this, *legend[i].label, 5160, 2460 + 300 * i, 3000, 255, f0);
  }
  // Placed by the designer but hidden: their commands are on the ABR_AddDB menu.
  Button* hidden[4] = {&BTN_AddEngineeringDB, &BTN_AddCostDB, &BTN_AddEnergyCostDB, &BTN_RemoveAvailableDB};
  for (int i = 0; i < 4; ++i) {
    Place(*this, *hidden[i], 7920, 540 + 450 * i, 1800, 375, f0);
    hidden[i]->SetVisible(false);
  }

  // Tab 1: the connected cost databases and the multipliers of the one picked.
  Frame* f1 = &FRM_TabFolder1;
  LBL_CostDatabases.SetCaption("&Connected Cost Databases:");
  Place(*this, LBL_CostDatabases, 120, 240, 3600, 255, f1);
  Place(*this, LST_CostDatabases, 120, 540, 4080, 2520, f1);
  LBL_Global.SetCaption("Multipliers on Cost Items:");
  Place(*this, LBL_Global, 4440, 240, 3600, 255, f1);
  Place(*this, GRD_GlobalMultipliers, 4440, 540, 5280, 1680, f1);
  Place(*this, BTN_UserCostUnity, 4440, 2340, 2880, 375, f1);
  LBL_ScaleTableFlags.SetCaption("Treat Scale Tables As Discrete For:");
  Place(*this, LBL_ScaleTableFlags, 120, 3360, 4800, 255, f1);
  Place(*this, CHK_ScaleTableFlags1, 360, 3660, 4200, 255, f1);
  Place(*this, CHK_ScaleTableFlags2, 360, 3960, 4200, 255, f1);
  LBL_Comment.SetCaption(
      "If the box is checked then all tables of that type in this cost database will use the next higher cost in "
      "the table, if an exact match is not found. This will only be done for non-recurring items while in the "
      "discrete optimization phase of the analysis.");
  LBL_Comment.SetWordWrap(true);
  Place(*this, LBL_Comment, 120, 4380, 9600, 720, f1);

  LayOutEditTab();

  // Outside the tabs.
  Place(*this, BTN_SameAsParent, 120, 7080, 2160, 375);
  Place(*this, PIC_ButtonImage, 2040, 7170, 180, 195);
  BTN_Help.SetCaption("&Help");
  Place(*this, BTN_Help, 7080, 7080, 1440, 375);
  BTN_Close.SetCancel(true);
  Place(*this, BTN_Close, 8700, 7080, 1440, 375);
}

void DatabaseManagerForm::LayOutEditTab() {
  DatabaseEditTab& e = EditTab;
  Frame* f3 = &FRM_TabFolder3;
  FRM_SourceDB.SetCaption("Source Database");
  Place(*this, FRM_SourceDB, 120, 120, 4440, 6060, f3);
  e.BTN_TransferCopy.SetCaption(">>  &Copy  >>");
  Place(*this, e.BTN_TransferCopy, 4620, 2520, 1080, 375, f3);
  e.BTN_TransferMove.SetCaption(">>  &Move  >>");
  Place(*this, e.BTN_TransferMove, 4620, 3000, 1080, 375, f3);
  FRM_EditDB.SetCaption("Changing Database");
  Place(*this, FRM_EditDB, 5760, 120, 3960, 6060, f3);

  Frame* src = &FRM_SourceDB;
  AddControl(e.OPT_SourceDBType);
  e.OPT_SourceDBType.SetContainer(src);
  e.OPT_SourceDBType.SetButtonGeometry(0, 120, 300, 2400, 255);
  e.OPT_SourceDBType.SetButtonGeometry(1, 120, 570, 2400, 255);
  e.OPT_SourceDBType.SetButtonGeometry(2, 2580, 300, 1800, 255);
  e.OPT_SourceDBType.SetButtonGeometry(3, 2580, 570, 1800, 255);
  e.BTN_SelectSourceDB.SetCaption("&Select Database...");
  Place(*this, e.BTN_SelectSourceDB, 120, 930, 2160, 375, src);
  Place(*this, e.LBL_SourceDBFileName, 120, 1410, 4200, 255, src);
  Place(*this, e.LBL_SourceDBTitle, 120, 1680, 4200, 255, src);
  Place(*this, e.CMB_SourceSection, 120, 2040, 4200, 315, src);
  Place(*this, e.LST_SourceDBItems, 120, 2460, 4200, 3000, src);
  const char* sourceSel[3] = {"A&ll", "No&ne", "In&vert"};
  Button* sourceButtons[3] = {&e.BTN_SelSource0, &e.BTN_SelSource1, &e.BTN_SelSource2};
  for (int i = 0; i < 3; ++i) {
    sourceButtons[i]->SetCaption(sourceSel[i]);
    Place(*this, *sourceButtons[i], 120 + 1020 * i, 5580, 960, 345, src);
  }

  Frame* tgt = &FRM_EditDB;
  e.BTN_SelectTargetDB.SetCaption("&Select Database to Edit...");
  Place(*this, e.BTN_SelectTargetDB, 120, 300, 2280, 375, tgt);
  e.BTN_AddNewDB.SetCaption("Cr&eate New Database...");
  Place(*this, e.BTN_AddNewDB, 120, 750, 2280, 375, tgt);
  e.BTN_DeleteDB.SetCaption("&Delete Database");
  Place(*this, e.BTN_DeleteDB, 2460, 300, 1400, 375, tgt);
  Place(*this, e.LBL_TargetDBFileName, 120, 1230, 3720, 255, tgt);
  Place(*this, e.LBL_TargetDBTitle, 120, 1500, 3720, 255, tgt);
  Place(*this, e.CMB_TargetSection, 120, 1860, 2280, 315, tgt);
  e.BTN_DeleteSection.SetCaption("Delete Sect&ion");
  Place(*this, e.BTN_DeleteSection, 2460, 1830, 1400, 375, tgt);
  Place(*this, e.LST_TargetDBItems, 120, 2280, 3720, 3180, tgt);
  const char* targetSel[3] = {"&All", "&None", "&Invert"};
  Button* targetButtons[3] = {&e.BTN_SelTarget0, &e.BTN_SelTarget1, &e.BTN_SelTarget2};
  for (int i = 0; i < 3; ++i) {
    targetButtons[i]->SetCaption(targetSel[i]);
    Place(*this, *targetButtons[i], 120 + 780 * i, 5580, 720, 345, tgt);
  }
  e.BTN_DeleteTargetItem.SetCaption("Delete Ite&m(s)");
  Place(*this, e.BTN_DeleteTargetItem, 2460, 5580, 1400, 345, tgt);
}

void DatabaseManagerForm::BuildPopupMenus() {
  AddPopupBand(ABR_AddDB, "AddDB",
               {{1, "Add Engineering Database..."},
                {2, "Add Cost Database..."},
                {3, "Add Energy Cost Database..."},
                {4, "Remove Selected Database"}});
  ABR_AddDB.onClick = [this](int32_t id) {
    switch (id) {
      case 1: AddEngineeringDB(); break;
      case 2: AddCostDB(); break;
      case 3: AddEnergyCostDB(); break;
      case 4: RemoveAvailableDB(); break;
      default: break;
    }
  };
  AddPopupBand(ABR_Local, "Local", {{1, "Database Sections"}});
  ABR_Local.onClick = [this](int32_t id) {
    if (id == 1) TakeParentConnections();
  };
}

DatabaseManagerForm::DatabaseManagerForm(AppContext& app, DatabaseTable& table, DatabaseManagerServices services)
    : Form("DatabaseManagerForm"),
      EditTab(app, AvailableEngineeringDBs, services.Edit),
      app_(app),
      table_(table),
      services_(std::move(services)) {
  SetCaption("Database Manager");
  SetHelpContextId(511);
  BTN_AddConnection.SetCaption("v  &Add to Connections  v");
  BTN_DisconnectDB.SetCaption("&Disconnect Database");
  BTN_Content.SetCaption("Revie&w Content...");
  BTN_AddEngineeringDB.SetCaption("Add &Engineering Database...");
  BTN_AddCostDB.SetCaption("Add C&ost Database...");
  BTN_AddEnergyCostDB.SetCaption("Add Energy &Cost Database...");
  BTN_RemoveAvailableDB.SetCaption("&Remove Database");
  BTN_SetDefaults.SetCaption("Set as Defau&lt");
  BTN_UserDefaults.SetCaption("&User Default");
  BTN_UserCostUnity.SetCaption("Set All &Multipliers to One");
  CHK_ScaleTableFlags1.SetCaption("Compressor &Power Scale Tables");
  CHK_ScaleTableFlags2.SetCaption("Control &Valve CV Scale Tables");
  BTN_SameAsParent.SetCaption("Same As Paren&t    ");
  BTN_Close.SetCaption("Cl&ose");
  LST_ConnectedDB.SetStyle(1);
  LayOut();
  BuildPopupMenus();

  TVW_AvailableDB.onNodeClick = [this](TreeNode& n) { OnAvailableNodeClick(n); };
  TVW_AvailableDB.onDblClick = [this] { BTN_AddConnection.UserClick(); };
  TVW_ConnectedDB.onNodeClick = [this](TreeNode& n) { OnConnectedNodeClick(n); };
  LST_ConnectedDB.onItemCheck = [this](int item) { OnSectionCheck(item); };
  LST_CostDatabases.onClick = [this] { OnCostDatabaseClick(); };
  BTN_AddConnection.onClick = [this] { AddConnection(); };
  BTN_DisconnectDB.onClick = [this] { DisconnectDB(); };
  BTN_Content.onClick = [this] { ReviewContent(); };
  BTN_AddEngineeringDB.onClick = [this] { AddEngineeringDB(); };
  BTN_AddCostDB.onClick = [this] { AddCostDB(); };
  BTN_AddEnergyCostDB.onClick = [this] { AddEnergyCostDB(); };
  BTN_RemoveAvailableDB.onClick = [this] { RemoveAvailableDB(); };
  BTN_SetDefaults.onClick = [this] { SetAsDefault(); };
  BTN_UserDefaults.onClick = [this] { UserDefault(); };
  BTN_SameAsParent.onClick = [this] { SameAsParentClick(); };
  PIC_ButtonImage.onClick = [this] { SameAsParentClick(); };
  BTN_AddRemove.onClick = [this] { EditAvailableListClick(); };
  PIC_ButtonAddRemove.onClick = [this] { EditAvailableListClick(); };
  BTN_Help.onClick = [this] {
    if (services_.ShowHelpTopic) services_.ShowHelpTopic(511);
  };
  TAB_Databases.onClick = [this](int previous) { OnTabClick(previous); };
  Button* expand[2] = {&BTN_ExpandTree0, &BTN_ExpandTree1};
  Button* node[2] = {&BTN_ExpandNode0, &BTN_ExpandNode1};
  Button* collapse[2] = {&BTN_CollapseTree0, &BTN_CollapseTree1};
  for (int i = 0; i < 2; ++i) {
    expand[i]->onClick = [this, i] { ExpandTree(i); };
    node[i]->onClick = [this, i] { ExpandNode(i); };
    collapse[i]->onClick = [this, i] { CollapseTree(i); };
  }
  BTN_Close.onClick = [this] { Close(); };
  BTN_UserCostUnity.onClick = [this] {
    for (int32_t r = 1; r <= 3; ++r)
      for (int32_t c = 1; c <= 3; ++c) GRD_GlobalMultipliers.SetTextMatrix(r, c, "1");
    ChangesMade = true;
  };
  GRD_GlobalMultipliers.onValidateEdit = [this](int32_t, int32_t c, bool& cancel) {
    const std::string text = GRD_GlobalMultipliers.EditText();
    if (TrimSpaces(text).empty() || c < 1) return;
    double value = 0;
    std::string message;
    if (!TryRegionalNumber(text, value)) {
      message = "Only real numbers allowed in this field.";
    } else if (TextToSingle(text) <= 0.0f) {
      message = "Value must be greater than zero.";
    }
    if (message.empty()) return;
    if (app_.Messages) app_.Messages->Beep();
    Box(message, msg::Exclamation);
    cancel = true;
  };
  GRD_GlobalMultipliers.onAfterEdit = [this](int32_t, int32_t) { ChangesMade = true; };
}

int DatabaseManagerForm::Box(const std::string& text, int style) {
  if (app_.Messages == nullptr) return (style & 7) == msg::YesNo ? msg::ResultNo : msg::ResultOk;
  app_.Messages->SetDefaultPointer();
  return app_.Messages->Box(text, style, app_.ApplicationTitle);
}

void DatabaseManagerForm::OnLoad() {
  EnableCostMultiplierControls(false);
  const int16_t associations = FindTabIndexByCaption(TAB_Databases, "Associations", false, true);
  if (associations >= 0) TAB_Databases.SetTabVisible(associations, false);
  for (Button* b : {&BTN_ExpandTree0, &BTN_ExpandNode0, &BTN_CollapseTree0, &BTN_ExpandTree1, &BTN_ExpandNode1,
                    &BTN_CollapseTree1})
    b->SetVisible(true);
  LoadAvailableLists();
  AvailableListsChanged = false;
  GRD_GlobalMultipliers.SetRows(4);
  GRD_GlobalMultipliers.SetCols(4);
  GRD_GlobalMultipliers.SetTextMatrix(0, 0, "Cost Items");
  GRD_GlobalMultipliers.SetTextMatrix(0, 1, "Material\r\nMultiplier");
  GRD_GlobalMultipliers.SetTextMatrix(0, 2, "Installation\r\nMultiplier");
  GRD_GlobalMultipliers.SetTextMatrix(0, 3, "Maintenance\r\nMultiplier");
  GRD_GlobalMultipliers.SetTextMatrix(1, 0, "Pipe Materials");
  GRD_GlobalMultipliers.SetTextMatrix(2, 0, "Junctions");
  GRD_GlobalMultipliers.SetTextMatrix(3, 0, "Fittings/Losses");
  GRD_GlobalMultipliers.SetRowHeight(0, 480);
  GRD_GlobalMultipliers.SetColWidth(0, 1500);
  for (int32_t c = 1; c <= 3; ++c) GRD_GlobalMultipliers.SetColWidth(c, 1200);
  FitGridSize(GRD_GlobalMultipliers, true, 10000, 10000, false, false);
  FillConnectedTree();
  EnableConnectionButtons(0);
  SectionsToApply.fill(false);
  TAB_Databases.SetTab(0);
  if (services_.IsBaseScenario) {
    PIC_ButtonImage.SetVisible(false);
    BTN_SameAsParent.SetEnabled(false);
  }
  Frame* folders[4] = {&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3};
  for (int t = 0; t < 4; ++t) folders[t]->SetEnabled(t == 0);
  ChangesMade = false;
  EditTab.Load();
  EditTab.ChangesMade = false;
  if (services_.ResultsExist && services_.ConfirmClear)
    Box("If you make any changes to the Database Manager then the Output window results will be cleared.",
        msg::Information);
}

void DatabaseManagerForm::OnQueryUnload(bool& /*cancel*/, int mode) {
  if (mode == unloadmode::CloseBox && !closing_) Close();
}

void DatabaseManagerForm::LoadAvailableLists() {
  AvailableEngineeringDBs = GetAvailableEngineeringDBs(table_, 1);
  AvailableCostDBs.Clear();
  GetAvailableCostDBs(table_, AvailableCostDBs);
  AvailableEnergyCostDBs = GetAvailableEnergyCostDBs(table_);
  FillAvailableTrees();
}

void DatabaseManagerForm::FillAvailableTrees() {
  TVW_AvailableDB.Clear();
  LBL_FileName.SetCaption("");
  for (const AvailableDB& e : AvailableEngineeringDBs) {
    if (TVW_AvailableDB.Find(e.FileName) == nullptr)
      TVW_AvailableDB.Add("", tvw::Last, e.FileName, e.Description, EngineeringImage(e.SourceType));
  }
  for (AvailableCostDB& c : AvailableCostDBs) {
    const AvailableDB* parent = nullptr;
    for (const AvailableDB& e : AvailableEngineeringDBs)
      if (e.FileName == c.ParentFileName) parent = &e;
    if (parent == nullptr) {
      for (const AvailableDB& e : AvailableEngineeringDBs)
        if (parent == nullptr && e.Description == c.ParentDescription) parent = &e;
      if (parent != nullptr) c.ParentFileName = parent->FileName;
    }
    if (parent == nullptr || TVW_AvailableDB.Find(c.FileName) != nullptr) continue;
    TVW_AvailableDB.Add(parent->FileName, tvw::Child, c.FileName, c.Description, CostImage(c.SourceType));
  }
  for (const AvailableDB& e : AvailableEnergyCostDBs) {
    if (TVW_AvailableDB.Find(e.FileName) == nullptr)
      TVW_AvailableDB.Add("", tvw::Last, e.FileName, e.Description, EnergyImage(e.SourceType, false));
  }
}

void DatabaseManagerForm::FillConnectedTree() {
  EnableCostMultiplierControls(false);
  FillingLists = true;
  TVW_ConnectedDB.Clear();
  LST_ConnectedDB.Clear();
  LST_CostDatabases.Clear();
  FillingLists = false;
  auto add = [&](int16_t i, const std::string& parentKey, PictureId image) {
    const CDatabaseObject& db = *table_.Database(i);
    if (TVW_ConnectedDB.Find(db.FileName()) != nullptr) return;
    if (!parentKey.empty() && TVW_ConnectedDB.Find(parentKey) == nullptr) return;
    TreeNode& node = TVW_ConnectedDB.Add(parentKey, parentKey.empty() ? tvw::Last : tvw::Child, db.FileName(),
                                         db.Description(), image);
    node.SetTag(std::to_string(i));
  };
  for (int16_t i = 1; i <= table_.DatabaseCount(); ++i) {
    const CDatabaseObject& db = *table_.Database(i);
    if (db.DBCategory() == DBCategoryCode::Engineering) add(i, "", EngineeringImage(db.DBSourceType()));
  }
  for (int16_t i = 1; i <= table_.DatabaseCount(); ++i) {
    const CDatabaseObject& db = *table_.Database(i);
    if (!IsCostCategory(db.DBCategory())) continue;
    add(i, db.DBParentFileName(), CostImage(db.DBSourceType()));
    LST_CostDatabases.AddItem(db.Description());
    LST_CostDatabases.SetItemData(LST_CostDatabases.NewIndex(), i);
  }
  for (int16_t i = 1; i <= table_.DatabaseCount(); ++i) {
    const CDatabaseObject& db = *table_.Database(i);
    if (db.DBCategory() == DBCategoryCode::EnergyCost) add(i, "", EnergyImage(db.DBSourceType(), true));
  }
  for (int16_t i = 1; i <= table_.DatabaseCount(); ++i) table_.Database(i)->InitTempFields();
}

void DatabaseManagerForm::EnableConnectionButtons(int16_t mode) {
  BTN_AddConnection.SetEnabled(mode == 1);
  BTN_DisconnectDB.SetEnabled(mode == 2);
  BTN_Content.SetEnabled(mode == 1 || mode == 2);
  if (mode != 2) {
    FillingLists = true;
    LST_ConnectedDB.Clear();
    FillingLists = false;
  }
}

void DatabaseManagerForm::EnableCostMultiplierControls(bool enabled) {
  GRD_GlobalMultipliers.SetEnabled(enabled);
  if (!enabled && GRD_GlobalMultipliers.Rows() >= 4) {
    for (int32_t r = 1; r <= 3; ++r)
      for (int32_t c = 1; c <= 3; ++c) GRD_GlobalMultipliers.SetTextMatrix(r, c, "");
  }
  BTN_UserCostUnity.SetEnabled(enabled);
  CHK_ScaleTableFlags1.SetEnabled(enabled);
  CHK_ScaleTableFlags2.SetEnabled(enabled);
  if (!enabled) {
    ShownCostDB = 0;
    FillingLists = true;
    LST_CostDatabases.SetListIndex(-1);
    FillingLists = false;
  }
}

int16_t DatabaseManagerForm::GetAvailableIndex(const std::string& description) const {
  for (size_t i = 1; i <= AvailableEngineeringDBs.Count(); ++i)
    if (AvailableEngineeringDBs[i].Description == description) return static_cast<int16_t>(i);
  for (size_t j = 1; j <= AvailableCostDBs.Count(); ++j)
    if (AvailableCostDBs[j].Description == description) return static_cast<int16_t>(-static_cast<int>(j));
  return 0;
}

CDatabaseObject* DatabaseManagerForm::NodeConnection(const TreeNode& node) {
  return table_.Database(TextToInteger(node.Tag()));
}

void DatabaseManagerForm::OnAvailableNodeClick(TreeNode& node) {
  LBL_FileName.SetCaption(ShortenPathText(node.Key(), 80));
  EnableConnectionButtons(1);
  EnableExpandButtons(0, node);
}

void DatabaseManagerForm::EnableExpandButtons(int index, const TreeNode& node) {
  (index == 0 ? BTN_ExpandTree0 : BTN_ExpandTree1).SetEnabled(true);
  (index == 0 ? BTN_CollapseTree0 : BTN_CollapseTree1).SetEnabled(true);
  (index == 0 ? BTN_ExpandNode0 : BTN_ExpandNode1).SetEnabled(node.Children() > 0);
}

namespace {
void SetBranchExpanded(TreeNode& node, bool expanded) {
  node.SetExpanded(expanded);
  for (TreeNode* child : node.ChildList()) SetBranchExpanded(*child, expanded);
}
}  // namespace

void DatabaseManagerForm::ExpandTree(int index) {
  TreeView& tree = TreeOf(index);
  for (TreeNode* root : tree.Roots()) SetBranchExpanded(*root, true);
  if (tree.Enabled() && tree.Visible()) tree.SetFocus();
}

void DatabaseManagerForm::ExpandNode(int index) {
  TreeView& tree = TreeOf(index);
  if (TreeNode* node = tree.SelectedItem()) SetBranchExpanded(*node, true);
  if (tree.Enabled() && tree.Visible()) tree.SetFocus();
}

void DatabaseManagerForm::CollapseTree(int index) {
  TreeView& tree = TreeOf(index);
  for (TreeNode* root : tree.Roots()) SetBranchExpanded(*root, false);
  if (tree.Enabled() && tree.Visible()) tree.SetFocus();
}

void DatabaseManagerForm::OnTabClick(int previousTab) {
  Frame* folders[4] = {&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3};
  if (previousTab >= 0 && previousTab < 4) folders[previousTab]->SetEnabled(false);
  const int now = TAB_Databases.Tab();
  if (now >= 0 && now < 4) folders[now]->SetEnabled(true);
}

void DatabaseManagerForm::EditAvailableListClick() {
  const int tab = FindTabIndexByCaption(TAB_Databases, "Connect to Database", false, true);
  if (tab < 0 || tab > 3 || Runner() == nullptr) return;
  const Frame* folders[4] = {&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3};
  const Twips x = Left() + TAB_Databases.Left() + folders[tab]->Left() + BTN_AddRemove.Left();
  const Twips y = Top() + TAB_Databases.Top() + folders[tab]->Top() + BTN_AddRemove.Top() + BTN_AddRemove.Height();
  const int32_t id = ABR_AddDB.ShowPopup(*Runner(), "AddDB", x, y);
  if (id != 0) ABR_AddDB.UserClick(id);
}

void DatabaseManagerForm::SameAsParentClick() {
  if (Runner() == nullptr) return;
  const Twips x = Left() + BTN_SameAsParent.Left();
  const Twips y = Top() + BTN_SameAsParent.Top() + BTN_SameAsParent.Height();
  const int32_t id = ABR_Local.ShowPopup(*Runner(), "Local", x, y);
  if (id != 0) ABR_Local.UserClick(id);
}

void DatabaseManagerForm::OnConnectedNodeClick(TreeNode& node) {
  CDatabaseObject* db = NodeConnection(node);
  FillingLists = true;
  LST_ConnectedDB.Clear();
  if (db != nullptr) {
    for (int16_t s = 1; s <= DBSection::Count; ++s) {
      if (s == DBSection::CostScaleTables || db->DBField(s) < 0) continue;
      LST_ConnectedDB.AddItem(CDatabaseObject::GetDBListNames(s));
      const int item = LST_ConnectedDB.NewIndex();
      LST_ConnectedDB.SetItemData(item, s);
      if (db->GetTempField(s) >= 1) LST_ConnectedDB.SetSelected(item, true);
    }
  }
  FillingLists = false;
  EnableConnectionButtons(2);
  EnableExpandButtons(1, node);
}

void DatabaseManagerForm::OnSectionCheck(int item) {
  if (FillingLists) return;
  TreeNode* node = TVW_ConnectedDB.SelectedItem();
  if (node == nullptr) return;
  CDatabaseObject* c = NodeConnection(*node);
  if (c == nullptr) return;
  const int16_t s = static_cast<int16_t>(LST_ConnectedDB.ItemData(item));
  const bool ticked = LST_ConnectedDB.Selected(item);
  if (c->SetTempField(s, ticked ? 1 : 0)) {
    SectionsToApply[static_cast<size_t>(s)] = true;
    for (int n = 1; n <= TVW_ConnectedDB.Count(); ++n) {
      TreeNode& other = TVW_ConnectedDB.Node(n);
      if (&other == node) continue;
      if (CDatabaseObject* o = NodeConnection(other)) o->SetTempField(s, 0);
    }
  }
  if (IsCostCategory(c->DBCategory()) && ticked) {
    const int16_t eng = CDatabaseObject::GetEngFieldFromCost(s);
    if (eng > 0) {
      if (CDatabaseObject* parent = table_.Database(table_.GetDBIndexFromDescription(c->DBParentDesc())))
        parent->SetTempField(eng, 1);
    }
  }
}

void DatabaseManagerForm::AddAvailable(int16_t category) {
  const bool engineering = category == DBCategoryCode::Engineering;
  const std::string kind = engineering ? "engineering" : "energy cost";
  OneBased<AvailableDB>& list = engineering ? AvailableEngineeringDBs : AvailableEnergyCostDBs;
  const std::string file =
      services_.BrowseForDatabaseFile ? services_.BrowseForDatabaseFile(category) : std::string("None");
  if (IsNotSpecified(file)) return;
  if (!FileExists(file)) {
    if (app_.Messages) app_.Messages->Beep();
    Box("The file you requested does not exist.", msg::Exclamation);
    return;
  }
  const std::string listed = "This " + kind + " database is already listed as available.";
  for (const AvailableDB& e : list) {
    if (UpperCase1252(e.FileName) == UpperCase1252(file)) {
      Box(listed, msg::Exclamation);
      return;
    }
  }
  const std::string description = GetDBFileDescription(file);
  if (table_.GetDBIndexFromDescription(description) > 0) {
    Box(listed, msg::Exclamation);
    return;
  }
  CDatabaseObject probe;
  probe.ParseDBInfo("0," + description + "," + std::to_string(category) + ",4,None", file, table_.Finder());
  if (!probe.IsValidDBFile(app_.ApplicationTitle)) {
    Box("This is not a valid " + kind + " database. It does not contain any database sections.", msg::Exclamation);
    return;
  }
  list.Add({file, GetDBFileDescription(file), DBSourceCode::UserList});
  TreeNode& node = TVW_AvailableDB.Add("", tvw::Last, file, description,
                                       engineering ? DBImage::EngineeringExternal : DBImage::EnergyExternal);
  TVW_AvailableDB.UserClick(node);
  AvailableListsChanged = true;
}

namespace {

//! The first line of a cost database (decoded for a ".mcd" file).
std::string CostFileDescription(const std::string& path, bool decode) {
  if (!decode) return GetDBFileDescription(path);
  TextInputFile file;
  if (!file.Open(path) || file.AtEnd()) return {};
  int16_t status = 0;
  return TrimSpaces(ReadDecodedLine(file, LineScrambleKeyKind, status));
}

}  // namespace

void DatabaseManagerForm::AddCostDB() {
  std::string file = services_.BrowseForDatabaseFile ? services_.BrowseForDatabaseFile(DBCategoryCode::Cost)
                                                     : std::string("None");
  if (IsNotSpecified(file)) return;
  if (!FileExists(file)) {
    if (app_.Messages) app_.Messages->Beep();
    Box("The file you requested does not exist. Cost databases are created using the Cost Database Manager.",
        msg::Exclamation);
    return;
  }
  const bool means = file.find(".mcd") != std::string::npos;
  const std::string listed = "This cost database is already listed as available.";
  for (const AvailableCostDB& c : AvailableCostDBs)
    if (UpperCase1252(c.FileName) == UpperCase1252(file)) {
      Box(listed, msg::Exclamation);
      return;
    }
  const std::string description = CostFileDescription(file, means);
  if (table_.GetDBIndexFromDescription(description) > 0) {
    Box(listed, msg::Exclamation);
    return;
  }
  KeyedTextReader general;
  int32_t keyCount = 0;
  {
    TextInputFile in;
    if (in.Open(file)) general.ReadSectionVariables(in, "[GENERAL]", keyCount, false, means);
  }
  std::string value, message;
  int32_t index = 0;
  if (keyCount > 0) general.GetVariableValue("DatabaseType", index, value, message);
  if (keyCount <= 0 || index <= 0 || TextToInteger(value) != (means ? 3 : 2)) {
    Box("This is not a valid cost database.", msg::Exclamation);
    return;
  }
  const int16_t category = means ? DBCategoryCode::MeansCost : DBCategoryCode::Cost;
  CDatabaseObject probe;
  probe.ParseDBInfo("0," + BlankOutCommasAndLineBreaks(description) + "," + std::to_string(category) + ",4,None", file,
                    table_.Finder());
  if (!probe.IsValidDBFile(app_.ApplicationTitle)) {
    Box("This is not a valid cost database. It does not contain any database sections.", msg::Exclamation);
    return;
  }
  auto keyOrNone = [&](const char* key) {
    int32_t i = 0;
    std::string v, m;
    general.GetVariableValue(key, i, v, m);
    return i > 0 ? v : std::string("None");
  };
  std::string parentFile = keyOrNone("EngDataFileName");
  std::string parentDesc = keyOrNone("EngDataDescription");
  bool found = false;
  for (const AvailableDB& e : AvailableEngineeringDBs) {
    if (e.FileName == parentFile && e.Description == parentDesc) {
      found = true;
    } else if (e.Description == parentDesc) {
      parentFile = e.FileName;
      found = true;
    } else if (e.FileName == parentFile) {
      parentDesc = e.Description;
      found = true;
    }
    if (found) break;
  }
  if (!found) {
    if (!FileExists(parentFile)) {
      Box("The parent engineering database cannot be found.\r\nFilename: " + parentFile + "\r\nDescription: " +
              parentDesc + "\r\nPlease select the engineering database associated with this cost database.",
          msg::Exclamation);
      const std::string chosen = services_.SelectEngineeringDatabase ? services_.SelectEngineeringDatabase() : "";
      if (chosen.empty() || IsNotSpecified(chosen)) return;
      parentFile = chosen;
      parentDesc = GetDBFileDescription(chosen);
    } else {
      if (Box("The parent engineering database exists but is not listed as available.\r\nDo you want to add it also?",
              msg::YesNo | msg::Question) != msg::ResultYes)
        return;
      parentDesc = GetDBFileDescription(parentFile);
      AvailableEngineeringDBs.Add({parentFile, parentDesc, DBSourceCode::UserList});
      TVW_AvailableDB.Add("", tvw::Last, parentFile, parentDesc, DBImage::EngineeringExternal);
    }
  }
  AvailableCostDBs.Add({file, category, CostFileDescription(file, means), parentFile, parentDesc, DBSourceCode::UserList});
  if (TVW_AvailableDB.Find(parentFile) != nullptr) {
    TreeNode& node = TVW_AvailableDB.Add(parentFile, tvw::Child, file, description, DBImage::CostExternal);
    TVW_AvailableDB.UserClick(node);
  }
  AvailableListsChanged = true;
}

void DatabaseManagerForm::AddConnection() {
  TreeNode* node = TVW_AvailableDB.SelectedItem();
  if (node == nullptr) return;
  const std::string text = node->Text();
  for (int16_t i = 1; i <= table_.DatabaseCount(); ++i) {
    if (table_.Database(i)->Description() == text) {
      Box("That database is already connected.", msg::Information);
      return;
    }
  }
  std::string file, parentDesc = "None";
  int16_t category = 0, source = 4;
  for (const AvailableDB& e : AvailableEngineeringDBs)
    if (category == 0 && e.Description == text) {
      category = DBCategoryCode::Engineering;
      file = e.FileName;
      source = e.SourceType;
    }
  if (category == 0) {
    for (const AvailableCostDB& c : AvailableCostDBs) {
      if (category != 0 || c.Description != text) continue;
      bool parentConnected = false;
      for (int16_t i = 1; i <= table_.DatabaseCount(); ++i)
        if (table_.Database(i)->Description() == c.ParentDescription) parentConnected = true;
      if (!parentConnected) {
        Box("This cost data bases is linked to the following engineering database which is not yet loaded:\r\n\r\n" +
                c.ParentDescription + "\r\n\r\nPlease load the engineering database first.",
            msg::Information);
        return;
      }
      category = c.Category;
      file = c.FileName;
      source = c.SourceType;
      parentDesc = TrimSpaces(c.ParentDescription);
    }
  }
  if (category == 0) {
    for (const AvailableDB& e : AvailableEnergyCostDBs)
      if (category == 0 && e.Description == text) {
        category = DBCategoryCode::EnergyCost;
        file = e.FileName;
        source = e.SourceType;
      }
  }
  if (category == 0) return;
  CDatabaseObject db;
  db.ParseDBInfo("0," + text + "," + std::to_string(category) + "," + std::to_string(source) + "," + parentDesc, file,
                 table_.Finder());
  db.InitTempFields();
  std::vector<int16_t> preselected;
  if (category == DBCategoryCode::Engineering) preselected = {1, 2, 3, 16, 20};
  else if (IsCostCategory(category)) preselected = {11, 12, 13, 14};
  else preselected = {15};
  for (int16_t s : preselected)
    if (db.DBField(s) >= 0) db.SetTempField(s, 1);
  const int16_t index = table_.Add(std::move(db));
  const CDatabaseObject& added = *table_.Database(index);
  PictureId image = category == DBCategoryCode::Engineering ? EngineeringImage(added.DBSourceType())
                    : IsCostCategory(category)              ? CostImage(added.DBSourceType())
                                                            : EnergyImage(added.DBSourceType(), true);
  const std::string parentKey = IsCostCategory(category) ? added.DBParentFileName() : std::string();
  if (TVW_ConnectedDB.Find(added.FileName()) == nullptr &&
      (parentKey.empty() || TVW_ConnectedDB.Find(parentKey) != nullptr)) {
    TreeNode& n = TVW_ConnectedDB.Add(parentKey, parentKey.empty() ? tvw::Last : tvw::Child, added.FileName(),
                                      added.Description(), image);
    n.SetTag(std::to_string(index));
    if (!parentKey.empty()) TVW_ConnectedDB.NodeByKey(parentKey).SetExpanded(true);
    TVW_ConnectedDB.UserClick(n);
  }
  if (IsCostCategory(category)) {
    LST_CostDatabases.AddItem(added.Description());
    LST_CostDatabases.SetItemData(LST_CostDatabases.NewIndex(), index);
  }
  ChangesMade = true;
}

void DatabaseManagerForm::Renumber() {
  for (int n = 1; n <= TVW_ConnectedDB.Count(); ++n) {
    TreeNode& node = TVW_ConnectedDB.Node(n);
    node.SetTag(std::to_string(table_.GetDBIndexFromDescription(node.Text())));
  }
  for (int i = 0; i < LST_CostDatabases.ListCount(); ++i)
    LST_CostDatabases.SetItemData(i, table_.GetDBIndexFromDescription(LST_CostDatabases.List(i)));
}

void DatabaseManagerForm::DisconnectDB() {
  TreeNode* node = TVW_ConnectedDB.SelectedItem();
  if (node == nullptr) return;
  CDatabaseObject* db = NodeConnection(*node);
  if (db == nullptr) return;
  bool keepSelected = false;
  if (db->DBSourceType() == DBSourceCode::Internal || db->DBSourceType() == DBSourceCode::LocalUser) {
    if (node->Children() == 0) {
      Box("You cannot disconnect from an internal database.", msg::Exclamation);
      return;
    }
    if (Box("You cannot disconnect from an internal database. However, there are cost databases associated with the "
            "database. Do you want to disconnect from all the cost databases?",
            msg::YesNo | msg::Question) != msg::ResultYes)
      return;
    keepSelected = true;
  }
  auto removeCostItem = [&](const std::string& tag) {
    for (int i = 0; i < LST_CostDatabases.ListCount(); ++i)
      if (LST_CostDatabases.ItemData(i) == TextToInteger(tag)) {
        LST_CostDatabases.RemoveItem(i);
        return;
      }
  };
  while (node->Children() > 0) {
    TreeNode* child = node->Child();
    removeCostItem(child->Tag());
    table_.RemoveDatabaseObject(child->Text());
    TVW_ConnectedDB.Remove(*child);
  }
  if (!keepSelected) {
    removeCostItem(node->Tag());
    table_.RemoveDatabaseObject(node->Text());
    TVW_ConnectedDB.Remove(*node);
  }
  Renumber();
  EnableCostMultiplierControls(false);
  FillingLists = true;
  LST_ConnectedDB.Clear();
  FillingLists = false;
  ChangesMade = true;
}

void DatabaseManagerForm::RemoveAvailableDB() {
  TreeNode* node = TVW_AvailableDB.SelectedItem();
  if (node == nullptr) {
    Box("No database selected.", msg::Information);
    return;
  }
  const auto& roots = TVW_AvailableDB.Roots();
  for (size_t k = 0; k < roots.size() && k < 2; ++k) {
    if (roots[k] == node) {
      Box("You cannot remove an internal database.", msg::Exclamation);
      return;
    }
  }
  const std::string text = node->Text();
  if (text == kVozirDescription) {
    Box("You cannot remove the internal Vozir cost database.", msg::Exclamation);
    return;
  }
  int16_t source = 0;
  size_t eng = 0, cost = 0, energy = 0;
  for (size_t i = 1; i <= AvailableEngineeringDBs.Count() && eng == 0; ++i)
    if (AvailableEngineeringDBs[i].Description == text) eng = i;
  for (size_t i = 1; eng == 0 && i <= AvailableCostDBs.Count() && cost == 0; ++i)
    if (AvailableCostDBs[i].Description == text) cost = i;
  for (size_t i = 1; eng == 0 && cost == 0 && i <= AvailableEnergyCostDBs.Count() && energy == 0; ++i)
    if (AvailableEnergyCostDBs[i].Description == text) energy = i;
  if (eng) source = AvailableEngineeringDBs[eng].SourceType;
  else if (cost) source = AvailableCostDBs[cost].SourceType;
  else if (energy) source = AvailableEnergyCostDBs[energy].SourceType;
  else return;
  if (source == DBSourceCode::SharedList) {
    Box("You cannot remove an external database listed in the network shared Database.lib file.", msg::Exclamation);
    return;
  }
  if (Box("Are you sure you want to remove the following database?\r\n\r\n" + text, msg::YesNo | msg::Question) !=
      msg::ResultYes)
    return;
  while (node->Children() > 0) {
    TreeNode* child = node->Child();
    for (size_t i = 1; i <= AvailableCostDBs.Count(); ++i)
      if (AvailableCostDBs[i].Description == child->Text()) {
        AvailableCostDBs.RemoveShifting(i);
        break;
      }
    table_.RemoveDatabaseObject(child->Text());
    TVW_AvailableDB.Remove(*child);
  }
  if (eng) {
    AvailableEngineeringDBs.RemoveShifting(eng);
  } else if (cost) {
    for (size_t i = 1; i <= AvailableCostDBs.Count(); ++i)
      if (AvailableCostDBs[i].Description == text) {
        AvailableCostDBs.RemoveShifting(i);
        break;
      }
  } else {
    AvailableEnergyCostDBs.RemoveShifting(energy);
  }
  table_.RemoveDatabaseObject(text);
  FillAvailableTrees();
  FillConnectedTree();
  AvailableListsChanged = true;
  EnableConnectionButtons(0);
}

void DatabaseManagerForm::ReviewContent() {
  TreeNode* node = BTN_AddConnection.Enabled() && TVW_AvailableDB.SelectedItem() ? TVW_AvailableDB.SelectedItem()
                                                                                  : TVW_ConnectedDB.SelectedItem();
  if (node == nullptr) {
    Box("No database selected.", msg::Information);
    return;
  }
  const int16_t i = GetAvailableIndex(node->Text());
  if (i == 0 || !services_.ShowDatabaseContent) return;
  const std::string file = i > 0 ? AvailableEngineeringDBs[static_cast<size_t>(i)].FileName
                                 : AvailableCostDBs[static_cast<size_t>(-i)].FileName;
  services_.ShowDatabaseContent(file, node->Text());
}

void DatabaseManagerForm::OnCostDatabaseClick() {
  if (FillingLists || LST_CostDatabases.ListIndex() < 0) return;
  if (ShownCostDB > 0) {
    StoreMultipliers(ShownCostDB);
    StoreScaleTableFlags(ShownCostDB);
  }
  EnableCostMultiplierControls(true);
  ShownCostDB = static_cast<int16_t>(LST_CostDatabases.ItemData(LST_CostDatabases.ListIndex()));
  ShowCostDBMultipliers(ShownCostDB);
  if (const CDatabaseObject* db = table_.Database(ShownCostDB)) {
    CHK_ScaleTableFlags1.SetValue(db->ScaleTableFlag(3) != 0 ? 1 : 0);
    CHK_ScaleTableFlags2.SetValue(db->ScaleTableFlag(4) != 0 ? 1 : 0);
  }
}

void DatabaseManagerForm::ShowCostDBMultipliers(int16_t index) {
  const CDatabaseObject* db = table_.Database(index);
  if (db == nullptr) return;
  for (int32_t r = 1; r <= 3; ++r)
    for (int32_t c = 1; c <= 3; ++c)
      GRD_GlobalMultipliers.SetTextMatrix(r, c, SingleToText(db->UserCostMultiplier(MultiplierSlot(r, c))));
}

void DatabaseManagerForm::StoreMultipliers(int16_t index) {
  CDatabaseObject* db = table_.Database(index);
  if (db == nullptr) return;
  for (int32_t r = 1; r <= 3; ++r) {
    for (int32_t c = 1; c <= 3; ++c) {
      double value = 0;
      if (TryRegionalNumber(GRD_GlobalMultipliers.TextMatrix(r, c), value))
        db->SetUserCostMultiplier(MultiplierSlot(r, c), static_cast<float>(value));
    }
  }
}

void DatabaseManagerForm::StoreScaleTableFlags(int16_t index) {
  CDatabaseObject* db = table_.Database(index);
  if (db == nullptr) return;
  const std::pair<int16_t, const CheckBox*> flags[] = {{3, &CHK_ScaleTableFlags1}, {4, &CHK_ScaleTableFlags2}};
  for (const auto& [type, box] : flags) {
    if (db->ScaleTableFlag(type) != box->Value()) {
      db->SetScaleTableFlag(type, static_cast<int16_t>(box->Value()));
      ChangesMade = true;
    }
  }
}

void DatabaseManagerForm::SetAsDefault() {
  if (Box("Setting current connected database selections as the default will erase all previous user default "
          "settings. Are you sure you want to change the user defaults?",
          msg::YesNo | msg::Question) != msg::ResultYes)
    return;
  for (int16_t i = 1; i <= table_.DatabaseCount(); ++i) table_.Database(i)->TransferTempFields();
  if (services_.Settings == nullptr) return;
  std::string error;
  if (!services_.Settings->WriteConnectionStrings(BuildConnectionStrings(table_), error))
    Box("The default database connections could not be saved:\r\n\r\n" + error, msg::Exclamation);
}

void DatabaseManagerForm::UserDefault() {
  if (services_.Settings != nullptr) {
    const std::vector<std::string> missing = ReadDefaultConnections(table_, *services_.Settings, app_.ApplicationTitle);
    if (!missing.empty()) {
      std::string text = "The following default databases could not be found and were not connected:\r\n";
      for (const std::string& m : missing) text += "\r\n" + m;
      Box(text, msg::Exclamation);
    }
  } else {
    table_.SetupDefaultDBConnections(app_.ApplicationTitle);
  }
  FillConnectedTree();
}

void DatabaseManagerForm::TakeParentConnections() {
  if (services_.SameAsParent) services_.SameAsParent();
  FillConnectedTree();
}

void DatabaseManagerForm::TransferDB() {
  for (int16_t s = 4; s <= DBSection::Count; ++s) {
    if (!SectionsToApply[static_cast<size_t>(s)]) continue;
    const CDatabaseObject* supplier = nullptr;
    for (int16_t i = 1; i <= table_.DatabaseCount() && supplier == nullptr; ++i)
      if (table_.Database(i)->DBField(s) > 0) supplier = table_.Database(i);
    if (supplier == nullptr || !FileExists(supplier->FileName())) continue;
    if (s <= 10 && services_.ApplyPreferenceSection) services_.ApplyPreferenceSection(s, supplier->FileName());
  }
}

void DatabaseManagerForm::Close() {
  for (int16_t i = 1; i <= table_.DatabaseCount(); ++i)
    if (table_.Database(i)->TransferTempFields()) ChangesMade = true;
  if (ShownCostDB > 0) {
    StoreMultipliers(ShownCostDB);
    StoreScaleTableFlags(ShownCostDB);
  }
  if (AvailableListsChanged) {
    std::string error;
    if (!WriteUserDBDirectory(table_, AvailableEngineeringDBs, AvailableCostDBs, AvailableEnergyCostDBs, error))
      Box("The list of available databases could not be saved:\r\n\r\n" + error, msg::Exclamation);
  }
  TransferDB();
  if (EditTab.ChangesMade) ChangesMade = true;
  if (services_.ReloadDatabases) services_.ReloadDatabases();
  if (ChangesMade && services_.ClearResults) services_.ClearResults();
  if (services_.MarkModelChanged) services_.MarkModelChanged();
  closing_ = true;
  Unload();
  closing_ = false;
}

}  // namespace korvi
