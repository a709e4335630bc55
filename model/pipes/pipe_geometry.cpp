// Cross-section geometry, the links to the material library (wall, insulation
// and friction defaults, fittings K) and the friction data of a pipe.

#include <cmath>

#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "common/text/numeric_utils.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "model/pipe_library/pipe_library.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_lists.h"

namespace korvi {

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kMinSide = 0.001f;
constexpr float kMinArea = 0.00001f;

bool InFamily(const PipeModelContext* ctx, int family, const std::string& unit) {
  if (!ctx || !ctx->UnitPrefs) return IsSpecified(unit);
  return IsUnitInFamily(*ctx->UnitPrefs, family, unit);
}
}  // namespace

// ------------------------------------------------------------------ setters

void CPipe::SetGeometry(int16_t value) {
  if (value == geometry_) return;
  geometry_ = value;
  UpdateFlowGeometry(DiaView::Model, false);
}

void CPipe::SetID(float value) {
  if (value == id_) return;
  id_ = value > 0.0f ? value : 0.0f;
  UpdateDimensionsFeet();
}

void CPipe::SetIDUnits(const std::string& units) {
  if (units != idUnits_) idUnits_ = units;
  if (IsSpecified(idUnits_)) UpdateDimensionsFeet();
}

void CPipe::DispatchDimensionUpdate() {
  if (geometry_ == PipeGeometry::RectangularDuct)
    UpdateDuctDimensions();
  else
    UpdateFlowGeometry(DiaView::Model, false);
}

void CPipe::SetNonCylinderDimension1(float value) {
  if (value != dim1_) dim1_ = value > 0.0f ? value : 0.0f;
  if (IsSpecified(dim1Units_)) DispatchDimensionUpdate();
}

void CPipe::SetNonCylinderDimension2(float value) {
  if (value != dim2_) dim2_ = value > 0.0f ? value : 0.0f;
  if (IsSpecified(dim2Units_)) DispatchDimensionUpdate();
}

void CPipe::SetNonCylinderDimension1Units(const std::string& units) {
  if (units == dim1Units_) return;
  dim1Units_ = units;
  if (IsSpecified(dim1Units_)) DispatchDimensionUpdate();
}

void CPipe::SetNonCylinderDimension2Units(const std::string& units) {
  if (units == dim2Units_) return;
  dim2Units_ = units;
  if (IsSpecified(dim2Units_)) DispatchDimensionUpdate();
}

// ------------------------------------------------------------------ conversion into feet

