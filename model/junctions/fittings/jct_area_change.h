#pragma once
//! \class korvi::CJctAreaChange
//! \brief The area change junction type: a sudden or gradual change of flow area between two pipes.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctAreaChange : public CJctType {
 public:
  CJctAreaChange();
  ~CJctAreaChange() override;
};

}  // namespace korvi
