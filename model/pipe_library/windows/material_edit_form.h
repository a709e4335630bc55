#pragma once
//! \class korvi::MaterialEditForm
//! \brief The "Pipe Material Database" window: the material table as a tree
//! (material, size, type), the summary of the selected node, its friction
//! and insulation data sets, the physical properties of its material with
//! their graph, and the commands that delete items and choose default data
//! sets.  Edits change the table in memory; OK writes the local user
//! database through a MaterialDatabaseStore, Cancel reads the table again.
//!
//! The commands that enter items or data sets (the entry dialog), specify
//! properties (the curve-fit window) and import a file run through hooks
//! that their windows' callers set; without one they say they are not
//! available.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/pipe_library/pipe_library.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/services.h"

namespace korvi {

class MaterialDatabaseStore {
 public:
  virtual ~MaterialDatabaseStore() = default;
  //! Writes the local user database's material section from the table.
  virtual bool WriteLocalUserMaterials() = 0;
  //! Reads the material table again from every connected database.
  virtual void ReadMaterialList() = 0;
  //! Hands one material record line to the database line reader for the
  //! local user database (creates or merges its material, size and type).
  virtual void AddMaterialLine(const std::string& line) = 0;
};

class MaterialEditForm : public Form {
 public:
  MaterialEditForm(PipeLibrary& library, MaterialDatabaseStore& store, Services& services, std::string appTitle,
                   int maxDataPointsInTables = 100);

  bool DatabaseChanged = false;
  int16_t PropertiesMaterialIndex = 0;
  //! Set when OK or Cancel closed the window (tests read it).
  bool Closed = false;

  //! Hooks of the windows this one opens: each returns true when it changed
  //! the table.  \p command is "New", "Edit", "NewFrictionDataSet",
  //! "EditFrictionDataSet", "NewInsulationDataSet", "EditInsulationDataSet",
  //! "SpecifyProperties" or "Import".
  std::function<bool(const std::string& command, MaterialEditForm& form)> openEntryWindow;
  //! The node a command asks to select after it changed the table (a new
  //! item's); empty: the node selected before the command.
  struct NodeNames {
    std::string Material, Size, Type;
  };
  std::optional<NodeNames> SelectAfterCommand;
  PipeLibrary& Library() { return library_; }
  MaterialDatabaseStore& Store() { return store_; }

  void FillMaterialTree();
  void NodeClick();
  MSTIndices Selected() const;
  int16_t SelectedFrictionDataSetIndex() const;
  int16_t SelectedInsulationDataSetIndex() const;
  void FillPhysicalPropertyGrid();
  void SelectMaterialTreeNode(const std::string& material, const std::string& size, const std::string& type);

  Label LBL_MSTHeader{"LBL_MSTHeader"};
  TreeView TVW_Materials{"TVW_Materials"};
  ListBox LST_Summary{"LST_Summary"};
  Button BTN_New{"BTN_New"};
  Button BTN_Edit{"BTN_Edit"};
  Button BTN_Delete{"BTN_Delete"};
  Button BTN_ImportFile{"BTN_ImportFile"};
  Label LBL_DBLocalUserColor{"LBL_DBLocalUserColor"};
  Label LBL_DBExternalColor{"LBL_DBExternalColor"};
  Label LBL_DBInternalColor{"LBL_DBInternalColor"};
  TabControl TAB_Specs{"TAB_Specs"};
  Frame FRM_TabFolder0{"FRM_TabFolder", 0};
  Frame FRM_TabFolder1{"FRM_TabFolder", 1};
  Frame FRM_TabFolder2{"FRM_TabFolder", 2};
  ListView LVW_FrictionDataSets{"LVW_FrictionDataSets"};
  Button BTN_NewFrictionDataSet{"BTN_NewFrictionDataSet"};
  Button BTN_EditFrictionDataSet{"BTN_EditFrictionDataSet"};
  Button BTN_DeleteFrictionDataSet{"BTN_DeleteFrictionDataSet"};
  Button BTN_SetAsDefaultFrictionDataSet{"BTN_SetAsDefaultFrictionDataSet"};
  Button BTN_SetAsDefaultFrictionAll{"BTN_SetAsDefaultFrictionAll"};
  ListView LVW_InsulationDataSets{"LVW_InsulationDataSets"};
  Button BTN_NewInsulationDataSet{"BTN_NewInsulationDataSet"};
  Button BTN_EditInsulationDataSet{"BTN_EditInsulationDataSet"};
  Button BTN_DeleteInsulationDataSet{"BTN_DeleteInsulationDataSet"};
  Button BTN_SetAsDefaultInsulationDataSet{"BTN_SetAsDefaultInsulationDataSet"};
  Button BTN_SetAsDefaultInsulationAll{"BTN_SetAsDefaultInsulationAll"};
  Grid GRD_PhysicalProperties{"GRD_PhysicalProperties"};
  Button BTN_SpecifyPhysicalProperties{"BTN_SpecifyPhysicalProperties"};
  Frame FRM_Graph{"FRM_Graph"};
  ComboBox CMB_GraphPropertyTypes{"CMB_GraphPropertyTypes"};
  Button BTN_Graph{"BTN_Graph"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};
  Button BTN_Help{"BTN_Help"};

  //! Shows the graph window (modal); tests and the catalogue read the form.
  std::function<void(Form& graph)> showGraph;

 protected:
  void OnLoad() override;
  void OnKeyDown(int& key, int shift) override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  void Info(const std::string& text, int icon = 64);
  void RebuildDataSetLists(CMstItem* item);
  void DataSetRowClick(bool friction);
  void SetDefault(bool friction, bool all);
  void DeleteDataSet(bool friction);
  void DeleteItem();
  void Graph();
  void RunHook(const std::string& command);
  bool AskCancel();
  PipeLibrary& library_;
  MaterialDatabaseStore& store_;
  Services& services_;
  std::string appTitle_;
  int maxPoints_;
};

}  // namespace korvi