void CPipe::UpdateDimensionsFeet() {
  const float oldDia = static_cast<float>(idFeet_);
  ductWidthFeet_ = 0.0;
  ductHeightFeet_ = 0.0;
  switch (geometry_) {
    case PipeGeometry::CylindricalPipe:
    case PipeGeometry::HelicalTube:
      if (id_ > 0.0f && IsSpecified(idUnits_)) {
        idFeet_ = static_cast<float>(id_ * LengthFactor(idUnits_));
      } else {
        idUnits_ = "None";
        idFeet_ = 0.0;
        areaSqFeet_ = 0.0f;
      }
      break;
    case PipeGeometry::RectangularDuct: {
      if (IsSpecified(dim1Units_) && dim1_ > 0.0f) {
        ductWidthFeet_ = static_cast<float>(dim1_ * LengthFactor(dim1Units_));
      } else {
        dim1_ = 0.0f;
        dim1Units_ = "None";
      }
      if (IsSpecified(dim2Units_) && dim2_ > 0.0f) {
        ductHeightFeet_ = static_cast<float>(dim2_ * LengthFactor(dim2Units_));
      } else {
        dim2_ = 0.0f;
        dim2Units_ = "None";
      }
      if (ductWidthFeet_ > 0.0 && ductHeightFeet_ > 0.0) {
        areaSqFeet_ = static_cast<float>(ductWidthFeet_ * ductHeightFeet_);
        idFeet_ = static_cast<float>(4.0 * areaSqFeet_ / (2.0 * ductWidthFeet_ + 2.0 * ductHeightFeet_));
      } else {
        areaSqFeet_ = 0.0f;
        idFeet_ = 0.0;
      }
      break;
    }
    case PipeGeometry::NoncylindricalPipe: {
      float perimeter = 0.0f;
      if (IsSpecified(dim1Units_) && dim1_ > 0.0f) {
        const float f = ctx_ && ctx_->Units ? ctx_->Units->AreaToSqFeetFactor(dim1Units_) : 1.0f;
        areaSqFeet_ = dim1_ * f;
      } else {
        dim1_ = 0.0f;
        dim1Units_ = "None";
        areaSqFeet_ = 0.0f;
      }
      if (IsSpecified(dim2Units_) && dim2_ > 0.0f) {
        perimeter = dim2_ * LengthFactor(dim2Units_);
      } else {
        dim2_ = 0.0f;
        dim2Units_ = "None";
      }
      idFeet_ = areaSqFeet_ > 0.0f && perimeter > 0.0f ? static_cast<float>(4.0f * areaSqFeet_ / perimeter) : 0.0;
      break;
    }
    default:
      break;
  }
  solverIDFeet_ = static_cast<float>(idFeet_);
  solverDuctWidthFeet_ = static_cast<float>(ductWidthFeet_);
  solverDuctHeightFeet_ = static_cast<float>(ductHeightFeet_);
  UpdateSolverRoughnessFeet();
  if (updatesSuspended_ || !ctx_) return;
  const float newDia = static_cast<float>(idFeet_);
  if (oldDia == ctx_->MaxPipeIDFeet || oldDia == ctx_->MinPipeIDFeet) {
    UpdatePipeIDRange();
  } else {
    if (newDia > ctx_->MaxPipeIDFeet) ctx_->MaxPipeIDFeet = newDia;
    if (newDia < ctx_->MinPipeIDFeet) ctx_->MinPipeIDFeet = newDia;
  }
}

void CPipe::UpdateDimensionsFeetOnly() {
  SuspendUpdates hold(*this);
  UpdateDimensionsFeet();
}

void CPipe::UpdatePipeIDRange() {
  if (!ctx_ || !ctx_->Pipes) return;
  ctx_->Pipes->UpdatePipeIDRange();
}

void CPipe::UpdateDuctDimensions() {
  if (geometry_ != PipeGeometry::RectangularDuct || updatesSuspended_) return;
  const bool w = IsSpecified(dim1Units_);
  const bool h = IsSpecified(dim2Units_);
  if (w) {
    ductWidthFeet_ = static_cast<float>(dim1_ * LengthFactor(dim1Units_));
    solverDuctWidthFeet_ = static_cast<float>(ductWidthFeet_);
  }
  if (h) {
    ductHeightFeet_ = static_cast<float>(dim2_ * LengthFactor(dim2Units_));
    solverDuctHeightFeet_ = static_cast<float>(ductHeightFeet_);
  }
  if (w && h) {
    const float a = static_cast<float>(ductWidthFeet_ * ductHeightFeet_);
    areaSqFeet_ = a;
    solverAreaSqFeet_ = a;
    const double p = 2.0 * ductWidthFeet_ + 2.0 * ductHeightFeet_;
    if (p > 0.0) idFeet_ = static_cast<float>(4.0 * a / p);
    solverIDFeet_ = static_cast<float>(idFeet_);
    UpdateSolverRoughnessFeet();
  }
}

// ------------------------------------------------------------------ internal insulation

void CPipe::UpdateInternalInsulationFlag() {
  const CHTResistance* l3 = layers_[3].get();
  hasInternalInsulation_ = l3 && l3->Applied && l3->InternalResistanceFlag;
}

float CPipe::InternalInsulationFeet() const {
  float sum = 0.0f;
  for (int i = 3; i <= 5; ++i) {
    const CHTResistance* l = layers_[i].get();
    if (l && l->Applied && l->InternalResistanceFlag) sum += l->ThicknessFeet(1);
  }
  return sum;
}

float CPipe::NetDuctSideFeet(float side, bool& clamped) const {
  if (geometry_ != PipeGeometry::RectangularDuct) return side;
  float s = side - 2.0f * InternalInsulationFeet();
  if (!(s > 0.0f)) {
    s = kMinSide;
    clamped = true;
  }
  return s;
}

