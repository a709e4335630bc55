#pragma once
//! \class korvi::CRawDataSet
//! \brief A named table of X-Y points: one X column and one or more Y columns
//! (Y groups), each with a unit name, all values in single precision.
//!
//! Compressor and fan curves, efficiency curves, loss multipliers, valve
//! opening tables, tank volume tables, time-dependent junction data and the
//! tabular data of fluids, materials and components are held in raw data
//! sets.  A set is either embedded in the object that uses it or shared
//! through the registry (CRawDataManager) under a unique key, in which case
//! it keeps the list of objects (tag, scenario number) that reference it.
//!
//! Points are numbered 1..NumDataPoints() and groups 1..NumYGroups().  A Y
//! value is valid when it is greater than the single-precision "no value"
//! marker (-1e29); an emptied Y value holds the single-precision "N/A"
//! marker (-0.9e30).  Interpolation, inverse interpolation and integration
//! treat the points as a curve with X ascending; the solver forms work on a
//! copy converted to solver units by SetupArraysInSolverUnits.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/rawdata/raw_data_views.h"
#include "common/text/variant.h"

namespace korvi {

struct AppContext;

class CRawDataSet {
 public:
  //! AddXYData modes besides an explicit point number (1..N).
  static constexpr int16_t kAppendPoint = 0;
  static constexpr int16_t kLastPoint = -1;
  static constexpr int16_t kSortedInsert = -2;

  //! Object types of the references (the scenario store's numbering).
  static constexpr int16_t kJunctionObject = 1;
  static constexpr int16_t kPipeObject = 2;

  // ---- public variables ----
  //! The set's key ("RDS" and a number in the registry; "None" otherwise).
  std::string RefKey = "None";
  //! Object type of every referencing object (1 junction, 2 pipe).
  int16_t RefObjType = 0;
  //! Unit name of the X column.
  std::string XUnits;
  //! Registry index of the shared set a working copy belongs to.
  int16_t TempObjIndex = 0;
  //! X at which the last GetInterpolatedValue took its value.
  float ActualXValueUsed = 0.0f;
  //! X range, last X and first X of the solver copy, in solver units.
  float DeltaXSolver = 0.0f;
  float MaxXSolver = 0.0f;
  float MinXSolver = 0.0f;

  //! The empty mark of a Y value and the validity test.
  static float EmptyMark();
  static bool IsValidY(float y);

  // ---- values and counts ----
  int16_t NumYGroups() const { return numYGroups_; }
  int16_t NumDataPoints() const { return static_cast<int16_t>(x_.size()); }
  //! X of a point; 0 outside 1..N.
  float XValue(int16_t index) const;
  //! Y of a group at a point as stored; 0 outside the ranges.
  float YValue(int16_t index, int16_t column) const;
  //! Unit name of a group; empty outside 1..G.
  std::string YUnits(int16_t column) const;
  //! Ignored outside 1..G.
  void SetYUnits(int16_t column, const std::string& units);

  // ---- editing ----
  //! Writes X and the Y of \p column into the point chosen by \p addTo
  //! (0 append, -1 last point, -2 sorted insert by X, n point n) and returns
  //! its index; 0 when that point does not exist.  Other groups of a new
  //! point hold 0.
  int16_t AddXYData(float x, float y, int16_t column, int16_t addTo);
  //! Removes every point, the Y unit names and the solver copy; the number
  //! of groups, XUnits, the key and the references stay.
  void ClearAllXYData();
  //! Sets the number of groups; unit names become empty and every Y is 0.
  void ResetNumYGroups(int16_t numYGroups);
  //! Removes a group (its unit name moves with it); nothing with one group.
  void RemoveYColumn(int16_t column);
  //! Every Y of the group takes the empty mark.
  void MarkYDataEmpty(int16_t column);

  // ---- queries ----
  bool YDataVaries(int16_t column) const;
  bool YDataExists(int16_t column) const;
  //! True when the other set's points, unit names or values differ.
  bool HasDataChanged(const CRawDataSet& other) const;
  //! The points as delimited lines joined by CR LF (see DataList of the
  //! editing windows): \p yColumn 0 lists every group.
  std::string DataList(int16_t yColumn, bool leadingIndex, int32_t sepType, bool onlyValidData) const;

  // ---- copying and grids ----
  //! This set becomes a copy of the other one, key and references included;
  //! the solver copies are not copied.
  void CopyMeFrom(const CRawDataSet& other);
  //! Replaces the points by the numeric rows of a grid.
  void TransferDataFromGrid(const DataGridView& grid, int32_t xCol, int32_t numYCol, bool sortFlag);
  //! Writes the points into a grid, one empty row below them.
  void LoadDataIntoGrid(DataGridView& grid) const;

  // ---- references ----
  int16_t NumRefObjects() const { return static_cast<int16_t>(refTags_.size()); }
  int16_t RefObject(int16_t index) const;
  int16_t RefObjectScenarioNum(int16_t index) const;
  //! Adds the pair (tag, scenario); returns its index, the existing index
  //! when listed, or 0 when the object type differs from the list's.
  int16_t AddRefObj(int16_t tag, int16_t scenario, int16_t objType);
  //! Removes the first reference with that tag and scenario; scenario 0
  //! removes every reference of the tag.
  void RemoveRefObj(int16_t tag, int16_t scenario);
  int16_t NumRefObjsFromScenario(int16_t scenario) const;
  //! 0 empties the list; n removes the references of scenario n.
  void ClearAllReferences(int16_t scenario);
  //! After scenario \p scenario was deleted: its references go, later
  //! scenario numbers move down by one.
  void DeleteAndShiftScenarioReferences(int16_t scenario);
  //! Diagnostic hook: walks the references, produces no output.
  void PrintRawDataReferences() const;

