#pragma once
//! \class korvi::CJctBranch
//! \brief The branch junction type: a meeting point of up to 25 pipes with per-pipe loss factors and an optional boundary flow.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctBranch : public CJctType {
 public:
  CJctBranch();
  ~CJctBranch() override;
};

}  // namespace korvi
