#include "solver/pipeflow/solver_pipe.h"

#include "model/pipes/pipe.h"

namespace korvi {

SolverPipe SolverPipeFromModel(CPipe& pipe, int16_t index) {
  SolverPipe p;
  p.Index = index;
  p.IDFeet = pipe.IDFeet(3);
  p.Area = pipe.Area(3);
  p.Eps = pipe.eps();
  p.LengthFeet = pipe.LengthTotalFeet();
  p.FrictionModel = pipe.RoughnessTypeSelect(1);
  p.DesignFactor = pipe.DesignFactor;
  p.ExplicitFriction = pipe.RoughnessSelect(1);
  p.Geometry = pipe.Geometry();
  p.CoilDRatio = pipe.Coil_D_Ratio();
  p.SinePipe = pipe.SinePipe;
  p.ElevationEnd1 = pipe.ElevationFeetAt(1);
  p.ElevationEnd2 = pipe.ElevationFeetAt(2);
  p.HeatTransferModel = pipe.HeatTransferModel();
  p.HTAreaRatio = pipe.HTAreaRatio;
  p.Perimeter = p.IDFeet > 0.0 ? static_cast<float>(4.0 * p.Area / p.IDFeet) : 0.0f;
  p.Rg = pipe.OutputRg(1);
  p.FlowPipe = pipe.OutputFlowPipe;
  p.HeatFlux = pipe.PipeHeatFlux();
  p.AmbientTemperatureR = pipe.AmbientTemperatureDegR();
  p.Model = &pipe;
  return p;
}

}  // namespace korvi
