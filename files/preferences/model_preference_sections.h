#pragma once
//! \file model_preference_sections.h
//! \brief The preference records of a model file: the toolbox, workspace,
//! parameter, unit, Model Data and font sections that the model file keeps
//! (ModelSectionSet) taken into their records after a model was read, and
//! the records put back into the sections before a model is written.
//!
//! The model file reader keeps each section's lines as the file holds them,
//! so a model is written back exactly as it was read; these two steps are
//! the records' side.  The workspace itself is not built yet: what it does
//! with its record after a read (junction icon size, drawing font) comes in
//! through WorkspaceRead.

#include <functional>
#include <string>
#include <vector>

#include "files/preferences/model_data_prefs.h"
#include "files/preferences/param_unit_prefs.h"
#include "files/preferences/toolbox_prefs.h"
#include "files/preferences/workspace_prefs.h"
#include "files/settings/window_layout.h"

namespace korvi {

struct ModelSectionSet;
struct AppContext;
struct UnitState;

//! The records a model's preference sections go to; a null record skips
//! its section.
struct ModelPreferenceRecords {
  AppContext* App = nullptr;
  ToolboxPrefsTable* Toolbox = nullptr;
  WorkspacePrefsRecord* Workspace = nullptr;
  ParamPrefsRecord* Params = nullptr;
  UnitState* Units = nullptr;
  ModelDataPrefsRecord* ModelData = nullptr;
  PrinterFontRecord* Font = nullptr;
  //! The Model Data lists of the templates (the defaults of a 2.0 file).
  std::function<MDParamLists()> ModelDataListDefaults;
  //! The workspace window's font (the workspace defaults take it).
  WorkspaceWindowFont WorkspaceFont;
  //! After the workspace section was read: the workspace sizes its junction
  //! icons and takes the drawing font.
  std::function<void(const WorkspacePrefsRecord&)> WorkspaceRead;
};

//! Parses the model's preference sections into the records over their
//! current values (the user defaults).  A missing section gives "Can't
//! find <header> heading" among the returned read errors and its defaults
//! (the font stays as it was).  Version 2.0 files take the Model Data
//! defaults and keep the toolbox; files below 3 the toolbox defaults; 3.x
//! files get the relief valve tool after the check valve.
std::vector<std::string> ReadModelPreferenceSections(const ModelSectionSet& sections, ModelPreferenceRecords& records,
                                                     float fileVersion);

//! Puts the records' lines into the model's preference sections (a null
//! record leaves its section's lines as they are).
void WriteModelPreferenceSections(ModelSectionSet& sections, const ModelPreferenceRecords& records);

}  // namespace korvi
