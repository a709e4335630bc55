#include "common/controls/sorted_index_lists.h"

#include <algorithm>
#include <cmath>

#include "common/text/not_specified.h"
#include "common/text/number_pattern.h"
#include "common/text/sorting.h"
#include "platform/command_bar.h"
#include "platform/controls/basic.h"
#include "platform/controls/tab_control.h"
#include "platform/services.h"

namespace korvi {

// ======================================================================== sorted index lists

void GetSortedObjectIndices(const ObjectIndexSource& source, int32_t kind, int32_t mode, int16_t& count,
                            OneBased<int16_t>& list, int16_t junctionType) {
  if (kind != objkind::Junctions && kind != objkind::Pipes) return;
  std::vector<int16_t> index, keys;
  switch (mode) {
    case sortmode::All: {
      int16_t n = source.ObjectCount(kind);
      if (n <= 0) {
        count = 0;
        return;
      }
      for (int i = 1; i <= n; ++i) {
        index.push_back(i);
        keys.push_back(source.ObjectNumber(kind, i));
      }
      break;
    }
    case sortmode::Selected: {
      std::vector<int16_t> sel = source.SelectedIndices(kind);
      if (sel.empty()) {
        count = 0;
        return;
      }
      for (int16_t i : sel) {
        index.push_back(i);
        keys.push_back(source.ObjectNumber(kind, i));
      }
      break;
    }
    case sortmode::GivenList: {
      int16_t n = std::min<int64_t>(count, static_cast<int64_t>(list.Count())) > 0
                      ? static_cast<int16_t>(std::min<int64_t>(count, static_cast<int64_t>(list.Count())))
                      : 0;
      for (int i = 1; i <= n; ++i) {
        index.push_back(list[static_cast<std::size_t>(i)]);
        keys.push_back(source.ObjectNumber(kind, list[static_cast<std::size_t>(i)]));
      }
      count = n;
      break;
    }
    case sortmode::JunctionType: {
      if (kind != objkind::Junctions || junctionType < 1 || junctionType > 27) return;
      int16_t n = source.JunctionTypeCount(junctionType);
      count = std::max<int16_t>(n, 0);
      if (n <= 0) {
        list.Clear();
        return;
      }
      int16_t total = source.ObjectCount(kind);
      for (int i = 1; i <= total && static_cast<int16_t>(index.size()) < n; ++i) {
        if (source.JunctionType(i) != junctionType) continue;
        index.push_back(i);
        keys.push_back(source.ObjectNumber(kind, i));
      }
      // A per-type count above the junctions really present lists those present.
      count = static_cast<int16_t>(index.size());
      break;
    }
    case sortmode::Register: {
      int16_t n = source.NumTagsUsed(kind);
      count = std::max<int16_t>(n, 0);
      if (n <= 0) {
        list.Clear();
        return;
      }
      for (int p = 1; p <= n; ++p) {
        int16_t number = source.TagNumber(kind, p);
        keys.push_back(number);
        index.push_back(source.IsTagInCurrentScenario(kind, p) ? source.IndexFromNumber(kind, number)
                                                               : static_cast<int16_t>(-p));
      }
      break;
    }
    default: return;
  }
  int n = static_cast<int>(index.size());
  SortIntegersWithIndex(std::span<int16_t>(keys), std::span<int16_t>(index), n);
  // The caller's own list (mode 2) keeps its size: only elements 1..n are
  // reordered, so a list sized beyond its count is not cut down.
  if (mode != sortmode::GivenList) list.Resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) list[static_cast<std::size_t>(i) + 1] = index[static_cast<std::size_t>(i)];
  count = static_cast<int16_t>(n);
}

void SortDoubles(std::span<double> values, int16_t count, int32_t order) {
  if (order != 0 && order != 1) return;
  std::size_t n = std::min<std::size_t>(values.size(), count > 0 ? static_cast<std::size_t>(count) : 0);
  if (order == 0)
    std::stable_sort(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n));
  else
    std::stable_sort(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n), std::greater<double>());
}

void RemoveDuplicateIntegers(std::vector<int16_t>& values, int16_t& count) {
  if (count <= 0) return;
  std::size_t n = std::min<std::size_t>(values.size(), static_cast<std::size_t>(count));
  std::vector<int16_t> kept;
  for (std::size_t i = 0; i < n; ++i)
    if (std::find(kept.begin(), kept.end(), values[i]) == kept.end()) kept.push_back(values[i]);
  values = std::move(kept);
  count = static_cast<int16_t>(values.size());
}

// ======================================================================== number texts

std::string GetGroupedNumberFormat(int16_t decimals) {
  if (decimals <= 0) return "#,##0";
  return "#,##0." + std::string(static_cast<std::size_t>(decimals), '0');
}

std::string FormatScaledValue(float value, int32_t scaleExponent, int16_t decimals, std::string_view pattern) {
  double v = value;
  if (scaleExponent != 0) v /= std::pow(10.0, scaleExponent);
  if (decimals == -1) return FormatNumberPattern(v, pattern);
  return FormatNumberPattern(v, GetGroupedNumberFormat(decimals));
}

// ======================================================================== text fitting

