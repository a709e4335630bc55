#include "model/fittings/windows/add_loss_edit_form.h"

#include "common/controls/control_state.h"
#include "common/controls/tree_ops.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/fittings/add_loss.h"
#include "model/fittings/add_loss_category.h"
#include "model/fittings/add_loss_codes.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/fitting_pipe_view.h"
#include "model/fittings/pipe_add_loss.h"
#include "platform/message_service.h"

namespace korvi {

namespace {

void Place(Form& f, Control& c, Twips l, Twips t, Twips w, Twips h, Control* container = nullptr) {
  f.AddControl(c);
  if (container) c.SetContainer(container);
  c.Move(l, t, w, h);
}

void AddEntry(ComboBox& combo, const std::string& text, int32_t data) {
  combo.AddItem(text);
  combo.SetItemData(combo.NewIndex(), data);
}

int32_t SelectedData(const ComboBox& combo) {
  const int i = combo.ListIndex();
  return i < 0 ? 0 : combo.ItemData(i);
}

void SelectByText(ComboBox& combo, const std::string& text) {
  for (int i = 0; i < combo.ListCount(); ++i) {
    if (combo.List(i) == text) {
      combo.SetListIndex(i);
      return;
    }
  }
}

}  // namespace

AddLossEditForm::AddLossEditForm(CAddLossMgr& library, AddLossItemStore& store, Services& services,
                                 std::string appTitle)
    : Form("AddLossEditForm"), library_(library), store_(store), services_(services), appTitle_(std::move(appTitle)) {
  SetCaption("Fittings & Losses Edit");
  Move(0, 0, 10200, 6900);
  LBL_Tree.SetCaption("Fittings && Losses Defined:");
  Place(*this, LBL_Tree, 120, 120, 3000, 255);
  Place(*this, TVW_AddLosses, 120, 420, 4200, 5100);
  BTN_ExpandTree.SetCaption("+");
  BTN_ExpandTree.SetToolTipText("Expand Entire Tree");
  Place(*this, BTN_ExpandTree, 120, 5580, 450, 375);
  BTN_CollapseTree.SetCaption("-");
  BTN_CollapseTree.SetToolTipText("Collapse Tree and All Branches");
  Place(*this, BTN_CollapseTree, 630, 5580, 450, 375);
  BTN_ExpandNode.SetCaption("+>");
  BTN_ExpandNode.SetToolTipText("Expand Entire Branch");
  Place(*this, BTN_ExpandNode, 1140, 5580, 450, 375);
  BTN_New.SetCaption("Create New Loss Item");
  Place(*this, BTN_New, 120, 6060, 2400, 375);
  BTN_Close.SetCaption("&Close");
  BTN_Close.SetCancel(true);
  Place(*this, BTN_Close, 7200, 6060, 1300, 375);
  BTN_Help.SetCaption("&Help");
  Place(*this, BTN_Help, 8700, 6060, 1300, 375);

  FRM_ItemInfo.SetCaption("Fitting/Loss Item Information");
  Place(*this, FRM_ItemInfo, 4500, 120, 5500, 5820);
  Frame* panel = &FRM_ItemInfo;
  struct Row {
    Label* label;
    const char* caption;
    Control* box;
  };
  const Row rows[] = {{&LBL_Source, "Source:", &CMB_Source},
                      {&LBL_Category, "Category:", &CMB_Category},
                      {&LBL_Type, "Type:", &CMB_Type},
                      {&LBL_SubType, "Sub Type:", &CMB_SubType},
                      {&LBL_Geometry, "Geometry:", &CMB_Geometry},
                      {&LBL_GeometryValue, "Geometry Value:", &TXT_GeometryValue},
                      {&LBL_LossModel, "Loss Model:", &CMB_LossModel},
                      {&LBL_LossValue, "Loss Value:", &TXT_LossValue},
                      {&LBL_Reference, "Reference/Notes:", &TXT_Reference}};
  Twips top = 330;
  for (const Row& r : rows) {
    r.label->SetCaption(r.caption);
    Place(*this, *r.label, 150, top + 30, 1500, 255, panel);
    Place(*this, *r.box, 1700, top, 3600, 315, panel);
    top += 420;
  }
  for (ComboBox* c : {&CMB_Source, &CMB_Category, &CMB_Geometry, &CMB_LossModel}) c->SetStyle(2);
  LBL_DBDescHeader.SetCaption("DB Description:");
  Place(*this, LBL_DBDescHeader, 150, top + 30, 1500, 255, panel);
  Place(*this, LBL_DBDesc, 1700, top + 30, 3600, 255, panel);
  top += 360;
  LBL_FileNameHeader.SetCaption("DB File Name:");
  Place(*this, LBL_FileNameHeader, 150, top + 30, 1500, 255, panel);
  Place(*this, LBL_FileName, 1700, top + 30, 3600, 255, panel);
  top += 420;
  LBL_ReadOnly.SetCaption("Read-Only Loss Item");
  LBL_ReadOnly.SetForeColor(colors::Red);
  FontSpec bold = LBL_ReadOnly.Font();
  bold.bold = true;
  LBL_ReadOnly.SetFont(bold);
  LBL_ReadOnly.SetVisible(false);
  Place(*this, LBL_ReadOnly, 1700, top, 3000, 255, panel);
  top += 420;
  const char* buttonCaptions[] = {"Edit", "Accept", "Cancel Edit", "Delete"};
  Button* buttons[] = {&BTN_Edit, &BTN_Accept, &BTN_CancelEdit, &BTN_Delete};
  for (int i = 0; i < 4; ++i) {
    buttons[i]->SetCaption(buttonCaptions[i]);
    Place(*this, *buttons[i], 150 + 1320 * i, top, 1200, 375, panel);
  }

  TVW_AddLosses.onNodeClick = [this](TreeNode& node) { NodeClick(node); };
  BTN_ExpandTree.onClick = [this] { SetTreeExpanded(true, TVW_AddLosses); };
  BTN_CollapseTree.onClick = [this] { SetTreeExpanded(false, TVW_AddLosses); };
  BTN_ExpandNode.onClick = [this] { SetSelectedTreeBranchExpanded(true, TVW_AddLosses); };
  BTN_Help.onClick = [this] {
    if (services_.help) services_.help->ShowTopic(602);
  };
  BTN_Close.onClick = [this] { Unload(); };
  BTN_New.onClick = [this] {
    current_ = -1;
    EnableFrameControls(*this, FRM_ItemInfo, true, false, true);
    ShowLossItem(-1, false);
    LBL_ReadOnly.SetVisible(false);
    TVW_AddLosses.SetSelectedItem(nullptr);
    SetButtons(false);
  };
  BTN_Edit.onClick = [this] {
    ShowLossItem(current_, false);
    SetButtons(false);
  };
  BTN_CancelEdit.onClick = [this] {
    if (current_ <= 0) {
      ClearItemInfo();
      LBL_ReadOnly.SetVisible(false);
      current_ = 0;
    } else {
      ShowLossItem(current_, true);
    }
    SetButtons(true);
    BTN_Edit.SetEnabled(true);
    BTN_Delete.SetEnabled(true);
  };
  BTN_Accept.onClick = [this] { Accept(); };
  BTN_Delete.onClick = [this] { Delete(); };
  CMB_Category.onClick = [this] { CategoryChosen(); };
  CMB_Type.onClick = [this] {
    if (!filling_) FillSubTypeList();
  };
  CMB_Geometry.onClick = [this] { GeometryChosen(); };
}

void AddLossEditForm::OnLoad() {
  RefillLossTree();
  ClearItemInfo();
  SetButtons(true);
}

void AddLossEditForm::OnQueryUnload(bool& /*cancel*/, int /*mode*/) {}

void AddLossEditForm::SetButtons(bool idleOrViewing) {
  BTN_New.SetEnabled(idleOrViewing);
  BTN_Close.SetEnabled(idleOrViewing);
  BTN_Accept.SetEnabled(!idleOrViewing);
  BTN_CancelEdit.SetEnabled(!idleOrViewing);
  if (!idleOrViewing) {
    BTN_Edit.SetEnabled(false);
    BTN_Delete.SetEnabled(false);
  }
}

void AddLossEditForm::ClearItemInfo() {
  for (ComboBox* c : {&CMB_Source, &CMB_Category, &CMB_Type, &CMB_SubType, &CMB_Geometry, &CMB_LossModel}) {
    c->Clear();
  }
  for (TextBox* t : {&TXT_GeometryValue, &TXT_LossValue, &TXT_Reference}) t->SetText("");
  LBL_DBDesc.SetCaption("");
  LBL_FileName.SetCaption("");
  EnableFrameControls(*this, FRM_ItemInfo, false, false, true);
}

int32_t AddLossEditForm::FindLossNodeIndex(int32_t listIndex) const {
  for (int i = 1; i <= TVW_AddLosses.Count(); ++i) {
    if (TextToLong(TVW_AddLosses.Node(i).Tag()) == listIndex) return i;
  }
  return 0;
}

void AddLossEditForm::RefillLossTree() {
  TVW_AddLosses.Clear();
  for (int16_t c = 1; c <= fittings::LossCategory::Count; ++c) {
    if (CAddLossCategory* category = library_.AddLossCategory(c)) {
      if (category->NumTypes() == 0) category->SetTypeInfo();
      category->FillLossTree(TVW_AddLosses);
    }
  }
}

void AddLossEditForm::FillTypeList(int32_t category) {
  CMB_Type.Clear();
  if (CAddLossCategory* c = library_.AddLossCategory(static_cast<int16_t>(category))) {
    if (c->NumTypes() == 0) c->SetTypeInfo();
    c->FillLossTypeCombo(CMB_Type, false);
  }
}

void AddLossEditForm::FillSubTypeList() {
  CMB_SubType.Clear();
  if (const CAddLossCategory* c = library_.AddLossCategory(static_cast<int16_t>(SelectedData(CMB_Category)))) {
    c->FillLossSubTypeCombo(CMB_SubType, SelectedData(CMB_Type), true);
  }
}

void AddLossEditForm::ShowLossItem(int32_t listIndex, bool readOnlyView) {
  filling_ = true;
  const CAddLoss* item = listIndex > 0 ? library_.AddLossItem(listIndex) : nullptr;
  const bool isNew = item == nullptr;
  const int16_t db = isNew ? int16_t{2} : item->DBSourceNum;
  LBL_DBDesc.SetCaption(db >= 1 ? store_.DatabaseDescription(db) : std::string());
  LBL_FileName.SetCaption(db >= 1 ? store_.DatabaseFileName(db) : std::string());
  auto grey = [](ComboBox& c, bool g) { EnableComboBox(c, !g, false); };

  CMB_Source.Clear();
  AddEntry(CMB_Source, library_.GetSourceTextFromNumber(isNew ? 0 : item->Source), isNew ? 0 : item->Source);
  CMB_Source.SetListIndex(0);
  grey(CMB_Source, true);

  CMB_Category.Clear();
  if (isNew) {
    for (int32_t c = 1; c <= fittings::LossCategory::Count; ++c) AddEntry(CMB_Category, library_.GetAddLossCatText(c, 0), c);
  } else {
    AddEntry(CMB_Category, library_.GetAddLossCatText(item->Category, 0), item->Category);
  }
  CMB_Category.SetListIndex(0);
  grey(CMB_Category, !isNew);
  // The category's selection shows the loss boxes and empties the value.
  for (Control* c : std::initializer_list<Control*>{&LBL_LossModel, &CMB_LossModel, &LBL_LossValue, &TXT_LossValue}) {
    c->SetVisible(true);
  }
  TXT_LossValue.SetText("");
  const int32_t category = SelectedData(CMB_Category);

  if (readOnlyView) {
    CMB_Type.Clear();
    AddEntry(CMB_Type, item->AddLossType, 0);
    CMB_Type.SetListIndex(0);
    CMB_SubType.Clear();
    if (!item->AddLossSubType.empty()) {
      AddEntry(CMB_SubType, item->AddLossSubType, 0);
      CMB_SubType.SetListIndex(0);
    }
    CMB_Geometry.Clear();
    AddEntry(CMB_Geometry, library_.GetGeometryTextFromNumber(item->AddLossGeometry), item->AddLossGeometry);
    CMB_Geometry.SetListIndex(0);
    TXT_GeometryValue.SetText(item->AddLossGeometry == 0 ? std::string() : SingleToText(item->AddLossGeometryValue));
    EnableTextBox(TXT_GeometryValue, false, false, false);
    CMB_LossModel.Clear();
    const bool flange = item->Category == fittings::LossCategory::Flange;
    AddEntry(CMB_LossModel, library_.GetLossModelTextFromNumber(flange ? 1 : item->LossModelType),
             flange ? 1 : item->LossModelType);
    CMB_LossModel.SetListIndex(0);
    if (flange) {
      TXT_LossValue.SetText("0");
      for (Control* c : std::initializer_list<Control*>{&LBL_LossModel, &CMB_LossModel, &LBL_LossValue, &TXT_LossValue}) {
        c->SetVisible(false);
      }
    } else {
      const bool plain = item->LossModelType == 1 || item->LossModelType == -3;
      TXT_LossValue.SetText(plain ? SingleToText(item->LossValue) : std::string());
    }
    EnableTextBox(TXT_LossValue, false, false, false);
    TXT_Reference.SetText(item->Reference);
    EnableTextBox(TXT_Reference, false, false, false);
    for (ComboBox* c : {&CMB_Type, &CMB_SubType, &CMB_Geometry, &CMB_LossModel}) grey(*c, true);
  } else {
    FillTypeList(category);
    if (!isNew) SelectByText(CMB_Type, item->AddLossType);
    FillSubTypeList();
    if (!isNew && !item->AddLossSubType.empty()) SelectByText(CMB_SubType, item->AddLossSubType);
    CMB_Geometry.Clear();
    if (const CAddLossCategory* c = library_.AddLossCategory(static_cast<int16_t>(category))) {
      c->FillGeometryComboForCategory(CMB_Geometry, false);
    }
    if (!isNew) {
      for (int i = 0; i < CMB_Geometry.ListCount(); ++i) {
        if (CMB_Geometry.ItemData(i) == item->AddLossGeometry) CMB_Geometry.SetListIndex(i);
      }
    }
    const bool geometry = !isNew && item->AddLossGeometry != 0;
    TXT_GeometryValue.SetText(geometry ? SingleToText(item->AddLossGeometryValue) : std::string());
    EnableTextBox(TXT_GeometryValue, geometry, false, false);
    CMB_LossModel.Clear();
    AddEntry(CMB_LossModel, library_.GetLossModelTextFromNumber(1), 1);
    AddEntry(CMB_LossModel, library_.GetLossModelTextFromNumber(-3), -3);
    CMB_LossModel.SetListIndex(!isNew && item->LossModelType == -3 ? 1 : 0);
    TXT_LossValue.SetText(isNew ? std::string() : SingleToText(item->LossValue));
    EnableTextBox(TXT_LossValue, true, false, false);
    TXT_Reference.SetText(isNew ? std::string() : item->Reference);
    EnableTextBox(TXT_Reference, true, false, false);
    for (ComboBox* c : {&CMB_Type, &CMB_SubType, &CMB_Geometry, &CMB_LossModel}) grey(*c, false);
    grey(CMB_Category, !isNew);
  }
  filling_ = false;
}

void AddLossEditForm::CategoryChosen() {
  int32_t c = 0;
  if (BTN_Accept.Enabled() && !filling_) {
    c = SelectedData(CMB_Category);
    FillTypeList(c);
    FillSubTypeList();
    CMB_Geometry.Clear();
    if (const CAddLossCategory* category = library_.AddLossCategory(static_cast<int16_t>(c))) {
      category->FillGeometryComboForCategory(CMB_Geometry, false);
    }
    TXT_GeometryValue.SetText("");
    EnableTextBox(TXT_GeometryValue, false, false, false);
  }
  const bool flange = c == fittings::LossCategory::Flange;
  for (Control* x : std::initializer_list<Control*>{&LBL_LossModel, &CMB_LossModel, &LBL_LossValue, &TXT_LossValue}) {
    x->SetVisible(!flange);
  }
  if (flange) {
    if (CMB_LossModel.ListCount() > 0) CMB_LossModel.SetListIndex(0);
    TXT_LossValue.SetText("0");
  } else {
    TXT_LossValue.SetText("");
  }
}

void AddLossEditForm::GeometryChosen() {
  if (filling_) return;
  TXT_GeometryValue.SetText("");
  EnableTextBox(TXT_GeometryValue, SelectedData(CMB_Geometry) != 0, false, false);
}

void AddLossEditForm::NodeClick(TreeNode& node) {
  if (BTN_Accept.Enabled()) return;
  const int32_t l = TextToLong(node.Tag());
  if (l > 0) {
    current_ = l;
    EnableFrameControls(*this, FRM_ItemInfo, true, false, true);
    ShowLossItem(l, true);
    SetButtons(true);
    const CAddLoss* item = library_.AddLossItem(l);
    const bool readOnly = item && item->ReadOnly;
    LBL_ReadOnly.SetVisible(readOnly);
    BTN_Edit.SetEnabled(!readOnly);
    BTN_Delete.SetEnabled(!readOnly);
  } else {
    ClearItemInfo();
    LBL_ReadOnly.SetVisible(false);
    current_ = 0;
  }
}

AddLossEditEntry AddLossEditForm::Entries() const {
  AddLossEditEntry e;
  e.Category = SelectedData(CMB_Category);
  e.Type = TrimSpaces(CMB_Type.Text());
  e.SubType = TrimSpaces(CMB_SubType.Text());
  e.Geometry = SelectedData(CMB_Geometry);
  e.GeometryValueText = e.Geometry == 0 ? std::string() : TXT_GeometryValue.Text();
  e.LossModel = SelectedData(CMB_LossModel);
  e.LossValueText = TXT_LossValue.Text();
  e.Reference = TrimSpaces(TXT_Reference.Text());
  return e;
}

void AddLossEditForm::Accept() {
  const AddLossEditEntry e = Entries();
  int32_t listIndex = 0;
  if (current_ < 0) {
    listIndex = store_.Create(e);
  } else if (current_ > 0) {
    listIndex = store_.Change(current_, e) ? current_ : 0;
  }
  if (listIndex <= 0) {
    // Refused or not written: the state stays, with everything entered.
    if (e.LossModel == 1 || e.LossModel == -3) {
      if (TextToSingle(e.LossValueText) < 0 && TXT_LossValue.Visible()) TXT_LossValue.SetFocus();
    }
    return;
  }
  FinishAccept(e.Category, listIndex);
}

void AddLossEditForm::FinishAccept(int32_t category, int32_t lossIndex) {
  SetButtons(true);
  BTN_Edit.SetEnabled(false);
  BTN_Delete.SetEnabled(false);
  current_ = 0;
  if (CAddLossCategory* c = library_.AddLossCategory(static_cast<int16_t>(category))) c->SetTypeInfo();
  RefillLossTree();
  const int32_t i = FindLossNodeIndex(lossIndex);
  if (i > 0) {
    SelectTreeNodeByKey(TVW_AddLosses, TVW_AddLosses.Node(i).Key());
    if (TreeNode* n = TVW_AddLosses.SelectedItem()) NodeClick(*n);
  }
}

int AddLossEditForm::PipesUsing(int32_t lossID) const {
  if (!pipes_) return 0;
  int n = 0;
  for (int16_t p = 1; p <= pipes_->PipeCount(); ++p) {
    const CPipeAddLoss* list = pipes_->PipeExists(p) ? pipes_->AddLossObj(p) : nullptr;
    if (!list) continue;
    for (int16_t e = 1; e <= list->NumAddLosses(); ++e) {
      if (list->LossID(e) == lossID) {
        ++n;
        break;
      }
    }
  }
  return n;
}

void AddLossEditForm::Delete() {
  if (current_ <= 0) return;
  const CAddLoss* item = library_.AddLossItem(current_);
  if (!item) return;
  if (services_.messages) {
    const int answer =
        services_.messages->Box("Are you sure you want to delete this fitting/loss?\r\n\r\n" + item->GetDisplayName(1, true),
                                msg::YesNo | msg::Question | msg::DefaultButton2, "Delete Fitting/Loss");
    if (answer == msg::ResultNo) return;
    const int used = PipesUsing(item->ID);
    if (used > 0) {
      const std::string text = "This fitting/loss is used by " + std::to_string(used) +
                               (used == 1 ? " pipe" : " pipes") +
                               " of the open model. Those pipes keep it in their fittings lists by its ID, but "
                               "its data will no longer be in the library. Delete it anyway?";
      if (services_.messages->Box(text, msg::YesNo | msg::Exclamation | msg::DefaultButton2, "Delete Fitting/Loss") ==
          msg::ResultNo) {
        return;
      }
    }
  }
  const int32_t category = item->Category;
  if (!store_.Delete(current_)) return;
  SetButtons(true);
  BTN_Edit.SetEnabled(false);
  BTN_Delete.SetEnabled(false);
  current_ = 0;
  if (CAddLossCategory* c = library_.AddLossCategory(static_cast<int16_t>(category))) c->SetTypeInfo();
  ClearItemInfo();
  RefillLossTree();
}

}  // namespace korvi
