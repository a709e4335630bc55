#include "output/junctions/junction_state.h"

#include <cmath>
#include <cstdlib>

#include "common/support/sentinels.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/fittings/jct_tee_wye.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "output/junctions/junction_result_services.h"
#include "output/pipes/pipe_result_services.h"
#include "output/rows/output_rows.h"

namespace korvi {

CJctCommon& JunctionOutputContext::Jct(int16_t index) const { return *Pipe->Junctions->Junction(index); }
int32_t JunctionOutputContext::JunctionCount() const {
  return Pipe != nullptr && Pipe->Junctions != nullptr ? Pipe->Junctions->JunctionCount() : 0;
}

bool JunctionOutputContext::SteadyOnly() const { return Pipe->Scenarios().AnalysisType == 1; }

namespace {

constexpr double kFt2s2PerBtuLbm = 25036.849038259825;

double NA() { return UndefinedValue(UndefinedKind::NotApplicable); }
double NoSolution() { return UndefinedValue(UndefinedKind::NoSolution); }
double SeeLosses() { return UndefinedValue(UndefinedKind::SeeLosses); }

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
bool IsInlet(std::string_view side) { return SameText(side, "Inlet"); }

//! One connected pipe read at its end at the junction.
struct EndState {
  int16_t Pipe = 0;  //!< 0: none
  int16_t End = 0;
  const CPipe* P = nullptr;
  double P0() const { return P->OutputPressureStag(End); }
  double T0() const { return P->OutputTemperatureStag(End); }
  double T() const { return P->OutputTemperatureStatic(End); }
  double M() const { return P->OutputMachNumber(End); }
  double G() const { return P->OutputGamma(End); }
  double Rg() const { return P->OutputRg(End); }
  double Z() const { return P->OutputZ(End); }
  double H0() const { return P->OutputEnthalpyStag(End); }
  double Flow() const { return P->OutputFlowPipe; }
};

struct J {
  const JunctionOutputContext& ctx;
  int16_t index;
  const CJctCommon& jct;
  PipeResultServices& ps;

  J(const JunctionOutputContext& c, int16_t i) : ctx(c), index(i), jct(c.Jct(i)), ps(*c.Pipe->Services) {}

  int16_t Type() const { return jct.JctType; }
  int16_t Count() const { return jct.NumberOfPipes(); }
  int16_t Signed(int16_t slot) const { return jct.PipeIndexSigned(slot); }
  bool Enters(int16_t slot) const { return Signed(slot) > 0; }
  bool Leaves(int16_t slot) const { return Signed(slot) < 0; }
  int16_t PipeAt(int16_t slot) const { return static_cast<int16_t>(std::abs(Signed(slot))); }

  EndState At(int16_t pipe) const {
    EndState e;
    if (pipe <= 0 || ctx.Pipe->Pipes == nullptr || pipe > ctx.Pipe->PipeCount()) return e;
    e.Pipe = pipe;
    e.P = &ctx.Pipe->Pipe(pipe);
    e.End = PipeEndAtJunction(ctx, pipe, index);
    if (e.End == 0) e.End = 2;  // a pipe listed at the junction but not drawn to it: its outlet
    return e;
  }
  EndState Slot(int16_t slot) const {
    EndState e = At(PipeAt(slot));
    if (e.Pipe != 0 && PipeEndAtJunction(ctx, e.Pipe, index) == 0) e.End = Enters(slot) ? 2 : 1;
    return e;
  }

  //! Inlet and outlet pipes of the in-line rule: the entering pipe is the
  //! inlet whichever slot it is in; one pipe serves both sides.
  EndState Inlet() const {
    if (Count() >= 2 && Leaves(1) && Enters(2)) return Slot(2);
    return Slot(1);
  }
  EndState Outlet() const {
    if (Count() < 2) return Slot(1);
    if (Leaves(1) && Enters(2)) return Slot(1);
    return Slot(2);
  }

  //! Junction pressure change at a connected pipe's end [psi].
  double EndLoss(int16_t slot) const {
    const int16_t pipe = PipeAt(slot);
    if (pipe <= 0) return 0.0;
    const PipeEndQuantities& q = ctx.Pipe->EndQuantities;
    const OneBased<float>& a = Enters(slot) ? q.JunctionDPAtPipeOutlet : q.JunctionDPAtPipeInlet;
    return static_cast<size_t>(pipe) <= a.Count() ? a[static_cast<size_t>(pipe)] : 0.0;
  }
  double InletLossOf(int16_t pipe) const {
    const OneBased<float>& a = ctx.Pipe->EndQuantities.JunctionDPAtPipeInlet;
    return pipe > 0 && static_cast<size_t>(pipe) <= a.Count() ? a[static_cast<size_t>(pipe)] : 0.0;
  }
  double OutletLossOf(int16_t pipe) const {
    const OneBased<float>& a = ctx.Pipe->EndQuantities.JunctionDPAtPipeOutlet;
    return pipe > 0 && static_cast<size_t>(pipe) <= a.Count() ? a[static_cast<size_t>(pipe)] : 0.0;
  }

