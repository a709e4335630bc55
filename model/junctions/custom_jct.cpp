#include "model/junctions/custom_jct.h"

#include <stdexcept>

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/rawdata/raw_data_set.h"
#include "common/support/app_context.h"
#include "common/support/version_codes.h"
#include "common/text/not_specified.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_cost_item.h"
#include "model/junctions/jct_factory.h"
#include "model/junctions/jct_type.h"

namespace korvi {

namespace {

constexpr int32_t kComma = 0;

// The header a type object gives, else the library's table (a type number
// without a class has none).
std::string HeaderOf(const CJctType* type, int16_t jctType) {
  std::string header = type ? type->GetCustomHeader() : std::string();
  return header.empty() && type ? ComponentSectionHeader(jctType) : header;
}

// The section header of a type's entries.
std::string SectionHeader(int16_t jctType) {
  std::unique_ptr<CJctType> probe = CreateJctTypeObject(jctType);
  return HeaderOf(probe.get(), jctType);
}

// Product id and version of an eight-digit version code; 0 when unreadable.
void ReadVersionCode(const JctModelContext* ctx, const std::string& code, int16_t& product, float& version) {
  static const AppContext kDefaults;
  const AppContext& app = ctx && ctx->Pipe && ctx->Pipe->App ? *ctx->Pipe->App : kDefaults;
  product = 0;
  version = 0.0f;
  if (code.empty()) return;
  try {
    product = GetProductIdFromVersionCode(app, code);
    version = GetVersionFromVersionCode(app, code);
  } catch (const std::exception&) {
    product = 0;
  }
}

}  // namespace

CCustomJct::CCustomJct(JctModelContext* context, const ComponentDatabaseFiles* databases)
    : ctx_(context), databases_(databases) {}

CCustomJct::~CCustomJct() = default;

void CCustomJct::InitializeJctType() {
  type_ = CreateJctTypeObject(JctType);
  if (!type_) return;
  type_->SetContext(ctx_);
  std::string name;
  int16_t maxPipes = 0, spcCond = 0;
  type_->InitializeJctType(name, maxPipes, spcCond);
}

std::unique_ptr<CJctType> CCustomJct::TakeInternalJctObj() { return std::move(type_); }

void CCustomJct::SetInternalJctObj(std::unique_ptr<CJctType> type) {
  type_ = std::move(type);
  if (type_) type_->SetContext(ctx_);
  loaded_ = type_ != nullptr;
}

void CCustomJct::UnloadCustomData() {
  rawData_.Clear();
  type_.reset();
  loaded_ = false;
}

void CCustomJct::SetUpCustomData(int16_t& errFlag, const std::string& tempDBFileName) {
  errFlag = 0;
  UnloadCustomData();
  InitializeJctType();

  TextInputFile file;
  int16_t count = 1;
  if (DBSourceNum > 0 || !tempDBFileName.empty()) {
    const std::string path = !tempDBFileName.empty() ? tempDBFileName
                             : databases_ ? databases_->DatabaseFileName(DBSourceNum)
                                          : std::string();
    if (path.empty() || !file.Open(path)) {
      errFlag = FindStatus::Error;
      return;
    }
    FindLineInFile(file, SectionHeader(JctType), errFlag);
    if (errFlag == 0) ReadIntegerKeyLine(file, "Number", count, errFlag);
    if (errFlag != 0) {
      file.Close();
      return;
    }
  }

  for (int16_t n = 1; n <= count; ++n) {
    std::string line;
    if (file.IsOpen()) {
      if (file.AtEnd()) break;
      line = file.ReadLine();
    } else {
      line = DataLine;
    }
    int32_t pos = 1;
    std::string name;
    GetNextField(line, pos, kComma, name, errFlag, true);
    if (name != CustomName) continue;

    std::string versionCode;
    GetNextField(line, pos, kComma, versionCode, errFlag, true);
    int16_t product = 0;
    float version = 0.0f;
    ReadVersionCode(ctx_, versionCode, product, version);
    int16_t dataVersion = -1;
    if (product == 16 || (product == 6 && version >= 3.0f)) GetNextIntegerField(line, pos, kComma, dataVersion, errFlag);

    int16_t numSets = 0;
    GetNextIntegerField(line, pos, kComma, numSets, errFlag);
    rawData_.Clear();
    rawData_.Resize(static_cast<size_t>(std::max<int16_t>(numSets, 0)));
    for (int16_t s = 1; s <= numSets; ++s) {
      const int32_t start = pos;
      std::string field;
      GetNextField(line, pos, kComma, field, errFlag, true);
      if (IsNotSpecified(field)) continue;
      auto set = std::make_unique<CRawDataSet>();
      if (JctType == JctTypeNum::Compressor) set->ResetNumYGroups(3);
      pos = start;
      set->ParseDataSetData(line, pos, true);
      rawData_[static_cast<size_t>(s)] = std::move(set);
    }
    if (type_) type_->ParseJctTypeData(line, pos, kComma, true, dataVersion, errFlag);
    loaded_ = true;
    file.Close();
    return;
  }
  file.Close();
  errFlag = 1;
}

std::string CCustomJct::BuildJctTypeOnlyData() const { return type_ ? type_->BuildJctTypeData(true) : std::string(); }

bool CCustomJct::IsThereRawData(int16_t setNumber) const { return RawDataSet(setNumber) != nullptr; }

CRawDataSet* CCustomJct::RawDataSet(int16_t setNumber) const {
  return rawData_.Valid(setNumber) ? rawData_[static_cast<size_t>(setNumber)].get() : nullptr;
}

void CCustomJct::AddCost(CCostItem* localCostItem, bool allowOnlyUniqueCosts) {
  if (localCostItem == nullptr) return;
  if (allowOnlyUniqueCosts) {
    for (CCostItem*& held : costItems_) {
      if (held != nullptr && held->CostID() == localCostItem->CostID()) {
        held = localCostItem;
        return;
      }
    }
  }
  costItems_.push_back(localCostItem);
}

CCostItem* CCustomJct::CostItem(int16_t index) const {
  return index >= 1 && static_cast<size_t>(index) <= costItems_.size() ? costItems_[static_cast<size_t>(index - 1)]
                                                                        : nullptr;
}

void CCustomJct::SetCostItem(int16_t index, CCostItem* item) {
  if (index >= 1 && static_cast<size_t>(index) <= costItems_.size()) costItems_[static_cast<size_t>(index - 1)] = item;
}

bool JunctionMatchesComponent(const CJctCommon& jct, const std::string& componentTypeData) {
  CJctType* type = jct.SpecificJunctionType();
  if (type == nullptr) return false;
  const std::string own = type->BuildJctTypeData(true);
  // The component delta of the junction's type part over the component's:
  // only the fields that differ are written.
  int32_t pos = 2, parentPos = 2;
  int16_t source = 2;
  const std::string delta = type->BuildJctTypeScenarioData(3, pos, own, 0, parentPos, componentTypeData, 0, kComma,
                                                           source, {}, -1, nullptr, -1, nullptr);
  return IsOnlyCommasFrom(type->RemoveNonCustomData(delta), 1);
}

// ================================================================ the junction's side

bool CJctCommon::SetInternalToCustomJct(CCustomJct& customJct) {
  // An entry that was not found (or has no type object) leaves the junction
  // as it is: its own data is never replaced by a type's initial data.
  if (!customJct.IsLoaded()) return false;
  CJctType* incoming = customJct.InternalJctObj();
  if (JctOptimizationLevel() >= 0 && customJct.JctType == JctType && specific_ != nullptr)
    incoming->CopyOptimizationData(*specific_);
  ReleaseJctTypeObject();
  JctType = customJct.JctType;
  if (JctType < 0 || JctType >= static_cast<int16_t>(typed_.size())) return true;
  typed_[static_cast<size_t>(JctType)] = customJct.TakeInternalJctObj();
  specific_ = typed_[static_cast<size_t>(JctType)].get();
  specific_->SetContext(ctx_);
  specific_->ParentJctIndex = jctIndex_;
  return true;
}

bool CJctCommon::SetInteralToJctType(int16_t localJctType, bool initJctType) {
  specific_ = TypedReference(localJctType);
  if (specific_ == nullptr) return false;
  if (initJctType) {
    JctType = localJctType;
    std::string name;
    int16_t spcCond = 0;
    specific_->InitializeJctType(name, maxNumPipes_, spcCond);
    JctDataVersion = specific_->JctTypeVerNum;
    pipeTags_.assign(static_cast<size_t>(std::max<int16_t>(maxNumPipes_, 0)) + 1, 0);
    pipeIndices_.assign(static_cast<size_t>(std::max<int16_t>(maxNumPipes_, 0)) + 1, 0);
    SetNumJctTypePipes(0);
    if (localJctType == JctTypeNum::Compressor && ctx_ != nullptr) DesignFactor = ctx_->Prefs.CompressorDesignFactor;
  }
  return true;
}

void CJctCommon::TransferNonCustomInfo(CCustomJct& custJct) {
  if (specific_ != nullptr) specific_->TransferNonCustomJctType(custJct);
}

std::string CJctCommon::GetCustomHeader(int16_t localJctType) const {
  const CJctType* type = localJctType == 0 ? specific_ : TypedReference(localJctType);
  return HeaderOf(type, localJctType == 0 ? JctType : localJctType);
}

}  // namespace korvi
