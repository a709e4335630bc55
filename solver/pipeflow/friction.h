#pragma once
//! \file
//! \brief Friction factor and Reynolds number of a pipe.

#include <cstdint>

namespace korvi {

struct SolverPipe;

//! Settings the friction models read.
struct FrictionSettings {
  float ReTransLam = 2300.0f;
  float ReTransTurb = 4000.0f;
  bool UseAlternateSmoothFriction = false;
};

//! The Darcy friction factor of \p pipe at Reynolds number \p re by its
//! friction model, times its design factor.  A Reynolds number below 1e-13
//! gives 1.  Panhandle needs the pipe's stored flow: without one (first
//! guesses) the Colebrook path is taken for that call.  Always finite.
float CalcFrictionFactor(const SolverPipe& pipe, float re, const FrictionSettings& settings);

//! The Colebrook friction factor (no design factor) at a turbulent Reynolds
//! number and relative roughness, by the fixed-point iteration of the solver.
float ColebrookFriction(float re, double relRoughness);

//! Reynolds number |D m / (A mu)|; 0 when the viscosity, area or diameter is
//! not positive.
float ReynoldsNumber(const SolverPipe& pipe, double massFlow, double viscosity);

}  // namespace korvi
