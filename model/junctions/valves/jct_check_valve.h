#pragma once
//! \class korvi::CJctCheckValve
//! \brief The check valve junction type: a valve that closes against reverse flow.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctCheckValve : public CJctType {
 public:
  CJctCheckValve();
  ~CJctCheckValve() override;
};

}  // namespace korvi
