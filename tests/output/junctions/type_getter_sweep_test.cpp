// Every id of every type getter over rows that hold each marker, no flow,
// no solution and stored values: markers exact, no NaN, every row written;
// stored rows at step k are the stored floats, a three-way valve's second
// row the next object of the valve section.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/junctions/jct_catalogue.h"
#include "output/junctions/compressor_output_values.h"
#include "output/junctions/heat_exchanger_output_values.h"
#include "output/junctions/junction_output_env.h"
#include "output/junctions/tank_output_values.h"
#include "output/junctions/valve_output_values.h"

namespace korvi::testing {
namespace {

using TypeGetter = std::function<void(JunctionOutputContext&, int16_t, const OneBased<int16_t>&, OneBased<double>&,
                                      int16_t, const std::string&, int16_t, bool, int32_t, bool)>;

#define GETTER(f)                                                                                           \
  [](JunctionOutputContext& c, int16_t n, const OneBased<int16_t>& l, OneBased<double>& v, int16_t id,       \
     const std::string& u, int16_t rs, bool cv, int32_t ts, bool ff) { f(c, n, l, v, id, u, rs, cv, ts, ff); }

struct TypeGetterSweep : ::testing::Test, JunctionOutputEnv {
  TypeGetterSweep() {
    // Pipe 1 solved, pipe 2 without flow, pipe 3 unsolved with zero states.
    CPipe& p1 = AddSolvedPipe(1, 100.0f, 0.5f);
    CPipe& p2 = AddSolvedPipe(2, 100.0f, 0.5f);
    CPipe& p3 = AddSolvedPipe(3, 100.0f, 0.5f);
    SetEnds(p1, 2.0, {100, 90}, {530, 529}, {0.1, 0.1}, 1.4, 0.068559, {127, 126});
    SetEnds(p2, 0.0, {90, 90}, {529, 529}, {0.0, 0.0}, 1.4, 0.068559, {126, 126});
    SetEnds(p3, 0.0, {0, 0}, {0, 0}, {0.0, 0.0}, 1.4, 0.068559, {0, 0});
    p3.SolutionStatus = 8;
    int16_t n = 0;
    for (int16_t type : {JctTypeNum::Compressor, JctTypeNum::Valve, JctTypeNum::HeatExch, JctTypeNum::Tank,
                         JctTypeNum::ThreeWayValve, JctTypeNum::ControlValve}) {
      CJctCommon& j = AddJct(type, ++n);
      Connect(j, n, p1, 1, true);
      Connect(j, n, type == JctTypeNum::Valve ? p3 : p2, type == JctTypeNum::Valve ? 3 : 2, false);
      if (type == JctTypeNum::ThreeWayValve) Connect(j, n, p3, 3, false);
      if (type == JctTypeNum::HeatExch) j.SolutionStatus = 8;
    }
    SetInletLoss(2, static_cast<float>(UndefinedValue(UndefinedKind::SeeLosses)));
  }
};

TEST_F(TypeGetterSweep, EveryIdOfEveryTypeGetterWritesEveryRowWithoutNaN) {
  struct Case {
    TypeGetter get;
    int16_t maxId;
    std::vector<int16_t> rows;
  };
  const std::vector<Case> cases = {
      {TypeGetter(GETTER(GetCompressorOutputValues)), 41, {1}},
      {TypeGetter(GETTER(GetValveOutputValues)), 21, {2, 5, -5, 6}},
      {TypeGetter(GETTER(GetHeatExchangerOutputValues)), 22, {3}},
      {TypeGetter(GETTER(GetTankOutputValues)), 7, {4}},
  };
  scenarios.AnalysisType = 0;
  for (const Case& c : cases) {
    OneBased<int16_t> list(c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) list[i + 1] = c.rows[i];
    for (int16_t id = 0; id <= c.maxId + 1; ++id) {
      OneBased<double> v(c.rows.size());
      for (size_t i = 1; i <= v.Count(); ++i) v[i] = 12345.0;
      c.get(jctx, static_cast<int16_t>(c.rows.size()), list, v, id, "", 0, false, -1, false);
      for (size_t i = 1; i <= v.Count(); ++i) {
        EXPECT_TRUE(std::isfinite(v[i])) << "id " << id << " row " << i;
        EXPECT_NE(v[i], 12345.0) << "id " << id << " row " << i << " type row " << c.rows[i - 1];
        if (v[i] <= -0.15e30) {
          const bool exact = v[i] == UndefinedValue(UndefinedKind::NotApplicable) ||
                             v[i] == UndefinedValue(UndefinedKind::NoSolution) ||
                             v[i] == UndefinedValue(UndefinedKind::SeeLosses);
          EXPECT_TRUE(exact) << "id " << id << " row " << i << " marker " << v[i];
        }
      }
    }
  }
}

TEST_F(TypeGetterSweep, StoredValveRowsAndTheSecondPathOfAThreeWayValve) {
  FakeReader file;
  file.scenario = 1;
  scenarios.AnalysisType = 0;
  scenarios.TransientOutput = &file;
  // The valve section holds valve 2, then both paths of three-way valve 5.
  file.tags[3] = {2, 5, 5};
  for (int32_t pos = 1; pos <= 3; ++pos)
    for (int32_t step = 0; step < 3; ++step) file.values[{3, pos, 3, step}] = 10.0f * pos + step + 0.1f;
  OneBased<int16_t> list(3);
  list[1] = 2;
  list[2] = 5;
  list[3] = -5;
  for (int32_t step = 0; step < 3; ++step) {
    OneBased<double> v(3);
    GetValveOutputValues(jctx, 3, list, v, 3, "", 0, false, step, false);
    for (int16_t pos = 1; pos <= 3; ++pos)
      EXPECT_EQ(v[static_cast<size_t>(pos)], static_cast<double>(10.0f * pos + step + 0.1f)) << step;
  }
}

}  // namespace
}  // namespace korvi::testing
