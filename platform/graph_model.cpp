#include "platform/graph_model.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace korvi {

namespace {

// Our own 16 colours: the classic bright/dark set, index 15 white (default
// background) and 7 light grey (greyed background).
constexpr Color kPalette[kGraphPaletteSize] = {
    Rgb(0, 0, 0),       Rgb(0, 0, 192),     Rgb(0, 160, 0),   Rgb(0, 160, 160), Rgb(192, 0, 0),   Rgb(160, 0, 160),
    Rgb(160, 96, 0),    Rgb(192, 192, 192), Rgb(96, 96, 96),  Rgb(64, 64, 255), Rgb(0, 224, 0),   Rgb(0, 224, 224),
    Rgb(255, 64, 64),   Rgb(255, 0, 255),   Rgb(224, 200, 0), Rgb(255, 255, 255)};

// Default colour of set s (from 1): blue, red, green, magenta, ... never
// the background colours.
int DefaultColorIndex(int set) {
  static constexpr int order[] = {1, 4, 2, 5, 3, 6, 9, 12, 10, 13, 11, 14, 8, 0};
  return order[(set - 1) % static_cast<int>(std::size(order))];
}

void ErrorIndex(const char* what) { throw ControlError(ctlerr::SubscriptOutOfRange, std::string("Invalid graph ") + what); }

}  // namespace

Color GraphPaletteColor(int index) {
  if (index < 0 || index >= kGraphPaletteSize) return kPalette[kGraphDefaultBackground];
  return kPalette[index];
}

GraphModel::GraphModel(std::string name, int index) : GraphControl(ControlKind::Graph, std::move(name), index) {
  Resize();
}

void GraphModel::Resize() {
  points_.resize(static_cast<size_t>(numSets_));
  for (auto& set : points_) set.resize(static_cast<size_t>(numPoints_));
  xLabels_.resize(static_cast<size_t>(numPoints_));
  legend_.resize(static_cast<size_t>(numSets_));
  if (thisSet_ > numSets_) thisSet_ = numSets_;
  if (thisPoint_ > numPoints_) thisPoint_ = numPoints_;
}

void GraphModel::SetNumSets(int n) {
  if (n < 1) ErrorIndex("number of sets");
  numSets_ = n;
  Resize();
}

void GraphModel::SetNumPoints(int n) {
  if (n < 1) ErrorIndex("number of points");
  numPoints_ = n;
  Resize();
}

void GraphModel::SetThisSet(int s) {
  if (s < 1 || s > numSets_) ErrorIndex("set");
  thisSet_ = s;
}

void GraphModel::SetThisPoint(int p) {
  if (p < 1 || p > numPoints_) ErrorIndex("point");
  thisPoint_ = p;
}

GraphModel::Point& GraphModel::At(int set, int point) {
  if (set < 1 || set > numSets_) ErrorIndex("set");
  if (point < 1 || point > numPoints_) ErrorIndex("point");
  return points_[static_cast<size_t>(set - 1)][static_cast<size_t>(point - 1)];
}

const GraphModel::Point& GraphModel::At(int set, int point) const {
  return const_cast<GraphModel*>(this)->At(set, point);
}

double GraphModel::X(int set, int point) const { return At(set, point).x; }
void GraphModel::SetX(int set, int point, double v) { At(set, point).x = v; }
double GraphModel::Y(int set, int point) const { return At(set, point).y; }
void GraphModel::SetY(int set, int point, double v) { At(set, point).y = v; }
bool GraphModel::NotDrawn(int set, int point) const { return At(set, point).notDrawn; }
void GraphModel::SetNotDrawn(int set, int point, bool v) { At(set, point).notDrawn = v; }
bool GraphModel::NoData(int set, int point) const { return At(set, point).noData; }
void GraphModel::SetNoData(int set, int point, bool v) { At(set, point).noData = v; }

const std::string& GraphModel::XLabel(int point) const {
  if (point < 1 || point > numPoints_) ErrorIndex("point");
  return xLabels_[static_cast<size_t>(point - 1)];
}

void GraphModel::SetXLabel(int point, std::string text) {
  if (point < 1 || point > numPoints_) ErrorIndex("point");
  xLabels_[static_cast<size_t>(point - 1)] = std::move(text);
}

bool GraphModel::HasXLabels() const {
  return std::any_of(xLabels_.begin(), xLabels_.end(), [](const std::string& s) { return !s.empty(); });
}

