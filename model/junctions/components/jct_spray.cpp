// The spray discharge junction type.

#include "model/junctions/components/jct_spray.h"

#include "model/junctions/jct_catalogue.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = 0;
  d.HasPipeValues = true;
  d.HasRestrictedArea = true;
  d.HasCostData = true;
  d.HasConstraints = true;
  d.SupportsSpecialCondition = true;
  d.HasEvents = true;
  d.SupportsTransientData = true;
  d.DirectionalType = false;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = 0;
  d.CostDBDesc = "NA";
  return d;
}

}  // namespace

CJctSpray::CJctSpray() : CJctType(JctTypeNum::Spray, TypeDescriptor()) {}

CJctSpray::~CJctSpray() = default;

}  // namespace korvi
