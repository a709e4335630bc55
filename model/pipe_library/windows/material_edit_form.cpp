#include "model/pipe_library/windows/material_edit_form.h"

#include "common/text/number_conversion.h"
#include "model/pipe_library/pipe_material.h"
#include "model/pipe_library/pipe_names.h"
#include "model/pipe_library/windows/material_tree_view.h"
#include "model/pipe_library/windows/property_graph_form.h"
#include "model/pipe_library/windows/property_view.h"
#include "platform/message_service.h"

namespace korvi {

namespace {

void Place(Form& f, Control& c, Twips l, Twips t, Twips w, Twips h, Control* container = nullptr, int page = -1) {
  f.AddControl(c);
  if (container) c.SetContainer(container, page);
  c.Move(l, t, w, h);
}

int16_t KeyNumber(const std::string& key) { return key.size() > 1 ? TextToInteger(key.substr(1)) : int16_t{0}; }

}  // namespace

MaterialEditForm::MaterialEditForm(PipeLibrary& library, MaterialDatabaseStore& store, Services& services,
                                   std::string appTitle, int maxDataPointsInTables)
    : Form("MaterialEditForm"),
      library_(library),
      store_(store),
      services_(services),
      appTitle_(std::move(appTitle)),
      maxPoints_(maxDataPointsInTables < 1 ? 1 : maxDataPointsInTables) {
  SetCaption("Pipe Material Database");
  Move(0, 0, 12000, 8100);
  SetKeyPreview(true);
  LBL_MSTHeader.SetCaption("&Pipe Materials, Sizes and Types:");
  Place(*this, LBL_MSTHeader, 120, 120, 3600, 255);
  Place(*this, TVW_Materials, 120, 420, 3600, 4200);
  Place(*this, LST_Summary, 3900, 420, 4300, 2100);
  BTN_New.SetCaption("&New Material...");
  Place(*this, BTN_New, 8400, 420, 2200, 375);
  BTN_Edit.SetCaption("R&ename Material...");
  Place(*this, BTN_Edit, 8400, 870, 2200, 375);
  BTN_Delete.SetCaption("&Delete Material...");
  Place(*this, BTN_Delete, 8400, 1320, 2200, 375);
  BTN_ImportFile.SetCaption("Import From &File...");
  Place(*this, BTN_ImportFile, 8400, 1770, 2200, 375);
  LBL_DBLocalUserColor.SetCaption("Local User Database");
  LBL_DBLocalUserColor.SetBackColor(Rgb(0, 255, 0));
  Place(*this, LBL_DBLocalUserColor, 3900, 2700, 3000, 255);
  LBL_DBExternalColor.SetCaption("External Database (Read-Only)");
  LBL_DBExternalColor.SetBackColor(Rgb(0, 255, 255));
  Place(*this, LBL_DBExternalColor, 3900, 3000, 3000, 255);
  LBL_DBInternalColor.SetCaption("QEB Internal Database (Read-Only)");
  LBL_DBInternalColor.SetBackColor(Rgb(255, 255, 0));
  Place(*this, LBL_DBInternalColor, 3900, 3300, 3000, 255);
  for (Label* l : {&LBL_DBLocalUserColor, &LBL_DBExternalColor, &LBL_DBInternalColor}) {
    l->SetForeColor(colors::WindowText);
  }

  Place(*this, TAB_Specs, 120, 4740, 11700, 2700);
  TAB_Specs.AddTab("  Friction Data &Sets  ");
  TAB_Specs.AddTab("  &Insulation Data Sets  ");
  TAB_Specs.AddTab("  Pipe &Thermophysical Properties  ");
  Frame* folders[] = {&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2};
  for (int t = 0; t < 3; ++t) Place(*this, *folders[t], 60, 60, 11520, 2220, &TAB_Specs, t);
  auto dataSetTab = [this](Frame& frame, ListView& list, Button& add, Button& edit, Button& del, Button& def,
                           Button& all) {
    Place(*this, list, 120, 120, 7200, 1980, &frame);
    const char* captions[] = {"Ne&w Data Set...", "Ed&it Data Set...", "Dele&te Data Set...", "Set as Defau&lt",
                              "Set as Default for &All"};
    Button* buttons[] = {&add, &edit, &del, &def, &all};
    for (int i = 0; i < 5; ++i) {
      buttons[i]->SetCaption(captions[i]);
      Place(*this, *buttons[i], 7500, 120 + 405 * i, 3800, 345, &frame);
    }
  };
  dataSetTab(FRM_TabFolder0, LVW_FrictionDataSets, BTN_NewFrictionDataSet, BTN_EditFrictionDataSet,
             BTN_DeleteFrictionDataSet, BTN_SetAsDefaultFrictionDataSet, BTN_SetAsDefaultFrictionAll);
  dataSetTab(FRM_TabFolder1, LVW_InsulationDataSets, BTN_NewInsulationDataSet, BTN_EditInsulationDataSet,
             BTN_DeleteInsulationDataSet, BTN_SetAsDefaultInsulationDataSet, BTN_SetAsDefaultInsulationAll);
  Place(*this, GRD_PhysicalProperties, 120, 120, 4000, 1980, &FRM_TabFolder2);
  GRD_PhysicalProperties.SetCols(2);
  GRD_PhysicalProperties.SetFixedCols(0);
  GRD_PhysicalProperties.SetFixedRows(0);
  BTN_SpecifyPhysicalProperties.SetCaption("Specif&y Properties...");
  Place(*this, BTN_SpecifyPhysicalProperties, 4300, 120, 2200, 375, &FRM_TabFolder2);
  FRM_Graph.SetCaption("&Review Graph");
  Place(*this, FRM_Graph, 4300, 600, 3600, 1200, &FRM_TabFolder2);
  Place(*this, CMB_GraphPropertyTypes, 150, 330, 3300, 315, &FRM_Graph);
  CMB_GraphPropertyTypes.SetStyle(2);
  BTN_Graph.SetCaption("Show &Graph...");
  Place(*this, BTN_Graph, 150, 720, 1800, 375, &FRM_Graph);

  BTN_OK.SetCaption("&OK");
  BTN_OK.SetDefault(true);
  Place(*this, BTN_OK, 7500, 7560, 1400, 375);
  BTN_Cancel.SetCaption("Cancel");
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Cancel, 9000, 7560, 1400, 375);
  BTN_Help.SetCaption("&Help");
  Place(*this, BTN_Help, 10500, 7560, 1300, 375);

