#include "units/windows/unit_forms.h"

#include <cmath>
#include <stdexcept>

#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/number_format.h"
#include "platform/grid.h"
#include "platform/message_service.h"
#include "units/unit_converter.h"
#include "units/unit_lists.h"
#include "units/windows/custom_unit_logic.h"
#include "units/windows/unit_change_logic.h"

namespace korvi {

namespace {

void Place(Form& f, Control& c, Twips l, Twips t, Twips w, Twips h) {
  f.AddControl(c);
  c.Move(l, t, w, h);
}

void FillList(ListControl& list, const UnitListContent& content) {
  list.Clear();
  for (const UnitListItem& item : content.Items) {
    list.AddItem(item.Text);
    list.SetItemData(list.NewIndex(), item.ItemData);
  }
}

}  // namespace

// ------------------------------------------------------------ Custom unit

CustomUnitForm::CustomUnitForm(UnitState& units, Services& services, std::string appTitle)
    : Form("CustomUnitForm"), units_(units), services_(services), appTitle_(std::move(appTitle)) {
  SetCaption("Custom Unit Edit");
  Move(0, 0, 5700, 4600);
  LBL_UnitTypeHeader.SetCaption("Unit Type:");
  Place(*this, LBL_UnitTypeHeader, 120, 150, 1500, 255);
  Place(*this, LBL_UnitType, 1700, 150, 3800, 255);
  LBL_BaseUnitHeader.SetCaption("Base Unit:");
  Place(*this, LBL_BaseUnitHeader, 120, 450, 1500, 255);
  Place(*this, LBL_BaseUnit, 1700, 450, 3800, 255);
  LBL_CustomUnit.SetCaption("Custom Unit Name:");
  Place(*this, LBL_CustomUnit, 120, 840, 1500, 255);
  Place(*this, TXT_UnitName, 1700, 810, 3800, 315);
  LBL_Description.SetCaption("Description:");
  Place(*this, LBL_Description, 120, 1230, 1500, 255);
  Place(*this, TXT_Description, 1700, 1200, 3800, 315);
  LBL_UnitSystem.SetCaption("Unit System:");
  Place(*this, LBL_UnitSystem, 120, 1620, 1500, 255);
  AddControl(OPT_UnitSystem);
  const char* systems[] = {"Both", "English", "SI"};
  for (int i = 0; i < 3; ++i) {
    OPT_UnitSystem.AddButton(i, systems[i]);
    OPT_UnitSystem.SetButtonGeometry(i, 1700 + 1200 * i, 1590, 1150, 285);
  }
  LBL_ConvertHeader.SetCaption("To Convert Custom Units To Base Units:");
  Place(*this, LBL_ConvertHeader, 120, 2040, 5000, 255);
  LBL_ConvertMultiply.SetCaption("Multiply By:");
  Place(*this, LBL_ConvertMultiply, 120, 2430, 1500, 255);
  Place(*this, TXT_ConvertMultiply, 1700, 2400, 1800, 315);
  LBL_ConvertAdd.SetCaption("Add:");
  Place(*this, LBL_ConvertAdd, 120, 2820, 1500, 255);
  Place(*this, TXT_ConvertAdd, 1700, 2790, 1800, 315);
  LBL_Example.SetCaption("Example: ");
  Place(*this, LBL_Example, 120, 3270, 5400, 255);
  BTN_OK.SetCaption("&OK");
  BTN_OK.SetDefault(true);
  Place(*this, BTN_OK, 1500, 3720, 1215, 375);
  BTN_Cancel.SetCaption("Cancel");
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Cancel, 2850, 3720, 1215, 375);
  BTN_Help.SetCaption("&Help");
  Place(*this, BTN_Help, 4200, 3720, 1215, 375);

  BTN_OK.onClick = [this] {
    if (StoreCustomUnit() != 0) {
      Cancelled = 0;
      Hide();
    }
  };
  BTN_Cancel.onClick = [this] {
    Cancelled = -1;
    Hide();
  };
  TXT_UnitName.onChange = [this] { UpdateUnitExample(); };
  TXT_ConvertMultiply.onChange = [this] { UpdateUnitExample(); };
  TXT_ConvertAdd.onChange = [this] { UpdateUnitExample(); };
}

