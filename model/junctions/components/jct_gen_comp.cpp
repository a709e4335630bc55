// The general component junction type.

#include "model/junctions/components/jct_gen_comp.h"

#include "model/junctions/jct_catalogue.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = 0;
  d.HasPipeValues = false;
  d.HasRestrictedArea = true;
  d.HasCostData = true;
  d.HasConstraints = true;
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

CJctGenComp::CJctGenComp() : CJctType(JctTypeNum::GenComp, TypeDescriptor()) {}

CJctGenComp::~CJctGenComp() = default;

}  // namespace korvi
