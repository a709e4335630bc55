#pragma once
// A solved model for the pipe result getters: pipes and junctions of the
// junction test environment, a fake of the solver's services with ideal-gas
// state routines and fixed properties, a fake results file reader, the
// catalogues and the output context wired together.

#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "common/support/sentinels.h"
#include "model/junctions/jct_test_env.h"
#include "output/catalogue/output_catalogue.h"
#include "output/pipes/optimization_view.h"
#include "output/pipes/pipe_output_context.h"
#include "output/pipes/pipe_result_services.h"
#include "output/rows/results_reader.h"

namespace korvi::testing {

inline double NAValue() { return UndefinedValue(UndefinedKind::NotApplicable); }
inline double NoSolutionValue() { return UndefinedValue(UndefinedKind::NoSolution); }

//! A results file: values by (object type, position, parameter, step).
class FakeReader : public ResultsFileReader {
 public:
  bool open = true;
  int16_t scenario = 0;
  //! Object numbers by type, in file order.
  std::map<int32_t, std::vector<int16_t>> tags;
  std::map<std::tuple<int32_t, int32_t, int16_t, int32_t>, float> values;
  //! Parameters the file holds columns for (per object type); others N/A.
  std::map<int32_t, std::vector<int16_t>> columns;
  //! Value of an object position for any parameter and step not in values.
  std::map<int32_t, float> anyParam;
  mutable int reads = 0;

  bool FileIsOpen() const override { return open; }
  int16_t ScenarioIndexForFile() const override { return scenario; }
  int32_t GetObjIndexFromTag(int32_t type, int16_t number) const override {
    auto it = tags.find(type);
    if (it == tags.end()) return 0;
    for (size_t i = 0; i < it->second.size(); ++i)
      if (it->second[i] == number) return static_cast<int32_t>(i + 1);
    return 0;
  }
  float GetSingleValue(int32_t type, int32_t index, int16_t param, int32_t step, int16_t) const override {
    ++reads;
    if (!open) return 0.0f;  // a closed file reads 0, the output must not show it
    auto c = columns.find(type);
    bool held = c == columns.end();
    if (!held)
      for (int16_t p : c->second) held = held || p == param;
    if (!held) return static_cast<float>(NAValue());
    auto it = values.find({type, index, param, step});
    if (it != values.end()) return it->second;
    auto a = anyParam.find(index);
    return a == anyParam.end() ? 0.0f : a->second;
  }
};

//! Ideal-gas state routines over the pipes' stored end states; velocities,
//! properties and station records set by the test.
class FakeServices : public PipeResultServices {
 public:
  PipeCollection* pipes = nullptr;
  ReferenceDensities* densities = nullptr;
  std::map<int16_t, std::array<double, 2>> velocity;             // ft/s at ends 1, 2
  std::map<int16_t, std::vector<std::array<float, 28>>> stations;  // station 0..n
  std::map<int16_t, float> saturation;                             // deg R, both ends
  double mu = 1.2e-5, k = 0.015, cp = 0.24;
  double friction = 0.02;
  float hInternal = 5.0f;
  float mixtureStandardDensity = 0.0f;
  int loads = 0;
  float savedStd = 0.0f, savedNormal = 0.0f;
  std::map<int16_t, float> solverDPIn, solverDPOut;
  std::map<std::pair<int16_t, int16_t>, double> jctLoss;
  std::map<int16_t, int16_t> legType;

  const CPipe& P(int16_t i) const { return *pipes->Pipe(i); }

