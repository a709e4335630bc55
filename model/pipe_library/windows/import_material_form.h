#pragma once
//! \class korvi::ImportMaterialForm
//! \brief The "Import Material Data File" window: pipe sizes and types from
//! a delimited text file, one row per type, with the geometry, the units and
//! the friction data set chosen in the window.  Rows become record lines
//! that the MaterialDatabaseStore hands to the local user database's reader.
//! The logic is in material_import.h.

#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace korvi {

struct AppContext;
struct UnitState;
class UnitConverter;
class MaterialDatabaseStore;

class ImportMaterialForm : public Form {
 public:
  ImportMaterialForm(MaterialDatabaseStore& store, const UnitState& units, const UnitConverter& converter,
                     AppContext& app, Services& services, int16_t defaultFrictionModel = 0);

  //! Rows imported by the last import (tests read it).
  int Imported = 0;

  void Import();

  Label LBL_Geometry{"LBL_Geometry"};
  ComboBox CMB_Geometry{"CMB_Geometry"};
  Label LBL_Instructions{"LBL_Instructions"};
  Label LBL_Delimeter{"LBL_Delimeter"};
  ComboBox CMB_SeparationType{"CMB_SeparationType"};
  Label LBL_DiameterUnits{"LBL_DiameterUnits"};
  ComboBox CMB_DiameterUnits{"CMB_DiameterUnits"};
  Label LBL_NonCylinder1{"LBL_NonCylinder1"};
  ComboBox CMB_NonCylinder1Units{"CMB_NonCylinder1Units"};
  Label LBL_WallThicknessUnits{"LBL_WallThicknessUnits"};
  ComboBox CMB_WallThicknessUnits{"CMB_WallThicknessUnits"};
  Label LBL_Description{"LBL_Description"};
  TextBox TXT_Description{"TXT_Description"};
  Label LBL_FrictionModel{"LBL_FrictionModel"};
  ComboBox CMB_FrictionModel{"CMB_FrictionModel"};
  Label LBL_Roughness{"LBL_Roughness"};
  TextBox TXT_Roughness{"TXT_Roughness"};
  ComboBox CMB_RoughnessUnits{"CMB_RoughnessUnits"};
  Button BTN_Import{"BTN_Import"};
  Button BTN_Close{"BTN_Close"};

 protected:
  void OnLoad() override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  bool CheckRoughness();
  MaterialDatabaseStore& store_;
  const UnitState& units_;
  const UnitConverter& converter_;
  AppContext& app_;
  Services& services_;
  int16_t defaultFrictionModel_;
  bool closing_ = false;
};

}  // namespace korvi
