// Parameter changes of a pipe by identifier: every identifier a pipe
// accepts, its refusals, and a changed value reaching what a change in the
// pipe window reaches (solver copies, values in feet, refreshed dimensions;
// the catalogue diameter of a new size is the definition check's to take).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/database_source_types.h"
#include "model/pipe_library/pipe_library.h"
#include "pipe_test_env.h"

namespace korvi {
namespace {

using testing::PipeEnv;

class PipeParamChangeTest : public ::testing::Test {
 protected:
  PipeParamChangeTest() : library(databases, &env.conv) {
    env.ctx.Library = &library;
    CPipeMaterial& steel = *library.PipeMaterial(library.AppendMaterial("Steel", 0, 1));
    auto addType = [](CPipeSize& size, const char* name, float id) {
      CPipeType& type = *size.PipeType(size.AddNewType(name));
      type.ID = id;
      type.IDUnits = "inches";
    };
    CPipeSize& two = *steel.PipeSize(steel.AddNewSize("2 inch"));
    addType(two, "40", 2.067f);
    addType(two, "80", 1.939f);
    CPipeSize& three = *steel.PipeSize(steel.AddNewSize("3 inch"));
    addType(three, "40", 3.068f);
    // One friction data set for every size and type of the material.
    steel.AddFrictionModels("0,Steel,,,,,,,10,Commercial,1,Commercial,0,0.0018,inches,0", 1);
  }

  // A circular pipe of the library: Steel 2 inch 40, 100 feet in two
  // segments, absolute roughness from the "Commercial" data set.
  CPipe& LibraryPipe() {
    CPipe& p = *env.pipes.AddNewPipe();
    p.Material = "Steel";
    p.Size = "2 inch";
    p.MaterialType = "40";
    p.SetID(2.067f);
    p.SetIDUnits("inches");
    p.SetLengthUnits("feet");
    p.SetElevationUnits("feet");
    p.AddLengthSegment(60, 0);
    p.AddLengthSegment(40, 0);
    p.SetRoughnessType(0);
    p.SetRoughnessUnits("inches");
    p.SetRoughnessDB("Commercial");
    p.UpdatePipeOnMSTAndIDChange();
    return p;
  }

  // A pipe of no library material with its own diameter.
  CPipe& PlainPipe(int16_t geometry = PipeGeometry::CylindricalPipe) {
    CPipe& p = *env.pipes.AddNewPipe();
    p.Material = "(Unspecified)";
    p.SetGeometry(geometry);
    p.SetID(6.0f);
    p.SetIDUnits("inches");
    p.SetNonCylinderDimension1(10.0f);
    p.SetNonCylinderDimension2(5.0f);
    const bool noncylinder = geometry == PipeGeometry::NoncylindricalPipe;
    p.SetNonCylinderDimension1Units(noncylinder ? "inches2" : "inches");
    p.SetNonCylinderDimension2Units("inches");
    p.UpdatePipeOnMSTAndIDChange();
    return p;
  }

