#pragma once
//! \class korvi::CJctValve
//! \brief The valve junction type: a loss element between two pipes or an exit valve.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctValve : public CJctType {
 public:
  CJctValve();
  ~CJctValve() override;
};

}  // namespace korvi
