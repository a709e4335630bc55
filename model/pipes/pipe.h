#pragma once
//! \class korvi::CPipe
//! \brief One pipe of the network: identity and junction connections, drawn
//! path and label settings, cross-section in five geometries with its caches
//! in feet (model and solver sets), length segments and elevations, link to
//! the material library by name, friction data, fittings, heat-transfer
//! settings and layers, design limits and constraints, optimization and cost
//! data, the results of the last run and its one-line record.
//!
//! Values with units are kept as entered (value and unit name, "None" when
//! unset) and as caches in internal units (ft, ft2, deg. R, Btu/hr-ft2-R,
//! Btu/s-ft2), refreshed by the setters.  Bulk writers (CopyMeFrom,
//! ParseData) suspend the refreshes and run them once at their end.
//!
//! Pipes share one PipeModelContext (units, library, junctions, registers,
//! preferences); model pipes live in a PipeCollection (pipe_collection.h).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "common/text/scenario_deltas.h"
#include "model/pipes/design_limit.h"
#include "model/pipes/ht_resistance.h"
#include "model/pipes/pipe_context.h"
#include "model/pipe_library/pipe_names.h"
#include "model/pipes/pipe_wall_ht.h"

namespace korvi {

class CViscosityModel;
class ListBox;
class ListControl;
class Grid;

//! Views of the dimension getters (diaChangeType).
namespace DiaView {
inline constexpr int32_t Model = 0;
inline constexpr int32_t Solver = 1;
inline constexpr int32_t ModelNet = 2;
inline constexpr int32_t SolverNet = 3;
}  // namespace DiaView

class CPipe : public DataOriginSink {
 public:
  //! \p context is shared by the pipes of a model and must outlive them; it
  //! may be null for a stand-alone pipe (no conversions: factors of 1).
  explicit CPipe(PipeModelContext* context = nullptr);
  ~CPipe() override;
  CPipe(const CPipe&) = delete;
  CPipe& operator=(const CPipe&) = delete;

  PipeModelContext* Context() const { return ctx_; }

  // ================================================================ identity
  int16_t PipeIndex = 0;
  int16_t UpstreamJctLabel = 0;
  int16_t DownstreamJctLabel = 0;
  int16_t UpstreamJctIndex = 0;
  int16_t DownstreamJctIndex = 0;
  bool Defined = false;
  bool Locked = false;
  bool Selected = false;
  std::string ScenarioName;
  int16_t SourcePipeNumber = 0;
  bool ThisIsATempObj = false;
  int16_t WorkspaceID = 1;
  std::string SPID;
  int16_t SPRepIndex = 0;
  std::string SPRepID;
  std::string SPDrawingID;
  int16_t SPReplacedByPipeNumber = 0;
  int16_t SPFlowDir = 0;

  int16_t Number() const { return number_; }
  //! Renumbers the pipe, keeping every register in step (or refuses).
  void SetNumber(int16_t newNumber);
  //! Gives a pipe without a registered number its number, unchecked.
  void UpdateTagOnly(int16_t newNumber);
  const std::string& Name() const { return name_; }
  //! Stores the name with commas and line breaks blanked out.
  void SetName(const std::string& name);
  std::string NumberAndName(bool showP, int16_t numSpaces, bool hideNameIfDefaultName) const;
  void ChangeJctsOnNumChange(int16_t oldTag, int16_t newTag);
  bool UpdateJctTag(int16_t sgnPipeTag, int16_t jctTag, int16_t jctIndex, bool onlyUpdateTag);
  bool SetConnectedJcts(bool fastCheck);
  int16_t GetOtherJctIndex(int16_t currentJctIndex) const;
  int16_t JctIndexAtPipeEnd(int16_t endPoint) const;

  // ================================================================ status
  int16_t SpecialCondition() const { return specialCondition_; }
  void SetSpecialCondition(int16_t value);
  int16_t SpecialConditionSolver = 0;
  int16_t ModelStatus = 0;
  std::string PipeClosedBy;
  int16_t SolutionStatus = 0;
  int32_t ChokeStatus = 0;
  bool IsGSCGoal = false;
  bool SpecialSymbolsExist() const;

