#pragma once
//! \class korvi::CJctDeadEnd
//! \brief The dead end junction type: the closed end of a single pipe.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctDeadEnd : public CJctType {
 public:
  CJctDeadEnd();
  ~CJctDeadEnd() override;
};

}  // namespace korvi
