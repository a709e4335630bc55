#include "common/support/sentinels.h"

#include "common/files/language.h"

namespace korvi {

namespace {
constexpr double Factors[7][2] = {{-0.1, -0.15}, {-1.0, -1.05}, {-0.7, -0.75}, {-0.9, -0.95},
                                  {-0.8, -0.85}, {-0.6, -0.65}, {-0.5, -0.55}};
constexpr double TenToThe30 = 1e30;

std::string Translate(const CLanguage* language, const std::string& english) {
  if (language == nullptr || english.empty()) return english;
  return language->GetLangString(2, english);
}
}  // namespace

double UndefinedValue(int kind, bool bound) {
  if (kind < 0 || kind > 6) return 0.0;
  // The product, not the nearest double to the decimal literal: every
  // comparison of the program uses these values.
  volatile double factor = Factors[kind][bound ? 1 : 0];
  return factor * TenToThe30;
}

float UndefinedValueSingle(int kind, bool bound) { return static_cast<float>(UndefinedValue(kind, bound)); }

bool IsUndefined(double value) { return value <= UndefinedValue(UndefinedKind::NoValue, true); }
bool IsUndefined(float value) { return value <= UndefinedValueSingle(UndefinedKind::NoValue, true); }

bool IsPresentValue(double value) { return value > UndefinedValue(UndefinedKind::NoValue, false); }
bool IsPresentValue(float value) { return value > UndefinedValueSingle(UndefinedKind::NoValue, false); }

std::string UndefinedValueText(double value, const CLanguage* language) {
  std::string text;
  if (value > UndefinedValue(UndefinedKind::SeeOptimization, true)) {
    text = "See Optimization";
  } else if (value > UndefinedValue(UndefinedKind::SeeLosses, true)) {
    text = "See Losses";
  } else if (value > UndefinedValue(UndefinedKind::NoSolution, true)) {
    text = "No Solution";
  } else if (value > UndefinedValue(UndefinedKind::NotApplicable, true)) {
    text = "N/A";
  } else if (value > UndefinedValue(UndefinedKind::SeeGeneral, true)) {
    text = "See General";
  }
  return Translate(language, text);
}

std::string GetNotApplicableText(const CLanguage* language) { return Translate(language, "N/A"); }

std::string UndefinedValueText(double value, const AppContext& ctx) {
  return UndefinedValueText(value, ctx.LanguageStrings);
}

std::string GetNotApplicableText(const AppContext& ctx) { return GetNotApplicableText(ctx.LanguageStrings); }

}  // namespace korvi
