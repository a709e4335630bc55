#include "model/pipe_library/windows/lookup_forms.h"

#include "common/text/number_conversion.h"
#include "model/pipe_library/pipe_library.h"
#include "model/pipe_library/pipe_material.h"
#include "model/pipe_library/pipe_names.h"
#include "model/pipe_library/windows/entry_controls.h"
#include "model/pipe_library/windows/material_entry.h"
#include "model/pipe_library/windows/pipe_lookups.h"
#include "model/pipes/pipe_lists.h"
#include "platform/message_service.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_lists.h"

namespace korvi {

namespace {

void Place(Form& f, Control& c, Twips l, Twips t, Twips w, Twips h) {
  f.AddControl(c);
  c.Move(l, t, w, h);
}

}  // namespace

// ---------------------------------------------------------- Nominal Diameter

DiameterForm::DiameterForm(const PipeLibrary& library, const UnitState& units, const UnitConverter& converter,
                           Services& services, std::string appTitle)
    : Form("DiameterForm"),
      library_(library),
      units_(units),
      converter_(converter),
      services_(services),
      appTitle_(std::move(appTitle)) {
  SetCaption("Nominal Diameter");
  Move(0, 0, 5700, 4400);
  SetKeyPreview(true);
  struct Row {
    Label* label;
    const char* caption;
    Control* box;
    Control* units;
  };
  const Row rows[] = {{&LBL_Material, "Pipe Mate&rial:", &CMB_Material, nullptr},
                      {&LBL_Geometry, "Pipe G&eometry:", &CMB_Geometry, nullptr},
                      {&LBL_Size, "Si&ze:", &CMB_Size, nullptr},
                      {&LBL_Type, "T&ype:", &CMB_Type, nullptr},
                      {&LBL_NonCylinder1, "Dimension 1:", &TXT_NonCylinder1, &CMB_NonCylinder1Units},
                      {&LBL_NonCylinder2, "Dimension 2:", &TXT_NonCylinder2, &CMB_NonCylinder2Units},
                      {&LBL_InnerDiameter, "Inner &Diameter:", &TXT_InnerDiameter, &CMB_InnerDiameterUnits},
                      {&LBL_Flange, "&Flange Name:", &TXT_FlangeName, nullptr}};
  Twips top = 150;
  for (const Row& r : rows) {
    r.label->SetCaption(r.caption);
    Place(*this, *r.label, 120, top + 30, 1800, 255);
    Place(*this, *r.box, 2000, top, r.units ? 1600 : 3450, 315);
    if (r.units) Place(*this, *r.units, 3700, top, 1750, 315);
    top += 420;
  }
  for (ComboBox* c : {&CMB_Material, &CMB_Geometry, &CMB_Size, &CMB_Type, &CMB_InnerDiameterUnits,
                      &CMB_NonCylinder1Units, &CMB_NonCylinder2Units}) {
    c->SetStyle(2);
  }
  BTN_OK.SetCaption("&OK");
  BTN_OK.SetDefault(true);
  Place(*this, BTN_OK, 1500, top + 60, 1215, 375);
  BTN_Cancel.SetCaption("&Cancel");
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Cancel, 2850, top + 60, 1215, 375);
  BTN_Help.SetCaption("&Help");
  Place(*this, BTN_Help, 4200, top + 60, 1215, 375);

  CMB_Material.onClick = [this] { MaterialStep(); };
  CMB_Geometry.onClick = [this] { GeometryStep(); };
  CMB_Size.onClick = [this] { SizeStep(); };
  CMB_Type.onClick = [this] { TypeStep(); };
  CMB_InnerDiameterUnits.onClick = [this] { DiameterUnitsChanged(); };
  BTN_OK.onClick = [this] { Hide(); };
  BTN_Cancel.onClick = [this] {
    Cancelled = -1;
    Hide();
  };
  BTN_Help.onClick = [this] {
    if (BTN_OK.Visible() && BTN_OK.Enabled()) BTN_OK.SetFocus();
  };
}

