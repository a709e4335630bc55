#include "model/fittings/windows/add_loss_pipe_form.h"

#include <cmath>

#include "common/controls/outline_grid.h"
#include "common/text/number_conversion.h"
#include "common/text/number_pattern.h"
#include "common/text/not_specified.h"
#include "model/fittings/add_loss.h"
#include "model/fittings/add_loss_category.h"
#include "model/fittings/add_loss_codes.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/fittings/windows/fittings_window_logic.h"
#include "platform/message_service.h"

namespace korvi {

namespace {

namespace cat = fittings::LossCategory;

constexpr int kTabOfCategory[8] = {5, 1, 2, 3, 4, 6, 7, 8};
constexpr int kCategoryOfTab[9] = {-1, 1, 2, 3, 4, 0, 5, 6, 7};
const char* const kTabCaptions[9] = {"  &Summary  ",       "  &Bends  ",        "  &Valves  ",
                                     "  Ch&eck Valves  ",   "  Ori&fices  ",     "  Area Cha&nges  ",
                                     "  Entrance/E&xits  ", "  O&thers  ",       "  &Flanges    "};
const char* const kSourceBoxNames[8] = {"", "CHK_Bend", "CHK_Valve", "CHK_CheckValve", "CHK_Orifice",
                                        "CHK_Entrance", "CHK_Other", "CHK_Flange"};
const char* const kSourceCaptions[5] = {"&User", "C&rane", "&Idelchik", "&Miller", "Othe&r"};
const std::vector<int> kSourcesOfCategory[8] = {{}, {0, 1}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3},
                                                 {0, 1},  {0, 2, 3},     {0, 4}};
const char* const kTotalCaptions[8] = {"Total K for Area Changes:", "Total K for Bends:",
                                       "Total K for Valves:",       "Total K for Check Valves:",
                                       "Total K for Orifices:",     "Total K for Entrances/Exits:",
                                       "Total K for Other Components:", ""};

void Place(Form& f, Control& c, Twips l, Twips t, Twips w, Twips h, Control* container = nullptr) {
  f.AddControl(c);
  if (container) c.SetContainer(container);
  c.Move(l, t, w, h);
}

std::string ShortestText(float v) { return SingleToFileText(v); }

}  // namespace

