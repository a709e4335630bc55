#pragma once
// A model for network preparation tests: the junction test model with a
// solver context beside it, junction answers a test can set, a recorded run
// window and a workspace selection kept in the objects' flags.  Networks are
// drawn in code: AddPipe(number, from, to) connects a pipe from junction
// number `from` to junction number `to` (0 for a free end).

#include <map>
#include <vector>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_test_env.h"
#include "platform/headless/run_progress_recorder.h"
#include "solver/network/network_jct_queries.h"
#include "solver/network/selection_workspace.h"
#include "solver/solver_context.h"

namespace korvi::testing {

//! Compressor answers by junction number.
class TestJctQueries : public NetworkJctQueries {
 public:
  std::map<int16_t, int16_t> status;        // control status
  std::map<int16_t, bool> integralCheck;
  std::map<int16_t, bool> fixedFlow;
  std::map<int16_t, bool> discharge, suction;
  std::map<int16_t, int16_t> controlType;
  std::map<int16_t, double> riseAtZero;

  int16_t CompressorControlStatus(const CJctCommon& j) const override {
    auto it = status.find(j.Number());
    return it != status.end() ? it->second : NetworkJctQueries::CompressorControlStatus(j);
  }
  bool CompressorIntegralCheckValve(const CJctCommon& j) const override { return Get(integralCheck, j); }
  bool IsFixedFlowCompressor(const CJctCommon& j) const override { return Get(fixedFlow, j); }
  bool IsControlDischargePressureCompressor(const CJctCommon& j) const override { return Get(discharge, j); }
  bool IsControlSuctionPressureCompressor(const CJctCommon& j) const override { return Get(suction, j); }
  int16_t CompressorControlType(const CJctCommon& j) const override {
    auto it = controlType.find(j.Number());
    return it != controlType.end() ? it->second : 0;
  }
  double CompressorPressureRiseAtZeroFlow(const CJctCommon& j) const override {
    auto it = riseAtZero.find(j.Number());
    return it != riseAtZero.end() ? it->second : 0.0;
  }

 private:
  static bool Get(const std::map<int16_t, bool>& m, const CJctCommon& j) {
    auto it = m.find(j.Number());
    return it != m.end() && it->second;
  }
};

struct NetEnv;

//! The selection lives in the objects' Selected flags.
class FlagSelection : public SelectionWorkspace {
 public:
  explicit FlagSelection(NetEnv& env) : env_(env) {}
  std::vector<int16_t> SelectedPipeList() const override { return pipes; }
  std::vector<int16_t> SelectedJunctionList() const override { return jcts; }
  void RebuildSelectionLists() override;
  void UpdateWorkspaceGraphics() override { ++redraws; }
  std::vector<int16_t> pipes, jcts;
  int redraws = 0;

 private:
  NetEnv& env_;
};

struct NetEnv : JctEnv {
  SolverContext sc;
  TestJctQueries queries;
  RunProgressRecorder progress;
  FlagSelection selection{*this};

  NetEnv() {
    sc.Pipes = &pipes;
    sc.Junctions = &jcts;
    sc.Units = &conv;
    sc.UnitPrefs = &units;
    sc.App = &app;
    sc.JctQueries = &queries;
    sc.Progress = &progress;
    sc.Workspace = &selection;
    LoadSolutionControlDefaults(sc.SolutionControl);
  }

  CJctCommon& J(int16_t type, int16_t number) { return AddJct(type, number); }
  CJctCommon& Jct(int16_t number) { return *jcts.Junction(jcts.GetJctIndexFromNumber(number)); }
  int16_t JIdx(int16_t number) { return jcts.GetJctIndexFromNumber(number); }
  CPipe& Pipe(int16_t number) { return *pipes.Pipe(pipes.GetPipeIndexFromNumber(number)); }
  int16_t PIdx(int16_t number) { return pipes.GetPipeIndexFromNumber(number); }

  //! A 10 ft pipe drawn from junction `from` to junction `to`.
  CPipe& P(int16_t number, int16_t from, int16_t to) {
    CPipe& p = AddPipe(number);
    p.SetLengthUnits("feet");
    p.AddLengthSegment(10.0f, 0.0f);
    p.UpstreamJctLabel = from;
    p.DownstreamJctLabel = to;
    if (from != 0) Jct(from).AddPipe(static_cast<int16_t>(-number), false, true);
    if (to != 0) Jct(to).AddPipe(number, false, true);
    return p;
  }
};

inline void FlagSelection::RebuildSelectionLists() {
  pipes.clear();
  jcts.clear();
  for (int16_t i = 1; i <= env_.pipes.PipeCount(); ++i)
    if (env_.pipes.Pipe(i)->Selected) pipes.push_back(i);
  for (int16_t i = 1; i <= env_.jcts.JunctionCount(); ++i)
    if (env_.jcts.Junction(i)->Selected) jcts.push_back(i);
}

}  // namespace korvi::testing
