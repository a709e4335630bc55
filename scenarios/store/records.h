#pragma once
//! \file records.h
//! \brief The program-wide settings records that a scenario stores as
//! sections and keeps two copies of (the parent chain's and its own): the
//! solution control, cost settings and optimization control records (the
//! goal seek and control record has the optimization layout), with their
//! application defaults.  The extended-time control record is
//! korvi::TransientControlRecord (common/support/transient_control.h).
//!
//! 16-bit Booleans are held as bool and written -1/0 or True/False as each
//! section's keys say.  Unit fields hold a unit name; "None" means not given.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/support/transient_control.h"

namespace korvi {

//! Field-by-field equality of two extended-time control records.
bool operator==(const TransientControlRecord& a, const TransientControlRecord& b);

//! Settings of the steady-state solver (the live record is SolutionControl).
struct SolutionControlRecord {
  int16_t MatrixMethod = 0;       //!< 0, 1 or 2
  float GSRelax = 0.0f;           //!< kept with the settings only
  int32_t AutoDetect = 100;       //!< iteration span of the relaxation detection
  int16_t Method = 5;             //!< pipe solution method, 2 to 7
  float MachSize = 0.01f;         //!< Mach number increment
  float Segments = 2.0f;          //!< segments per pipe, or a length in SegmentUnits
  std::string SegmentUnits = "None";
  float IsothermalTemp = 0.0f;
  std::string IsothermalTempUnits = "None";
  float IsothermalTempDegR = 0.0f;  //!< deg R; worked out by the run set-up, never stored
  bool UsePipeIsothermal = false;
  bool UseLumpedMethodToInitialize = false;
  int16_t PresTolType = 1;
  int16_t PresAbsTolType = 0;
  float PresAbsTol = 0.0f;
  std::string PresAbsTolUnits = "None";
  float PresRelTol = 0.0001f;
  bool Exhaustive = true;
  int16_t FlowTolType = 1;
  int16_t FlowAbsTolType = 0;
  float FlowAbsTol = 0.0f;
  std::string FlowAbsTolUnits = "None";
  float FlowRelTol = 0.0001f;
  int16_t EnthTolType = 1;
  float EnthAbsTol = 0.0f;
  std::string EnthAbsTolUnits = "None";
  float EnthRelTol = 0.0001f;
  int16_t ConsTolType = 1;
  float ConsAbsTol = 0.0f;
  std::string ConsAbsTolUnits = "None";
  float ConsRelTol = 0.0001f;
  int16_t RelaxationType = 0;      //!< 0 automatic, 1 fixed
  float FlowRelaxation = 1.0f;
  float PresRelaxation = 1.0f;
  float ResistRelaxation = 1.0f;
  int16_t AutoRelax = 0;           //!< -1 on, 0 off
  int32_t MaximumIterations = 1000000;
  int32_t MaximumLocalIterations = 500;
  int32_t SolverNonProgress = 200;
  int16_t MaxLocalIterationRetries = 3;
  int16_t NumInternalSectionsSimplied = 10;
  float LocalIterationTolerance = 50.0f;
  float TempLimitUpper = -10000.0f;  //!< -10000: no limit
  float TempLimitLower = -10000.0f;
  std::string TempLimitUnits = "None";
  float PresLimitUpper = -10000.0f;
  float PresLimitLower = -10000.0f;
  std::string PresLimitUnits = "None";
  bool EnergyBalance = true;
  bool FlowBalance = true;
  bool ConcentrationBalance = true;
  int16_t KeepIterationHistory = 0;

  bool operator==(const SolutionControlRecord&) const = default;
};

//! Application defaults of a solution control record; the codes of the
//! parameter preferences' "HGL/Pressure" and "Flow Rate" kinds are passed
//! in.  GSRelax, the four absolute tolerances, IsothermalTempDegR and
//! AutoRelax keep their values.
void LoadSolutionControlDefaults(SolutionControlRecord& record, int16_t pressureKindCode = 0,
                                 int16_t flowKindCode = 0);

//! Cost settings (the live record is CostSettings).
struct CostSettingsRecord {
  int16_t CostLevel = 0;           //!< 0 no costing
  int32_t CostDataType = 10;       //!< 10 monetary, 11 engineering, 12 non-monetary
  int16_t NumberOfCostTypes = 0;   //!< at most 10
  std::array<int32_t, 11> CostTypes{};  //!< ids in 1..NumberOfCostTypes
  float SystemLife = 0.0f;
  std::string SystemLifeUnits = "None";
  float InterestRate = 0.0f;
  float InflationRate = 0.0f;
  std::string RateUnits = "years";
  float MaxInitialCost = -1.0f;
  std::string MaxInitialCostUnits = "None";
  int16_t EnergyCostSource = 1;    //!< 0: from a connected energy cost database
  float EnergyCost = 0.0f;
  std::string EnergyCostUnits = "None";
  std::string EnergyCostPerUnits = "None";
  bool WarnPipeSubCosts = true;
  std::string CostOutputUnits = "None";  //!< no section carries it

