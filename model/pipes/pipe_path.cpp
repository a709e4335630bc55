// The drawn path (vertices) and the length segments and elevations of a pipe.

#include <algorithm>
#include <utility>

#include "common/text/not_specified.h"
#include "model/pipes/pipe.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {
float At(const OneBased<float>& a, int16_t i) { return a.Valid(i) ? a[static_cast<size_t>(i)] : 0.0f; }
void Put(OneBased<float>& a, int16_t i, float v) {
  if (a.Valid(i)) a[static_cast<size_t>(i)] = v;
}
}  // namespace

// ------------------------------------------------------------------ vertices

float CPipe::Xwksp(int16_t i) const { return At(xw_, i); }
float CPipe::Ywksp(int16_t i) const { return At(yw_, i); }
float CPipe::Zwksp(int16_t i) const { return At(zw_, i); }
void CPipe::SetXwksp(int16_t i, float v) { Put(xw_, i, v); }
void CPipe::SetYwksp(int16_t i, float v) { Put(yw_, i, v); }
void CPipe::SetZwksp(int16_t i, float v) { Put(zw_, i, v); }
float CPipe::XActual(int16_t i) const { return At(xa_, i); }
float CPipe::YActual(int16_t i) const { return At(ya_, i); }
float CPipe::ZActual(int16_t i) const { return At(za_, i); }
void CPipe::SetActualXYZ(int16_t i, float x, float y, float z) {
  Put(xa_, i, x);
  Put(ya_, i, y);
  Put(za_, i, z);
}

void CPipe::ResizeVertices(int16_t count) {
  const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
  for (OneBased<float>* a : {&xw_, &yw_, &zw_, &xa_, &ya_, &za_}) {
    *a = OneBased<float>();
    a->Resize(n);
  }
}

void CPipe::AddVertex(int16_t afterVert, float x, float y, float z) {
  const int16_t n = NumVerticies();
  if (afterVert < 0 || afterVert > n || n >= MaxVertices) return;
  for (OneBased<float>* a : {&xw_, &yw_, &zw_, &xa_, &ya_, &za_}) a->Resize(static_cast<size_t>(n + 1));
  PipeWorkspaceHooks* ws = ctx_ ? ctx_->Workspace : nullptr;
  auto snapX = [ws](float v) { return ws ? ws->SnapToGridX(v, 0.0f) : v; };
  auto snapY = [ws](float v) { return ws ? ws->SnapToGridY(v, 0.0f) : v; };
  if (afterVert == 0) {
    const auto last = static_cast<size_t>(n + 1);
    xw_[last] = snapX(x);
    yw_[last] = snapY(y);
    zw_[last] = z;
    return;
  }
  const int16_t k = afterVert;
  for (int16_t i = n; i >= k + 1; --i) {
    for (OneBased<float>* a : {&xw_, &yw_, &zw_, &xa_, &ya_, &za_})
      (*a)[static_cast<size_t>(i + 1)] = (*a)[static_cast<size_t>(i)];
  }
  const auto nv = static_cast<size_t>(k + 1);
  if (x == 0.0f && y == 0.0f && z == 0.0f && k + 2 <= n + 1) {
    const auto a = static_cast<size_t>(k), b = static_cast<size_t>(k + 2);
    xw_[nv] = (xw_[a] + xw_[b]) / 2.0f;
    yw_[nv] = (yw_[a] + yw_[b]) / 2.0f;
    zw_[nv] = (zw_[a] + zw_[b]) / 2.0f;
  } else {
    xw_[nv] = x;
    yw_[nv] = y;
    zw_[nv] = z;
  }
  xw_[nv] = snapX(xw_[nv]);
  yw_[nv] = snapY(yw_[nv]);
  const bool coincides = (xw_[static_cast<size_t>(k)] == xw_[nv] && yw_[static_cast<size_t>(k)] == yw_[nv]) ||
                         (k + 2 <= n + 1 && xw_[static_cast<size_t>(k + 2)] == xw_[nv] &&
                          yw_[static_cast<size_t>(k + 2)] == yw_[nv]);
  if (coincides && ws) ws->SeparateCoincidentPipeVertices(PipeIndex, 0, true);
}

void CPipe::RemoveVertex(int16_t vertexNum) {
  const int16_t n = NumVerticies();
  if (vertexNum < 1 || vertexNum > n || n == 2) return;
  for (OneBased<float>* a : {&xw_, &yw_, &zw_, &xa_, &ya_, &za_}) a->RemoveShifting(static_cast<size_t>(vertexNum));
}