  // ================================================================ display and path
  int16_t VertexType = 0;
  std::string ActualXYZUnits = "None";
  float LabelX = -999999.0f, LabelY = -999999.0f, VRLabelX = -999999.0f, VRLabelY = -999999.0f;
  int16_t VRIndex = 0;
  int16_t ShowNameNum = 1;
  int16_t ShowOnWorkspace = 5;
  int16_t ShowInModelData = -1;
  int16_t ShowInOutput = -1;
  int16_t ShowOnVR = 0;
  int32_t PipeColor = -1;
  int16_t PipeStyle = -1;
  int16_t PipeThickness = -1;
  int32_t WkspLinkPipeColor = 0;
  bool WSLabelDefaultLocation = true;
  std::string WSLabelFontName;
  float WSLabelFontSize = 0.0f;
  int16_t WSLabelFontBold = 0;
  int16_t WSLabelFontItalic = 0;
  int32_t WSLabelColor = 0;
  std::string LabelText;
  int16_t WSLabelIndex = 0;
  int16_t NumPopUpLines = 0;
  std::string Notes;

  static constexpr int16_t MaxVertices = 11;
  int16_t NumVerticies() const { return static_cast<int16_t>(xw_.Count()); }
  float Xwksp(int16_t i) const;
  float Ywksp(int16_t i) const;
  float Zwksp(int16_t i) const;
  void SetXwksp(int16_t i, float v);
  void SetYwksp(int16_t i, float v);
  void SetZwksp(int16_t i, float v);
  //! Actual coordinates of vertex i (meaningful when VertexType is 1).
  float XActual(int16_t i) const;
  float YActual(int16_t i) const;
  float ZActual(int16_t i) const;
  void SetActualXYZ(int16_t i, float x, float y, float z);
  void AddVertex(int16_t afterVert, float x, float y, float z);
  void RemoveVertex(int16_t vertexNum);
  void RemoveAllVertices();
  float XEnd() const;
  float YEnd() const;
  float XCenter() const;
  float YCenter() const;
  float AbsoluteLabelX() const;
  float AbsoluteLabelY() const;
  float AbsoluteLabelX_VR() const;
  float AbsoluteLabelY_VR() const;
  void ReverseFlow();
  //! Rebuilds LabelText and, while the label sits at its default place,
  //! recomputes LabelX and LabelY.
  void UpdateLabel(bool updateLocation);
  //! Sets the vertex count, dropping the previous vertices.
  void ResizeVertices(int16_t count);

  // ================================================================ fluid and initial data
  double InitialFlow = 0.0;
  std::string InitialFlowUnits = "None";
  int16_t InitialFlowType = 1;
  int16_t FluidType = 0;
  std::string Fluidname;
  float FluidPressure = 0, FluidTemperature = 0, FluidDensity = 0, FluidViscosity = 0, FluidVaporPressure = 0;
  std::string FluidPressureUnits = "None", FluidTemperatureUnits = "None", FluidDensityUnits = "None",
              FluidViscosityUnits = "None", FluidVaporPressureUnits = "None";
  CViscosityModel& ViscosityModelObj() { return *viscosity_; }
  const CViscosityModel& ViscosityModelObj() const { return *viscosity_; }

  float DesignFactor = 1.0f;
  float DesignFactorLosses = 1.0f;
  float DesignFactorHeatTransfer = 1.0f;

  // ================================================================ cross-section
  int16_t Geometry() const { return geometry_; }
  void SetGeometry(int16_t value);
  float ID() const { return id_; }
  void SetID(float value);
  const std::string& IDUnits() const { return idUnits_; }
  void SetIDUnits(const std::string& units);
  float NonCylinderDimension1() const { return dim1_; }
  void SetNonCylinderDimension1(float value);
  const std::string& NonCylinderDimension1Units() const { return dim1Units_; }
  void SetNonCylinderDimension1Units(const std::string& units);
  float NonCylinderDimension2() const { return dim2_; }
  void SetNonCylinderDimension2(float value);
  const std::string& NonCylinderDimension2Units() const { return dim2Units_; }
  void SetNonCylinderDimension2Units(const std::string& units);
  float ScalingFactor = 0.0f;  //!< percent by which scaling reduces the diameter

  double IDFeet(int32_t diaChangeType) const;
  double DuctWidthFeet(int32_t diaChangeType) const;
  double DuctHeightFeet(int32_t diaChangeType) const;
  float Area(int32_t diaChangeType) const;  //!< ft2, times NumParallelPipes
  float Perimeter(int32_t diaChangeType) const;
  float Coil_D_Ratio() const { return coilRatio_; }
  void IDFeetSet(double value, int32_t diaChangeType);
  void DuctWidthFeetSet(double value, int32_t diaChangeType);
  void DuctHeightFeetSet(double value, int32_t diaChangeType);
  void ResetPipeIDandArea();
  bool HasInternalInsulation() const { return hasInternalInsulation_; }
  float InternalInsulationFeet() const;
  float NetDuctSideFeet(float side, bool& clamped) const;
  float NetHydraulicDiameterFeet(int32_t diaChangeType, bool& clamped) const;
  float NetFlowAreaSqFeet(int32_t diaChangeType, bool& clamped) const;
  void UpdateFlowGeometry(int32_t diaChangeType, bool forceNotify);
  float AreaSqFeet() const { return areaSqFeet_; }
  float SolverNetIDFeet() const { return solverNetIDFeet_; }
  float SolverNetAreaSqFeet() const { return solverNetAreaSqFeet_; }
  std::string SolverSize = "None";
  std::string SolverMaterialType = "None";
  float SolverLbs_Mass = 0.0f;