void DiameterForm::OnLoad() { FillMaterialCombo(library_, CMB_Material, true, false); }

void DiameterForm::OnKeyDown(int& key, int /*shift*/) {
  if (key == keys::F1) {
    BTN_Help.Click();
    key = 0;
  }
}

void DiameterForm::OnQueryUnload(bool& cancel, int mode) {
  // The close box counts as Cancel: the caller then reads no diameter.
  if (mode == unloadmode::CloseBox) {
    cancel = true;
    BTN_Cancel.Click();
  }
}

void DiameterForm::ShowDiameter() {
  LBL_Flange.SetVisible(false);
  TXT_FlangeName.SetVisible(false);
  SetCaption("Nominal Diameter");
  Show(true);
}

int16_t DiameterForm::SelectedGeometry() const {
  const int i = CMB_Geometry.ListIndex();
  return i < 0 ? int16_t{0} : static_cast<int16_t>(CMB_Geometry.ItemData(i));
}

void DiameterForm::Info(const std::string& text) {
  if (services_.messages) {
    services_.messages->SetDefaultPointer();
    services_.messages->Box(text, msg::Information, appTitle_);
  }
}

void DiameterForm::MaterialStep() {
  const int i = CMB_Material.ListIndex();
  const int16_t m = i < 0 ? int16_t{0} : static_cast<int16_t>(CMB_Material.ItemData(i));
  CMB_Geometry.Clear();
  if (const CPipeMaterial* material = m > 0 ? library_.PipeMaterial(m) : nullptr) {
    CMB_Geometry.AddItem(GetPipeGeometryName(material->Geometry));
    CMB_Geometry.SetItemData(CMB_Geometry.NewIndex(), material->Geometry);
    CMB_Geometry.SetListIndex(0);
  }
  CMB_Size.SetEnabled(true);
  LBL_Size.SetEnabled(true);
  CMB_Type.SetEnabled(false);
  LBL_Type.SetEnabled(false);
  CMB_Size.Clear();
  CMB_Type.Clear();
  TXT_InnerDiameter.SetText("");
  CMB_InnerDiameterUnits.Clear();
  shownUnit_.clear();
  FillSizeList();
  if (CMB_Size.ListCount() > 0) {
    CMB_Size.SetListIndex(0);
    if (CMB_Type.ListCount() > 0) {
      TypeStep();
      return;
    }
  }
  Info("Could not find pipe material in user database:\r\n");
}

void DiameterForm::FillSizeList() {
  const int i = CMB_Material.ListIndex();
  const int16_t m = i < 0 ? int16_t{0} : static_cast<int16_t>(CMB_Material.ItemData(i));
  CMB_Size.Clear();
  CMB_Type.Clear();
  const CPipeMaterial* material = m > 0 ? library_.PipeMaterial(m) : nullptr;
  if (!material) return;
  for (int16_t s = 1; s <= material->NumSizes(); ++s) {
    CMB_Size.AddItem(material->PipeSize(s)->Name);
    CMB_Size.SetItemData(CMB_Size.NewIndex(), s);
  }
}

