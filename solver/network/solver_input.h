#pragma once
//! \file
//! \brief The solver's input arrays in internal units: per pipe, per
//! junction and per species, the species property curves of the fluid
//! library, molecular weights and gas constants, start temperatures and
//! wall sections, boundary junction flags and concentrations.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"

namespace korvi {

struct SolverContext;

//! Builds the arrays for one run attempt.  Sets SolverErrorCode -55 when a
//! pipe uses internal convection with a fluid without conductivity data,
//! and -5 when a species has no molecular weight.
void SetupSolverInput(SolverContext& ctx, bool showProgress);
int32_t GetMaxSectionsPerPipe(const SolverContext& ctx);
void SetBoundaryJunctionFlags(SolverContext& ctx);
void CheckConcentrationBalanceNeeded(SolverContext& ctx);
//! Chempak fluids only: the junction's concentrations from the fluid of
//! that name (a mixture's fractions), as mass fractions.  False when the
//! name matches no model fluid or a component is not a species.
bool SetBoundaryConcentrations(SolverContext& ctx, int16_t jctIndex, const std::string& fluidName);
//! Mode 1 mass to mole, 2 mole to mass; the targets are normalised.
void ConvertConcentrationBasis(const SolverContext& ctx, int16_t mode, const OneBased<float>& source,
                               OneBased<float>& target);
//! A junction's loss curve in solver units (JctCurveConstsSolver).
void SetupJunctionCurveConstants(SolverContext& ctx, int16_t jctIndex, int16_t lossType, int16_t flowType,
                                 const std::string& flowUnits, int16_t pressureType, const std::string& pressureUnits,
                                 const float (&constants)[5]);

}  // namespace korvi
