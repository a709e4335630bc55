// The junction type base: descriptors, common state, the property-defined
// list, data origins and the default checks and global change.

#include "model/junctions/jct_type.h"

#include <algorithm>

#include "common/text/numeric_utils.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"

namespace korvi {

CJctType::CJctType(int16_t jctType, const JctTypeDescriptor& descriptor)
    : typeNumber_(jctType), descriptor_(descriptor) {
  JctTypeName = GetJctTypeName(jctType);
  MaxJctTypePipes = JctTypeMaxPipes(jctType);
  JctTypeVerNum = descriptor.TypeVerNum;
  JctHasPipeValues = descriptor.HasPipeValues;
  JctHasRestrictedArea = descriptor.HasRestrictedArea;
  JctHasCostData = descriptor.HasCostData;
  JctHasConstraints = descriptor.HasConstraints;
  JctSupportsSpecialCondition = descriptor.SupportsSpecialCondition;
  JctHasEvents = descriptor.HasEvents;
  JctSupportsTransientData = descriptor.SupportsTransientData;
  JctDirectionalType = descriptor.DirectionalType;
  JctSupportsReferencePressure = descriptor.SupportsReferencePressure;
  JctCostDBDesc = descriptor.CostDBDesc;
  transientSpecialCondition_ = descriptor.TransientSpecialCondition;
  dataOrigins_.assign(static_cast<size_t>(std::max<int16_t>(descriptor.NumDataOriginSlots, 0)), std::string());
}

CJctType::~CJctType() = default;

CJctCommon* CJctType::Owner() const {
  if (ctx_ == nullptr || ctx_->Junctions == nullptr) return nullptr;
  if (ParentJctIndex < 0 || ParentJctIndex > ctx_->Junctions->JunctionCount()) return nullptr;
  CJctCommon* owner = ctx_->Junctions->Junction(ParentJctIndex);
  return owner != nullptr && owner->SpecificJunctionType() == this ? owner : nullptr;
}

void CJctType::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  jctName = JctTypeName;
  maxNumPipes = MaxJctTypePipes;
  spcCond = descriptor_.InitialSpecialCondition;
  optimizeFlag_ = 0;
  JctCostDBDesc = descriptor_.CostDBDesc;
  transientSpecialCondition_ = descriptor_.TransientSpecialCondition;
  NumJctTypePipes = 0;
}

void CJctType::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  if (slotNumber < 0 || static_cast<size_t>(slotNumber) >= dataOrigins_.size()) return;
  dataOrigins_[static_cast<size_t>(slotNumber)] = scenarioName;
}

std::string CJctType::DataOrigin(int16_t slotNumber) const {
  if (slotNumber < 0 || static_cast<size_t>(slotNumber) >= dataOrigins_.size()) return {};
  return dataOrigins_[static_cast<size_t>(slotNumber)];
}

int32_t CJctType::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                          int16_t newIntParam, const std::string& newStringParam) {
  (void)newSingleParam, (void)newStringParam;
  if (prameterID == 4) {
    // The owner asks whether a new special condition suits the type.
    if (!JctSupportsSpecialCondition) return 4;
    return (newIntParam == 0 || newIntParam == 1) ? 0 : 4;
  }
  if (prameterID == 5) {
    if (OptimizeFlag() < 0) return 4;
    int16_t level = OptimizeFlag();
    int32_t status = 0;
    ApplyIntegerChange(changeCode, newIntParam, level, status);
    if (status != 0) return status;
    if (level != 0 && level != 2 && level != 3) return 4;
    SetOptimizeFlag(level);
    return 0;
  }
  return 2;
}

bool CJctType::JctConnectionsOK(const CJctCommon& parent) {
  if (NumJctTypePipes != parent.NumberOfPipes()) NumJctTypePipes = parent.NumberOfPipes();
  AddPropertyDefinedItem("Pipe Connections", true);
  return true;
}

bool TwoPipesInLine(const CJctCommon& parent) {
  const int16_t p1 = parent.PipeNumber(1);
  const int16_t p2 = parent.PipeNumber(2);
  return parent.NumberOfPipes() == 2 && p1 != 0 && ((p1 > 0 && p2 < 0) || (p1 < 0 && p2 > 0));
}

bool CJctType::InLineConnectionsOK(const CJctCommon& parent) {
  if (NumJctTypePipes != parent.NumberOfPipes()) NumJctTypePipes = parent.NumberOfPipes();
  const bool ok = TwoPipesInLine(parent);
  AddPropertyDefinedItem("Pipe Connections", ok);
  return ok;
}

void CJctType::AddPropertyDefinedItem(const std::string& name, bool defined) {
  // The list grows as needed: every examined property is recorded.
  definedItems_.push_back({name, static_cast<int16_t>(defined ? 1 : 0)});
}

void CJctType::GetPropertyDefinedString(int16_t& prevLineNumber, int16_t returnStatus, bool definitionOnly,
                                        std::string& definedString) {
  if (prevLineNumber == -2) {
    definedItems_.clear();
    return;
  }
  definedString.clear();
  const auto matches = [&](const DefinedItem& item) {
    return returnStatus == 2 || item.Status == returnStatus;
  };
  if (prevLineNumber < 0) {
    int16_t count = 0;
    for (const DefinedItem& item : definedItems_) {
      if (matches(item)) ++count;
    }
    prevLineNumber = count;
    return;
  }
  for (size_t i = static_cast<size_t>(prevLineNumber); i < definedItems_.size(); ++i) {
    const DefinedItem& item = definedItems_[i];
    if (!matches(item)) continue;
    definedString = definitionOnly ? item.Name : item.Name + (item.Status != 0 ? " = Defined" : " = Undefined");
    prevLineNumber = static_cast<int16_t>(i + 1);
    return;
  }
  prevLineNumber = 0;
}

}  // namespace korvi
