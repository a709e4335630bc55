// The orifice junction type.

#include "model/junctions/restrictions/jct_orifice.h"

#include "model/junctions/jct_catalogue.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = -1;
  d.HasPipeValues = false;
  d.HasRestrictedArea = true;
  d.HasCostData = true;
  d.HasConstraints = true;
  d.SupportsSpecialCondition = false;
  d.HasEvents = false;
  d.SupportsTransientData = false;
  d.DirectionalType = true;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = -1;
  d.CostDBDesc = "NA";
  return d;
}

}  // namespace

CJctOrifice::CJctOrifice() : CJctType(JctTypeNum::Orifice, TypeDescriptor()) {}

CJctOrifice::~CJctOrifice() = default;

}  // namespace korvi