const std::string& GraphModel::LegendText(int set) const {
  if (set < 1 || set > numSets_) ErrorIndex("set");
  return legend_[static_cast<size_t>(set - 1)];
}

void GraphModel::SetLegendText(int set, std::string t) {
  if (set < 1 || set > numSets_) ErrorIndex("set");
  legend_[static_cast<size_t>(set - 1)] = std::move(t);
}

void GraphModel::ClearKind(int kind) {
  if (kind == 1 || kind == 5) {
    for (auto& set : points_) std::fill(set.begin(), set.end(), Point{});
  }
  if (kind == 2 || kind == 5) title_.clear(), xTitle_.clear(), yTitle_.clear(), y2Title_.clear();
  if (kind == 3 || kind == 5) std::fill(legend_.begin(), legend_.end(), std::string());
  if (kind == 4 || kind == 5) look_ = GraphLook{};
  if (kind == 8 || kind == 5) std::fill(xLabels_.begin(), xLabels_.end(), std::string());
}

int GraphModel::ColorIndex(int set) const {
  if (set < 1 || set > numSets_) ErrorIndex("set");
  const auto i = static_cast<size_t>(set - 1);
  return i < look_.SetColorIndex.size() && look_.SetColorIndex[i] >= 0 ? look_.SetColorIndex[i]
                                                                        : DefaultColorIndex(set);
}

void GraphModel::SetColorIndex(int set, int index) {
  if (set < 1 || set > numSets_ || index < 0 || index >= kGraphPaletteSize) ErrorIndex("colour");
  const auto i = static_cast<size_t>(set - 1);
  if (look_.SetColorIndex.size() <= i) look_.SetColorIndex.resize(i + 1, -1);
  look_.SetColorIndex[i] = index;
}

int GraphModel::Thickness(int set) const {
  if (set < 1 || set > numSets_) ErrorIndex("set");
  const auto i = static_cast<size_t>(set - 1);
  return i < look_.SetThickness.size() && look_.SetThickness[i] > 0 ? look_.SetThickness[i] : 1;
}

void GraphModel::SetThickness(int set, int t) {
  if (set < 1 || set > numSets_ || t < 1 || t > 5) ErrorIndex("thickness");
  const auto i = static_cast<size_t>(set - 1);
  if (look_.SetThickness.size() <= i) look_.SetThickness.resize(i + 1, 0);
  look_.SetThickness[i] = t;
}

bool GraphModel::MarkersOnly(int set) const {
  if (set < 1 || set > numSets_) ErrorIndex("set");
  const auto i = static_cast<size_t>(set - 1);
  return i < look_.SetMarkersOnly.size() && look_.SetMarkersOnly[i];
}

void GraphModel::SetMarkersOnly(int set, bool v) {
  if (set < 1 || set > numSets_) ErrorIndex("set");
  const auto i = static_cast<size_t>(set - 1);
  if (look_.SetMarkersOnly.size() <= i) look_.SetMarkersOnly.resize(i + 1, false);
  look_.SetMarkersOnly[i] = v;
}

void GraphModel::SetBackgroundColorIndex(int index) {
  if (index < 0 || index >= kGraphPaletteSize) ErrorIndex("colour");
  look_.BackgroundColorIndex = index;
  NotifyView(ViewChange::Properties);
}

void GraphModel::SetXRange(double minimum, double maximum) {
  fixedX_ = true;
  xMin_ = minimum;
  xMax_ = maximum;
}