  // ================================================================ material, size, type
  std::string Material = "None";
  std::string Size = "None";
  std::string MaterialType = "None";
  //! Diameter, insulation, friction and loss refreshes after a change of
  //! material, size, type or inner diameter.
  void UpdatePipeOnMSTAndIDChange();
  void LoadWallThicknessDefault(int32_t diaChangeType);
  void LoadInsulationDefaults(int32_t diaChangeType);
  void UpdateLossK(int32_t diaChangeType);
  void UpdateConvectionCoefficients(int16_t slot);
  //! The three names joined by blanks; the material alone when unset.
  std::string MST() const;
  //! Label text of size and schedule.
  std::string GetSizeSchedText(bool useShownPassedIn, bool showSize, bool showSched) const;
  //! Copies the cross-section inputs and the names of another pipe.
  void CopyMeFromMST(CPipe& otherPipe, bool updateArea);
  //! Takes over the catalogue diameter and dimensions of the entry named by
  //! this pipe (or by the model pipe \p sourcePipeIndex with geometry
  //! \p sourcePipeGeom), or reports names that are not found.
  void ChkPipeMSTConsistency(int16_t sourcePipeIndex, int16_t sourcePipeGeom, int16_t& errorFlag,
                             std::string& errorString);
  //! Whether label text \p textType is shown: 0 nothing is shown, 1, 2, 4
  //! and 8 the bits of ShowNameNum; False for any other value.
  bool IsTextShownOnWksp(int16_t textType) const;

  // ================================================================ friction
  const std::string& RoughnessDB() const { return roughnessDB_; }
  void SetRoughnessDB(const std::string& value);
  int16_t RoughnessType() const { return roughnessType_; }
  void SetRoughnessType(int16_t value);
  float Roughness() const { return roughness_; }
  void SetRoughness(float value);
  const std::string& RoughnessUnits() const { return roughnessUnits_; }
  void SetRoughnessUnits(const std::string& value);
  float RoughnessSelect(int32_t diaChangeType) const;
  std::string RoughnessUnitsSelect(int32_t diaChangeType) const;
  int16_t RoughnessTypeSelect(int32_t diaChangeType) const;
  std::string RoughnessDBSelect(int32_t diaChangeType) const;
  //! Absolute roughness the solver uses [ft].
  float eps() const { return eps_; }
  void LoadFrictionDefaults(int32_t diaChangeType);

  // ================================================================ lengths and elevations
  const std::string& LengthUnits() const { return lengthUnits_; }
  void SetLengthUnits(const std::string& units);
  const std::string& ElevationUnits() const { return elevationUnits_; }
  void SetElevationUnits(const std::string& units);
  float BeginElevation() const { return beginElevation_; }
  void SetBeginElevation(float value);
  float BeginElevFeet() const { return beginElevFeet_; }
  void AddLengthSegment(float segLen, float endElev);
  void ClearAllLengthSegments();
  int16_t NumLengthSegments() const { return static_cast<int16_t>(segLength_.Count()); }
  float LengthSegmentLength(int16_t i) const;
  float LengthSegmentEndElev(int16_t i) const;
  float LengthSegmentLengthFeet(int16_t i) const;
  float LengthSegmentEndElevFeet(int16_t i) const;
  float LengthTotal() const;
  float LengthTotalFeet() const { return lengthTotalFeet_; }
  float LengthCumulative(int16_t i) const;
  float ElevationFeetAt(int16_t location) const;
  void SetEndElevtionsToJcts();
  float SinePipe = 0.0f;

  // ================================================================ fittings
  const std::string& PipeLossString() const { return pipeLossString_; }
  void SetPipeLossString(const std::string& value);
  float Losses = 0.0f;
  PipeFittingsList* AddLossObj() const { return addLoss_.get(); }
  //! Total K of the fittings for the current state.
  float AddLossK(bool calcDynamicLossesOnly);
  //! Adds one fittings entry; \p lossCategory -1 is replaced by the
  //! library's category of \p refID.
  void AddNewLossToPipe(int32_t refID, int16_t localQuantity, int32_t& lossCategory, float localAngle,
                        float localAreaRatio);
  //! Merges the fittings of model pipe \p otherPipeIndex into this pipe's.
  void CombineLossesFromPipe(int16_t otherPipeIndex);
  float StaticBoundaryAngle = -1.0f;
  float StaticBoundaryAngleDownstream = -1.0f;
  int16_t MomentumMixingLossUpstream = 0;

