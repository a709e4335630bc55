#include "model/pipe_library/windows/mat_name_form.h"

#include "common/text/number_conversion.h"
#include "model/pipe_library/pipe_library.h"
#include "model/pipe_library/windows/entry_controls.h"
#include "model/pipes/pipe_lists.h"
#include "platform/message_service.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

constexpr int kKeyK = 75;

}  // namespace

MatNameForm::MatNameForm(const PipeLibrary& library, const UnitState& units, const UnitConverter& converter,
                         const PipePreferences& prefs, Services& services, std::string appTitle)
    : Form("MatNameForm"),
      library_(library),
      units_(units),
      converter_(converter),
      prefs_(prefs),
      services_(services),
      appTitle_(std::move(appTitle)) {
  SetCaption("Add Pipe Material Data");
  Move(0, 0, 6900, 5900);
  SetKeyPreview(true);
  struct Row {
    Label* label;
    const char* caption;
    Control* box;
    ComboBox* units;
    Twips height;
  };
  const Row rows[] = {
      {&LBL_Material, "Material &Name:", &TXT_Material, nullptr, 315},
      {&LBL_Size, "Nominal &Size:", &TXT_Size, nullptr, 315},
      {&LBL_Type, "Material &Type:", &TXT_Type, nullptr, 315},
      {&LBL_Geometry, "&Geometry:", &CMB_Geometry, nullptr, 315},
      {&LBL_InnerDiameter, "Inner &Diameter:", &TXT_InnerDiameter, &CMB_InnerDiameterUnits, 315},
      {&LBL_NonCylinder1, "Duct &Width:", &TXT_NonCylinder1, &CMB_NonCylinder1Units, 315},
      {&LBL_NonCylinder2, "Duct &Height:", &TXT_NonCylinder2, &CMB_NonCylinder2Units, 315},
      {&LBL_WallThickness, "W&all Thickness (Optional):", &TXT_WallThickness, &CMB_WallThicknessUnits, 315},
      {&LBL_FrictionDescription, "&Friction Data Set Description:", &TXT_FrictionDescription, nullptr, 555},
      {&LBL_RoughnessModel, "Friction &Model:", &CMB_RoughnessType, nullptr, 315},
      {&LBL_Roughness, "Friction &Value:", &TXT_Roughness, &CMB_RoughnessUnits, 315},
  };
  Twips top = 150;
  Twips frictionTop = 0;
  for (const Row& r : rows) {
    if (r.label == &LBL_FrictionDescription) frictionTop = top;
    AddControl(*r.label);
    r.label->SetCaption(r.caption);
    r.label->Move(120, top + 45, 2500, 255);
    AddControl(*r.box);
    r.box->Move(2700, top, 2300, r.height);
    if (r.units) {
      AddControl(*r.units);
      r.units->Move(5100, top, 1560, 315);
    }
    top += r.height + 90;
  }
  TXT_FrictionDescription.SetMultiLine(true);
  // The insulation rows take the places of the friction rows.
  const Row insulation[] = {
      {&LBL_InsulationDescription, "&Insulation Data Set Description:", &TXT_InsulationDescription, nullptr, 555},
      {&LBL_InsulationDatabase, "Insulation Data&base:", &CMB_InsulationDatabase, nullptr, 315},
      {&LBL_InsulationThickness, "Insulation Thic&kness:", &TXT_InsulationThickness, &CMB_InsulationThicknessUnits,
       315},
  };
  Twips itop = frictionTop;
  for (const Row& r : insulation) {
    AddControl(*r.label);
    r.label->SetCaption(r.caption);
    r.label->Move(120, itop + 45, 2500, 255);
    AddControl(*r.box);
    r.box->Move(2700, itop, 2300, r.height);
    r.label->SetVisible(false);
    r.box->SetVisible(false);
    if (r.units) {
      AddControl(*r.units);
      r.units->Move(5100, itop, 1560, 315);
      r.units->SetVisible(false);
    }
    itop += r.height + 90;
  }
  TXT_InsulationDescription.SetMultiLine(true);
  AddControl(BTN_OK);
  BTN_OK.SetCaption("&OK");
  BTN_OK.SetDefault(true);
  BTN_OK.Move(3960, top + 60, 1215, 375);
  AddControl(BTN_Cancel);
  BTN_Cancel.SetCaption("&Cancel");
  BTN_Cancel.SetCancel(true);
  BTN_Cancel.Move(5340, top + 60, 1215, 375);
  Move(0, 0, 6900, top + 1000);

  CMB_Geometry.onClick = [this] { ApplyGeometryRules(); };
  CMB_InnerDiameterUnits.onClick = [this] { ApplyDiameterUnitsRules(); };
  CMB_NonCylinder1Units.onClick = [this] { UpdateHydraulicDiameter(); };
  CMB_NonCylinder2Units.onClick = [this] { UpdateHydraulicDiameter(); };
  TXT_NonCylinder1.onLostFocus = [this] { UpdateHydraulicDiameter(); };
  TXT_NonCylinder2.onLostFocus = [this] { UpdateHydraulicDiameter(); };
  CMB_RoughnessType.onClick = [this] { ApplyFrictionModelRules(); };
  BTN_OK.onClick = [this] { OkClick(); };
  BTN_Cancel.onClick = [this] { CancelClick(); };
}