void CustomUnitForm::OnActivate() {
  const CUnitFamily& family = units_.Family(FamilyType);
  LBL_UnitType.SetCaption(family.FamilyName);
  LBL_BaseUnit.SetCaption(family.BaseUnit);
  const CustomUnitEntries e = LoadCustomUnitEntries(units_, FamilyType, UnitIndex);
  TXT_UnitName.SetText(e.Name);
  TXT_Description.SetText(e.Description);
  TXT_ConvertMultiply.SetText(e.Multiply);
  if (UnitIndex <= 0) {
    TXT_UnitName.SetReadOnly(false);
    TXT_UnitName.SetBackColor(colors::WindowBackground);
    OPT_UnitSystem.SetValue(0, true);
    if (TXT_UnitName.Enabled() && TXT_UnitName.Visible()) TXT_UnitName.SetFocus();
  } else {
    // Read-only with the look of a disabled box.
    TXT_UnitName.SetReadOnly(true);
    TXT_UnitName.SetBackColor(colors::ButtonFace);
    TXT_UnitName.SetMousePointer(pointer::Arrow);
    if (OPT_UnitSystem.HasButton(e.System)) OPT_UnitSystem.SetValue(e.System, true);
    if (BTN_Cancel.Enabled() && BTN_Cancel.Visible()) BTN_Cancel.SetFocus();
  }
  TXT_ConvertAdd.SetText("");
  TXT_ConvertAdd.SetEnabled(false);
  LBL_ConvertAdd.SetEnabled(false);
  UpdateUnitExample();
}

void CustomUnitForm::UpdateUnitExample() {
  LBL_Example.SetCaption(
      CustomUnitExampleText(TXT_UnitName.Text(), TXT_ConvertMultiply.Text(), LBL_BaseUnit.Caption()));
}

int16_t CustomUnitForm::StoreCustomUnit() {
  CustomUnitEntries e;
  e.Name = TXT_UnitName.Text();
  e.Description = TXT_Description.Text();
  e.System = static_cast<int16_t>(OPT_UnitSystem.Selected());
  e.Multiply = TXT_ConvertMultiply.Text();
  std::string refusal;
  const int16_t position = korvi::StoreCustomUnit(units_, FamilyType, UnitIndex, e, refusal);
  if (position == 0 && !refusal.empty() && services_.messages) {
    services_.messages->Box(refusal, msg::Exclamation | msg::OkOnly, appTitle_);
  }
  return position;
}

void CustomUnitForm::OnQueryUnload(bool& cancel, int mode) {
  if (mode == unloadmode::CloseBox) {
    cancel = true;
    BTN_Cancel.Click();
  }
}

// ------------------------------------------------------- Preferred units

ApplyUnitsForm::ApplyUnitsForm(const UnitState& units) : Form("ApplyUnitsForm"), units_(units) {
  SetCaption("Use Preferred Units");
  Move(0, 0, 5200, 5400);
  LBL_Header.SetCaption("&Units to Apply:");
  Place(*this, LBL_Header, 120, 120, 3000, 255);
  LST_Units.SetMultiSelect(2);
  Place(*this, LST_Units, 120, 420, 3600, 4200);
  const char* captions[] = {"&All", "&None", "&Invert"};
  Button* buttons[] = {&BTN_Select0, &BTN_Select1, &BTN_Select2};
  for (int i = 0; i < 3; ++i) {
    buttons[i]->SetCaption(captions[i]);
    Place(*this, *buttons[i], 3840, 420 + 480 * i, 1100, 375);
    buttons[i]->onClick = [this, i] { SetSelections(i == 0 ? -1 : i == 1 ? 0 : 1); };
  }
  BTN_OK.SetCaption("&OK");
  BTN_OK.SetDefault(true);
  Place(*this, BTN_OK, 3840, 3780, 1100, 375);
  BTN_Cancel.SetCaption("Cancel");
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Cancel, 3840, 4245, 1100, 375);
  BTN_OK.onClick = [this] { Hide(); };
  BTN_Cancel.onClick = [this] {
    Cancelled = -1;
    Hide();
  };
}

void ApplyUnitsForm::LoadPreferredUnits() {
  const UnitListContent content = LoadPreferredUnitFamilies(units_);
  FillList(LST_Units, content);
  for (int i = 0; i < LST_Units.ListCount(); ++i) LST_Units.SetSelected(i, true);
  LST_Units.SetListIndex(-1);
  if (LST_Units.ListCount() > 0) LST_Units.SetTopIndex(0);
}

void ApplyUnitsForm::SetSelections(int mode) {
  for (int i = 0; i < LST_Units.ListCount(); ++i) {
    LST_Units.SetSelected(i, mode < 0 ? true : mode == 0 ? false : !LST_Units.Selected(i));
  }
}

bool ApplyUnitsForm::IsFamilySelected(int family) const {
  for (int i = 0; i < LST_Units.ListCount(); ++i) {
    if (LST_Units.ItemData(i) == family) return LST_Units.Selected(i);
  }
  return false;
}

void ApplyUnitsForm::OnQueryUnload(bool& cancel, int mode) {
  if (mode == unloadmode::CloseBox) {
    cancel = true;
    BTN_Cancel.Click();
  }
}

// ------------------------------------------------------------ Unit change

