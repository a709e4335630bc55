#pragma once
//! \class korvi::CJctTeeWye
//! \brief The tee or wye junction type: a three-pipe fitting with its three fixed slots.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctTeeWye : public CJctType {
 public:
  CJctTeeWye();
  ~CJctTeeWye() override;
};

}  // namespace korvi