  TVW_Materials.onNodeClick = [this](TreeNode&) { NodeClick(); };
  TAB_Specs.onClick = [this, folders](int previous) {
    if (previous >= 0 && previous < 3) folders[previous]->SetEnabled(false);
    const int t = TAB_Specs.Tab();
    if (t >= 0 && t < 3) folders[t]->SetEnabled(true);
  };
  LVW_FrictionDataSets.onItemClick = [this](ListViewItem&) { DataSetRowClick(true); };
  LVW_InsulationDataSets.onItemClick = [this](ListViewItem&) { DataSetRowClick(false); };
  BTN_SetAsDefaultFrictionDataSet.onClick = [this] { SetDefault(true, false); };
  BTN_SetAsDefaultFrictionAll.onClick = [this] { SetDefault(true, true); };
  BTN_SetAsDefaultInsulationDataSet.onClick = [this] { SetDefault(false, false); };
  BTN_SetAsDefaultInsulationAll.onClick = [this] { SetDefault(false, true); };
  BTN_DeleteFrictionDataSet.onClick = [this] { DeleteDataSet(true); };
  BTN_DeleteInsulationDataSet.onClick = [this] { DeleteDataSet(false); };
  BTN_Delete.onClick = [this] { DeleteItem(); };
  BTN_Graph.onClick = [this] { Graph(); };
  BTN_New.onClick = [this] { RunHook("New"); };
  BTN_Edit.onClick = [this] { RunHook("Edit"); };
  BTN_ImportFile.onClick = [this] { RunHook("Import"); };
  BTN_NewFrictionDataSet.onClick = [this] { RunHook("NewFrictionDataSet"); };
  BTN_EditFrictionDataSet.onClick = [this] { RunHook("EditFrictionDataSet"); };
  BTN_NewInsulationDataSet.onClick = [this] { RunHook("NewInsulationDataSet"); };
  BTN_EditInsulationDataSet.onClick = [this] { RunHook("EditInsulationDataSet"); };
  BTN_SpecifyPhysicalProperties.onClick = [this] { RunHook("SpecifyProperties"); };
  BTN_Help.onClick = [this] {
    if (services_.help) services_.help->ShowTopic(529);
  };
  BTN_OK.onClick = [this] {
    if (DatabaseChanged) store_.WriteLocalUserMaterials();
    Closed = true;
    Unload();
  };
  BTN_Cancel.onClick = [this] {
    if (!AskCancel()) return;
    Closed = true;
    Unload();
  };
}