  // ================================================================ heat transfer
  int16_t HeatTransferModel() const { return heatTransferModel_; }
  //! Sets the model and its solver copy.
  void SetHeatTransferModel(int16_t value);
  //! The heat-transfer model the solver uses: the model's own, except that
  //! the conductivity table set-up treats a convective pipe it cannot
  //! evaluate as adiabatic for the run (the model and its file keep theirs).
  int16_t SolverHeatTransferModel() const { return solverHeatTransferModel_; }
  void SetSolverHeatTransferModel(int16_t value) { solverHeatTransferModel_ = value; }
  float U() const { return u_; }
  void SetU(float value);
  const std::string& U_Units() const { return uUnits_; }
  void SetU_Units(const std::string& units);
  float AmbientTemperature() const { return ambientTemperature_; }
  void SetAmbientTemperature(float value);
  const std::string& AmbientTemperatureUnits() const { return ambientTemperatureUnits_; }
  void SetAmbientTemperatureUnits(const std::string& units);
  float AmbientTemperatureDegR() const { return ambientTemperatureDegR_; }
  float AmbientConvectionCoef() const { return ambientConvectionCoef_; }
  float InternalConvectionCoefUser() const { return internalConvectionCoef_; }
  float PipeHeatFlux() const { return pipeHeatFlux_; }
  void SetPipeHeatFlux(float value) { pipeHeatFlux_ = value; }
  //! Temperature an isothermal pipe holds [deg. R].
  double IsothermalTemperatureDegR() const;
  //! Conductivity of layer 2..5 [Btu/hr-ft-R] at \p temperatureDegR.
  float WallConductivity(int16_t index, double temperatureDegR) const;
  void SetWallConductivityConstantData(int16_t index, float value);
  float WallConductivityConstantData(int16_t index) const;
  int16_t WallConductivityIndex(int16_t index) const;
  void SetWallConductivityIndex(int16_t index, int16_t value);
  //! The pipe's own isothermal temperature cache [deg. R], -1 when none.
  float IsothermalCache() const { return isothermalCache_; }
  const std::string& ThicknessUnits() const { return thicknessUnits_; }
  void SetThicknessUnits(const std::string& units);
  //! Layer 0..6 (slot 0 normally empty); nullptr outside.
  CHTResistance* HTResistance(int16_t index) const;
  void SetHTResistance(int16_t index, std::unique_ptr<CHTResistance> layer);
  int16_t HTResistanceOrder(int16_t index) const;
  void SetHTResistanceOrder(int16_t index, int16_t value);
  void UpdateHTResistanceOrder();
  //! 0 replaces layers 1..6 by default layers; 1..6 only that layer.
  void ClearHTResistance(int16_t layer);
  CPipeWallHT* PipeWallHT() const { return wallHT_.get(); }
  int16_t Internal_hc = 0;
  float HTAreaRatio = 1.0f;
  std::string ConductivityUnits = "None";
  int16_t ResistanceGeometry = 0;
  float WallTemperature = 0.0f;
  std::string WallTempUnits = "None";

  // ================================================================ design limits and constraints
  int16_t NumDesignLimits() const { return static_cast<int16_t>(designLimits_.Count()); }
  void AddDesignLimit(int16_t param, int16_t minMax, float value, const std::string& units);
  void UpdateDesignLimit(int16_t param, int16_t minMax, float value, const std::string& units, int16_t index);
  bool FindDesignLimit(int16_t param, int16_t& designLimitIndex) const;
  int16_t RemoveDesignLimit(int16_t param, int16_t designLimitIndex);
  void ClearAllDesignLimits();
  CDesignLimit* DesignLimit(int16_t index) const;
  bool DesignAlertExists(int32_t param, int32_t maxMin, float& designAlertValue) const;
  int16_t NumConstraints() const { return static_cast<int16_t>(constraintNames_.size()); }
  std::string ConstraintName(int16_t index) const;
  void AddConstraint(const std::string& name);
  void DeleteConstraint(int16_t index);
  int16_t RemoveConstraint(const std::string& constraintName, int16_t constraintIndex);
  bool FindConstraint(const std::string& constraintName, int16_t& constraintIndex) const;
  int16_t GetConstraintIndexForPipe(const std::string& constraintName) const;
  void RenameConstraint(int16_t index, const std::string& newName);
  void ClearConstraints();
  int16_t ContinousConstraintStatus(int16_t nConst, int16_t nParam) const;
  void SetContinousConstraintStatus(int16_t nConst, int16_t nParam, int16_t value);
  void ResetContinousConstraintStatus(int16_t maxParams);
  int16_t ConstraintStatusParamCount = 0;

