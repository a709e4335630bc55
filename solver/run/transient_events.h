#pragma once
//! \file
//! \brief Events of an extended-time run: conditions on the results of the
//! time just solved that start a junction's first or second time table.

#include <cstdint>
#include <optional>

namespace korvi {

struct SolverContext;

//! Trigger parameters of events.
namespace EventParam {
inline constexpr int16_t TimeAbsolute = 0;
inline constexpr int16_t PressureStaticAtPipe = 1;
inline constexpr int16_t PressureStagAtPipe = 2;
inline constexpr int16_t MassFlowInPipe = 3;
inline constexpr int16_t VolumeFlowInPipe = 4;
inline constexpr int16_t CompressorSpeed = 7;
inline constexpr int16_t CheckValveState = 8;
inline constexpr int16_t ReliefValveState = 9;
inline constexpr int16_t ControlValveState = 10;
inline constexpr int16_t PressureStaticDiffAtJct = 11;
inline constexpr int16_t PressureStagDiffAtJct = 12;
inline constexpr int16_t PressureStaticDiffPipes = 15;
inline constexpr int16_t PressureStagDiffPipes = 16;
inline constexpr int16_t SprayOutflow = 19;
inline constexpr int16_t VelocityInPipe = 22;
inline constexpr int16_t TimeDifference = 23;
inline constexpr int16_t TankPressure = 24;
inline constexpr int16_t ValveOpenPercent = 25;
}  // namespace EventParam

//! True for the trigger codes the junction windows offer (0 to 4, 7 to 12,
//! 15, 16, 19, 22 to 25); the others have no value to compare.
bool IsOfferedEventParameter(int16_t code);

//! The comparison \p code (0 ">", 1 ">=", 2 "=", 3 "<=", 4 "<", 5 state
//! equal to the nearest integer) of \p present with \p value.
bool CompareEventValue(double present, double value, int16_t code);

//! The present value of event \p k of junction \p jct on the results of the
//! time \p time; none for a parameter without a value.
std::optional<double> EventPresentValue(SolverContext& ctx, int16_t jct, int16_t k, float time);

//! Tests the pending event of every junction on the results of \p time.
void ProcessAllJunctionEvents(SolverContext& ctx, float time);

//! Tests event \p eventNumber (1 first, 2 second) of junction \p jct and
//! starts it when its condition holds.
void ProcessTransientEvents(SolverContext& ctx, int16_t jct, int16_t eventNumber, float time);

//! Time within table \p k at which it reaches the junction's present value.
float GetEventStartOffset(SolverContext& ctx, int16_t jct, int16_t k);

}  // namespace korvi
