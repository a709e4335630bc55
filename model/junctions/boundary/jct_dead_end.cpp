// The dead end junction type.

#include "model/junctions/boundary/jct_dead_end.h"

#include "model/junctions/boundary/boundary_scenario.h"
#include "model/junctions/boundary/boundary_texts.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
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
  d.CostDBDesc = "NA";
  d.NumDataOriginSlots = 11;
  return d;
}

constexpr int16_t kOptimizationId = 102;
constexpr int16_t kCostDatabaseId = 103;

}  // namespace

CJctDeadEnd::CJctDeadEnd() : CJctType(JctTypeNum::DeadEnd, TypeDescriptor()) {}

CJctDeadEnd::~CJctDeadEnd() = default;

void CJctDeadEnd::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  transientSpecialCondition_ = -1;
}

void CJctDeadEnd::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                   bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                   float convertFromVer) {
  (void)dataStringVersion, (void)convertFromVer;
  if (customJctDataOnly) return;
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Int(optimizeFlag_);
  // A record that ends after the common part has no description.
  if (r.Encoded(JctCostDBDesc) == 1) JctCostDBDesc.clear();
}

std::string CJctDeadEnd::BuildJctTypeData(bool customJctDataOnly) const {
  if (customJctDataOnly) return {};
  JctFieldWriter w;
  w.Int(OptimizeFlag());
  w.Encoded(JctCostDBDesc);
  return w.Take();
}

std::string CJctDeadEnd::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos,
                                                  const std::string& scenarioString, int16_t numScenarioPipes,
                                                  int32_t& parentPos, const std::string& parentString,
                                                  int16_t numParentPipes, int32_t sepType,
                                                  int16_t& jctTypeDataSource, const std::string& scenarioName,
                                                  int16_t scenarioAppNum, int16_t* scenarioDataVer,
                                                  int16_t parentAppNum, int16_t* parentDataVer) {
  (void)numScenarioPipes, (void)numParentPipes, (void)parentAppNum;
  if (scenarioAppNum < 0) {
    if (scenarioDataVer != nullptr) *scenarioDataVer = JctTypeVerNum;
    if (parentDataVer != nullptr) *parentDataVer = JctTypeVerNum;
  }
  if (actionType == 3) return {};
  boundary::ScenarioFieldWalker walk(actionType, iPos, scenarioString, parentPos, parentString, sepType, scenarioName,
                                     [this](int16_t slot, const std::string& name) { SetDataOrigin(slot, name); });
  walk.Fields(1, 2);
  if (walk.Changed()) jctTypeDataSource = 1;
  return walk.Result();
}

void CJctDeadEnd::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  if (slotNumber == 1 || slotNumber == 2) CJctType::SetDataOrigin(static_cast<int16_t>(slotNumber + 1), scenarioName);
}

void CJctDeadEnd::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  if (copyLevel != 0 || otherJct.JctType != JctTypeNum::DeadEnd) return;
  if (const CJctDeadEnd* other = otherJct.JDeadEnd()) CopyOptimizationData(*other);
}

int32_t CJctDeadEnd::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                             int16_t newIntParam, const std::string& newStringParam) {
  if (prameterID != 5) return 2;
  return CJctType::ChangeJctSpecificParams(prameterID, changeCode, newSingleParam, newIntParam, newStringParam);
}

bool CJctDeadEnd::JctConnectionsOK(const CJctCommon& parent) {
  const int16_t pipes = parent.NumberOfPipes();
  const bool ok = pipes == 1;
  if (NumJctTypePipes != pipes) NumJctTypePipes = pipes;
  AddPropertyDefinedItem("Pipe Connections", ok);
  return ok;
}

OneBased<std::string> CJctDeadEnd::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)typeFlag, (void)parent;
  OneBased<std::string> lines(10);
  int16_t n = 0;
  lines[++n] = "Optimization Level= " + boundary::OptimizationLevelText(OptimizeFlag());
  const int16_t level = OptimizeFlag();
  if (level == 5 || level == 3 || level == 2) lines[++n] = "Cost Database= " + JctCostDBDesc;
  NumJctTypePopUpLines = n;
  return lines;
}

void CJctDeadEnd::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  if (paramNum == kOptimizationId) {
    boundary::WriteMDHeaderColumn(localGrid, gridCol, "Optimization\r\nLevel", boundary::kAlignCentre);
  } else if (paramNum == kCostDatabaseId) {
    boundary::WriteMDHeaderColumn(localGrid, gridCol, "Jct. Cost\r\nDatabase", boundary::kAlignLeft);
  }
}

void CJctDeadEnd::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                    std::string& clipString) const {
  (void)parentObj, (void)localGrid;
  if (paramNum == kOptimizationId) {
    boundary::AppendMDCell(clipString, boundary::OptimizationLevelText(OptimizeFlag()));
  } else if (paramNum == kCostDatabaseId) {
    boundary::AppendMDCell(clipString, JctCostDBDesc);
  }
}

void CJctDeadEnd::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  boundary::AddMDSelectionItem(localList, insertLineNum, "Optimization Level", kOptimizationId);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Cost Database", kCostDatabaseId);
  boundary::MarkChosenMDItems(localList, *this);
}

void CJctDeadEnd::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  boundary::RenameElevationRows(geGrid);
  boundary::AddGridGroup(geGrid, "Optional");
  parent.FillEditGridJctCommon(geGrid, parent, false);
  boundary::AddGridGroup(geGrid, "Optimization");
  boundary::AddGridRow(geGrid, "Optimization Level", boundary::OptimizationLevelText(OptimizeFlag()), kOptimizationId);
}

bool CJctDeadEnd::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const CJctDeadEnd* source = sourceJct.JctType == JctTypeNum::DeadEnd ? sourceJct.JDeadEnd() : nullptr;
  bool refused = false;
  for (int32_t r = 0; r < geGrid.Rows(); ++r) {
    if (!boundary::GridRowTicked(geGrid, r) || geGrid.RowData(r) != kOptimizationId) continue;
    if (source == nullptr) {
      refused = true;
      boundary::ReportUncopiedRow(Owner(), geGrid.TextMatrix(r, 3), "the source junction is not a dead end");
      continue;
    }
    SetOptimizeFlag(source->OptimizeFlag());
  }
  return refused;
}

}  // namespace korvi
