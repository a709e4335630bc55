#pragma once
//! \class korvi::GraphModel
//! \brief The graph control of the program as a toolkit-neutral object: data
//! sets of points (sets and points counted from 1), per-point X labels,
//! "not drawn" and "no data" marks, titles, legend texts, a 16-colour
//! palette with a colour index per set, line thickness, marker-only sets,
//! background colour, Y scaling, X label format and interval, data tips,
//! the DrawMode actions and the point-click events.
//!
//! The Qt view (platform/qt/qt_graph_view.h) mirrors it when DrawMode 2
//! (draw) is set; tests read the model.  Values read back unchanged; raising
//! the number of sets or points keeps the values already set.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/control.h"
#include "platform/types.h"

namespace korvi {

namespace graphdraw {
inline constexpr int Clear = 1;
inline constexpr int Draw = 2;
inline constexpr int CopyPicture = 4;
inline constexpr int ReadLook = 9;
inline constexpr int WriteLook = 10;
}  // namespace graphdraw

//! The graph palette: 16 colours of our own.  Index 15 is the default
//! background, 7 the greyed background.
Color GraphPaletteColor(int index);
inline constexpr int kGraphPaletteSize = 16;
inline constexpr int kGraphDefaultBackground = 15;

//! The look of a graph that the user may customise and keep: titles stay
//! with the data, the look is what the look file holds.
struct GraphLook {
  int BackgroundColorIndex = kGraphDefaultBackground;
  std::vector<int> SetColorIndex;      //!< per set (0-based here); missing: the default colour
  std::vector<int> SetThickness;       //!< per set, 1 to 5
  std::vector<bool> SetMarkersOnly;    //!< per set
  bool GridLines = true;
  bool ShowLegend = true;
  bool operator==(const GraphLook&) const = default;
};

class GraphModel : public GraphControl {
 public:
  explicit GraphModel(std::string name = "Graph", int index = -1);

  // ---- data: sets and points from 1
  int NumSets() const { return numSets_; }
  //! Sets the number of sets (at least 1); existing values stay.
  void SetNumSets(int n);
  int NumPoints() const { return numPoints_; }
  //! Sets the number of points per set (at least 1); existing values stay.
  void SetNumPoints(int n);
  int ThisSet() const { return thisSet_; }
  void SetThisSet(int s);
  int ThisPoint() const { return thisPoint_; }
  void SetThisPoint(int p);
  //! Y of the current set and point.
  double GraphData() const { return Y(thisSet_, thisPoint_); }
  void SetGraphData(double v) { SetY(thisSet_, thisPoint_, v); }
  double X(int set, int point) const;
  void SetX(int set, int point, double v);
  double Y(int set, int point) const;
  void SetY(int set, int point, double v);
  //! The point is kept but not drawn (the line breaks there).
  bool NotDrawn(int set, int point) const;
  void SetNotDrawn(int set, int point, bool v);
  //! The point has no data (drawn as a gap, excluded from the scale).
  bool NoData(int set, int point) const;
  void SetNoData(int set, int point, bool v);
  //! Per-point X label (text on the X axis instead of numbers when any is set).
  const std::string& XLabel(int point) const;
  void SetXLabel(int point, std::string text);
  bool HasXLabels() const;

  //! Clear kinds: 1 data, 2 titles, 3 legend texts, 4 look (colours,
  //! thickness, markers), 5 everything, 8 X labels.
  void ClearKind(int kind);

  // ---- texts
  const std::string& Title() const { return title_; }
  void SetTitle(std::string t) { title_ = std::move(t); }
  const std::string& XTitle() const { return xTitle_; }
  void SetXTitle(std::string t) { xTitle_ = std::move(t); }
  const std::string& YTitle() const { return yTitle_; }
  void SetYTitle(std::string t) { yTitle_ = std::move(t); }
  const std::string& Y2Title() const { return y2Title_; }
  void SetY2Title(std::string t) { y2Title_ = std::move(t); }
  const std::string& LegendText(int set) const;
  void SetLegendText(int set, std::string t);

  // ---- look
  const GraphLook& Look() const { return look_; }
  void SetLook(const GraphLook& look) { look_ = look; }
  int ColorIndex(int set) const;
  void SetColorIndex(int set, int index);
  int Thickness(int set) const;
  void SetThickness(int set, int t);
  bool MarkersOnly(int set) const;
  void SetMarkersOnly(int set, bool v);
  int BackgroundColorIndex() const override { return look_.BackgroundColorIndex; }
  void SetBackgroundColorIndex(int index) override;

