#pragma once
//! \file
//! \brief Binds the run's steps to the steady solver and the junction flow
//! models of this program: every step of RunServices still unset gets the
//! program's own implementation.

namespace korvi {

struct RunServices;

//! Fills the unset solver steps of \p services.
void BindSolverServices(RunServices& services);

}  // namespace korvi
