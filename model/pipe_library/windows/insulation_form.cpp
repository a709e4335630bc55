#include "model/pipe_library/windows/insulation_form.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "model/pipe_library/insulation.h"
#include "model/pipe_library/pipe_library.h"
#include "model/pipe_library/pipe_names.h"
#include "model/pipe_library/windows/property_graph_form.h"
#include "model/pipe_library/windows/property_view.h"
#include "platform/message_service.h"

namespace korvi {

namespace {

void Place(Form& f, Control& c, Twips l, Twips t, Twips w, Twips h, Control* container = nullptr) {
  f.AddControl(c);
  if (container) c.SetContainer(container);
  c.Move(l, t, w, h);
}

const char* const kNoneSelected = "No Insulation is currently selected.";
const char* const kReadOnlyChange = "Data for this Insulation cannot be changed because it is in a read-only file.";

}  // namespace

InsulationEditListForm::InsulationEditListForm(PipeLibrary& library, InsulationStore& store, Services& services,
                                               std::string appTitle, int maxDataPointsInTables)
    : Form("InsulationEditListForm"),
      library_(library),
      store_(store),
      services_(services),
      appTitle_(std::move(appTitle)),
      maxPoints_(maxDataPointsInTables < 1 ? 1 : maxDataPointsInTables),
      working_(std::make_unique<CInsulation>()) {
  SetCaption("Insulation Database");
  Move(0, 0, 9600, 6600);
  SetKeyPreview(true);
  LBL_Fluid.SetCaption("&Insulation:");
  Place(*this, LBL_Fluid, 120, 120, 3000, 255);
  Place(*this, LST_Insulation, 120, 420, 3300, 3600);
  LBL_Properties.SetCaption("&Properties:");
  Place(*this, LBL_Properties, 3600, 120, 3000, 255);
  LBL_ReadOnly.SetCaption("Read Only");
  LBL_ReadOnly.SetForeColor(colors::Red);
  LBL_ReadOnly.SetVisible(false);
  Place(*this, LBL_ReadOnly, 7800, 120, 1500, 255);
  Place(*this, LST_Properties, 3600, 420, 5700, 3600);
  LST_Properties.SetTabStops({40});
  BTN_AddInsulation.SetCaption("&Add New Insulation...");
  Place(*this, BTN_AddInsulation, 120, 4200, 3300, 375);
  BTN_ChangeInsulationName.SetCaption("Change Insulation &Name...");
  Place(*this, BTN_ChangeInsulationName, 120, 4650, 3300, 375);
  BTN_ChangeInsulationConstants.SetCaption(" &Change Insulation Data...");
  Place(*this, BTN_ChangeInsulationConstants, 120, 5100, 3300, 375);
  BTN_DeleteInsulation.SetCaption("&Delete Selected Insulation");
  Place(*this, BTN_DeleteInsulation, 120, 5550, 3300, 375);
  FRA_Graph.SetCaption("&Review Graph");
  Place(*this, FRA_Graph, 3600, 4200, 3600, 1200);
  Place(*this, CMB_GraphPropertyTypes, 150, 330, 3300, 315, &FRA_Graph);
  CMB_GraphPropertyTypes.SetStyle(2);
  BTN_Graph.SetCaption("Show &Graph...");
  Place(*this, BTN_Graph, 150, 720, 1800, 375, &FRA_Graph);
  BTN_Close.SetCaption("C&lose");
  BTN_Close.SetCancel(true);
  Place(*this, BTN_Close, 7500, 5550, 1800, 375);
  BTN_Help.SetCaption("&Help");
  Place(*this, BTN_Help, 7500, 5100, 1800, 375);

  LST_Insulation.onClick = [this] { SelectionStep(); };
  BTN_AddInsulation.onClick = [this] { AddOrChange(false); };
  BTN_ChangeInsulationConstants.onClick = [this] { AddOrChange(true); };
  BTN_ChangeInsulationName.onClick = [this] { ChangeName(); };
  BTN_DeleteInsulation.onClick = [this] { Delete(); };
  BTN_Graph.onClick = [this] { Graph(); };
  BTN_Help.onClick = [this] {
    if (services_.help) services_.help->ShowTopic(526);
    BTN_Close.SetFocus();
  };
  BTN_Close.onClick = [this] { Unload(); };
}

InsulationEditListForm::~InsulationEditListForm() = default;

void InsulationEditListForm::OnLoad() {
  CMB_GraphPropertyTypes.Clear();
  const CInsulation probe;
  for (int16_t p = 0; p < 3; ++p) {
    if (!probe.PhysicalPropertyIsPolynomial(p)) continue;
    CMB_GraphPropertyTypes.AddItem(GetInsulationPropertyName(p, false));
    CMB_GraphPropertyTypes.SetItemData(CMB_GraphPropertyTypes.NewIndex(), p);
  }
  if (CMB_GraphPropertyTypes.ListIndex() < 0 && CMB_GraphPropertyTypes.ListCount() > 0) {
    CMB_GraphPropertyTypes.SetListIndex(0);
  }
  FillInsulationList();
}

void InsulationEditListForm::OnKeyDown(int& key, int /*shift*/) {
  if (key == keys::F1) {
    BTN_Help.Click();
    key = 0;
  }
}

void InsulationEditListForm::Info(const std::string& text, int icon) {
  if (services_.messages) {
    services_.messages->SetDefaultPointer();
    services_.messages->Box(text, icon, appTitle_);
  }
}

void InsulationEditListForm::FillInsulationList() {
  // The list keeps itself sorted by text (letter case ignored); the item
  // data keep the link to the table.
  std::vector<std::pair<std::string, int32_t>> entries;
  for (int32_t i = 1; i <= library_.InsulationCount(); ++i) entries.emplace_back(library_.Insulations[i].Name, i);
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const auto& a, const auto& b) { return lower(a.first) < lower(b.first); });
  LST_Insulation.Clear();
  for (const auto& [name, i] : entries) {
    LST_Insulation.AddItem(name);
    LST_Insulation.SetItemData(LST_Insulation.NewIndex(), i);
  }
}

