#include "model/fittings/windows/fittings_window_logic.h"

#include <cmath>
#include <cstdio>

#include "common/text/number_conversion.h"
#include "model/fittings/pipe_add_loss.h"

namespace korvi {

namespace {

std::string Fixed(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s(buf);
  if (DecimalSymbol() != ".") {
    const std::size_t dot = s.find('.');
    if (dot != std::string::npos) s.replace(dot, 1, DecimalSymbol());
  }
  return s;
}

void AddSteps(std::vector<std::string>& out, float start, float step, float bound) {
  for (float v = start; v <= bound; v += step) out.push_back(Fixed(v, 2));
}

}  // namespace

std::string FormatTwoDecimals(double value) { return Fixed(value, 2); }

std::vector<std::string> AreaChangeRatioChoices(int16_t kind) {
  std::vector<std::string> out;
  if (kind == 1 || kind == 2) {
    AddSteps(out, 0.05f, 0.05f, 0.96f);
  } else if (kind == 3 || kind == 4) {
    AddSteps(out, 1.05f, 0.05f, 2.01f);
    AddSteps(out, 2.1f, 0.1f, 4.01f);
    AddSteps(out, 4.25f, 0.25f, 10.01f);
  }
  return out;
}

std::vector<std::string> AreaChangeAngleChoices() {
  std::vector<std::string> out;
  for (int a = 5; a <= 175; a += 5) out.push_back(std::to_string(a));
  return out;
}

float AreaChangeWindowK(int16_t kind, float angle, float ratio) {
  if (kind < 1 || kind > 4) return 0.0f;
  const auto a = static_cast<int16_t>(RoundHalfToEven(angle));
  double k = CalcAreaChangeK(kind, a, ratio);
  if (kind == 3 || kind == 4) k /= static_cast<double>(ratio) * ratio;
  return std::isfinite(k) ? static_cast<float>(k) : 0.0f;
}

std::string AreaChangeKindText(int16_t kind) {
  switch (kind) {
    case 1: return "Contraction to Smaller Area, ";
    case 2: return "Expansion to Pipe Area, ";
    case 3: return "Contraction to Pipe Area, ";
    case 4: return "Expansion to Larger Area, ";
    default: return {};
  }
}

std::string AreaChangeShapeText(float angle) {
  if (angle > 179.0f || angle < 1.0f) return "Abrupt";
  return "Angle=" + SingleToText(angle) + " deg.";
}

std::string AreaChangeEntryText(int16_t kind, float angle, const std::string& ratioText, float k,
                                int16_t quantity) {
  return AreaChangeKindText(kind) + AreaChangeShapeText(angle) + ", AR=" + ratioText + "\t" + FormatTwoDecimals(k) +
         "\t" + std::to_string(quantity);
}

int16_t ComponentPictureNumber(int32_t lossID, int32_t category) {
  const std::string digits = std::to_string(lossID);
  int d = 0;
  if (lossID > 9 && digits.size() >= 3) d = digits[2] - '0';
  switch (category) {
    case 0: return static_cast<int16_t>(lossID);
    case 1: return static_cast<int16_t>((d > 2 ? 2 : d) + 1);
    case 2:
    case 3:
    case 4:
    case 5: return static_cast<int16_t>(d + 1);
    case 6:
      if (lossID >= 600001 && lossID <= 600006) return 1;
      if (lossID >= 600007 && lossID <= 600011) return 2;
      if (lossID >= 600012 && lossID <= 600021) return 3;
      if (lossID >= 600022 && lossID <= 600024) return 4;
      if (lossID >= 601000 && lossID <= 601099) return 5;
      if (lossID >= 602000 && lossID <= 602099) return 6;
      if (lossID == 603001) return 7;
      if (lossID == 603002) return 8;
      return 4;
    default: return 0;
  }
}

std::string AreaChangeQuantityText(const std::string& typed, bool entrySelected) {
  const int16_t q = TextToInteger(typed);
  std::string text;
  if (q < 1)
    text = entrySelected ? "1" : "";
  else
    text = std::to_string(q);
  if (TextToInteger(text) > 99) text = "99";
  return text;
}

}  // namespace korvi
