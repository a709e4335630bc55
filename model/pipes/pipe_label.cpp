// The workspace label of a pipe (its number line and default place) and
// the thickness of the drawn pipe line.

#include "model/pipes/pipe_label.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"

namespace korvi {

namespace {
int16_t Nearest(double x) { return static_cast<int16_t>(RoundHalfToEven(x)); }

bool IEquals(const std::string& a, const char* b) {
  std::string l = a;
  for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return l == b;
}
}  // namespace

bool CPipe::IsTextShownOnWksp(int16_t textType) const {
  switch (textType) {
    case 0: return ShowNameNum == 0;
    case 1:
    case 2:
    case 4:
    case 8: return (ShowNameNum & textType) != 0;
    default: return false;
  }
}

void CPipe::SetVRDisplayDefaults() {
  auto setBit = [this](int16_t bit) { ShowOnVR = static_cast<int16_t>(ShowOnVR | (1 << (bit - 1))); };
  setBit(4);
  if (ShowOnWorkspace == 5) setBit(5);
  if (IsTextShownOnWksp(1)) setBit(1);
  if (IsTextShownOnWksp(2)) setBit(2);
}

void CPipe::UpdateLabel(bool) {
  static PipeWorkspaceHooks defaults;
  const PipeWorkspaceHooks& ws = ctx_ && ctx_->Workspace ? *ctx_->Workspace : defaults;
  const PipePreferences prefs = ctx_ ? ctx_->Prefs : PipePreferences{};
  const int16_t n = NumVerticies();
  if (n == 0) return;  // not drawn: nothing to label
  const std::string remembered = ShowNameNum != 0 ? std::string() : LabelText;
  const float x1 = Xwksp(1), y1 = Ywksp(1), xn = Xwksp(n), yn = Ywksp(n);
  const float len = std::sqrt((x1 - xn) * (x1 - xn) + (y1 - yn) * (y1 - yn));
  const std::string num = IntegerToText(number_);
  if (len == 0.0f) {
    LabelText = "P" + num;
    LabelX = 0.0f;
    LabelY = -ws.TextHeight(LabelText);
    WSLabelDefaultLocation = true;
    return;
  }
  const float cx = (xn - x1) / len, cy = (y1 - yn) / len;
  const int16_t marks = prefs.DirectionMarks;
  const float d = (prefs.PipeThicknessPixels * ws.Zoom() + (marks != 0 ? 8.0f : 2.0f)) * ws.TwipsPerPixelX() / 2.0f;
  std::string dir;
  if (marks == 0) {
    if (n >= 3 && !WSLabelDefaultLocation) {
      auto end = [](int16_t j) { return j < 1 ? std::string("NA") : IntegerToText(j); };
      dir = " (" + end(UpstreamJctLabel) + ">" + end(DownstreamJctLabel) + ")";
    } else if (cy > 0.866f) {
      dir = "^";
    } else if (cy < -0.866f) {
      dir = "v";
    } else {
      dir = " ";
    }
  }
  const bool caseA = (cx > 0 && cy <= 0) || (cx < 0 && cy >= 0);
  const bool caseB = (cx > 0 && cy > 0) || (cx < 0 && cy < 0);
  const std::string pad = " ";
  if (caseA || caseB) {
    if (dir == " " && marks == 0) dir = cx > 0 ? ">" : "<";
    LabelText = cx > 0 ? pad + "P" + num + dir + pad : pad + dir + "P" + num + pad;
  } else {
    const std::string mark = y1 < yn ? "v" : "^";
    LabelText = marks == 0 ? pad + "P" + num + mark + pad : pad + "P" + num;
  }
  if (!WSLabelDefaultLocation) return;

  std::string s = remembered;
  if (ShowNameNum & 1) s = LabelText;
  if (ShowNameNum & 2) s += (s.empty() ? "" : "\r\n") + name_;
  if (ShowNameNum & (4 | 8))
    s += (s.empty() ? "" : "\r\n") + GetSizeSchedText(true, (ShowNameNum & 4) != 0, (ShowNameNum & 8) != 0);
  const bool closed = caseA ? specialCondition_ == 1 : (specialCondition_ == 1 || specialCondition_ == 2);
  if (prefs.UseClosedSymbols && closed) s += TrimSpaces(prefs.ClosedPipeSymbol);
  const float w = ws.TextWidth(s), h = ws.TextHeight(s);

  float xm = (x1 + xn) / 2.0f, ym = (y1 + yn) / 2.0f;
  float xk = xm, yk = ym;
  bool above = false;
  float m = 0.0f;
  if (n >= 3) {
    const auto k = static_cast<int16_t>(n / 2 + 1);
    xk = Xwksp(k);
    yk = Ywksp(k);
    m = x1 != xn ? (y1 - yn) / (x1 - xn) : 0.0f;
    above = yk < y1 + m * (xk - x1);
  } else if (x1 != xn) {
    m = (y1 - yn) / (x1 - xn);
  }
  if (caseA || caseB) {
    const float acx = std::fabs(cx), acy = std::fabs(cy);
    const float big = std::sqrt(h * h + w * w) / 2.0f + d;
    const float t1 = std::atan(std::fabs(m));
    const float t2 = w == 0.0f ? 1.57f : std::atan(h / w);
    const float r = big * std::sin(t1 + t2);
    float ccx = 0, ccy = 0;
    if (n == 2) {
      ccx = caseA ? xm + r * acy : xm - r * acy;
      ccy = ym - r * acx;
    } else if (above) {
      ccx = caseA ? xk + r * acy : xk - r * acy;
      ccy = yk - r * acx;
    } else {
      ccx = caseA ? xk - r * acy : xk + r * acy;
      ccy = yk + r * acx;
    }
    LabelX = ccx - w / 2.0f;
    LabelY = ccy - h / 2.0f;
  } else {
    LabelY = (n >= 3 ? yk : ym) - h / 2.0f;
    if (n == 2)
      LabelX = y1 < yn ? xm + d : xm - w - d;
    else
      LabelX = xk >= x1 ? xk + d : xk - w - d;
  }
  if (prefs.UseClosedSymbols && specialCondition_ == 1) LabelX += ws.TextWidth(TrimSpaces(prefs.ClosedJunctionSymbol));
  LabelX -= XCenter();
  LabelY -= YCenter();
}

int16_t GetPipeLineThickness(const PipeCollection& pipes, int16_t pipeIndex, float scale) {
  const CPipe* p = pipes.Pipe(pipeIndex);
  const PipeModelContext& ctx = pipes.Context();
  const PipePreferences& prefs = ctx.Prefs;
  const float t = prefs.PipeThicknessPixels;
  if (!p) return std::max<int16_t>(1, Nearest(t * scale));
  if (p->PipeThickness >= 0) return Nearest(p->PipeThickness * scale);
  if (!IEquals(p->IDUnits(), "none") && (prefs.VaryThickness == 1 || prefs.VaryThickness == 2)) {
    double step = 0.0, base = 0.0;
    if (prefs.VaryThickness == 1) {
      step = (static_cast<double>(ctx.MaxPipeIDFeet) - ctx.MinPipeIDFeet) / t;
      base = ctx.MinPipeIDFeet;
    } else {
      step = (static_cast<double>(prefs.ThicknessMaxDiameterFt) - prefs.ThicknessMinDiameterFt) /
             (static_cast<double>(prefs.ThicknessMax) - prefs.ThicknessMin);
      base = prefs.ThicknessMinDiameterFt;
    }
    if (step > 0.0) {
      int16_t th = Nearest(std::floor((p->IDFeet(0) - base) / step) + 1);
      if (prefs.VaryThickness == 1) {
        th = std::max<int16_t>(th, 1);
        th = std::min<int16_t>(th, static_cast<int16_t>(t));
      } else {
        if (th < prefs.ThicknessMin) th = Nearest(prefs.ThicknessMin);
        if (th > prefs.ThicknessMax) th = Nearest(prefs.ThicknessMax);
      }
      return std::max<int16_t>(1, Nearest(th * scale));
    }
  }
  return std::max<int16_t>(1, Nearest(t * scale));
}

}  // namespace korvi
