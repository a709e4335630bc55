#pragma once
//! \class korvi::CJctHeatExch
//! \brief The heat exchanger junction type: a loss element that adds or removes heat.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctHeatExch : public CJctType {
 public:
  CJctHeatExch();
  ~CJctHeatExch() override;
};

}  // namespace korvi
