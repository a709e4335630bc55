// The heat exchanger junction type.

#include "model/junctions/components/jct_heat_exch.h"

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
  d.DirectionalType = true;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = -1;
  d.CostDBDesc = "NA";
  return d;
}

}  // namespace

CJctHeatExch::CJctHeatExch() : CJctType(JctTypeNum::HeatExch, TypeDescriptor()) {}

CJctHeatExch::~CJctHeatExch() = default;

}  // namespace korvi