int32_t FindNthCharPosition(std::string_view text, std::string_view ch, int32_t n) {
  if (n == 0 || ch.empty()) return 0;
  const char c = ch.front();
  int32_t seen = 0;
  if (n > 0) {
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] == c && ++seen == n) return static_cast<int32_t>(i) + 1;
  } else {
    for (std::size_t i = text.size(); i-- > 0;)
      if (text[i] == c && ++seen == -n) return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

void SplitTextLineToWidth(const TextSurface& surface, std::string& text, std::string& line, int16_t leftMargin,
                          int16_t rightMargin) {
  text = TrimSpaces(text);
  if (text.empty()) {
    line.clear();
    return;
  }
  const double room = std::nearbyint(surface.SurfaceWidth() - leftMargin - rightMargin);
  const double whole = surface.TextWidth(text);
  if (room >= whole) {
    line = text;
    text.clear();
    return;
  }
  std::size_t len = text.size();
  std::size_t estimate = len;
  if (whole > 0) {
    double e = std::floor(std::max(room, 0.0) / whole * static_cast<double>(len)) + 10;
    estimate = std::min(len, static_cast<std::size_t>(e));
  }
  std::string candidate = text.substr(0, estimate);
  std::size_t cut = 0;
  while (true) {
    int32_t b = FindNthCharPosition(candidate, " ", -1);
    if (b == 0) {
      line = candidate;
      cut = candidate.size();
      break;
    }
    line = TrimSpaces(std::string_view(candidate).substr(0, static_cast<std::size_t>(b)));
    if (surface.TextWidth(line) <= room) {
      cut = static_cast<std::size_t>(b);
      break;
    }
    candidate = text.substr(0, static_cast<std::size_t>(b - 1));
  }
  text = TrimSpaces(RemoveLeftChars(text, static_cast<int>(cut)));
}

int16_t CountLabelTextLines(const Label& label, const TextMeasure& measure, const FontSpec& formFont) {
  const std::string& caption = label.Caption();
  if (!label.WordWrap() || caption.empty()) return 1;
  const double width = label.Width();
  auto fits = [&](std::string_view t) { return measure.TextWidth(t, formFont) <= width; };
  if (fits(caption)) return 1;
  std::string rest = caption;
  int16_t lines = 0;
  while (true) {
    // The first blank at which the text up to and including it overflows;
    // the line ends at the last blank before it that still fits.
    std::size_t overflowBlank = std::string::npos, lastFitBlank = std::string::npos;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      if (rest[i] != ' ') continue;
      if (!fits(std::string_view(rest).substr(0, i + 1))) {
        overflowBlank = i;
        break;
      }
      lastFitBlank = i;
    }
    std::size_t lineEnd;  // 0-based index of the blank that ends the line
    if (overflowBlank != std::string::npos) {
      lineEnd = lastFitBlank != std::string::npos ? lastFitBlank : overflowBlank;
    } else if (lastFitBlank != std::string::npos) {
      // The last word overflows: break before it.
      lineEnd = lastFitBlank;
    } else {
      // One word wider than the label: it takes a line of its own.
      return static_cast<int16_t>(lines + 1);
    }
    ++lines;
    rest = RemoveLeftChars(rest, static_cast<int>(lineEnd + 1));
    if (fits(rest)) return static_cast<int16_t>(lines + 1);
  }
}

// ======================================================================== tabs and pop-up menus

int16_t FindTabIndexByCaption(const TabControl& tabs, std::string_view text, bool allowContains,
                              bool stripAmpersands) {
  std::string wanted = TrimSpaces(text);
  if (stripAmpersands) wanted = RemoveSubstring(wanted, "&");
  auto caption = [&](int i) { return TrimSpaces(RemoveSubstring(tabs.TabCaption(i), "&")); };
  for (int i = 0; i < tabs.Tabs(); ++i)
    if (caption(i) == wanted) return static_cast<int16_t>(i);
  if (allowContains) {
    for (int i = 0; i < tabs.Tabs(); ++i)
      if (caption(i).find(wanted) != std::string::npos) return static_cast<int16_t>(i);
  }
  return -1;
}

void RemoveTabByKey(TabControl& tabs, std::string_view key) {
  int k = -1;
  for (int i = 0; i < tabs.Tabs(); ++i) {
    if (tabs.TabKey(i) == key) {
      k = i;
      break;
    }
  }
  if (k >= 0) tabs.RemoveTab(k);
}

int32_t ShowPopupMenu(const Screen& screen, FormRunner& runner, const Control& clientArea, CommandBar& bar,
                      int32_t x, int32_t y, int32_t bandIndex) {
  if (bandIndex < 0 || bandIndex >= bar.BandCount()) return 0;
  int px = ToPixels(x, screen.TwipsPerPixelX());
  int py = ToPixels(y, screen.TwipsPerPixelY());
  if (!screen.ControlToScreen(clientArea, px, py)) return 0;
  return runner.ShowPopup(bar, bar.BandAt(bandIndex).name, ToTwips(px, screen.TwipsPerPixelX()),
                          ToTwips(py, screen.TwipsPerPixelY()));
}

}  // namespace korvi