int32_t InsulationEditListForm::SelectedEntry() const {
  const int i = LST_Insulation.ListIndex();
  return i < 0 ? 0 : LST_Insulation.ItemData(i);
}

bool InsulationEditListForm::SelectionStep() {
  working_ = std::make_unique<CInsulation>();
  const int i = LST_Insulation.ListIndex();
  const int16_t status = i < 0 ? int16_t{2} : store_.Load(LST_Insulation.List(i), *working_);
  LST_Properties.Clear();
  if (status != 0) {
    Info("Could not find Insulation in database.", msg::Exclamation);
    return false;
  }
  LBL_ReadOnly.SetVisible(working_->ReadOnly);
  for (Button* b : {&BTN_DeleteInsulation, &BTN_ChangeInsulationConstants, &BTN_ChangeInsulationName}) {
    b->SetEnabled(!working_->ReadOnly);
  }
  for (const std::string& line : InsulationPropertyLines(*working_)) LST_Properties.AddItem(line);
  return true;
}

void InsulationEditListForm::AddOrChange(bool change) {
  if (change) {
    const int32_t e = SelectedEntry();
    if (e <= 0) {
      Info(kNoneSelected, msg::Information);
      BTN_Close.SetFocus();
      return;
    }
    if (library_.Insulations[e].ReadOnly) {
      Info(kReadOnlyChange, msg::Information);
      BTN_Close.SetFocus();
      return;
    }
  }
  if (!editInsulationData) {
    Info("The curve fit window that enters insulation data is not available in this version.", msg::Information);
    return;
  }
  // The data entry itself lives with the curve-fit window.
  if (!change) working_ = std::make_unique<CInsulation>();
  if (change && !SelectionStep()) return;
  const std::string oldName = change ? LST_Insulation.List(LST_Insulation.ListIndex()) : std::string();
  const int16_t db = change ? library_.Insulations[SelectedEntry()].DBSourceNum : int16_t{0};
  if (!editInsulationData(*working_, change)) return;
  working_->Name = BlankOutCommasAndLineBreaks(TrimSpaces(working_->Name));
  const std::string name = working_->Name;
  const bool written = change ? store_.Change(db, *working_, oldName) : store_.Add(*working_);
  // The list follows the table, so a changed name is found again.
  FillInsulationList();
  SelectByName(written ? name : oldName);
  BTN_Close.SetFocus();
}

