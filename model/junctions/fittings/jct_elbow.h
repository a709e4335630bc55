#pragma once
//! \class korvi::CJctElbow
//! \brief The bend junction type: a bend between two pipes.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctElbow : public CJctType {
 public:
  CJctElbow();
  ~CJctElbow() override;
};

}  // namespace korvi