  // ================================================================ optimization
  int16_t OptimizeFlag = 0;
  const std::string& PipeSizeRangeName() const { return pipeSizeRangeName_; }
  void SetPipeSizeRangeName(const std::string& value);
  int16_t LinkData() const { return linkData_; }
  void SetLinkData(int16_t value);
  int32_t NumParallelPipes() const { return numParallelPipes_; }
  void SetNumParallelPipes(int32_t value);
  bool IsPipeDiscreteOrDependent() const { return OptimizeFlag == 5 || OptimizeFlag == 1; }
  //! Index of the pipe whose design governs this one, or -1.
  int16_t GetUltimateLinkPipeIndex(bool allowLinkBasis) const;
  //! Keeps the pipes linked to this link basis pipe inside its range set.
  void UpdateRangeSetForLinkedPipes();
  //! Maps the optimizer's dimensions back onto a size of the range set.
  void UpdateOptimizedParams();
  //! Transfers the optimum into the model sizes (or back with \p resetFlag).
  void SetPipeSizeToOptimum(bool resetFlag);
  std::string ArchiveOptimizationOutput() const;
  void UnarchiveOptimizationOutput(const std::string& archiveString);
  void GetOptArchiveOutputValue(const std::string& archiveString, int16_t inputType, std::string& returnStringValue,
                                bool& returnErrFlag) const;
  int16_t DesignVariableNum = 0, DesignVariableNum2 = 0, RangeSetOffsetGA = 0, RangeSetOffsetGA2 = 0;
  bool RectWidthOptimized = false, RectHeightOptimized = false;
  float ContinuousDiaFt = 0, ContinuousWidthFt = 0, ContinuousHeightFt = 0;
  int16_t DiaNumDiscreteFromCont = 0, WidthNumDiscreteFromCont = 0, HeightNumDiscreteFromCont = 0;
  double SolverCost = 0.0;

  // ================================================================ cost
  std::string PipeCostDBDesc = "NA", AddLossCostDBDesc = "NA", FlangeCostDBDesc = "NA";
  int16_t NumService = 2;
  std::string ServiceUnits;
  float ServiceStart = -9999.0f, ServiceEnd = -9999.0f;
  int16_t ZeroCostIfOptIsInitial = 0;
  int16_t UniquePipeIndex = 0, UPipeIndex1 = 0, UPipeIndex2 = 0;
  float UPipeScale1 = 0, UPipeScale2 = 0;
  int16_t VozirComponentType = -1;
  bool IsVOzirPipe = false;
  int16_t NumCostDBsUsed() const { return static_cast<int16_t>(costDBs_.size()); }
  std::string CostDBDesc(int16_t index) const;
  void AddCostDB(const std::string& dbDesc);
  void RemoveCostDB(const std::string& dbDesc);
  void ClearAllCostDBs() { costDBs_.clear(); }
  bool IsAllCostDBsSelected() const;
  bool IsCostDBUsed(const std::string& dbDesc) const;
  int16_t NumCostMults() const { return static_cast<int16_t>(costMults_.size()); }
  const std::string& CostMultUnits() const { return costMultUnits_; }
  //! Accepts only a unit of the Percent/Fractional family.
  void SetCostMultUnits(const std::string& units);
  int32_t CostMultType(int16_t index) const;
  float GetCostMult(int32_t costMultType) const;
  void SetCostMult(int32_t costMultType, float value);
  //! Stores the pair in the first multiplier of that type, appending one
  //! when there is none (record reading).
  void StoreCostMult(int32_t costMultType, float value);
  int16_t NumCostTypeAmounts(int32_t localPipeCostType) const;
  void ResetCostTypeAmounts(int16_t numCostTypes, int32_t localPipeCostType);
  int16_t CostType(int16_t index) const;
  void SetCostType(int16_t index, int16_t value);
  //! Amount of entry \p index (1..n); index 0 gives the list's total of
  //! the defined amounts.
  double CostTypeAmount(int16_t index) const;
  void SetCostTypeAmount(int16_t index, double value);
  std::string CostTypeDBDesc(int16_t index) const;
  void SetCostTypeDBDesc(int16_t index, const std::string& desc);
  int16_t AddLossCostType(int16_t index) const;
  void SetAddLossCostType(int16_t index, int16_t value);
  double AddLossCostTypeAmount(int16_t index) const;
  void SetAddLossCostTypeAmount(int16_t index, double value);
  std::string AddLossCostTypeDBDesc(int16_t index) const;
  void SetAddLossCostTypeDBDesc(int16_t index, const std::string& desc);
  float GetCostForType(int32_t localCostType, int32_t localPipeCostType) const;
  //! Removes the cost databases that are no longer connected (or, with
  //! \p checkOnly, only tells whether there are any).
  bool RemoveDisconnectedDBs(bool checkOnly);