  double StaticP(const EndState& e) const {
    return ps.StaticPressureFromStagnation(e.Pipe, e.P0(), e.M(), e.G(), e.Rg(), e.T0(), e.T());
  }
  //! The pipe of a dynamic quantity: the only pipe, else the first that
  //! enters (inlet) or leaves (outlet) the junction.
  EndState DynamicPipe(bool inlet) const {
    if (Count() == 1) return Slot(1);
    const int16_t slots = JctTypeHasThreeSlots(Type()) ? int16_t{3} : Count();
    for (int16_t s = 1; s <= slots; ++s)
      if (inlet ? Enters(s) : Leaves(s)) return Slot(s);
    return {};
  }
  //! Where a dynamic quantity (pressure, temperature, enthalpy) comes from:
  //! nothing (a tank, a pressure boundary fed by a choked pipe, no flowing
  //! pipe: the quantity is 0), the mixed state of three or more pipes, or
  //! the pipe end \p e.
  enum class DynamicFrom { Nothing, Mixed, Pipe };
  DynamicFrom DynamicSource(bool inlet, EndState& e) const {
    const int16_t type = Type();
    if (type == JctTypeNum::Tank) return DynamicFrom::Nothing;
    if (type == JctTypeNum::PressureKnown) {
      EndState p1 = Slot(1);
      if (p1.Pipe != 0 && IsPipeFlowingIntoJunction(ctx, index, 0) && p1.P->ChokeStatus == 2)
        return DynamicFrom::Nothing;
    } else if (Count() > 2) {
      return DynamicFrom::Mixed;
    }
    e = DynamicPipe(inlet);
    return e.Pipe == 0 || e.Flow() == 0.0 ? DynamicFrom::Nothing : DynamicFrom::Pipe;
  }
  //! Flow-weighted Mach number and mean gamma and Z over the connected pipes.
  struct Mixed {
    double W = 0.0, M = 0.0, G = 0.0, Z = 0.0;
    EndState Last;
  };
  Mixed Mix() const {
    Mixed m;
    double wm = 0.0;
    int n = 0;
    const int16_t slots = JctTypeHasThreeSlots(Type()) ? int16_t{3} : Count();
    for (int16_t s = 1; s <= slots; ++s) {
      EndState e = Slot(s);
      if (e.Pipe == 0) continue;
      m.W += std::fabs(e.Flow());
      wm += std::fabs(e.Flow() * e.M());
      m.G += e.G();
      m.Z += e.Z();
      m.Last = e;
      ++n;
    }
    if (n > 0) {
      m.G /= n;
      m.Z /= n;
    }
    if (m.W > 0.0) m.M = wm / m.W;
    return m;
  }
  bool SideUnsolved(bool inlet) const {
    const int16_t s = jct.SolutionStatus;
    return s == 8 || (inlet ? s == 10 : s == 9);
  }
};

double IdealStatic(double p0, double mach, double g) {
  return p0 * std::pow(1.0 + (g - 1.0) / 2.0 * mach * mach, -g / (g - 1.0));
}

}  // namespace

int16_t PipeEndAtJunction(const JunctionOutputContext& ctx, int16_t pipe, int16_t jct) {
  if (pipe <= 0 || pipe > ctx.Pipe->PipeCount()) return 0;
  const CPipe& p = ctx.Pipe->Pipe(pipe);
  if (p.UpstreamJctIndex == jct) return 1;
  if (p.DownstreamJctIndex == jct) return 2;
  return 0;
}

bool IsPipeFlowingIntoJunction(const JunctionOutputContext& ctx, int16_t jct, int16_t pipe) {
  J j(ctx, jct);
  if (pipe == 0) pipe = j.PipeAt(1);
  if (pipe <= 0) return false;
  const double m = ctx.Pipe->Pipe(pipe).OutputFlowPipe;
  const int16_t end = PipeEndAtJunction(ctx, pipe, jct);
  return (m > 0.0 && end == 2) || (m < 0.0 && end == 1);
}

// ------------------------------------------------------------------ pressure

double GetJunctionMixedDynamicPressure(const JunctionOutputContext& ctx, int16_t jct) {
  J j(ctx, jct);
  J::Mixed m = j.Mix();
  if (m.W == 0.0) return 0.0;
  const double p0 = j.jct.OutputPressureStag;
  return p0 - IdealStatic(p0, m.M, m.G);
}

double GetJunctionDynamicPressure(const JunctionOutputContext& ctx, int16_t jct, int16_t side) {
  J j(ctx, jct);
  EndState e;
  switch (j.DynamicSource(side == 1, e)) {
    case J::DynamicFrom::Nothing: return 0.0;
    case J::DynamicFrom::Mixed: return GetJunctionMixedDynamicPressure(ctx, jct);
    case J::DynamicFrom::Pipe: break;
  }
  return e.P0() - j.StaticP(e);
}

double GetJunctionPressure(const JunctionOutputContext& ctx, int16_t jct, int16_t kind) {
  J j(ctx, jct);
  const CJctCommon& c = j.jct;
  const double p0j = c.OutputPressureStag;
  double pin = p0j, pout = p0j;
  bool inStaticIsStag = false, outStaticIsStag = false;
  bool inStaticNA = false, outStaticNA = false;

  auto dropRule = [&] {
    const double d = GetJunctionStagnationPressureDrop(ctx, jct);
    const bool enters = j.Enters(1);
    if (IsUndefined(d)) {
      if (enters) pin = d; else pout = d;
    } else if (enters) {
      pin = p0j + d;
    } else {
      pout = p0j - d;
    }
    return d;
  };
  auto legRule = [&] {
    const int16_t pipe = ctx.Services != nullptr ? ctx.Services->ChokedLegPipeAtJunction(jct) : int16_t{0};
    if (pipe > 0 && pipe <= ctx.Pipe->PipeCount() && ctx.Pipe->Pipe(pipe).ChokeStatus != 0) {
      const CPipe& p = ctx.Pipe->Pipe(pipe);
      if (p.DownstreamJctIndex == jct)
        pin = pout = p0j - j.OutletLossOf(pipe);
      else if (p.UpstreamJctIndex == jct)
        pin = pout = p0j - j.InletLossOf(pipe);
    }
  };
  auto inLine = [&] {
    pin = j.Inlet().Pipe != 0 ? j.Inlet().P0() : p0j;
    pout = j.Outlet().Pipe != 0 ? j.Outlet().P0() : p0j;
  };

  switch (j.Type()) {
    case JctTypeNum::Branch: {
      const CJctBranch* b = c.JBranch();
      if (j.Count() == 2 && (b == nullptr || b->BoundaryFlow() == 0.0f)) {
        EndState p1 = j.Slot(1), p2 = j.Slot(2);
        EndState in = p1.End == 2 ? p1 : p2;
        EndState out = p1.End == 2 ? p2 : p1;
        if (in.Pipe != 0) pin = in.P0();
        if (out.Pipe != 0) pout = out.P0();
      } else {
        legRule();
      }
      break;
    }
    case JctTypeNum::TeeWye:
    case JctTypeNum::ThreeWayValve:
      if (ctx.Services == nullptr || ctx.Services->NumOpenLegsAtJct(jct) < 3) legRule();
      break;
    case JctTypeNum::DeadEnd:
      break;
    case JctTypeNum::Tank:
    case JctTypeNum::PressureKnown:
      if (j.Count() == 1)
        dropRule();
      else if (j.Count() > 1)
        inStaticNA = outStaticNA = true;
      break;
    case JctTypeNum::FlowKnown: {
      EndState p1 = j.Slot(1);
      if (p1.Pipe == 0) break;
      if (j.Leaves(1)) pout = p1.P0(); else pin = p1.P0();
      break;
    }
    case JctTypeNum::Valve:
    case JctTypeNum::Orifice: {
      const bool exit = j.Type() == JctTypeNum::Valve ? (c.JValve() != nullptr && c.JValve()->ExitType())
                                                      : (c.JOrifice() != nullptr && c.JOrifice()->ExitType());
      if (exit) {
        pin = p0j + j.OutletLossOf(j.PipeAt(1));
        pout = p0j;
        outStaticIsStag = true;
      } else {
        inLine();
      }
      break;
    }
    case JctTypeNum::ReliefValve: {
      const int16_t vt = j.ps.ReliefValveType(jct);
      if (vt == 2) {
        const double d = GetJunctionStagnationPressureDrop(ctx, jct);
        pin = IsUndefined(d) ? d : p0j + d;
        pout = j.ps.JunctionBackPressure(jct);
        outStaticIsStag = true;
      } else if (vt == 3) {
        pout = j.ps.JunctionBackPressure(jct);
        outStaticIsStag = true;
        inStaticNA = true;
      } else {
        inLine();
      }
      break;
    }
    case JctTypeNum::ControlValve: {
      inLine();
      const JunctionResultServices* s = ctx.Services;
      const bool controlling = s != nullptr && (s->IsControllingPressureSustainingValve(jct) ||
                                                s->IsControllingPressureReducingValve(jct) ||
                                                s->IsControllingFlowControlValve(jct));
      if (controlling) {
        EndState in = j.Inlet(), out = j.Outlet();
        if (in.Pipe != 0 && (in.P->SolutionStatus == 8 || in.P->SolutionStatus == 9)) pin = NoSolution();
        if (out.Pipe != 0 && (out.P->SolutionStatus == 8 || out.P->SolutionStatus == 10)) pout = NoSolution();
      }
      break;
    }
    case JctTypeNum::Compressor: {
      const JunctionResultServices* s = ctx.Services;
      if (c.SpecialConditionSolver != 0 || (s != nullptr && s->IsFlowControlledCompressor(jct))) {
        pout = p0j - j.InletLossOf(j.Outlet().Pipe);
      } else {
        const EndState in = j.Inlet();
        const double rise = s != nullptr && in.Pipe != 0 ? s->CompressorPressureRise(jct, in.Flow()) : 0.0;
        pout = p0j + rise;
      }
      break;
    }
    case JctTypeNum::Spray:
      if (j.Count() == 1) {
        const double d = GetJunctionStagnationPressureDrop(ctx, jct);
        const bool enters = j.Enters(1);
        if (IsUndefined(d)) {
          if (enters) pin = d; else pout = d;
        } else {
          const double m = j.Slot(1).Pipe != 0 ? j.Slot(1).Flow() : 0.0;
          const double prod = m * j.Signed(1);
          const double s = prod > 0 ? 1.0 : prod < 0 ? -1.0 : 0.0;
          if (!enters) {
            inStaticIsStag = true;
            pout = p0j + s * d;
          } else {
            pin = p0j + s * d;
            outStaticIsStag = true;
          }
        }
      } else {
        pout = j.ps.JunctionBackPressure(jct);
        outStaticIsStag = true;
        inStaticNA = true;
      }
      break;
    case JctTypeNum::CheckValve:
    case JctTypeNum::AreaChange:
    case JctTypeNum::Elbow:
    case JctTypeNum::Venturi:
    case JctTypeNum::Screen:
    case JctTypeNum::HeatExch:
    case JctTypeNum::GenComp:
    case JctTypeNum::Separator:
      inLine();
      break;
    default:
      break;
  }

  const bool inlet = kind == JunctionPressureKind::StaticInlet || kind == JunctionPressureKind::StagnationInlet;
  if (j.SideUnsolved(inlet)) return NoSolution();
  const double stag = inlet ? pin : pout;
  if (kind == JunctionPressureKind::StagnationInlet || kind == JunctionPressureKind::StagnationOutlet) return stag;
  if (IsUndefined(stag)) return stag;
  if (inlet ? inStaticNA : outStaticNA) return NA();
  if (inlet ? inStaticIsStag : outStaticIsStag) return stag;
  return stag - GetJunctionDynamicPressure(ctx, jct, inlet ? 1 : 2);
}

// ------------------------------------------------------------------ temperature

double GetJunctionMixedDynamicTemperature(const JunctionOutputContext& ctx, int16_t jct) {
  J j(ctx, jct);
  J::Mixed m = j.Mix();
  if (m.W == 0.0) return 0.0;
  const double t0 = j.jct.OutputTemperatureStag;
  return t0 - j.ps.StaticTemperatureFromStagnation(m.Last.Pipe, t0, j.jct.OutputPressureStag, m.M, m.G,
                                                   j.jct.OutputRg);
}

double GetJunctionDynamicTemperature(const JunctionOutputContext& ctx, int16_t jct, std::string_view side) {
  J j(ctx, jct);
  EndState e;
  switch (j.DynamicSource(IsInlet(side), e)) {
    case J::DynamicFrom::Nothing: return 0.0;
    case J::DynamicFrom::Mixed: return GetJunctionMixedDynamicTemperature(ctx, jct);
    case J::DynamicFrom::Pipe: break;
  }
  const double t0 = j.jct.OutputTemperatureStag;
  return t0 - j.ps.StaticTemperatureFromStagnation(e.Pipe, t0, j.jct.OutputPressureStag, e.M(), e.G(), e.Rg());
}

double GetJunctionTemperature(const JunctionOutputContext& ctx, int16_t jct, std::string_view side, bool isStatic) {
  J j(ctx, jct);
  const bool inlet = IsInlet(side);
  if (j.SideUnsolved(inlet)) return NoSolution();
  const CJctCommon& c = j.jct;
  const double t0j = c.OutputTemperatureStag;
  const CJctFlowKnown* fk = j.Type() == JctTypeNum::FlowKnown ? c.JFlowKnown() : nullptr;
  switch (j.Type()) {
    case JctTypeNum::Tank:
    case JctTypeNum::DeadEnd:
      return t0j;
    case JctTypeNum::PressureKnown:
      return isStatic ? c.OutputTemperatureStatic : t0j;
    case JctTypeNum::FlowKnown:
      if (fk != nullptr && fk->Position() == 1) {
        EndState p1 = j.Slot(1);
        if (p1.Pipe == 0) return t0j;
        return isStatic ? p1.T() : p1.T0();
      }
      [[fallthrough]];
    case JctTypeNum::Branch:
    case JctTypeNum::TeeWye:
      return isStatic ? t0j - GetJunctionDynamicTemperature(ctx, jct, side) : t0j;
    default: {
      EndState e = inlet ? j.Inlet() : j.Outlet();
      if (e.Pipe == 0) return t0j;
      if (!isStatic) return e.T0();
      return j.ps.StaticTemperatureFromStagnation(e.Pipe, e.T0(), e.P0(), e.M(), e.G(), e.Rg());
    }
  }
}

// ------------------------------------------------------------------ enthalpy

double GetJunctionMixedDynamicEnthalpy(const JunctionOutputContext& ctx, int16_t jct) {
  J j(ctx, jct);
  J::Mixed m = j.Mix();
  if (m.W == 0.0) return 0.0;
  const CJctCommon& c = j.jct;
  const double ps = IdealStatic(c.OutputPressureStag, m.M, m.G);
  const double ts =
      j.ps.StaticTemperatureFromStagnation(m.Last.Pipe, c.OutputTemperatureStag, c.OutputPressureStag, m.M, m.G,
                                           c.OutputRg);
  const double a = j.ps.SonicVelocity(j.PipeAt(1), ts, ps, m.Z, m.G, c.OutputRg);
  return (m.M * a) * (m.M * a) / 2.0 / kFt2s2PerBtuLbm;
}

double GetJunctionDynamicEnthalpy(const JunctionOutputContext& ctx, int16_t jct, std::string_view side) {
  J j(ctx, jct);
  EndState e;
  switch (j.DynamicSource(IsInlet(side), e)) {
    case J::DynamicFrom::Nothing: return 0.0;
    case J::DynamicFrom::Mixed: return GetJunctionMixedDynamicEnthalpy(ctx, jct);
    case J::DynamicFrom::Pipe: break;
  }
  const CJctCommon& c = j.jct;
  const double ps = j.ps.StaticPressureFromStagnation(e.Pipe, c.OutputPressureStag, e.M(), e.G(), e.Rg(),
                                                      c.OutputTemperatureStag, 0.0);
  const double ts = j.ps.StaticTemperatureFromStagnation(e.Pipe, c.OutputTemperatureStag, c.OutputPressureStag,
                                                         e.M(), e.G(), e.Rg());
  const double a = j.ps.SonicVelocity(j.PipeAt(1), ts, ps, e.Z(), e.G(), c.OutputRg);
  return (e.M() * a) * (e.M() * a) / 2.0 / kFt2s2PerBtuLbm;
}

double GetJunctionEnthalpy(const JunctionOutputContext& ctx, int16_t jct, std::string_view side, bool isStatic) {
  J j(ctx, jct);
  const bool inlet = IsInlet(side);
  if (j.SideUnsolved(inlet)) return NoSolution();
  const double h0j = j.jct.OutputEnthalpyStag;
  switch (j.Type()) {
    case JctTypeNum::Tank:
    case JctTypeNum::PressureKnown:
    case JctTypeNum::DeadEnd:
      return h0j;
    case JctTypeNum::FlowKnown:
    case JctTypeNum::Branch:
    case JctTypeNum::TeeWye:
      return isStatic ? h0j - GetJunctionDynamicEnthalpy(ctx, jct, side) : h0j;
    default: {
      EndState e = inlet ? j.Inlet() : j.Outlet();
      if (e.Pipe == 0) return h0j;
      if (!isStatic) return e.H0();
      const double ps = j.ps.StaticPressureFromStagnation(e.Pipe, e.P0(), e.M(), e.G(), e.Rg(), e.T0(), 0.0);
      const double ts = j.ps.StaticTemperatureFromStagnation(e.Pipe, e.T0(), e.P0(), e.M(), e.G(), e.Rg());
      const double a = j.ps.SonicVelocity(e.Pipe, ts, ps, e.Z(), e.G(), e.Rg());
      return e.H0() - (e.M() * a) * (e.M() * a) / (2.0 * kFt2s2PerBtuLbm);
    }
  }
}

void CalcUpstreamJunctionEnthalpyChanges(JunctionOutputContext& ctx) {
  const int32_t n = ctx.Pipe->PipeCount();
  ctx.UpstreamJunctionEnthalpyChanges.Clear();
  ctx.UpstreamJunctionEnthalpyChanges.Resize(static_cast<size_t>(n));
  for (int32_t i = 1; i <= n; ++i) {
    const CPipe& p = ctx.Pipe->Pipe(static_cast<int16_t>(i));
    if (p.OutputFlowPipe == 0.0) continue;
    const int16_t u = p.UpstreamJctIndex != 0 ? p.UpstreamJctIndex : p.DownstreamJctIndex;
    if (u <= 0 || u > ctx.JunctionCount()) continue;
    const CJctCommon& c = ctx.Jct(u);
    bool counts = c.JctType == JctTypeNum::Compressor || c.JctType == JctTypeNum::HeatExch;
    if (c.JctType == JctTypeNum::ControlValve && ctx.Services != nullptr && c.GetJctState() != 2)
      counts = ctx.Services->IsControllingPressureReducingValve(u) || ctx.Services->IsControllingFlowControlValve(u);
    if (counts)
      ctx.UpstreamJunctionEnthalpyChanges[static_cast<size_t>(i)] =
          static_cast<float>(c.OutputEnthalpyStag - p.OutputEnthalpyStag(1));
  }
}

double GetJunctionStagnationEnthalpyChange(const JunctionOutputContext& ctx, int16_t jct) {
  J j(ctx, jct);
  auto entry = [&](int16_t slot) -> double {
    const int16_t pipe = j.PipeAt(slot);
    if (pipe <= 0 || !j.Leaves(slot)) return 0.0;
    const OneBased<float>& a = ctx.UpstreamJunctionEnthalpyChanges;
    return static_cast<size_t>(pipe) <= a.Count() ? a[static_cast<size_t>(pipe)] : 0.0;
  };
  const int16_t type = j.Type();
  const int16_t n = j.Count();
  if (type == JctTypeNum::Tank && n == 1) return entry(1);
  if (type == JctTypeNum::Branch && n == 2) return entry(1) + entry(2);
  if (type == JctTypeNum::Tank || type == JctTypeNum::Branch || type == JctTypeNum::TeeWye ||
      type == JctTypeNum::Spray)
    return NA();
  return entry(1) + entry(2);
}

// ------------------------------------------------------------------ drops

bool JunctionEndLossesAllZero(const JunctionOutputContext& ctx, int16_t jct) {
  J j(ctx, jct);
  const int16_t slots = JctTypeHasThreeSlots(j.Type()) ? int16_t{3} : j.Count();
  for (int16_t s = 1; s <= slots; ++s)
    if (j.EndLoss(s) != 0.0) return false;
  return true;
}

float GetJunctionStagnationPressureDrop(const JunctionOutputContext& ctx, int16_t jct) {
  J j(ctx, jct);
  const CJctCommon& c = j.jct;
  const int16_t type = j.Type();
  const int16_t n = j.Count();
  if (c.SolutionStatus >= 8) return static_cast<float>(NoSolution());
  if (type == JctTypeNum::Compressor && (!c.JctClosedBy.empty() || c.SpecialConditionSolver == 1))
    return static_cast<float>(NA());
  if (type == JctTypeNum::DeadEnd) return 0.0f;
  const int16_t relief = j.ps.ReliefValveType(jct);
  const bool ownRule = type == JctTypeNum::Branch || type == JctTypeNum::Tank || type == JctTypeNum::FlowKnown ||
                       type == JctTypeNum::PressureKnown || type == JctTypeNum::TeeWye ||
                       type == JctTypeNum::Spray || type == JctTypeNum::ThreeWayValve ||
                       (type == JctTypeNum::ReliefValve && (relief == 2 || relief == 3) && c.GetJctState() == 0) ||
                       j.ps.IsExitJunction(jct);
  if (!ownRule) {
    EndState in = j.Enters(1) ? j.Slot(1) : j.Slot(2);
    EndState out = j.Enters(1) ? j.Slot(2) : j.Slot(1);
    if (in.Pipe == 0 || out.Pipe == 0) return static_cast<float>(SeeLosses());
    return static_cast<float>(in.P0() - out.P0());
  }
  if (type == JctTypeNum::Branch && n == 2) return static_cast<float>(j.EndLoss(1) + j.EndLoss(2));
  if (type == JctTypeNum::Spray && n == 1) {
    const CJctSpray* s = c.JSpray();
    EndState p1 = j.Slot(1);
    if (s != nullptr && p1.Pipe != 0) {
      if (s->IsChoked) return static_cast<float>(p1.P0() - j.ps.JunctionBackPressure(jct));
      return static_cast<float>(p1.Flow() * p1.Flow() * s->RSpray);
    }
    return 0.0f;
  }
  if (type == JctTypeNum::ReliefValve && relief == 3 && c.GetJctState() == 0 && n == 1)
    return static_cast<float>(c.OutputPressureStag - j.ps.JunctionBackPressure(jct));
  const bool onePipeKinds = type == JctTypeNum::Tank || type == JctTypeNum::PressureKnown ||
                            type == JctTypeNum::FlowKnown || type == JctTypeNum::Valve ||
                            type == JctTypeNum::ReliefValve || type == JctTypeNum::Orifice;
  if (onePipeKinds && n == 1) return static_cast<float>(j.EndLoss(1));
  const bool manyPipes = ((type == JctTypeNum::Tank || type == JctTypeNum::PressureKnown ||
                           type == JctTypeNum::FlowKnown || type == JctTypeNum::Spray) && n > 1) ||
                         (type == JctTypeNum::Branch && n > 2);
  if (manyPipes) return JunctionEndLossesAllZero(ctx, jct) ? 0.0f : static_cast<float>(SeeLosses());
  if (type == JctTypeNum::TeeWye) {
    const CJctTeeWye* t = c.JTeeWye();
    if ((t != nullptr && t->LossType() == 2) || JunctionEndLossesAllZero(ctx, jct)) return 0.0f;
    return static_cast<float>(SeeLosses());
  }
  if (type == JctTypeNum::ThreeWayValve) return 0.0f;
  return static_cast<float>(SeeLosses());
}

float GetJunctionStaticPressureLoss(const JunctionOutputContext& ctx, int16_t jct) {
  J j(ctx, jct);
  const int16_t type = j.Type();
  const int16_t n = j.Count();
  const double p0j = j.jct.OutputPressureStag;
  if (n == 2 && type != JctTypeNum::Tank && type != JctTypeNum::Branch && type != JctTypeNum::TeeWye) {
    // The entering and the leaving pipe, each at its end at the junction.
    const bool someEnters = j.Enters(1) || j.Enters(2);
    const bool someLeaves = j.Leaves(1) || j.Leaves(2);
    const EndState in = j.Inlet(), out = j.Outlet();
    double loss = 0.0;
    if (someEnters && in.Pipe != 0) loss += j.StaticP(in);
    if (someLeaves && out.Pipe != 0) loss -= j.StaticP(out);
    return static_cast<float>(loss);
  }
  if (type == JctTypeNum::Tank && n == 1) {
    EndState p = j.Slot(1);
    if (p.Pipe == 0) return 0.0f;
    return static_cast<float>(j.Leaves(1) ? p0j - j.StaticP(p) : j.StaticP(p) - p0j);
  }
  if (type == JctTypeNum::Branch && n == 2) {
    const bool swap = j.Leaves(1) && j.Enters(2);
    EndState in = swap ? j.Slot(2) : j.Slot(1);
    EndState out = swap ? j.Slot(1) : j.Slot(2);
    if (in.Pipe == 0 || out.Pipe == 0) return static_cast<float>(NA());
    return static_cast<float>(j.StaticP(in) - j.StaticP(out));
  }
  return JunctionEndLossesAllZero(ctx, jct) ? 0.0f : static_cast<float>(NA());
}

float GetJunctionSonicFlowArea(const JunctionOutputContext& ctx, int16_t jct, float& flow) {
  J j(ctx, jct);
  EndState e = j.PipeAt(1) > 0 ? j.Slot(1) : j.Slot(2);
  if (e.Pipe == 0 || ctx.Services == nullptr) return static_cast<float>(NA());
  if (e.P0() <= 0.0) return static_cast<float>(NA());
  if (flow < -1e29f) flow = static_cast<float>(std::fabs(e.Flow()));
  const double fp = ctx.Services->FlowParameterFromMach(1.0, e.G(), e.Z(), e.Rg());
  if (fp <= 0.0) return static_cast<float>(NA());
  const double a = flow * std::sqrt(e.T0()) / e.P0() / fp;
  const int16_t type = j.Type();
  if (type == JctTypeNum::Branch || type == JctTypeNum::Tank) {
    if (std::fabs(j.jct.FlowJct) <= 1e-8f && j.Count() < 2) return static_cast<float>(Finite(a));
    return static_cast<float>(NA());
  }
  if (type == JctTypeNum::TeeWye) return static_cast<float>(NA());
  return static_cast<float>(Finite(a));
}

}  // namespace korvi

