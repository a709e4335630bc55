#pragma once
// The sample models of data/examples, built through the program's own
// objects: a small gas network, a steam line with heat transfer and a
// looped network with a compressor and a control valve, each with a second
// scenario below the base scenario.

#include <string>

#include "files/model_sections.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/compressor/compressor_configuration.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model_file_env.h"

namespace korvi::testing {

struct ExampleModel {
  const char* fileName;
  void (*build)(ModelEnv&);
};

namespace examples {

const std::string kBase = "Base Scenario";

//! A pipe from junction \p from to junction \p to, placed between their icons.
inline CPipe& Connect(ModelEnv& e, int16_t number, int16_t from, int16_t to, float lengthFeet, float idFeet,
                      const std::string& name) {
  CJctCommon* a = e.JctByNumber(from);
  CJctCommon* b = e.JctByNumber(to);
  CPipe& p = e.AddPipe(number, a->ImageLeft() + 240, a->ImageTop() + 240, b->ImageLeft() + 240, b->ImageTop() + 240,
                       idFeet);
  p.SetName(name);
  p.AddLengthSegment(lengthFeet, 0.0f);
  a->AddPipe(static_cast<int16_t>(-number), true, false);
  b->AddPipe(number, true, false);
  return p;
}

inline CJctCommon& Place(ModelEnv& e, int16_t type, int16_t number, float left, float top, const std::string& name) {
  CJctCommon& j = e.AddJct(type, number);
  j.SetImageLeft(left);
  j.SetImageTop(top);
  j.SetName(name);
  j.SetElevation(0.0f);
  j.SetElevationUnits("feet");
  return j;
}

inline void Stored(ModelSection& s, std::vector<std::string> lines) {
  static_cast<StoredModelSection&>(s).SetLines(std::move(lines));
}

//! Commercial steel pipes (absolute roughness 0.00015 ft), lengths in feet.
inline void SteelPipes(ModelEnv& e) {
  for (int16_t i = 1; i <= e.pipes.PipeCount(); ++i) {
    CPipe& p = *e.pipes.Pipe(i);
    p.SetLengthUnits("feet");
    p.SetRoughnessType(0);
    p.SetRoughness(0.00015f);
    p.SetRoughnessUnits("feet");
  }
}
inline void TankAt(ModelEnv& e, int16_t number, float psia, float degF, const std::string& fluid) {
  CJctTank& t = *e.JctByNumber(number)->JTank();
  t.SurfacePressure = psia;
  t.SurfacePressureUnits = "psia";
  t.Temperature = degF;
  t.TemperatureUnits = "deg. F";
  t.Fluidname = fluid;
}
inline void PressureAt(ModelEnv& e, int16_t number, float psia, float degF, const std::string& fluid) {
  CJctPressureKnown& k = *e.JctByNumber(number)->JPresKnown();
  k.Pressure = psia;
  k.PressureUnits = "psia";
  k.Temperature = degF;
  k.TemperatureUnits = "deg. F";
  k.Fluidname = fluid;
}
inline void FlowAt(ModelEnv& e, int16_t number, float lbmPerSec, float degF, const std::string& fluid) {
  CJctFlowKnown& f = *e.JctByNumber(number)->JFlowKnown();
  f.FlowType = 1;
  f.SetFlow(lbmPerSec);
  f.FlowUnits = "lbm/sec";
  f.Temperature = degF;
  f.TemperatureUnits = "deg. F";
  f.Fluidname = fluid;
}

//! The boundary conditions, friction and equipment data that make each
//! example a model that runs (applied to the base scenario).
inline void CompleteForRunning(ModelEnv& e, const std::string& fileName) {
  SteelPipes(e);
  if (fileName == "example.krv") {
    TankAt(e, 1, 500.0f, 60.0f, "Methane");
    PressureAt(e, 3, 450.0f, 60.0f, "Methane");
    FlowAt(e, 4, 2.5f, 60.0f, "Methane");
  } else if (fileName == "steam_line.krv") {
    PressureAt(e, 1, 600.0f, 750.0f, "Steam");
    PressureAt(e, 3, 560.0f, 700.0f, "Steam");
  } else if (fileName == "looped_network.krv") {
    TankAt(e, 1, 100.0f, 60.0f, "Air");
    PressureAt(e, 7, 80.0f, 60.0f, "Air");
    CJctCompressor& c = *e.JctByNumber(2)->JCompressor();
    if (c.NumConfigs() == 0) c.AddPumpConfig();
    c.CurrentConfig = 1;
    CCompressorConfiguration* config = c.CompConfig(c.CurrentConfig);
    if (config != nullptr) {
      config->CurveFitType = 2;
      config->RawDataFileName = "RDS1";
    }
    c.PressureUnits = "psid";
    c.FlowUnits = "lbm/sec";
    CJctControlValve& v = *e.JctByNumber(6)->JControlValve();
    v.ControlType = 1;
    v.ControlValue = 82.0f;
    v.ControlUnits = "psia";
  }
}

//! Heat lost to the ambient at \p ambientR deg. R through an outside film
//! of \p u Btu/hr-ft2-R (the general heat-transfer model with that layer).
inline void LaggedToAmbient(CPipe& p, float ambientR, float u) {
  p.SetHeatTransferModel(2);
  p.SetAmbientTemperature(ambientR);
  p.SetAmbientTemperatureUnits("deg. R");
  p.ClearHTResistance(0);
  CHTResistance& film = *p.HTResistance(6);
  film.Applied = true;
  film.ResistanceType = 6;
  film.ConvectionCoeff = u;
  p.SetU_Units("Btu/hr-ft2-R");
}

inline void GasNetwork(ModelEnv& e) {
  Place(e, 2, 1, 1000, 1000, "Supply Tank");
  Place(e, 1, 2, 4000, 1000, "Header");
  Place(e, 4, 3, 7000, 1000, "Plant A");
  Place(e, 3, 4, 4000, 4000, "Plant B").JFlowKnown()->SetFlow(2.5f);
  Connect(e, 1, 1, 2, 1500.0f, 0.5f, "Main");
  Connect(e, 2, 2, 3, 800.0f, 0.333f, "Branch A");
  Connect(e, 3, 2, 4, 600.0f, 0.25f, "Branch B");
  e.tree->Scenario(1)->Notes = "Natural gas supply to two plants";
  CompleteForRunning(e, "example.krv");
  e.AddChild(kBase, "Winter Demand");
  e.Switch(kBase + "/Winter Demand");
  e.JctByNumber(4)->JFlowKnown()->SetFlow(4.0f);
  e.Switch(kBase);
}

inline void SteamLine(ModelEnv& e) {
  Place(e, 4, 1, 1000, 1000, "Boiler Header");
  Place(e, 8, 2, 5000, 1000, "Isolation Valve");
  Place(e, 4, 3, 9000, 1000, "Turbine Inlet");
  CPipe& p1 = Connect(e, 1, 1, 2, 2000.0f, 0.5f, "Steam Main");
  LaggedToAmbient(p1, 520.0f, 0.2f);
  CPipe& p2 = Connect(e, 2, 2, 3, 1200.0f, 0.5f, "Turbine Lead");
  LaggedToAmbient(p2, 520.0f, 0.2f);
  e.tree->Scenario(1)->Notes = "Superheated steam line with heat loss to ambient";
  CompleteForRunning(e, "steam_line.krv");
  e.AddChild(kBase, "Cold Day");
  e.Switch(kBase + "/Cold Day");
  e.PipeByNumber(1)->SetAmbientTemperature(470.0f);
  e.PipeByNumber(2)->SetAmbientTemperature(470.0f);
  e.Switch(kBase);
}

inline void LoopedNetwork(ModelEnv& e) {
  Place(e, 2, 1, 1000, 2000, "Suction Tank");
  Place(e, 17, 2, 3000, 2000, "Compressor");
  Place(e, 1, 3, 5000, 1000, "North Branch");
  Place(e, 1, 4, 5000, 3000, "South Branch");
  Place(e, 1, 5, 8000, 2000, "Loop Tee");
  Place(e, 9, 6, 10000, 2000, "Pressure Control");
  Place(e, 4, 7, 12000, 2000, "Delivery");
  e.JctByNumber(2)->JCompressor()->SetNominalEfficiency(80.0f);
  e.JctByNumber(6)->JControlValve()->SetID(0.25f);
  e.JctByNumber(6)->JControlValve()->SetIDUnits("feet");
  Connect(e, 1, 1, 2, 100.0f, 0.5f, "Suction");
  Connect(e, 2, 2, 3, 900.0f, 0.4f, "North Feed");
  Connect(e, 3, 3, 4, 900.0f, 0.4f, "South Feed");
  Connect(e, 4, 3, 5, 1200.0f, 0.4f, "North Run");
  Connect(e, 5, 4, 5, 1200.0f, 0.4f, "South Run");
  Connect(e, 6, 3, 4, 700.0f, 0.25f, "Cross Tie");
  Connect(e, 7, 5, 6, 300.0f, 0.5f, "To Control Valve");
  Connect(e, 8, 6, 7, 200.0f, 0.5f, "Delivery Line");
  e.tree->Scenario(1)->Notes = "Looped distribution behind a compressor with a pressure control valve";
  // The compressor's curve is a shared raw data set.
  const int16_t set = e.raw.CreateRawDataSet("RDS1");
  CRawDataSet* curve = e.raw.RawDataSet(set);
  curve->RefObjType = CRawDataSet::kJunctionObject;
  curve->XUnits = "lbm/sec";
  curve->ResetNumYGroups(1);
  curve->SetYUnits(1, "psid");
  const float pts[][2] = {{0.0f, 120.0f}, {5.0f, 110.0f}, {10.0f, 85.0f}, {15.0f, 40.0f}};
  for (const auto& pt : pts) curve->AddXYData(pt[0], pt[1], 1, CRawDataSet::kAppendPoint);
  e.raw.AddRawDataReference("RDS1", 2, 1, CRawDataSet::kJunctionObject);
  CompleteForRunning(e, "looped_network.krv");
  Stored(*e.sections.Annotations,
         {"NumberOfAnnotations =1", "Annotation1= 1,Compressor station,2600,1500,-1,0,0"});
  Stored(*e.sections.Groups, {"NumberOfGroups =1", "Group1= Loop,0,3,4,5,6,0"});
  e.AddChild(kBase, "Cross Tie Closed");
  e.Switch(kBase + "/Cross Tie Closed");
  e.PipeByNumber(6)->SetName("Cross Tie (closed)");
  e.Switch(kBase);
}

}  // namespace examples

inline const ExampleModel kExampleModels[] = {
    {"example.krv", examples::GasNetwork},
    {"steam_line.krv", examples::SteamLine},
    {"looped_network.krv", examples::LoopedNetwork},
};

}  // namespace korvi::testing
