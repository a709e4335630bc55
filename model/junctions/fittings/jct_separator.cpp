// The separator junction type.

#include "model/junctions/fittings/jct_separator.h"

#include "common/controls/edit_grid_rows.h"
#include "common/text/not_specified.h"
#include "model/junctions/fittings/jct_scenario_walker.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_record_fields.h"
#include "platform/grid.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = 0;
  d.HasPipeValues = false;
  d.HasRestrictedArea = false;
  d.HasCostData = true;
  d.HasConstraints = false;
  d.SupportsSpecialCondition = true;
  d.HasEvents = false;
  d.SupportsTransientData = false;
  d.DirectionalType = false;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = -1;
  d.CostDBDesc = "All Cost Databases";
  d.NumDataOriginSlots = 8;
  return d;
}

}  // namespace

CJctSeparator::CJctSeparator() : CJctType(JctTypeNum::Separator, TypeDescriptor()) {}

CJctSeparator::~CJctSeparator() = default;

// ------------------------------------------------------------------ species

void CJctSeparator::AddSpecies(const std::string& speciesName, float flowrate) {
  if (GetSpeciesNumber(speciesName) > 0) return;
  species_.push_back({speciesName, flowrate});
}

int16_t CJctSeparator::GetSpeciesNumber(const std::string& speciesName) const {
  const std::string wanted = UpperCase1252(speciesName);
  for (size_t i = 0; i < species_.size(); ++i)
    if (UpperCase1252(species_[i].Name) == wanted) return static_cast<int16_t>(i + 1);
  return 0;
}

std::string CJctSeparator::SpeciesName(int16_t index) const {
  if (index < 1 || index > NumSpecies()) return "None";
  return species_[static_cast<size_t>(index - 1)].Name;
}

float CJctSeparator::SpeciesFlowrate(int16_t index) const {
  if (index < 1 || index > NumSpecies()) return 0.0f;
  return species_[static_cast<size_t>(index - 1)].Flowrate;
}

void CJctSeparator::CopySpecies(const CJctSeparator& other) {
  if (&other == this) return;
  ClearAllSpecies();
  for (const Species& s : other.species_) AddSpecies(s.Name, s.Flowrate);
}

void CJctSeparator::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  ClearAllSpecies();
  SeparatorType = 0;
  FlowrateUnits = "None";
}

// ------------------------------------------------------------------ record

std::string CJctSeparator::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Int(SeparatorType);
  w.Text(FlowrateUnits);
  w.Int(NumSpecies());
  // Species names go through the record field encoding, so that a name
  // with a comma stays one field.
  for (const Species& s : species_) {
    w.Encoded(s.Name);
    w.Single(s.Flowrate);
  }
  if (!customJctDataOnly) {
    w.Int(OptimizeFlag());
    w.Encoded(JctCostDBDesc);
  }
  return w.Take();
}

void CJctSeparator::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                     bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                     float convertFromVer) {
  (void)dataStringVersion, (void)convertFromVer;
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Int(SeparatorType);
  r.Text(FlowrateUnits);
  int16_t count = 0;
  r.Int(count);
  for (int16_t i = 1; i <= count; ++i) {
    std::string name;
    float rate = 0.0f;
    r.Encoded(name);
    r.Single(rate);
    AddSpecies(name, rate);
  }
  if (customJctDataOnly) return;
  int16_t level = OptimizeFlag();
  r.Int(level);
  SetOptimizeFlag(level);
  r.Encoded(JctCostDBDesc);
}

std::string CJctSeparator::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos,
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
  JctScenarioWalker walker(*this, actionType, iPos, scenarioString, parentPos, parentString, sepType,
                           jctTypeDataSource, scenarioName);
  walker.Field(1);
  walker.Field(2);
  walker.Table(3, 4, 2);
  if (actionType != 3) {
    walker.Field(5);
    walker.Field(6);
  }
  return walker.Result();
}

void CJctSeparator::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  if (slotNumber < 1 || slotNumber > 7) return;
  const int16_t entry = (slotNumber >= 3 && slotNumber <= 5) ? int16_t{3} : slotNumber;
  CJctType::SetDataOrigin(entry, scenarioName);
}

// ------------------------------------------------------------------ copying and checks

void CJctSeparator::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  if (copyLevel == 6 || otherJct.JctType != JctTypeNum::Separator) return;
  const CJctSeparator* other = otherJct.JSeparator();
  if (other == nullptr) return;
  SeparatorType = other->SeparatorType;
  FlowrateUnits = other->FlowrateUnits;
  CopySpecies(*other);
  CopyOptimizationData(*other);
}