  bool operator==(const CostSettingsRecord&) const = default;
};

//! Defaults of a cost settings record; SystemLife and CostTypes keep their
//! values.
void SetDefaultCostSettings(CostSettingsRecord& record);

//! One parameter of the optimizers.
struct OptParamEntry {
  int16_t TargetIndex = 0;
  int16_t ParamKind = 0;  //!< 0 optimizer integer, 1 optimizer real, 2 program integer, 3 program real
  double ParamValue = 0.0;
  std::string ParamName;

  bool operator==(const OptParamEntry&) const = default;
};

//! Optimization control settings (the live records OptimizationControl and
//! GSCControl).  GradientInfo and GeneticInfo are indexed from 0 with slot 0
//! unused, so that entry i is GradientInfo[i].
struct OptimizationControlRecord {
  int16_t GeneralStrategy = 0;
  int16_t OptimizationLevel = 0;   //!< 0 none ... 5 discrete optimization
  int16_t Method = 1;
  int16_t MinMaxFlag = 0;
  int32_t ObjectiveCategory = 10;
  int16_t NumberOfObjectiveCostTypes = 0;
  std::array<int32_t, 11> ObjectiveCostTypes{};
  int16_t DependentDesign = 0;
  int16_t Perturbation = 0;
  int16_t NumGradientInfo = 0;
  std::vector<OptParamEntry> GradientInfo{1};
  int16_t NumGeneticInfo = 0;
  std::vector<OptParamEntry> GeneticInfo{1};

  bool operator==(const OptimizationControlRecord&) const = default;
};

//! Sizes the tables to 24 gradient and 12 genetic entries with their kinds,
//! targets, names and default values.  \p keepSettings keeps the level,
//! objective and dependent design; \p secondSet and \p goalSeek change a few
//! gradient defaults.
void SetDefaultOptimizationControl(OptimizationControlRecord& record, bool keepSettings, bool secondSet,
                                   bool goalSeek);

//! The goal seek and control record's defaults (first and goal seek flags).
inline void SetDefaultGSCControl(OptimizationControlRecord& record) {
  SetDefaultOptimizationControl(record, true, false, true);
}

//! One fluid of the system properties as the scenario store keeps it: its
//! record line (CFluid::BuildData) with the values the sections compare.
struct ScenarioFluid {
  std::string Record;          //!< the fluid's record line; empty for a new fluid
  std::string Fluidname = "None";
  std::string FluidNameAlias = "None";
  int16_t FluidType = 1;
  float Z = 0.0f;
  int16_t StateModel_NOTUSED = 0;
  int16_t EnthalpyModel_NOTUSED = 0;

  bool operator==(const ScenarioFluid&) const = default;
};

//! The fluid and system property settings (the live record is SystemData).
struct SystemPropertiesRecord {
  float Density = 0.0f;
  std::string DensityUnits = "None";
  float Viscosity = 0.0f;
  std::string ViscosityUnits = "None";
  float Temperature = 0.0f;
  std::string TemperatureUnits = "None";
  float AtmPressurePsia = 14.696f;
  float AtmPressure = 1.0f;
  std::string AtmPressureUnits = "atm";
  float Gravity = 1.0f;
  int16_t PropertyVariation = 0;
  float ReTransLam = 2300.0f;
  float ReTransTurb = 4000.0f;
  int16_t FractionUnitsType = 1;
  int16_t InterpolationType = 2;
  int16_t FluidPropertyMethod = 1;  //!< 1 own library, 2 and 3 Chempak, 4 steam
  int16_t FluidCount = 0;
  std::vector<ScenarioFluid> Fluids{ScenarioFluid{}};  //!< Fluids[i - 1] is fluid i
  int32_t StateModel = 5;
  int32_t EnthalpyModel = 2;
  int16_t GammaAccuracy = 1;
  int16_t SonicAccuracy = 2;
  int16_t GammaSource = 0;
  float GammaUser = 0.0f;
  float ZUser = 0.0f;
  int16_t AccelerationSource = 0;
  float StdTemperature = 60.0f;
  std::string StdTemperatureUnits = "deg. F";
  float StdPressure = 14.696f;
  std::string StdPressureUnits = "psia";
  int16_t ChempakPhase = 0;

  bool operator==(const SystemPropertiesRecord&) const = default;
};

//! Defaults of a system properties record.
void LoadSystemPropertiesDefaults(SystemPropertiesRecord& record);

}  // namespace korvi