float CPipe::NetHydraulicDiameterFeet(int32_t view, bool& clamped) const {
  float d = (view == 1 || view == 3) ? solverIDFeet_ : static_cast<float>(idFeet_);
  switch (geometry_) {
    case PipeGeometry::CylindricalPipe:
    case PipeGeometry::HelicalTube:
      d = d - 2.0f * InternalInsulationFeet();
      break;
    case PipeGeometry::CylindricalAnnulus:
      if (IsSpecified(dim1Units_) && IsSpecified(dim2Units_)) {
        d = (dim1_ * LengthFactor(dim1Units_) - 2.0f * InternalInsulationFeet()) - dim2_ * LengthFactor(dim2Units_);
      } else {
        return d;
      }
      break;
    case PipeGeometry::RectangularDuct: {
      bool c = false;
      const float w = NetDuctSideFeet(solverDuctWidthFeet_, c);
      const float h = NetDuctSideFeet(solverDuctHeightFeet_, c);
      if (c) clamped = true;
      if (!(w > 0.0f) || !(h > 0.0f)) {
        clamped = true;
        return kMinSide;
      }
      return 2.0f * w * h / (w + h);
    }
    default:
      return d;
  }
  if (!(d > 0.0f)) {
    d = kMinSide;
    clamped = true;
  }
  return d;
}

float CPipe::NetFlowAreaSqFeet(int32_t view, bool& clamped) const {
  float a = (view == 1 || view == 3) ? solverAreaSqFeet_ : areaSqFeet_;
  switch (geometry_) {
    case PipeGeometry::CylindricalPipe:
    case PipeGeometry::HelicalTube: {
      bool anyInternal = false;
      for (int i = 3; i <= 5; ++i) {
        const CHTResistance* l = layers_[i].get();
        if (l && l->Applied && l->InternalResistanceFlag) anyInternal = true;
      }
      if (anyInternal) {
        bool c = false;
        const float d = NetHydraulicDiameterFeet(view, c);
        a = kPi / 4.0f * d * d;
      }
      break;
    }
    case PipeGeometry::CylindricalAnnulus:
      if (IsSpecified(dim1Units_) && IsSpecified(dim2Units_)) {
        const float d1 = dim1_ * LengthFactor(dim1Units_) - 2.0f * InternalInsulationFeet();
        const float d2 = dim2_ * LengthFactor(dim2Units_);
        a = kPi / 4.0f * (d1 * d1 - d2 * d2);
      } else {
        return a;
      }
      break;
    case PipeGeometry::RectangularDuct: {
      bool c = false;
      a = NetDuctSideFeet(solverDuctWidthFeet_, c) * NetDuctSideFeet(solverDuctHeightFeet_, c);
      if (c) clamped = true;
      break;
    }
    default:
      return a;
  }
  if (!(a > 0.0f)) {
    a = kMinArea;
    clamped = true;
  }
  return a;
}

// ------------------------------------------------------------------ the update

