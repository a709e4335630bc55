#include "output/junctions/valve_output_values.h"

#include "common/support/sentinels.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_check_valve.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/pipes/pipe.h"
#include "output/junctions/junction_result_services.h"
#include "output/junctions/junction_state.h"
#include "output/pipes/pipe_result_services.h"
#include "output/rows/output_rows.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

double NA() { return UndefinedValue(UndefinedKind::NotApplicable); }
constexpr int16_t kOutputWindow = 3;

struct ValveRow {
  const JunctionOutputContext& ctx;
  int16_t j;
  const CJctCommon& c;
  int16_t listEntry;  //!< the signed row list entry (negative: path 2)

  bool Path1() const { return listEntry >= 1; }
  bool ThreeWay() const { return c.JctType == JctTypeNum::ThreeWayValve; }
  bool Closed() const {
    const int16_t sc = c.SpecialConditionSolver;
    return sc == 1 || !c.JctClosedBy.empty() || (sc == 3 && listEntry >= 1) || (sc == 4 && listEntry < 0);
  }
  //! Pipe of a connection; 0 when none.
  int16_t PipeOf(int16_t connection) const {
    const int16_t p = c.PipeIndex(connection);
    return p > 0 && p <= ctx.Pipe->PipeCount() ? p : int16_t{0};
  }
  const CPipe& P(int16_t pipe) const { return ctx.Pipe->Pipe(pipe); }
  int16_t PathConnection() const { return Path1() ? int16_t{2} : int16_t{3}; }
  int16_t ReliefType() const { return ctx.Pipe->Services->ReliefValveType(j); }
  bool InlineExitClosed() const {
    return ReliefType() == 3 && (ctx.Services == nullptr || !ctx.Services->IsJunctionOpenToFlow(j));
  }
};

}  // namespace