  // ================================================================ solver bookkeeping
  int16_t PipeInWhichLeg = 0, LegPositionIndex = 0;
  int32_t NumCompSections = 0;
  int16_t NumCompSectionsMin = 0;
  double PipeDP_Hydro = 0.0;

  // ================================================================ results
  double OutputFlowPipe = 0.0;
  double OutputFlowAccPipe = 0.0;
  double OutputFlowPipeSteady = 0.0;
  int32_t OutputGridRow = 0;
  //! End values: location 1 the inlet, any other the outlet.
  double OutputPressureStag(int16_t location) const { return End(kPStag, location); }
  void SetOutputPressureStag(int16_t location, double v) { SetEnd(kPStag, location, v); }
  double OutputTemperatureStag(int16_t location) const { return End(kTStag, location); }
  void SetOutputTemperatureStag(int16_t location, double v) { SetEnd(kTStag, location, v); }
  double OutputEnthalpyStag(int16_t location) const { return End(kHStag, location); }
  void SetOutputEnthalpyStag(int16_t location, double v) { SetEnd(kHStag, location, v); }
  double OutputASonic(int16_t location) const { return End(kASonic, location); }
  void SetOutputASonic(int16_t location, double v) { SetEnd(kASonic, location, v); }
  double OutputGamma(int16_t location) const { return End(kGamma, location); }
  void SetOutputGamma(int16_t location, double v) { SetEnd(kGamma, location, v); }
  double OutputMachNumber(int16_t location) const { return End(kMach, location); }
  void SetOutputMachNumber(int16_t location, double v) { SetEnd(kMach, location, v); }
  double OutputRg(int16_t location) const { return End(kRg, location); }
  void SetOutputRg(int16_t location, double v) { SetEnd(kRg, location, v); }
  double OutputZ(int16_t location) const { return End(kZ, location); }
  void SetOutputZ(int16_t location, double v) { SetEnd(kZ, location, v); }
  double OutputRhoStatic(int16_t location) const { return End(kRhoStatic, location); }
  void SetOutputRhoStatic(int16_t location, double v) { SetEnd(kRhoStatic, location, v); }
  double OutputPressureStatic(int16_t location) const { return End(kPStatic, location); }
  void SetOutputPressureStatic(int16_t location, double v) { SetEnd(kPStatic, location, v); }
  double OutputTemperatureStatic(int16_t location) const { return End(kTStatic, location); }
  void SetOutputTemperatureStatic(int16_t location, double v) { SetEnd(kTStatic, location, v); }
  int16_t NumConcentrations() const { return static_cast<int16_t>(conc_.Count()); }
  double OutputConc(int16_t fluidNumber) const;
  void SetOutputConc(int16_t fluidNumber, double value);
  double GetSavedConc(int16_t fluidNumber) const;
  void InitializeConcentrations(int16_t numConcentrations);
  void SaveRestoreConcentrations(int32_t action);
  void ClearOutput();
  void SetupInitialSolverData(int32_t solverType);
  void SaveRecentOutputToTempVars();
  void LoadRecentOutputFromTempVars();
  double OutputPipePressureAverage(int16_t sectionNumber) const;
  std::string ArchiveOutput() const;
  void UnarchiveOutput(const std::string& archiveString);

  // ================================================================ record and copy
  //! The pipe's one-line record.
  std::string BuildData() const;
  //! Reads a record of layout version \p convertFromVer (0 current).
  void ParseData(const std::string& dataString, float convertFromVer);
  void CopyMeFrom(CPipe& otherPipe, int16_t copyLevel);

