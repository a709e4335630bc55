#pragma once
//! \file
//! \brief Sonic choking in the Warnings list and the Sonic Choking list:
//! flow paths whose demanded flow exceeds sonic flow, boundaries downstream
//! of a shock, every place where choking occurs (one line per choked leg
//! at each junction it reaches, so that the list names every choked leg the
//! run counts), and restrictions whose physical area is below the sonic
//! area although choking was not modelled for them.

#include "output/driver/checks/check_env.h"

namespace korvi {

void AddSonicChokingWarnings(const CheckEnv& env);

}  // namespace korvi
