#pragma once
//! \class korvi::CJctSpray
//! \brief The spray discharge junction type: a discharge to the surroundings through up to four pipes.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctSpray : public CJctType {
 public:
  CJctSpray();
  ~CJctSpray() override;
};

}  // namespace korvi