  PipeEnv env;
  FixedDatabaseSourceTypes databases{DBSource::Internal, DBSource::LocalUser};
  PipeLibrary library;
};

TEST_F(PipeParamChangeTest, EveryIdentifierAppliesChecksAndRefreshes) {
  struct Case {
    const char* what;
    std::function<CPipe&()> make;
    int32_t id, code;
    float value;
    int16_t intValue;
    const char* text;
    int32_t result;
    std::function<void(const CPipe&)> check;
  };
  auto library = [this]() -> CPipe& { return LibraryPipe(); };
  auto plain = [this]() -> CPipe& { return PlainPipe(); };
  auto duct = [this]() -> CPipe& { return PlainPipe(PipeGeometry::RectangularDuct); };
  auto noncylinder = [this]() -> CPipe& { return PlainPipe(PipeGeometry::NoncylindricalPipe); };
  auto none = [](const CPipe&) {};
  const Case cases[] = {
      {"design factor for losses", plain, 1, 1, 1.5f, 0, "", 0,
       [](const CPipe& p) { EXPECT_FLOAT_EQ(p.DesignFactorLosses, 1.5f); }},
      {"design factor for losses 0", plain, 1, 1, 0, 0, "", 4, none},
      {"design factor for heat transfer, +", plain, 2, 2, 0.5f, 0, "", 0,
       [](const CPipe& p) { EXPECT_FLOAT_EQ(p.DesignFactorHeatTransfer, 1.5f); }},
      {"design factor, percent", plain, 3, 3, 50, 0, "", 0,
       [](const CPipe& p) { EXPECT_FLOAT_EQ(p.DesignFactor, 1.5f); }},
      {"design factor, bad code", plain, 3, 9, 2, 0, "", 5, [](const CPipe& p) { EXPECT_FLOAT_EQ(p.DesignFactor, 1); }},
      {"closed", plain, 4, 11, 0, 1, "", 0,
       [](const CPipe& p) { EXPECT_EQ(p.SpecialCondition(), 1); }},
      {"special condition 2", plain, 4, 11, 0, 2, "", 4, [](const CPipe& p) { EXPECT_EQ(p.SpecialCondition(), 0); }},
      {"cost in objective", plain, 5, 11, 0, 3, "", 0, [](const CPipe& p) { EXPECT_EQ(p.OptimizeFlag, 3); }},
      {"optimized (sizing)", plain, 5, 11, 0, 5, "", 4, [](const CPipe& p) { EXPECT_EQ(p.OptimizeFlag, 0); }},
      {"scaling factor", plain, 6, 1, 0, 0, "", 0, [](const CPipe& p) { EXPECT_FLOAT_EQ(p.ScalingFactor, 0); }},
      {"scaling factor 100", plain, 6, 1, 100, 0, "", 4, none},
      {"length", library, 10, 1, 70, 0, "", 0,
       [](const CPipe& p) {
         ASSERT_EQ(p.NumLengthSegments(), 2);
         EXPECT_FLOAT_EQ(p.LengthSegmentLength(2), 10);
         EXPECT_FLOAT_EQ(p.LengthTotalFeet(), 70);
       }},
      {"length of a pipe without segments", plain, 10, 1, 70, 0, "", 7, none},
      {"size by name, other case", library, 11, 21, 0, 0, "3 INCH", 0,
       [](const CPipe& p) {
         EXPECT_EQ(p.Size, "3 INCH");
         EXPECT_EQ(p.SolverSize, "3 INCH");
       }},
      {"size by name not in the material", library, 11, 21, 0, 0, "5 inch", 4,
       [](const CPipe& p) { EXPECT_EQ(p.Size, "2 inch"); }},
      {"size by name of a duct", duct, 11, 21, 0, 0, "2 inch", 3, none},
      {"size by position", library, 12, 12, 0, 1, "", 0,
       [](const CPipe& p) {
         EXPECT_EQ(p.Size, "3 inch");
         EXPECT_EQ(p.SolverSize, "3 inch");
       }},
      {"size by position past the last", library, 12, 11, 0, 3, "", 4, none},
      {"size by position without a library material", plain, 12, 11, 0, 1, "", 3, none},
      {"material type", library, 13, 21, 0, 0, "80", 0,
       [](const CPipe& p) {
         EXPECT_EQ(p.MaterialType, "80");
         EXPECT_EQ(p.SolverMaterialType, "80");
       }},
      {"material type not of the size", library, 13, 21, 0, 0, "160", 4, none},
      {"inner diameter", plain, 15, 1, 12, 0, "", 0,
       [](const CPipe& p) {
         EXPECT_FLOAT_EQ(p.ID(), 12);
         EXPECT_NEAR(p.IDFeet(0), 1.0, 1e-6);
         EXPECT_NEAR(p.IDFeet(1), 1.0, 1e-6);
       }},
      {"inner diameter of a library pipe", library, 15, 1, 12, 0, "", 3, none},
      {"duct width", duct, 16, 1, 12, 0, "", 0,
       [](const CPipe& p) {
         EXPECT_FLOAT_EQ(p.NonCylinderDimension1(), 12);
         EXPECT_NEAR(p.DuctWidthFeet(0), 1.0, 1e-6);
       }},
      {"duct height", duct, 17, 1, 6, 0, "", 0,
       [](const CPipe& p) { EXPECT_FLOAT_EQ(p.NonCylinderDimension2(), 6); }},
      {"duct height of a pipe", plain, 17, 1, 6, 0, "", 3, none},
      {"flow area", noncylinder, 18, 1, 144, 0, "", 0,
       [](const CPipe& p) { EXPECT_FLOAT_EQ(p.NonCylinderDimension1(), 144); }},
      {"wetted perimeter", noncylinder, 19, 1, 48, 0, "", 0,
       [](const CPipe& p) { EXPECT_FLOAT_EQ(p.NonCylinderDimension2(), 48); }},
      {"wetted perimeter of a duct", duct, 19, 1, 48, 0, "", 3, none},
      {"fixed K", plain, 20, 1, 2.5f, 0, "", 0,
       [](const CPipe& p) {
         EXPECT_EQ(p.PipeLossString(), "800:1:2.5:-1");
         EXPECT_FLOAT_EQ(p.Losses, 2.5f);
       }},
      {"fixed K of 0", plain, 20, 1, 0, 0, "", 4, none},
      {"ignored identifier", plain, 14, 1, 5, 0, "", 0, none},
      {"ignored identifier 25", plain, 25, 1, 5, 0, "", 0, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CPipe& p = c.make();
    p.DesignFactorLosses = 1;
    p.DesignFactorHeatTransfer = 1;
    p.DesignFactor = 1;
    p.ScalingFactor = 5;
    EXPECT_EQ(p.ChangePipeParams(c.id, c.code, c.value, c.intValue, c.text), c.result);
    c.check(p);
  }
}

TEST_F(PipeParamChangeTest, RoughnessReachesTheSolverCopyAndTheRoughnessInFeet) {
  // Absolute roughness taken from the library's data set, then changed.
  CPipe& p = LibraryPipe();
  ASSERT_FLOAT_EQ(p.Roughness(), 0.0018f);
  EXPECT_EQ(p.ChangePipeParams(30, 1, 0.006f, 0, ""), 0);
  EXPECT_FLOAT_EQ(p.Roughness(), 0.006f);
  EXPECT_FLOAT_EQ(p.RoughnessSelect(1), 0.006f);
  EXPECT_NEAR(p.eps(), 0.0005, 1e-9);
  // The value is the user's own now: a refresh of the geometry (as before
  // every run) keeps it instead of reloading the data set's value.
  EXPECT_EQ(p.RoughnessDB(), "None");
  p.ResetPipeIDandArea();
  EXPECT_FLOAT_EQ(p.Roughness(), 0.006f);
  EXPECT_FLOAT_EQ(p.RoughnessSelect(1), 0.006f);
  EXPECT_NEAR(p.eps(), 0.0005, 1e-9);

  // By percentage, on a pipe with its own value.
  CPipe& own = PlainPipe();
  own.SetRoughnessUnits("inches");
  own.SetRoughness(0.0024f);
  EXPECT_EQ(own.ChangePipeParams(30, 3, -50, 0, ""), 0);
  EXPECT_NEAR(own.eps(), 0.0001, 1e-9);

  // Absolute roughness without units cannot be a length.
  CPipe& noUnits = PlainPipe();
  EXPECT_EQ(noUnits.ChangePipeParams(30, 1, 0.002f, 0, ""), 4);
  EXPECT_EQ(noUnits.Roughness(), 0.0f);
}

TEST_F(PipeParamChangeTest, FrictionModelsWithoutUnitsAcceptTheirValue) {
  struct Case {
    int16_t model;
    float value;
    int32_t result;
    double eps;  // < 0: left as it was
  };
  // A relative roughness scales with the solver's diameter (0.5 ft).
  const Case cases[] = {{1, 0.001f, 0, 0.0005}, {3, 120, 0, -1}, {4, 0.02f, 0, -1}, {1, 0, 4, -1},
                        {2, 1, 3, -1},          {5, 1, 3, -1},   {7, 1, 3, -1},    {9, 1, 3, -1},
                        {10, 1, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    CPipe& p = PlainPipe();
    p.SetRoughnessType(c.model);
    ASSERT_EQ(p.RoughnessUnits(), "None");
    const float eps0 = p.eps();
    EXPECT_EQ(p.ChangePipeParams(30, 1, c.value, 0, ""), c.result);
    const bool stored = c.result == 0 && c.model != 10;
    EXPECT_FLOAT_EQ(p.Roughness(), stored ? c.value : 0.0f);
    EXPECT_FLOAT_EQ(p.RoughnessSelect(1), stored ? c.value : 0.0f);
    if (c.eps >= 0) {
      EXPECT_NEAR(p.eps(), c.eps, 1e-9);
    } else {
      EXPECT_EQ(p.eps(), eps0);
    }
  }
}

}  // namespace
}  // namespace korvi