namespace korvi {

float GetJunctionLossFactor(const JunctionOutputContext& ctx, int16_t jct) {
  J j(ctx, jct);
  const JunctionResultServices* s = ctx.Services;
  if (s == nullptr) return -1.0f;
  const int16_t type = j.Type();
  if (type == JctTypeNum::ControlValve) return static_cast<float>(Finite(s->ControlValveLossFactor(jct)));
  // The entering and the leaving pipe among the first two slots.
  int16_t up = 0, down = 0;
  for (int16_t slot = 1; slot <= 2; ++slot) {
    if (j.Enters(slot)) up = j.PipeAt(slot);
    if (j.Leaves(slot)) down = j.PipeAt(slot);
  }
  double aloneUp = 0.0, aloneDown = 0.0, resUp = 0.0, resDown = 0.0;
  auto areaRatio = [&](int16_t pipe) {
    const CPipe& p = ctx.Pipe->Pipe(pipe);
    const double a3 = p.Area(3);
    return a3 > 0.0 ? (p.Area(1) / a3) * (p.Area(1) / a3) : 1.0;
  };
  if (up > 0) resUp = s->JunctionEndLossFactor(jct, up, ctx.Pipe->Pipe(up).OutputFlowPipe, aloneUp);
  if (down > 0) resDown = s->JunctionEndLossFactor(jct, down, ctx.Pipe->Pipe(down).OutputFlowPipe, aloneDown);
  const int16_t n = j.Count();
  double g = -1.0;
  if (n == 1 && up > 0 && down == 0)
    g = resUp * areaRatio(up);
  else if (n == 1 && down > 0 && up == 0)
    g = resDown * areaRatio(down);
  else if (n == 2 && up > 0 && down > 0)
    g = (aloneUp + aloneDown) * areaRatio(up);
  const double seeLosses = SeeLosses();
  double k = g;
  switch (type) {
    case JctTypeNum::ReliefValve: {
      const int16_t vt = j.ps.ReliefValveType(jct);
      k = vt == 1 ? resDown + resUp : vt == 2 ? resUp : g;
      break;
    }
    case JctTypeNum::TeeWye: {
      const CJctTeeWye* t = j.jct.JTeeWye();
      k = JunctionEndLossesAllZero(ctx, jct) && t != nullptr && t->LossType() == 2 ? 0.0 : seeLosses;
      break;
    }
    case JctTypeNum::ThreeWayValve:
      k = seeLosses;
      break;
    case JctTypeNum::Branch:
    case JctTypeNum::Tank:
    case JctTypeNum::PressureKnown:
    case JctTypeNum::DeadEnd:
    case JctTypeNum::Spray:
      if (JunctionEndLossesAllZero(ctx, jct)) {
        k = 0.0;
      } else if (g == -1.0 || (std::fabs(j.jct.FlowJct) > 1e-8f && n > 1)) {
        k = seeLosses;
      } else if (type == JctTypeNum::Spray && n == 1) {
        const int16_t pipe = up > 0 ? up : down;
        EndState e = j.At(pipe);
        const double m = e.Flow();
        if (m == 0.0) {
          k = 0.0;
        } else {
          const CPipe& p = ctx.Pipe->Pipe(pipe);
          const double rho = j.ps.PipeDensity(pipe, 2, -1e20);
          const double a1 = p.Area(1);
          k = std::fabs(a1 * a1 * 64.34808 / (0.08333333 * 0.08333333) * (e.P0() - j.jct.OutputPressureStag) * rho /
                        (m * m));
        }
      } else if (n == 2) {
        k = resDown + resUp;
      } else {
        k = up > 0 ? resUp : down > 0 ? resDown : g;
      }
      break;
    default:
      break;
  }
  return static_cast<float>(Finite(k));
}

}  // namespace korvi

