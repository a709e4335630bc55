#include "platform/services.h"

#include <algorithm>

namespace korvi {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  lines.push_back(text.substr(start));
  return lines;
}

Twips FixedMetrics::TextWidth(std::string_view text, const FontSpec& font) const {
  size_t widest = 0;
  for (auto line : SplitLines(text)) widest = std::max(widest, line.size());
  return static_cast<Twips>(widest) * 0.5f * font.size * TwipsPerPoint;
}

Twips FixedMetrics::TextHeight(std::string_view text, const FontSpec& font) const {
  return static_cast<Twips>(SplitLines(text).size()) * 1.2f * font.size * TwipsPerPoint;
}

std::vector<FilterPair> ParseFileFilter(std::string_view filter) {
  std::vector<FilterPair> out;
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= filter.size(); ++i) {
    if (i == filter.size() || filter[i] == '|') {
      parts.emplace_back(filter.substr(start, i - start));
      start = i + 1;
    }
  }
  if (filter.empty()) return out;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) out.push_back(FilterPair{parts[i], parts[i + 1]});
  return out;
}

}  // namespace korvi
