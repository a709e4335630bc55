// Loss data handed from one junction to another (a junction replaced by one
// of another type keeps its loss data).  The full hand-over belongs to the
// loss data copy; until it is in, the new junction keeps its own loss data.

#include "model/junctions/jct_common.h"

namespace korvi {

void CJctCommon::CopyPressureDropData(const CJctCommon& otherJct) { (void)otherJct; }

}  // namespace korvi