AddLossPipeForm::AddLossPipeForm(CAddLossMgr& library, Services& services, std::string appTitle)
    : Form("AddLossPipeForm"), library_(library), services_(services), appTitle_(std::move(appTitle)) {
  SetCaption("Pipe Fittings & Losses");
  Move(0, 0, 9900, 7500);
  SetKeyPreview(true);
  Place(*this, TAB_Losses, 120, 120, 9600, 6360);
  for (int t = 0; t < 9; ++t) TAB_Losses.AddTab(kTabCaptions[t]);
  for (int t = 0; t < 9; ++t) {
    FRM_TabFolder[static_cast<size_t>(t)] = std::make_unique<Frame>("FRM_TabFolder", t);
    Frame& f = *FRM_TabFolder[static_cast<size_t>(t)];
    AddControl(f);
    f.SetContainer(&TAB_Losses, t);
    f.Move(60, 60, 9420, 5880);
  }
  Frame* summary = FRM_TabFolder[0].get();
  // Summary list: its tab stops (320 and 365 dialog units) put K and the
  // quantity near the right edge, so the list spans the tab.
  LBL_SummaryHeader.SetCaption("All Fittings && Losses in Pipe:");
  Place(*this, LBL_SummaryHeader, 120, 150, 4000, 255, summary);
  LBL_SummaryK.SetCaption("K");
  Place(*this, LBL_SummaryK, 7320, 150, 600, 255, summary);
  LBL_SummaryQuantity.SetCaption("Quantity");
  Place(*this, LBL_SummaryQuantity, 8220, 150, 1000, 255, summary);
  Place(*this, LST_Summary, 120, 420, 9180, 2880, summary);
  LST_Summary.SetTabStops({320, 365});
  BTN_DeleteSummary.SetCaption("&Delete");
  Place(*this, BTN_DeleteSummary, 120, 3390, 1300, 375, summary);
  BTN_Clear.SetCaption("Clear &All Losses");
  Place(*this, BTN_Clear, 1560, 3390, 1800, 375, summary);
  BTN_Editor.SetCaption("&Loss Editor...");
  Place(*this, BTN_Editor, 3500, 3390, 1700, 375, summary);
  FRM_PipeInfo.SetCaption("Pipe Information");
  Place(*this, FRM_PipeInfo, 120, 3900, 4800, 1860, summary);
  const char* infoHeads[] = {"Number:", "Name:", "Specs:", "Diameter:", "Base Area:"};
  Label* infoLabels[] = {&LBL_PipeNumber, &LBL_PipeName, &LBL_PipeSpec, &LBL_PipeDiameter, &LBL_BaseArea};
  for (int i = 0; i < 5; ++i) {
    LBL_PipeInfoHeader[static_cast<size_t>(i)] = std::make_unique<Label>("LBL_PipeInfoHeader", i);
    LBL_PipeInfoHeader[static_cast<size_t>(i)]->SetCaption(infoHeads[i]);
    Place(*this, *LBL_PipeInfoHeader[static_cast<size_t>(i)], 120, 270 + 300 * i, 1100, 255, &FRM_PipeInfo);
    Place(*this, *infoLabels[i], 1250, 270 + 300 * i, 3450, 255, &FRM_PipeInfo);
  }
  LBL_PipeDiameter.SetCaption("Pipe diameter not specified");
  LBL_BaseArea.SetCaption("Pipe area not specified");
  LBL_AdditionalLoss.SetCaption("Additional &K Factor:");
  Place(*this, LBL_AdditionalLoss, 5200, 3990, 1800, 255, summary);
  Place(*this, TXT_AdditionalLoss, 7100, 3960, 1300, 315, summary);
  LBL_TotalLossHeader.SetCaption("Total K Factor:");
  Place(*this, LBL_TotalLossHeader, 5200, 4380, 1800, 255, summary);
  Place(*this, LBL_TotalLossFactor, 7100, 4380, 1300, 255, summary);
  LBL_Legend.SetCaption("Abbreviations:  D= Diameter  PO= Percent Open  AR= Area Ratio  deg.= degrees  "
                        "(C)= Crane  (I)= Idelchik  (M)= Miller");
  LBL_Legend.SetWordWrap(true);
  Place(*this, LBL_Legend, 5200, 4800, 4100, 900, summary);

  for (int c = 0; c < kCategories; ++c) {
    const auto ci = static_cast<size_t>(c);
    Frame* page = FRM_TabFolder[static_cast<size_t>(kTabOfCategory[c])].get();
    LBL_TotalK[ci] = std::make_unique<Label>("LBL_TotalK", c);
    LBL_TitleTotalK[ci] = std::make_unique<Label>("LBL_TitleTotalK", c);
    LBL_TitleTotalK[ci]->SetCaption(kTotalCaptions[c]);
    if (c == 0) continue;
    GRD_AddLoss[ci] = std::make_unique<Grid>("GRD_AddLoss", c);
    Place(*this, *GRD_AddLoss[ci], 120, 240, 6200, 5400, page);
    Grid& g = *GRD_AddLoss[ci];
    g.SetEditable(gridedit::KeyboardMouse);
    g.onBeforeEdit = [this, c](int32_t r, int32_t col, bool& cancel) {
      cancel = !(col == 1 && RowLibraryIndex(*GRD_AddLoss[static_cast<size_t>(c)], r) > 0);
    };
    g.onValidateEdit = [this, c](int32_t, int32_t col, bool& cancel) {
      Grid& grid = *GRD_AddLoss[static_cast<size_t>(c)];
      std::string text = TrimSpaces(grid.EditText());
      if (text.empty()) {
        grid.SetEditText("0");
        return;
      }
      std::string message;
      if (!IsNumericRegional(text)) {
        message = "Only real numbers are allowed for the quantity. Please enter a new quantity.";
      } else if (col == 1 && TextToSingle(text) < 0) {
        message = "The quantity cannot be negative. Please enter a new quantity.";
      }
      if (!message.empty()) {
        cancel = true;
        if (services_.messages) services_.messages->Box(message, msg::Exclamation | msg::OkOnly, appTitle_);
      }
    };
    g.onAfterEdit = [this, c](int32_t r, int32_t col) { GridAfterEdit(c, r, col); };
    const std::vector<int>& sources = kSourcesOfCategory[c];
    FRM_Source[ci] = std::make_unique<Frame>("FRM_Source", c);
    FRM_Source[ci]->SetCaption("Loss Source");
    Place(*this, *FRM_Source[ci], 6500, 240, 2400, 420 + 330 * static_cast<Twips>(sources.size()), page);
    for (size_t k = 0; k < sources.size(); ++k) {
      const int s = sources[k];
      auto box = std::make_unique<CheckBox>(kSourceBoxNames[c], s);
      box->SetCaption(kSourceCaptions[s]);
      box->SetValue(1);  // every source shown when the window opens
      Place(*this, *box, 150, 300 + 330 * static_cast<Twips>(k), 2000, 285, FRM_Source[ci].get());
      box->onClick = [this, c] { FilterGridBySource(c); };
      CHK_Source[ci][static_cast<size_t>(s)] = std::move(box);
    }
    if (c != cat::Flange) {
      Place(*this, *LBL_TitleTotalK[ci], 6500, 4800, 2600, 255, page);
      Place(*this, *LBL_TotalK[ci], 6500, 5100, 1500, 255, page);
    }
  }

  // Area Changes tab.
  Frame* area = FRM_TabFolder[5].get();
  AddControl(OPT_AreaChangeType);
  OPT_AreaChangeType.SetContainer(area);
  const char* kinds[] = {"Contraction to S&maller Area", "Expansion to &Pipe Area", "&Contraction to Pipe Area",
                         "Expansion to Lar&ger Area"};
  for (int k = 1; k <= 4; ++k) {
    OPT_AreaChangeType.AddButton(k, kinds[k - 1]);
    OPT_AreaChangeType.SetButtonGeometry(k, 120, 240 + 300 * (k - 1), 3000, 285);
  }
  AddControl(OPT_Shape);
  OPT_Shape.SetContainer(area);
  OPT_Shape.AddButton(0, "Abr&upt");
  OPT_Shape.AddButton(1, "Con&ical");
  OPT_Shape.SetButtonGeometry(0, 3300, 240, 1200, 285);
  OPT_Shape.SetButtonGeometry(1, 3300, 540, 1200, 285);
  LBL_AreaChangeAngle.SetCaption("Angle:");
  Place(*this, LBL_AreaChangeAngle, 4700, 270, 700, 255, area);
  Place(*this, CMB_AreaChangeAngle, 5450, 240, 900, 315, area);
  LBL_AreaChangeAreaRatio.SetCaption("Area &Ratio  A/A(pipe):");
  Place(*this, LBL_AreaChangeAreaRatio, 4700, 660, 1900, 255, area);
  Place(*this, CMB_AreaChangeAreaRatio, 6650, 630, 1000, 315, area);
  Place(*this, LBL_AreaChangeSource, 3300, 960, 2500, 255, area);
  Place(*this, LBL_LossK0, 7800, 660, 1000, 255, area);
  BTN_AddLoss0.SetCaption("v  &Add to Pipe  v");
  Place(*this, BTN_AddLoss0, 3300, 1440, 2200, 375, area);
  Place(*this, LST_PipeLosses0, 120, 2280, 7800, 2700, area);
  LST_PipeLosses0.SetTabStops({260, 305});
  BTN_DeleteLoss0.SetCaption("&Delete");
  Place(*this, BTN_DeleteLoss0, 8040, 2280, 1200, 375, area);
  LBL_EditQuant0.SetCaption("Edit Quantit&y:");
  Place(*this, LBL_EditQuant0, 8040, 2800, 1300, 255, area);
  Place(*this, TXT_EditQuant0, 8040, 3100, 900, 315, area);
  LBL_AreaChangeListHeader.SetCaption("Area Change Components in Pipe:");
  Place(*this, LBL_AreaChangeListHeader, 120, 1980, 4000, 255, area);
  LBL_AreaChangeListK.SetCaption("K");
  Place(*this, LBL_AreaChangeListK, 5970, 1980, 500, 255, area);
  LBL_AreaChangeListQuantity.SetCaption("Quantity");
  Place(*this, LBL_AreaChangeListQuantity, 6900, 1980, 900, 255, area);
  Place(*this, *LBL_TitleTotalK[0], 120, 5100, 2600, 255, area);
  Place(*this, *LBL_TotalK[0], 2800, 5100, 1500, 255, area);
  for (ComboBox* c : {&CMB_AreaChangeAngle, &CMB_AreaChangeAreaRatio}) c->SetStyle(2);

  BTN_OK.SetCaption("&OK");
  Place(*this, BTN_OK, 5100, 6600, 1400, 375);
  BTN_Cancel.SetCaption("Cancel");
  Place(*this, BTN_Cancel, 6650, 6600, 1400, 375);
  BTN_Help.SetCaption("&Help");
  Place(*this, BTN_Help, 8200, 6600, 1400, 375);

  // Events.
  TAB_Losses.onClick = [this](int previous) { TabChanged(previous); };
  BTN_AddLoss0.onClick = [this] { AddAreaChangeToPipe(); };
  LST_PipeLosses0.onClick = [this] {
    const bool selected = LST_PipeLosses0.ListIndex() >= 0;
    BTN_DeleteLoss0.SetEnabled(selected);
    TXT_EditQuant0.SetEnabled(selected);
    LBL_EditQuant0.SetEnabled(selected);
    TXT_EditQuant0.SetText(selected ? IntegerToText(GetListItemTrailingNumber(
                                          LST_PipeLosses0.List(LST_PipeLosses0.ListIndex())))
                                    : std::string());
  };
  LST_PipeLosses0.onDblClick = [this] {
    TXT_EditQuant0.SetText(IntegerToText(TextToInteger(TXT_EditQuant0.Text()) + 1));
  };
  TXT_EditQuant0.onChange = [this] {
    const std::string settled = AreaChangeQuantityText(TXT_EditQuant0.Text(), BTN_DeleteLoss0.Enabled());
    if (settled != TXT_EditQuant0.Text()) {
      TXT_EditQuant0.SetText(settled);  // runs this handling again
      return;
    }
    if (LST_PipeLosses0.ListIndex() >= 0) {
      SetListItemQuantity(LST_PipeLosses0, TXT_EditQuant0.Text());
      UpdateAreaChangeTotals();
    }
  };
  BTN_DeleteLoss0.onClick = [this] {
    const int i = LST_PipeLosses0.ListIndex();
    if (i < 0) return;
    LST_PipeLosses0.RemoveItem(i);
    if (LST_PipeLosses0.ListCount() == 0) {
      BTN_DeleteLoss0.SetEnabled(false);
      TXT_EditQuant0.SetEnabled(false);
      LBL_EditQuant0.SetEnabled(false);
      TXT_EditQuant0.SetText("");
    } else {
      LST_PipeLosses0.SetListIndex(std::min(i, LST_PipeLosses0.ListCount() - 1));
    }
    UpdateAreaChangeTotals();
  };
  OPT_AreaChangeType.onClick = [this](int) {
    FillAreaChangeRatios();
    UpdateAreaChangeK();
  };
  OPT_Shape.onClick = [this](int i) {
    const bool conical = i == 1;
    LBL_AreaChangeSource.SetCaption(conical ? "Source: Crane" : "Source: Idelchik");
    LBL_AreaChangeAngle.SetEnabled(conical);
    CMB_AreaChangeAngle.SetEnabled(conical);
    CMB_AreaChangeAngle.Clear();
    if (conical) {
      for (const std::string& a : AreaChangeAngleChoices()) CMB_AreaChangeAngle.AddItem(a);
      CMB_AreaChangeAngle.SetListIndex(0);
    }
    UpdateAreaChangeK();
  };
  CMB_AreaChangeAngle.onClick = [this] { UpdateAreaChangeK(); };
  CMB_AreaChangeAreaRatio.onClick = [this] { UpdateAreaChangeK(); };
  TXT_AdditionalLoss.onChange = [this] { LBL_TotalLossFactor.SetCaption(FormatTwoDecimals(CalcTotalLossFactor())); };
  LST_Summary.onClick = [this] {
    const int i = LST_Summary.ListIndex();
    BTN_DeleteSummary.SetEnabled(i >= 0 && !LST_Summary.List(i).empty() && LST_Summary.List(i)[0] == ' ');
  };
  LST_Summary.onDblClick = [this] {
    const int i = LST_Summary.ListIndex();
    if (i < 0) return;
    const int32_t d = LST_Summary.ItemData(i);
    int c = -1;
    if (d < -9000 || d == -9999) {
      c = 0;
    } else if (d < 0) {
      c = -d;
    } else if (d > 0) {
      const CAddLoss* item = library_.AddLossItem(d);
      c = item ? item->Category : -1;
    }
    TAB_Losses.SetTab(c >= 0 && c < kCategories ? kTabOfCategory[c] : 0);
  };
  BTN_DeleteSummary.onClick = [this] {
    const int i = LST_Summary.ListIndex();
    const int32_t d = i >= 0 ? LST_Summary.ItemData(i) : 0;
    if (d < -9000) {
      const int entry = d + 9998;
      if (entry >= 0 && entry < LST_PipeLosses0.ListCount()) LST_PipeLosses0.RemoveItem(entry);
      UpdateAreaChangeTotals();
    } else if (d > 0) {
      const CAddLoss* item = library_.AddLossItem(d);
      if (item && item->Category >= 1 && item->Category <= 7) {
        Grid& g = *GRD_AddLoss[static_cast<size_t>(item->Category)];
        for (int32_t r = 1; r < g.Rows(); ++r) {
          if (RowLibraryIndex(g, r) == d) {
            g.SetTextMatrix(r, 1, "");
            GridAfterEdit(item->Category, r, 1);
          }
        }
      }
    }
    RefreshSummary();
  };
  BTN_Clear.onClick = [this] {
    if (TXT_AdditionalLoss.Text().empty() && LST_Summary.ListCount() == 0) return;
    int answer = msg::ResultYes;
    if (services_.messages) {
      answer = services_.messages->Box("Are you sure you want to clear all loss information?",
                                       msg::YesNo | msg::Question, appTitle_);
    }
    if (answer != msg::ResultNo) ClearAllLosses();
  };
  BTN_OK.onClick = [this] {
    if (TAB_Losses.Tab() != 0) RefreshSummary();
    Hide();
    TAB_Losses.SetTab(0);
  };
  BTN_Cancel.onClick = [this] {
    cancelled_ = true;
    Hide();
    TAB_Losses.SetTab(0);
  };
  BTN_Help.onClick = [this] {
    if (services_.help) services_.help->ShowTopic(501);
    if (BTN_OK.Enabled() && BTN_OK.Visible()) BTN_OK.SetFocus();
  };
  BTN_Editor.onClick = [this] {
    if (openLossEditor) {
      openLossEditor(*this);
    } else if (services_.messages) {
      services_.messages->Box("The fittings library editor is not available.", msg::Information, appTitle_);
    }
  };
}