void MatNameForm::OnLoad() {
  FillPipeGeometryCombo(CMB_Geometry);
  ApplyGeometryRules();
  CMB_InsulationDatabase.Clear();
  for (int32_t i = 1; i <= library_.InsulationCount(); ++i) {
    CMB_InsulationDatabase.AddItem(library_.Insulations[static_cast<size_t>(i)].Name);
    CMB_InsulationDatabase.SetItemData(CMB_InsulationDatabase.NewIndex(), i);
  }
  if (CMB_InsulationDatabase.ListCount() > 0) CMB_InsulationDatabase.SetListIndex(0);
  FillUnitList(CMB_RoughnessUnits, units_, UnitFamilyIndex::Diameter);
  FillUnitList(CMB_WallThicknessUnits, units_, UnitFamilyIndex::Diameter);
  FillUnitList(CMB_InsulationThicknessUnits, units_, UnitFamilyIndex::Diameter);
  FillFrictionModelCombo(CMB_RoughnessType, prefs_);
  ApplyFrictionModelRules();
  if (services_.messages) services_.messages->SetDefaultPointer();
}

void MatNameForm::ShowMSTEdit(int16_t mode) {
  mode_ = mode;
  Load();
  ConfigureControlsForMode();
  Show(true);
}

int16_t MatNameForm::GetSelectedGeometry() const {
  const int i = CMB_Geometry.ListIndex();
  return i >= 0 ? static_cast<int16_t>(CMB_Geometry.ItemData(i)) : int16_t{0};
}

MstEntries MatNameForm::Entries() const {
  MstEntries e;
  e.Geometry = GetSelectedGeometry();
  e.Material = TXT_Material.Text();
  e.Size = TXT_Size.Text();
  e.Type = TXT_Type.Text();
  e.Diameter = TXT_InnerDiameter.Text();
  e.DiameterUnits = CMB_InnerDiameterUnits.Text();
  e.WallThickness = TXT_WallThickness.Text();
  e.WallThicknessUnits = CMB_WallThicknessUnits.Text();
  e.NonCylinder1 = TXT_NonCylinder1.Text();
  e.NonCylinder1Units = CMB_NonCylinder1Units.Text();
  e.NonCylinder2 = TXT_NonCylinder2.Text();
  e.NonCylinder2Units = CMB_NonCylinder2Units.Text();
  e.FrictionDescription = TXT_FrictionDescription.Text();
  const int model = CMB_RoughnessType.ListIndex();
  e.FrictionModel = model >= 0 ? static_cast<int16_t>(CMB_RoughnessType.ItemData(model)) : int16_t{0};
  e.FrictionValue = TXT_Roughness.Text();
  e.FrictionValueUnits = CMB_RoughnessUnits.Text();
  const int ins = CMB_InsulationDatabase.ListIndex();
  e.InsulationVersion = 1;
  if (ins >= 0) {
    const int32_t index = CMB_InsulationDatabase.ItemData(ins);
    if (index >= 1 && index <= library_.InsulationCount())
      e.InsulationVersion = library_.Insulations[static_cast<size_t>(index)].Version();
  }
  e.InsulationDescription = TXT_InsulationDescription.Text();
  e.InsulationMaterial = CMB_InsulationDatabase.Text();
  e.InsulationThickness = TXT_InsulationThickness.Text();
  e.InsulationThicknessUnits = CMB_InsulationThicknessUnits.Text();
  return e;
}

std::string MatNameForm::BuildMSTDataString(int16_t level, bool includeDimensions, bool includeFriction,
                                            bool includeInsulation) const {
  return korvi::BuildMSTDataString(Entries(), level, includeDimensions, includeFriction, includeInsulation);
}

