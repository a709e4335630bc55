// The separator junction type.

#include "model/junctions/fittings/jct_separator.h"

#include "model/junctions/jct_catalogue.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = 0;
  d.HasPipeValues = false;
  d.HasRestrictedArea = false;
  d.HasCostData = true;
  d.HasConstraints = false;
  d.SupportsSpecialCondition = true;
  d.HasEvents = false;
  d.SupportsTransientData = false;
  d.DirectionalType = false;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = -1;
  d.CostDBDesc = "All Cost Databases";
  return d;
}

}  // namespace

CJctSeparator::CJctSeparator() : CJctType(JctTypeNum::Separator, TypeDescriptor()) {}

CJctSeparator::~CJctSeparator() = default;

}  // namespace korvi
