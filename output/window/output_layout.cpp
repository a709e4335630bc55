#include "output/window/output_layout.h"

#include <algorithm>
#include <cmath>

#include "common/text/not_specified.h"

namespace korvi {

OutputSections SectionsForShowIndex(int listIndex) {
  switch (listIndex) {
    case 1:
      return {false, true, true};
    case 2:
      return {false, true, false};
    case 3:
      return {false, false, true};
    case 4:
      return {true, false, false};
    default:
      return {true, true, true};
  }
}

OutputSectionLayout LayoutOutputSections(const OutputSections& shown, Twips clientWidth, Twips clientHeight,
                                         double twipsPerPixelX, double twipsPerPixelY, bool timeBarWanted) {
  OutputSectionLayout layout;
  layout.Shown = shown;
  const int n = std::max(1, shown.Count());
  const auto px = static_cast<Twips>(twipsPerPixelX);
  const auto py = static_cast<Twips>(twipsPerPixelY);
  const Twips left = 3 * px;
  const Twips width = clientWidth - 6 * px;
  const Twips firstTop = 2 * py;
  const Twips gap = 2 * py;
  const Twips height = (clientHeight - 2 * py) / static_cast<Twips>(n);

  if (shown.General) layout.General = {left, firstTop, width, height};
  if (shown.Pipes) {
    const Twips top = shown.General ? layout.General.Bottom() + gap : firstTop;
    layout.Pipes = {left, top, width, height};
  }
  if (shown.Junctions) {
    Twips top = firstTop;
    if (shown.Pipes) {
      top = layout.Pipes.Bottom() + gap;
    } else if (shown.General) {
      top = layout.General.Bottom() + gap;
    }
    Twips h = height;
    if (shown.Pipes) {
      const Twips above = layout.Pipes.Height + (shown.General ? layout.General.Height : 0);
      h = clientHeight - firstTop - above - 4 * py;
    }
    layout.Junctions = {left, top, width, h};
  }
  layout.TimeBarShown = timeBarWanted;
  if (timeBarWanted) {
    const Twips bar = 2 * py + 300;
    layout.TimeBar = {left, clientHeight - bar, width, bar};
  }
  return layout;
}

std::vector<std::string> PipeTablesForTag(int tag) {
  switch (tag) {
    case -1:
      return {"GRD_PipeInternal", "CMB_PipeInternal"};
    case -2:
      return {"GRD_PipeComposition"};
    case -3:
      return {"GRD_PipeConstraints"};
    case -4:
      return {"GRD_PipeOptOutput"};
    case -5:
      return {"GRD_PipeDBSource"};
    case -6:
      return {"GRD_PipeHeatTransfer"};
    case -7:
      return {"GRD_TransientPipeOutput"};
    default:
      return {"GRD_PipeOutput"};
  }
}

std::vector<std::string> JunctionTablesForTag(int tag) {
  if (tag >= 0) return {"GRD_JunctionOutput(" + std::to_string(tag) + ")"};
  if (tag <= -300) return {"GRD_JctConstraints(" + std::to_string(std::abs(tag + 300)) + ")"};
  switch (tag) {
    case -1:
      return {"GRD_JunctionLoss"};
    case -2:
      return {"GRD_JctComposition"};
    case -5:
      return {"GRD_JunctionDBSource"};
    case -7:
      return {"GRD_JunctionTransient"};
    default:
      return {};
  }
}

int FindTabIndex(const TabControl& strip, std::string_view key) {
  if (key.empty()) return 0;
  const std::string wanted = UpperCase1252(key);
  for (int i = 0; i < strip.Tabs(); ++i) {
    if (UpperCase1252(strip.TabKey(i)) == wanted) return i + 1;
  }
  return 0;
}

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

float GetGridColumnWidth(const Grid& grid, int16_t col, bool headerOnly, const TextMeasure& measure,
                         const FontSpec& font) {
  if (col < 0 || col >= grid.Cols() || grid.Rows() < 1) return 0.0f;
  const double margin = 2.0 * measure.TextWidth("A", font);
  auto width = [&](std::string_view text) {
    return static_cast<int16_t>(std::nearbyint(measure.TextWidth(Trimmed(text), font) + margin));
  };
  const std::string& header = grid.TextMatrix(0, col);
  int16_t widest = 0;
  const auto br = header.find("\r\n");
  if (br != std::string::npos) {
    widest = std::max(width(std::string_view(header).substr(0, br)), width(std::string_view(header).substr(br + 2)));
  } else {
    widest = width(header);
  }
  if (headerOnly) return widest;
  for (int32_t r = 1; r < grid.Rows(); ++r) widest = std::max(widest, width(grid.TextMatrix(r, col)));
  return widest;
}

}  // namespace korvi
