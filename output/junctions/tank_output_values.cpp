#include "output/junctions/tank_output_values.h"

#include "common/support/sentinels.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/jct_common.h"
#include "output/junctions/junction_output_values.h"
#include "output/junctions/junction_result_services.h"
#include "output/pipes/pipe_result_services.h"
#include "output/rows/output_rows.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {
double NA() { return UndefinedValue(UndefinedKind::NotApplicable); }
constexpr int16_t kOutputWindow = 3;
}  // namespace

void GetTankOutputValues(JunctionOutputContext& ctx, int16_t rowCount, const OneBased<int16_t>& rowList,
                         OneBased<double>& values, int16_t paramId, const std::string& unitName, int16_t rowSpec,
                         bool convertUnits, int32_t timeStep, bool fromResultsFile) {
  const PipeOutputContext& pc = *ctx.Pipe;
  const UnitConverter& u = *pc.Units;
  const RowSource src = ResolveRowSource(pc.Scenarios(), rowSpec, timeStep, fromResultsFile, kOutputWindow);
  const RowRange range =
      ResolveRowRange(rowSpec, pc.Rows.Maps != nullptr ? &pc.Rows.Maps->Tanks : nullptr, rowCount);
  auto put = [&](int32_t row, double v) { values[static_cast<std::size_t>(row)] = Finite(v); };
  auto resolve = [&](int32_t row) {
    return ResolveTankOutputRow(pc.Rows, rowSpec, row, rowList, paramId, src.TimeStep, src.ReadFromFile);
  };
  if (paramId < 3 || paramId > 7) {
    for (int32_t i = range.First; i <= range.Last; ++i) put(i, NA());
    return;
  }

  float factor = 1.0f;
  if (paramId == 5 || paramId == 7) factor = FactorOnce(u, UnitFamilyIndex::Mass, convertUnits, unitName);
  if (paramId == 6) factor = FactorOnce(u, UnitFamilyIndex::MassFlow, convertUnits, unitName);
  const int16_t method = pc.Rows.FluidPropertyMethod;
  const bool mixture = paramId == 6 && (method == 2 || method == 3) && pc.ConcentrationsTracked &&
                       ctx.Services != nullptr;
  MixtureGuard guard(mixture ? pc.Services : nullptr);

  for (int32_t i = range.First; i <= range.Last; ++i) {
    const ResolvedRow r = resolve(i);
    const CJctTank* tank = r.ObjectIndex >= 1 ? ctx.Jct(r.ObjectIndex).JTank() : nullptr;
    if (r.ObjectIndex >= 1 && tank == nullptr) {  // a live row that is not a tank
      put(i, NA());
      continue;
    }
    switch (paramId) {
      case 3:
        put(i, ByPressure(u, tank != nullptr ? tank->SurfacePressureSolver : r.StoredValue, convertUnits, unitName));
        break;
      case 4:
        put(i, ByTemperature(u, tank != nullptr ? tank->TemperatureSolver : r.StoredValue, convertUnits, unitName));
        break;
      case 5:
        // The live gas mass is not formed for any tank kind: never a number
        // the program is not sure of.
        put(i, tank != nullptr ? NA() : ByFactor(r.StoredValue, factor));
        break;
      case 6:
        if (tank != nullptr) {
          const CJctCommon& jc = ctx.Jct(r.ObjectIndex);
          if (mixture) {
            if (jc.NumberOfPipes() == 1)
              ctx.Services->LoadObjectMixture(jc.PipeIndex(1), 2);
            else
              ctx.Services->LoadObjectMixture(r.ObjectIndex, 1);
            factor = FactorOnce(u, UnitFamilyIndex::MassFlow, convertUnits, unitName);
          }
          put(i, -static_cast<double>(factor) * GetJunctionThroughFlow(ctx, r.ObjectIndex, 1, 0));
        } else {
          put(i, ByFactor(r.StoredValue, factor));
        }
        break;
      case 7:
        if (ctx.SteadyOnly())
          put(i, NA());
        else if (src.TimeStep == 0)
          put(i, 0.0);
        else if (tank != nullptr)
          put(i, ByFactor(ctx.Jct(r.ObjectIndex).OutputMassFlowAcc, factor));
        else
          put(i, ByFactor(r.StoredValue, factor));
        break;
      default:
        break;
    }
  }
}

}  // namespace korvi