AddLossPipeForm::~AddLossPipeForm() = default;

void AddLossPipeForm::OnLoad() {
  TAB_Losses.SetTab(0);
  for (int t = 0; t < 9; ++t) FRM_TabFolder[static_cast<size_t>(t)]->SetEnabled(t == 0);
}

void AddLossPipeForm::OnActivate() { cancelled_ = false; }

void AddLossPipeForm::OnQueryUnload(bool& /*cancel*/, int mode) {
  if (mode == unloadmode::CloseBox) cancelled_ = true;
}

void AddLossPipeForm::TabChanged(int previous) {
  if (previous >= 0 && previous < 9) FRM_TabFolder[static_cast<size_t>(previous)]->SetEnabled(false);
  const int t = TAB_Losses.Tab();
  if (t >= 0 && t < 9) FRM_TabFolder[static_cast<size_t>(t)]->SetEnabled(true);
  if (t == 0) RefreshSummary();
}

// ------------------------------------------------------------- rows

int32_t AddLossPipeForm::RowLibraryIndex(const Grid& g, int32_t row) const {
  const std::string data = g.RowDataText(row);
  if (data.empty() || (data[0] != 'i' && data[0] != 'I')) return 0;
  int32_t index = TextToLong(data.substr(1));
  // The library may have changed since the grids were filled (the editor):
  // the row's item is found again by its ID.
  const int c = g.Index();
  if (revision_ != library_.Revision() && c >= 1 && c < kCategories) {
    const auto& ids = rowIDs_[static_cast<size_t>(c)];
    if (row < static_cast<int32_t>(ids.size()) && ids[static_cast<size_t>(row)] > 0) {
      index = library_.ResolveIndex(index, ids[static_cast<size_t>(row)]);
    }
  }
  return index;
}

