// The tee or wye junction type.

#include "model/junctions/fittings/jct_tee_wye.h"

#include <cstdlib>

#include "common/controls/edit_grid_rows.h"
#include "model/junctions/fittings/jct_scenario_walker.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_record_fields.h"
#include "platform/grid.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = -1;
  d.HasPipeValues = false;
  d.HasRestrictedArea = false;
  d.HasCostData = true;
  d.HasConstraints = false;
  d.SupportsSpecialCondition = false;
  d.HasEvents = false;
  d.SupportsTransientData = false;
  d.DirectionalType = false;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = -1;
  d.CostDBDesc = "All Cost Databases";
  d.NumDataOriginSlots = 7;
  return d;
}

std::string LossTypeGridLabel(int16_t code) {
  switch (code) {
    case 0: return "Marlow 2.0 (post-loss)";
    case 1: return "Detailed";
    case 2: return "Simple (no loss)";
    default: return {};
  }
}

std::string LossTypePopUpLine(int16_t code) {
  switch (code) {
    case 0: return "Loss Type= Marlowf 2.0 (post-loss)";
    case 1: return "Loss Type= Detailed";
    case 2: return "Loss Type= Simple (no loss)";
    default: return {};
  }
}

}  // namespace

CJctTeeWye::CJctTeeWye() : CJctType(JctTypeNum::TeeWye, TypeDescriptor()) {}

CJctTeeWye::~CJctTeeWye() = default;

std::string CJctTeeWye::GeometryLabel(int16_t code) {
  switch (code) {
    case 0: return "Tee - Sharp, Straight Run";
    case 1: return "Tee - Rounded, Straight Run";
    case 2: return "Tee - Sharp Area Change Run";
    case 3: return "Symmetrical Wye";
    default: return {};
  }
}

std::string CJctTeeWye::GeometryMDLabel(int16_t code) {
  switch (code) {
    case 0: return "Sharp Straight";
    case 1: return "Round Straight";
    case 2: return "Area Change";
    case 3: return "Sym. Wye";
    default: return {};
  }
}

void CJctTeeWye::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  TYType = 0;
  Rotation = -1;
  Angle = 90;
  const JctModelContext* ctx = Context();
  lossType_ = ctx != nullptr ? ctx->Prefs.DefaultTeeLossType : int16_t{2};
}

// ------------------------------------------------------------------ record

std::string CJctTeeWye::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Int(TYType);
  w.Int(Angle);
  w.Int(Rotation);
  w.Int(lossType_);
  if (!customJctDataOnly) {
    w.Int(OptimizeFlag());
    w.Encoded(JctCostDBDesc);
  }
  return w.Take();
}

void CJctTeeWye::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                  bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                  float convertFromVer) {
  (void)dataStringVersion, (void)convertFromVer;
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Int(TYType);
  r.Int(Angle);
  r.Int(Rotation);
  r.Int(lossType_);
  if (customJctDataOnly) return;
  int16_t level = OptimizeFlag();
  r.Int(level);
  SetOptimizeFlag(level);
  // A description past the end of the text reads as empty, like an empty one.
  std::string desc;
  r.Encoded(desc);
  JctCostDBDesc = desc;
}

std::string CJctTeeWye::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                                 int16_t numScenarioPipes, int32_t& parentPos,
                                                 const std::string& parentString, int16_t numParentPipes,
                                                 int32_t sepType, int16_t& jctTypeDataSource,
                                                 const std::string& scenarioName, int16_t scenarioAppNum,
                                                 int16_t* scenarioDataVer, int16_t parentAppNum,
                                                 int16_t* parentDataVer) {
  (void)numScenarioPipes, (void)numParentPipes, (void)parentAppNum;
  if (scenarioAppNum < 0) {
    if (scenarioDataVer != nullptr) *scenarioDataVer = JctTypeVerNum;
    if (parentDataVer != nullptr) *parentDataVer = JctTypeVerNum;
  }
  JctScenarioWalker walker(*this, actionType, iPos, scenarioString, parentPos, parentString, sepType,
                           jctTypeDataSource, scenarioName);
  for (int16_t slot = 1; slot <= 4; ++slot) walker.Field(slot);
  if (actionType != 3) {
    walker.Field(5);
    walker.Field(6);
  }
  return walker.Result();
}

void CJctTeeWye::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  if (slotNumber < 1 || slotNumber > 6) return;
  CJctType::SetDataOrigin(slotNumber, scenarioName);
}

// ------------------------------------------------------------------ copying, checks, pipes

void CJctTeeWye::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  if (copyLevel == 6 || otherJct.JctType != JctTypeNum::TeeWye) return;
  const CJctTeeWye* other = otherJct.JTeeWye();
  if (other == nullptr) return;
  TYType = other->TYType;
  Angle = other->Angle;
  Rotation = other->Rotation;
  lossType_ = other->lossType_;
  CopyOptimizationData(*other);
}

bool CJctTeeWye::JctConnectionsOK(const CJctCommon& parent) {
  if (NumJctTypePipes != parent.NumberOfPipes()) NumJctTypePipes = parent.NumberOfPipes();
  const bool ok = parent.NumberOfPipes() == 3;
  AddPropertyDefinedItem("Pipe Connections", ok);
  return ok;
}