// ================================================================ rules

void MatNameForm::SetRow(Label& label, TextBox* box, ComboBox* units, bool on) {
  label.SetEnabled(on);
  if (box) {
    SetBoxEditable(*box, on);
    box->SetEnabled(on);
  }
  if (units) units->SetEnabled(on);
}

void MatNameForm::ConfigureControlsForMode() {
  if (mode_ == MstEntryMode::NewMaterial) return;
  if (Geometry < 0) Geometry = 0;
  for (int i = CMB_Geometry.ListCount() - 1; i >= 0; --i)
    if (CMB_Geometry.ItemData(i) != Geometry) CMB_Geometry.RemoveItem(i);

  for (TextBox* box : {&TXT_Material, &TXT_Size, &TXT_Type, &TXT_InnerDiameter, &TXT_NonCylinder1,
                       &TXT_NonCylinder2, &TXT_WallThickness, &TXT_Roughness, &TXT_FrictionDescription})
    SetBoxEditable(*box, false);
  for (Label* l : {&LBL_Size, &LBL_Type, &LBL_Material, &LBL_InnerDiameter, &LBL_NonCylinder1, &LBL_NonCylinder2,
                   &LBL_WallThickness, &LBL_Roughness, &LBL_RoughnessModel, &LBL_FrictionDescription, &LBL_Geometry})
    l->SetEnabled(false);
  for (ComboBox* c : {&CMB_InnerDiameterUnits, &CMB_NonCylinder1Units, &CMB_NonCylinder2Units,
                      &CMB_WallThicknessUnits, &CMB_RoughnessUnits, &CMB_RoughnessType, &CMB_Geometry})
    c->SetEnabled(false);

  auto typeRows = [this] {
    SetRow(LBL_Type, &TXT_Type, nullptr, true);
    switch (Geometry) {
      case 0:
        SetRow(LBL_InnerDiameter, &TXT_InnerDiameter, &CMB_InnerDiameterUnits, true);
        break;
      case 3:
        SetRow(LBL_InnerDiameter, &TXT_InnerDiameter, &CMB_InnerDiameterUnits, true);
        SetRow(LBL_NonCylinder1, &TXT_NonCylinder1, &CMB_NonCylinder1Units, true);
        break;
      default:
        SetRow(LBL_NonCylinder1, &TXT_NonCylinder1, &CMB_NonCylinder1Units, true);
        SetRow(LBL_NonCylinder2, &TXT_NonCylinder2, &CMB_NonCylinder2Units, true);
        // The computed hydraulic diameter shows in its own units.
        CMB_InnerDiameterUnits.SetEnabled(true);
        break;
    }
    SetRow(LBL_WallThickness, &TXT_WallThickness, &CMB_WallThicknessUnits, true);
  };
  switch (mode_) {
    case MstEntryMode::NewSize:
      SetRow(LBL_Size, &TXT_Size, nullptr, true);
      typeRows();
      break;
    case MstEntryMode::NewType:
    case MstEntryMode::EditType:
      typeRows();
      break;
    case MstEntryMode::FrictionDataSet:
      SetRow(LBL_FrictionDescription, &TXT_FrictionDescription, nullptr, true);
      LBL_RoughnessModel.SetEnabled(true);
      CMB_RoughnessType.SetEnabled(true);
      SetRow(LBL_Roughness, &TXT_Roughness, &CMB_RoughnessUnits, true);
      break;
    case MstEntryMode::InsulationDataSet:
      for (Control* c : std::initializer_list<Control*>{&TXT_Roughness, &CMB_RoughnessUnits, &LBL_Roughness,
                                                        &LBL_RoughnessModel, &LBL_FrictionDescription,
                                                        &CMB_RoughnessType, &TXT_FrictionDescription})
        c->SetVisible(false);
      for (Control* c : std::initializer_list<Control*>{
               &LBL_InsulationDescription, &TXT_InsulationDescription, &LBL_InsulationDatabase,
               &CMB_InsulationDatabase, &LBL_InsulationThickness, &TXT_InsulationThickness,
               &CMB_InsulationThicknessUnits})
        c->SetVisible(true);
      break;
    default:
      break;
  }
}