  int32_t PipeSegmentCount(int16_t pipe) const override {
    auto it = stations.find(pipe);
    return it == stations.end() ? 0 : static_cast<int32_t>(it->second.size()) - 1;
  }
  float StationValue(int32_t station, int16_t pipe, int field) const override {
    auto it = stations.find(pipe);
    if (it == stations.end() || station < 0 || station >= static_cast<int32_t>(it->second.size())) return 0.0f;
    return it->second[static_cast<size_t>(station)][static_cast<size_t>(field)];
  }
  double PipeVelocity(int16_t pipe, int16_t location) const override {
    if (P(pipe).OutputFlowPipe == 0.0) return 0.0;
    auto it = velocity.find(pipe);
    if (it == velocity.end()) return 0.0;
    double s = P(pipe).OutputFlowPipe < 0 ? -1.0 : 1.0;
    if (location <= 0) return s * (it->second[0] + it->second[1]) * 0.5;
    return s * it->second[location == 1 ? 0 : 1];
  }
  double StateDensity(int16_t pipe, int16_t loc) const {
    const CPipe& p = P(pipe);
    auto end = [&](int16_t l) {
      double t = StaticTemperatureFromStagnation(pipe, p.OutputTemperatureStag(l), 0, p.OutputMachNumber(l),
                                                 p.OutputGamma(l), p.OutputRg(l));
      double ps = StaticPressureFromStagnation(-1, p.OutputPressureStag(l), p.OutputMachNumber(l),
                                               p.OutputGamma(l), p.OutputRg(l), 0, 0);
      return 144.0 * ps / (p.OutputZ(l) * p.OutputRg(l) * 778.1693 * t);
    };
    return loc <= 0 ? (end(1) + end(2)) * 0.5 : end(loc);
  }
  double PipeDensity(int16_t pipe, int16_t location, double flow) const override {
    const CPipe& p = P(pipe);
    double m = flow <= -9e20 ? p.OutputFlowPipe : std::fabs(flow);
    double v = std::fabs(PipeVelocity(pipe, location));
    if (m > 0 && v >= 1e-4) return std::fabs(m / (p.Area(3) * v));
    return StateDensity(pipe, location);
  }
  double StaticPressureFromStagnation(int16_t, double p0, double mach, double g, double, double,
                                      double) const override {
    return p0 * std::pow(1.0 + (g - 1.0) / 2.0 * mach * mach, -g / (g - 1.0));
  }
  double StaticTemperatureFromStagnation(int16_t, double t0, double, double mach, double g, double) const override {
    return t0 / (1.0 + (g - 1.0) / 2.0 * mach * mach);
  }
  double ClampTemperatureToFluidRange(double t) const override { return t; }
  double PipeStagnationEnthalpy(int16_t pipe, int16_t location) const override {
    const CPipe& p = P(pipe);
    return location <= 0 ? (p.OutputEnthalpyStag(1) + p.OutputEnthalpyStag(2)) * 0.5 : p.OutputEnthalpyStag(location);
  }
  double Viscosity(int16_t, double t, double) const override { return mu * t / 500.0; }
  double Conductivity(int16_t, double t, double) const override { return k * t / 500.0; }
  double SpecificHeat(int16_t, double, double p) const override { return cp + p * 1e-4; }
  float SonicVelocity(int16_t, double t, double, double z, double g, double r) const override {
    return static_cast<float>(std::sqrt(std::fabs(z * g * r * t * 25036.849038259825)));
  }
  double ReynoldsNumber(int16_t pipe, double flow, double t, double p) const override {
    const CPipe& pp = P(pipe);
    return std::fabs(flow) * pp.IDFeet(3) / (pp.Area(3) * Viscosity(pipe, t, p));
  }
  double FrictionFactor(int16_t, float re) const override { return std::fabs(re) < 1e-13 ? 1.0 : friction; }
  float InternalConvectionCoef(int16_t, double, double, double) const override { return hInternal; }
  float SaturationTemperature(int16_t pipe, int16_t, int16_t) const override {
    auto it = saturation.find(pipe);
    return it == saturation.end() ? static_cast<float>(NAValue()) : it->second;
  }
  void LoadPipeMixture(int16_t pipe) override {
    ++loads;
    densities->StandardDensity = 0.05f + 0.01f * static_cast<float>(pipe);
    densities->NormalDensity = 0.06f + 0.01f * static_cast<float>(pipe);
  }
  void SaveMixtureState() override {
    savedStd = densities->StandardDensity;
    savedNormal = densities->NormalDensity;
  }
  void RestoreMixtureState() override {
    densities->StandardDensity = savedStd;
    densities->NormalDensity = savedNormal;
  }
  double JunctionLossByType(int16_t jct, int16_t pipe, double) const override {
    auto it = jctLoss.find({jct, pipe});
    return it == jctLoss.end() ? 0.0 : it->second;
  }
  bool IsExitJunction(int16_t) const override { return false; }
  float JunctionBackPressure(int16_t) const override { return 14.7f; }
  int16_t ReliefValveType(int16_t) const override { return -1; }
  int16_t LegType(int16_t leg) const override {
    auto it = legType.find(leg);
    return it == legType.end() ? 0 : it->second;
  }
  float SolverJunctionDPAtPipeInlet(int16_t pipe) const override {
    auto it = solverDPIn.find(pipe);
    return it == solverDPIn.end() ? 0.0f : it->second;
  }
  float SolverJunctionDPAtPipeOutlet(int16_t pipe) const override {
    auto it = solverDPOut.find(pipe);
    return it == solverDPOut.end() ? 0.0f : it->second;
  }
};

class FakeOptimization : public OptimizationView {
 public:
  int16_t type = 0;
  int32_t category = 10;
  int32_t costType = 0;
  int16_t OptimizationType() const override { return type; }
  int32_t ObjectiveCategory() const override { return category; }
  int32_t FirstObjectiveCostType() const override { return costType; }
};

struct OutputEnv : JctEnv {
  OutputCatalogues catalogues;
  OutputScenarioSet scenarios;
  OutputRowMaps maps;
  FakeServices services;
  FakeOptimization optimization;
  NoCostModel cost;
  PipeOutputContext ctx;