float AddLossPipeForm::RowK(const Grid& g, int32_t row) const {
  const std::string t = g.CellDataText(row, 2);
  return t.empty() ? 0.0f : static_cast<float>(std::strtod(t.c_str(), nullptr));
}

void AddLossPipeForm::SetRowK(Grid& g, int32_t row, float k) { g.SetCellDataText(row, 2, SingleToFileText(k)); }

void AddLossPipeForm::ShowTotalK(int c) {
  LBL_TotalK[static_cast<size_t>(c)]->SetCaption(FormatTwoDecimals(CategoryTotalK[static_cast<size_t>(c)]));
}

// ------------------------------------------------------------- set-up

void AddLossPipeForm::SetInitialInfo() {
  ClearAllLosses();
  SetupCategoryControls();
  if (!lossDataString_.empty()) ShowPipeLosses();
  LST_Summary.SetListIndex(-1);
  BTN_DeleteSummary.SetEnabled(false);
  RefreshSummary();
}

void AddLossPipeForm::ClearAllLosses() {
  for (int c = 0; c < kCategories; ++c) {
    const auto ci = static_cast<size_t>(c);
    LBL_TotalK[ci]->SetCaption("0.0");
    CategoryTotalK[ci] = 0;
    CategoryUsedCount[ci] = 0;
    if (c == 0) continue;
    Grid& g = *GRD_AddLoss[ci];
    for (int32_t r = 1; r < g.Rows(); ++r) {
      if (g.Cols() > 1) g.SetTextMatrix(r, 1, "");
      if (c != cat::Flange && g.Cols() > 2) {
        g.SetTextMatrix(r, 2, "");
        SetRowK(g, r, 0);
      }
    }
  }
  LST_PipeLosses0.Clear();
  BTN_DeleteLoss0.SetEnabled(false);
  TXT_EditQuant0.SetEnabled(false);
  LBL_EditQuant0.SetEnabled(false);
  TXT_EditQuant0.SetText("");
  LST_Summary.Clear();
  TXT_AdditionalLoss.SetText("");
  LBL_TotalLossFactor.SetCaption("0.0");
  unresolved_.clear();
}