void CPipe::UpdateFlowGeometry(int32_t diaChangeType, bool forceNotify) {
  if (updatesSuspended_) return;
  const int16_t v = (diaChangeType == 1 || diaChangeType == 3) ? 1 : 0;
  const bool duct = geometry_ == PipeGeometry::RectangularDuct;
  UpdateInternalInsulationFlag();
  bool clamp = false;
  float d = 0, dn = 0, oldArea = 0, oldNetArea = 0, oldDuctD = 0, oldNetDuctD = 0, w = 0, h = 0, wn = 0, hn = 0;
  std::string sizeName, typeName;
  if (v == 0) {
    d = static_cast<float>(idFeet_);
    dn = NetHydraulicDiameterFeet(0, clamp);
    oldArea = areaSqFeet_;
    oldNetArea = NetFlowAreaSqFeet(0, clamp);
    sizeName = Size;
    typeName = MaterialType;
    if (duct) {
      UpdateDuctDimensions();
      oldDuctD = oldNetDuctD = static_cast<float>(idFeet_);
      w = static_cast<float>(ductWidthFeet_);
      h = static_cast<float>(ductHeightFeet_);
    }
  } else {
    d = solverIDFeet_;
    dn = NetHydraulicDiameterFeet(1, clamp);
    oldArea = solverAreaSqFeet_;
    oldNetArea = NetFlowAreaSqFeet(1, clamp);
    sizeName = SolverSize;
    typeName = SolverMaterialType;
    if (duct) {
      oldDuctD = solverIDFeet_;
      oldNetDuctD = dn;
      w = solverDuctWidthFeet_;
      h = solverDuctHeightFeet_;
    }
  }
  if (duct) {
    wn = NetDuctSideFeet(w, clamp);
    hn = NetDuctSideFeet(h, clamp);
  }

  // Wall data.
  float t = -1.0f, rho = 0.0f;
  if (ctx_ && ctx_->Library) {
    const MSTIndices idx = ctx_->Library->GetMSTIndices(Material, sizeName, typeName);
    if (idx.Material >= 1 && idx.Size >= 1 && idx.Type >= 1) {
      const CPipeType* type = ctx_->Library->FindPipeType(Material, sizeName, typeName);
      const CPipeMaterial* mat = ctx_->Library->PipeMaterial(idx.Material);
      if (type) t = type->WallThicknessFeet();
      if (mat && IsSpecified(mat->PropertyUnits(0))) {
        const float f = ctx_->Units ? ctx_->Units->DensityToLbmPerCuFtFactor(mat->PropertyUnits(0)) : 1.0f;
        rho = mat->CurveFitConstant(0, 0) * f;
      }
    }
  }

  float a = 0, an = 0, p = -1.0f, vol = 0.0f;
  const float len = lengthTotalFeet_;
  switch (geometry_) {
    case PipeGeometry::CylindricalPipe:
      a = kPi / 4.0f * d * d;
      an = kPi / 4.0f * dn * dn;
      if (t > 0.0f) vol = len * kPi / 4.0f * ((d + 2 * t) * (d + 2 * t) - d * d);
      break;
    case PipeGeometry::HelicalTube:
      if (d == 0.0f || !IsSpecified(dim1Units_)) {
        d = dn = a = an = 0.0f;
      } else {
        a = kPi / 4.0f * d * d;
        an = kPi / 4.0f * dn * dn;
        if (InFamily(ctx_, UnitFamilyIndex::Length, dim1Units_)) {
          const float coil = dim1_ * LengthFactor(dim1Units_);
          if (coil != 0.0f) coilRatio_ = d / coil;
        }
      }
      break;
    case PipeGeometry::CylindricalAnnulus:
      if (!IsSpecified(dim1Units_) || !IsSpecified(dim2Units_)) {
        d = dn = a = an = 0.0f;
      } else if (InFamily(ctx_, UnitFamilyIndex::Length, dim1Units_) &&
                 InFamily(ctx_, UnitFamilyIndex::Length, dim2Units_)) {
        const float dO = dim1_ * LengthFactor(dim1Units_);
        const float dI = dim2_ * LengthFactor(dim2Units_);
        a = an = kPi / 4.0f * (dO * dO - dI * dI);
        p = kPi * dO + kPi * dI;
        d = dn = p > 0.0f ? 4.0f * a / p : 0.0f;
      } else {
        a = an = 0.0f;
      }
      break;
    case PipeGeometry::NoncylindricalPipe:
      if (!IsSpecified(dim1Units_) || !IsSpecified(dim2Units_)) {
        idFeet_ = 0.0;
        d = dn = a = an = 0.0f;
      } else if (InFamily(ctx_, UnitFamilyIndex::Area, dim1Units_) &&
                 InFamily(ctx_, UnitFamilyIndex::Length, dim2Units_)) {
        const float fa = ctx_ && ctx_->Units ? ctx_->Units->AreaToSqFeetFactor(dim1Units_) : 1.0f;
        a = an = dim1_ * fa;
        p = dim2_ * LengthFactor(dim2Units_);
        d = dn = p > 0.0f ? 4.0f * a / p : 0.0f;
      } else {
        a = an = 0.0f;
        dn = d;
      }
      break;
    case PipeGeometry::RectangularDuct:
      if (w > 0.0f && h > 0.0f) {
        an = wn * hn;
        const float pn = 2 * wn + 2 * hn;
        dn = pn > 0.0f ? 4.0f * an / pn : 0.0f;
        w = solverDuctWidthFeet_;
        h = solverDuctHeightFeet_;
        a = w * h;
        p = 2 * w + 2 * h;
        d = p > 0.0f ? 4.0f * a / p : 0.0f;
        if (t > 0.0f) vol = len * (2 * w * t + 2 * h * t + 4 * t * t);
      } else {
        d = dn = a = an = 0.0f;
      }
      break;
    default:
      break;
  }

  // Write back.
  if (p > 0.0f) {
    if (v == 0) {
      idFeet_ = d;
    } else {
      solverIDFeet_ = d;
      solverNetIDFeet_ = dn;
    }
  }
  if (v == 0) {
    solverIDFeet_ = d;
    solverNetIDFeet_ = dn;
    SolverSize = Size;
    SolverMaterialType = MaterialType;
    areaSqFeet_ = a;
    solverAreaSqFeet_ = a;
    solverNetAreaSqFeet_ = an;
    SolverLbs_Mass = vol * rho;
    if (duct) {
      ductWidthFeet_ = w;
      ductHeightFeet_ = h;
    }
  } else {
    solverAreaSqFeet_ = a;
    solverNetAreaSqFeet_ = an;
    SolverLbs_Mass = vol * rho;
    if (duct) {
      solverDuctWidthFeet_ = w;
      solverDuctHeightFeet_ = h;
      solverNetDuctWidthFeet_ = wn;
      solverNetDuctHeightFeet_ = hn;
    }
  }
  // The working diameter may have changed: a relative roughness follows it.
  UpdateSolverRoughnessFeet();

  if (PipeIndex < 1) return;
  if (!forceNotify && oldArea == a && oldNetArea == an &&
      (!duct || ((oldDuctD <= 0.0f || oldDuctD == d) && (oldNetDuctD <= 0.0f || oldNetDuctD == dn))))
    return;

  if (ctx_ && ctx_->Junctions) {
    PipeJunctionLink& j = *ctx_->Junctions;
    if (UpstreamJctLabel != 0 && UpstreamJctIndex == 0) UpstreamJctIndex = j.GetJctIndexFromNumber(UpstreamJctLabel);
    if (DownstreamJctLabel != 0 && DownstreamJctIndex == 0)
      DownstreamJctIndex = j.GetJctIndexFromNumber(DownstreamJctLabel);
    if (UpstreamJctIndex != 0) j.UpdatePipeAreaForLoss(UpstreamJctIndex, v);
    if (DownstreamJctIndex != 0) j.UpdatePipeAreaForLoss(DownstreamJctIndex, v);
  }
  LoadFrictionDefaults(diaChangeType);
  if (hasInternalInsulation_) {
    const float t0 = InternalInsulationFeet();
    LoadInsulationDefaults(v);
    const float t1 = InternalInsulationFeet();
    if (!AreValuesClose(t0, t1, 0.99999)) {
      bool c = false;
      solverNetIDFeet_ = NetHydraulicDiameterFeet(v, c);
      solverNetAreaSqFeet_ = NetFlowAreaSqFeet(v, c);
      if (duct) {
        solverNetDuctWidthFeet_ = NetDuctSideFeet(w, c);
        solverNetDuctHeightFeet_ = NetDuctSideFeet(h, c);
      }
    }
  } else {
    LoadInsulationDefaults(v);
  }
  UpdateLossK(v);
}

