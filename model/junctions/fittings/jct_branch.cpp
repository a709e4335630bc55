// The branch junction type.

#include "model/junctions/fittings/jct_branch.h"

#include "model/junctions/jct_catalogue.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = 0;
  d.HasPipeValues = true;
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

CJctBranch::CJctBranch() : CJctType(JctTypeNum::Branch, TypeDescriptor()) {}

CJctBranch::~CJctBranch() = default;

}  // namespace korvi
