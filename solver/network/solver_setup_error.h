#pragma once
//! \class korvi::SolverSetupError
//! \brief A failure inside the run's set-up that the set-up cannot go on
//! from (a division by zero it tested for, an index outside an array).  The
//! set-up boundary (SetupModel) catches it, shows "The following error
//! occurred during model setup:" with its description once, and sets code -5.

#include <stdexcept>
#include <string>

namespace korvi {

class SolverSetupError : public std::runtime_error {
 public:
  explicit SolverSetupError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace korvi