// ------------------------------------------------------------------ getters by view

double CPipe::IDFeet(int32_t view) const {
  const float s = ScalingFactor > 0.0f ? ScalingFactor : 0.0f;
  bool c = false;
  switch (view) {
    case 0: return idFeet_;
    case 1: return solverIDFeet_;
    case 2: return hasInternalInsulation_ ? NetHydraulicDiameterFeet(0, c) : (100.0 - s) * idFeet_ / 100.0;
    case 3: return hasInternalInsulation_ ? solverNetIDFeet_ : solverIDFeet_ * (100.0 - s) / 100.0;
    default: return 0.0;
  }
}

float CPipe::Area(int32_t view) const {
  const float s = ScalingFactor > 0.0f ? ScalingFactor : 0.0f;
  const float k = (100.0f - s) / 100.0f;
  bool c = false;
  float a = 0.0f;
  switch (view) {
    case 0: a = areaSqFeet_; break;
    case 1: a = solverAreaSqFeet_; break;
    case 2: a = hasInternalInsulation_ ? NetFlowAreaSqFeet(0, c) : k * k * areaSqFeet_; break;
    case 3: a = hasInternalInsulation_ ? solverNetAreaSqFeet_ : k * k * solverAreaSqFeet_; break;
    default: return 0.0f;
  }
  return a * static_cast<float>(numParallelPipes_);
}