void MaterialEditForm::OnLoad() {
  FillMaterialTree();
  CMB_GraphPropertyTypes.Clear();
  const CPipeMaterial probe;
  for (int16_t p = 0; p < 5; ++p) {
    if (!probe.PhysicalPropertyIsPolynomial(p)) continue;
    CMB_GraphPropertyTypes.AddItem(GetMaterialPropertyName(p, false));
    CMB_GraphPropertyTypes.SetItemData(CMB_GraphPropertyTypes.NewIndex(), p);
  }
  if (CMB_GraphPropertyTypes.ListIndex() < 0 && CMB_GraphPropertyTypes.ListCount() > 0) {
    CMB_GraphPropertyTypes.SetListIndex(0);
  }
  TAB_Specs.SetTab(0);
  FRM_TabFolder0.SetEnabled(true);
  FRM_TabFolder1.SetEnabled(false);
  FRM_TabFolder2.SetEnabled(false);
}

void MaterialEditForm::OnKeyDown(int& key, int /*shift*/) {
  if (key == keys::F1) {
    BTN_Help.Click();
    key = 0;
  }
}

bool MaterialEditForm::AskCancel() {
  if (!DatabaseChanged) return true;
  if (services_.messages &&
      services_.messages->Box("You have made changes to the database that will discarded if you cancel. Do you "
                              "want to cancel and discard these changes?",
                              msg::YesNo | msg::Question, appTitle_) == msg::ResultNo) {
    return false;
  }
  store_.ReadMaterialList();
  return true;
}

void MaterialEditForm::OnQueryUnload(bool& cancel, int mode) {
  if (mode != unloadmode::CloseBox || Closed) return;
  if (!AskCancel()) {
    cancel = true;
    return;
  }
  Closed = true;
}

void MaterialEditForm::Info(const std::string& text, int icon) {
  if (services_.messages) services_.messages->Box(text, icon, appTitle_);
}

void MaterialEditForm::RunHook(const std::string& command) {
  if (!openEntryWindow) {
    Info("This command needs a window that is not available in this version.");
    return;
  }
  SelectAfterCommand.reset();
  if (openEntryWindow(command, *this)) {
    DatabaseChanged = true;
    const MSTIndices sel = Selected();
    const CPipeMaterial* m = library_.PipeMaterial(sel.Material);
    std::string mn = m ? m->Name : std::string();
    const CPipeSize* s = m && sel.Size > 0 ? m->PipeSize(sel.Size) : nullptr;
    std::string sn = s ? s->Name : std::string();
    const CPipeType* t = s && sel.Type > 0 ? s->PipeType(sel.Type) : nullptr;
    std::string tn = t ? t->Name : std::string();
    if (SelectAfterCommand) {
      mn = SelectAfterCommand->Material;
      sn = SelectAfterCommand->Size;
      tn = SelectAfterCommand->Type;
    }
    FillMaterialTree();
    if (!mn.empty()) SelectMaterialTreeNode(mn, sn, tn);
    PropertiesMaterialIndex = 0;
    NodeClick();
  }
}

// ------------------------------------------------------------------ tree

void MaterialEditForm::FillMaterialTree() {
  TVW_Materials.Clear();
  TreeNode& root = TVW_Materials.Add("", 0, "PipeMaster", "Pipe Materials");
  root.SetImage(10);
  for (int16_t i = 1; i <= library_.PipeMaterialCount(); ++i) {
    const CPipeMaterial& m = *library_.PipeMaterial(i);
    const std::string mk = MstNodeKey({i, 0, 0});
    TVW_Materials.Add("PipeMaster", tvw::Child, mk, m.Name).SetImage(MstImageIndex(0, m.MSTSourceDBIndex));
    for (int16_t j = 1; j <= m.NumSizes(); ++j) {
      const CPipeSize& s = *m.PipeSize(j);
      const std::string sk = MstNodeKey({i, j, 0});
      TVW_Materials.Add(mk, tvw::Child, sk, s.Name).SetImage(MstImageIndex(1, s.MSTSourceDBIndex));
      for (int16_t k = 1; k <= s.NumTypes(); ++k) {
        const CPipeType& t = *s.PipeType(k);
        TVW_Materials.Add(sk, tvw::Child, MstNodeKey({i, j, k}), t.Name).SetImage(MstImageIndex(2, t.MSTSourceDBIndex));
      }
    }
  }
  root.SetExpanded(true);
  TVW_Materials.SetSelectedItem(&root);
  NodeClick();
}

