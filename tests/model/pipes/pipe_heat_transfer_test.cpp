// Heat-transfer settings, their caches in internal units, the radial order
// of the layers, layer completeness, and the conductivity table of a run.

#include <gtest/gtest.h>

#include "model/database_source_types.h"
#include "model/pipes/mat_ins_thermal_props.h"
#include "model/pipe_library/pipe_library.h"
#include "pipe_test_env.h"

namespace korvi {
namespace {

using testing::PipeEnv;

class PipeHeatTransferTest : public ::testing::Test {
 protected:
  PipeEnv env;
};

TEST_F(PipeHeatTransferTest, CachesFollowTheSetters) {
  auto p = env.NewPipe();
  p->SetHeatTransferModel(2);
  p->HTResistance(1)->Applied = true;
  p->HTResistance(1)->ConvectionCoeff = 10;
  p->HTResistance(6)->Applied = true;
  p->HTResistance(6)->ConvectionCoeff = 2;
  p->SetU_Units("Btu/hr-ft2-R");
  EXPECT_FLOAT_EQ(p->InternalConvectionCoefUser(), 10);
  EXPECT_FLOAT_EQ(p->AmbientConvectionCoef(), 2);
  p->HTResistance(1)->ConvectionCoeff = 0;
  p->SetU_Units("Btu/hr-ft2-R");
  EXPECT_EQ(p->InternalConvectionCoefUser(), -1.0f);
  EXPECT_FLOAT_EQ(p->AmbientConvectionCoef(), 2);

  auto flux = env.NewPipe();
  flux->SetU(2);
  flux->SetU_Units("Btu/s-ft2");
  flux->SetHeatTransferModel(3);
  EXPECT_EQ(flux->PipeHeatFlux(), -1.0f);  // set while the model was 0
  flux->SetU(2);
  EXPECT_FLOAT_EQ(flux->PipeHeatFlux(), 2.0f);

  auto iso = env.NewPipe();
  iso->SetHeatTransferModel(1);
  iso->SetAmbientTemperature(60);
  iso->SetAmbientTemperatureUnits("deg. F");
  EXPECT_NEAR(iso->AmbientTemperatureDegR(), 519.67f, 1e-3);
  EXPECT_NEAR(iso->IsothermalTemperatureDegR(), 519.67, 1e-3);
  env.ctx.Solution.Method = 7;
  env.ctx.Solution.IsothermalTempDegR = 600;
  EXPECT_EQ(iso->IsothermalTemperatureDegR(), 600.0);
  env.ctx.Solution.UsePipeIsothermal = true;
  EXPECT_NEAR(iso->IsothermalTemperatureDegR(), 519.67, 1e-3);
}

TEST_F(PipeHeatTransferTest, RadialOrderOfTheLayers) {
  struct Case {
    std::vector<int16_t> internal;
    std::array<int16_t, 6> order;
  };
  const Case cases[] = {{{}, {1, 2, 3, 4, 5, 6}},
                        {{3}, {1, 3, 2, 4, 5, 6}},
                        {{4}, {1, 4, 3, 2, 5, 6}},
                        {{3, 4}, {1, 4, 2, 3, 5, 6}}};
  for (const Case& c : cases) {
    auto p = env.NewPipe();
    for (int16_t i : c.internal) p->HTResistance(i)->InternalResistanceFlag = true;
    p->UpdateHTResistanceOrder();
    for (int pos = 1; pos <= 6; ++pos) EXPECT_EQ(p->HTResistanceOrder(pos), c.order[pos - 1]) << pos;
    EXPECT_EQ(p->HTResistanceOrder(7), 0);
  }
  auto p = env.NewPipe();
  p->ClearHTResistance(0);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(p->HTResistance(i)->BuildData(), "0,1,0");
}

TEST_F(PipeHeatTransferTest, LayerCompleteness) {
  struct Case {
    const char* what;
    int16_t type;
    std::function<void(CHTResistance&)> set;
    bool defined;
  };
  const Case cases[] = {
      {"not applied", 2, [](CHTResistance&) {}, true},
      {"film by correlation", 1, [](CHTResistance& l) { l.Applied = true; l.ConductivitySourceType = 1; }, true},
      {"film without coefficient", 1, [](CHTResistance& l) { l.Applied = true; }, false},
      {"wall without thickness", 2, [](CHTResistance& l) { l.Applied = true; l.Conductivity = 20; }, false},
      {"wall complete", 2,
       [](CHTResistance& l) {
         l.Applied = true;
         l.Conductivity = 20;
         l.SetThickness(0.2f);
       },
       true},
      {"external film", 6, [](CHTResistance& l) { l.Applied = true; l.ConvectionCoeff = 3; }, true},
  };
  for (const Case& c : cases) {
    CHTResistance l;
    l.ResistanceType = c.type;
    c.set(l);
    EXPECT_EQ(l.IsHTResistanceDefined(nullptr), c.defined) << c.what;
  }
}

TEST_F(PipeHeatTransferTest, ConductivityTableOfARun) {
  FixedDatabaseSourceTypes databases{DBSource::Internal};
  PipeLibrary library(databases, &env.conv);
  env.ctx.Library = &library;
  CPipeMaterial& steel = *library.PipeMaterial(library.AppendMaterial("Steel", 0, 1));
  steel.TemperatureUnits = "deg. F";
  steel.SetPropertyUnits(1, "Btu/hr-ft-R");
  steel.SetCurveFitType(1, 1);
  steel.SetNumCurveFitConsts(1, 2);
  steel.SetCurveFitConstant(1, 0, 1.0f);
  steel.SetCurveFitConstant(1, 1, 0.01f);
  CPipeMaterial& bare = *library.PipeMaterial(library.AppendMaterial("Bare", 0, 1));
  bare.SetCurveFitType(1, 1);
  bare.SetNumCurveFitConsts(1, 1);

  auto convective = [this](const char* material) {
    CPipe& p = *env.pipes.AddNewPipe();
    p.SetHeatTransferModel(2);
    p.ConductivityUnits = "Btu/hr-ft-R";
    p.Material = material;
    p.HTResistance(2)->Applied = true;
    p.HTResistance(2)->ConductivitySourceType = 1;
    p.HTResistance(3)->Applied = true;
    p.HTResistance(3)->Conductivity = 0.5f;
    return &p;
  };
  CPipe* a = convective("Steel");
  CPipe* b = convective("Steel");
  CPipe* c = convective("Bare");
  CPipe* d = convective("Bare");
  CPipe& noUnits = *env.pipes.AddNewPipe();
  noUnits.SetHeatTransferModel(2);

  env.messages.Expect("No thermal conductivity data exists for the Bare pipe material");
  env.messages.Expect("Pipe " + std::to_string(noUnits.Number()) + "\r\n\r\nThe run treats it as adiabatic");
  CMatInsThermalProps table;
  env.ctx.WallThermalProps = &table;
  table.SetupObj(env.pipes);
  EXPECT_TRUE(env.messages.AllShown());
  EXPECT_EQ(env.messages.Boxes().size(), 2u);  // once per material, once for the pipes without units
  EXPECT_EQ(table.Count(), 2);
  EXPECT_EQ(a->WallConductivityIndex(2), b->WallConductivityIndex(2));
  EXPECT_NEAR(a->WallConductivity(2, 559.67), 2.0f, 1e-5);
  EXPECT_FLOAT_EQ(a->WallConductivity(3, 559.67), 0.5f);
  EXPECT_EQ(c->WallConductivity(2, 559.67), 0.0f);
  EXPECT_EQ(d->WallConductivityIndex(2), c->WallConductivityIndex(2));
  EXPECT_EQ(a->WallConductivity(4, 559.67), 0.0f);  // not applied
  EXPECT_EQ(a->SolverHeatTransferModel(), 2);
  EXPECT_EQ(TemperatureUnitCode("DEG. k"), 3);
  EXPECT_NEAR(TemperatureFromDegR(491.67f, 1), 0.0f, 1e-4);
  EXPECT_EQ(TemperatureFromDegR(100.0f, 5), 0.0f);
}

TEST_F(PipeHeatTransferTest, ConvectivePipeWithoutConductivityUnitsIsAdiabaticOnlyForTheRun) {
  CPipe& noUnits = *env.pipes.AddNewPipe();
  noUnits.UpdateTagOnly(3);
  noUnits.SetHeatTransferModel(2);
  CPipe& isothermal = *env.pipes.AddNewPipe();
  isothermal.UpdateTagOnly(4);
  isothermal.SetHeatTransferModel(1);
  const std::string label = "Pipe 3";

  env.messages.Expect(label);
  CMatInsThermalProps table;
  table.SetupObj(env.pipes);
  EXPECT_TRUE(env.messages.AllShown());
  EXPECT_EQ(env.messages.Boxes().back().text.find("Pipe 4"), std::string::npos);
  EXPECT_EQ(noUnits.SolverHeatTransferModel(), 0);
  EXPECT_EQ(isothermal.SolverHeatTransferModel(), 1);
  // The model keeps the user's choice, and so does the file saved from it.
  EXPECT_EQ(noUnits.HeatTransferModel(), 2);
  auto saved = env.NewPipe();
  saved->ParseData(noUnits.BuildData(), 0.0f);
  EXPECT_EQ(saved->HeatTransferModel(), 2);

  // The refresh before the next design of an optimization does not repeat
  // the message; a new run's table tells it again.
  table.SetupObj(env.pipes);
  EXPECT_EQ(env.messages.Boxes().size(), 1u);
  EXPECT_EQ(noUnits.SolverHeatTransferModel(), 0);
  env.messages.Expect(label);
  CMatInsThermalProps nextRun;
  nextRun.SetupObj(env.pipes);
  EXPECT_TRUE(env.messages.AllShown());

  // With units the pipe is convective for the solver again.
  noUnits.ConductivityUnits = "Btu/hr-ft-R";
  nextRun.SetupObj(env.pipes);
  EXPECT_EQ(noUnits.SolverHeatTransferModel(), 2);
}

TEST_F(PipeHeatTransferTest, TemperatureUnitCodes) {
  EXPECT_EQ(TemperatureUnitCode("DEG. k"), 3);
  EXPECT_NEAR(TemperatureFromDegR(491.67f, 1), 0.0f, 1e-4);
  EXPECT_EQ(TemperatureFromDegR(100.0f, 5), 0.0f);
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

class OriginRecorder : public DataOriginSink {
 public:
  std::vector<std::pair<int16_t, int16_t>> marks;
  void SetDataOrigin(int16_t kind, int16_t slot, const std::string&) override { marks.emplace_back(kind, slot); }
};

TEST(PipeLayerScenarioTest, DeltaAndRebuildOfALayer) {
  struct Case {
    const char* parent;
    const char* mine;
  };
  const Case cases[] = {{"2,1,-1,0.5,1,0,26", "2,1,-1,0.75,1,0,26"},
                        {"2,1,-1,0.5,1,0,26", "2,1,-1,0.5,1,0,26"},
                        {"6,1,-1,0,1,2", "3,1,-1,-1.5,1,2,Glass wool"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mine);
    int32_t ip = 1, pp = 1;
    int16_t source = 0;
    const std::string delta =
        CHTResistance::BuildConfigScenarioData(2, ip, c.mine, pp, c.parent, 0, source, "S", 0);
    EXPECT_EQ(source, std::string(c.mine) == c.parent ? 0 : 1);
    OriginRecorder origins;
    ip = 1;
    pp = 1;
    int16_t source2 = 0;
    const std::string full = CHTResistance::BuildConfigScenarioData(4, ip, delta.substr(1), pp, c.parent, 0, source2,
                                                                    "S", 0, &origins);
    EXPECT_EQ(full, std::string(",") + c.mine);
    EXPECT_EQ(origins.marks.empty(), std::string(c.mine) == c.parent);
    for (const auto& m : origins.marks) EXPECT_EQ(m, (std::pair<int16_t, int16_t>{2, 94}));
  }
  int32_t ip = 1, pp = 1;
  int16_t source = 0;
  EXPECT_EQ(CHTResistance::BuildConfigScenarioData(2, ip, "1,1,-1,1,0,10,9", pp, "", 0, source, "S", 1),
            ",1,1,-1,1,0,10");
  EXPECT_EQ(source, 1);
  EXPECT_EQ(pp, 1);  // the parent's line is not read
}

}  // namespace
}  // namespace korvi
