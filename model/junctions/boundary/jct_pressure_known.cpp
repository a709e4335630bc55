// The assigned pressure junction type.

#include "model/junctions/boundary/jct_pressure_known.h"

#include "model/junctions/jct_catalogue.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = -1;
  d.HasPipeValues = true;
  d.HasRestrictedArea = true;
  d.HasCostData = true;
  d.HasConstraints = false;
  d.SupportsSpecialCondition = false;
  d.HasEvents = true;
  d.SupportsTransientData = true;
  d.DirectionalType = false;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = 0;
  d.CostDBDesc = "NA";
  return d;
}

}  // namespace

CJctPressureKnown::CJctPressureKnown() : CJctType(JctTypeNum::PressureKnown, TypeDescriptor()) {}

CJctPressureKnown::~CJctPressureKnown() = default;

}  // namespace korvi
