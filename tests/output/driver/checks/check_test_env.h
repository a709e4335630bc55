#pragma once
// A solved model for the result checks: the junction output environment
// with a solver context beside it, a sink that records what the checks
// write, and fakes of the junction and property questions.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "output/driver/checks/check_env.h"
#include "output/junctions/junction_output_env.h"
#include "solver/solver_context.h"

namespace korvi::testing {

class RecordingSink : public CheckSink {
 public:
  std::vector<std::string> warnings, general, sonic;
  std::vector<std::pair<std::string, std::string>> tabs;
  int16_t level = 0;
  bool marked = false;
  std::map<std::pair<int32_t, int32_t>, uint32_t> cells;
  //! Time text of a step: ten seconds a step.
  double secondsPerStep = 10.0;

  void AddWarningLine(const std::string& line) override { warnings.push_back(line); }
  std::string LastWarningLine() const override { return warnings.empty() ? std::string() : warnings.back(); }
  void RaiseWarningLevel(int16_t l) override { level = std::max(level, l); }
  void AddGeneralLine(const std::string& line) override { general.push_back(line); }
  void ClearSonicChoking() override { sonic.clear(); }
  void AddSonicChokingLine(const std::string& line) override { sonic.push_back(line); }
  void AddGeneralTab(const std::string& key, const std::string& caption) override { tabs.emplace_back(key, caption); }
  void MarkPipeTableColoured() override { marked = true; }
  void ColourPipeCell(int32_t row, int32_t col, uint32_t colour) override { cells[{row, col}] = colour; }
  std::string TimeText(int32_t step, bool withUnits) const override {
    std::string t = std::to_string(static_cast<int>(step * secondsPerStep));
    return withUnits ? t + " seconds" : t;
  }
};

class FakeCheckJunctions : public CheckJunctionServices {
 public:
  std::set<int16_t> pdcv, staticPressure, controlFlow, controlling;
  std::map<int16_t, int16_t> reliefKind;
  bool IsPressureDropControlValve(int16_t j) const override { return pdcv.count(j) > 0; }
  int16_t ReliefValveKind(int16_t j) const override {
    auto it = reliefKind.find(j);
    return it == reliefKind.end() ? int16_t{0} : it->second;
  }
  bool IsStaticPressureJunction(int16_t j) const override { return staticPressure.count(j) > 0; }
  bool IsControlFlowCompressor(int16_t j) const override { return controlFlow.count(j) > 0; }
  bool IsCompressorControlling(int16_t j) const override { return controlling.count(j) > 0; }
};

class FakeCheckProperties : public CheckPropertyServices {
 public:
  //! Saturation temperature by (pipe, species, end); partial pressure 0.82.
  std::map<std::tuple<int16_t, int16_t, int16_t>, float> tsat;
  //! Range status by (pipe end static pressure rounded) is not needed:
  //! every state above this temperature is status 2 with limit 2340.
  double maxTemperature = 1e30;
  double maxPressure = 1e30;
  float SaturationTemperature(int16_t pipe, int16_t species, int16_t location, float& pp) override {
    pp = 0.82f;
    auto it = tsat.find({pipe, species, location});
    return it == tsat.end() ? static_cast<float>(NAValue()) : it->second;
  }
  int16_t ChempakRangeStatus(double& p, double& t, float& limit) override {
    int16_t status = 0;
    if (t > maxTemperature) {
      status = 2;
      limit = static_cast<float>(maxTemperature);
    }
    if (p > maxPressure) {
      status = 4;
      limit = static_cast<float>(maxPressure);
    }
    return status;
  }
};

struct CheckTestEnv : JunctionOutputEnv {
  SolverContext solver;
  RecordingSink sink;
  FakeCheckJunctions jq;
  FakeCheckProperties props;
  CheckEnv env;

  CheckTestEnv() {
    solver.Pipes = &pipes;
    solver.Junctions = &jcts;
    env.Out = &jctx;
    env.Solver = &solver;
    env.Sink = &sink;
    env.Junctions = &jq;
    env.Properties = &props;
  }

  //! A leg of the pipes \p pipeIndexes from junction \p first to \p last
  //! (indexes), with its choke status.
  CLegObject& AddLeg(const std::vector<int16_t>& pipeIndexes, int16_t first, int16_t last, int32_t chokeStatus) {
    CLegObject leg;
    leg.StartingJctMissing = false;
    leg.AddJct(jcts.Junction(first)->Number(), first, 0);
    for (int16_t p : pipeIndexes) leg.AddPipe(pipes.Pipe(p)->Number(), p);
    leg.AddJct(jcts.Junction(last)->Number(), last, pipeIndexes.back());
    leg.ChokeStatus = chokeStatus;
    const size_t n = solver.Legs.Add(leg);
    for (int16_t p : pipeIndexes) pipes.Pipe(p)->PipeInWhichLeg = static_cast<int16_t>(n);
    return solver.Legs[n];
  }

  //! A pipe from junction \p from to junction \p to (indexes).
  CPipe& Link(int16_t number, int16_t from, int16_t to, double flow) {
    CPipe& p = AddSolvedPipe(number, 100.0f, 0.5f);
    const int16_t idx = pipes.PipeCount();
    Connect(*jcts.Junction(from), from, p, idx, false);
    Connect(*jcts.Junction(to), to, p, idx, true);
    p.UpstreamJctLabel = jcts.Junction(from)->Number();
    p.DownstreamJctLabel = jcts.Junction(to)->Number();
    SetEnds(p, flow, {120, 110}, {601, 600}, {0.1, 0.1}, 1.4, 0.068559, {101, 100});
    return p;
  }

  size_t CountWith(const std::string& fragment) const {
    size_t n = 0;
    for (const std::string& l : sink.warnings) n += l.find(fragment) != std::string::npos ? 1 : 0;
    return n;
  }
};

}  // namespace korvi::testing
