#pragma once
//! \class korvi::CJctFlowKnown
//! \brief The assigned flow junction type: a flow boundary at a single pipe.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctFlowKnown : public CJctType {
 public:
  CJctFlowKnown();
  ~CJctFlowKnown() override;
};

}  // namespace korvi
