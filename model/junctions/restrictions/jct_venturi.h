#pragma once
//! \class korvi::CJctVenturi
//! \brief The venturi junction type: a flow restriction between two pipes.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctVenturi : public CJctType {
 public:
  CJctVenturi();
  ~CJctVenturi() override;
};

}  // namespace korvi
