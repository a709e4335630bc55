// The tank junction type.

#include "model/junctions/boundary/jct_tank.h"

#include "model/junctions/jct_catalogue.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = -1;
  d.HasPipeValues = true;
  d.HasRestrictedArea = false;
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

CJctTank::CJctTank() : CJctType(JctTypeNum::Tank, TypeDescriptor()) {}

CJctTank::~CJctTank() = default;

}  // namespace korvi
