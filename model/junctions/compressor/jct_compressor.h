#pragma once
//! \class korvi::CJctCompressor
//! \brief The compressor or fan junction type: a machine that raises the pressure between two pipes.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctCompressor : public CJctType {
 public:
  CJctCompressor();
  ~CJctCompressor() override;
};

}  // namespace korvi
