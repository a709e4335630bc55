#include "platform/graph_customize_form.h"

namespace korvi {

namespace {
const char* const kColorNames[kGraphPaletteSize] = {
    "Black",    "Dark Blue", "Dark Green", "Teal",   "Dark Red",  "Purple",  "Brown",   "Light Grey",
    "Dark Grey", "Blue",     "Green",      "Cyan",   "Red",       "Magenta", "Yellow",  "White"};
}  // namespace

const char* GraphCustomizeForm::ColorName(int index) {
  return index >= 0 && index < kGraphPaletteSize ? kColorNames[index] : "";
}

GraphCustomizeForm::GraphCustomizeForm(GraphModel& graph) : Form("GraphCustomizeForm"), graph_(graph) {
  SetCaption("Customize Graph");
  Move(0, 0, 5400, 4500);
  auto place = [this](Control& c, Twips l, Twips t, Twips w, Twips h) {
    Add(c);
    c.Move(l, t, w, h);
  };
  LBL_Title.SetCaption("Graph &Title:");
  place(LBL_Title, 120, 150, 1300, 255);
  place(TXT_Title, 1500, 120, 3600, 315);
  LBL_XTitle.SetCaption("&X-Axis Title:");
  place(LBL_XTitle, 120, 540, 1300, 255);
  place(TXT_XTitle, 1500, 510, 3600, 315);
  LBL_YTitle.SetCaption("&Y-Axis Title:");
  place(LBL_YTitle, 120, 930, 1300, 255);
  place(TXT_YTitle, 1500, 900, 3600, 315);
  FRA_Sets.SetCaption("Data Sets");
  place(FRA_Sets, 120, 1320, 4980, 1560);
  for (Control* c : std::initializer_list<Control*>{&LBL_Set, &CMB_Set, &LBL_Color, &CMB_Color, &LBL_Thickness,
                                                     &CMB_Thickness, &CHK_MarkersOnly}) {
    c->SetContainer(&FRA_Sets);
  }
  LBL_Set.SetCaption("&Set:");
  place(LBL_Set, 120, 300, 1100, 255);
  place(CMB_Set, 1300, 270, 3500, 315);
  LBL_Color.SetCaption("&Colour:");
  place(LBL_Color, 120, 690, 1100, 255);
  place(CMB_Color, 1300, 660, 1600, 315);
  LBL_Thickness.SetCaption("T&hickness:");
  place(LBL_Thickness, 3000, 690, 900, 255);
  place(CMB_Thickness, 3950, 660, 850, 315);
  CHK_MarkersOnly.SetCaption("&Markers only");
  place(CHK_MarkersOnly, 1300, 1080, 2500, 285);
  LBL_Background.SetCaption("&Background:");
  place(LBL_Background, 120, 3030, 1300, 255);
  place(CMB_Background, 1500, 3000, 1600, 315);
  CHK_GridLines.SetCaption("&Grid lines");
  place(CHK_GridLines, 3300, 3000, 1800, 285);
  CHK_Legend.SetCaption("&Legend");
  place(CHK_Legend, 3300, 3330, 1800, 285);
  BTN_OK.SetCaption("&OK");
  BTN_OK.SetDefault(true);
  place(BTN_OK, 2400, 3750, 1215, 375);
  BTN_Cancel.SetCaption("Cancel");
  BTN_Cancel.SetCancel(true);
  place(BTN_Cancel, 3780, 3750, 1215, 375);
  for (ComboBox* c : {&CMB_Set, &CMB_Color, &CMB_Thickness, &CMB_Background}) c->SetStyle(2);

  CMB_Set.onClick = [this] {
    if (filling_) return;
    StoreSet();
    ShowSet();
  };
  BTN_OK.onClick = [this] {
    StoreSet();
    graph_.SetTitle(TXT_Title.Text());
    graph_.SetXTitle(TXT_XTitle.Text());
    graph_.SetYTitle(TXT_YTitle.Text());
    GraphLook look = graph_.Look();
    look.BackgroundColorIndex = CMB_Background.ListIndex() < 0 ? kGraphDefaultBackground : CMB_Background.ListIndex();
    look.GridLines = CHK_GridLines.Value() == 1;
    look.ShowLegend = CHK_Legend.Value() == 1;
    graph_.SetLook(look);
    for (int s = 1; s <= graph_.NumSets(); ++s) {
      const auto i = static_cast<size_t>(s - 1);
      graph_.SetColorIndex(s, colors_[i]);
      graph_.SetThickness(s, thickness_[i]);
      graph_.SetMarkersOnly(s, markers_[i]);
    }
    Cancelled = false;
    graph_.SetDrawMode(graphdraw::Draw);
    Hide();
  };
  BTN_Cancel.onClick = [this] {
    Cancelled = true;
    Hide();
  };
}

void GraphCustomizeForm::OnLoad() {
  filling_ = true;
  Cancelled = false;
  TXT_Title.SetText(graph_.Title());
  TXT_XTitle.SetText(graph_.XTitle());
  TXT_YTitle.SetText(graph_.YTitle());
  CMB_Color.Clear();
  CMB_Background.Clear();
  for (int i = 0; i < kGraphPaletteSize; ++i) {
    CMB_Color.AddItem(ColorName(i));
    CMB_Background.AddItem(ColorName(i));
  }
  CMB_Thickness.Clear();
  for (int t = 1; t <= 5; ++t) CMB_Thickness.AddItem(std::to_string(t));
  CMB_Background.SetListIndex(graph_.BackgroundColorIndex());
  CHK_GridLines.SetValue(graph_.Look().GridLines ? 1 : 0);
  CHK_Legend.SetValue(graph_.Look().ShowLegend ? 1 : 0);
  colors_.clear(), thickness_.clear(), markers_.clear();
  CMB_Set.Clear();
  for (int s = 1; s <= graph_.NumSets(); ++s) {
    colors_.push_back(graph_.ColorIndex(s));
    thickness_.push_back(graph_.Thickness(s));
    markers_.push_back(graph_.MarkersOnly(s));
    const std::string& legend = graph_.LegendText(s);
    CMB_Set.AddItem(legend.empty() ? "Set " + std::to_string(s) : legend);
  }
  CMB_Set.SetListIndex(0);
  shownSet_ = 0;
  filling_ = false;
  ShowSet();
}

void GraphCustomizeForm::ShowSet() {
  const int i = CMB_Set.ListIndex();
  if (i < 0 || i >= static_cast<int>(colors_.size())) return;
  shownSet_ = i;
  filling_ = true;
  CMB_Color.SetListIndex(colors_[static_cast<size_t>(i)]);
  CMB_Thickness.SetListIndex(thickness_[static_cast<size_t>(i)] - 1);
  CHK_MarkersOnly.SetValue(markers_[static_cast<size_t>(i)] ? 1 : 0);
  filling_ = false;
}

void GraphCustomizeForm::StoreSet() {
  if (shownSet_ < 0 || shownSet_ >= static_cast<int>(colors_.size())) return;
  const auto i = static_cast<size_t>(shownSet_);
  if (CMB_Color.ListIndex() >= 0) colors_[i] = CMB_Color.ListIndex();
  if (CMB_Thickness.ListIndex() >= 0) thickness_[i] = CMB_Thickness.ListIndex() + 1;
  markers_[i] = CHK_MarkersOnly.Value() == 1;
}

void GraphCustomizeForm::OnQueryUnload(bool& cancel, int mode) {
  if (mode == unloadmode::CloseBox) {
    cancel = true;
    Cancelled = true;
    Hide();
  }
}

}  // namespace korvi
