// Cross-section values of every geometry against hand values, the views
// (solver set, scaling, internal insulation, parallel pipes), and the
// friction value that follows the working diameter.

#include <gtest/gtest.h>

#include <functional>

#include "pipe_test_env.h"

namespace korvi {
namespace {

using testing::PipeEnv;
constexpr double kPi = 3.1415927;

class PipeGeometryTest : public ::testing::Test {
 protected:
  PipeEnv env;
};

TEST_F(PipeGeometryTest, EveryGeometryAgainstHandValues) {
  struct Case {
    const char* name;
    std::function<void(CPipe&)> set;
    double diameterFt;
    double areaFt2;
    double perimeterFt;
  };
  const double in = 1.0 / 12.0;
  const Case cases[] = {
      {"cylinder 2 in",
       [](CPipe& p) {
         p.SetID(2);
         p.SetIDUnits("inches");
       },
       2 * in, kPi / 4 * (2 * in) * (2 * in), kPi * 2 * in},
      {"annulus 4 in by 2 in",
       [](CPipe& p) {
         p.SetGeometry(PipeGeometry::CylindricalAnnulus);
         p.SetNonCylinderDimension1(4);
         p.SetNonCylinderDimension1Units("inches");
         p.SetNonCylinderDimension2(2);
         p.SetNonCylinderDimension2Units("inches");
       },
       2 * in, kPi / 4 * (16 - 4) * in * in, kPi * (4 + 2) * in},
      {"noncylindrical 10 in2, 12 in",
       [](CPipe& p) {
         p.SetGeometry(PipeGeometry::NoncylindricalPipe);
         p.SetNonCylinderDimension1(10);
         p.SetNonCylinderDimension1Units("inches2");
         p.SetNonCylinderDimension2(12);
         p.SetNonCylinderDimension2Units("inches");
       },
       4 * (10.0 / 144) / 1.0, 10.0 / 144, 1.0},
      {"helical tube 1 in on a 10 in coil",
       [](CPipe& p) {
         p.SetGeometry(PipeGeometry::HelicalTube);
         p.SetID(1);
         p.SetIDUnits("inches");
         p.SetNonCylinderDimension1(10);
         p.SetNonCylinderDimension1Units("inches");
       },
       in, kPi / 4 * in * in, kPi * in},
      {"duct 2 ft by 1 ft",
       [](CPipe& p) {
         p.SetGeometry(PipeGeometry::RectangularDuct);
         p.SetNonCylinderDimension1(2);
         p.SetNonCylinderDimension1Units("feet");
         p.SetNonCylinderDimension2(1);
         p.SetNonCylinderDimension2Units("feet");
       },
       4.0 * 2 / 6, 2.0, 6.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPipe& p = *env.pipes.AddNewPipe();
    c.set(p);
    p.UpdateFlowGeometry(DiaView::Model, false);
    for (int32_t view : {DiaView::Model, DiaView::Solver, DiaView::ModelNet, DiaView::SolverNet}) {
      EXPECT_NEAR(p.IDFeet(view), c.diameterFt, 1e-6 * c.diameterFt) << "view " << view;
      EXPECT_NEAR(p.Area(view), c.areaFt2, 2e-6 * c.areaFt2) << "view " << view;
      EXPECT_NEAR(p.Perimeter(view), c.perimeterFt, 2e-6 * c.perimeterFt) << "view " << view;
    }
  }
}

TEST_F(PipeGeometryTest, HelicalTubeCoilRatioAndMissingCoilUnits) {
  CPipe& p = *env.pipes.AddNewPipe();
  p.SetGeometry(PipeGeometry::HelicalTube);
  p.SetID(1);
  p.SetIDUnits("inches");
  p.SetNonCylinderDimension1(10);
  p.SetNonCylinderDimension1Units("inches");
  EXPECT_NEAR(p.Coil_D_Ratio(), 0.1f, 1e-7);
  CPipe& q = *env.pipes.AddNewPipe();
  q.SetGeometry(PipeGeometry::HelicalTube);
  q.SetID(1);
  q.SetIDUnits("inches");
  q.UpdateFlowGeometry(DiaView::Model, false);
  EXPECT_EQ(q.Area(0), 0.0f);
  EXPECT_EQ(q.IDFeet(1), 0.0);
  EXPECT_NEAR(q.IDFeet(0), 1.0 / 12, 1e-7);
}

TEST_F(PipeGeometryTest, ParallelPipesScalingAndMissingUnits) {
  CPipe& p = *env.pipes.AddNewPipe();
  p.SetID(2);
  p.SetIDUnits("inches");
  p.UpdateFlowGeometry(0, false);
  const float a = p.Area(0);
  EXPECT_NEAR(p.IDFeet(0), 0.1666667, 1e-6);
  p.SetNumParallelPipes(3);
  EXPECT_FLOAT_EQ(p.Area(0), 3 * a);
  EXPECT_NEAR(p.Perimeter(0), 3 * kPi * 2 / 12, 1e-5);
  EXPECT_NEAR(p.IDFeet(0), 0.1666667, 1e-6);
  p.SetNumParallelPipes(0);
  EXPECT_EQ(p.NumParallelPipes(), 1);
  p.ScalingFactor = 10;
  EXPECT_NEAR(p.IDFeet(2), 0.9 * p.IDFeet(0), 1e-7);
  EXPECT_NEAR(p.Area(2), 0.81 * p.Area(0), 1e-7);
  EXPECT_NEAR(p.IDFeet(3), 0.9 * p.IDFeet(1), 1e-7);
  EXPECT_FLOAT_EQ(p.Area(1), a);
  EXPECT_EQ(p.IDFeet(7), 0.0);

  CPipe& z = *env.pipes.AddNewPipe();
  z.SetIDUnits("inches");
  z.SetID(0);
  z.SetID(3);
  z.SetID(0);
  EXPECT_EQ(z.IDUnits(), "None");
  EXPECT_EQ(z.IDFeet(0), 0.0);
  z.UpdateFlowGeometry(0, false);
  EXPECT_EQ(z.Area(0), 0.0f);
  EXPECT_EQ(z.Perimeter(0), 0.0f);
}

TEST_F(PipeGeometryTest, InternalInsulationReducesAndClamps) {
  CPipe& p = *env.pipes.AddNewPipe();
  p.SetID(1);
  p.SetIDUnits("inches");
  p.SetThicknessUnits("inches");
  CHTResistance& lining = *p.HTResistance(3);
  lining.Applied = true;
  lining.InternalResistanceFlag = true;
  lining.SetThickness(0.6f);
  p.UpdateFlowGeometry(0, false);
  bool clamped = false;
  EXPECT_FLOAT_EQ(p.NetHydraulicDiameterFeet(0, clamped), 0.001f);
  EXPECT_TRUE(clamped);
  clamped = false;
  EXPECT_NEAR(p.NetFlowAreaSqFeet(0, clamped), kPi / 4 * 1e-6, 1e-12);
  EXPECT_FALSE(clamped);
  EXPECT_TRUE(p.HasInternalInsulation());

  lining.SetThickness(0.1f);
  p.UpdateFlowGeometry(0, false);
  clamped = false;
  EXPECT_NEAR(p.IDFeet(2), (1.0 - 0.2) / 12, 1e-6);
  EXPECT_NEAR(p.IDFeet(3), (1.0 - 0.2) / 12, 1e-6);
  EXPECT_NEAR(p.Area(3), kPi / 4 * 0.8 * 0.8 / 144, 1e-8);
  EXPECT_NEAR(p.IDFeet(0), 1.0 / 12, 1e-7);
}

TEST_F(PipeGeometryTest, SolverSetForTheOptimizer) {
  CPipe& p = *env.pipes.AddNewPipe();
  p.SetGeometry(PipeGeometry::RectangularDuct);
  p.SetNonCylinderDimension1(2);
  p.SetNonCylinderDimension1Units("feet");
  p.SetNonCylinderDimension2(1);
  p.SetNonCylinderDimension2Units("feet");
  p.UpdateFlowGeometry(0, false);
  p.IDFeetSet(0.5, DiaView::Solver);
  EXPECT_FLOAT_EQ(static_cast<float>(p.DuctWidthFeet(1)), 0.5f);
  EXPECT_FLOAT_EQ(static_cast<float>(p.DuctHeightFeet(1)), 0.5f);
  EXPECT_FLOAT_EQ(p.Area(1), 0.25f);
  EXPECT_FLOAT_EQ(static_cast<float>(p.DuctWidthFeet(0)), 2.0f);
  EXPECT_FLOAT_EQ(p.Area(0), 2.0f);
  p.ResetPipeIDandArea();
  EXPECT_FLOAT_EQ(p.Area(1), 2.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(p.DuctWidthFeet(1)), 2.0f);
}

TEST_F(PipeGeometryTest, EndJunctionsHearOfAChangedArea) {
  testing::FakeJunctions jcts;
  jcts.jcts = {{1, 0, 0, {}}, {2, 5000, 0, {}}};
  env.ctx.Junctions = &jcts;
  CPipe& p = *env.pipes.AddNewPipe();
  p.UpstreamJctLabel = 1;
  p.DownstreamJctLabel = 2;
  p.SetID(2);
  p.SetIDUnits("inches");
  p.UpdateFlowGeometry(0, false);
  EXPECT_EQ(jcts.areaNotices, 2);
  EXPECT_EQ(p.UpstreamJctIndex, 1);
  p.UpdateFlowGeometry(0, false);  // nothing changed
  EXPECT_EQ(jcts.areaNotices, 2);
  p.UpdateFlowGeometry(0, true);
  EXPECT_EQ(jcts.areaNotices, 4);
  p.SetGeometry(PipeGeometry::CylindricalPipe);  // the same code again
  EXPECT_EQ(jcts.areaNotices, 4);
}

// A relative roughness is a fraction of the working diameter: the absolute
// value the solver uses follows every change of that diameter.
TEST_F(PipeGeometryTest, RelativeRoughnessFollowsTheWorkingDiameter) {
  CPipe& p = *env.pipes.AddNewPipe();
  p.SetID(6);
  p.SetIDUnits("inches");
  p.SetRoughnessType(1);
  p.SetRoughness(0.001f);
  EXPECT_FLOAT_EQ(p.eps(), 0.0005f);
  struct Step {
    const char* what;
    std::function<void(CPipe&)> change;
    float epsFt;
  };
  const Step steps[] = {
      {"new inner diameter", [](CPipe& q) { q.SetID(12); }, 0.001f},
      {"new diameter units", [](CPipe& q) { q.SetIDUnits("feet"); }, 0.012f},
      {"optimizer's trial diameter", [](CPipe& q) { q.IDFeetSet(0.25, DiaView::Solver); }, 0.00025f},
      {"reset to the model set", [](CPipe& q) { q.ResetPipeIDandArea(); }, 0.012f},
  };
  for (const Step& s : steps) {
    s.change(p);
    EXPECT_FLOAT_EQ(p.eps(), s.epsFt) << s.what;
  }
  p.SetRoughnessType(0);
  p.SetRoughness(0.0018f);
  p.SetRoughnessUnits("inches");
  EXPECT_FLOAT_EQ(p.eps(), 0.00015f);
  p.SetID(2);
  EXPECT_FLOAT_EQ(p.eps(), 0.00015f);  // an absolute roughness stays
  EXPECT_FLOAT_EQ(p.RoughnessSelect(5), 0.0f);
  EXPECT_EQ(p.RoughnessUnitsSelect(5), "");
}

}  // namespace
}  // namespace korvi