MSTIndices MaterialEditForm::Selected() const {
  const TreeNode* n = TVW_Materials.SelectedItem();
  return n ? ParseMstNodeKey(n->Key()) : MSTIndices{};
}

int16_t MaterialEditForm::SelectedFrictionDataSetIndex() const {
  const ListViewItem* i = LVW_FrictionDataSets.SelectedItem();
  return i ? KeyNumber(i->Key()) : int16_t{0};
}

int16_t MaterialEditForm::SelectedInsulationDataSetIndex() const {
  const ListViewItem* i = LVW_InsulationDataSets.SelectedItem();
  return i ? KeyNumber(i->Key()) : int16_t{0};
}

void MaterialEditForm::SelectMaterialTreeNode(const std::string& material, const std::string& size,
                                              const std::string& type) {
  auto find = [this](const std::string& text, const std::string& parent) -> TreeNode* {
    for (int i = 1; i <= TVW_Materials.Count(); ++i) {
      TreeNode& n = TVW_Materials.Node(i);
      if (n.Text() == text && n.Parent() && n.Parent()->Text() == parent) return &n;
    }
    return nullptr;
  };
  TreeNode* n = find(material, "Pipe Materials");
  if (n && !size.empty()) n = find(size, material);
  if (n && !size.empty() && !type.empty()) n = find(type, size);
  if (!n) return;
  TVW_Materials.SetSelectedItem(n);
  n->SetExpanded(true);
  n->EnsureVisible();
}

void MaterialEditForm::RebuildDataSetLists(CMstItem* item) {
  for (ListView* list : {&LVW_FrictionDataSets, &LVW_InsulationDataSets}) {
    list->ClearItems();
    list->ClearColumns();
    const bool friction = list == &LVW_FrictionDataSets;
    list->AddColumn("Description", 2500);
    list->AddColumn(friction ? "Model" : "Type", 1700);
    list->AddColumn(friction ? "Value" : "Thickness", 1250);
    list->AddColumn("Default", 600);
  }
  for (Button* b : {&BTN_NewFrictionDataSet, &BTN_EditFrictionDataSet, &BTN_DeleteFrictionDataSet,
                    &BTN_SetAsDefaultFrictionDataSet, &BTN_NewInsulationDataSet, &BTN_EditInsulationDataSet,
                    &BTN_DeleteInsulationDataSet, &BTN_SetAsDefaultInsulationDataSet}) {
    b->SetEnabled(false);
  }
  if (!item) return;
  auto fill = [](ListView& list, const std::vector<DataSetRow>& rows) {
    for (const DataSetRow& r : rows) {
      ListViewItem& it = list.AddItem(r.Key, r.Description);
      it.SetSubItem(1, r.Kind);
      it.SetSubItem(2, r.Value);
      it.SetSubItem(3, r.Default);
    }
  };
  fill(LVW_FrictionDataSets, FrictionDataSetRows(*item));
  fill(LVW_InsulationDataSets, InsulationDataSetRows(*item));
  BTN_NewFrictionDataSet.SetEnabled(true);
  BTN_NewInsulationDataSet.SetEnabled(true);
}

