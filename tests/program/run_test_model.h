#pragma once
// Models for the run tests, drawn in code on the open model of the
// program's model host and taken through a model file: tanks, branches and
// assigned flows of air joined by pipes of one size with an entered
// friction factor, and the run settings of the current scenario (perfect
// air, ideal gas, a pipe method, tight tolerances).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/support/app_context.h"
#include "files/model_file.h"
#include "files/open_commands.h"
#include "fluids/fluid.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "program/program_model.h"
#include "scenarios/store/records.h"
#include "scenarios/store/scenario_program.h"

namespace korvi::testing {

inline constexpr double kGamma = 1.4;
inline constexpr double kR = 1.9858532979618 / 28.97;  // Btu/(lbm R)
inline constexpr double kD = 0.5;                       // ft
inline constexpr double kL = 100.0;                     // ft
inline constexpr float kF = 0.02f;                      // Darcy friction factor

// Air as a perfect gas of constant specific heats, as a fluid record line.
inline ScenarioFluid PerfectAir() {
  CFluid f;
  f.FluidType = fluid_type::Library;
  f.Fluidname = "Air";
  f.MolecularWeight = 28.97f;
  f.TemperatureUnits = "deg. R";
  f.SpecificHeatUnits = "Btu/lbm-R";
  f.SetSpecificHeatConstant(0, static_cast<float>(kR * kGamma / (kGamma - 1.0)));
  f.ViscosityUnits = "centipoise";
  f.SetViscosityConstant(0, 0.018f);
  f.ThermalConductivityUnits = "Btu/hr-ft-R";
  f.SetThermalConductivityConstant(0, 0.015f);
  f.RefTemp = 459.67f;
  f.RefEnthalpy = 0.0f;
  f.RefEnthalpyUnits = "Btu/lbm";
  ScenarioFluid s;
  s.Record = f.BuildData();
  s.Fluidname = "Air";
  s.FluidType = fluid_type::Library;
  return s;
}

//! Draws run models on the open model of \p host and saves them in
//! \p folder.
struct RunModelBuilder {
  RunModelBuilder(AppContext& a, ProgramModelHost& h, std::filesystem::path f) : app(a), host(h), folder(std::move(f)) {}
  AppContext& app;
  ProgramModelHost& host;
  std::filesystem::path folder;

  ProgramModel& Model() { return host.Model(); }

  CJctCommon& Jct(int16_t type, int16_t number) {
    CJctCommon& j = *Model().Junctions().AddNewJunction(type);
    j.SetNumber(number);
    j.SetElevationUnits("feet");
    return j;
  }
  CJctCommon& Tank(int16_t number, float psia) {
    CJctCommon& j = Jct(JctTypeNum::Tank, number);
    CJctTank& t = *j.JTank();
    t.SurfacePressure = psia;
    t.SurfacePressureUnits = "psia";
    t.Temperature = 60.0f;
    t.TemperatureUnits = "deg. F";
    t.Fluidname = "Air";
    return j;
  }
  CJctCommon& Branch(int16_t number) { return Jct(JctTypeNum::Branch, number); }
  CJctCommon& Flow(int16_t number, float lbmPerSec) {
    CJctCommon& j = Jct(JctTypeNum::FlowKnown, number);
    CJctFlowKnown& f = *j.JFlowKnown();
    f.FlowType = 1;
    f.SetFlow(lbmPerSec);
    f.FlowUnits = "lbm/sec";
    f.Fluidname = "Air";
    f.Temperature = 60.0f;
    f.TemperatureUnits = "deg. F";
    return j;
  }
  CJctCommon& JctNumbered(int16_t number) {
    return *Model().Junctions().Junction(Model().Junctions().GetJctIndexFromNumber(number));
  }
  // A pipe of kD ft inner diameter and kL ft from junction `from` to `to`
  // with an entered friction factor kF.
  CPipe& Pipe(int16_t number, int16_t from, int16_t to) {
    CPipe& p = *Model().Pipes().AddNewPipe();
    p.UpdateTagOnly(number);
    p.ResizeVertices(2);
    p.SetXwksp(1, 1000.0f * from);
    p.SetYwksp(1, 0.0f);
    p.SetXwksp(2, 1000.0f * to);
    p.SetYwksp(2, 0.0f);
    p.SetID(static_cast<float>(kD));
    p.SetIDUnits("feet");
    p.SetLengthUnits("feet");
    p.AddLengthSegment(static_cast<float>(kL), 0.0f);
    p.SetRoughnessType(4);
    p.SetRoughness(kF);
    p.ResetPipeIDandArea();
    p.UpstreamJctLabel = from;
    p.DownstreamJctLabel = to;
    JctNumbered(from).AddPipe(static_cast<int16_t>(-number), false, false);
    JctNumbered(to).AddPipe(number, false, false);
    return p;
  }

  // The model goes to a file and comes back through the model host.
  void SaveAndReopen(const std::string& name) {
    const std::string path = (folder / name).string();
    app.ModelFilePath = path;
    ASSERT_TRUE(SaveInputFile(Model().Parts())) << "saving " << path;
    ASSERT_TRUE(OpenModelFile(app, host, path));
  }

  // The run settings of the current scenario: perfect air, ideal gas, the
  // pipe method and tight tolerances.
  void Settings(int16_t method) {
    ScenarioLiveRecords& r = Model().Records();
    LoadSystemPropertiesDefaults(r.SystemData);
    r.SystemData.FluidPropertyMethod = 1;
    r.SystemData.FluidCount = 1;
    r.SystemData.Fluids = {PerfectAir()};
    r.SystemData.StateModel = 3;
    r.SystemData.EnthalpyModel = 1;
    r.SystemData.GammaAccuracy = 2;
    r.SystemData.Gravity = 0.0f;
    LoadSolutionControlDefaults(r.SolutionControl);
    r.SolutionControl.Method = method;
    r.SolutionControl.IsothermalTemp = 60.0f;
    r.SolutionControl.IsothermalTempUnits = "deg. F";
    r.SolutionControl.PresRelTol = 1e-7f;
    r.SolutionControl.FlowRelTol = 1e-6f;
    r.SolutionControl.EnergyBalance = false;
    r.SolutionControl.ConcentrationBalance = false;
    r.AnalysisType = 1;
  }

  CPipe& P(int16_t number) { return *Model().Pipes().Pipe(Model().Pipes().GetPipeIndexFromNumber(number)); }
};

}  // namespace korvi::testing