UnitChangeForm::UnitChangeForm(const UnitState& units, const UnitConverter& converter, UnitChangeTables& tables,
                               Services& services, std::string appTitle)
    : Form("UnitChangeForm"),
      units_(units),
      converter_(converter),
      tables_(tables),
      services_(services),
      appTitle_(std::move(appTitle)) {
  SetCaption("Change Units");
  Move(0, 0, 6300, 5300);
  LBL_Grid.SetCaption("Grid");
  Place(*this, LBL_Grid, 120, 120, 6000, 255);
  Place(*this, LBL_Description, 120, 420, 6000, 255);
  Place(*this, LST_Units, 120, 780, 3600, 2250);
  BTN_UsePreferred.SetCaption("Use &Preferred");
  Place(*this, BTN_UsePreferred, 3900, 780, 1500, 375);
  BTN_OK.SetCaption("&OK");
  BTN_OK.SetDefault(true);
  Place(*this, BTN_OK, 3900, 2200, 1500, 375);
  BTN_Cancel.SetCaption("&Cancel");
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Cancel, 3900, 2655, 1500, 375);
  FRA_ApplyTo.SetCaption("Apply Unit Changes To:");
  frameHeight_ = 1080;
  Place(*this, FRA_ApplyTo, 120, 3180, 6000, frameHeight_);
  AddControl(OPT_ApplyTo);
  OPT_ApplyTo.SetContainer(&FRA_ApplyTo);
  OPT_ApplyTo.AddButton(0, "Current &Junction Table (Output Control settings not changed)");
  OPT_ApplyTo.AddButton(1, "&All Junction Tables (Output Control settings are changed)");
  OPT_ApplyTo.SetButtonGeometry(0, 150, 300, 5700, 285);
  OPT_ApplyTo.SetButtonGeometry(1, 150, 645, 5700, 285);

  OPT_ApplyTo.onClick = [this](int i) { applyTo_ = static_cast<int16_t>(i); };
  BTN_UsePreferred.onClick = [this] { UsePreferred(); };
  BTN_OK.onClick = [this] {
    if (ChangeUnits()) BTN_Cancel.Click();
  };
  LST_Units.onDblClick = [this] { BTN_OK.Click(); };
  BTN_Cancel.onClick = [this] { Unload(); };
}

void UnitChangeForm::SetApplyTo(int16_t v) {
  applyTo_ = v;
  if (OPT_ApplyTo.HasButton(v)) OPT_ApplyTo.SetValue(v, true);
}

void UnitChangeForm::SetObjType(int16_t v) {
  const bool wasShown = FRA_ApplyTo.Visible();
  objType_ = v;
  FRA_ApplyTo.SetVisible(v == 1);
  if (v == 1 && !wasShown) SetHeight(Height() + frameHeight_);
  if (v != 1 && wasShown) SetHeight(Height() - frameHeight_);
}

OutputParameterUnits* UnitChangeForm::Param() {
  switch (objType_) {
    case 1:
    case 2:
    case 12:
    case 25:
    case 20: return tables_.Parameter(objType_, SummaryGridIndex, OutputParameter);
    default: return nullptr;
  }
}

void UnitChangeForm::OnActivate() { FillUnitList(); }

void UnitChangeForm::FillUnitList() {
  LST_Units.Clear();
  OutputParameterUnits* p = Param();
  if (!p) return;
  LBL_Grid.SetCaption(p->HeaderText);
  LBL_Description.SetCaption(p->Description);
  if (p->UnitType == -1) return;
  UnitListContent content = FillUnitCombo(units_, p->UnitType);
  content.SelectItemByText(p->Units);
  FillList(LST_Units, content);
  if (content.SelectedIndex >= 0) LST_Units.SetListIndex(content.SelectedIndex);
}

void UnitChangeForm::UsePreferred() {
  OutputParameterUnits* p = Param();
  if (!p || p->UnitType == -1) return;
  const std::string preferred = TrimSpaces(units_.PreferredUnits[static_cast<size_t>(p->UnitType)]);
  for (int i = 0; i < LST_Units.ListCount(); ++i) {
    if (TrimSpaces(LST_Units.List(i)) == preferred) {
      LST_Units.SetListIndex(i);
      return;
    }
  }
}