void AddLossPipeForm::SetupCategoryControls() {
  rowIDs_.assign(kCategories, {});
  for (int c = 1; c < kCategories; ++c) {
    Grid& g = *GRD_AddLoss[static_cast<size_t>(c)];
    if (CAddLossCategory* category = library_.AddLossCategory(static_cast<int16_t>(c))) {
      category->FillLossGrid(g, services_.textMeasure);
    }
    auto& ids = rowIDs_[static_cast<size_t>(c)];
    ids.assign(static_cast<size_t>(g.Rows()), 0);
    for (int32_t r = 1; r < g.Rows(); ++r) {
      const std::string data = g.RowDataText(r);
      if (!data.empty() && data[0] == 'i') {
        const CAddLoss* item = library_.AddLossItem(TextToLong(data.substr(1)));
        ids[static_cast<size_t>(r)] = item ? item->ID : 0;
      }
    }
  }
  revision_ = library_.Revision();
  OPT_Shape.SetValue(0, true);
  if (OPT_Shape.onClick) OPT_Shape.onClick(0);
  OPT_AreaChangeType.ClearAll();
  OPT_AreaChangeType.SetValue(1, true);
}

void AddLossPipeForm::FillAreaChangeRatios() {
  const int kind = OPT_AreaChangeType.Selected();
  CMB_AreaChangeAreaRatio.Clear();
  const std::vector<std::string> ratios = AreaChangeRatioChoices(static_cast<int16_t>(kind));
  for (const std::string& r : ratios) CMB_AreaChangeAreaRatio.AddItem(r);
  if (!ratios.empty()) CMB_AreaChangeAreaRatio.SetListIndex(kind <= 2 ? static_cast<int>(ratios.size()) - 1 : 0);
}

