#include "solver/pipeflow/steam_property_source.h"

#include "fluids/steam/steam_codes.h"
#include "fluids/steam/steam_engine.h"

namespace korvi {

void SteamEngineSource::PropertiesPT(double psia, double degR, std::span<const int16_t> codes, std::span<double> out,
                                     int16_t& status) {
  engine_.CalcSteamPropertiesPT(psia, degR, static_cast<int16_t>(codes.size()), codes, out, 2, status);
}

double SteamEngineSource::SaturationTemperature(double psia, int16_t& status) {
  const int16_t code[1] = {steam::prop::Temperature};
  double out[1] = {0.0};
  engine_.CalcSteamProperties(steam::prop::Pressure, psia, "psia", steam::prop::SaturatedVapour, 0.0, "", 1, code,
                              out, 2, status);
  return out[0];
}

}  // namespace korvi
