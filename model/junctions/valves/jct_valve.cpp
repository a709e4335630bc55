// The valve junction type.

#include "model/junctions/valves/jct_valve.h"

#include "model/junctions/jct_catalogue.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 3;
  d.InitialSpecialCondition = 0;
  d.HasPipeValues = false;
  d.HasRestrictedArea = true;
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

CJctValve::CJctValve() : CJctType(JctTypeNum::Valve, TypeDescriptor()) {}

CJctValve::~CJctValve() = default;

}  // namespace korvi