void MatNameForm::ApplyGeometryRules() {
  TXT_NonCylinder1.SetText("");
  TXT_NonCylinder2.SetText("");
  const int16_t g = GetSelectedGeometry();
  const bool diameterWritable = g == 0 || g == 3;
  SetBoxEditable(TXT_InnerDiameter, diameterWritable);
  auto dimension = [this](Label& label, TextBox& box, ComboBox& units, bool on) {
    label.SetEnabled(on);
    SetBoxEditable(box, on);
    box.SetEnabled(on);
    box.SetBackColor(on ? colors::WindowBackground : colors::ButtonFace);
    units.SetEnabled(on);
  };
  switch (g) {
    case 0:
      dimension(LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, false);
      dimension(LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units, false);
      LBL_InnerDiameter.SetCaption("Inner &Diameter:");
      FillUnitList(CMB_InnerDiameterUnits, units_, UnitFamilyIndex::Diameter);
      break;
    case 1:
      dimension(LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, true);
      dimension(LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units, true);
      LBL_NonCylinder1.SetCaption("&Outer Pipe ID:");
      LBL_NonCylinder2.SetCaption("Inn&er Pipe OD:");
      LBL_InnerDiameter.SetCaption("Hydraulic &Diameter:");
      FillUnitList(CMB_NonCylinder1Units, units_, UnitFamilyIndex::Diameter);
      FillUnitList(CMB_NonCylinder2Units, units_, UnitFamilyIndex::Diameter);
      break;
    case 2:
      dimension(LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, true);
      dimension(LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units, true);
      LBL_NonCylinder1.SetCaption("Flo&w Area:");
      LBL_NonCylinder2.SetCaption("W&etted Perimeter:");
      LBL_InnerDiameter.SetCaption("Hydraulic &Diameter:");
      FillUnitList(CMB_NonCylinder1Units, units_, UnitFamilyIndex::Area);
      FillUnitList(CMB_NonCylinder2Units, units_, UnitFamilyIndex::Diameter);
      break;
    case 3:
      dimension(LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, true);
      dimension(LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units, false);
      LBL_NonCylinder1.SetCaption("Coil Diameter:");
      LBL_InnerDiameter.SetCaption("Hydraulic &Diameter:");
      FillUnitList(CMB_NonCylinder1Units, units_, UnitFamilyIndex::Diameter);
      FillUnitList(CMB_NonCylinder2Units, units_, UnitFamilyIndex::Diameter);
      break;
    default:
      dimension(LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, true);
      dimension(LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units, true);
      LBL_NonCylinder1.SetCaption("Duct &Width:");
      LBL_NonCylinder2.SetCaption("Duct &Height:");
      LBL_InnerDiameter.SetCaption("Hydraulic &Diameter:");
      FillUnitList(CMB_NonCylinder1Units, units_, UnitFamilyIndex::Diameter);
      FillUnitList(CMB_NonCylinder2Units, units_, UnitFamilyIndex::Diameter);
      break;
  }
  if (CMB_InnerDiameterUnits.ListCount() == 0) FillUnitList(CMB_InnerDiameterUnits, units_, UnitFamilyIndex::Diameter);
}

void MatNameForm::ApplyDiameterUnitsRules() {
  const std::string units = CMB_InnerDiameterUnits.Text();
  const int16_t g = GetSelectedGeometry();
  if (g == 3 && !TXT_NonCylinder1.Text().empty() && !TXT_InnerDiameter.Text().empty()) {
    const std::string message = HelicalTubeMessage(TXT_InnerDiameter.Text(), units, TXT_NonCylinder1.Text(),
                                                   CMB_NonCylinder1Units.Text(), converter_);
    if (!message.empty()) {
      if (services_.messages) services_.messages->Beep();
      Warn(message, msg::Exclamation);
      TXT_InnerDiameter.SetText("");
      FocusIfUsable(TXT_InnerDiameter);
    }
  }
  if (!TXT_InnerDiameter.Text().empty() && (g == 1 || g == 2 || g == 4))
    TXT_InnerDiameter.SetText(ConvertDiameterText(TXT_InnerDiameter.Text(), g, rememberedDiameterUnits_, units, converter_));
  rememberedDiameterUnits_ = units;
}

void MatNameForm::UpdateHydraulicDiameter() {
  const int16_t g = GetSelectedGeometry();
  if (g == 0 || g == 3) return;
  TXT_InnerDiameter.SetText("");
  const HydraulicDiameterEntry d = EntryHydraulicDiameter(Entries(), converter_);
  if (!d.Message.empty()) {
    Warn(d.Message, msg::Exclamation);
    return;
  }
  TXT_InnerDiameter.SetText(d.Text);
}

