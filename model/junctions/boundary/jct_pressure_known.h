#pragma once
//! \class korvi::CJctPressureKnown
//! \brief The assigned pressure junction type: a pressure boundary with per-pipe losses.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctPressureKnown : public CJctType {
 public:
  CJctPressureKnown();
  ~CJctPressureKnown() override;
};

}  // namespace korvi