void MaterialEditForm::NodeClick() {
  const MSTIndices sel = Selected();
  const int16_t level = MstSelectionLevel(sel);
  CMstItem* item = level < 0 ? nullptr : SelectedMstItem(library_, sel);
  RebuildDataSetLists(item);
  BTN_SpecifyPhysicalProperties.SetEnabled(false);
  BTN_Graph.SetEnabled(false);
  GRD_PhysicalProperties.SetVisible(false);
  LST_Summary.Clear();
  for (const std::string& line : MstSummaryLines(library_, sel)) LST_Summary.AddItem(line);
  const MstCommandCaptions captions = MstCaptions(level);
  BTN_New.SetCaption(captions.New);
  BTN_Edit.SetCaption(captions.Edit);
  BTN_Delete.SetCaption(captions.Delete);
  BTN_New.SetEnabled(level < 2);
  if (!item) {
    BTN_Edit.SetEnabled(false);
    BTN_Delete.SetEnabled(false);
    return;
  }
  const bool editable = IsEditableSource(library_.Services(), item->MSTSourceDBIndex);
  BTN_Edit.SetEnabled(editable);
  BTN_Delete.SetEnabled(editable);
  if (sel.Material > 0 && sel.Material != PropertiesMaterialIndex) {
    PropertiesMaterialIndex = sel.Material;
    FillPhysicalPropertyGrid();
  }
  BTN_Graph.SetEnabled(true);
  GRD_PhysicalProperties.SetVisible(true);
  const CPipeMaterial* m = library_.PipeMaterial(sel.Material);
  BTN_SpecifyPhysicalProperties.SetEnabled(m && m->MSTSourceDBIndex == 2);
}

void MaterialEditForm::FillPhysicalPropertyGrid() {
  const CPipeMaterial* m = library_.PipeMaterial(PropertiesMaterialIndex);
  Grid& g = GRD_PhysicalProperties;
  if (!m) return;
  const auto rows = PhysicalPropertyGridRows(*m);
  g.SetRows(std::max<int32_t>(1, static_cast<int32_t>(rows.size())));
  for (size_t r = 0; r < rows.size(); ++r) {
    g.SetTextMatrix(static_cast<int32_t>(r), 0, rows[r].first);
    g.SetTextMatrix(static_cast<int32_t>(r), 1, rows[r].second);
  }
  g.SetColWidth(0, 1500);
  g.SetColWidth(1, 2200);
}

// ------------------------------------------------------------- data sets

void MaterialEditForm::DataSetRowClick(bool friction) {
  const MSTIndices sel = Selected();
  const int16_t level = MstSelectionLevel(sel);
  const CMstItem* item = level < 0 ? nullptr : SelectedMstItem(library_, sel);
  const int16_t k = friction ? SelectedFrictionDataSetIndex() : SelectedInsulationDataSetIndex();
  if (!item || k <= 0) return;
  const int16_t origin = friction ? item->FrictionDataStructureOrigin(k) : item->InsulationDataStructureOrigin(k);
  const int16_t db = friction ? item->FrictionSourceDBIndex(k) : item->InsulationSourceDBIndex(k);
  const bool atLevel = origin == level;
  const bool editable = atLevel && IsEditableSource(library_.Services(), db);
  (friction ? BTN_EditFrictionDataSet : BTN_EditInsulationDataSet).SetEnabled(editable);
  (friction ? BTN_DeleteFrictionDataSet : BTN_DeleteInsulationDataSet).SetEnabled(editable);
  Button& def = friction ? BTN_SetAsDefaultFrictionDataSet : BTN_SetAsDefaultInsulationDataSet;
  Button& all = friction ? BTN_SetAsDefaultFrictionAll : BTN_SetAsDefaultInsulationAll;
  const bool canDefault = friction ? atLevel : true;
  def.SetEnabled(canDefault);
  all.SetEnabled(canDefault && level < 2);
  if (level == 1) {
    all.SetCaption("Set as Default for This Size and All Types");
    all.SetHeight(545);
  } else if (level == 0) {
    all.SetCaption("Set as Default for &All");
    all.SetHeight(345);
  }
}

void MaterialEditForm::SetDefault(bool friction, bool all) {
  const MSTIndices sel = Selected();
  CMstItem* item = SelectedMstItem(library_, sel);
  const ListViewItem* row = (friction ? LVW_FrictionDataSets : LVW_InsulationDataSets).SelectedItem();
  if (!item || !row) return;
  const std::string name = row->Text();
  if (all) {
    if (friction) {
      SetFrictionDefaultForAll(library_, sel, name);
    } else {
      SetInsulationDefaultForAll(library_, sel, name);
    }
  } else if (friction) {
    item->SetFrictionDataSetDefault(name);
  } else {
    item->SetInsulationDataSetDefault(name);
  }
  NodeClick();
  DatabaseChanged = true;
}