namespace korvi {

double GetJunctionRestrictionState(const JunctionOutputContext& ctx, int16_t jct, double& z) {
  J j(ctx, jct);
  const CJctCommon& c = j.jct;
  if (!c.JctClosedBy.empty() || c.SpecialConditionSolver == 1 || ctx.Services == nullptr) return NA();
  EndState p1 = j.Slot(1);
  if (p1.Pipe == 0) return NA();
  if (ctx.Pipe->Rows.FluidPropertyMethod == 2) ctx.Services->LoadObjectMixture(jct, 1);
  double area = c.CdASolver(true);
  if (p1.End != 1 && area > 0.0 && p1.P->ChokeStatus == 2) {
    float flow = -1e30f;
    area = GetJunctionSonicFlowArea(ctx, jct, flow);
    if (IsUndefined(area)) return NA();
  }
  z = p1.Z();
  if (j.Count() >= 3 || area == 0.0 || p1.P0() == 0.0) return NA();
  const float fp = static_cast<float>(std::fabs(p1.Flow()) * std::sqrt(std::fabs(p1.T0())) / (area * p1.P0()));
  bool ok = true;
  const double mach = ctx.Services->MachFromFlowParameter(fp, p1.Z(), p1.G(), p1.Rg(), ok);
  if (!ok) return NA();
  return Finite(mach);
}

}  // namespace korvi
