// The tee or wye junction type.

#include "model/junctions/fittings/jct_tee_wye.h"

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
  d.CostDBDesc = "All Cost Databases";
  return d;
}

}  // namespace

CJctTeeWye::CJctTeeWye() : CJctType(JctTypeNum::TeeWye, TypeDescriptor()) {}

CJctTeeWye::~CJctTeeWye() = default;

}  // namespace korvi
