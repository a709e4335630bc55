// Every pipe parameter in every unit of its family: solved pipes of each
// solution status, a pipe of zero length and one of zero flow, and rows
// without a pipe that hold each marker.  Markers come out exact, and no
// NaN or infinity is ever written.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "output/pipes/pipe_output_values.h"
#include "output/pipes/pipe_output_env.h"
#include "units/unit_lists.h"

namespace korvi::testing {
namespace {

bool IsExactMarker(double v) {
  for (int k = 1; k <= 6; ++k)
    if (v == UndefinedValue(k)) return true;
  return false;
}

bool HasNumericValue(int id) {
  static const std::vector<int> none = {16,  26,  27,  28,  29,  30,  31,  46,  47,  48,  49,  56,  57,  58,  68,
                                        74,  82,  90,  91,  92,  105, 106, 108, 109, 110, 111, 112, 113, 114, 115,
                                        116, 117, 118, 119, 120, 122, 127, 138, 140, 141, 146, 147, 148, 149, 150, 151};
  for (int n : none)
    if (n == id) return false;
  return true;
}

struct Sweep : ::testing::Test, OutputEnv {
  FakeReader reader;

  Sweep() {
    ReferenceDensities& d = densities;
    d.StandardDensity = 0.0765f;
    d.NormalDensity = 0.0807f;
    CPipe& a = AddSolvedPipe(1, 150.0f, 0.5f);
    SetEnds(a, 2.0, {100, 90}, {530, 528}, {0.1, 0.12}, 1.4, 0.068559, {127, 126.5});
    services.velocity[1] = {10, 20};
    CPipe& zeroLength = AddSolvedPipe(2, 0.0f, 0.5f);
    SetEnds(zeroLength, 2.0, {100, 90}, {530, 528}, {0.1, 0.12}, 1.4, 0.068559, {127, 126.5});
    zeroLength.SetHeatTransferModel(1);
    zeroLength.HTAreaRatio = 0.0f;
    services.velocity[2] = {10, 20};
    CPipe& noFlow = AddSolvedPipe(3, 80.0f, 0.5f);
    SetEnds(noFlow, 0.0, {50, 50}, {520, 520}, {0, 0}, 1.4, 0.068559, {120, 120});
    noFlow.SetHeatTransferModel(2);
    services.velocity[3] = {0, 0};
    // Rows without a pipe: one multi-scenario row per marker kind.
    for (int16_t k = 1; k <= 6; ++k) {
      maps.Pipes.AddGridItem(k, 1, 1, 1, 1, "1 - Base Scenario", 0);
      reader.anyParam[k] = static_cast<float>(UndefinedValue(k));
    }
    reader.scenario = 1;
    scenarios.OutputScenarioMode = 1;
    scenarios.OutputScenarioNumbers.Add(1);
    scenarios.OutputScenarioReaderIndex.Add(1);
    scenarios.OutputResultReaders.Add(&reader);
  }

  std::vector<std::string> UnitsOf(int16_t id) {
    std::vector<std::string> out{""};
    const int16_t family = catalogues.PipeOutputParams[static_cast<size_t>(id)].UnitType;
    if (family < 0) return out;
    out.clear();
    for (const UnitListItem& item : FillUnitCombo(units, family).Items) out.push_back(item.Text);
    if (out.empty()) out.push_back("");
    return out;
  }
};

TEST_F(Sweep, LivePipesOfEveryStatusGiveFiniteValuesOrExactMarkers) {
  int checked = 0;
  for (int16_t status : {int16_t{0}, int16_t{8}, int16_t{9}, int16_t{10}}) {
    for (int16_t p = 1; p <= 3; ++p) pipes.Pipe(p)->SolutionStatus = status;
    for (int16_t id = 1; id <= 152; ++id) {
      for (const std::string& unit : UnitsOf(id)) {
        for (bool convert : {false, true}) {
          OneBased<double> v(3);
          GetPipeOutputValues(ctx, v, id, unit, 0, false, convert, -1, false);
          for (int16_t p = 1; p <= 3; ++p) {
            ASSERT_TRUE(std::isfinite(v[p])) << "id " << id << " unit " << unit << " pipe " << p;
            if (IsUndefined(v[p])) {
              ASSERT_TRUE(IsExactMarker(v[p])) << "id " << id << " unit " << unit << " pipe " << p << " " << v[p];
            }
          }
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 1000);
}

TEST_F(Sweep, RowsWithoutAPipeKeepTheirMarkerInEveryUnit) {
  for (int16_t id = 1; id <= 152; ++id) {
    for (const std::string& unit : UnitsOf(id)) {
      OneBased<double> v(6);
      GetPipeOutputValues(ctx, v, id, unit, -1, false, true, -1, true);
      for (int16_t k = 1; k <= 6; ++k) {
        const std::string tag = "id " + std::to_string(id) + " unit " + unit + " kind " + std::to_string(k);
        ASSERT_TRUE(IsExactMarker(v[k])) << tag << " " << v[k];
        // Specific volumes from a density marker, and accumulated mass in a
        // steady model, are "N/A"; every other value is the row's own marker.
        // Parameters without a numeric value are "N/A" throughout.
        const bool notApplicable = (id >= 135 && id <= 137) || id == 139 || !HasNumericValue(id);
        EXPECT_EQ(v[k], notApplicable ? NAValue() : UndefinedValue(k)) << tag;
      }
    }
  }
}

TEST_F(Sweep, NotApplicableOfARowWithoutPipeIsNeverScaledIntoAnotherMarker) {
  // In kg/s an "N/A" scaled by 0.4536 would read "See Optimization".
  OneBased<double> v(6);
  GetPipeOutputValues(ctx, v, 4, "kg/sec", -1, false, true, -1, true);
  EXPECT_EQ(UndefinedValueText(v[3]), "N/A");
  GetPipeOutputValues(ctx, v, 1, "cm3/sec", -1, false, true, -1, true);
  EXPECT_EQ(UndefinedValueText(v[3]), "N/A");
}

}  // namespace
}  // namespace korvi::testing
