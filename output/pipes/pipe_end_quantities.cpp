#include "output/pipes/pipe_end_quantities.h"

#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "output/pipes/pipe_result_services.h"

namespace korvi {

namespace {

namespace JctCode {
constexpr int16_t Branch = 1;
constexpr int16_t Tank = 2;
constexpr int16_t AssignedPressure = 4;
constexpr int16_t TeeOrWye = 7;
constexpr int16_t Valve = 8;
constexpr int16_t ControlValve = 9;
constexpr int16_t CheckValve = 10;
constexpr int16_t Orifice = 12;
constexpr int16_t SprayDischarge = 16;
constexpr int16_t Compressor = 17;
constexpr int16_t ReliefValve = 21;
}  // namespace JctCode

const CJctCommon* Jct(const PipeOutputContext& ctx, int16_t index) {
  return (ctx.Junctions != nullptr && index > 0) ? ctx.Junctions->Junction(index) : nullptr;
}

int16_t EndAtJunction(const CPipe& p, int16_t jct) {
  if (p.UpstreamJctIndex == jct) return 1;
  if (p.DownstreamJctIndex == jct) return 2;
  return 0;
}

//! The other pipe of a junction: the second when the first is \p pipe.
int16_t OtherPipe(const CJctCommon& j, int16_t pipe) {
  if (j.NumberOfPipes() < 1) return 0;
  if (j.PipeIndex(1) == pipe) return j.NumberOfPipes() >= 2 ? j.PipeIndex(2) : 0;
  return j.PipeIndex(1);
}

}  // namespace

void GetPipeEndJunctions(const PipeOutputContext& ctx, int16_t pipeIndex, int16_t& first, int16_t& second) {
  const CPipe& p = ctx.Pipe(pipeIndex);
  if (p.UpstreamJctIndex > 0) {
    first = p.UpstreamJctIndex;
    second = p.DownstreamJctIndex;
  } else {
    first = p.DownstreamJctIndex;
    second = p.UpstreamJctIndex;
  }
}

float CalcChokedEndPressureDrop(const PipeOutputContext& ctx, int16_t pipeIndex) {
  const CPipe& p = ctx.Pipe(pipeIndex);
  if (p.ChokeStatus == 0) return 0.0f;
  const int16_t exitEnd = p.OutputFlowPipe >= 0.0 ? 2 : 1;
  const int16_t jIndex = p.JctIndexAtPipeEnd(exitEnd);
  const CJctCommon* j = Jct(ctx, jIndex);
  if (j == nullptr) return 0.0f;
  const int16_t l = EndAtJunction(p, jIndex);
  const int16_t other = OtherPipe(*j, pipeIndex);
  int16_t l2 = 0;
  const CPipe* op = other > 0 ? ctx.Pipes->Pipe(other) : nullptr;
  if (op != nullptr) l2 = EndAtJunction(*op, jIndex);
  const double pl = p.OutputPressureStag(l);
  auto otherP = [&]() { return op != nullptr ? op->OutputPressureStag(l2) : 0.0; };
  const PipeResultServices& s = *ctx.Services;
  double r = 0.0;
  switch (j->JctType) {
    case JctCode::Tank:
    case JctCode::AssignedPressure: r = pl - j->OutputPressureStag; break;
    case JctCode::TeeOrWye:
    case JctCode::Branch:
      for (int16_t k = 1; k <= j->NumberOfPipes(); ++k) {
        const int16_t kp = j->PipeIndex(k);
        if (kp == pipeIndex) continue;
        const CPipe* pk = ctx.Pipes->Pipe(kp);
        if (pk == nullptr) continue;
        if (static_cast<double>(j->PipeIndexSigned(k)) * pk->OutputFlowPipe < 0.0) {
          r = pl - pk->OutputPressureStag(EndAtJunction(*pk, jIndex));
          break;
        }
      }
      break;
    case JctCode::Valve:
    case JctCode::CheckValve:
    case JctCode::Orifice:
      r = s.IsExitJunction(jIndex) ? pl - j->OutputPressureStag : pl - otherP();
      break;
    case JctCode::SprayDischarge:
      r = j->NumberOfPipes() == 1 ? pl - s.JunctionBackPressure(jIndex)
                                  : j->OutputPressureStag - s.JunctionBackPressure(jIndex);
      break;
    case JctCode::ReliefValve:
      switch (s.ReliefValveType(jIndex)) {
        case 1: r = pl - otherP(); break;
        case 2: r = pl - s.JunctionBackPressure(jIndex); break;
        case 3: r = j->OutputPressureStag - s.JunctionBackPressure(jIndex); break;
        default: r = 0.0; break;
      }
      break;
    default: r = pl - otherP(); break;
  }
  return static_cast<float>(r);
}

void CalcJunctionPressureDropsAtPipeEnds(PipeOutputContext& ctx) {
  const int32_t n = ctx.PipeCount();
  PipeEndQuantities& q = ctx.EndQuantities;
  q.JunctionDPAtPipeInlet.Resize(static_cast<std::size_t>(n));
  q.JunctionDPAtPipeOutlet.Resize(static_cast<std::size_t>(n));
  const PipeResultServices& s = *ctx.Services;
  for (int16_t i = 1; i <= n; ++i) {
    const CPipe* pp = ctx.Pipes->Pipe(i);
    if (pp == nullptr) continue;
    const CPipe& p = *pp;
    float& in = q.JunctionDPAtPipeInlet[static_cast<std::size_t>(i)];
    float& out = q.JunctionDPAtPipeOutlet[static_cast<std::size_t>(i)];
    int16_t j1 = 0, j2 = 0;
    GetPipeEndJunctions(ctx, i, j1, j2);
    const double flow = p.OutputFlowPipe;
    if (flow == 0.0) {
      if (s.LegType(p.PipeInWhichLeg) != 2) {
        in = 0.0f;
        out = 0.0f;
      } else {
        // A dependent directed leg keeps what the solver worked out.
        in = s.SolverJunctionDPAtPipeInlet(i);
        out = s.SolverJunctionDPAtPipeOutlet(i);
      }
      continue;
    }
    in = 0.0f;
    out = 0.0f;
    const CJctCommon* jc1 = Jct(ctx, j1);
    const CJctCommon* jc2 = Jct(ctx, j2);
    if (p.ChokeStatus == 2 && flow < 0.0) {
      in = CalcChokedEndPressureDrop(ctx, i);
    } else if (jc1 != nullptr && s.JunctionLossByType(j1, i, flow) != 0.0) {
      bool otherChoked = false;
      if (jc1->NumberOfPipes() == 2) {
        const CPipe* other = ctx.Pipes->Pipe(OtherPipe(*jc1, i));
        otherChoked = other != nullptr && other->ChokeStatus == 2;
      }
      if (!otherChoked) in = static_cast<float>(jc1->OutputPressureStag - p.OutputPressureStag(1));
    }
    if (p.ChokeStatus == 2 && flow >= 0.0) {
      out = CalcChokedEndPressureDrop(ctx, i);
    } else if (jc2 != nullptr && s.JunctionLossByType(j2, i, flow) != 0.0) {
      out = static_cast<float>(p.OutputPressureStag(2) - jc2->OutputPressureStag);
    }
    if (jc1 != nullptr && ((jc1->JctType == JctCode::ControlValve && jc1->GetJctState() != 2) ||
                           jc1->JctType == JctCode::Compressor))
      in = static_cast<float>(jc1->OutputPressureStag - p.OutputPressureStag(1));
  }
}

}  // namespace korvi
