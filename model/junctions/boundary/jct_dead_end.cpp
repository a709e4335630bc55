// The dead end junction type.

#include "model/junctions/boundary/jct_dead_end.h"

#include "model/junctions/jct_catalogue.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = -1;
  d.HasPipeValues = false;
  d.HasRestrictedArea = false;
  d.HasCostData = true;
  d.HasConstraints = false;
  d.SupportsSpecialCondition = false;
  d.HasEvents = false;
  d.SupportsTransientData = false;
  d.DirectionalType = false;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = -1;
  d.CostDBDesc = "NA";
  return d;
}

}  // namespace

CJctDeadEnd::CJctDeadEnd() : CJctType(JctTypeNum::DeadEnd, TypeDescriptor()) {}

CJctDeadEnd::~CJctDeadEnd() = default;

}  // namespace korvi
