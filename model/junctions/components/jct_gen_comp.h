#pragma once
//! \class korvi::CJctGenComp
//! \brief The general component junction type: a loss element given by a loss model.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctGenComp : public CJctType {
 public:
  CJctGenComp();
  ~CJctGenComp() override;
};

}  // namespace korvi