void GetValveOutputValues(JunctionOutputContext& ctx, int16_t rowCount, const OneBased<int16_t>& rowList,
                          OneBased<double>& values, int16_t paramId, const std::string& unitName, int16_t rowSpec,
                          bool convertUnits, int32_t timeStep, bool fromResultsFile) {
  const PipeOutputContext& pc = *ctx.Pipe;
  const UnitConverter& u = *pc.Units;
  const RowSource src = ResolveRowSource(pc.Scenarios(), rowSpec, timeStep, fromResultsFile, kOutputWindow);
  const RowRange range = ResolveRowRange(rowSpec, pc.Rows.Maps != nullptr ? &pc.Rows.Maps->Valves : nullptr, rowCount);
  auto put = [&](int32_t row, double v) { values[static_cast<std::size_t>(row)] = Finite(v); };

  float factor = 1.0f;
  switch (paramId) {
    case 3: factor = FactorOnce(u, UnitFamilyIndex::MassFlow, convertUnits, unitName); break;
    case 4: case 17: factor = convertUnits ? u.PsiToPressureDiffFactor(unitName) : 1.0f; break;
    case 6: case 18: case 19: case 20: break;
    default:
      for (int32_t i = range.First; i <= range.Last; ++i) put(i, NA());
      return;
  }
  const int16_t method = pc.Rows.FluidPropertyMethod;
  const bool mixture = paramId == 3 && (method == 2 || method == 3) && pc.ConcentrationsTracked &&
                       ctx.Services != nullptr;
  MixtureGuard guard(mixture ? pc.Services : nullptr);
  const bool plain = paramId >= 18 && paramId <= 20;

  for (int32_t i = range.First; i <= range.Last; ++i) {
    const ResolvedRow r =
        ResolveValveOutputRow(pc.Rows, rowSpec, i, rowList, paramId, src.TimeStep, src.ReadFromFile);
    if (r.ObjectIndex < 1) {
      if (plain)
        put(i, r.StoredValue);
      else if (paramId == 6)
        put(i, ByPressure(u, r.StoredValue, convertUnits, unitName));
      else
        put(i, ByFactor(r.StoredValue, factor));
      continue;
    }
    // The row list's sign names the path of a three-way valve; a
    // multi-scenario row carries it in its map.
    int16_t entry = r.ObjectIndex;
    if (rowSpec >= 0 && static_cast<size_t>(i) <= rowList.Count()) entry = rowList[static_cast<size_t>(i)];
    if (rowSpec == -1 && pc.Rows.Maps != nullptr && pc.Rows.Maps->Valves.ObjIndex(i) < 0) entry = -r.ObjectIndex;
    const ValveRow v{ctx, r.ObjectIndex, ctx.Jct(r.ObjectIndex), entry};
    const CJctCommon& c = v.c;

    if (paramId == 6) {
      const float p = static_cast<float>(GetJunctionPressure(ctx, v.j, JunctionPressureKind::StaticInlet));
      if (IsMarker(p))
        put(i, c.ModelStatus >= 8 ? UndefinedValue(UndefinedKind::NoSolution) : NA());
      else
        put(i, ByPressure(u, p, convertUnits, unitName));
      continue;
    }
    if (v.Closed()) {
      put(i, paramId == 3 ? 0.0 : NA());
      continue;
    }
    switch (paramId) {
      case 3: {
        int16_t flowPipe = v.PipeOf(1);
        if (v.ReliefType() == 3) {
          if (v.InlineExitClosed()) {
            put(i, NA());
            break;
          }
        } else if (v.ThreeWay()) {
          flowPipe = v.PipeOf(v.PathConnection());
        }
        if (mixture && flowPipe > 0) {
          ctx.Services->LoadObjectMixture(flowPipe, 2);
          factor = FactorOnce(u, UnitFamilyIndex::MassFlow, convertUnits, unitName);
        }
        if (v.ReliefType() == 3) {
          const CJctReliefValve* rv = c.JReliefValve();
          put(i, rv != nullptr ? static_cast<double>(factor) * rv->MDotSpray : NA());
        } else {
          put(i, flowPipe > 0 ? static_cast<double>(factor) * v.P(flowPipe).OutputFlowPipe : NA());
        }
        break;
      }
      case 4: {
        double dp = NA();
        if (v.ReliefType() == 3) {
          if (!v.InlineExitClosed()) dp = c.OutputPressureStag - pc.Services->JunctionBackPressure(v.j);
        } else if (v.ThreeWay()) {
          const int16_t k = v.PathConnection();
          const int16_t pipe = v.PipeOf(k);
          if (pipe > 0) {
            const CPipe& p = v.P(pipe);
            dp = c.PipeIndexSigned(k) >= 1 ? p.OutputPressureStag(2) - c.OutputPressureStag
                                           : c.OutputPressureStag - p.OutputPressureStag(1);
            if (p.OutputFlowPipe < 0.0) dp = -dp;
          }
        } else {
          dp = GetJunctionStagnationPressureDrop(ctx, v.j);
        }
        put(i, IsMarker(dp) ? NA() : ByPressure(u, dp, convertUnits, unitName));
        break;
      }
      case 17: {
        double dp = NA();
        const int16_t p1 = v.PipeOf(1);
        if (p1 > 0) {
          const CPipe& a = v.P(p1);
          const int16_t other = v.ThreeWay() ? v.PipeOf(v.PathConnection())
                                             : (c.NumberOfPipes() == 2 ? v.PipeOf(2) : int16_t{0});
          if (other > 0) {
            const CPipe& b = v.P(other);
            dp = a.OutputFlowPipe > 0.0 ? a.OutputPressureStatic(2) - b.OutputPressureStatic(1)
                                        : b.OutputPressureStatic(1) - a.OutputPressureStatic(2);
          } else if (!v.ThreeWay()) {
            dp = a.OutputFlowPipe > 0.0 ? a.OutputPressureStatic(2) - c.OutputPressureStag
                                        : c.OutputPressureStag - a.OutputPressureStatic(2);
          }
        }
        put(i, IsMarker(dp) ? NA() : ByPressure(u, dp, convertUnits, unitName));
        break;
      }
      case 18: case 19: case 20: {
        // Valve objects carry FP, FR and the valve Reynolds number; a
        // control valve only FP; a three-way valve none of them.
        double fp = NA(), fr = NA(), re = NA();
        if (const CJctValve* val = c.JctType == JctTypeNum::Valve ? c.JValve() : nullptr) {
          fp = val->FP, fr = val->FR, re = val->ReV;
        } else if (const CJctCheckValve* cv = c.JctType == JctTypeNum::CheckValve ? c.JCheckValve() : nullptr) {
          fp = cv->FP, fr = cv->FR, re = cv->ReV;
        } else if (const CJctReliefValve* rv = c.JctType == JctTypeNum::ReliefValve ? c.JReliefValve() : nullptr) {
          fp = rv->FP, fr = rv->FR, re = rv->ReV;
        } else if (const CJctControlValve* ctl = c.JctType == JctTypeNum::ControlValve ? c.JControlValve() : nullptr) {
          fp = ctl->FP;
        }
        put(i, paramId == 18 ? fp : paramId == 19 ? fr : re);
        break;
      }
      default:
        put(i, NA());
        break;
    }
  }
}

}  // namespace korvi