void AddLossPipeForm::UpdateAreaChangeK() {
  const int kind = OPT_AreaChangeType.Selected();
  const float angle = OPT_Shape.Selected() == 1 ? TextToSingle(CMB_AreaChangeAngle.Text()) : 180.0f;
  const float ratio = TextToSingle(CMB_AreaChangeAreaRatio.Text());
  LBL_LossK0.SetCaption(FormatTwoDecimals(AreaChangeWindowK(static_cast<int16_t>(kind), angle, ratio)));
}

void AddLossPipeForm::ShowPipeLosses() {
  int32_t pos = 1;
  for (;;) {
    LossStringEntry e;
    const int32_t start = pos;
    library_.ParseLossString(pos, lossDataString_, e.LossCategory, e.RefNumber, e.LocalQuantity, e.LocalAngle,
                             e.LocalAreaRatio, e.LossIndex);
    if (e.RefNumber < 0) break;
    if (e.LossCategory == cat::AreaChange) {
      if (e.RefNumber >= 1 && e.RefNumber <= 4) {
        const auto kind = static_cast<int16_t>(e.RefNumber);
        const float k = AreaChangeWindowK(kind, e.LocalAngle, e.LocalAreaRatio);
        LST_PipeLosses0.AddItem(
            AreaChangeEntryText(kind, e.LocalAngle, SingleToText(e.LocalAreaRatio), k, e.LocalQuantity));
        LST_PipeLosses0.SetItemData(LST_PipeLosses0.NewIndex(), kind);
      } else if (e.RefNumber == fittings::SpecialLossID::AdditionalK) {
        TXT_AdditionalLoss.SetText(FormatTwoDecimals(e.LocalAngle));
      }
      continue;
    }
    if (e.LossCategory < 1 || e.LossCategory > 7) continue;
    if (e.LossIndex <= 0) {
      // The item's database is not connected: keep the entry as it stands.
      unresolved_.push_back(TrimSpaces(lossDataString_.substr(static_cast<size_t>(start - 1),
                                                              static_cast<size_t>(pos - start))));
      continue;
    }
    const auto c = static_cast<size_t>(e.LossCategory);
    Grid& g = *GRD_AddLoss[c];
    const CAddLoss* item = library_.AddLossItem(e.LossIndex);
    for (int32_t r = 1; r < g.Rows(); ++r) {
      if (RowLibraryIndex(g, r) != e.LossIndex) continue;
      g.SetTextMatrix(r, 1, IntegerToText(e.LocalQuantity));
      if (item && item->IsDynamicK) {
        if (e.LossCategory != cat::Flange) {
          g.SetTextMatrix(r, 2, "N/A");
          SetRowK(g, r, 0);
        }
      } else if (item && e.LossCategory != cat::Flange) {
        const float k = static_cast<float>(e.LocalQuantity) * item->CalcLossForItem(-1, PipeDiameter, 0.0);
        g.SetTextMatrix(r, 2, FormatTwoDecimals(k));
        SetRowK(g, r, k);
        CategoryTotalK[c] += k;
      }
    }
  }
  for (int c = 1; c < kCategories; ++c) {
    ShowTotalK(c);
    CountUsedGridRows(c);
  }
  UpdateAreaChangeTotals();
  LBL_TotalLossFactor.SetCaption(FormatTwoDecimals(CalcTotalLossFactor()));
}