bool CJctSeparator::JctConnectionsOK(const CJctCommon& parent) {
  const int16_t n = parent.NumberOfPipes();
  const int16_t p1 = parent.PipeNumber(1);
  const int16_t p2 = parent.PipeNumber(2);
  const bool opposite = (p1 > 0 && p2 < 0) || (p1 < 0 && p2 > 0);
  bool ok = false;
  if (SeparatorType == 0) {
    ok = n == 2 && opposite && p1 > 0;
  } else {
    ok = n == 3 && opposite && p1 != 0 && parent.PipeNumber(3) <= 0;
  }
  if (NumJctTypePipes != n) NumJctTypePipes = n;
  AddPropertyDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctSeparator::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)parent, (void)allowExtendedResults;
  if (!IsSpecified(FlowrateUnits)) AddPropertyDefinedItem("Flowrate Units", false);
  for (const Species& s : species_)
    if (s.Flowrate < 0.0f && s.Flowrate != -1.0f) return false;
  return true;
}

// ------------------------------------------------------------------ edit grid and pop-up

void CJctSeparator::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  AdjustJctElevationRows(geGrid);
  AddEditGridHeaderRow(geGrid, "Separator Model", 0, 0);
  AddEditGridRow(geGrid, "Number of Species", species_.empty() ? std::string("None") : std::to_string(NumSpecies()),
                 0, 104, "");
  AddEditGridRow(geGrid, "Flowrate Units", IsSpecified(FlowrateUnits) ? FlowrateUnits : std::string("None"), 0, 103,
                 "");
  AddEditGridHeaderRow(geGrid, "Optional", 0, 0);
  parent.FillEditGridJctCommon(geGrid, parent, false);
  const int16_t sc = parent.SpecialCondition();
  if (sc == 0 || sc == 1) AddEditGridRow(geGrid, "Special Condition", sc == 0 ? "None" : "No Separation", 0, 101, "");
  AddEditGridHeaderRow(geGrid, "Optimization", 0, 0);
  AddEditGridRow(geGrid, "Optimization Level", JctOptimizationLevelName(OptimizeFlag()), 0, 105, "");
}

bool CJctSeparator::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const CJctSeparator* src = sourceJct.JSeparator();
  if (src == nullptr) return false;
  for (int32_t r = 0; r < geGrid.Rows(); ++r) {
    if (!JctGridRowTicked(geGrid, r)) continue;
    switch (geGrid.RowData(r)) {
      case 104: CopySpecies(*src); break;
      case 103: FlowrateUnits = src->FlowrateUnits; break;
      case 105: SetOptimizeFlag(src->OptimizeFlag()); break;
      default: break;
    }
  }
  return false;
}

OneBased<std::string> CJctSeparator::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  OneBased<std::string> lines;
  const bool full = typeFlag == 2;
  const int16_t sc = parent.SpecialCondition();
  if (sc == 0 && full) lines.Add("Special Condition: None");
  if (sc == 1) lines.Add("Special Condition: No Separation");
  if (!species_.empty()) {
    lines.Add("Number of Species= " + std::to_string(NumSpecies()));
  } else if (full) {
    lines.Add("Number of Species= 0");
  }
  if (IsSpecified(FlowrateUnits)) {
    lines.Add("Flowrate Units= " + FlowrateUnits);
  } else if (full) {
    lines.Add("Flowrate Units= None");
  }
  AddJctOptimizationLines(lines, OptimizeFlag(), JctCostDBDesc);
  NumJctTypePopUpLines = static_cast<int16_t>(lines.Count());
  return lines;
}

// ------------------------------------------------------------------ Model Data columns

void CJctSeparator::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  switch (paramNum) {
    case 102: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Separator", "Type"), MDAlign::Centre); break;
    case 104: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Number of", "Species"), MDAlign::Right); break;
    case 103: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Flowrate", "Units"), MDAlign::Left); break;
    case 105: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Optimization", "Level"), MDAlign::Centre); break;
    case 106: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Jct. Cost", "Database"), MDAlign::Left); break;
    default: break;
  }
}

void CJctSeparator::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                      std::string& clipString) const {
  (void)parentObj, (void)localGrid;
  switch (paramNum) {
    case 102: MDCell(clipString, SeparatorType == 0 ? "External" : "Internal"); break;
    case 104: MDCell(clipString, std::to_string(NumSpecies())); break;
    case 103: MDCell(clipString, IsSpecified(FlowrateUnits) ? TrimSpaces(FlowrateUnits) : std::string()); break;
    case 105: MDCell(clipString, JctOptimizationLevelName(OptimizeFlag())); break;
    case 106: MDCell(clipString, JctCostDBDesc); break;
    default: break;
  }
}

void CJctSeparator::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  MDSelectionItem(localList, insertLineNum, "Special Condition", 101);
  MDSelectionItem(localList, insertLineNum, "Separator Type", 102);
  MDSelectionItem(localList, insertLineNum, "Species", 104);
  MDSelectionItem(localList, insertLineNum, "Flowrate Units", 103);
  MDSelectionItem(localList, insertLineNum, "Optimization Level", 105);
  MDSelectionItem(localList, insertLineNum, "Cost Database", 106);
  MDMarkSelection(localList, mdParams_);
}

}  // namespace korvi