double CPipe::DuctWidthFeet(int32_t view) const {
  bool c = false;
  switch (view) {
    case 0: return ductWidthFeet_;
    case 1: return solverDuctWidthFeet_;
    case 2: return hasInternalInsulation_ ? NetDuctSideFeet(static_cast<float>(ductWidthFeet_), c) : ductWidthFeet_;
    case 3: return hasInternalInsulation_ ? solverNetDuctWidthFeet_ : solverDuctWidthFeet_;
    default: return 0.0;
  }
}

double CPipe::DuctHeightFeet(int32_t view) const {
  bool c = false;
  switch (view) {
    case 0: return ductHeightFeet_;
    case 1: return solverDuctHeightFeet_;
    case 2:
      return hasInternalInsulation_ ? NetDuctSideFeet(static_cast<float>(ductHeightFeet_), c) : ductHeightFeet_;
    case 3: return hasInternalInsulation_ ? solverNetDuctHeightFeet_ : solverDuctHeightFeet_;
    default: return 0.0;
  }
}

float CPipe::Perimeter(int32_t view) const {
  const double d = IDFeet(view);
  if (d == 0.0) return 0.0f;
  return static_cast<float>(4.0 * Area(view) / d);
}

void CPipe::IDFeetSet(double value, int32_t view) {
  if (view == 0) {
    if (idFeet_ == value) return;
    idFeet_ = value;
    UpdateFlowGeometry(0, false);
  } else if (view == 1) {
    if (static_cast<float>(value) == solverIDFeet_) return;
    solverIDFeet_ = static_cast<float>(value);
    if (geometry_ == PipeGeometry::RectangularDuct) {
      solverDuctWidthFeet_ = solverIDFeet_;
      solverDuctHeightFeet_ = solverIDFeet_;
    }
    UpdateFlowGeometry(1, false);
  }
}

namespace {

// Stores a dimension in the entered view (0, double) or the solver view (1,
// single); true when the stored value changed.
bool SetViewDimension(double& entered, float& solver, double value, int32_t view) {
  if (view == 0) {
    if (entered == value) return false;
    entered = value;
    return true;
  }
  if (view == 1) {
    const float v = static_cast<float>(value);
    if (v == solver) return false;
    solver = v;
    return true;
  }
  return false;
}

}  // namespace

void CPipe::DuctWidthFeetSet(double value, int32_t view) {
  if (SetViewDimension(ductWidthFeet_, solverDuctWidthFeet_, value, view)) UpdateFlowGeometry(view, false);
}

void CPipe::DuctHeightFeetSet(double value, int32_t view) {
  if (SetViewDimension(ductHeightFeet_, solverDuctHeightFeet_, value, view)) UpdateFlowGeometry(view, false);
}

void CPipe::ResetPipeIDandArea() {
  SolverSize = Size;
  SolverMaterialType = MaterialType;
  solverIDFeet_ = static_cast<float>(idFeet_);
  solverDuctWidthFeet_ = static_cast<float>(ductWidthFeet_);
  solverDuctHeightFeet_ = static_cast<float>(ductHeightFeet_);
  UpdateFlowGeometry(0, false);
  LoadWallThicknessDefault(0);
  solverAreaSqFeet_ = areaSqFeet_;
}

// ------------------------------------------------------------------ material library defaults

