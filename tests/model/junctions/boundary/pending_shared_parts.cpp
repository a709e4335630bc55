// Stand-ins, for these tests only, of shared junction members that other
// parts of the junction code define (the Model Data column list of a type
// and the owner's optional edit-grid rows).  They are weak: the program's
// own definitions win wherever they are linked.

#include <algorithm>

#include "model/junctions/jct_common.h"
#include "model/junctions/jct_type.h"

namespace korvi {

[[gnu::weak]] int16_t CJctType::NumMDParams() const { return static_cast<int16_t>(mdParams_.size()); }

[[gnu::weak]] int16_t CJctType::MDParamIndex(int16_t param) const {
  const auto it = std::find(mdParams_.begin(), mdParams_.end(), param);
  return it == mdParams_.end() ? int16_t{0} : static_cast<int16_t>(it - mdParams_.begin() + 1);
}

[[gnu::weak]] void CJctType::SetJctTypeMDParam(int16_t param, bool selected) {
  const int16_t at = MDParamIndex(param);
  if (selected && at == 0) mdParams_.push_back(param);
  if (!selected && at != 0) mdParams_.erase(mdParams_.begin() + (at - 1));
}

[[gnu::weak]] void CJctCommon::FillEditGridJctCommon(Grid& geGrid, CJctCommon& parent, bool commonJctData) {
  (void)geGrid, (void)parent, (void)commonJctData;
}

}  // namespace korvi
