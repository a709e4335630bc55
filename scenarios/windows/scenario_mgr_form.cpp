#include "scenarios/windows/scenario_mgr_form.h"

#include <filesystem>
#include <system_error>

#include "common/controls/tree_ops.h"
#include "common/support/app_context.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "platform/message_service.h"
#include "scenarios/scenario_manager.h"

namespace korvi {

namespace fs = std::filesystem;

std::string NameDialogRefusal(const NameRequest& request, const std::string& text) {
  if (text.find_first_of(request.CharsNotAllowed) != std::string::npos && !request.CharsNotAllowed.empty())
    return "The name cannot contain any of the following characters: " + request.CharsNotAllowed;
  if (TrimSpaces(text).empty()) return "No name was entered.";
  if (request.DontAllowOnlyNumeric && IsNumericRegional(text)) return "The name cannot be only numeric.";
  return {};
}

namespace {

void Place(Form& f, Control& c, Twips l, Twips t, Twips w, Twips h) {
  f.AddControl(c);
  c.Move(l, t, w, h);
}

// The hourglass pointer while a command works; the default pointer after.
class Hourglass {
 public:
  explicit Hourglass(const ScenarioWindowServices& s)
      : screen_(s.Platform != nullptr ? s.Platform->screen : nullptr) {
    if (screen_ != nullptr) screen_->SetMousePointer(pointer::Hourglass);
  }
  ~Hourglass() {
    if (screen_ != nullptr) screen_->SetMousePointer(pointer::Default);
  }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  Screen* screen_;
};

}  // namespace

ScenarioMgrForm::ScenarioMgrForm(CScenarioManager& tree, ScenarioWindowServices services)
    : Form("ScenarioMgrForm"), tree_(tree), services_(std::move(services)) {
  if (!services_.CopyFile)
    services_.CopyFile = [](const std::string& from, const std::string& to) {
      std::error_code ec;
      fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
      return !ec;
    };
  if (Services* p = services_.Platform) {
    if (services_.Messages == nullptr) services_.Messages = p->messages;
    if (!services_.SetClipboard && p->clipboard != nullptr)
      services_.SetClipboard = [c = p->clipboard](const std::string& text) {
        c->Clear();
        c->SetText(text);
      };
    if (!services_.OpenCalculator && p->help != nullptr) services_.OpenCalculator = [h = p->help] { h->StartCalculator(); };
    if (!services_.ShowHelpTopic && p->help != nullptr)
      services_.ShowHelpTopic = [h = p->help](int32_t id) { h->ShowTopic(id); };
    if (!services_.AskSavePath && p->dialogs != nullptr)
      services_.AskSavePath = [d = p->dialogs]() -> std::optional<std::string> {
        FileRequest r;
        r.title = "Save Scenarios As";
        r.filter = "QEB Korvi (*.krv)|*.krv";
        r.filterIndex = 1;
        r.defaultExt = "krv";
        r.fileName = "*.krv";
        r.helpContext = kScenarioManagerHelpContext;
        r.flags = 2070;  // overwrite prompt, no read-only box, path must exist, Help button
        const std::optional<FileChoice> choice = d->Save(r);
        if (!choice) return std::nullopt;
        return choice->path;
      };
    if (Runner() == nullptr) SetRunner(p->runner);
  }
  SetCaption("Scenario Manager");
  SetHelpContextId(kScenarioManagerHelpContext);
  SetKeyPreview(true);
  Move(0, 0, 7920, 6720);
  LBL_CurrentScenarioHeader.SetCaption("Current Workspace Scenario:");
  Place(*this, LBL_CurrentScenarioHeader, 120, 120, 2400, 255);
  Place(*this, LBL_CurrentScenario, 2520, 120, 5160, 255);
  LBL_AllScenarios.SetCaption("&All Scenarios Defined in Model:");
  Place(*this, LBL_AllScenarios, 120, 480, 4200, 255);
  Place(*this, TVW_Scenarios, 120, 780, 5520, 3300);
  LBL_Reorder.SetCaption("Reorder Scenario:");
  Place(*this, LBL_Reorder, 5820, 780, 1920, 255);
  const struct {
    Button* button;
    const char* caption;
    const char* tip;
  } pictureButtons[] = {{&BTN_MoveUp, "Up", "Move Scenario Up the Tree"},
                        {&BTN_MoveDown, "Down", "Move Scenario Down the Tree"},
                        {&BTN_ExpandTree, "Expand All", "Expand Entire Tree"},
                        {&BTN_CollapseTree, "Collapse All", "Collapse Tree and All Branches"},
                        {&BTN_ExpandNode, "Expand Branch", "Expand Entire Branch"}};
  Twips top = 1080;
  for (const auto& b : pictureButtons) {
    b.button->SetCaption(b.caption);
    b.button->SetToolTipText(b.tip);
    Place(*this, *b.button, 5820, top, 1920, 360);
    top += b.button == &BTN_MoveDown ? 600 : 420;
  }
  LBL_Notes.SetCaption("Scenario &Notes:");
  Place(*this, LBL_Notes, 120, 4200, 3000, 255);
  TXT_Notes.SetMultiLine(true);
  Place(*this, TXT_Notes, 120, 4500, 5520, 1020);
  BTN_ClearNotes.SetCaption("Cl&ear Notes");
  Place(*this, BTN_ClearNotes, 5820, 4500, 1920, 375);
  BTN_NewScenario.SetCaption("C&reate Child...");
  Place(*this, BTN_NewScenario, 120, 5760, 1560, 375);
  BTN_SwitchToScenario.SetCaption("&Load As Current Scenario");
  Place(*this, BTN_SwitchToScenario, 1740, 5760, 2280, 375);
  BTN_Other.SetCaption("&Other Actions     ");
  Place(*this, BTN_Other, 4080, 5760, 1560, 375);
  Place(*this, PIC_ButtonImage, 5400, 5850, 180, 195);
  BTN_Help.SetCaption("&Help");
  Place(*this, BTN_Help, 5820, 5760, 900, 375);
  BTN_Close.SetCaption("&Close");
  BTN_Close.SetCancel(true);
  Place(*this, BTN_Close, 6780, 5760, 960, 375);

  Band band;
  band.name = scenario_menu::Band;
  band.caption = "Scenario";
  band.type = cbr::BandType::Popup;
  const int bandIndex = ABR_Local.AddBand(band);
  const struct {
    int id;
    const char* name;
    const char* caption;
  } tools[] = {{scenario_menu::CreateChild, "CreateChild", "Create Child..."},
               {scenario_menu::Rename, "Rename", "Rename..."},
               {scenario_menu::Delete, "Delete", "Delete"},
               {scenario_menu::CloneWithoutChildren, "CloneWithoutChildren", "Clone Without Children"},
               {scenario_menu::CloneWithChildren, "CloneWithChildren", "Clone With Children"},
               {scenario_menu::Promote, "Promote", "Promote"},
               {scenario_menu::SaveWithoutChildren, "SaveScenariotoFileWithoutChildren",
                "Save Scenario to File Without Children..."},
               {scenario_menu::SaveWithChildren, "SaveScenariotoFileWithChildren",
                "Save Scenario to File With Children..."}};
  for (const auto& t : tools) {
    ToolDefinition def;
    def.id = t.id;
    def.name = t.name;
    def.caption = t.caption;
    ABR_Local.DefineTool(def);
    ToolCopy copy;
    copy.id = t.id;
    ABR_Local.AddToolToBand(bandIndex, copy);
  }
  for (int id : {scenario_menu::Delete, scenario_menu::CloneWithoutChildren, scenario_menu::CloneWithChildren,
                 scenario_menu::Promote, scenario_menu::SaveWithoutChildren, scenario_menu::SaveWithChildren})
    ABR_Local.SetToolEnabled(id, false);
  ABR_Local.onClick = [this](int32_t id) { LocalMenuClick(id); };

  TVW_Scenarios.onNodeClick = [this](TreeNode& n) { NodeClick(n); };
  TVW_Scenarios.onAfterLabelEdit = [this](const std::string& text, bool& cancel) { cancel = AfterLabelEdit(text); };
  TVW_Scenarios.onMouseUp = [this](int button, int /*shift*/, Twips x, Twips y) {
    if (button == mousebutton::Right) TreeRightClick(Left() + TVW_Scenarios.Left() + x, Top() + TVW_Scenarios.Top() + y);
  };
  TXT_Notes.onLostFocus = [this] { SaveScenarioNotes(); };
  BTN_ClearNotes.onClick = [this] { ClearNotes(); };
  BTN_NewScenario.onClick = [this] { CreateChild(); };
  BTN_SwitchToScenario.onClick = [this] { LoadAsCurrentScenario(); };
  BTN_MoveUp.onClick = [this] { MoveScenario(0); };
  BTN_MoveDown.onClick = [this] { MoveScenario(1); };
  BTN_ExpandTree.onClick = [this] { ExpandTree(); };
  BTN_CollapseTree.onClick = [this] { CollapseTree(); };
  BTN_ExpandNode.onClick = [this] { ExpandNode(); };
  BTN_Other.onClick = [this] { OtherActionsClick(); };
  PIC_ButtonImage.onClick = [this] { OtherActionsClick(); };
  BTN_Help.onClick = [this] { Help(); };
  BTN_Close.onClick = [this] { Close(); };
}

ScenarioMgrForm::~ScenarioMgrForm() {
  if (Loaded()) tree_.OnCurrentPathShown = nullptr;
}

int ScenarioMgrForm::Ask(const std::string& text, int style, const std::string& title) {
  if (services_.Messages == nullptr) return msg::ResultNo;
  return services_.Messages->Box(text, style, title.empty() ? services_.ApplicationTitle : title);
}

void ScenarioMgrForm::ModelChanged() {
  if (services_.ClearModelSaved) services_.ClearModelSaved();
}

// Node keys are the scenarios' full paths (the names from the root down
// joined by "/"), so a node's scenario is found by its key.
int16_t ScenarioMgrForm::SelectedIndex() const {
  const TreeNode* n = TVW_Scenarios.SelectedItem();
  return n != nullptr ? tree_.GetScenarioIndex(n->Key()) : int16_t{0};
}

void ScenarioMgrForm::OnLoad() {
  const Hourglass busy(services_);
  reloadOnClose_ = false;
  ending_ = false;
  if (FormUsage == 0) {
    tree_.UpdateCurrentScenario(true);
    currentPath_ = tree_.CurrentPathName();
    BTN_Close.SetEnabled(true);
  } else {
    const CScenario* s = tree_.Scenario(tree_.InitialScenarioNum);
    currentPath_ = s != nullptr ? s->FullPath : std::string();
    BTN_Close.SetEnabled(false);
  }
  tree_.OnCurrentPathShown = [this](const std::string& path) { LBL_CurrentScenario.SetCaption(path); };
  LBL_CurrentScenario.SetCaption(currentPath_);
  selectedPath_ = currentPath_;
  FillScenarioTree();
}

void ScenarioMgrForm::FillScenarioTree() {
  TVW_Scenarios.Clear();
  const int16_t n = tree_.NumScenarios();
  for (int16_t i = 1; i <= n; ++i) {
    tree_.Scenario(i)->DoneFlag = false;
    tree_.Scenario(i)->TreeNodeIndex = -1;
  }
  if (n < 1) return;
  CScenario* root = tree_.Scenario(1);
  TreeNode& rootNode = TVW_Scenarios.Add(std::string(), tvw::Last, root->FullPath, root->Name);
  root->TreeNodeIndex = static_cast<int16_t>(TVW_Scenarios.Count());
  root->DoneFlag = true;
  int16_t placed = 1;
  while (placed < n) {
    int16_t thisPass = 0;
    for (int16_t i = 2; i <= n; ++i) {
      CScenario* s = tree_.Scenario(i);
      if (s->DoneFlag) continue;
      const CScenario* parent = tree_.Scenario(tree_.GetScenarioIndex(s->Parent));
      if (parent == nullptr || !parent->DoneFlag) continue;
      TVW_Scenarios.Add(parent->FullPath, tvw::Child, s->FullPath, s->Name);
      s->TreeNodeIndex = static_cast<int16_t>(TVW_Scenarios.Count());
      s->DoneFlag = true;
      ++placed;
      ++thisPass;
    }
    if (thisPass == 0) break;
  }
  rootNode.SetExpanded(true);
  if (tree_.GetScenarioIndex(selectedPath_) == 0) selectedPath_ = root->FullPath;
  if (IsSpecified(selectedPath_)) {
    SelectTreeNodeByKey(TVW_Scenarios, selectedPath_);
    if (TreeNode* node = TVW_Scenarios.Find(selectedPath_)) NodeClick(*node);
  }
}

void ScenarioMgrForm::NodeClick(TreeNode& node) {
  TVW_Scenarios.SetSelectedItem(&node);
  selectedPath_ = node.Key();
  const int16_t index = tree_.GetScenarioIndex(selectedPath_);
  const CScenario* s = tree_.Scenario(index);
  if (s == nullptr) return;
  TXT_Notes.SetText(DecodeLineBreaks(s->Notes));
  BTN_MoveUp.SetEnabled(node.FirstSibling() != nullptr && node.FirstSibling()->Key() != node.Key());
  BTN_MoveDown.SetEnabled(node.LastSibling() != nullptr && node.LastSibling()->Key() != node.Key());
  const TreeNode* root = TVW_Scenarios.Roots().empty() ? nullptr : TVW_Scenarios.Roots().front();
  if (root == nullptr || root->Children() == 0) {
    BTN_ExpandTree.SetEnabled(false);
    BTN_CollapseTree.SetEnabled(false);
    BTN_ExpandNode.SetEnabled(false);
  } else {
    BTN_ExpandTree.SetEnabled(true);
    BTN_CollapseTree.SetEnabled(true);
    BTN_ExpandNode.SetEnabled(node.Children() > 0);
  }
  std::string path;
  int16_t parent = 0, grand = 0;
  tree_.GetScenarioAncestor(index, 1, path, parent);
  tree_.GetScenarioAncestor(index, 2, path, grand);
  ABR_Local.SetToolEnabled(scenario_menu::Delete, index != 1);
  ABR_Local.SetToolEnabled(scenario_menu::Promote, grand > 0);
  for (int id : {scenario_menu::CloneWithoutChildren, scenario_menu::CloneWithChildren,
                 scenario_menu::SaveWithoutChildren, scenario_menu::SaveWithChildren})
    ABR_Local.SetToolEnabled(id, parent > 0);
}

void ScenarioMgrForm::CreateChild() {
  const int16_t parentIndex = SelectedIndex();
  const CScenario* parent = tree_.Scenario(parentIndex);
  if (parent == nullptr || !services_.AskName) return;
  NameRequest req;
  req.Caption = "New Child Scenario";
  req.Prompt = "New Child Scenario Name";
  req.CharsNotAllowed = tree_.ScenarioPathSeparator;
  const std::optional<std::string> answer = services_.AskName(req);
  if (!answer) return;
  const std::string name = TrimSpaces(*answer);
  const Hourglass busy(services_);
  // The dialog refuses these; a name that reaches here without its checks
  // is refused all the same.
  if (!NameDialogRefusal(req, name).empty()) return;
  const std::string parentPath = parent->FullPath;
  const std::string path = parentPath + tree_.ScenarioPathSeparator + name;
  if (tree_.AddScenario(name, path, parentPath, "", false, false)) return;
  const int16_t child = tree_.GetScenarioIndex(path);
  if (child == 0) return;
  if (services_.ClearVisualReport) services_.ClearVisualReport();
  CScenario* c = tree_.Scenario(child);
  const CScenario* p = tree_.Scenario(parentIndex);
  c->CopyMeFrom(*p, false);
  tree_.SetRawDataRefForScenarios(child);
  c->CopyArchiveDataFrom(parentIndex);
  if (tree_.Services().Annotations) tree_.Services().Annotations->SetShownAnnotSameAsScenario(parentPath, path);
  if (IsSpecified(p->VOzirOutputFileName())) {
    std::error_code ec;
    if (fs::exists(p->VOzirOutputFileNameFullPath(), ec)) {
      tree_.GetNextVOzirFileName(child);
      if (services_.CopyFile) services_.CopyFile(p->VOzirOutputFileNameFullPath(), c->VOzirOutputFileNameFullPath());
    } else {
      c->SetVOzirOutputFileName("None");
    }
  }
  selectedPath_ = path;
  FillScenarioTree();
  ModelChanged();
}

void ScenarioMgrForm::RenameSelectedScenario() {
  const int16_t index = SelectedIndex();
  const CScenario* s = tree_.Scenario(index);
  if (s == nullptr || !services_.AskName) return;
  NameRequest req;
  req.Caption = "Rename Scenario";
  req.Prompt = "New Scenario Name";
  req.CharsNotAllowed = tree_.ScenarioPathSeparator;
  req.DontAllowOnlyNumeric = index == 1;
  req.Initial = TVW_Scenarios.SelectedItem()->Text();
  const std::optional<std::string> answer = services_.AskName(req);
  if (!answer) return;
  const std::string name = TrimSpaces(*answer);
  if (NameDialogRefusal(req, name).empty()) tree_.RenameScenario(index, name, true, false);
  selectedPath_ = tree_.Scenario(index)->FullPath;
  FillScenarioTree();
  ModelChanged();
}

bool ScenarioMgrForm::AfterLabelEdit(const std::string& newText) {
  const int16_t index = SelectedIndex();
  if (index == 0) return true;
  // The in-place edit refuses what the name dialog refuses.
  NameRequest req;
  req.CharsNotAllowed = tree_.ScenarioPathSeparator;
  req.DontAllowOnlyNumeric = index == 1;
  if (!newText.empty() && newText != tree_.Scenario(index)->Name) {
    const std::string refusal = NameDialogRefusal(req, newText);
    if (!refusal.empty()) {
      Ask(refusal, msg::Exclamation);
      return true;
    }
  }
  if (tree_.RenameScenario(index, newText, true, false)) return true;
  selectedPath_ = tree_.CurrentPathName();
  FillScenarioTree();
  return false;
}

void ScenarioMgrForm::DeleteScenarioAndChildren(TreeNode& node) {
  for (TreeNode* child : std::vector<TreeNode*>(node.ChildList())) {
    if (const CScenario* s = tree_.Scenario(tree_.GetScenarioIndex(child->Key()))) {
      std::error_code ec;
      const std::string f = s->TransientOutputFileNameFullPath();
      if (!f.empty()) fs::remove(f, ec);
    }
    DeleteScenarioAndChildren(*child);
  }
  if (const CScenario* s = tree_.Scenario(tree_.GetScenarioIndex(node.Key()))) {
    std::error_code ec;
    const std::string f = s->TransientOutputFileNameFullPath();
    if (!f.empty()) fs::remove(f, ec);
  }
  tree_.DeleteScenario(node.Key());
}

void ScenarioMgrForm::DeleteSelectedScenario() {
  const int16_t index = SelectedIndex();
  TreeNode* node = TVW_Scenarios.SelectedItem();
  if (index == 0 || node == nullptr) return;
  if (index == 1) {
    if (services_.Messages) services_.Messages->Beep();
    Ask("Can't delete the Base Scenario", msg::Exclamation, "Scenario Manager");
    return;
  }
  if (Ask("This will delete the selected scenario and all its children. Do you want to delete " + node->Text() + "?",
          msg::YesNo | msg::Question | msg::DefaultButton2) != msg::ResultYes)
    return;
  const std::string deleted = node->Key();
  DeleteScenarioAndChildren(*node);
  if (deleted == selectedPath_) selectedPath_ = currentPath_;
  if (deleted == currentPath_ || tree_.GetScenarioIndex(currentPath_) == 0) {
    std::string base = tree_.Scenario(1)->FullPath;
    tree_.SetCurrentPathName(base);
    tree_.LoadNewScenario(base, false);
    currentPath_ = base;
    selectedPath_ = base;
    LBL_CurrentScenario.SetCaption(base);
  }
  reloadOnClose_ = true;
  FillScenarioTree();
  ModelChanged();
}

void ScenarioMgrForm::CloneSelectedScenario(bool withChildren) {
  const Hourglass busy(services_);
  const int16_t index = SelectedIndex();
  const CScenario* s = tree_.Scenario(index);
  if (s == nullptr) return;
  const int16_t copy = tree_.CloneScenario(index, s->Parent, withChildren, "");
  if (const CScenario* c = tree_.Scenario(copy)) selectedPath_ = c->FullPath;
  FillScenarioTree();
  ModelChanged();
}

void ScenarioMgrForm::PromoteSelectedScenario() {
  const int16_t index = SelectedIndex();
  if (index == 0) return;
  if (Ask("This will move the selected child scenario up one level (i.e. to be a sibling of its current parent "
          "scenario). Do you want to move the child up?",
          msg::YesNo | msg::Question | msg::DefaultButton2) != msg::ResultYes)
    return;
  tree_.PromoteChild(index, true);
  const int16_t current = tree_.GetScenarioIndex(tree_.CurrentPathName());
  if (current > 0) tree_.BuildParentData(current, false);
  selectedPath_ = tree_.Scenario(index)->FullPath;
  FillScenarioTree();
  ModelChanged();
}

void ScenarioMgrForm::SaveScenarioBranchToFile(bool withChildren) {
  if (!services_.AskSavePath) return;
  const std::optional<std::string> path = services_.AskSavePath();
  if (!path) return;
  const int16_t index = SelectedIndex();
  CScenario* s = tree_.Scenario(index);
  if (s == nullptr) return;
  if (IsNumericRegional(TrimSpaces(s->Name))) {
    Ask("The name of the new base scenario cannot be only numeric. Please rename the scenario first and then save it "
        "to a file. You can change its name back in THIS model once the scneario has been saved to the other file.",
        msg::Exclamation);
    return;
  }
  // The chosen scenario is the base scenario of the new file, so the file
  // gets every general section in full; in this model the scenario keeps
  // its own sections, so that it still follows later changes of its parent.
  const Hourglass busy(services_);
  const ScenarioGeneralData kept = s->General;
  s->Store.BuildScenarioUDTs(true);
  s->Store.CaptureSettingsFull();
  if (services_.SaveBranch) services_.SaveBranch(*path, index, withChildren);
  if (CScenario* after = tree_.Scenario(index)) after->General = kept;
  const int16_t current = tree_.GetScenarioIndex(tree_.CurrentPathName());
  if (current > 0) tree_.BuildParentData(current, false);
}

void ScenarioMgrForm::MoveScenario(int direction) {
  const int16_t index = SelectedIndex();
  const CScenario* s = tree_.Scenario(index);
  TreeNode* node = TVW_Scenarios.SelectedItem();
  if (index < 2 || s == nullptr || s->TreeNodeIndex <= 0 || node == nullptr) return;
  TreeNode* other = direction == 1 ? node->Next() : node->Previous();
  if (other == nullptr) return;
  const int16_t otherIndex = tree_.GetScenarioIndex(other->Key());
  if (otherIndex == 0) return;
  const std::string moved = s->FullPath;
  tree_.SwitchScenarioOrder(index, otherIndex);
  selectedPath_ = moved;
  FillScenarioTree();
  ModelChanged();
}

void ScenarioMgrForm::ExpandTree() {
  SetTreeExpanded(true, TVW_Scenarios);
  SelectTreeNodeByKey(TVW_Scenarios, selectedPath_);
  if (TreeNode* n = TVW_Scenarios.Find(selectedPath_)) NodeClick(*n);
}

void ScenarioMgrForm::CollapseTree() { SetTreeExpanded(false, TVW_Scenarios); }

void ScenarioMgrForm::ExpandNode() {
  SetSelectedTreeBranchExpanded(true, TVW_Scenarios);
  SelectTreeNodeByKey(TVW_Scenarios, selectedPath_);
  if (TreeNode* n = TVW_Scenarios.Find(selectedPath_)) NodeClick(*n);
}

void ScenarioMgrForm::SaveScenarioNotes() {
  CScenario* s = tree_.Scenario(SelectedIndex());
  if (s == nullptr) return;
  s->Notes = EncodeLineBreaks(TXT_Notes.Text());
  ModelChanged();
}

void ScenarioMgrForm::ClearNotes() {
  TXT_Notes.SetText("");
  SaveScenarioNotes();
}

void ScenarioMgrForm::LoadAsCurrentScenario() {
  if (const TreeNode* n = TVW_Scenarios.SelectedItem()) selectedPath_ = n->Key();
  if (services_.ClearLastView) services_.ClearLastView();
  tree_.SetCurrentPathName(selectedPath_);
  std::string path = selectedPath_;
  tree_.LoadNewScenario(path, false);
  EndWindow();
}

void ScenarioMgrForm::Close() {
  const Hourglass busy(services_);
  if (reloadOnClose_) {
    tree_.SetCurrentPathName(selectedPath_);
    std::string path = selectedPath_;
    tree_.LoadNewScenario(path, false);
  }
  EndWindow();
}

// The window's own unloading (Close, Load As Current) passes the query; any
// other close does what Close does, or Load As Current at start-up.
void ScenarioMgrForm::EndWindow() {
  ending_ = true;
  tree_.OnCurrentPathShown = nullptr;
  if (Loaded()) Unload();
}

void ScenarioMgrForm::OnQueryUnload(bool& /*cancel*/, int mode) {
  if (ending_ || mode == unloadmode::Code) return;
  ending_ = true;
  if (FormUsage == 1) {
    if (const TreeNode* n = TVW_Scenarios.SelectedItem()) selectedPath_ = n->Key();
    if (services_.ClearLastView) services_.ClearLastView();
    tree_.SetCurrentPathName(selectedPath_);
    std::string path = selectedPath_;
    tree_.LoadNewScenario(path, false);
  } else if (reloadOnClose_) {
    tree_.SetCurrentPathName(selectedPath_);
    std::string path = selectedPath_;
    tree_.LoadNewScenario(path, false);
  }
}

void ScenarioMgrForm::OnUnload(bool& /*cancel*/) { tree_.OnCurrentPathShown = nullptr; }

void ScenarioMgrForm::LocalMenuClick(int toolId) {
  switch (toolId) {
    case scenario_menu::Rename: RenameSelectedScenario(); break;
    case scenario_menu::Delete: DeleteSelectedScenario(); break;
    case scenario_menu::CloneWithoutChildren: CloneSelectedScenario(false); break;
    case scenario_menu::CloneWithChildren: CloneSelectedScenario(true); break;
    case scenario_menu::Promote: PromoteSelectedScenario(); break;
    case scenario_menu::SaveWithoutChildren: SaveScenarioBranchToFile(false); break;
    case scenario_menu::SaveWithChildren: SaveScenarioBranchToFile(true); break;
    case scenario_menu::CreateChild: CreateChild(); break;
    default: break;
  }
}

void ScenarioMgrForm::PopUpLocalMenu(Twips x, Twips y) {
  if (Runner() == nullptr) return;
  const int32_t id = ABR_Local.ShowPopup(*Runner(), scenario_menu::Band, x, y);
  // The choice goes through the bar, so a disabled tool does nothing.
  if (id != 0) ABR_Local.UserClick(id);
}

void ScenarioMgrForm::OtherActionsClick() {
  ABR_Local.SetToolVisible(scenario_menu::CreateChild, false);
  PopUpLocalMenu(Left() + BTN_Other.Left(), Top() + BTN_Other.Top() + BTN_Other.Height());
}

void ScenarioMgrForm::TreeRightClick(Twips x, Twips y) {
  ABR_Local.SetToolVisible(scenario_menu::CreateChild, true);
  PopUpLocalMenu(x, y);
}

void ScenarioMgrForm::CopyPath(bool withModelName) {
  const TreeNode* n = TVW_Scenarios.SelectedItem();
  if (n == nullptr || !services_.SetClipboard) return;
  std::string file = "Untitled";
  const AppContext* app = tree_.Services().App;
  if (app != nullptr && !app->ModelFilePath.empty()) file = fs::path(app->ModelFilePath).filename().string();
  services_.SetClipboard(withModelName ? file + " :: " + n->Key() : n->Key());
}

void ScenarioMgrForm::OnKeyDown(int& key, int shift) {
  if (key == keys::KeyA + ('K' - 'A') && (shift & shiftmask::Ctrl) != 0) {
    if (services_.OpenCalculator) services_.OpenCalculator();
    key = 0;
  } else if (key == keys::F1) {
    Help();
    key = 0;
  } else if (ActiveControl() == &TVW_Scenarios) {
    TreeKeyDown(key, shift);
  }
}

void ScenarioMgrForm::TreeKeyDown(int keyCode, int shift) {
  if (keyCode != keys::KeyA + ('C' - 'A') || (shift & shiftmask::Ctrl) == 0) return;
  CopyPath((shift & shiftmask::Shift) != 0);
}

void ScenarioMgrForm::Help() {
  if (services_.ShowHelpTopic) services_.ShowHelpTopic(kScenarioManagerHelpContext);
}

}  // namespace korvi
