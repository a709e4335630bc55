#pragma once
//! \class korvi::CLegObject
//! \brief One leg of the solver's network: an ordered chain of pipes and the
//! pass-through junctions between them, from a start junction to an end
//! junction, carrying one mass flow.
//!
//! Pipes sit at positions 1..NumPipes() in leg order with their signed
//! index (+ when the leg passes the pipe in its drawn direction).  Junctions
//! sit at positions 0..NumJcts(): position k is the junction that follows
//! pipe k, position 0 the start junction; an empty position reads 0.  Legs
//! are built by the leg builder (connectivity.h) and live in
//! SolverContext::Legs until the next build.

#include <cstdint>
#include <string>
#include <vector>

#include "common/containers/one_based.h"

namespace korvi {

struct SolverContext;

//! Leg types: how a leg's flow is obtained.
namespace LegTypeNum {
inline constexpr int32_t Var = 0;
inline constexpr int32_t DepInDir = 1;
inline constexpr int32_t DepDir = 2;
inline constexpr int32_t Sum = 3;
inline constexpr int32_t SetExt = 4;
inline constexpr int32_t SetInt = 5;
inline constexpr int32_t Closed = 6;
inline constexpr int32_t Top = 7;
}  // namespace LegTypeNum

//! Flow groups of the solver's march order.
namespace FlowGroupNum {
inline constexpr int32_t Var = 0;
inline constexpr int32_t Dep = 1;
inline constexpr int32_t Inflow = 2;
inline constexpr int32_t Outflow = 3;
inline constexpr int32_t Closed = 4;
}  // namespace FlowGroupNum

class CLegObject {
 public:
  CLegObject() { ReinitializeLeg(); }

  // ------------------------------------------------------------ fields
  bool StartingJctMissing = true;
  int32_t LegType = 0;
  double RLeg = 0.0;
  double RLegChoke = 0.0;
  double FlowLeg = 0.0;
  float FlowLegUserUnits = 0.0f;
  int16_t CriticalPressureStatus = 0;
  double CompressorDPArray = 0.0;
  double JetPumpDPArray = 0.0;
  double LegDP_Hydro = 0.0;
  double AddedTYPressureInLeg = 0.0;
  int32_t FlowGroup = 0;
  bool IsAPumpInLeg = false;
  int32_t ChokeStatus = 0;
  int16_t LegDoneStatus = 0;
  bool BackFlowAllowedInLeg = true;
  float SmallFlow = 1.0e-6f;

  // ------------------------------------------------------------ building
  //! Adds a junction after the pipe \p upstreamPipeIndex (0: after the last
  //! stored junction; an empty leg: at position 0).  Zero tag or index: no-op.
  void AddJct(int16_t jctTag, int16_t jctIndex, int16_t upstreamPipeIndex);
  //! Appends a pipe with its signed index.  Zero tag or index: no-op.
  void AddPipe(int16_t pipeTag, int16_t pipeIndexSigned);
  //! Empties the leg and resets the added pressures, the critical pressure
  //! status and the back-flow data; the type, flows, group and choke state
  //! stay.
  void ReinitializeLeg();
  //! The leg then runs from its former last junction to its former first.
  void ReverseLeg();

  // ------------------------------------------------------------ reading
  double dPAddLeg() const { return CompressorDPArray + JetPumpDPArray + LegDP_Hydro + AddedTYPressureInLeg; }
  int16_t NumPipes() const { return static_cast<int16_t>(pipes_.size()); }
  int16_t NumJcts() const { return numJcts_; }
  int16_t FirstJctIndex() const;
  int16_t LastJctIndex() const;
  int16_t JctIndexAtEndPoint(int16_t endPoint) const { return endPoint == 1 ? FirstJctIndex() : LastJctIndex(); }
  int16_t GetOtherJctIndex(int16_t currentJctIndex) const {
    return FirstJctIndex() == currentJctIndex ? LastJctIndex() : FirstJctIndex();
  }
  //! First position 1..NumPipes() of the pipe (sign ignored); 0 when none.
  int16_t LocationInLeg(int16_t pipeIndex) const;
  //! -1, 0 or +1: the sign of the first entry of |pipeIndex|.
  int16_t GetPipeDirectionSign(int16_t inputPipeIndex) const;
  int16_t LastPipeIndex(bool returnSignedIndex) const;
  int16_t PipeIndex(int16_t index) const;
  int16_t PipeIndexSigned(int16_t index) const;
  int16_t PipeTag(int16_t index) const;
  //! Junction index at position 0..NumJcts(); 0 outside or empty.
  int16_t JctIndex(int16_t index) const;
  int16_t JctTag(int16_t index) const;

  // ------------------------------------------------------------ with the model
  //! Fraction 0..1 of the leg's total pipe length covered by the pipes at
  //! positions 1..pipePosition.
  float PercentLengthAlongLeg(const SolverContext& ctx, int16_t pipePosition) const;
  //! A pipe of the leg is marked choked (ChokeStatus 2).
  bool ChokedPipesInLegLeg(const SolverContext& ctx) const;
  //! BackFlowAllowedInLeg false when a compressor with an integral check
  //! valve lies at positions 1.. of a leg with a pump; the junction indices
  //! are refreshed from their tags on the way.
  void CheckBackFlowAllowed(const SolverContext& ctx);
  //! CriticalPressureStatus from the junction pressures.
  void SetCriticalPressureStatus(const SolverContext& ctx);

 private:
  struct Entry {
    int16_t Tag = 0;
    int16_t Index = 0;
  };
  std::vector<Entry> pipes_;  //!< positions 1..NumPipes at [0..NumPipes-1]
  std::vector<Entry> jcts_;   //!< positions 0..NumJcts
  int16_t numJcts_ = 0;
};

// ------------------------------------------------------------ label texts
//! The pipe's leg; 0 when the pipe does not exist.
int16_t GetPipeLegIndex(const SolverContext& ctx, int16_t pipeIndex);
//! "LT: " and the leg type text ("Var", "Dep InDir", ... "Top").
std::string GetLegTypeText(const SolverContext& ctx, int16_t legIndex);
//! "FG: " and the flow group text ("Var", "Dep", "Inflow", "Outflow", "Closed").
std::string GetLegFlowGroupText(const SolverContext& ctx, int16_t legIndex);
//! "Not choked", "Choke Dep", "Choked", "Choke Unique", "Choke Exceed"; empty otherwise.
std::string GetLegChokeStatusText(const SolverContext& ctx, int16_t legIndex);
float GetLegFlowUserUnits(const SolverContext& ctx, int16_t legIndex);

}  // namespace korvi
