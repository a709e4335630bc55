#include "common/support/version_codes.h"

#include <cmath>
#include <stdexcept>

#include "common/text/number_conversion.h"

namespace korvi {

namespace {
std::string_view CodeOrOwn(const AppContext& ctx, std::string_view code) {
  return code.empty() ? std::string_view(ctx.ProgramVersionCode) : code;
}

std::string Mid(std::string_view s, size_t start1, size_t length) {
  if (start1 - 1 >= s.size()) return {};
  return std::string(s.substr(start1 - 1, length));
}
}  // namespace

int16_t GetProductIdFromVersionCode(const AppContext& ctx, std::string_view versionCode) {
  const std::string head = Mid(CodeOrOwn(ctx, versionCode), 1, 2);
  double v = 0;
  if (!TryRegionalNumber(head, v) || std::fabs(v) > 32767)
    throw std::invalid_argument("Version code '" + std::string(versionCode) + "' has no product id");
  return static_cast<int16_t>(RoundHalfToEven(v));
}

float GetVersionFromVersionCode(const AppContext& ctx, std::string_view versionCode) {
  const std::string_view code = CodeOrOwn(ctx, versionCode);
  return TextToSingle(LocalizeDecimalPoint(Mid(code, 3, 2) + "." + Mid(code, 5, 1)));
}

std::string GetProductName(int32_t productId) {
  switch (productId) {
    case 1: return "Marlow";
    case 6: return "Brann";
    case 7: return "Oxel";
    case 8: return "Vapora";
    case 9: return "Quaver";
    case 11: return "Sabel";
    case 12: return "Dellow";
    case 16: return "Korvi";
    default: return "Unknown";
  }
}

void SetTransientControlDefaults(TransientControlRecord& record, std::string_view preferredTimeUnit) {
  record.StartTime = 0.0f;
  record.StopTime = -1.0f;
  record.TimeStep = 1.0f;
  record.TimeUnits = std::string(preferredTimeUnit);
  record.TimeStepUnits = record.TimeUnits;
  record.StartTimeInternal = 0.0f;
  record.StopTimeInternal = 0.0f;
  record.Frequency = 1;
  record.TotalSteps = -1;
  record.DifferenceMethod = 0;
  record.RelativeTolerance = 0.00001f;
  record.AbsoluteTolerance = 0.0001f;
  record.AbsoluteToleranceUnits = "feet";
  record.MaxIterations = 10000;
  record.Relaxation = 1.0f;
}

}  // namespace korvi
