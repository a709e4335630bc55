#pragma once
//! \file
//! \brief Heat exchange of a pipe with its surroundings through up to six
//! layers (internal film, wall, linings or insulations, external film): the
//! internal convection coefficient from its correlation with the film
//! temperature corrected for the wall, the overall conductance per unit of
//! inner surface and the temperatures at the faces of the layers.

#include <array>
#include <cstdint>
#include <functional>

namespace korvi {

class CPipe;
class FluidPropertyEvaluator;
struct SolverContext;

//! Before a run: the conductivity data of the pipe materials and
//! insulations rebuilt (the pipe context's table, when there is one), then
//! the junction and pipe losses by \p refreshLosses (the junction flow
//! models; skipped when empty).
void RefreshLossesAndThermalProperties(SolverContext& ctx,
                                       const std::function<void(SolverContext&)>& refreshLosses = {});

struct HeatTransferSettings {
  //! 1: 0.021 Re^0.8 Pr^0.5; any other value 0.023 Re^0.8 Pr^n with n by
  //! the direction of the heat flow.
  int16_t NusseltCorrelation = 0;
  float ReTransLam = 2300.0f;
  float ReTransTurb = 4000.0f;
};

//! Face temperatures of the layers: 0 the fluid, 6 the ambient, 1..5 the
//! outer face of the layer at that position (-1 when not applied).
using LayerFaceTemperatures = std::array<double, 7>;

//! The convection coefficient (Btu/hr-ft2-R) of a correlation: turbulent
//! above the laminar limit, 3.66 k/D below the turbulent limit, linear in Re
//! between the two.
float ConvectionCoefFromCorrelation(float re, float mu, float cp, float k, float d, float prandtlExp, float reExp,
                                    float c, const HeatTransferSettings& s);

class PipeHeatTransfer {
 public:
  //! Failures go to the evaluator's error code.
  PipeHeatTransfer(FluidPropertyEvaluator& fluid, const HeatTransferSettings& settings)
      : fluid_(fluid), s_(settings) {}

  //! The internal coefficient (Btu/hr-ft2-R) at fluid temperature \p t and
  //! pressure \p p; -1 when the internal film is not applied; 0 after a
  //! steam failure.
  float CalcInternalConvectionCoef(const CPipe& pipe, double massFlow, double t, double p);
  //! The overall conductance \p u per unit of inner surface and the internal
  //! coefficient \p hi at fluid temperature \p tf, with the face
  //! temperatures; sets -9 when the heat flux does not settle.
  void CalcPipeWallHeatTransfer(const CPipe& pipe, double massFlow, double tf, double p, double ta,
                                LayerFaceTemperatures& faces, float& u, float& hi);

 private:
  //! Properties at (Tf, P) and the coefficient; false after a steam failure.
  bool FilmCoefficient(const CPipe& pipe, double m, double tf, double p, float n, float a, float c, float& h);

  FluidPropertyEvaluator& fluid_;
  HeatTransferSettings s_;
};

}  // namespace korvi
