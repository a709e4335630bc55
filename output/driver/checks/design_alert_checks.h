#pragma once
//! \file
//! \brief Pipe design alerts: every minimum or maximum alert a pipe carries
//! is compared with the run's results (in an extended-time run with the
//! extreme over the saved steps); an exceeded alert gives a line under the
//! "===== Pipe Design Alerts =====" header, raises the level to WARNING and
//! colours its cell of the pipe table yellow.  Undefined-value markers
//! never exceed an alert.

#include "output/driver/checks/check_env.h"

namespace korvi {

void CheckPipeDesignAlerts(const CheckEnv& env);

}  // namespace korvi
