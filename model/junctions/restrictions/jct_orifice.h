#pragma once
//! \class korvi::CJctOrifice
//! \brief The orifice junction type: a flow restriction between two pipes.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctOrifice : public CJctType {
 public:
  CJctOrifice();
  ~CJctOrifice() override;
};

}  // namespace korvi