// ------------------------------------------------------- area changes

void AddLossPipeForm::AddAreaChangeToPipe() {
  const int kind = OPT_AreaChangeType.Selected();
  if (kind < 1) return;
  const std::string shape =
      OPT_Shape.Selected() == 0 ? std::string("Abrupt") : "Angle=" + CMB_AreaChangeAngle.Text() + " deg.";
  LST_PipeLosses0.AddItem(AreaChangeKindText(static_cast<int16_t>(kind)) + shape + ", AR=" +
                          CMB_AreaChangeAreaRatio.Text() + "\t" + LBL_LossK0.Caption() + "\t1");
  LST_PipeLosses0.SetItemData(LST_PipeLosses0.NewIndex(), kind);
  UpdateAreaChangeTotals();
  LST_PipeLosses0.SetListIndex(-1);
}

void AddLossPipeForm::UpdateAreaChangeTotals() {
  float total = 0;
  int32_t count = 0;
  for (int i = 0; i < LST_PipeLosses0.ListCount(); ++i) {
    total += static_cast<float>(GetListItemTrailingNumber(LST_PipeLosses0.List(i))) * GetListItemK(LST_PipeLosses0, i);
    ++count;
  }
  CategoryTotalK[0] = total;
  CategoryUsedCount[0] = count;
  LBL_TotalK[0]->SetCaption(FormatNumberPattern(total, "0.0#"));
}

float AddLossPipeForm::GetListItemK(const ListBox& list, int index) const {
  if (index < 0 || index >= list.ListCount()) return 0;
  const std::string& t = list.List(index);
  const auto last = t.rfind('\t');
  if (t.empty() || last == std::string::npos || last == 0) return 0;
  const auto before = t.rfind('\t', last - 1);
  if (before == std::string::npos) return 0;
  return TextToSingle(TrimSpaces(t.substr(before + 1, last - before - 1)));
}

void AddLossPipeForm::SetListItemQuantity(ListBox& list, const std::string& text) {
  const int i = list.ListIndex();
  if (i < 0) return;
  const std::string t = TrimSpaces(list.List(i));
  const auto last = t.rfind('\t');
  list.SetList(i, (last == std::string::npos ? std::string() : t.substr(0, last + 1)) + TrimSpaces(text));
}

// ------------------------------------------------------- grids

void AddLossPipeForm::CountUsedGridRows(int c) {
  const Grid& g = *GRD_AddLoss[static_cast<size_t>(c)];
  int32_t n = 0;
  for (int32_t r = 1; r < g.Rows(); ++r) {
    if (g.Cols() > 1 && !g.TextMatrix(r, 1).empty()) ++n;
  }
  CategoryUsedCount[static_cast<size_t>(c)] = n;
}

void AddLossPipeForm::FilterGridBySource(int c) {
  std::string letters;
  for (int s = 0; s < 5; ++s) {
    const auto& box = CHK_Source[static_cast<size_t>(c)][static_cast<size_t>(s)];
    if (box && box->Value() == 1) letters += library_.GetSourceLetterFromNumber(s);
  }
  FilterOutlineGridRows(*GRD_AddLoss[static_cast<size_t>(c)], 3, 0, letters, 0);
}

void AddLossPipeForm::GridAfterEdit(int c, int32_t row, int32_t col) {
  if (col != 1 || c < 1 || c >= kCategories) return;
  const auto ci = static_cast<size_t>(c);
  Grid& g = *GRD_AddLoss[ci];
  const std::string text = g.TextMatrix(row, 1);
  const int16_t q = text.empty() ? int16_t{0} : static_cast<int16_t>(std::nearbyint(TextToSingle(text)));
  if (c == cat::Flange) {
    if (q < 1) g.SetTextMatrix(row, 1, "");
    CountUsedGridRows(c);
    return;
  }
  CategoryTotalK[ci] -= RowK(g, row);
  if (q < 1) {
    g.SetTextMatrix(row, 1, "");
    g.SetTextMatrix(row, 2, "");
    SetRowK(g, row, 0);
  } else if (const CAddLoss* item = library_.AddLossItem(RowLibraryIndex(g, row))) {
    if (item->IsDynamicK) {
      g.SetTextMatrix(row, 2, "N/A");
      SetRowK(g, row, 0);
    } else {
      const float k = static_cast<float>(q) * item->CalcLossForItem(-1, PipeDiameter, 0.0);
      g.SetTextMatrix(row, 2, FormatTwoDecimals(k));
      SetRowK(g, row, k);
      CategoryTotalK[ci] += k;
    }
  }
  ShowTotalK(c);
  CountUsedGridRows(c);
}