  // ================================================================ errors and data origin
  int16_t GetNumErrorArray() const { return static_cast<int16_t>(errorList_.size()); }
  std::string GetErrorArray(int16_t index) const;
  void ClearErrorArray() { errorList_.clear(); }
  void AddErrorString(const std::string& message) { errorList_.push_back(message); }
  //! The last error text; reading empties it.
  std::string GetErrorString();
  void SetErrorString(const std::string& text) { lastError_ = text; }
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName);
  //! The scenario machinery's form: pipes (object kind 2) only.
  void SetDataOrigin(int16_t objectKind, int16_t slot, const std::string& scenarioName) override {
    if (objectKind == 2) SetDataOrigin(slot, scenarioName);
  }
  const std::string& DataOrigin(int16_t entry) const;

  bool UpdatesSuspended() const { return updatesSuspended_; }

  // ================================================================ Model Data columns
  //! The parameters a Model Data column can show, item data = identifier.
  static void FillMDSelection(ListControl& list);
  int16_t NumMDParams() const { return static_cast<int16_t>(mdParams_.size()); }
  //! Identifier at 1-based position; 0 outside.
  int16_t MDParam(int16_t position) const;
  //! 1-based position of the identifier; 0 when absent.
  int16_t MDParamIndex(int16_t param) const;
  void ClearAllMDParams() { mdParams_.clear(); }
  void SetMDParam(int16_t param, bool selected);
  void SetMDDefaults();
  //! "count,id,id,..." for the preference file.
  std::string BuildMDParams() const;
  void TransferMDSettings();
  void MakeTempMDSettings() { savedMdParams_ = mdParams_; haveSavedMd_ = true; }
  void ResetMDToTempSettings(bool clearTempOnly);
  //! The next row to tick with row \p independentIndex after \p startIndex.
  int32_t GetGlobalEditGridDependents(const Grid& geGrid, int32_t independentIndex, int32_t& startIndex) const;

