#include "solver/network/network_jct_queries.h"

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"

namespace korvi {

int16_t NetworkJctQueries::CompressorControlStatus(const CJctCommon& jct) const {
  return jct.JctType == JctTypeNum::Compressor ? 1 : 0;
}

}  // namespace korvi