  // ---- scales and labels
  //! 0: automatic from the origin; otherwise the fixed maximum and minimum.
  int YScaling() const { return yScaling_; }
  void SetYScaling(int v) { yScaling_ = v; }
  double YMax() const { return yMax_; }
  double YMin() const { return yMin_; }
  void SetYRange(double minimum, double maximum) {
    yMin_ = minimum;
    yMax_ = maximum;
  }
  //! A fixed X range (when set) instead of the data's range.
  bool FixedX() const { return fixedX_; }
  double XMin() const { return xMin_; }
  double XMax() const { return xMax_; }
  void SetXRange(double minimum, double maximum);
  void ClearXRange() { fixedX_ = false; }
  //! printf-like format of X labels ("%g" by default) and label interval.
  const std::string& XLabelFormat() const { return xLabelFormat_; }
  void SetXLabelFormat(std::string f) { xLabelFormat_ = std::move(f); }
  int XLabelInterval() const { return xLabelInterval_; }
  void SetXLabelInterval(int n) { xLabelInterval_ = n < 1 ? 1 : n; }
  bool DataTips() const { return dataTips_; }
  void SetDataTips(bool v) { dataTips_ = v; }

  //! The range the axes show: the fixed ranges, else the drawn points'
  //! extent (Y from the origin when YScaling is 0).  Empty data: 0 to 1.
  void AxisRanges(double& xMin, double& xMax, double& yMin, double& yMax) const;

  // ---- actions
  int DrawMode() const { return drawMode_; }
  //! Runs an action: 1 clears the picture, 2 draws (the view mirrors the
  //! model), 4 copies the picture to the clipboard (through the view),
  //! 9 reads the look from LookFile(), 10 writes it there.  A look file that
  //! cannot be read or written leaves the look as it is and sets LookError().
  void SetDrawMode(int mode);
  const std::string& LookFile() const { return lookFile_; }
  void SetLookFile(std::string path) { lookFile_ = std::move(path); }
  const std::string& LookError() const { return lookError_; }
  //! How many times the graph was drawn (tests read it).
  int DrawCount() const { return drawCount_; }

  //! The user clicked point \p point of set \p set (from 1).
  void UserPointClick(int set, int point);
  void UserDblClick();
  std::function<void(int set, int point)> onPointClick;
  std::function<void()> onDblClick;
  //! Set by the view: copies the picture (DrawMode 4).
  std::function<void()> copyPicture;

  void ClearContents() override { ClearKind(5); }

 private:
  struct Point {
    double x = 0, y = 0;
    bool notDrawn = false, noData = false;
  };
  Point& At(int set, int point);
  const Point& At(int set, int point) const;
  void Resize();
  int numSets_ = 1, numPoints_ = 1;
  int thisSet_ = 1, thisPoint_ = 1;
  std::vector<std::vector<Point>> points_;
  std::vector<std::string> xLabels_;
  std::vector<std::string> legend_;
  std::string title_, xTitle_, yTitle_, y2Title_;
  GraphLook look_;
  int yScaling_ = 0;
  double yMin_ = 0, yMax_ = 0;
  bool fixedX_ = false;
  double xMin_ = 0, xMax_ = 0;
  std::string xLabelFormat_ = "%g";
  int xLabelInterval_ = 1;
  bool dataTips_ = false;
  int drawMode_ = 0;
  int drawCount_ = 0;
  std::string lookFile_;
  std::string lookError_;
};

//! The look as our own keyed text ("[Graph Look]" then "Key=value" lines,
//! CRLF), and back.  Unknown keys are skipped; a bad value is an error
//! naming the key, and the look is then left unchanged.
std::string GraphLookText(const GraphLook& look);
bool ParseGraphLookText(const std::string& text, GraphLook& look, std::string& error);
//! Writes the look to \p path (atomically) / reads it; false with \p error.
bool WriteGraphLookFile(const std::string& path, const GraphLook& look, std::string& error);
bool ReadGraphLookFile(const std::string& path, GraphLook& look, std::string& error);

}  // namespace korvi