void CPipe::UpdatePipeOnMSTAndIDChange() {
  UpdateDimensionsFeet();
  UpdateFlowGeometry(0, false);
  if (!pipeLossString_.empty()) UpdateLossK(0);
  LoadWallThicknessDefault(0);
  UpdateConvectionCoefficients(0);
}

void CPipe::LoadWallThicknessDefault(int32_t view) {
  if (updatesSuspended_ || heatTransferModel_ != 2 || !ctx_ || !ctx_->Library) return;
  std::string s, t;
  if (view == 1 || view == 3) {
    s = SolverSize;
    t = SolverMaterialType;
  } else if (view == 0 || view == 2) {
    s = Size;
    t = MaterialType;
  } else {
    return;
  }
  const CPipeType* type = ctx_->Library->FindPipeType(Material, s, t);
  if (!type) return;
  CHTResistance* wall = layers_[2].get();
  if (wall && wall->Applied && IsSpecified(wall->ThicknessUnits())) {
    const float f = ctx_->Units ? ctx_->Units->FeetToLengthFactor(wall->ThicknessUnits()) : 1.0f;
    wall->SetThickness(type->WallThicknessFeet() * f);
  }
}

void CPipe::LoadInsulationDefaults(int32_t view) {
  if (heatTransferModel_ != 2 || !IsSpecified(Material) || !ctx_ || !ctx_->Library) return;
  const bool solver = view == 1 || view == 3;
  if (solver) {
    if (!IsSpecified(SolverSize)) SolverSize = Size;
    if (!IsSpecified(SolverMaterialType)) SolverMaterialType = MaterialType;
  }
  const CPipeType* type =
      ctx_->Library->FindPipeType(Material, solver ? SolverSize : Size, solver ? SolverMaterialType : MaterialType);
  if (!type) return;
  for (int i = 3; i <= 5; ++i) {
    CHTResistance* l = layers_[i].get();
    if (!l || l->ConductivitySourceType != 1) continue;
    std::string name = l->ConductivitySourceName();
    int16_t k = type->InsulationDataSetIndex(name, -1, true);
    if (k == 0) {
      name = type->InsulationDataSetAndDatabaseDefault();
      k = type->InsulationDataSetIndex(name, -1, true);
    }
    const bool found = k > 0 && IsSpecified(type->InsulationThicknessUnits(k));
    if (solver) {
      l->SetSolverConductivitySourceName(name);
      if (found) {
        l->SetSolverThickness(type->InsulationThickness(k));
        l->SetSolverThicknessUnits(type->InsulationThicknessUnits(k));
      }
    } else {
      l->SetConductivitySourceName(name);
      if (found) {
        l->SetThickness(type->InsulationThickness(k));
        l->SetThicknessUnits(type->InsulationThicknessUnits(k));
      }
    }
  }
}

void CPipe::UpdateLossK(int32_t view) {
  if (!addLoss_) return;
  Losses = addLoss_->CalcTotalK(false, -1, static_cast<float>(IDFeet(view)),
                                UndefinedValue(UndefinedKind::NotApplicable));
}

void CPipe::UpdateConvectionCoefficients(int16_t slot) {
  if (!IsSpecified(uUnits_) || heatTransferModel_ != 2) return;
  const float f = ctx_ && ctx_->Units ? ctx_->Units->ConvectionToBtuPerHrSqFtRFactor(uUnits_) : 1.0f;
  if ((slot == 0 || slot == 1) && layers_[1]) internalConvectionCoef_ = layers_[1]->ConvectionCoeff * f;
  if ((slot == 0 || slot == 6) && layers_[6]) ambientConvectionCoef_ = f * layers_[6]->ConvectionCoeff;
}

// ------------------------------------------------------------------ friction

void CPipe::SetRoughnessDB(const std::string& value) {
  roughnessDB_ = value;
  solverRoughnessDB_ = value;
}

void CPipe::SetRoughnessType(int16_t value) {
  if (value == roughnessType_) return;
  roughnessType_ = value;
  solverRoughnessType_ = value;
  UpdateSolverRoughnessFeet();
}