void UnitChangeForm::ChangeGrid(Grid& grid, int32_t col, OutputParameterUnits& p, const std::string& oldUnit,
                                const std::string& newUnit, bool standardFlowRows, int objectKind) {
  const int family = p.UnitType;
  float k = converter_.GetUnitConversionFactor(family, oldUnit, newUnit);
  const int32_t n = grid.Rows() - 1;
  std::vector<double> values(static_cast<size_t>(n) + 1, 0.0);
  const std::string na = tables_.NotApplicableText(), noSolution = tables_.NoSolutionText(),
                    seeGeneral = tables_.SeeGeneralText(), seeLosses = tables_.SeeLossesText();
  const bool rowDensity = standardFlowRows && ColumnNeedsRowDensity(family, tables_.FluidPropertyMethod(),
                                                                    tables_.ConcentrationBalance(), oldUnit, newUnit);
  for (int32_t i = 1; i <= n; ++i) {
    const std::string& t = grid.TextMatrix(i, col);
    double& v = values[static_cast<size_t>(i)];
    if (t == na) {
      v = UndefinedValue(3);
    } else if (t == noSolution) {
      v = UndefinedValue(4);
    } else if (t == seeGeneral) {
      v = UndefinedValue(1);
    } else if (t == seeLosses) {
      v = UndefinedValue(2);
    } else {
      if (rowDensity && tables_.PrepareRowDensity(objectKind, grid.RowData(i))) {
        k = converter_.GetUnitConversionFactor(family, oldUnit, newUnit);
      }
      v = ConvertColumnValue(converter_, family, TextToSingle(t), oldUnit, newUnit, k);
    }
  }
  double largest = 0, smallest = 0;
  GetMaxMinMagnitude(values, n, largest, smallest);
  largest = static_cast<float>(largest);
  smallest = static_cast<float>(smallest);
  const int digits = tables_.Digits();
  for (int32_t i = 1; i <= n; ++i) {
    const double v = values[static_cast<size_t>(i)];
    std::string text;
    if (v <= UndefinedValue(0, true)) {
      text = v == UndefinedValue(4)   ? noSolution
             : v == UndefinedValue(1) ? seeGeneral
             : v == UndefinedValue(2) ? seeLosses
                                      : na;
    } else {
      text = tables_.FormatValue(v, largest, smallest, digits);
    }
    grid.SetTextMatrix(i, col, text);
  }
  grid.SetRow(0);
  std::string header = p.HeaderText;
  if (tables_.WrapHeaders()) {
    grid.SetTextMatrix(0, col, "");
    const int32_t w1 = tables_.ColumnWidth(grid, col, false);
    grid.SetTextMatrix(0, col, objType_ == 1 ? p.HeaderText : p.HeaderNoUnits);
    const int32_t w2 = tables_.ColumnWidth(grid, col, true);
    header = w1 < w2 ? p.HeaderText3Lines : p.HeaderText2LineFeeds;
  }
  grid.SetTextMatrix(0, col, header);
  grid.SetColWidth(col, tables_.ColumnWidth(grid, col, false));
}

bool UnitChangeForm::ChangeUnits() {
  OutputParameterUnits* p = Param();
  if (!p || p->UnitType == -1 || LST_Units.ListIndex() < 0) return true;
  const std::string newUnit = TrimSpaces(LST_Units.List(LST_Units.ListIndex()));
  const int family = p->UnitType;
  const std::string saved = p->Units;
  try {
    if (objType_ == 1) {
      const int16_t h = GetUnitIndexInFamily(units_, family, newUnit);
      p->Units = newUnit;
      tables_.UpdateHeaderTexts(*p);
      const int first = applyTo_ == 1 ? 1 : TabIndex;
      const int last = applyTo_ == 1 ? tables_.JunctionTabCount() : TabIndex;
      for (int tab = first; tab <= last; ++tab) {
        const int16_t tag = tables_.JunctionTabTag(tab);
        if (tag < 0) continue;
        Grid* grid = tables_.JunctionGrid(tag);
        if (!grid) continue;
        grid->SetCol(ChangeColumn);
        const std::string oldUnit = GetUnitNameByIndex(units_, family, grid->ColData(ChangeColumn));
        grid->SetColData(ChangeColumn, h);
        ChangeGrid(*grid, ChangeColumn, *p, oldUnit, newUnit, true, 1);
      }
      if (applyTo_ == 0) {
        p->Units = saved;
        tables_.UpdateHeaderTexts(*p);
      }
    } else {
      Grid* grid = tables_.TableGrid(objType_, SummaryGridIndex);
      if (!grid) return true;
      const int32_t col = ChangeColumn > 0 ? ChangeColumn : grid->Col();
      p->Units = newUnit;
      tables_.UpdateHeaderTexts(*p);
      const bool rows = objType_ == 2 || objType_ == 20;
      ChangeGrid(*grid, col, *p, saved, newUnit, rows, objType_ == 2 ? 2 : 1);
    }
    tables_.ArrangeOutputGrids();
    Changed = true;
  } catch (const std::exception&) {
    if (services_.messages) {
      services_.messages->Box(
          "An error occurred changing units. Values shown in window may be in error. Rerun model to insure correct "
          "values.",
          msg::Exclamation | msg::OkOnly, appTitle_);
    }
    return false;
  }
  return true;
}

void UnitChangeForm::OnQueryUnload(bool& /*cancel*/, int /*mode*/) {}

}  // namespace korvi
