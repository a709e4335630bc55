// The control valve junction type.

#include "model/junctions/valves/jct_control_valve.h"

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
  d.HasConstraints = true;
  d.SupportsSpecialCondition = true;
  d.HasEvents = true;
  d.SupportsTransientData = true;
  d.DirectionalType = true;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = 0;
  d.CostDBDesc = "NA";
  return d;
}

}  // namespace

CJctControlValve::CJctControlValve() : CJctType(JctTypeNum::ControlValve, TypeDescriptor()) {}

CJctControlValve::~CJctControlValve() = default;

}  // namespace korvi
