#pragma once
//! \brief Two small windows of the pipe library: "Nominal Diameter"
//! (DiameterForm: pick a material, size and type and hand back its inner or
//! hydraulic diameter) and "Unit Weight/Density Conversion"
//! (WeightDensityConversionForm: a material density from a pipe's weight per
//! length and diameters).  Qt-free form states; the logic is in
//! pipe_lookups.h.
//!
//! The diameter handed back is always in the unit the window shows: choosing
//! another diameter unit converts the number shown.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace korvi {

class PipeLibrary;
struct UnitState;
class UnitConverter;

class DiameterForm : public Form {
 public:
  DiameterForm(const PipeLibrary& library, const UnitState& units, const UnitConverter& converter,
               Services& services, std::string appTitle);
  std::optional<bool> CancelledFlag() const override { return Cancelled != 0; }
  int16_t Cancelled = 0;

  //! Hides the flange name, sets the caption and shows the window modally.
  void ShowDiameter();
  //! The geometry of the selected CMB_Geometry item (0 when none).
  int16_t SelectedGeometry() const;

  Label LBL_Material{"LBL_Material"};
  ComboBox CMB_Material{"CMB_Material"};
  Label LBL_Geometry{"LBL_Geometry"};
  ComboBox CMB_Geometry{"CMB_Geometry"};
  Label LBL_Size{"LBL_Size"};
  ComboBox CMB_Size{"CMB_Size"};
  Label LBL_Type{"LBL_Type"};
  ComboBox CMB_Type{"CMB_Type"};
  Label LBL_InnerDiameter{"LBL_InnerDiameter"};
  TextBox TXT_InnerDiameter{"TXT_InnerDiameter"};
  ComboBox CMB_InnerDiameterUnits{"CMB_InnerDiameterUnits"};
  Label LBL_NonCylinder1{"LBL_NonCylinder1"};
  TextBox TXT_NonCylinder1{"TXT_NonCylinder1"};
  ComboBox CMB_NonCylinder1Units{"CMB_NonCylinder1Units"};
  Label LBL_NonCylinder2{"LBL_NonCylinder2"};
  TextBox TXT_NonCylinder2{"TXT_NonCylinder2"};
  ComboBox CMB_NonCylinder2Units{"CMB_NonCylinder2Units"};
  Label LBL_Flange{"LBL_Flange"};
  TextBox TXT_FlangeName{"TXT_FlangeName"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};
  Button BTN_Help{"BTN_Help"};

 protected:
  void OnLoad() override;
  void OnKeyDown(int& key, int shift) override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  void MaterialStep();
  void GeometryStep();
  void SizeStep();
  void TypeStep();
  void FillSizeList();
  void FillTypeList();
  void DiameterUnitsChanged();
  void Info(const std::string& text);
  const PipeLibrary& library_;
  const UnitState& units_;
  const UnitConverter& converter_;
  Services& services_;
  std::string appTitle_;
  std::string shownUnit_;
  bool filling_ = false;
};

class WeightDensityConversionForm : public Form {
 public:
  WeightDensityConversionForm(const UnitState& units, const UnitConverter& converter, Services& services,
                              std::string appTitle);
  std::optional<bool> CancelledFlag() const override { return Cancelled; }
  bool Cancelled = false;

  void Calculate();

  Label LBL_Info{"LBL_Info"};
  Label LBL_UnitWeight{"LBL_UnitWeight"};
  TextBox TXT_UnitWeight{"TXT_UnitWeight"};
  ComboBox CMB_UnitWeightUnits{"CMB_UnitWeightUnits"};
  Label LBL_ID{"LBL_ID"};
  TextBox TXT_ID{"TXT_ID"};
  Label LBL_OD{"LBL_OD"};
  TextBox TXT_OD{"TXT_OD"};
  ComboBox CMB_DiameterUnits{"CMB_DiameterUnits"};
  Label LBL_MaterialDensity{"LBL_MaterialDensity"};
  TextBox TXT_MaterialDensity{"TXT_MaterialDensity"};
  ComboBox CMB_DensityUnits{"CMB_DensityUnits"};
  Button BTN_Convert{"BTN_Convert"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};

 protected:
  void OnLoad() override;

 private:
  void EntriesChanged();
  const UnitState& units_;
  const UnitConverter& converter_;
  Services& services_;
  std::string appTitle_;
};

}  // namespace korvi