void MaterialEditForm::DeleteDataSet(bool friction) {
  ListView& list = friction ? LVW_FrictionDataSets : LVW_InsulationDataSets;
  const ListViewItem* row = list.SelectedItem();
  const std::string kind = friction ? "friction" : "insulation";
  if (!row || row->Text().empty()) {
    Info("No " + kind + " data set is selected. Nothing to delete.");
    return;
  }
  const std::string desc = row->Text();
  const std::string question = "Delete the following " + kind + " data set item?\r\n\r\nData Set= " + desc +
                               (friction ? "\r\nModel=     " : "\r\nType=     ") + row->SubItem(1) +
                               (friction ? "\r\nValue=     " : "\r\nThickness=     ") + row->SubItem(2);
  if (services_.messages &&
      services_.messages->Box(question, msg::OkCancel | msg::Question, appTitle_) == msg::ResultCancel) {
    return;
  }
  CMstItem* item = SelectedMstItem(library_, Selected());
  const bool ok = item && (friction ? item->RemoveFrictionDataSet(desc, -1) : item->RemoveInsulationDataSet(desc, -1));
  if (!ok) {
    Info(std::string("An unknown error occurred deleting the ") + (friction ? "Friction" : "Insulation") +
         " Data Set: " + desc);
    return;
  }
  NodeClick();
  DatabaseChanged = true;
}

// ------------------------------------------------------------- items

void MaterialEditForm::DeleteItem() {
  const MSTIndices sel = Selected();
  const int16_t level = MstSelectionLevel(sel);
  CMstItem* item = level < 0 ? nullptr : SelectedMstItem(library_, sel);
  if (!item) return;
  const std::string guard = DeleteGuardMessage(level, library_.Services().SourceType(item->MSTSourceDBIndex));
  if (!guard.empty()) {
    Info(guard);
    if (level == 2) return;
  }
  const TreeNode* node = TVW_Materials.SelectedItem();
  const std::string nodeText = node->Text();
  const std::string parentText = node->Parent() ? node->Parent()->Text() : std::string();
  const std::string grandText =
      node->Parent() && node->Parent()->Parent() ? node->Parent()->Parent()->Text() : std::string();
  const std::string question = DeleteQuestion(level, level == 0 ? nodeText : level == 1 ? parentText : grandText,
                                               level == 1 ? nodeText : parentText, nodeText);
  if (services_.messages &&
      services_.messages->Box(question, msg::OkCancel | msg::Question, appTitle_) == msg::ResultCancel) {
    return;
  }
  CPipeMaterial* m = library_.PipeMaterial(sel.Material);
  std::string reselectMaterial, reselectSize;
  if (level == 2) {
    CPipeSize* s = m->PipeSize(sel.Size);
    const std::string typeName = s->PipeType(sel.Type)->Name;
    if (!s->RemoveType(typeName, 2)) {
      Info("An unknown error occurred deleting the Type: " + nodeText);
      return;
    }
    reselectMaterial = s->MaterialName;
    reselectSize = s->Name;
  } else if (level == 1) {
    const std::string sizeName = m->PipeSize(sel.Size)->Name;
    if (!m->RemoveSize(sizeName, 2)) {
      Info("An unknown error occurred deleting the Size: " + nodeText);
      return;
    }
    reselectMaterial = m->Name;
  } else {
    DeleteMaterialItems(library_, sel.Material, 2);
    PropertiesMaterialIndex = 0;
  }
  FillMaterialTree();
  if (!reselectMaterial.empty()) {
    SelectMaterialTreeNode(reselectMaterial, reselectSize, "");
    NodeClick();
  }
  DatabaseChanged = true;
}

void MaterialEditForm::Graph() {
  const MSTIndices sel = Selected();
  const CPipeMaterial* m = library_.PipeMaterial(sel.Material);
  if (!m) return;
  const int i = CMB_GraphPropertyTypes.ListIndex();
  const auto p = static_cast<int16_t>(i < 0 ? 0 : CMB_GraphPropertyTypes.ItemData(i));
  FluidGraphForm graph(services_);
  graph.SetRunner(Runner());
  graph.Load();
  std::string message;
  if (!ShowPropertyGraph(graph, *m, p, m->Name, CMB_GraphPropertyTypes.Text(), maxPoints_, message)) {
    if (!message.empty()) Info(message);
    return;
  }
  if (showGraph) {
    showGraph(graph);
  } else {
    graph.Show(true, this);
  }
  graph.Unload();
}

}  // namespace korvi
