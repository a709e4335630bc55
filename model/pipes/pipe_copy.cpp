// Copy of one pipe into another at a chosen depth.

#include "model/pipes/pipe.h"

namespace korvi {

void CPipe::CopyMeFrom(CPipe& o, int16_t copyLevel) {
  SuspendUpdates hold(*this);
  if (copyLevel < 3) SetNumber(o.Number());
  SetName(o.Name());

  ClearAllLengthSegments();
  lengthUnits_ = o.lengthUnits_;
  elevationUnits_ = o.elevationUnits_;
  beginElevation_ = o.beginElevation_;
  for (int i = 1; i <= o.NumLengthSegments(); ++i)
    AddLengthSegment(o.LengthSegmentLength(i), o.LengthSegmentEndElev(i));

  if (copyLevel < 5) {
    VertexType = o.VertexType;
    ResizeVertices(o.NumVerticies());
    for (int i = 1; i <= o.NumVerticies(); ++i) {
      SetXwksp(i, o.Xwksp(i));
      SetYwksp(i, o.Ywksp(i));
      SetZwksp(i, o.Zwksp(i));
      // The actual coordinates travel with the path.
      SetActualXYZ(i, o.XActual(i), o.YActual(i), o.ZActual(i));
    }
  }
  ActualXYZUnits = o.ActualXYZUnits;
  Defined = o.Defined;
  Locked = o.Locked;
  if (copyLevel < 2) {
    UpstreamJctLabel = o.UpstreamJctLabel;
    DownstreamJctLabel = o.DownstreamJctLabel;
    UpstreamJctIndex = o.UpstreamJctIndex;
    DownstreamJctIndex = o.DownstreamJctIndex;
  }

  SetGeometry(o.Geometry());
  SetID(o.ID());
  SetIDUnits(o.IDUnits());
  if (o.IsPipeDiscreteOrDependent()) UpdateDimensionsFeetOnly();
  SetNonCylinderDimension1(o.NonCylinderDimension1());
  SetNonCylinderDimension1Units(o.NonCylinderDimension1Units());
  SetNonCylinderDimension2(o.NonCylinderDimension2());
  SetNonCylinderDimension2Units(o.NonCylinderDimension2Units());
  SetRoughnessDB(o.RoughnessDB());
  SetRoughnessType(o.RoughnessType());
  SetRoughness(o.Roughness());
  SetRoughnessUnits(o.RoughnessUnits());

  Material = o.Material;
  Size = o.Size;
  MaterialType = o.MaterialType;
  Losses = o.Losses;
  SetPipeLossString(o.PipeLossString());

  DesignFactor = o.DesignFactor;
  DesignFactorLosses = o.DesignFactorLosses;
  DesignFactorHeatTransfer = o.DesignFactorHeatTransfer;
  SetNumParallelPipes(o.NumParallelPipes());

  InitialFlowType = o.InitialFlowType;
  InitialFlow = o.InitialFlow;
  InitialFlowUnits = o.InitialFlowUnits;
  FluidType = o.FluidType;
  Fluidname = o.Fluidname;
  FluidPressure = o.FluidPressure;
  FluidTemperature = o.FluidTemperature;
  FluidDensity = o.FluidDensity;
  FluidViscosity = o.FluidViscosity;
  FluidVaporPressure = o.FluidVaporPressure;
  FluidPressureUnits = o.FluidPressureUnits;
  FluidTemperatureUnits = o.FluidTemperatureUnits;
  FluidDensityUnits = o.FluidDensityUnits;
  FluidViscosityUnits = o.FluidViscosityUnits;
  FluidVaporPressureUnits = o.FluidVaporPressureUnits;

  SetSpecialCondition(o.SpecialCondition());
  ShowNameNum = o.ShowNameNum;
  if (copyLevel < 5) {
    ModelStatus = o.ModelStatus;
    SolutionStatus = o.SolutionStatus;
    PipeClosedBy = o.PipeClosedBy;
    WorkspaceID = o.WorkspaceID;
    LabelX = o.LabelX;
    LabelY = o.LabelY;
    VRLabelX = o.VRLabelX;
    VRLabelY = o.VRLabelY;
    ShowOnWorkspace = o.ShowOnWorkspace;
    ShowInModelData = o.ShowInModelData;
    ShowInOutput = o.ShowInOutput;
    ShowOnVR = o.ShowOnVR;
  }
  PipeColor = o.PipeColor;
  PipeStyle = o.PipeStyle;
  PipeThickness = o.PipeThickness;

  SetU_Units("None");
  SetHeatTransferModel(o.HeatTransferModel());
  SetU(o.U());
  SetU_Units(o.U_Units());
  Internal_hc = o.Internal_hc;
  SetAmbientTemperature(o.AmbientTemperature());
  SetAmbientTemperatureUnits(o.AmbientTemperatureUnits());
  HTAreaRatio = o.HTAreaRatio;
  Notes = o.Notes;
  if (copyLevel < 5) {
    WSLabelDefaultLocation = o.WSLabelDefaultLocation;
    WSLabelFontName = o.WSLabelFontName;
    WSLabelFontSize = o.WSLabelFontSize;
    WSLabelFontBold = o.WSLabelFontBold;
    WSLabelFontItalic = o.WSLabelFontItalic;
    WSLabelColor = o.WSLabelColor;
  }

  OptimizeFlag = o.OptimizeFlag;
  SetPipeSizeRangeName(o.PipeSizeRangeName());
  SetLinkData(o.LinkData());
  ClearConstraints();
  for (int i = 1; i <= o.NumConstraints(); ++i) AddConstraint(o.ConstraintName(i));

  StaticBoundaryAngle = o.StaticBoundaryAngle;
  StaticBoundaryAngleDownstream = o.StaticBoundaryAngleDownstream;
  MomentumMixingLossUpstream = o.MomentumMixingLossUpstream;
  ConductivityUnits = o.ConductivityUnits;
  SetThicknessUnits(o.ThicknessUnits());
  ResistanceGeometry = o.ResistanceGeometry;
  for (int i = 1; i <= 6; ++i) {
    const auto slot = static_cast<size_t>(i);
    if (!o.layers_[slot]) o.layers_[slot] = std::make_unique<CHTResistance>(o.ctx_ ? o.ctx_->Units : nullptr);
    if (!layers_[slot]) layers_[slot] = std::make_unique<CHTResistance>(ctx_ ? ctx_->Units : nullptr);
    o.layers_[slot]->ResistanceType = i;
    layers_[slot]->ResistanceType = i;
    layers_[slot]->CopyMeFrom(*o.layers_[slot]);
    layerOrder_[slot] = o.layerOrder_[slot];
  }
  UpdateConvectionCoefficients(0);
  ScalingFactor = o.ScalingFactor;

  ClearAllDesignLimits();
  for (int i = 1; i <= o.NumDesignLimits(); ++i) {
    const CDesignLimit& l = *o.DesignLimit(i);
    AddDesignLimit(l.Parameter, l.MinMax, l.Value, l.Units);
  }
  ClearAllCostDBs();
  for (int i = 1; i <= o.NumCostDBsUsed(); ++i) AddCostDB(o.CostDBDesc(i));
  costMultUnits_ = o.costMultUnits_;
  for (CostMult& m : costMults_) m.value = o.GetCostMult(m.type);
  ServiceUnits = o.ServiceUnits;
  ServiceStart = o.ServiceStart;
  ServiceEnd = o.ServiceEnd;
  ZeroCostIfOptIsInitial = o.ZeroCostIfOptIsInitial;
  OutputFlowPipe = o.OutputFlowPipe;
  SetPipeHeatFlux(o.PipeHeatFlux());
  PipeInWhichLeg = o.PipeInWhichLeg;
  Selected = o.Selected;
  ScenarioName = ctx_ && ctx_->Scenarios ? ctx_->Scenarios->CurrentPathName() : std::string();

  hold.Release();
  UpdateFlowGeometry(0, false);
  LoadWallThicknessDefault(0);
  UpdateConvectionCoefficients(0);
  // The fittings list took its K at the diameter of the half-copied pipe.
  if (!pipeLossString_.empty()) UpdateLossK(0);
}

}  // namespace korvi
