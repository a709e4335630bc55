#pragma once
//! \file
//! \brief The junction and property questions of the checks answered from
//! the model and the run: junction kinds from the junction objects, the
//! relief valve kind through the pipe result services, and the saturation
//! temperature of water at a pipe end's static pressure from the steam
//! formulation of the run.

#include "output/driver/checks/check_env.h"

namespace korvi {

class SteamPropertySource;

class ModelCheckJunctions : public CheckJunctionServices {
 public:
  explicit ModelCheckJunctions(const JunctionOutputContext& out) : out_(out) {}
  bool IsPressureDropControlValve(int16_t jct) const override;
  int16_t ReliefValveKind(int16_t jct) const override;
  bool IsStaticPressureJunction(int16_t jct) const override;
  bool IsControlFlowCompressor(int16_t jct) const override;
  bool IsCompressorControlling(int16_t jct) const override;

 private:
  const JunctionOutputContext& out_;
};

//! Steam tables: the saturation temperature of water at the static pressure
//! of a pipe end; no Chempak data range (every state inside).
class SteamCheckProperties : public CheckPropertyServices {
 public:
  SteamCheckProperties(const PipeOutputContext& pipes, SteamPropertySource& steam) : pipes_(pipes), steam_(steam) {}
  float SaturationTemperature(int16_t pipe, int16_t species, int16_t location, float& partialPressure) override;
  int16_t ChempakRangeStatus(double& pressure, double& temperature, float& limit) override;

 private:
  const PipeOutputContext& pipes_;
  SteamPropertySource& steam_;
};

}  // namespace korvi