void CPipe::SetRoughness(float value) {
  if (value == roughness_) return;
  roughness_ = value;
  solverRoughness_ = value;
  UpdateSolverRoughnessFeet();
}

void CPipe::SetRoughnessUnits(const std::string& value) {
  const std::string t = TrimSpaces(value);
  if (t != roughnessUnits_) {
    roughnessUnits_ = IsSpecified(t) ? t : "None";
    UpdateSolverRoughnessFeet();
  }
  if (roughnessUnits_ != solverRoughnessUnits_) {
    solverRoughnessUnits_ = roughnessUnits_;
    UpdateSolverRoughnessFeet();
  }
}

float CPipe::RoughnessSelect(int32_t view) const {
  if (view == 0 || view == 2) return roughness_;
  if (view == 1 || view == 3) return solverRoughness_;
  return 0.0f;
}

std::string CPipe::RoughnessUnitsSelect(int32_t view) const {
  if (view == 0 || view == 2) return roughnessUnits_;
  if (view == 1 || view == 3) return solverRoughnessUnits_;
  return {};
}

int16_t CPipe::RoughnessTypeSelect(int32_t view) const {
  if (view == 0 || view == 2) return roughnessType_;
  if (view == 1 || view == 3) return solverRoughnessType_;
  return 0;
}

std::string CPipe::RoughnessDBSelect(int32_t view) const {
  if (view == 0 || view == 2) return roughnessDB_;
  if (view == 1 || view == 3) return solverRoughnessDB_;
  return {};
}

void CPipe::UpdateSolverRoughnessFeet() {
  switch (roughnessType_) {
    case 0:
      eps_ = IsSpecified(solverRoughnessUnits_) ? solverRoughness_ * LengthFactor(solverRoughnessUnits_) : 0.0f;
      break;
    case 1:
      eps_ = roughness_ * solverIDFeet_;
      break;
    case 2:
      eps_ = 0.0f;
      break;
    default:
      break;
  }
}

void CPipe::LoadFrictionDefaults(int32_t view) {
  if (!IsSpecified(roughnessDB_) || !IsSpecified(Material) || !ctx_ || !ctx_->Library) return;
  const std::string u0 = roughnessUnits_;
  const bool solver = view == 1 || view == 3;
  if (!solver && view != 0 && view != 2) return;
  if (solver) {
    if (!IsSpecified(SolverSize)) SolverSize = Size;
    if (!IsSpecified(SolverMaterialType)) SolverMaterialType = MaterialType;
  }
  const CPipeType* type =
      ctx_->Library->FindPipeType(Material, solver ? SolverSize : Size, solver ? SolverMaterialType : MaterialType);
  if (!type) return;
  std::string name = roughnessDB_;
  int16_t k = type->FrictionDataSetIndex(name, -1);
  if (k == 0) {
    name = type->FrictionDataSetDefault();
    k = type->FrictionDataSetIndex(name, -1);
  }
  if (k == 0) {
    if (solver) {
      solverRoughnessDB_ = "None";
      UpdateSolverRoughnessFeet();
    } else {
      SetRoughnessDB("None");
    }
    return;
  }
  if (solver) {
    solverRoughnessDB_ = name;
    solverRoughnessType_ = type->FrictionModel(k);
    solverRoughness_ = type->FrictionValue(k);
    solverRoughnessUnits_ = type->FrictionValueUnits(k);
    UpdateSolverRoughnessFeet();
    return;
  }
  SetRoughnessDB(name);
  SetRoughnessType(type->FrictionModel(k));
  if (roughnessType_ != 0) {
    SetRoughness(type->FrictionValue(k));
    SetRoughnessUnits("None");
  } else if (IsSpecified(u0)) {
    const float f = ctx_->Units ? ctx_->Units->GetUnitConversionFactor(UnitFamilyIndex::Diameter,
                                                                        type->FrictionValueUnits(k), u0)
                                : 1.0f;
    SetRoughness(type->FrictionValue(k) * f);
  } else {
    SetRoughness(type->FrictionValue(k));
    SetRoughnessUnits(type->FrictionValueUnits(k));
  }
}

}  // namespace korvi
