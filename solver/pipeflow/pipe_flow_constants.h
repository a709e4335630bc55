#pragma once
//! \file
//! \brief Constants and error codes of compressible pipe flow (internal English
//! units: ft, psia, deg R, lbm/s, Btu).

#include <cstdint>

namespace korvi::pipeflow {

//! ft-lbf/Btu divided by 144: density = P / (kDensityFactor Z R T).
inline constexpr double kDensityFactor = 5.40395279239963;
//! g_c times ft-lbf/Btu: sonic velocity squared = Z gamma R T kSonicFactor.
inline constexpr double kSonicFactor = 25036.849038259825;
//! Btu per ft-lbf.
inline constexpr double kBtuPerFtLbf = 0.00128506746;
//! 1/(144 g_c): sonic velocity from a pressure-density difference.
inline constexpr double kPressureDensitySonic = 0.000215839971880712;
//! Normal temperature, deg R.
inline constexpr double kNormalTemperatureR = 491.67;
//! Lowest stagnation or static pressure the march carries, psia.
inline constexpr double kMinimumPressure = 0.0001;
//! Relative tolerance of every local iteration.
inline constexpr double kLocalTolerance = 1e-6;

//! Solver error codes set by pipe flow (texts shown by the run's final status).
namespace PipeFlowError {
inline constexpr int16_t General = -5;
inline constexpr int16_t HeatFlux = -9;
inline constexpr int16_t RedlichKwong = -10;
inline constexpr int16_t MachIteration = -11;
inline constexpr int16_t GeneralizedEnthalpy = -12;
inline constexpr int16_t TemperatureFromEnthalpy = -16;
inline constexpr int16_t ReferenceTemperature = -22;
inline constexpr int16_t TableEnthalpy = -23;
inline constexpr int16_t AdiabaticMach = -25;
inline constexpr int16_t IsothermalMach = -26;
inline constexpr int16_t Steam = -50;
}  // namespace PipeFlowError

}  // namespace korvi::pipeflow