// ------------------------------------------------------- summary

float AddLossPipeForm::CalcTotalLossFactor() const {
  float total = 0;
  for (float k : CategoryTotalK) total += k;
  const float extra = TextToSingle(TXT_AdditionalLoss.Text());
  if (extra > 0) total += extra;
  return total;
}

void AddLossPipeForm::FillSummaryList() {
  LST_Summary.Clear();
  auto add = [this](const std::string& text, int32_t data) {
    LST_Summary.AddItem(text);
    LST_Summary.SetItemData(LST_Summary.NewIndex(), data);
  };
  for (int c = 1; c < kCategories; ++c) {
    if (CategoryUsedCount[static_cast<size_t>(c)] < 1) continue;
    if (LST_Summary.ListCount() > 0) add("", 0);
    std::string header = library_.GetAddLossCatText(c, 0);
    for (char& ch : header) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    add(header, -c);
    const Grid& g = *GRD_AddLoss[static_cast<size_t>(c)];
    for (int32_t r = 1; r < g.Rows(); ++r) {
      const std::string data = g.RowDataText(r);
      if (data.empty() || data[0] != 'i' || TextToInteger(g.TextMatrix(r, 1)) < 1) continue;
      const int32_t index = RowLibraryIndex(g, r);
      const CAddLoss* item = library_.AddLossItem(index);
      if (!item) continue;
      const std::string k =
          item->IsDynamicK || c == cat::Flange ? std::string("N/A") : FormatTwoDecimals(RowK(g, r));
      add("    " + item->GetDisplayName(2, true) + "\t" + k + "\t" + g.TextMatrix(r, 1), index);
    }
  }
  if (CategoryTotalK[0] > 0) {
    if (LST_Summary.ListCount() > 0) add("", 0);
    std::string header = library_.GetAddLossCatText(0, 0);
    for (char& ch : header) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    add(header, -9999);
    for (int i = 0; i < LST_PipeLosses0.ListCount(); ++i) add("    " + LST_PipeLosses0.List(i), i - 9998);
  }
}

void AddLossPipeForm::RefreshSummary() {
  BTN_DeleteSummary.SetEnabled(false);
  FillSummaryList();
  LBL_TotalLossFactor.SetCaption(FormatTwoDecimals(CalcTotalLossFactor()));
}

std::string AddLossPipeForm::BuildLossDataString() const {
  std::vector<std::string> entries;
  for (int c = 1; c < kCategories; ++c) {
    if (CategoryUsedCount[static_cast<size_t>(c)] < 1) continue;
    const Grid& g = *GRD_AddLoss[static_cast<size_t>(c)];
    for (int32_t r = 1; r < g.Rows(); ++r) {
      const std::string data = g.RowDataText(r);
      const int16_t q = TextToInteger(g.TextMatrix(r, 1));
      if (data.empty() || data[0] != 'i' || q < 1) continue;
      const CAddLoss* item = library_.AddLossItem(RowLibraryIndex(g, r));
      if (item) entries.push_back(IntegerToText(item->ID) + ":" + IntegerToText(q));
    }
  }
  entries.insert(entries.end(), unresolved_.begin(), unresolved_.end());
  for (int i = 0; i < LST_PipeLosses0.ListCount(); ++i) {
    const std::string& t = LST_PipeLosses0.List(i);
    entries.push_back(IntegerToText(LST_PipeLosses0.ItemData(i)) + ":" + IntegerToText(GetListItemTrailingNumber(t)) +
                      ":" + IntegerToText(GetAreaChangeAngleFromText(t)) + ":" +
                      ShortestText(GetAreaChangeRatioFromText(t)));
  }
  const float extra = TextToSingle(TXT_AdditionalLoss.Text());
  if (extra > 0) entries.push_back("800:1:" + ShortestText(extra) + ":-1");
  std::string s;
  for (const std::string& e : entries) {
    if (!s.empty()) s += ' ';
    s += e;
  }
  return s;
}

}  // namespace korvi
