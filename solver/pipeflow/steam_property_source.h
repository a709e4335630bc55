#pragma once
//! \file
//! \brief The water and steam formulation as the pipe flow code sees it: one
//! call at pressure and temperature in internal units.  The run uses
//! `SteamEngineSource` over the program's IAPWS-IF97 engine; a test can put its
//! own source in its place.

#include <cstdint>
#include <memory>
#include <span>

namespace korvi {
namespace steam {
class SteamEngine;
}

//! Steam status codes as the solver reads them: 0 success; 3 a saturation
//! input out of range (the value means "no value"); anything else a failure.
namespace SteamStatus {
inline constexpr int16_t Ok = 0;
inline constexpr int16_t SaturationOutOfRange = 3;
inline constexpr int16_t NotSolved = 4;
}  // namespace SteamStatus

class SteamPropertySource {
 public:
  virtual ~SteamPropertySource() = default;
  //! Properties at (psia, deg R), vapour required.  \p codes are steam output
  //! codes (4 density, 12 conductivity, 13 viscosity, 14 Cp, 16 sonic velocity,
  //! 17 gamma); \p out receives them in internal units.
  virtual void PropertiesPT(double psia, double degR, std::span<const int16_t> codes, std::span<double> out,
                            int16_t& status) = 0;
  //! Saturation temperature (deg R) at a pressure (psia).
  virtual double SaturationTemperature(double psia, int16_t& status) = 0;
};

//! The program's IAPWS-IF97 engine behind the interface.
class SteamEngineSource final : public SteamPropertySource {
 public:
  explicit SteamEngineSource(steam::SteamEngine& engine) : engine_(engine) {}
  void PropertiesPT(double psia, double degR, std::span<const int16_t> codes, std::span<double> out,
                    int16_t& status) override;
  double SaturationTemperature(double psia, int16_t& status) override;

 private:
  steam::SteamEngine& engine_;
};

}  // namespace korvi
