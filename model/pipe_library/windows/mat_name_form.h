#pragma once
//! \class korvi::MatNameForm
//! \brief The "Add Pipe Material Data" dialog: one set of rows (names,
//! geometry, diameter and dimensions, wall thickness, one friction data set,
//! one insulation data set) through which the material database window
//! enters a new material, size or type, edits a type, or enters a friction or
//! insulation data set.  The mode decides which rows are editable, read-only
//! or hidden.  The dialog never changes the library: the caller reads the
//! controls back or asks for one material record line (BuildMSTDataString).
//!
//! Calling order: construct (the load steps run on Load), preset the
//! controls (select the geometry before presetting dimensions, the friction
//! model before its value), ShowMSTEdit(mode), read Cancelled.

#include <cstdint>
#include <string>

#include "model/pipe_library/windows/material_entry.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace korvi {

class PipeLibrary;
struct PipePreferences;
struct UnitState;
class UnitConverter;

class MatNameForm : public Form {
 public:
  MatNameForm(const PipeLibrary& library, const UnitState& units, const UnitConverter& converter,
              const PipePreferences& prefs, Services& services, std::string appTitle);

  //! True after Cancel or the close box; never reset.
  bool Cancelled = false;
  //! The pipe geometry of the material worked on; -1 not set (counts as 0
  //! in every mode but a new material).
  int16_t Geometry = -1;

  //! Applies \p mode (MstEntryMode) to the controls and shows the dialog
  //! modally.
  void ShowMSTEdit(int16_t mode);
  //! The entries as typed and chosen.
  MstEntries Entries() const;
  //! One material record line of the entries (see material_entry.h).
  std::string BuildMSTDataString(int16_t level, bool includeDimensions, bool includeFriction,
                                 bool includeInsulation) const;
  //! The geometry selected in the geometry list; 0 when none is.
  int16_t GetSelectedGeometry() const;
  int16_t DialogMode() const { return mode_; }

  Label LBL_Material{"LBL_Material"};
  TextBox TXT_Material{"TXT_Material"};
  Label LBL_Size{"LBL_Size"};
  TextBox TXT_Size{"TXT_Size"};
  Label LBL_Type{"LBL_Type"};
  TextBox TXT_Type{"TXT_Type"};
  Label LBL_Geometry{"LBL_Geometry"};
  ComboBox CMB_Geometry{"CMB_Geometry"};
  Label LBL_InnerDiameter{"LBL_InnerDiameter"};
  TextBox TXT_InnerDiameter{"TXT_InnerDiameter"};
  ComboBox CMB_InnerDiameterUnits{"CMB_InnerDiameterUnits"};
  Label LBL_NonCylinder1{"LBL_NonCylinder1"};
  TextBox TXT_NonCylinder1{"TXT_NonCylinder1"};
  ComboBox CMB_NonCylinder1Units{"CMB_NonCylinder1Units"};
  Label LBL_NonCylinder2{"LBL_NonCylinder2"};
  TextBox TXT_NonCylinder2{"TXT_NonCylinder2"};
  ComboBox CMB_NonCylinder2Units{"CMB_NonCylinder2Units"};
  Label LBL_WallThickness{"LBL_WallThickness"};
  TextBox TXT_WallThickness{"TXT_WallThickness"};
  ComboBox CMB_WallThicknessUnits{"CMB_WallThicknessUnits"};
  Label LBL_FrictionDescription{"LBL_FrictionDescription"};
  TextBox TXT_FrictionDescription{"TXT_FrictionDescription"};
  Label LBL_RoughnessModel{"LBL_RoughnessModel"};
  ComboBox CMB_RoughnessType{"CMB_RoughnessType"};
  Label LBL_Roughness{"LBL_Roughness"};
  TextBox TXT_Roughness{"TXT_Roughness"};
  ComboBox CMB_RoughnessUnits{"CMB_RoughnessUnits"};
  Label LBL_InsulationDescription{"LBL_InsulationDescription"};
  TextBox TXT_InsulationDescription{"TXT_InsulationDescription"};
  Label LBL_InsulationDatabase{"LBL_InsulationDatabase"};
  ComboBox CMB_InsulationDatabase{"CMB_InsulationDatabase"};
  Label LBL_InsulationThickness{"LBL_InsulationThickness"};
  TextBox TXT_InsulationThickness{"TXT_InsulationThickness"};
  ComboBox CMB_InsulationThicknessUnits{"CMB_InsulationThicknessUnits"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};

  std::optional<bool> CancelledFlag() const override { return Cancelled; }

 protected:
  void OnLoad() override;
  void OnActivate() override;
  void OnKeyDown(int& key, int shift) override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  void ConfigureControlsForMode();
  void ApplyGeometryRules();
  void ApplyDiameterUnitsRules();
  void ApplyFrictionModelRules();
  void UpdateHydraulicDiameter();
  void OkClick();
  void CancelClick();
  void SetRow(Label& label, TextBox* box, ComboBox* units, bool on);
  void Warn(const std::string& text, int icon);
  void FocusIfUsable(Control& c);

  const PipeLibrary& library_;
  const UnitState& units_;
  const UnitConverter& converter_;
  const PipePreferences& prefs_;
  Services& services_;
  std::string appTitle_;
  int16_t mode_ = MstEntryMode::NewMaterial;
  std::string rememberedDiameterUnits_;
};

}  // namespace korvi
