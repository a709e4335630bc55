#pragma once
//! \file jct_xy_refs.h
//! \brief Junctions and the shared X-Y data sets they name: a junction holds
//! the key of a set (its RawDataFileName, a compressor's curve
//! configurations, a heat exchanger's heat rate set), the data set manager
//! keeps per set the junctions that refer to it, per scenario.  These
//! routines keep the two sides in step, and decide where an edit made in a
//! junction window goes: into the shared set, or into a new set for this
//! junction only (asking the user when the set is shared).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvi {

class CRawDataSet;
class CRawDataManager;
class ScenarioTreeView;
class JunctionCollection;

//! Where an edited data set goes.
namespace RawDataChange {
inline constexpr int16_t Nothing = 0;          //!< unchanged, or a new set without points
inline constexpr int16_t NewSet = 1;           //!< a new set for this junction only
inline constexpr int16_t SameSet = 2;          //!< into the existing set
inline constexpr int16_t SameSetUnlessShared = 3;  //!< into the existing set unless an object outside
                                               //!< the current scenario's line uses it
inline constexpr int16_t KeepWindowOpen = -1;  //!< store nothing, the window stays open
}  // namespace RawDataChange

//! The question put to the user when the edited set is shared.
struct RawDataChangeQuestion {
  std::string Caption;
  std::string Prompt;
  std::vector<std::string> Options;
  int16_t Selected = 0;
  int HelpId = 0;
};

//! Shows the question modally; returns the 0-based option chosen, or -1 when
//! the dialog was cancelled.
using RawDataChangeAsker = std::function<int(const RawDataChangeQuestion&)>;

//! Decides where the edited copy \p tempSet of a junction window goes
//! (RawDataChange codes).  \p kindText names the kind of data ("variable
//! loss raw data set"); \p objTag is the junction's number (0 when the
//! window has none).
int16_t AskRawDataChangeOption(const CRawDataSet& tempSet, const std::string& kindText, int16_t objTag,
                               const CRawDataManager& manager, const ScenarioTreeView& scenarios,
                               const RawDataChangeAsker& ask);

//! Stores the edited copy by \p option (1, 2 or 3; others do nothing).
//! Afterwards the copy's RefKey names the set that holds the data.
void ApplyRawDataSetEdit(CRawDataSet& tempSet, int16_t option, CRawDataManager& manager,
                         const ScenarioTreeView& scenarios);

//! Rebuilds the references of the current scenario from the junctions:
//! \p jctIndex 0 for every junction (the current scenario's references are
//! cleared first), else only that junction.  A key that names no set is
//! reset to "None".
void RebuildJctRawDataRefs(JunctionCollection& junctions, int16_t jctIndex);

}  // namespace korvi
