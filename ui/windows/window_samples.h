#pragma once
//! \brief A small set of engines with sample content (units, a pipe
//! library, a fittings library, a result table) that the form catalogue
//! builds the unit, pipe library and fittings windows on, so that every
//! window can be loaded and pictured on its own.

#include <memory>

#include "common/support/app_context.h"
#include "model/database_source_types.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "model/fittings/windows/add_loss_edit_form.h"
#include "model/pipe_library/pipe_library.h"
#include "model/pipe_library/windows/insulation_form.h"
#include "model/pipe_library/windows/material_edit_form.h"
#include "model/pipes/pipe_context.h"
#include "units/reference_densities.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"
#include "units/windows/unit_forms.h"

namespace korvi::ui {

struct WindowSamples {
  WindowSamples();
  AppContext app;
  UnitState units;
  ReferenceDensities densities;
  UnitConverter converter{app, units, densities};
  UnitConverterView unitView{units, converter};
  FixedDatabaseSourceTypes databases{DBSource::Internal, DBSource::LocalUser};
  PipeLibrary pipeLibrary{databases, &converter};
  CAddLossMgr fittings{unitView, &app};
  std::unique_ptr<UnitChangeTables> resultTable;
  //! Keeps the editor's changes in memory only.
  std::unique_ptr<AddLossItemStore> fittingsStore;
  //! Reads insulations from the library only.
  std::unique_ptr<InsulationStore> insulationStore;
  //! Neither writes nor reads: the samples stay as they are.
  std::unique_ptr<MaterialDatabaseStore> materialStore;
  PipePreferences pipePrefs;
};

//! The one sample set (built on first use).
WindowSamples& Samples();

}  // namespace korvi::ui