void CPipe::RemoveAllVertices() {
  while (NumVerticies() > 2) RemoveVertex(2);
}

float CPipe::XEnd() const { return Xwksp(NumVerticies()); }
float CPipe::YEnd() const { return Ywksp(NumVerticies()); }
float CPipe::XCenter() const { return (Xwksp(1) + Xwksp(NumVerticies())) * 0.5f; }
float CPipe::YCenter() const { return (Ywksp(1) + Ywksp(NumVerticies())) * 0.5f; }
float CPipe::AbsoluteLabelX() const { return XCenter() + LabelX; }
float CPipe::AbsoluteLabelY() const { return YCenter() + LabelY; }
float CPipe::AbsoluteLabelX_VR() const {
  return static_cast<double>(VRLabelX) > -999990.0 ? XCenter() + VRLabelX : XCenter();
}
float CPipe::AbsoluteLabelY_VR() const {
  return static_cast<double>(VRLabelY) > -999990.0 ? YCenter() + VRLabelY : YCenter();
}

void CPipe::ReverseFlow() {
  const int16_t n = NumVerticies();
  for (int i = 1; i <= n / 2; ++i) {
    const auto a = static_cast<size_t>(i), b = static_cast<size_t>(n + 1 - i);
    std::swap(xw_[a], xw_[b]);
    std::swap(yw_[a], yw_[b]);
    std::swap(zw_[a], zw_[b]);
    if (VertexType == 1) {
      std::swap(xa_[a], xa_[b]);
      std::swap(ya_[a], ya_[b]);
      std::swap(za_[a], za_[b]);
    }
  }
  if (ctx_ && ctx_->Junctions) {
    PipeJunctionLink& j = *ctx_->Junctions;
    if (UpstreamJctLabel > 0) {
      const int16_t s = j.GetJctIndexFromNumber(UpstreamJctLabel);
      if (s > 0) j.ReversePipeTag(s, number_);
    }
    if (DownstreamJctLabel > 0) {
      const int16_t s = j.GetJctIndexFromNumber(DownstreamJctLabel);
      if (s > 0) j.ReversePipeTag(s, number_);
    }
  }
  std::swap(UpstreamJctLabel, DownstreamJctLabel);
  std::swap(UpstreamJctIndex, DownstreamJctIndex);
  if (IsSpecified(InitialFlowUnits)) InitialFlow = -InitialFlow;
  UpdateLabel(true);
  if (ctx_ && ctx_->Workspace && PipeIndex > 0) ctx_->Workspace->UpdatePipeLabel(PipeIndex);
}

// ------------------------------------------------------------------ lengths and elevations

void CPipe::SetLengthUnits(const std::string& units) {
  lengthUnits_ = TrimSpaces(units);
  if (elevationUnits_.empty()) elevationUnits_ = "None";
  if (IsSpecified(lengthUnits_)) UpdateLengthTotalFeet();
}

void CPipe::SetElevationUnits(const std::string& units) {
  if (units == elevationUnits_) return;
  elevationUnits_ = units.empty() ? "None" : units;
  UpdateElevationFeet();
}

void CPipe::SetBeginElevation(float value) {
  if (value == beginElevation_) return;
  beginElevation_ = value;
  if (IsSpecified(elevationUnits_)) {
    beginElevFeet_ = LengthFactor(elevationUnits_) * value;
    UpdateSinePipe();
  }
}

void CPipe::AddLengthSegment(float segLen, float endElev) {
  const size_t n = segLength_.Count() + 1;
  for (OneBased<float>* a : {&segLength_, &segEndElev_, &segLengthFeet_, &segEndElevFeet_}) a->Resize(n);
  segLength_[n] = segLen;
  segEndElev_[n] = endElev;
  segLengthSum_ += segLen;
  if (IsSpecified(lengthUnits_)) {
    const float factor = LengthFactor(lengthUnits_);
    segLengthFeet_[n] = factor * segLen;
    lengthTotalFeet_ = segLengthSum_ * factor;
    UpdateSinePipe();
  }
  if (IsSpecified(elevationUnits_)) {
    segEndElevFeet_[n] = LengthFactor(elevationUnits_) * endElev;
    UpdateSinePipe();
  }
}

void CPipe::ClearAllLengthSegments() {
  for (OneBased<float>* a : {&segLength_, &segEndElev_, &segLengthFeet_, &segEndElevFeet_})
    *a = OneBased<float>();
  segLengthSum_ = 0.0f;
  SinePipe = 0.0f;
}

