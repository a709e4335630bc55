#pragma once
//! \file custom_jct_check.h
//! \brief The check of the live junctions against the components of the
//! connected databases that they name, run while a scenario loads: each
//! junction is marked (CustomJctStatusFlag 0 nothing to report, 1 its data
//! differ from its component's, 2 its component is missing), and when any
//! is marked the Database Verification window lets the user decide, or
//! cancel the load.

#include <cstdint>
#include <functional>
#include <memory>

#include "common/containers/one_based.h"

namespace korvi {

class CCustomJct;
class JunctionCollection;

//! Junction status flags of the check.
namespace customjctstatus {
inline constexpr int16_t Same = 0;
inline constexpr int16_t Different = 1;
inline constexpr int16_t NotFound = 2;
}  // namespace customjctstatus

//! What the check found.
struct CustomJctCheckResult {
  int16_t Marked = 0;      //!< junctions marked 1 or 2
  bool Cancelled = false;  //!< the user cancelled the load in the window
};

//! Checks every live junction of \p jcts that names a component of
//! \p components (names compared without regard to letter case).  Each
//! component named is loaded once and released before the check returns.
//! \p showVerification shows the Database Verification window over the
//! marked junctions and returns true when the user cancelled the load; it
//! is called only when a junction is marked.  During a batch run nothing is
//! checked.
CustomJctCheckResult VerifyCustomJctData(JunctionCollection& jcts, OneBased<std::unique_ptr<CCustomJct>>& components,
                                         bool batchRunActive, const std::function<bool()>& showVerification);

}  // namespace korvi
