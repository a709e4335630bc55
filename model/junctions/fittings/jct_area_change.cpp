// The area change junction type.

#include "model/junctions/fittings/jct_area_change.h"

#include "model/junctions/jct_catalogue.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = -1;
  d.HasPipeValues = false;
  d.HasRestrictedArea = true;
  d.HasCostData = true;
  d.HasConstraints = false;
  d.SupportsSpecialCondition = false;
  d.HasEvents = false;
  d.SupportsTransientData = false;
  d.DirectionalType = true;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = -1;
  d.CostDBDesc = "NA";
  return d;
}

}  // namespace

CJctAreaChange::CJctAreaChange() : CJctType(JctTypeNum::AreaChange, TypeDescriptor()) {}

CJctAreaChange::~CJctAreaChange() = default;

}  // namespace korvi
