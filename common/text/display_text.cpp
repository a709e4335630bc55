#include "common/text/display_text.h"

#include <cmath>
#include <cstdlib>

#include "common/files/language.h"
#include "common/support/app_context.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/number_pattern.h"
#include "platform/services.h"
#include "platform/status_bar.h"

namespace korvi {

std::string Parenthesize(std::string_view text, bool pad) {
  std::string s = "(" + std::string(text) + ")";
  return pad ? " " + s + " " : s;
}

std::string EncloseInBrackets(std::string_view text, bool pad) {
  std::string s = "[" + std::string(text) + "]";
  return pad ? " " + s + " " : s;
}

std::string RemoveParenthesizedSuffix(std::string_view text) {
  const std::size_t open = text.rfind('(');
  if (open == std::string_view::npos) return std::string(text);
  int closing = 0;
  for (std::size_t i = text.size(); i-- > open + 1;)
    if (text[i] == ')') ++closing;
  std::string result = open == 0 ? std::string() : TrimSpaces(text.substr(0, open));
  if (closing > 1) {
    std::string again = RemoveParenthesizedSuffix(result);
    if (!again.empty()) result = again;
  }
  return result;
}

std::string GetLastParenthesizedText(std::string_view text) {
  const std::size_t close = text.rfind(')');
  if (close == std::string_view::npos) return {};
  if (text.find('(') == std::string_view::npos || close < 1) return {};
  int depth = 1;
  std::size_t match = std::string_view::npos;
  for (std::size_t i = close; i-- > 0;) {
    if (text[i] == '(') {
      if (depth == 1) {
        match = i;
        break;
      }
      --depth;
    } else if (text[i] == ')') {
      ++depth;
    }
  }
  if (match == std::string_view::npos || close - match <= 1) return {};
  return std::string(text.substr(match + 1, close - match - 1));
}

std::string RemoveAverageLabel(std::string_view text, const CLanguage* language) {
  const std::string word = language != nullptr ? language->GetLangString(2, "Average") : std::string("Average");
  const std::size_t at = text.find(word + " ");
  if (at == std::string_view::npos || at == 0) return std::string(text);
  return std::string(text.substr(0, at));
}

void SplitTextIntoTwoLines(std::string_view text, std::string& firstLine, std::string& secondLine) {
  const std::size_t slash = text.find('/');
  if (slash != std::string_view::npos) {
    firstLine = TrimSpaces(text.substr(0, slash + 1));
    secondLine = std::string(text.substr(slash + 1));
    return;
  }
  if (text.find(' ') == std::string_view::npos) {
    firstLine = std::string(text);
    secondLine.clear();
    return;
  }
  const int length = static_cast<int>(text.size());
  const int middle = static_cast<int>(std::nearbyint(length / 2.0));  // half to even
  auto at = [&](int p) { return text[static_cast<std::size_t>(p - 1)]; };
  int forward = length;
  for (int p = std::max(middle, 1); p < length; ++p) {
    if (at(p) == ' ') {
      forward = p;
      break;
    }
  }
  int backward = 0;
  for (int p = std::min(middle, length); p >= 1; --p) {
    if (at(p) == ' ') {
      backward = p;
      break;
    }
  }
  const int split = std::abs(middle - backward) < std::abs(forward - middle) ? backward : forward;
  firstLine = TrimSpaces(text.substr(0, static_cast<std::size_t>(split)));
  secondLine = std::string(text.substr(static_cast<std::size_t>(split)));
}

std::string ShortenSlashPathText(std::string_view text, int16_t maxLength) {
  if (static_cast<int>(text.size()) <= maxLength) return std::string(text);
  std::string_view rest = text;
  while (static_cast<int>(rest.size()) + 4 > maxLength) {
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return ".../" + std::string(rest);
}

std::string FitTextToStatusBar(const StatusBar& bar, const TextMeasure& measure, double twipsPerPixel,
                               std::string_view pathText, std::string_view leadText) {
  constexpr int kScenarioPanel = 9;
  double free = bar.Width();
  for (int i = 1; i <= bar.PanelCount(); ++i) {
    if (i == kScenarioPanel || !bar.PanelVisible(i)) continue;
    free -= bar.PanelWidth(i) + 2.0 * bar.PanelBevel(i) * twipsPerPixel;
  }
  const std::string lead(leadText);
  std::string candidate = lead + std::string(pathText);
  double width = measure.TextWidth(candidate, bar.Font());
  if (width > free) {
    int i = static_cast<int>(pathText.size());
    while (width > free && i > 1) {
      width = measure.TextWidth(candidate, bar.Font());
      --i;
      candidate = lead + ShortenSlashPathText(pathText, static_cast<int16_t>(std::min(i, 32767)));
    }
    if (i <= 1) candidate = lead + ShortenSlashPathText(pathText, 1);
  }
  return candidate;
}

std::string PadNumberLeft(int16_t value, int16_t width, int16_t widthSample) {
  std::string text = std::to_string(value);
  int w = widthSample != 0 ? static_cast<int>(std::to_string(widthSample).size()) : width;
  if (static_cast<int>(text.size()) >= w) return text;
  return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

std::string TrimTrailingZeros(std::string& text, bool dropSymbol) {
  const std::string& symbol = DecimalSymbol();
  if (text != "0" && !symbol.empty() && text.find(symbol) != std::string::npos)
    while (!text.empty() && text.back() == '0') text.pop_back();
  if (dropSymbol && !symbol.empty() && text.size() >= symbol.size() &&
      text.compare(text.size() - symbol.size(), symbol.size(), symbol) == 0)
    text.erase(text.size() - symbol.size());
  return text;
}

std::string FormatSingleForDisplay(float value, bool trim) {
  const float x = TextToSingle(SingleToText(value));
  std::string result;
  bool scientific = false;
  if (x >= 10.0f) {
    result = FormatSinglePattern(value, "#,##0.00");
  } else if (x == 0.0f) {
    result = FormatSinglePattern(value, "#####0.0###");
  } else if (x < 0.001f) {
    result = FormatSinglePattern(value, "0.00E+00");
    scientific = true;
  } else {
    result = FormatSinglePattern(value, "#####0.0#####");
  }
  if (trim && !scientific) TrimTrailingZeros(result, true);
  return result;
}

std::string GetCompressorConfigDescription(float rpm, float impellerDia, std::string_view impellerDiaUnits,
                                           std::string_view configName) {
  std::string text = "RPM= " + SingleToText(rpm) + " - Impeller= " + SingleToText(impellerDia) + " " +
                     std::string(impellerDiaUnits);
  if (!configName.empty()) text += " (" + std::string(configName) + ")";
  return text;
}

std::string GetEquationErrorText(int16_t code) {
  switch (code) {
    case 1: return "Cannot open file.";
    case 2: return "Line too long.";
    case 3: return "Field too long.";
    case 4:
    case 5: return "Invalid field index.";
    case 6: return "Syntax error.";
    case 7: return "Unrecognized variable.";
    case 8: return "Unbalanced brackets.";
    case 9: return "Division by zero.";
    case 10: return "Argument domain error.";
    case 11: return "Argument has singularity.";
    case 12: return "Overflow.";
    case 13:
    case 14:
    case 15:
    case 16: return "Unknown error.";
    default: return {};
  }
}

std::string RemoveFileExtension(std::string_view fileName, const AppContext& ctx) {
  std::string name = fileName.empty() ? ctx.ModelFileTitle : std::string(fileName);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

namespace {
int16_t ActionFromText(std::string_view text, int16_t last, const std::function<std::string(int16_t)>& name) {
  int16_t found = 0;
  for (int i = 0; i <= last; ++i)
    if (name && name(i) == text) found = i;
  return found;
}
}  // namespace

int16_t GetJctEditActionFromText(std::string_view text, const std::function<std::string(int16_t)>& actionName) {
  return ActionFromText(text, 5, actionName);
}

int16_t GetPipeEditActionFromText(std::string_view text, const std::function<std::string(int16_t)>& actionName) {
  return ActionFromText(text, 13, actionName);
}

void RemoveDuplicateStrings(std::vector<std::string>& texts, int16_t& count, bool caseSensitive) {
  if (count <= 0) return;
  int n = std::min<int>(count, static_cast<int>(texts.size()));
  auto norm = [&](const std::string& s) { return caseSensitive ? s : UpperCase1252(s); };
  for (int i = 0; i < n; ++i) {
    const std::string key = norm(texts[static_cast<std::size_t>(i)]);
    for (int j = n - 1; j > i; --j) {
      if (norm(texts[static_cast<std::size_t>(j)]) == key) {
        texts.erase(texts.begin() + j);
        --n;
      }
    }
  }
  count = static_cast<int16_t>(n);
  texts.resize(static_cast<std::size_t>(n));
}

}  // namespace korvi