void CJctTeeWye::SetPipeOrder(CJctCommon& parent, int16_t pipe1, int16_t pipe2, int16_t pipe3) {
  if (parent.PipeNumber(1) == pipe1 && parent.PipeNumber(2) == pipe2 && parent.PipeNumber(3) == pipe3) return;
  parent.RemoveAllPipes();
  for (int16_t p : {pipe1, pipe2, pipe3})
    if (p != 0) parent.AddPipe(p, true, false);
}

// ------------------------------------------------------------------ edit grid and pop-up

void CJctTeeWye::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  AdjustJctElevationRows(geGrid);
  AddEditGridHeaderRow(geGrid, "Tee/Wye Model", 0, 0);
  if (TYType >= 0 && TYType <= 3) AddEditGridRow(geGrid, "Type", GeometryLabel(TYType), 0, 102, "");
  if (Angle > 0) AddEditGridRow(geGrid, "Angle", std::to_string(Angle) + " degrees", 0, 103, "");
  if (lossType_ >= 0 && lossType_ <= 2) AddEditGridRow(geGrid, "Loss Type", LossTypeGridLabel(lossType_), 0, 105, "");
  AddEditGridHeaderRow(geGrid, "Optional", 0, 0);
  parent.FillEditGridJctCommon(geGrid, parent, false);
  AddEditGridHeaderRow(geGrid, "Optimization", 0, 0);
  AddEditGridRow(geGrid, "Optimization Level", JctOptimizationLevelName(OptimizeFlag()), 0, 106, "");
}

bool CJctTeeWye::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const CJctTeeWye* src = sourceJct.JTeeWye();
  if (src == nullptr) return false;
  for (int32_t r = 0; r < geGrid.Rows(); ++r) {
    if (!JctGridRowTicked(geGrid, r)) continue;
    switch (geGrid.RowData(r)) {
      case 102: TYType = src->TYType; break;
      case 103: Angle = src->Angle; break;
      case 105: lossType_ = src->lossType_; break;
      case 106: SetOptimizeFlag(src->OptimizeFlag()); break;
      default: break;
    }
  }
  return false;
}

OneBased<std::string> CJctTeeWye::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  OneBased<std::string> lines;
  lines.Add(GeometryLabel(TYType));
  if (Angle > 0) lines.Add("Angle= " + std::to_string(Angle) + " degrees");
  lines.Add(LossTypePopUpLine(lossType_));
  if (typeFlag == 0) {
    static const char* const kRole[] = {"Pipe A: ", "Pipe B: ", "Pipe C: "};
    for (int16_t p = 1; p <= 3; ++p) {
      const int16_t n = parent.PipeNumber(p);
      if (n != 0) lines.Add(kRole[p - 1] + std::to_string(std::abs(n)));
    }
  }
  AddJctOptimizationLines(lines, OptimizeFlag(), JctCostDBDesc);
  NumJctTypePopUpLines = static_cast<int16_t>(lines.Count());
  return lines;
}

// ------------------------------------------------------------------ Model Data columns

void CJctTeeWye::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  switch (paramNum) {
    case 102: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Tee/Wye", "Type"), MDAlign::Left); break;
    case 105: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Loss", "Type"), MDAlign::Left); break;
    case 103: MDHeaderColumn(localGrid, gridCol, "Angle", MDAlign::Right); break;
    case 104: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Pipes", "A, B, C"), MDAlign::Left); break;
    case 106: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Optimization", "Level"), MDAlign::Centre); break;
    case 107: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Jct. Cost", "Database"), MDAlign::Left); break;
    default: break;
  }
}

void CJctTeeWye::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                   std::string& clipString) const {
  (void)localGrid;
  switch (paramNum) {
    case 102: MDCell(clipString, GeometryMDLabel(TYType)); break;
    case 105: MDCell(clipString, lossType_ == 2 ? "Simple (no loss)" : "Detailed"); break;
    case 103: MDCell(clipString, std::to_string(std::abs(static_cast<int>(Angle)))); break;
    case 104:
      MDCell(clipString, std::to_string(std::abs(parentObj.PipeNumber(1))) + ", " +
                             std::to_string(std::abs(parentObj.PipeNumber(2))) + ", " +
                             std::to_string(std::abs(parentObj.PipeNumber(3))));
      break;
    case 106: MDCell(clipString, JctOptimizationLevelName(OptimizeFlag())); break;
    case 107: MDCell(clipString, JctCostDBDesc); break;
    default: break;
  }
}

void CJctTeeWye::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  MDSelectionItem(localList, insertLineNum, "Tee/Wye Type", 102);
  MDSelectionItem(localList, insertLineNum, "Loss Type", 105);
  MDSelectionItem(localList, insertLineNum, "Angle", 103);
  MDSelectionItem(localList, insertLineNum, "Pipes A, B, C", 104);
  MDSelectionItem(localList, insertLineNum, "Optimization Level", 106);
  MDSelectionItem(localList, insertLineNum, "Cost Database", 107);
  MDMarkSelection(localList, mdParams_);
}

}  // namespace korvi
