#pragma once
//! \class korvi::CJctSeparator
//! \brief The separator junction type: a two-pipe element that removes species from the flow.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctSeparator : public CJctType {
 public:
  CJctSeparator();
  ~CJctSeparator() override;
};

}  // namespace korvi