void InsulationEditListForm::SelectByName(const std::string& name) {
  for (int i = 0; i < LST_Insulation.ListCount(); ++i) {
    if (LST_Insulation.List(i) == name) {
      LST_Insulation.SetListIndex(i);
      return;
    }
  }
}

void InsulationEditListForm::ChangeName() {
  const int32_t e = SelectedEntry();
  if (e <= 0) {
    Info(kNoneSelected, msg::Information);
    return;
  }
  if (library_.Insulations[e].ReadOnly) {
    Info(kReadOnlyChange, msg::Information);
    return;
  }
  if (!SelectionStep()) return;
  if (!askName) {
    Info("Renaming is not available in this version.", msg::Information);
    return;
  }
  const std::string current = LST_Insulation.List(LST_Insulation.ListIndex());
  const std::optional<std::string> typed = askName("Custom Insulation Name", current);
  if (!typed) return;
  // The record line keeps the name as its first field: commas and line
  // breaks become blanks, as Add does.
  const std::string newName = BlankOutCommasAndLineBreaks(*typed);
  if (newName == current || newName.empty()) return;
  if (library_.FindInsulationIndex(newName) > 0) {
    Info("That name is already being used for a Insulation.", msg::Exclamation);
    return;
  }
  const CInsulation& entry = library_.Insulations[e];
  const std::string oldName = entry.Name;
  store_.Rename(entry.DBSourceNum, oldName, newName);
  working_->Name = newName;
  FillInsulationList();
  SelectByName(newName);
}

void InsulationEditListForm::Delete() {
  const int32_t e = SelectedEntry();
  if (e <= 0) {
    Info(kNoneSelected, msg::Information);
    LST_Properties.Clear();
    return;
  }
  if (library_.Insulations[e].ReadOnly) {
    Info("This Insulation cannot be deleted because it is in a read-only file.", msg::Information);
    LST_Properties.Clear();
    return;
  }
  const std::string name = LST_Insulation.List(LST_Insulation.ListIndex());
  if (services_.messages &&
      services_.messages->Box("Deleting Insulation '" + name +
                                  "' will remove from the user data file all data on this Insulation. Are sure you "
                                  "want to delete this Insulation?",
                              msg::OkCancel | msg::Question, appTitle_) == msg::ResultCancel) {
    BTN_Close.SetFocus();
    return;
  }
  store_.Remove(library_.Insulations[e].DBSourceNum, name);
  working_ = std::make_unique<CInsulation>();
  FillInsulationList();
  LST_Properties.Clear();
}

void InsulationEditListForm::Graph() {
  if (SelectedEntry() <= 0) {
    Info(kNoneSelected, msg::Information);
    return;
  }
  const int i = CMB_GraphPropertyTypes.ListIndex();
  const auto p = static_cast<int16_t>(i < 0 ? 0 : CMB_GraphPropertyTypes.ItemData(i));
  if (!SelectionStep()) return;
  FluidGraphForm graph(services_);
  graph.SetRunner(Runner());
  graph.Load();
  std::string message;
  if (!ShowPropertyGraph(graph, *working_, p, working_->Name, GetInsulationPropertyName(p, false), maxPoints_,
                         message)) {
    if (!message.empty()) Info(message, msg::Information);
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