float CPipe::LengthSegmentLength(int16_t i) const { return At(segLength_, i); }
float CPipe::LengthSegmentEndElev(int16_t i) const { return At(segEndElev_, i); }
float CPipe::LengthSegmentLengthFeet(int16_t i) const { return At(segLengthFeet_, i); }
float CPipe::LengthSegmentEndElevFeet(int16_t i) const {
  return i == 0 ? beginElevFeet_ : At(segEndElevFeet_, i);
}

float CPipe::LengthTotal() const {
  if (!IsSpecified(lengthUnits_)) return 0.0f;
  const float f = ctx_ && ctx_->Units ? ctx_->Units->FeetToLengthFactor(lengthUnits_) : 1.0f;
  return lengthTotalFeet_ * f;
}

float CPipe::LengthCumulative(int16_t i) const {
  if (i >= NumLengthSegments()) return lengthTotalFeet_;
  float sum = 0.0f;
  for (int k = 1; k <= i; ++k) sum += segLengthFeet_[static_cast<size_t>(k)];
  return sum;
}

float CPipe::ElevationFeetAt(int16_t location) const {
  if (location == 1) return beginElevFeet_;
  if (location == 2) return At(segEndElevFeet_, NumLengthSegments());
  return 0.0f;
}

void CPipe::UpdateLengthTotalFeet() {
  // The sum is formed again here, as writers that change a stored length in
  // place rely on this refresh.
  float sum = 0.0f;
  for (int k = 1; k <= NumLengthSegments(); ++k) sum += segLength_[static_cast<size_t>(k)];
  segLengthSum_ = sum;
  if (!IsSpecified(lengthUnits_)) return;
  lengthTotalFeet_ = sum * LengthFactor(lengthUnits_);
  UpdateSinePipe();
}

void CPipe::UpdateElevationFeet() {
  if (!IsSpecified(elevationUnits_)) return;
  const float f = LengthFactor(elevationUnits_);
  beginElevFeet_ = f * beginElevation_;
  for (int k = 1; k <= NumLengthSegments(); ++k)
    segEndElevFeet_[static_cast<size_t>(k)] = f * segEndElev_[static_cast<size_t>(k)];
  UpdateSinePipe();
}

void CPipe::UpdateSinePipe() {
  if (NumLengthSegments() == 0) {
    SinePipe = 0.0f;
    return;
  }
  const float e2 = ElevationFeetAt(2), e1 = ElevationFeetAt(1);
  if (e1 == e2 || !(lengthTotalFeet_ > 0.0f)) {
    SinePipe = 0.0f;
    return;
  }
  SinePipe = std::clamp((e2 - e1) / lengthTotalFeet_, -1.0f, 1.0f);
}

void CPipe::SetEndElevtionsToJcts() {
  PipeJunctionLink* j = ctx_ ? ctx_->Junctions : nullptr;
  const UnitConverter* u = ctx_ ? ctx_->Units : nullptr;
  auto toUnit = [u](const std::string& unit) { return u ? u->FeetToLengthFactor(unit) : 1.0f; };
  const int16_t up = j ? j->GetJctIndexFromNumber(UpstreamJctLabel) : 0;
  if (up == 0) {
    const PipePreferences prefs = ctx_ ? ctx_->Prefs : PipePreferences{};
    if (IsSpecified(prefs.DefaultElevationUnits)) {
      beginElevation_ = prefs.DefaultElevation;
      elevationUnits_ = prefs.DefaultElevationUnits;
    } else {
      beginElevation_ = 0.0f;
      elevationUnits_ = "None";
    }
  } else {
    const std::string ju = j->ElevationUnits(up);
    if (IsSpecified(ju)) beginElevation_ = j->PipeElevationFeet(up, number_) * toUnit(ju);
    elevationUnits_ = ju;
  }
  const int16_t down = j ? j->GetJctIndexFromNumber(DownstreamJctLabel) : 0;
  if (down > 0 && NumLengthSegments() > 0) {
    const std::string ju = j->ElevationUnits(down);
    float outlet = 0.0f;
    if (!IsSpecified(elevationUnits_) || elevationUnits_ == ju) {
      elevationUnits_ = ju;
      if (IsSpecified(ju)) outlet = j->PipeElevationFeet(down, number_) * toUnit(ju);
    } else if (IsSpecified(ju)) {
      const float inJct = j->PipeElevationFeet(down, number_) * toUnit(ju);
      outlet = inJct * LengthFactor(ju) * toUnit(elevationUnits_);
    }
    segEndElev_[static_cast<size_t>(NumLengthSegments())] = outlet;
  }
  UpdateElevationFeet();
}

}  // namespace korvi
