#pragma once
//! \file
//! Blocks of the General section for model features the tables do not show:
//! the special static-pressure pipe boundary models, the pressure ratios of
//! valves on the special loss curve, and the molecular weight and gas
//! constant of each mixture species and mixture fluid.
//!
//! The blocks only read: a downstream static-pressure model that finds no
//! pipe feeding its junction is named in the General section and left as
//! the user set it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/containers/one_based.h"

namespace korvi {

class CFluid;
struct OutputCheckContext;

struct SpecialModelInputs {
  //! Advanced features of the application settings.
  bool StaticPressure = false;
  bool UseAlternateMomentumMixing = false;
  bool SpecialValveCurve = false;
  //! 2: the Chempak property data (the mixture block needs it).
  int16_t FluidPropertyMethod = 1;
  //! Mixture species of the run: names, display aliases, molecular weights
  //! and gas constants (Btu/lbm-R).
  OneBased<std::string> SpeciesNames;
  OneBased<std::string> SpeciesAliases;
  OneBased<float> SpeciesMolecularWeights;
  OneBased<float> SpeciesGasConstants;
  const OneBased<CFluid>* Fluids = nullptr;
  //! The preferred specific heat unit and its factor from Btu/lbm-R.
  std::string SpecificHeatUnits = "Btu/lbm-R";
  float SpecificHeatFactor = 1.0f;
  //! Exit junctions (the valve's outlet pressure is its own).
  std::function<bool(int16_t jct)> IsExitJunction;
};

//! The pipe feeding junction \p jct for pipe \p pipe: mode 0 the first other
//! pipe arriving there with positive flow; mode 2 the arriving one of
//! largest flow area, with the third pipe in \p branch (below 1 when there
//! is none or more than three pipes meet).  0 when none.
int16_t FindPipeFeedingJunction(const OutputCheckContext& ctx, int mode, int16_t pipe, int16_t jct, int16_t& branch);
//! The junction (index) whose supplied fluid is \p name; 0 when none.
int16_t FindJunctionUsingFluid(const OutputCheckContext& ctx, const std::string& name);

void AddSpecialPipeModelLines(OutputCheckContext& ctx, const SpecialModelInputs& in);
void AddValvePressureRatioLines(OutputCheckContext& ctx, const SpecialModelInputs& in);
void AddMixtureFluidPropertyLines(OutputCheckContext& ctx, const SpecialModelInputs& in);

}  // namespace korvi
