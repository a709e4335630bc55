#pragma once
//! \class korvi::InsulationEditListForm
//! \brief The "Insulation Database" window: the insulation materials of the
//! connected databases, the data of the selected one, its conductivity
//! graph, and renaming and deleting the custom ones.  The database side is
//! an InsulationStore (the database layer implements it).  Adding and
//! changing data need the curve-fit window; until a caller provides it
//! (editInsulationData) those commands say they are not available.
//!
//! A new name has its commas and line breaks blanked, as the record line
//! keeps the name as its first field.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace korvi {

class CInsulation;
class PipeLibrary;

class InsulationStore {
 public:
  virtual ~InsulationStore() = default;
  //! Copies the library entry named \p name into \p target with its data
  //! read again from its database; 0 when found, else not 0.
  virtual int16_t Load(const std::string& name, CInsulation& target) = 0;
  //! Adds the insulation to the local user database and the library.
  virtual bool Add(CInsulation& insulation) = 0;
  //! Replaces the lines named \p oldName in database \p db by the insulation's.
  virtual bool Change(int16_t db, CInsulation& insulation, const std::string& oldName) = 0;
  //! Renames the entry in the file of database \p db and in the library.
  virtual bool Rename(int16_t db, const std::string& oldName, const std::string& newName) = 0;
  //! Removes it from the file of database \p db and from the library.
  virtual bool Remove(int16_t db, const std::string& name) = 0;
};

class InsulationEditListForm : public Form {
 public:
  InsulationEditListForm(PipeLibrary& library, InsulationStore& store, Services& services, std::string appTitle,
                         int maxDataPointsInTables = 100);
  ~InsulationEditListForm() override;

  //! Asks for a name: caption and current text; nothing when cancelled.
  std::function<std::optional<std::string>(const std::string& caption, const std::string& current)> askName;
  //! Opens the curve-fit window on \p insulation (edit: its data shown);
  //! true when the user pressed OK and the insulation holds the entries.
  std::function<bool(CInsulation& insulation, bool edit)> editInsulationData;
  //! Shows the graph window (modal); the catalogue and tests read the form.
  std::function<void(Form& graph)> showGraph;

  void FillInsulationList();
  //! The selection step; false when the insulation could not be loaded.
  bool SelectionStep();
  const CInsulation& Working() const { return *working_; }

  Label LBL_Fluid{"LBL_Fluid"};
  ListBox LST_Insulation{"LST_Insulation"};
  Label LBL_Properties{"LBL_Properties"};
  ListBox LST_Properties{"LST_Properties"};
  Label LBL_ReadOnly{"LBL_ReadOnly"};
  Button BTN_AddInsulation{"BTN_AddInsulation"};
  Button BTN_ChangeInsulationName{"BTN_ChangeInsulationName"};
  Button BTN_ChangeInsulationConstants{"BTN_ChangeInsulationConstants"};
  Button BTN_DeleteInsulation{"BTN_DeleteInsulation"};
  Frame FRA_Graph{"FRA_Graph"};
  ComboBox CMB_GraphPropertyTypes{"CMB_GraphPropertyTypes"};
  Button BTN_Graph{"BTN_Graph"};
  Button BTN_Close{"BTN_Close"};
  Button BTN_Help{"BTN_Help"};

 protected:
  void OnLoad() override;
  void OnKeyDown(int& key, int shift) override;

 private:
  int32_t SelectedEntry() const;
  void Info(const std::string& text, int icon);
  void ChangeName();
  void Delete();
  void Graph();
  void AddOrChange(bool change);
  void SelectByName(const std::string& name);
  PipeLibrary& library_;
  InsulationStore& store_;
  Services& services_;
  std::string appTitle_;
  int maxPoints_;
  std::unique_ptr<CInsulation> working_;
};

}  // namespace korvi