void DiameterForm::GeometryStep() {
  const int16_t g = SelectedGeometry();
  TXT_NonCylinder1.SetText("");
  TXT_NonCylinder2.SetText("");
  const bool one = g != PipeGeometry::CylindricalPipe;
  const bool two = one && g != PipeGeometry::HelicalTube;
  SetBoxEditable(TXT_NonCylinder1, one);
  TXT_NonCylinder1.SetEnabled(one);
  SetBoxEditable(TXT_NonCylinder2, two);
  TXT_NonCylinder2.SetEnabled(two);
  LBL_NonCylinder1.SetEnabled(one);
  CMB_NonCylinder1Units.SetEnabled(one);
  LBL_NonCylinder2.SetEnabled(two);
  CMB_NonCylinder2Units.SetEnabled(two);
  switch (g) {
    case PipeGeometry::CylindricalAnnulus:
      LBL_NonCylinder1.SetCaption("&Outer Pipe ID:");
      LBL_NonCylinder2.SetCaption("Inn&er Pipe OD:");
      break;
    case PipeGeometry::NoncylindricalPipe:
      LBL_NonCylinder1.SetCaption("Flo&w Area:");
      LBL_NonCylinder2.SetCaption("W&etted Perimeter:");
      break;
    case PipeGeometry::HelicalTube: LBL_NonCylinder1.SetCaption("Coil Diameter:"); break;
    case PipeGeometry::RectangularDuct:
      LBL_NonCylinder1.SetCaption("Duct Width:");
      LBL_NonCylinder2.SetCaption("Duct Height:");
      break;
    default: break;
  }
  LBL_InnerDiameter.SetCaption(g == PipeGeometry::CylindricalPipe ? "Inner &Diameter:" : "Hydraulic &Diameter:");
  if (g == PipeGeometry::CylindricalPipe) {
    FillUnitList(CMB_InnerDiameterUnits, units_, UnitFamilyIndex::Diameter);
  } else {
    FillUnitList(CMB_NonCylinder1Units, units_,
              g == PipeGeometry::NoncylindricalPipe ? UnitFamilyIndex::Area : UnitFamilyIndex::Diameter);
    FillUnitList(CMB_NonCylinder2Units, units_, UnitFamilyIndex::Diameter);
  }
  SetBoxEditable(TXT_InnerDiameter, g == PipeGeometry::CylindricalPipe || g == PipeGeometry::HelicalTube);
}

void DiameterForm::SizeStep() {
  CMB_Type.SetEnabled(true);
  LBL_Type.SetEnabled(true);
  const std::string remembered = CMB_Type.Text();
  FillTypeList();
  const int im = CMB_Material.ListIndex(), is = CMB_Size.ListIndex();
  if (im < 0 || is < 0 || CMB_Type.ListCount() == 0) return;
  const CPipeMaterial* material = library_.PipeMaterial(static_cast<int16_t>(CMB_Material.ItemData(im)));
  const CPipeSize* size = material ? material->PipeSize(static_cast<int16_t>(CMB_Size.ItemData(is))) : nullptr;
  if (!size) return;
  const int16_t t = ChooseLookupType(*size, CMB_Material.Text(), remembered);
  if (t > 0) CMB_Type.SetListIndex(t - 1);
}

void DiameterForm::FillTypeList() {
  CMB_Type.Clear();
  const int im = CMB_Material.ListIndex(), is = CMB_Size.ListIndex();
  const int16_t m = im < 0 ? int16_t{0} : static_cast<int16_t>(CMB_Material.ItemData(im));
  const int16_t s = is < 0 ? int16_t{0} : static_cast<int16_t>(CMB_Size.ItemData(is));
  const CPipeMaterial* material = m > 0 ? library_.PipeMaterial(m) : nullptr;
  const CPipeSize* size = material && s > 0 ? material->PipeSize(s) : nullptr;
  if (!size) return;
  for (int16_t t = 1; t <= size->NumTypes(); ++t) {
    CMB_Type.AddItem(size->PipeType(t)->Name);
    CMB_Type.SetItemData(CMB_Type.NewIndex(), t);
  }
  if (CMB_Type.ListCount() == 0) {
    if (services_.messages) services_.messages->Beep();
    Info("Could not find specified custom pipe material size and type in user data file.");
  }
}