  // ---- record lines ----
  //! The data record: [key],G,N,X unit,Y units...,X,Y1..YG per point.
  //! Without the key the line begins with the comma.
  std::string BuildDataSetData(bool addRefKeyInfo) const;
  //! Reads a data record from \p position (1-based; 0 counts as 1) and
  //! leaves the position behind the last field read.  A record that ends
  //! early keeps what was read; the function then returns false and, when
  //! \p ctx is given, notes the short record in the debug log.
  bool ParseDataSetData(std::string_view line, int32_t& position, bool readRefKeyInfo,
                        const AppContext* ctx = nullptr);
  //! The reference line: key,type,K, then per scenario: number,n,tags.
  //! With \p onlyIncludeScenariosWritten only scenarios with a positive
  //! pruned index take part, written under that index.
  std::string BuildDataSetReference(bool onlyIncludeScenariosWritten, const ScenarioTreeView& tree) const;
  //! Reads a reference line from \p position and adds its references.
  void ParseDataSetReferences(std::string_view line, int32_t& position);

  // ---- interpolation ----
  //! Y of group \p column at X on the curve through the valid points; the
  //! N/A marker when there is no answer.  Outside the curve: extrapolated
  //! along the end segment, or the end point's Y when \p allowExtrapolation
  //! is false.  \p forceToNextHighest returns the Y of the first valid point
  //! at or above X (a step lookup).  Sets ActualXValueUsed.
  float GetInterpolatedValue(float x, int16_t column, bool allowExtrapolation,
                             bool forceToNextHighest = false);
  //! The same on the solver copy (X and Y in solver units).  The optional
  //! arguments are accepted and have no effect.
  float GetInterpolatedValueSolverUnits(float x, int16_t column, bool allowExtrapolation,
                                        int16_t startIndex = 0, bool* dataWasExtrapolated = nullptr,
                                        bool valveWithKData = false) const;
  //! Builds the solver copy: X and every group converted to their family's
  //! base unit; \p baseAreaRatio and \p steadyK (when above 0) scale the
  //! groups that convert by a factor.
  void SetupArraysInSolverUnits(const UnitConversionView& units, float baseAreaRatio = -1.0f,
                                float steadyK = -1.0f);

  //! X (solver units) at which group \p column reaches \p y (solver units);
  //! the N/A marker when there is no answer.  \p valveWithKData interpolates
  //! in the flow-coefficient copy when an end is a closed valve.
  float GetInterpolatedXValueFromY(float y, int16_t column, bool allowExtrapolation,
                                   int16_t startIndex = 0, bool valveWithKData = false) const;
  //! Builds the flow-coefficient copy of the stored loss coefficients:
  //! negative (closed) gives 0, 0 (no loss) gives 1E10, K > 0 gives 1/sqrt(K)
  //! (the coefficient of a unit flow area; the inverse lookup only uses
  //! ratios of these).
  void SetupArraysInCvUnits(int16_t pipeIndex);

  // ---- integration and extrema ----
  //! Integral of the group over X from \p start to \p end (trapezoids over
  //! the valid points, interpolated ends); the N/A marker when the group
  //! does not exist or there are no points.
  float GetIntegratedValue(float start, float end, int16_t column);
  //! Largest and smallest X; empty when there are no points.
  Variant GetMaxXValue() const;
  Variant GetMinXValue() const;
  //! Largest and smallest stored Y of the group (empty marks take part);
  //! empty when the group does not exist or there are no points.
  Variant GetMaxYValue(int16_t column) const;
  Variant GetMinYValue(int16_t column) const;
  //! X of the point with the largest Y (the last on ties).
  float GetIndependentAtMaxValue(int16_t column) const;
  int16_t NumValidYDataPoints(int16_t column) const;

  //! Solver and flow-coefficient copies (for the solver set-up and tests).
  float XSolver(int16_t index) const;
  float YSolver(int16_t index, int16_t column) const;
  float YCv(int16_t index, int16_t column) const;

 private:
  bool PointOk(int16_t index) const { return index >= 1 && index <= NumDataPoints(); }
  bool GroupOk(int16_t column) const { return column >= 1 && column <= numYGroups_; }
  float& Y(int column, int index) { return y_[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(index - 1)]; }
  float Y(int column, int index) const { return y_[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(index - 1)]; }
  float Lookup(const std::vector<float>& xs, const std::vector<float>& ys, float x, bool allowExtrapolation,
               bool forceToNextHighest, float* actualX) const;
  int16_t InsertPoint(int position);

  int16_t numYGroups_ = 1;
  std::vector<std::string> yUnits_{std::string()};
  std::vector<float> x_;
  std::vector<std::vector<float>> y_{std::vector<float>()};
  std::vector<int16_t> refTags_;
  std::vector<int16_t> refScens_;
  std::vector<float> xSolver_;
  std::vector<std::vector<float>> ySolver_;
  std::vector<std::vector<float>> yCv_;
};

}  // namespace korvi
