// The Model Data column list every junction type object keeps: the ids of
// the columns of its type's table in column order, with a temporary copy
// while the column dialog is open.  The class gives its own columns through
// the virtual members of CJctType; the list keeping is shared here.

#include <algorithm>

#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_type.h"

namespace korvi {

int16_t CJctType::NumMDParams() const { return static_cast<int16_t>(mdParams_.size()); }

int16_t CJctType::MDParam(int16_t index) const {
  if (index < 1 || index > NumMDParams()) return 0;
  return mdParams_[static_cast<size_t>(index - 1)];
}

int16_t CJctType::MDParamIndex(int16_t param) const {
  const auto it = std::find(mdParams_.begin(), mdParams_.end(), param);
  return it == mdParams_.end() ? 0 : static_cast<int16_t>(it - mdParams_.begin() + 1);
}

void CJctType::SetJctTypeMDParam(int16_t param, bool selected) {
  const int16_t at = MDParamIndex(param);
  if (selected && at == 0) mdParams_.push_back(param);
  if (!selected && at > 0) mdParams_.erase(mdParams_.begin() + (at - 1));
}

void CJctType::ClearAllJctTypeMDParams() { mdParams_.clear(); }

void CJctType::SetMDDefaults(const OneBased<int16_t>& commonArray, int16_t numBefore, int16_t numAfter) {
  mdParams_.clear();
  auto common = [&commonArray](int16_t i) {
    return commonArray.Valid(i) ? commonArray[static_cast<size_t>(i)] : int16_t{0};
  };
  for (int16_t i = 1; i <= numBefore; ++i) mdParams_.push_back(common(i));
  for (int16_t id : DefaultMDParams()) mdParams_.push_back(id);
  for (int16_t i = numBefore + 1; i <= numBefore + numAfter; ++i) mdParams_.push_back(common(i));
}

void CJctType::TransferMDSettings() {
  const JctModelContext* ctx = Context();
  const CJctCommon* templ = ctx ? ctx->TemplateJunction : nullptr;
  const CJctType* source = templ ? templ->TypedReference(TypeNumber()) : nullptr;
  if (source != nullptr && source != this) mdParams_ = source->mdParams_;
}

void CJctType::MakeTempJctTypeMDSettings() {
  tempMDParams_ = mdParams_;
  hasTempMDParams_ = true;
}

void CJctType::ResetJctTypeMDToTempSettings(bool clearTempOnly) {
  if (clearTempOnly) {
    tempMDParams_.clear();
    hasTempMDParams_ = false;
    return;
  }
  mdParams_.clear();
  if (!hasTempMDParams_) return;
  for (int16_t id : tempMDParams_) SetJctTypeMDParam(id, true);
}

}  // namespace korvi
