#pragma once
//! \file
//! The commands of the "Pipe Material Database" window that go through the
//! entry dialog (MatNameForm): New material, size or type; Edit a type, or
//! rename a material or size; New and Edit of friction and insulation data
//! sets.  They change the table in memory only; the window's OK writes the
//! local user database.  RunMaterialEntryCommand is the window's entry hook.

#include <functional>
#include <optional>
#include <string>

#include "platform/services.h"

namespace korvi {

class MaterialEditForm;
struct PipePreferences;
struct UnitState;
class UnitConverter;

struct MaterialEntryContext {
  const UnitState& Units;
  const UnitConverter& Converter;
  const PipePreferences& Prefs;
  Services& Platform;
  std::string AppTitle;
  //! The name entry dialog: the new name, or nothing when cancelled.
  std::function<std::optional<std::string>(const std::string& caption, const std::string& current)> AskName;
};

//! Runs \p command ("New", "Edit", "NewFrictionDataSet",
//! "EditFrictionDataSet", "NewInsulationDataSet", "EditInsulationDataSet");
//! true when the table changed.  Other commands say they are not available.
bool RunMaterialEntryCommand(const std::string& command, MaterialEditForm& form, const MaterialEntryContext& ctx);

}  // namespace korvi