  // ================================================================ spreadsheet changes
  //! Applies one parameter change by identifier; 0 applied, 3 conflict,
  //! 4 invalid value, 5 invalid change type, 7 not set in the model.
  int32_t ChangePipeParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                           const std::string& newStringParam);

  // ================================================================ definition check
  //! Runs the check item by item and sets Defined.
  bool IsPipeDefined(bool updateTheCheckList);
  //! Iterator over the checklist of the last check: \p returnStatus 0
  //! undefined, 1 defined, 2 all entries.
  void GetPropertyDefinedString(int16_t& prevLineNumber, int16_t returnStatus, bool definitionOnly,
                                std::string& definedString) const;
  //! The lines of the pipe window's "Undefined Items:" list.
  std::vector<std::string> SpecWindowStatusLines();
  //! Fills the pipe window's "Undefined Items:" list.
  void ShowSpecWindowStatus(ListBox& localListBox);

  //! Scoped suspension of derived-value refreshes; restores the old value.
  class SuspendUpdates {
   public:
    explicit SuspendUpdates(CPipe& pipe) : pipe_(pipe), old_(pipe.updatesSuspended_) {
      pipe.updatesSuspended_ = true;
    }
    ~SuspendUpdates() { pipe_.updatesSuspended_ = old_; }
    void Release() { pipe_.updatesSuspended_ = false; }
    SuspendUpdates(const SuspendUpdates&) = delete;
    SuspendUpdates& operator=(const SuspendUpdates&) = delete;

   private:
    CPipe& pipe_;
    bool old_;
  };

 private:
  enum EndQuantity { kPStag, kTStag, kHStag, kASonic, kGamma, kMach, kRg, kZ, kRhoStatic, kPStatic, kTStatic, kEnds };
  double End(int q, int16_t location) const { return ends_[q][location == 1 ? 0 : 1]; }
  void SetEnd(int q, int16_t location, double v) { ends_[q][location == 1 ? 0 : 1] = v; }

  float LengthFactor(const std::string& units) const;
  void UpdateDimensionsFeet();
  void UpdateDimensionsFeetOnly();
  void UpdateDuctDimensions();
  void UpdateInternalInsulationFlag();
  void DispatchDimensionUpdate();
  void UpdateSolverRoughnessFeet();
  void UpdateLengthTotalFeet();
  void UpdateElevationFeet();
  void UpdateSinePipe();
  void UpdatePipeIDRange();
  void RepairVertices();
  //! Notes a damaged record in the program's trace file (only where the
  //! program's services are set up).
  void NoteDamagedRecord(const std::string& what) const;
  void ConvertOldHeatTransfer();
  void FlagRedraw();
  void SetVRDisplayDefaults();

  PipeModelContext* ctx_;
  bool updatesSuspended_ = false;

  int16_t number_ = 0;
  std::string name_;
  int16_t specialCondition_ = 0;

  OneBased<float> xw_, yw_, zw_, xa_, ya_, za_;

  std::unique_ptr<CViscosityModel> viscosity_;

  int16_t geometry_ = 0;
  float id_ = 0.0f;
  std::string idUnits_ = "None";
  float dim1_ = 0.0f, dim2_ = 0.0f;
  std::string dim1Units_ = "None", dim2Units_ = "None";
  double idFeet_ = 0.0, ductWidthFeet_ = 0.0, ductHeightFeet_ = 0.0;
  float areaSqFeet_ = 0.0f;
  float solverIDFeet_ = 0.0f, solverNetIDFeet_ = 0.0f, solverAreaSqFeet_ = 0.0f, solverNetAreaSqFeet_ = 0.0f;
  float solverDuctWidthFeet_ = 0.0f, solverDuctHeightFeet_ = 0.0f;
  float solverNetDuctWidthFeet_ = 0.0f, solverNetDuctHeightFeet_ = 0.0f;
  float coilRatio_ = 0.0f;
  bool hasInternalInsulation_ = false;

  std::string roughnessDB_ = "None", solverRoughnessDB_ = "None";
  int16_t roughnessType_ = 0, solverRoughnessType_ = 0;
  float roughness_ = 0.0f, solverRoughness_ = 0.0f;
  std::string roughnessUnits_ = "None", solverRoughnessUnits_ = "None";
  float eps_ = 0.0f;

  std::string lengthUnits_ = "None", elevationUnits_ = "None";
  float beginElevation_ = 0.0f, beginElevFeet_ = 0.0f, lengthTotalFeet_ = 0.0f;
  OneBased<float> segLength_, segEndElev_, segLengthFeet_, segEndElevFeet_;
  //! Running sum of the segment lengths in LengthUnits, segment by segment
  //! in index order (the same sum UpdateLengthTotalFeet forms), so that
  //! adding a segment does not add up all the others again.
  float segLengthSum_ = 0.0f;

  std::string pipeLossString_;
  std::unique_ptr<PipeFittingsList> addLoss_;

  int16_t heatTransferModel_ = 0, solverHeatTransferModel_ = 0;
  float u_ = 0.0f;
  std::string uUnits_ = "None";
  float ambientTemperature_ = 0.0f;
  std::string ambientTemperatureUnits_ = "None";
  float ambientTemperatureDegR_ = 0.0f;
  float isothermalCache_ = -1.0f;
  float internalConvectionCoef_ = -1.0f, ambientConvectionCoef_ = -1.0f, pipeHeatFlux_ = -1.0f;
  std::string thicknessUnits_ = "None";
  std::array<std::unique_ptr<CHTResistance>, 7> layers_;
  std::array<int16_t, 7> layerOrder_{0, 1, 2, 3, 4, 5, 6};
  std::array<float, 6> wallConstant_{};   // layers 2..5 [Btu/hr-ft-R]
  std::array<int16_t, 6> wallIndex_{};    // conductivity table entries
  std::unique_ptr<CPipeWallHT> wallHT_;

  OneBased<std::unique_ptr<CDesignLimit>> designLimits_;
  std::vector<std::string> constraintNames_;
  std::vector<std::vector<int16_t>> constraintStatus_;

  std::string pipeSizeRangeName_ = "None";
  int16_t linkData_ = 0;
  std::string savedMaterial_, savedSize_, savedMaterialType_;
  int32_t numParallelPipes_ = 1;

  std::vector<std::string> costDBs_;
  std::string costMultUnits_;
  struct CostMult {
    int32_t type;
    float value;
  };
  std::vector<CostMult> costMults_;
  struct CostList {
    std::vector<int16_t> types;      // 0..n
    std::vector<double> amounts;     // 0..n
    std::vector<std::string> descs;  // 0..n
    int16_t Count() const { return types.empty() ? 0 : static_cast<int16_t>(types.size() - 1); }
  };
  CostList pipeCosts_, fittingCosts_;
  CostList* CostListOf(int32_t localPipeCostType);
  const CostList* CostListOf(int32_t localPipeCostType) const;
  static void RefreshCostTotal(CostList& list);

  std::array<std::array<double, 2>, kEnds> ends_{};
  OneBased<double> conc_, savedConc_;
  double recentFlow_ = 0, recentP1_ = 0, recentP2_ = 0, recentT1_ = 0, recentT2_ = 0;

  std::vector<std::pair<std::string, int16_t>> checklist_;
  std::vector<int16_t> mdParams_;
  std::vector<int16_t> savedMdParams_;
  bool haveSavedMd_ = false;
  std::vector<std::string> errorList_;
  std::string lastError_;
  std::array<std::string, 106> dataOrigin_;
};

}  // namespace korvi
