#pragma once
//! \class korvi::CJctScreen
//! \brief The screen junction type: a flow restriction between two pipes.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctScreen : public CJctType {
 public:
  CJctScreen();
  ~CJctScreen() override;
};

}  // namespace korvi
