#include "common/rawdata/raw_data_set.h"

#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"

namespace korvi {

float CRawDataSet::EmptyMark() { return UndefinedValueSingle(UndefinedKind::NotApplicable); }

bool CRawDataSet::IsValidY(float y) { return y > UndefinedValueSingle(UndefinedKind::NoValue); }

float CRawDataSet::XValue(int16_t index) const {
  return PointOk(index) ? x_[static_cast<std::size_t>(index - 1)] : 0.0f;
}

float CRawDataSet::YValue(int16_t index, int16_t column) const {
  return PointOk(index) && GroupOk(column) ? Y(column, index) : 0.0f;
}

std::string CRawDataSet::YUnits(int16_t column) const {
  return GroupOk(column) ? yUnits_[static_cast<std::size_t>(column - 1)] : std::string();
}

void CRawDataSet::SetYUnits(int16_t column, const std::string& units) {
  if (GroupOk(column)) yUnits_[static_cast<std::size_t>(column - 1)] = units;
}

int16_t CRawDataSet::InsertPoint(int position) {
  x_.insert(x_.begin() + (position - 1), 0.0f);
  for (auto& g : y_) g.insert(g.begin() + (position - 1), 0.0f);
  return static_cast<int16_t>(position);
}

int16_t CRawDataSet::AddXYData(float x, float y, int16_t column, int16_t addTo) {
  if (!GroupOk(column)) return 0;
  int n = NumDataPoints();
  int index = 0;
  if (addTo == kAppendPoint) {
    if (n >= 32767) return 0;
    index = InsertPoint(n + 1);
  } else if (addTo == kLastPoint) {
    if (n == 0) return 0;
    index = n;
  } else if (addTo == kSortedInsert) {
    if (n >= 32767) return 0;
    int place = n;
    while (place >= 1 && x_[static_cast<std::size_t>(place - 1)] > x) --place;
    index = InsertPoint(place + 1);
  } else {
    if (addTo < 1 || addTo > n) return 0;
    index = addTo;
  }
  x_[static_cast<std::size_t>(index - 1)] = x;
  Y(column, index) = y;
  return static_cast<int16_t>(index);
}

void CRawDataSet::ClearAllXYData() {
  x_.clear();
  for (auto& g : y_) g.clear();
  for (auto& u : yUnits_) u.clear();
  xSolver_.clear();
  ySolver_.clear();
}

void CRawDataSet::ResetNumYGroups(int16_t numYGroups) {
  if (numYGroups < 0) numYGroups = 0;
  numYGroups_ = numYGroups;
  yUnits_.assign(static_cast<std::size_t>(numYGroups), std::string());
  y_.assign(static_cast<std::size_t>(numYGroups), std::vector<float>(x_.size(), 0.0f));
}

void CRawDataSet::RemoveYColumn(int16_t column) {
  if (numYGroups_ <= 1 || !GroupOk(column)) return;
  y_.erase(y_.begin() + (column - 1));
  yUnits_.erase(yUnits_.begin() + (column - 1));
  --numYGroups_;
}

void CRawDataSet::MarkYDataEmpty(int16_t column) {
  if (!GroupOk(column)) return;
  for (float& v : y_[static_cast<std::size_t>(column - 1)]) v = EmptyMark();
}

bool CRawDataSet::YDataVaries(int16_t column) const {
  if (!GroupOk(column)) return false;
  for (int i = 2; i <= NumDataPoints(); ++i)
    if (Y(column, i) != Y(column, i - 1)) return true;
  return false;
}

bool CRawDataSet::YDataExists(int16_t column) const {
  if (!GroupOk(column)) return false;
  for (int i = 1; i <= NumDataPoints(); ++i)
    if (IsValidY(Y(column, i))) return true;
  return false;
}

bool CRawDataSet::HasDataChanged(const CRawDataSet& other) const {
  if (NumDataPoints() != other.NumDataPoints()) return true;
  if (XUnits != other.XUnits) return true;
  for (int g = 1; g <= numYGroups_; ++g)
    if (YUnits(g) != other.YUnits(g)) return true;
  for (int i = 1; i <= NumDataPoints(); ++i) {
    if (XValue(i) != other.XValue(i)) return true;
    for (int g = 1; g <= numYGroups_; ++g)
      if (YValue(i, g) != other.YValue(i, g)) return true;
  }
  return false;
}

std::string CRawDataSet::DataList(int16_t yColumn, bool leadingIndex, int32_t sepType, bool onlyValidData) const {
  const std::string sep = GetDelimiter(sepType);
  int16_t first = yColumn == 0 ? int16_t{1} : yColumn;
  int16_t last = yColumn == 0 ? numYGroups_ : yColumn;
  if (yColumn != 0 && !GroupOk(yColumn)) return {};
  std::string out;
  int listed = 0;
  for (int i = 1; i <= NumDataPoints(); ++i) {
    bool any = false;
    for (int g = first; g <= last; ++g) any = any || IsValidY(Y(g, i));
    if (onlyValidData && !any) continue;
    ++listed;
    if (listed > 1) out += "\r\n";
    if (leadingIndex) out += IntegerToText(listed) + sep;
    out += SingleToText(XValue(i));
    for (int g = first; g <= last; ++g) {
      out += sep;
      if (IsValidY(Y(g, i))) out += SingleToText(Y(g, i));
    }
  }
  return out;
}

void CRawDataSet::CopyMeFrom(const CRawDataSet& other) {
  if (&other == this) return;
  RefKey = other.RefKey;
  RefObjType = other.RefObjType;
  TempObjIndex = other.TempObjIndex;
  ClearAllXYData();
  ResetNumYGroups(other.NumYGroups());
  XUnits = other.XUnits;
  for (int g = 1; g <= numYGroups_; ++g) SetYUnits(g, other.YUnits(g));
  for (int i = 1; i <= other.NumDataPoints(); ++i) {
    AddXYData(other.XValue(i), other.YValue(i, 1), 1, kAppendPoint);
    for (int g = 2; g <= numYGroups_; ++g) AddXYData(other.XValue(i), other.YValue(i, g), g, kLastPoint);
  }
  refTags_.clear();
  refScens_.clear();
  for (int r = 1; r <= other.NumRefObjects(); ++r)
    AddRefObj(other.RefObject(r), other.RefObjectScenarioNum(r), other.RefObjType);
}

void CRawDataSet::TransferDataFromGrid(const DataGridView& grid, int32_t xCol, int32_t numYCol, bool sortFlag) {
  x_.clear();
  for (auto& g : y_) g.clear();
  xSolver_.clear();
  ySolver_.clear();
  for (int32_t r = 1; r <= grid.Rows() - 1; ++r) {
    const std::string xText = grid.TextMatrix(r, xCol);
    if (!IsNumericRegional(xText)) continue;
    int16_t index = 0;
    for (int32_t c = xCol + 1; c <= xCol + numYCol; ++c) {
      const std::string yText = grid.TextMatrix(r, c);
      if (!IsNumericRegional(yText)) continue;
      const float x = TextToSingle(xText);
      const float y = TextToSingle(yText);
      const auto group = static_cast<int16_t>(c - xCol);
      if (index == 0) {
        index = AddXYData(x, y, group, sortFlag ? kSortedInsert : kAppendPoint);
      } else {
        AddXYData(x, y, group, index);
      }
    }
  }
}

void CRawDataSet::LoadDataIntoGrid(DataGridView& grid) const {
  grid.ClearNonFixed();
  grid.SetCols(numYGroups_ + 2);
  for (int i = 1; i <= NumDataPoints(); ++i) {
    grid.SetTextMatrix(i, 1, SingleToText(XValue(i)));
    for (int g = 1; g <= numYGroups_; ++g) grid.SetTextMatrix(i, g + 1, SingleToText(Y(g, i)));
    grid.AddRow();
  }
}

int16_t CRawDataSet::RefObject(int16_t index) const {
  return index >= 1 && index <= NumRefObjects() ? refTags_[static_cast<std::size_t>(index - 1)] : int16_t{0};
}

int16_t CRawDataSet::RefObjectScenarioNum(int16_t index) const {
  return index >= 1 && index <= NumRefObjects() ? refScens_[static_cast<std::size_t>(index - 1)] : int16_t{0};
}

int16_t CRawDataSet::AddRefObj(int16_t tag, int16_t scenario, int16_t objType) {
  if (refTags_.empty()) {
    RefObjType = objType;
  } else if (objType != RefObjType) {
    return 0;
  }
  for (std::size_t i = 0; i < refTags_.size(); ++i)
    if (refTags_[i] == tag && refScens_[i] == scenario) return static_cast<int16_t>(i + 1);
  if (refTags_.size() >= 32767) return 0;
  refTags_.push_back(tag);
  refScens_.push_back(scenario);
  return NumRefObjects();
}

void CRawDataSet::RemoveRefObj(int16_t tag, int16_t scenario) {
  for (std::size_t i = 0; i < refTags_.size();) {
    if (refTags_[i] == tag && (scenario == 0 || refScens_[i] == scenario)) {
      refTags_.erase(refTags_.begin() + static_cast<std::ptrdiff_t>(i));
      refScens_.erase(refScens_.begin() + static_cast<std::ptrdiff_t>(i));
      if (scenario != 0) return;
    } else {
      ++i;
    }
  }
}

int16_t CRawDataSet::NumRefObjsFromScenario(int16_t scenario) const {
  int16_t n = 0;
  for (int16_t s : refScens_) n = static_cast<int16_t>(n + (s == scenario ? 1 : 0));
  return n;
}

void CRawDataSet::ClearAllReferences(int16_t scenario) {
  if (scenario == 0) {
    refTags_.clear();
    refScens_.clear();
    return;
  }
  for (std::size_t i = refTags_.size(); i-- > 0;) {
    if (refScens_[i] == scenario) {
      refTags_.erase(refTags_.begin() + static_cast<std::ptrdiff_t>(i));
      refScens_.erase(refScens_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void CRawDataSet::DeleteAndShiftScenarioReferences(int16_t scenario) {
  for (std::size_t i = refTags_.size(); i-- > 0;) {
    if (refScens_[i] == scenario) {
      refTags_.erase(refTags_.begin() + static_cast<std::ptrdiff_t>(i));
      refScens_.erase(refScens_.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (refScens_[i] > scenario) {
      --refScens_[i];
    }
  }
}

void CRawDataSet::PrintRawDataReferences() const {}

float CRawDataSet::XSolver(int16_t index) const {
  return index >= 1 && static_cast<std::size_t>(index) <= xSolver_.size() ? xSolver_[static_cast<std::size_t>(index - 1)]
                                                                          : 0.0f;
}

float CRawDataSet::YSolver(int16_t index, int16_t column) const {
  if (column < 1 || static_cast<std::size_t>(column) > ySolver_.size()) return 0.0f;
  const auto& g = ySolver_[static_cast<std::size_t>(column - 1)];
  return index >= 1 && static_cast<std::size_t>(index) <= g.size() ? g[static_cast<std::size_t>(index - 1)] : 0.0f;
}

float CRawDataSet::YCv(int16_t index, int16_t column) const {
  if (column < 1 || static_cast<std::size_t>(column) > yCv_.size()) return 0.0f;
  const auto& g = yCv_[static_cast<std::size_t>(column - 1)];
  return index >= 1 && static_cast<std::size_t>(index) <= g.size() ? g[static_cast<std::size_t>(index - 1)] : 0.0f;
}

}  // namespace korvi
