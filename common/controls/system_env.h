#pragma once
//! \file
//! \brief Small routines around what the operating system offers: reading an
//! installation value, starting the system information tool, opening a
//! document with its associated program, placing the mouse cursor on a
//! control, sizing data tables and stepping through a colour sequence.
//! They keep no state.  The regional number symbols are stored by
//! SetRegionalSettings (common/text/number_conversion.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "common/support/app_context.h"
#include "platform/controls/control.h"
#include "platform/services.h"
#include "platform/system_services.h"

namespace korvi {

//! The installation value \p name of \p subkey under \p rootKey (the
//! registry's root key numbers, e.g. regroot::LocalMachine) into \p out:
//! text values as written (a trailing NUL byte dropped), number values as
//! signed decimal text.  False with \p out emptied when there is none.
bool ReadRegistryValue(const SystemServices& system, uint32_t rootKey, std::string_view subkey,
                       std::string_view name, std::string& out);

//! Starts the system information tool; when there is none, shows "System
//! Information Is Unavailable At This Time" with an OK button.
void StartSystemInformation(Help& help, const AppContext& ctx);

//! True on the Windows 95/98/Me family: never on the platforms we run on.
constexpr bool IsWindows9x() { return false; }

//! Moves the mouse cursor onto \p control: to its centre on an axis whose
//! centre flag is set, else to \p x / \p y twips of its client area.
void MoveCursorToControl(const Control& control, bool centreX, bool centreY, float x, float y, Screen& screen);

//! Opens \p path (a file or web address) with its associated program.  With
//! \p checkExists and not \p openWithoutCheck, a missing file gives the
//! message "Could not find file: " + path (information icon) and false.
//! Otherwise returns whether the system reported success.
bool OpenFileWithShell(std::string_view path, bool openWithoutCheck, bool checkExists, Help& help,
                       const AppContext& ctx);

//! The number of rows of a data-entry table: \p maxDataPointsInTables + 1
//! (one header row) when the setting is above 0, else 51.
constexpr int32_t TableGridRowCount(int16_t maxDataPointsInTables) {
  return maxDataPointsInTables > 0 ? static_cast<int32_t>(maxDataPointsInTables) + 1 : 51;
}

//! Sets the row count of a data grid (any grid with SetRows) from the
//! setting MaxDataPointsInTables.
template <typename G>
void SetTableGridRows(G& grid, int16_t maxDataPointsInTables) {
  grid.SetRows(TableGridRowCount(maxDataPointsInTables));
}

//! The next colour after \p current (0xBBGGRR).  Step 0: the first of red,
//! green, yellow, blue, magenta, cyan, white, black whose value is greater
//! than \p current (0xFFFFFF or more gives black).  Other steps n: 68 for a
//! negative colour, else current + 16777215 / n (integer division), 0 when
//! that passes 0xFFFFFF.
int32_t GetNextColor(int32_t current, int16_t step);

}  // namespace korvi
