// The assigned flow junction type.

#include "model/junctions/boundary/jct_flow_known.h"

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
  d.HasEvents = true;
  d.SupportsTransientData = true;
  d.DirectionalType = false;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = 0;
  d.CostDBDesc = "NA";
  return d;
}

}  // namespace

CJctFlowKnown::CJctFlowKnown() : CJctType(JctTypeNum::FlowKnown, TypeDescriptor()) {}

CJctFlowKnown::~CJctFlowKnown() = default;

}  // namespace korvi
