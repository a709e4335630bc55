#include "output/window/transient_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"

namespace korvi {

namespace {

constexpr int MaxFileNumber = 10001;

bool SameName(std::string_view a, std::string_view b) { return UpperCase1252(a) == UpperCase1252(b); }

std::string WithoutExtension(std::string_view name) {
  const auto dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string ModelStem(const OutputFileContext& ctx) { return WithoutExtension(ctx.ModelFileTitle); }

double RoundEven(double v) { return std::nearbyint(v); }

int32_t ClampLong(double v) {
  const double r = RoundEven(v);
  if (!(r == r)) return 0;
  return static_cast<int32_t>(std::clamp(r, -2147483646.0, 2147483647.0));
}

bool ScenarioOutputStemTaken(const OutputFileContext& ctx, std::string_view stem) {
  return std::any_of(ctx.Scenarios.begin(), ctx.Scenarios.end(),
                     [&](const OutputFileContext::Scenario& s) { return SameName(s.ScenarioOutputFileName, stem); });
}

}  // namespace

std::string GetOutputFileBaseName(std::string_view fileName, bool dropRunNumber) {
  std::string base = WithoutExtension(fileName);
  if (dropRunNumber) {
    const auto underscore = base.rfind('_');
    if (underscore != std::string::npos) base.resize(underscore);
  }
  return base;
}

bool IsOutputFileOfOtherModel(const OutputFileContext& ctx, std::string_view fileName) {
  return !SameName(GetOutputFileBaseName(fileName, true), ModelStem(ctx));
}

std::string GetNextTransientOutputFileName(const OutputFileContext& ctx) {
  const std::string stem = ModelStem(ctx);
  for (int n = 1; n <= MaxFileNumber; ++n) {
    const std::string name = stem + "_" + std::to_string(n) + ".out";
    const bool taken =
        std::any_of(ctx.Scenarios.begin(), ctx.Scenarios.end(),
                    [&](const OutputFileContext::Scenario& s) { return SameName(s.TransientOutputFileName, name); });
    if (!taken) return name;
  }
  return {};
}

std::string BuildOutputFileName(const OutputFileContext& ctx, std::string_view extension) {
  if (!ctx.OutputFilePath.empty()) return {};
  if (ctx.BatchMode) return BuildScenarioOutputFileName(ctx, extension);
  const auto dot = ctx.ModelFilePath.rfind('.');
  if (dot == std::string::npos) return {};
  return ctx.ModelFilePath.substr(0, dot) + "." + std::string(extension);
}

std::string BuildScenarioOutputFileName(const OutputFileContext& ctx, std::string_view extension) {
  if (ctx.ActiveScenario >= 0 && static_cast<std::size_t>(ctx.ActiveScenario) < ctx.Scenarios.size()) {
    const std::string& t = ctx.Scenarios[static_cast<std::size_t>(ctx.ActiveScenario)].TransientOutputFileName;
    if (IsSpecified(t) && !IsOutputFileOfOtherModel(ctx, t)) {
      const std::string s = WithoutExtension(t);
      if (!ScenarioOutputStemTaken(ctx, s)) return s + "." + std::string(extension);
    }
  }
  const std::string stem = ModelStem(ctx);
  for (int n = 1; n <= MaxFileNumber; ++n) {
    const std::string s = stem + "_" + std::to_string(n);
    if (!ScenarioOutputStemTaken(ctx, s)) return s + "." + std::string(extension);
  }
  return {};
}

int32_t GetTransientTimeIndex(const TransientControlRecord& tc, float timeSeconds, bool exactStep) {
  if (tc.TimeStepInternal == 0.0f) return 0;  // no time step: only the start
  const float raw = (timeSeconds - tc.StartTimeInternal) / tc.TimeStepInternal;
  const int32_t k = ClampLong(raw);
  int64_t result = 0;
  if (exactStep || tc.Frequency <= 1) {
    result = std::min<int64_t>(k, tc.TotalSteps);
  } else {
    const int64_t f = tc.Frequency;
    int64_t r = f * static_cast<int64_t>(RoundEven(static_cast<double>(k) / static_cast<double>(f)));
    if (r > tc.TotalSteps) r -= f;
    result = r;
  }
  return static_cast<int32_t>(std::max<int64_t>(result, 0));
}

void SetTimeFormatIndex(TimeDisplaySettings& display, std::string_view timeFormat) {
  display.TimeFormatIndex = 0;
  for (int16_t i = 1; i <= 3; ++i) {
    if (timeFormat == std::to_string(i)) {
      display.TimeFormatIndex = i;
      return;
    }
  }
}

void SetTimeStepNumberFormat(TimeDisplaySettings& display, std::string_view timeFormat,
                             const TransientControlRecord& tc, const UnitConverter& units) {
  if (display.TimeFormatIndex != 0) return;
  std::string text = SingleToText(tc.TimeStep);
  const std::string& symbol = DecimalSymbol();
  int n = 0;
  const auto at = symbol.empty() ? std::string::npos : text.find(symbol);
  if (at != std::string::npos) n = static_cast<int>(text.size() - at - symbol.size()) + 1;
  if (!SameName(timeFormat, tc.TimeStepUnits)) {
    const float a = units.TimeToSecondsFactor(timeFormat);
    const float b = units.TimeToSecondsFactor(tc.TimeStepUnits);
    if (a > 0 && b > 0) {
      const float shift = std::log10(a / b);
      n = static_cast<int>(RoundEven(static_cast<double>(static_cast<float>(n) + shift)));
    }
  }
  display.TimeNumberFormat = n > 0 ? "###########0." + std::string(static_cast<std::size_t>(n), '#') : "###########0";
}

float TimeStepLabelWidth(const TransientControlRecord& tc, const std::function<float(int32_t step)>& textWidth,
                         double twipsPerPixelX) {
  const int64_t step = std::max<int32_t>(tc.Frequency, 1);
  const int64_t last = tc.TotalSteps;
  float widest = 0;
  for (int64_t s = 0; s <= last; s += step) widest = std::max(widest, textWidth(static_cast<int32_t>(s)));
  return widest + static_cast<float>(10.0 * twipsPerPixelX);
}

float ParseClockTimeText(int16_t formatIndex, std::string_view text, std::string_view unit,
                         const UnitConverter& units) {
  auto rounded = [](std::string_view t) { return static_cast<int64_t>(RoundEven(TextToSingle(t))); };
  auto takeBefore = [&](std::string& rest, char marker) -> int64_t {
    const auto at = UpperCase1252(rest).find(static_cast<char>(std::toupper(static_cast<unsigned char>(marker))));
    if (at == std::string::npos) return 0;
    const int64_t value = rounded(std::string_view(rest).substr(0, at));
    rest.erase(0, at + 1);
    return value;
  };
  std::string rest(text);
  int64_t years = 0;
  int64_t days = 0;
  if (formatIndex == 2) days = takeBefore(rest, 'd');
  if (formatIndex == 3) {
    years = takeBefore(rest, 'y');
    days = takeBefore(rest, 'd');
  }
  double seconds = 0;
  int64_t minutes = 0;
  int64_t hours = 0;
  auto colon = rest.rfind(':');
  if (colon != std::string::npos) {
    seconds = TextToSingle(std::string_view(rest).substr(colon + 1));
    rest.resize(colon);
    colon = rest.rfind(':');
    if (colon != std::string::npos) {
      minutes = rounded(std::string_view(rest).substr(colon + 1));
      rest.resize(colon);
      colon = rest.rfind(':');
      hours = colon != std::string::npos ? rounded(std::string_view(rest).substr(colon + 1)) : rounded(rest);
    } else {
      minutes = rounded(rest);
    }
  } else {
    seconds = TextToSingle(rest);
  }
  const int64_t whole = 60 * minutes + 3600 * hours + 86400 * days + 31536000 * years;
  const double total = seconds + static_cast<double>(whole);
  return static_cast<float>(total * units.SecondsToTimeFactor(unit));
}

}  // namespace korvi