void GraphModel::AxisRanges(double& xMin, double& xMax, double& yMin, double& yMax) const {
  bool any = false;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (const auto& set : points_) {
    for (const Point& p : set) {
      if (p.notDrawn || p.noData) continue;
      if (!any) {
        x0 = x1 = p.x;
        y0 = y1 = p.y;
        any = true;
      } else {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
    }
  }
  if (!any) x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  if (yScaling_ == 0) {
    y0 = std::min(y0, 0.0);
    y1 = std::max(y1, 0.0);
  } else {
    y0 = yMin_, y1 = yMax_;
  }
  if (fixedX_) x0 = xMin_, x1 = xMax_;
  if (x1 <= x0) x1 = x0 + 1;
  if (y1 <= y0) y1 = y0 + 1;
  xMin = x0, xMax = x1, yMin = y0, yMax = y1;
}

void GraphModel::SetDrawMode(int mode) {
  drawMode_ = mode;
  lookError_.clear();
  switch (mode) {
    case graphdraw::Clear: NotifyView(ViewChange::Items); break;
    case graphdraw::Draw:
      ++drawCount_;
      NotifyView(ViewChange::Value);
      break;
    case graphdraw::CopyPicture:
      if (copyPicture) copyPicture();
      break;
    case graphdraw::ReadLook: {
      GraphLook look = look_;
      if (ReadGraphLookFile(lookFile_, look, lookError_)) look_ = look;
      break;
    }
    case graphdraw::WriteLook: WriteGraphLookFile(lookFile_, look_, lookError_); break;
    default: break;
  }
}

void GraphModel::UserPointClick(int set, int point) {
  if (set < 1 || set > numSets_ || point < 1 || point > numPoints_) return;
  thisSet_ = set;
  thisPoint_ = point;
  if (onPointClick) onPointClick(set, point);
}

void GraphModel::UserDblClick() {
  if (onDblClick) onDblClick();
}

// ------------------------------------------------------------------ look file

namespace {

template <typename T>
std::string JoinList(const std::vector<T>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) {
    if (i) s += ',';
    s += std::to_string(static_cast<int>(v[i]));
  }
  return s;
}

bool ParseInt(const std::string& text, int& v) {
  if (text.empty()) return false;
  size_t pos = 0;
  try {
    v = std::stoi(text, &pos);
  } catch (...) {
    return false;
  }
  return pos == text.size();
}

bool ParseIntList(const std::string& text, std::vector<int>& out, int lo, int hi) {
  out.clear();
  if (text.empty()) return true;
  std::stringstream ss(text);
  std::string item;
  while (std::getline(ss, item, ',')) {
    int v = 0;
    if (!ParseInt(item, v) || v < lo || v > hi) return false;
    out.push_back(v);
  }
  return true;
}

}  // namespace

std::string GraphLookText(const GraphLook& look) {
  std::string s = "[Graph Look]\r\n";
  s += "Version=1\r\n";
  s += "Background=" + std::to_string(look.BackgroundColorIndex) + "\r\n";
  s += "Colors=" + JoinList(look.SetColorIndex) + "\r\n";
  s += "Thickness=" + JoinList(look.SetThickness) + "\r\n";
  s += "MarkersOnly=" + JoinList(look.SetMarkersOnly) + "\r\n";
  s += "GridLines=" + std::to_string(look.GridLines ? 1 : 0) + "\r\n";
  s += "Legend=" + std::to_string(look.ShowLegend ? 1 : 0) + "\r\n";
  return s;
}

bool ParseGraphLookText(const std::string& text, GraphLook& look, std::string& error) {
  GraphLook out;
  std::stringstream ss(text);
  std::string line;
  bool header = false;
  while (std::getline(ss, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line == "[Graph Look]") {
      header = true;
      continue;
    }
    const auto eq = line.find('=');
    if (!header || eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    bool ok = true;
    int v = 0;
    std::vector<int> list;
    if (key == "Background") {
      ok = ParseInt(value, v) && v >= 0 && v < kGraphPaletteSize;
      if (ok) out.BackgroundColorIndex = v;
    } else if (key == "Colors") {
      ok = ParseIntList(value, list, -1, kGraphPaletteSize - 1);
      out.SetColorIndex = list;
    } else if (key == "Thickness") {
      ok = ParseIntList(value, list, 0, 5);
      out.SetThickness = list;
    } else if (key == "MarkersOnly") {
      ok = ParseIntList(value, list, 0, 1);
      out.SetMarkersOnly.assign(list.begin(), list.end());
    } else if (key == "GridLines" || key == "Legend") {
      ok = ParseInt(value, v) && (v == 0 || v == 1);
      (key == "GridLines" ? out.GridLines : out.ShowLegend) = v == 1;
    }
    if (!ok) {
      error = "Bad value of " + key + " in the graph look: " + value;
      return false;
    }
  }
  if (!header) {
    error = "The graph look has no [Graph Look] section.";
    return false;
  }
  look = out;
  return true;
}

bool WriteGraphLookFile(const std::string& path, const GraphLook& look, std::string& error) {
  namespace fs = std::filesystem;
  if (path.empty()) {
    error = "No graph look file is given.";
    return false;
  }
  const fs::path target(path);
  fs::path temp = target;
  temp += ".tmp";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f << GraphLookText(look);
    if (!f.good()) {
      error = "Cannot write the graph look file " + path;
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    error = "Cannot write the graph look file " + path + ": " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool ReadGraphLookFile(const std::string& path, GraphLook& look, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "Cannot read the graph look file " + path;
    return false;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return ParseGraphLookText(ss.str(), look, error);
}

}  // namespace korvi
