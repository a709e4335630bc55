#pragma once
//! \file
//! \brief The review of special junction states after a converged solution:
//! control valves that cannot hold their set point, failed valves that
//! regain control, relief valves that crack open, check valves that close on
//! reverse flow and compressors that start controlling.

#include <cstdint>
#include <string>

namespace korvi {

struct SolverContext;

//! True when nothing changed; false when the network must be set up again.
bool CheckValveControlStates(SolverContext& ctx, int32_t runMode, int32_t stepNumber);
int16_t SelectControlValveToChange(SolverContext& ctx);
bool IsControlValveUnableToControl(SolverContext& ctx, int16_t jct, int16_t& direction, int32_t& code,
                                   float& amount);
bool ReliefValveStateMismatch(SolverContext& ctx, int16_t jct, float& value);
bool CheckValveStateMismatch(SolverContext& ctx, int16_t jct);
std::string BuildJunctionMessage(const SolverContext& ctx, int16_t jct, float time, const std::string& text);

}  // namespace korvi