void DiameterForm::TypeStep() {
  const int im = CMB_Material.ListIndex(), is = CMB_Size.ListIndex(), it = CMB_Type.ListIndex();
  if (im < 0 || is < 0 || it < 0) return;
  const int16_t t = static_cast<int16_t>(CMB_Type.ItemData(it));
  if (t <= 0) return;
  const CPipeMaterial* material = library_.PipeMaterial(static_cast<int16_t>(CMB_Material.ItemData(im)));
  const CPipeSize* size = material ? material->PipeSize(static_cast<int16_t>(CMB_Size.ItemData(is))) : nullptr;
  const CPipeType* type = size ? size->PipeType(t) : nullptr;
  if (!type) return;
  filling_ = true;
  TXT_InnerDiameter.SetText(SingleToText(type->ID));
  FillUnitList(CMB_InnerDiameterUnits, units_, UnitFamilyIndex::Diameter);
  SelectOrAddItem(CMB_InnerDiameterUnits, type->IDUnits);
  const int16_t g = SelectedGeometry();
  if (g != PipeGeometry::CylindricalPipe) {
    TXT_NonCylinder1.SetText(SingleToText(type->NonCylinder1));
    FillUnitList(CMB_NonCylinder1Units, units_,
              g == PipeGeometry::NoncylindricalPipe ? UnitFamilyIndex::Area : UnitFamilyIndex::Diameter);
    SelectOrAddItem(CMB_NonCylinder1Units, type->NonCylinder1Units);
  }
  if (g == PipeGeometry::CylindricalAnnulus || g == PipeGeometry::NoncylindricalPipe ||
      g == PipeGeometry::RectangularDuct) {
    TXT_NonCylinder2.SetText(SingleToText(type->NonCylinder2));
    FillUnitList(CMB_NonCylinder2Units, units_, UnitFamilyIndex::Diameter);
    SelectOrAddItem(CMB_NonCylinder2Units, type->NonCylinder2Units);
    TXT_InnerDiameter.SetText("");
    const LookupDiameter d = LookupDiameterText(*type, g, CMB_InnerDiameterUnits.Text(), converter_);
    if (!d.Message.empty() && services_.messages) {
      services_.messages->Box(d.Message, msg::Exclamation, appTitle_);
    }
    TXT_InnerDiameter.SetText(d.Text);
  }
  shownUnit_ = CMB_InnerDiameterUnits.Text();
  filling_ = false;
  SetBoxEditable(TXT_InnerDiameter, false);
  SetBoxEditable(TXT_NonCylinder1, false);
  SetBoxEditable(TXT_NonCylinder2, false);
}

void DiameterForm::DiameterUnitsChanged() {
  const std::string unit = CMB_InnerDiameterUnits.Text();
  if (filling_ || unit == shownUnit_) return;
  // The number shown follows the unit, so that the caller reads a diameter
  // in the unit the window shows.
  if (!TXT_InnerDiameter.Text().empty() && !shownUnit_.empty()) {
    const float feet = TextToSingle(TXT_InnerDiameter.Text()) * converter_.LengthToFeetFactor(shownUnit_);
    TXT_InnerDiameter.SetText(HydraulicDiameterText(feet * converter_.FeetToLengthFactor(unit)));
  }
  shownUnit_ = unit;
}

// ------------------------------------------- Unit Weight/Density Conversion