void MatNameForm::ApplyFrictionModelRules() {
  TXT_Roughness.SetEnabled(true);
  CMB_RoughnessUnits.SetEnabled(true);
  const int i = CMB_RoughnessType.ListIndex();
  const int16_t model = i >= 0 ? static_cast<int16_t>(CMB_RoughnessType.ItemData(i)) : int16_t{0};
  if (model == 0 || model == 1 || model == 3 || model == 4) {
    TXT_Roughness.SetVisible(true);
    LBL_Roughness.SetVisible(true);
    if (TXT_Roughness.Text() == "0") TXT_Roughness.SetText("");
    if (model == 0) {
      CMB_RoughnessUnits.SetVisible(true);
      FillUnitList(CMB_RoughnessUnits, units_, UnitFamilyIndex::Diameter);
    } else {
      CMB_RoughnessUnits.SetVisible(false);
      CMB_RoughnessUnits.Clear();
    }
    FocusIfUsable(TXT_Roughness);
  } else {
    TXT_Roughness.SetText("");
    TXT_Roughness.SetVisible(false);
    CMB_RoughnessUnits.SetVisible(false);
    LBL_Roughness.SetVisible(false);
    CMB_RoughnessUnits.Clear();
  }
}

// ================================================================ events

void MatNameForm::OkClick() {
  MstEntries e = Entries();
  // Outside a new material the geometry list holds the material's own alone.
  if (mode_ != MstEntryMode::NewMaterial) e.Geometry = Geometry < 0 ? 0 : Geometry;
  const MstEntryCheck check = CheckMstEntries(mode_, e, library_);
  if (check.Passed()) {
    Hide();
    return;
  }
  if (services_.messages) services_.messages->Beep();
  Warn(check.Message, msg::Information);
  switch (check.Check) {
    case 1: FocusIfUsable(TXT_Material); break;
    case 2:
    case 10: FocusIfUsable(TXT_Size); break;
    case 3:
    case 11: FocusIfUsable(TXT_Type); break;
    case 4:
      TXT_InnerDiameter.SetText("");
      FocusIfUsable(TXT_InnerDiameter);
      break;
    case 5:
      TXT_WallThickness.SetText("");
      FocusIfUsable(TXT_WallThickness);
      break;
    case 6:
      TXT_Roughness.SetText("");
      FocusIfUsable(TXT_Roughness);
      break;
    case 7: FocusIfUsable(TXT_FrictionDescription); break;
    case 8: FocusIfUsable(TXT_Roughness); break;
    case 9:
      TXT_Material.SetSelStart(0);
      TXT_Material.SetSelLength(static_cast<int>(TXT_Material.Text().size()));
      FocusIfUsable(TXT_Material);
      break;
    default: break;
  }
}

void MatNameForm::CancelClick() {
  for (TextBox* box : {&TXT_Material, &TXT_Size, &TXT_Type, &TXT_InnerDiameter, &TXT_Roughness}) box->SetText("");
  Cancelled = true;
  Hide();
}

void MatNameForm::OnActivate() {
  switch (mode_) {
    case MstEntryMode::NewMaterial: FocusIfUsable(TXT_Material); break;
    case MstEntryMode::NewSize: FocusIfUsable(TXT_Size); break;
    case MstEntryMode::EditType:
    case MstEntryMode::NewType: FocusIfUsable(TXT_Type); break;
    case MstEntryMode::FrictionDataSet: FocusIfUsable(TXT_Roughness); break;
    default: break;
  }
}

void MatNameForm::OnKeyDown(int& key, int shift) {
  if (key == kKeyK && (shift & shiftmask::Ctrl)) {
    if (services_.help) services_.help->StartCalculator();
    key = 0;
  }
}

void MatNameForm::OnQueryUnload(bool& /*cancel*/, int mode) {
  if (mode == unloadmode::CloseBox) {
    for (TextBox* box : {&TXT_Material, &TXT_Size, &TXT_Type, &TXT_InnerDiameter, &TXT_Roughness}) box->SetText("");
    Cancelled = true;
  }
}

void MatNameForm::Warn(const std::string& text, int icon) {
  if (services_.messages) services_.messages->Box(text, icon, appTitle_);
}

void MatNameForm::FocusIfUsable(Control& c) {
  if (c.Visible() && c.Enabled()) c.SetFocus();
}

}  // namespace korvi
