#pragma once
//! \file
//! \brief Services around the installed Chempak data: the data version check
//! that decides whether Chempak may be used, the list of Chempak components
//! offered in the fluid windows, and the look-up of an imported mixture
//! component among the available fluids.
//!
//! The data folder is always passed in by full path (the caller takes it
//! from the search path "ChempakDataPath"); the working folder of the
//! process is never changed.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"

namespace korvi {

struct AppContext;
class FluidListView;

namespace chempak {

//! One entry of the Chempak fluid list (all empty when the component is absent).
struct ChempakFluidEntry {
  std::string Name;
  std::string Formula;
  std::string Synonym1;
  std::string Synonym2;
  std::string Structure;
};

//! The program-wide Chempak availability and fluid list.
struct ChempakCatalogue {
  //! 1 = Chempak may be used; cleared for the rest of the run by a failed
  //! version check.
  int16_t ChempakDataAvailable = 1;
  //! The data version the program works with.
  std::string RequiredChempakVersion = "1.2";
  //! Entries 1..750, entry n for component number n.
  OneBased<ChempakFluidEntry> ChempakFluidList;
  //! 750 after a load, 0 before the first load and after a failed one.
  int16_t ChempakFluidListCount = 0;
  std::string ChempakClassFilePath;
  std::string ChempakNamesFilePath;
};

inline constexpr int16_t kChempakFluidListSize = 750;

//! The first line of "cp_ver.txt" in \p folder, unchanged; "0" when
//! "CP30.DTR" is missing there (or the folder is empty or unreadable, or the
//! version file is empty); "1" when "cp_ver.txt" is missing.
std::string GetChempakDataVersion(const std::string& folder);

//! Clears ChempakDataAvailable when the installed version does not fit the
//! required one (majors differ or the installed minor is lower).  Makes no
//! change when the third character of either version is not a digit.
void CheckChempakDataVersion(ChempakCatalogue& catalogue, const std::string& folder);

//! The warning the callers show when the check has cleared Chempak:
//! missing data files for an installed version "0" or empty, otherwise the
//! required and installed versions with the advice to update Chempak or the
//! program.
//! \p modelOpening adds the lead-in of the model and scenario loaders ("The
//! model you are opening uses the Chempak fluid database. However, ...");
//! the run start and the fluid windows name the program directly.
std::string ChempakVersionMessage(const std::string& applicationTitle, const std::string& requiredVersion,
                                  const std::string& installedVersion, bool modelOpening = true);

//! Help context of the Chempak data warning.
inline constexpr int kChempakDataHelpContext = 608;

//! Runs CheckChempakDataVersion on \p folder; when Chempak is then unusable,
//! shows the warning of ChempakVersionMessage (exclamation icon, titled with
//! the application title, help context 608; a batch run logs it) for the
//! version installed there and returns false.  Nothing else stops: the rest
//! of the program goes on without Chempak.
bool CheckChempakDataAndWarn(ChempakCatalogue& catalogue, const std::string& folder, const AppContext& ctx,
                             bool modelOpening = true);

//! Fills the fluid list from "CP0.DTR" and "CP18.DTR" of \p folder.  A file
//! that cannot be opened is reported (warning, naming its full path) and
//! leaves the count 0.
void LoadChempakFluidList(ChempakCatalogue& catalogue, const std::string& folder, const AppContext& ctx);

//! The name of the last item of \p list whose key holds component number
//! \p number; false and a message when none does.
bool FindAvailableChempakFluid(const FluidListView& list, int16_t number, std::string& name, const AppContext& ctx);

}  // namespace chempak
}  // namespace korvi
