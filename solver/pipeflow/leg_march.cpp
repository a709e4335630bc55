#include "solver/pipeflow/leg_march.h"

#include <cmath>

#include "solver/pipeflow/gas_dynamics.h"
#include "solver/pipeflow/pipe_flow_constants.h"

namespace korvi {

using namespace pipeflow;

bool InletStateFromStagnation(FluidPropertyEvaluator& fluid, const SolverPipe& pipe, double massFlow,
                              PipeEndState& s) {
  double z = s.Z > 0.0 ? s.Z : 1.0;
  double g = s.Gamma > 1.0 ? s.Gamma : 1.4;
  FluidStateProperties props;
  for (int i = 0; i <= fluid.MaxLocalIterations(); ++i) {
    double mach = 0.0;
    const bool subsonic =
        SolveMachFromFlowParameter(CalcFlowParameter(s.P0, s.T0, massFlow, pipe.Area), z, g, pipe.Rg, mach);
    s.Mach = mach;
    StagnationToStatic(s.P0, s.T0, mach, g, s.Ps, s.Ts);
    if (!subsonic) return false;
    props.Z = z;
    if (!fluid.EvaluateFluidProperties(pipe.Rg, s.Ts, s.Ps, props, false, false)) return false;
    const bool same = std::fabs(props.Z - z) <= kLocalTolerance * z && std::fabs(props.Gamma - g) <= kLocalTolerance * g;
    z = props.Z;
    g = props.Gamma;
    if (same) break;
  }
  s.Z = z;
  s.Gamma = g;
  return true;
}

namespace {
PipeEndState& EndOf(OneBased<PipeEnds>& ends, int16_t pos, int16_t end) { return ends[pos].End[end]; }
}  // namespace

LegMarchResult MarchLeg(PipeFlowSolver& solver, std::span<const LegPipe> pipes, double legFlow,
                        const PipeEndState& upstream, float machLimit, LegJunctionModel& junctions,
                        OneBased<PipeEnds>& ends) {
  LegMarchResult res;
  const int16_t n = static_cast<int16_t>(pipes.size());
  if (ends.Count() < static_cast<std::size_t>(n)) ends.Resize(static_cast<std::size_t>(n));
  const double dir = legFlow < 0.0 ? -1.0 : 1.0;
  const int16_t step = legFlow < 0.0 ? -1 : 1;
  const int16_t first = legFlow < 0.0 ? n : 1;
  const int16_t last = legFlow < 0.0 ? 1 : n;
  const double m = std::fabs(legFlow);
  int16_t& err = solver.ErrorCode();
  PipeEndState state = upstream;
  for (int16_t pos = first; step > 0 ? pos <= last : pos >= last; pos = static_cast<int16_t>(pos + step)) {
    SolverPipe& pipe = *pipes[static_cast<std::size_t>(pos - 1)].Pipe;
    const double pipeSign = pipes[static_cast<std::size_t>(pos - 1)].Direction * dir;
    const int16_t inEnd = pipeSign < 0.0 ? 2 : 1;
    const int16_t outEnd = pipeSign < 0.0 ? 1 : 2;
    // Inlet stagnation pressure after the loss of the junction before it.
    const float loss = junctions.JunctionLoss(pos == first ? 0 : static_cast<int16_t>(pos - step), pipe, m, state);
    if (loss < 0.0f) res.AddedPressure += loss;
    PipeEndState in = state;
    in.P0 = state.P0 - loss;
    if (in.P0 <= 0.0) {
      res.Choked = true;
      res.PressureOut = -1.0;
      res.StopPosition = pos;
      return res;
    }
    // Inlet Mach number and static state; the inlet choke test.
    const bool subsonic = InletStateFromStagnation(solver.Fluid(), pipe, m, in);
    if (err <= PipeFlowError::General) return res;
    if (!subsonic || in.Mach >= 1.0) {
      res.Choked = true;
      res.PressureOut = in.P0;
      res.StopPosition = pos;
      EndOf(ends, pos, inEnd) = in;
      return res;
    }
    if (pipe.HeatTransferModel == 1 || solver.Settings().Method == 7) {
      // Isothermal pipes take the inlet static temperature of the flow.
      in.H0 = solver.CalcEnthalpy(in.Ts, in.Ps) +
              in.Mach * in.Mach * FluidPropertyEvaluator::SonicVelocity(in.Ts, in.Z, in.Gamma, pipe.Rg) *
                  FluidPropertyEvaluator::SonicVelocity(in.Ts, in.Z, in.Gamma, pipe.Rg) * 0.5 / kSonicFactor;
    }
    EndOf(ends, pos, inEnd) = in;
    PipeEndState out = in;
    bool chokedPipe = false;
    double limit = machLimit;
    switch (solver.Settings().Method) {
      case 6:
        chokedPipe = solver.LumpedAdiabaticPipe(pipe, m * pipeSign, in, out, true);
        break;
      case 7:
        limit = 0.99 / std::sqrt(in.Gamma);
        chokedPipe = solver.LumpedIsothermalPipe(pipe, m * pipeSign, in, out, true);
        break;
      default:
        if (pipe.HeatTransferModel == 1) limit = machLimit / std::sqrt(in.Gamma);
        chokedPipe = solver.MarchPipeSections(pipe, m * pipeSign, in, out, limit, true);
        break;
    }
    if (err != 0) return res;
    EndOf(ends, pos, outEnd) = out;
    if (chokedPipe || out.Mach >= limit) {
      // Choke inside the pipe: later pipes show the choked state.
      // The pressure out is the stagnation pressure of the outlet static
      // pressure at the limit Mach number.
      out.Mach = limit;
      double t0 = 0.0;
      StaticToStagnation(out.Ps, out.Ts, limit, out.Gamma, out.P0, t0);
      res.Choked = true;
      res.PressureOut = out.P0;
      res.StopPosition = pos;
      for (int16_t k = static_cast<int16_t>(pos + step); step > 0 ? k <= last : k >= last;
           k = static_cast<int16_t>(k + step)) {
        EndOf(ends, k, 1) = out;
        EndOf(ends, k, 2) = out;
      }
      return res;
    }
    state = out;
    if (pos != last) {
      // The junction after an interior pipe is handled as the inlet loss of
      // the next pipe; its pressure must stay above the minimum.
      const float after = junctions.JunctionLoss(pos, pipe, m, out);
      if (out.P0 - after < kMinimumPressure) {
        res.Choked = true;
        res.PressureOut = -1.0;
        res.StopPosition = pos;
        return res;
      }
      if (junctions.IsJunctionFlowChoked(pos, pipe, m, out)) {
        res.Choked = true;
        res.PressureOut = out.P0;
        res.StopPosition = pos;
        return res;
      }
      continue;
    }
    // The leg's end junction.
    const float endLoss = junctions.JunctionLoss(static_cast<int16_t>(n + 1), pipe, m, out);
    if (endLoss < 0.0f) res.AddedPressure += std::fabs(endLoss);
    res.PressureOut = out.P0 - endLoss;
    if (res.PressureOut < kMinimumPressure) {
      res.Choked = true;
      res.PressureOut = -1.0;
      res.StopPosition = pos;
      return res;
    }
    if (junctions.IsJunctionFlowChoked(static_cast<int16_t>(n + 1), pipe, m, out)) {
      res.Choked = true;
      res.StopPosition = pos;
      return res;
    }
    if (static_cast<float>(out.Mach) >= machLimit) {
      res.Choked = true;
      res.PressureOut = out.P0;
      res.StopPosition = pos;
      return res;
    }
  }
  return res;
}

double IterateLegInletPressure(PipeFlowSolver& solver, std::span<const LegPipe> pipes, double legFlow,
                               const PipeEndState& upstream, double downstreamPressure, LegJunctionModel& junctions,
                               OneBased<PipeEnds>& ends, bool& choked) {
  choked = false;
  PipeEndState up = upstream;
  // Bracket: a pressure whose march arrives below the target (or chokes) and
  // one that arrives above it without choking.
  double lo = std::max(downstreamPressure, kMinimumPressure);
  double hi = std::max(up.P0, lo * 1.000001);
  auto arrive = [&](double p0, bool& chokedHere) {
    up.P0 = p0;
    const LegMarchResult r = MarchLeg(solver, pipes, legFlow, up, 0.99f, junctions, ends);
    chokedHere = r.Choked;
    return r.PressureOut;
  };
  bool c = false;
  double out = arrive(hi, c);
  for (int i = 0; (c || out < downstreamPressure) && i < 200; ++i) {
    lo = hi;
    hi *= 2.0;
    out = arrive(hi, c);
    if (solver.ErrorCode() != 0) return hi;
  }
  // Bisection on the upstream pressure: the arriving pressure rises with it.
  for (int i = 0; i < 200 && hi - lo > 1e-9 * hi; ++i) {
    const double mid = 0.5 * (lo + hi);
    const double p = arrive(mid, c);
    if (solver.ErrorCode() != 0) return mid;
    if (c || p < downstreamPressure) {
      lo = mid;
    } else {
      hi = mid;
      if (std::fabs(p - downstreamPressure) <= 1e-7 * downstreamPressure) break;
    }
  }
  // A leg that chokes just below the solution carries the flow only when
  // choked: its outlet sits at the choke and the downstream pressure is lower.
  const double p = arrive(hi, c);
  choked = p > downstreamPressure * (1.0 + 1e-5);
  return hi;
}

}  // namespace korvi