  OutputEnv() {
    units.PreferredUnits[UnitFamilyIndex::Area] = "feet2";
    units.PreferredUnits[UnitFamilyIndex::Monetary] = "U.S. Dollars";
    services.pipes = &pipes;
    services.densities = &densities;
    scenarios.CurrentScenario = 1;
    scenarios.ScenarioText = [](int16_t s, bool full) {
      if (s == 1) return std::string("Base Scenario");
      return full ? "Base Scenario/Child " + std::to_string(s) : "Child " + std::to_string(s);
    };
    ctx.Pipes = &pipes;
    ctx.Junctions = &jcts;
    ctx.Units = &conv;
    ctx.UnitPrefs = &units;
    ctx.Catalogues = &catalogues;
    ctx.Rows.Scenarios = &scenarios;
    ctx.Rows.Maps = &maps;
    ctx.Rows.Junctions = &jcts;
    ctx.Rows.Catalogues = &catalogues;
    ctx.Services = &services;
    ctx.Optimization = &optimization;
    ctx.Cost = &cost;
    ctx.FirstFluidName = "Air";
  }

  //! A pipe of \p lengthFt and inner diameter \p idFt between two points.
  CPipe& AddSolvedPipe(int16_t number, float lengthFt, float idFt) {
    CPipe& p = AddPipe(number, -5000, -5000, -6000, -6000, idFt);
    p.SetLengthUnits("feet");
    p.SetElevationUnits("feet");
    if (lengthFt > 0) p.AddLengthSegment(lengthFt, 0.0f);
    return p;
  }

  //! Sets both end states of a pipe.
  static void SetEnds(CPipe& p, double flow, std::array<double, 2> p0, std::array<double, 2> t0,
                      std::array<double, 2> mach, double gamma, double rg, std::array<double, 2> h0) {
    p.OutputFlowPipe = flow;
    for (int16_t e = 1; e <= 2; ++e) {
      const size_t k = static_cast<size_t>(e - 1);
      p.SetOutputPressureStag(e, p0[k]);
      p.SetOutputTemperatureStag(e, t0[k]);
      p.SetOutputMachNumber(e, mach[k]);
      p.SetOutputGamma(e, gamma);
      p.SetOutputRg(e, rg);
      p.SetOutputZ(e, 1.0);
      p.SetOutputEnthalpyStag(e, h0[k]);
      const double ts = t0[k] / (1.0 + (gamma - 1.0) / 2.0 * mach[k] * mach[k]);
      p.SetOutputTemperatureStatic(e, ts);
      p.SetOutputPressureStatic(e, p0[k] * std::pow(ts / t0[k], gamma / (gamma - 1.0)));
    }
  }
};

}  // namespace korvi::testing
