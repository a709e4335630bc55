#include "model/pipe_library/windows/import_material_form.h"

#include <fstream>

#include "common/controls/number_entry.h"
#include "common/support/app_context.h"
#include "common/text/field_encoding.h"
#include "common/text/number_conversion.h"
#include "model/pipe_library/material_import.h"
#include "model/pipe_library/pipe_names.h"
#include "model/pipe_library/windows/material_edit_form.h"
#include "platform/message_service.h"
#include "units/unit_codes.h"
#include "units/unit_lists.h"

namespace korvi {

namespace {

void Place(Form& f, Control& c, Twips l, Twips t, Twips w, Twips h) {
  f.AddControl(c);
  c.Move(l, t, w, h);
}

void FillUnits(ComboBox& combo, const UnitState& units, int family) {
  const UnitListContent content = FillUnitCombo(units, family);
  combo.Clear();
  for (const UnitListItem& item : content.Items) {
    combo.AddItem(item.Text);
    combo.SetItemData(combo.NewIndex(), item.ItemData);
  }
  if (content.SelectedIndex >= 0) combo.SetListIndex(content.SelectedIndex);
}

int32_t SelectedData(const ComboBox& c) { return c.ListIndex() < 0 ? 0 : c.ItemData(c.ListIndex()); }

}  // namespace

ImportMaterialForm::ImportMaterialForm(MaterialDatabaseStore& store, const UnitState& units,
                                       const UnitConverter& converter, AppContext& app, Services& services,
                                       int16_t defaultFrictionModel)
    : Form("ImportMaterialForm"),
      store_(store),
      units_(units),
      converter_(converter),
      app_(app),
      services_(services),
      defaultFrictionModel_(defaultFrictionModel) {
  SetCaption("Import Material Data File");
  Move(0, 0, 8400, 6000);
  LBL_Geometry.SetCaption("&Geometry:");
  Place(*this, LBL_Geometry, 120, 150, 1200, 255);
  Place(*this, CMB_Geometry, 1400, 120, 2600, 315);
  LBL_Instructions.SetWordWrap(true);
  Place(*this, LBL_Instructions, 4200, 120, 4000, 2000);
  LBL_Delimeter.SetCaption("&Delimiter:");
  Place(*this, LBL_Delimeter, 120, 570, 1200, 255);
  Place(*this, CMB_SeparationType, 1400, 540, 1400, 315);
  struct Row {
    Label* label;
    const char* caption;
    Control* box;
    Control* units;
  };
  const Row rows[] = {{&LBL_DiameterUnits, "&Pipe Diameter Units:", &CMB_DiameterUnits, nullptr},
                      {&LBL_NonCylinder1, "Flow Area &Units:", &CMB_NonCylinder1Units, nullptr},
                      {&LBL_WallThicknessUnits, "W&all Thickness Units (Optional):", &CMB_WallThicknessUnits, nullptr},
                      {&LBL_Description, "Friction Data &Set Description:", &TXT_Description, nullptr},
                      {&LBL_FrictionModel, "Friction &Model:", &CMB_FrictionModel, nullptr},
                      {&LBL_Roughness, "Fr&iction Value:", &TXT_Roughness, &CMB_RoughnessUnits}};
  Twips top = 2280;
  for (const Row& r : rows) {
    r.label->SetCaption(r.caption);
    Place(*this, *r.label, 120, top + 30, 3000, 255);
    Place(*this, *r.box, 3200, top, r.units ? 1500 : 3000, 315);
    if (r.units) Place(*this, *r.units, 4800, top, 1400, 315);
    top += 420;
  }
  for (ComboBox* c : {&CMB_Geometry, &CMB_SeparationType, &CMB_DiameterUnits, &CMB_NonCylinder1Units,
                      &CMB_WallThicknessUnits, &CMB_FrictionModel, &CMB_RoughnessUnits}) {
    c->SetStyle(2);
  }
  BTN_Import.SetCaption("Import &File...");
  Place(*this, BTN_Import, 4800, top + 120, 1600, 375);
  BTN_Close.SetCaption("&Close");
  BTN_Close.SetCancel(true);
  Place(*this, BTN_Close, 6500, top + 120, 1600, 375);

  CMB_Geometry.onClick = [this] {
    const auto g = static_cast<int16_t>(SelectedData(CMB_Geometry));
    LBL_NonCylinder1.SetEnabled(g == 2);
    CMB_NonCylinder1Units.SetEnabled(g == 2);
    LBL_Instructions.SetCaption(ImportInstructions(g));
    LBL_DiameterUnits.SetCaption(g == 2   ? "Wetted Perimeter Units:"
                                 : g == 4 ? "Duct Width Units:"
                                          : "&Pipe Diameter Units:");
  };
  BTN_Import.onClick = [this] { Import(); };
  BTN_Close.onClick = [this] {
    if (CheckRoughness()) Unload();
  };
}

void ImportMaterialForm::OnLoad() {
  const char* delimiters[] = {"Comma", "Space", "Tab"};
  for (int i = 0; i < 3; ++i) {
    CMB_SeparationType.AddItem(delimiters[i]);
    CMB_SeparationType.SetItemData(CMB_SeparationType.NewIndex(), i);
  }
  CMB_SeparationType.SetListIndex(0);
  for (int16_t g = 0; g <= 4; ++g) {
    CMB_Geometry.AddItem(GetPipeGeometryName(g));
    CMB_Geometry.SetItemData(CMB_Geometry.NewIndex(), g);
  }
  CMB_Geometry.SetListIndex(0);
  FillUnits(CMB_DiameterUnits, units_, UnitFamilyIndex::Diameter);
  FillUnits(CMB_WallThicknessUnits, units_, UnitFamilyIndex::Diameter);
  FillUnits(CMB_RoughnessUnits, units_, UnitFamilyIndex::Diameter);
  FillUnits(CMB_NonCylinder1Units, units_, UnitFamilyIndex::Area);
  for (int16_t m = 0; m <= 4; ++m) {
    CMB_FrictionModel.AddItem(GetFrictionModelName(m));
    CMB_FrictionModel.SetItemData(CMB_FrictionModel.NewIndex(), m);
  }
  CMB_FrictionModel.SetListIndex(defaultFrictionModel_ >= 0 && defaultFrictionModel_ <= 4 ? defaultFrictionModel_ : 0);
  TXT_Description.SetText("Standard");
}

void ImportMaterialForm::OnQueryUnload(bool& /*cancel*/, int mode) {
  // The close box checks the value but closes in any case.
  if (mode == unloadmode::CloseBox) CheckRoughness();
}

bool ImportMaterialForm::CheckRoughness() {
  bool error = false;
  ValidateNumberEntry(TXT_Roughness, "Roughness", 0, 0, 0, 2, error, app_);
  return !error;
}

void ImportMaterialForm::Import() {
  if (!(TextToSingle(TXT_Roughness.Text()) > 0)) {
    if (services_.messages) {
      services_.messages->Box("A negative or zero roughness height is not accepted.", msg::Exclamation,
                              app_.ApplicationTitle);
    }
    if (TXT_Roughness.Enabled() && TXT_Roughness.Visible()) TXT_Roughness.SetFocus();
    return;
  }
  if (!services_.dialogs) return;
  FileRequest request;
  request.title = "Import File";
  request.filter = "All (*.*)|*.*|Text (*.txt)|*.txt|Data (*.dat)|*.dat|CSV (*.csv)|*.csv";
  request.fileName = "*.*";
  request.helpContext = 529;
  request.flags = 4 | 16 | 4096;
  const std::optional<FileChoice> choice = services_.dialogs->Open(request);
  if (!choice) return;
  std::ifstream file(choice->path, std::ios::binary);
  if (!file) {
    if (services_.messages) {
      services_.messages->Box("The following error occurred while opening file:\r\n\r\n      Cannot read " +
                                  choice->path,
                              msg::Exclamation, app_.ApplicationTitle);
    }
    return;
  }
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  MaterialImportSettings settings;
  settings.Geometry = static_cast<int16_t>(SelectedData(CMB_Geometry));
  settings.Delimiter = static_cast<int16_t>(SelectedData(CMB_SeparationType));
  settings.DiameterUnits = CMB_DiameterUnits.Text();
  settings.NonCylinder1Units = CMB_NonCylinder1Units.Text();
  settings.WallThicknessUnits = CMB_WallThicknessUnits.Text();
  // The description is a field of the material record line: its commas and
  // line breaks become blanks so that it cannot split the record.
  settings.FrictionDescription = BlankOutCommasAndLineBreaks(TXT_Description.Text());
  settings.FrictionModel = static_cast<int16_t>(SelectedData(CMB_FrictionModel));
  settings.FrictionValue = TXT_Roughness.Text();
  settings.FrictionValueUnits = CMB_RoughnessUnits.Text();
  Imported = ImportMaterialRows(
      lines, settings, converter_, app_.ApplicationTitle, [this](const std::string& l) { store_.AddMaterialLine(l); },
      [this](const std::string& question) {
        if (!services_.messages) return false;
        services_.messages->Beep();
        return services_.messages->Box(question, msg::YesNo | msg::Question, app_.ApplicationTitle) ==
               msg::ResultYes;
      });
  if (services_.messages) {
    services_.messages->Box("Pipe material data file import complete.", msg::Information, app_.ApplicationTitle);
  }
  Unload();
}

}  // namespace korvi