WeightDensityConversionForm::WeightDensityConversionForm(const UnitState& units, const UnitConverter& converter,
                                                         Services& services, std::string appTitle)
    : Form("WeightDensityConversionForm"),
      units_(units),
      converter_(converter),
      services_(services),
      appTitle_(std::move(appTitle)) {
  SetCaption("Unit Weight/Density Conversion");
  Move(0, 0, 6200, 4300);
  LBL_Info.SetCaption(
      "A pipe material density can be obtained for any pipe if the pipe ID and OD are specified, along with the "
      "weight per unit length for that ID and OD. Any nominal size and schedule can be used. The formula is rho = "
      "weight / length / (pi/4 * (OD^2 - ID^2)).");
  LBL_Info.SetWordWrap(true);
  Place(*this, LBL_Info, 120, 120, 5900, 1000);
  LBL_UnitWeight.SetCaption("&Weight Per Unit Length:");
  Place(*this, LBL_UnitWeight, 120, 1290, 2300, 255);
  Place(*this, TXT_UnitWeight, 2500, 1260, 1500, 315);
  Place(*this, CMB_UnitWeightUnits, 4100, 1260, 1800, 315);
  LBL_ID.SetCaption("&Inside Diameter:");
  Place(*this, LBL_ID, 120, 1710, 2300, 255);
  Place(*this, TXT_ID, 2500, 1680, 1500, 315);
  Place(*this, CMB_DiameterUnits, 4100, 1680, 1800, 315);
  LBL_OD.SetCaption("Outside &Diameter:");
  Place(*this, LBL_OD, 120, 2130, 2300, 255);
  Place(*this, TXT_OD, 2500, 2100, 1500, 315);
  LBL_MaterialDensity.SetCaption("De&nsity (Calculated):");
  Place(*this, LBL_MaterialDensity, 120, 2640, 2300, 255);
  Place(*this, TXT_MaterialDensity, 2500, 2610, 1500, 315);
  Place(*this, CMB_DensityUnits, 4100, 2610, 1800, 315);
  BTN_Convert.SetCaption("Calculate Densit&y");
  Place(*this, BTN_Convert, 120, 3300, 2000, 375);
  BTN_OK.SetCaption("&OK");
  BTN_OK.SetDefault(true);
  Place(*this, BTN_OK, 3300, 3300, 1215, 375);
  BTN_Cancel.SetCaption("&Cancel");
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Cancel, 4680, 3300, 1215, 375);
  for (ComboBox* c : {&CMB_UnitWeightUnits, &CMB_DiameterUnits, &CMB_DensityUnits}) c->SetStyle(2);
  BTN_Convert.SetEnabled(false);
  BTN_OK.SetEnabled(false);

  TXT_ID.onChange = [this] { EntriesChanged(); };
  TXT_OD.onChange = [this] { EntriesChanged(); };
  TXT_UnitWeight.onChange = [this] { EntriesChanged(); };
  CMB_DiameterUnits.onClick = [this] { TXT_MaterialDensity.SetText(""); };
  CMB_UnitWeightUnits.onClick = [this] { TXT_MaterialDensity.SetText(""); };
  TXT_MaterialDensity.onChange = [this] { BTN_OK.SetEnabled(!TXT_MaterialDensity.Text().empty()); };
  CMB_DensityUnits.onClick = [this] {
    if (!TXT_MaterialDensity.Text().empty() && BTN_Convert.Enabled()) Calculate();
  };
  BTN_Convert.onClick = [this] { Calculate(); };
  BTN_OK.onClick = [this] { Hide(); };
  BTN_Cancel.onClick = [this] {
    Cancelled = true;
    Hide();
  };
}

void WeightDensityConversionForm::OnLoad() {
  FillUnitList(CMB_DensityUnits, units_, UnitFamilyIndex::Density);
  FillUnitList(CMB_UnitWeightUnits, units_, UnitFamilyIndex::WeightPerLength);
  FillUnitList(CMB_DiameterUnits, units_, UnitFamilyIndex::Diameter);
  SetBoxEditable(TXT_MaterialDensity, false);
}

void WeightDensityConversionForm::EntriesChanged() {
  TXT_MaterialDensity.SetText("");
  BTN_Convert.SetEnabled(CanCalculateDensity(TXT_ID.Text(), TXT_OD.Text(), TXT_UnitWeight.Text()));
}

void WeightDensityConversionForm::Calculate() {
  const std::optional<float> rho =
      DensityFromUnitWeight(converter_, TextToSingle(TXT_ID.Text()), TextToSingle(TXT_OD.Text()),
                            CMB_DiameterUnits.Text(), TextToSingle(TXT_UnitWeight.Text()),
                            CMB_UnitWeightUnits.Text(), CMB_DensityUnits.Text());
  if (!rho) {
    if (services_.messages) services_.messages->Box(kOutsideDiameterMessage, msg::Information, appTitle_);
    return;
  }
  TXT_MaterialDensity.SetText(SingleToText(*rho));
}

}  // namespace korvi
