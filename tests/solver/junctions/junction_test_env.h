#pragma once
// A network for the junction flow model tests: the network preparation's
// test model (junctions and pipes drawn in code) with connection indices and
// legs built, pipe diameters set, stored pipe-end states written as the leg
// march leaves them, and the junction models' environment beside it.

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/pipes/pipe.h"
#include "solver/junctions/junction_env.h"
#include "solver/network/connectivity.h"
#include "solver/network/leg_types.h"
#include "solver/network/model_status.h"
#include "solver/network/solver_reset.h"
#include "solver/network/network_test_env.h"

namespace korvi::testing {

inline constexpr double kJunctionAirR = 1.9858532979618 / 28.96;  // Btu/(lbm R)

struct JunctionNet : NetEnv {
  JunctionSolverEnv env{sc};

  //! Connection indices, model status and legs of the drawn network.
  void Prepare(double diameterFt = 0.5) {
    for (int16_t i = 1; i <= pipes.PipeCount(); ++i) {
      pipes.Pipe(i)->IDFeetSet(diameterFt, 0);
      pipes.Pipe(i)->IDFeetSet(diameterFt, 1);
    }
    ClearSolverArrays(sc);
    ResetJunctionAndPipeStatus(sc, true);
    SetConnectionIndices(sc, 0, 0);
    SetModelStatus(sc, true, false, true);
    DetermineLegTypes(sc, false);
    sc.JctCurveConstsSolver.Resize(static_cast<std::size_t>(jcts.JunctionCount()));
  }

  //! Both ends of pipe \p number at rest at (P0, T0) of air, flow \p m.
  void State(int16_t number, double p0, double t0, double m = 0.0, double mach = 0.0) {
    CPipe& p = Pipe(number);
    p.OutputFlowPipe = m;
    for (int16_t e = 1; e <= 2; ++e) {
      const double f = 1.0 + 0.2 * mach * mach;
      p.SetOutputPressureStag(e, p0);
      p.SetOutputTemperatureStag(e, t0);
      p.SetOutputMachNumber(e, mach);
      p.SetOutputGamma(e, 1.4);
      p.SetOutputZ(e, 1.0);
      p.SetOutputRg(e, kJunctionAirR);
      p.SetOutputTemperatureStatic(e, t0 / f);
      p.SetOutputPressureStatic(e, p0 / std::pow(f, 3.5));
      p.SetOutputRhoStatic(e, p0 / std::pow(f, 3.5) / (5.40395279239963 * kJunctionAirR * t0 / f));
      p.SetOutputASonic(e, std::sqrt(1.4 * kJunctionAirR * t0 / f * 25036.849038259825));
      p.SetOutputEnthalpyStag(e, 3.5 * kJunctionAirR * t0);
    }
  }
  void JctState(int16_t number, double p0, double t0) {
    CJctCommon& j = Jct(number);
    j.OutputPressureStag = p0;
    j.OutputTemperatureStag = t0;
    j.OutputRg = kJunctionAirR;
  }
};

//! Rows of a fixture (header skipped), numbers only.
inline std::vector<std::vector<double>> ReadJunctionFixture(const std::string& name) {
  std::ifstream in(std::string(KORVI_SOURCE_DIR) + "/tests/solver/junctions/fixtures/" + name);
  std::vector<std::vector<double>> rows;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<double> row;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) row.push_back(std::stod(cell));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace korvi::testing
