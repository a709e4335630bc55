#include "output/catalogue/selection_utilities.h"

#include <cstdlib>

#include "common/text/not_specified.h"

namespace korvi {

namespace {

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string JunctionEnd(int16_t number) {
  return "J" + std::to_string(std::abs(static_cast<int>(number))) + (number >= 1 ? "(in)" : "(out)");
}

int16_t Renumbered(int16_t number, int16_t newNumber) {
  return static_cast<int16_t>(number < 0 ? -std::abs(static_cast<int>(newNumber)) : newNumber);
}

}  // namespace

std::string GetJctDeltaKindText(int16_t parameter) {
  switch (parameter) {
    case 1:
      return "dP";
    case 3:
      return "dPo";
    case 7:
      return "dHGL";
    case 9:
      return "dEGL";
    case 14:
      return "dT";
    case 36:
      return "dEl";
    default:
      return {};
  }
}

std::string GetJctDeltaText(const JctDeltaList& items, std::size_t position) {
  const JctDeltaItem* item = nullptr;
  if (position == 0) {
    item = &items.Scratch();
  } else if (items.Valid(static_cast<long long>(position))) {
    item = &items[position];
  }
  if (item == nullptr) return {};
  return GetJctDeltaKindText(item->Parameter) + " (" + Trim(item->Units) + ") " + JunctionEnd(item->FirstJct) + "->" +
         JunctionEnd(item->SecondJct);
}

void ChangeJctDeltaNumbers(JctDeltaList& items, int16_t oldNumber, int16_t newNumber) {
  for (JctDeltaItem& item : items) {
    if (std::abs(static_cast<int>(item.FirstJct)) == oldNumber) {
      item.FirstJct = Renumbered(item.FirstJct, newNumber);
    } else if (std::abs(static_cast<int>(item.SecondJct)) == oldNumber) {
      item.SecondJct = Renumbered(item.SecondJct, newNumber);
    }
  }
}

void RemoveInvalidJctDeltas(JctDeltaList& items, const std::function<int32_t(int16_t number)>& jctIndexFromNumber) {
  std::size_t i = 1;
  while (i <= items.Count()) {
    const JctDeltaItem& item = items[i];
    const bool valid = jctIndexFromNumber(static_cast<int16_t>(std::abs(static_cast<int>(item.FirstJct)))) != 0 &&
                       jctIndexFromNumber(static_cast<int16_t>(std::abs(static_cast<int>(item.SecondJct)))) != 0;
    if (valid) {
      ++i;
    } else {
      items.RemoveShifting(i);
    }
  }
}

void CompactDisplayOrders(OutputParamArray& catalogue, int16_t n, OneBased<int16_t>& order, int16_t& count) {
  const auto size =
      static_cast<int16_t>(std::min<std::size_t>(n > 0 ? static_cast<std::size_t>(n) : 0, catalogue.Count()));
  if (order.Count() < static_cast<std::size_t>(size)) order.Resize(static_cast<std::size_t>(size));
  count = 0;
  for (int16_t i = 1; i <= size; ++i) {
    COutputParam& p = catalogue[static_cast<std::size_t>(i)];
    const int16_t d = p.DisplayOrder;
    if (d > 0) {
      int16_t k = count;
      while (k >= 1 && catalogue[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])].DisplayOrder >= d) {
        order[static_cast<std::size_t>(k + 1)] = order[static_cast<std::size_t>(k)];
        --k;
      }
      order[static_cast<std::size_t>(k + 1)] = i;
      ++count;
    } else if (d == 0) {
      if (p.UsesUnits) p.Units = "None";
    }
  }
  for (int16_t k = 1; k <= count; ++k)
    catalogue[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])].DisplayOrder = k;
  for (int16_t k = static_cast<int16_t>(count + 1); k <= size; ++k) order[static_cast<std::size_t>(k)] = 0;
}

int16_t GetVRParamPosition(const OutputParamList& list, int16_t id) {
  for (int b = 1; b <= list.Count; ++b) {
    if (static_cast<std::size_t>(b) > list.Ids.size()) break;
    if (list.Id(b) == id) return static_cast<int16_t>(b);
  }
  return 0;
}

int16_t CollectVRParams(const OutputParamArray& catalogue, const OutputParamList& list) {
  int16_t n = 0;
  for (int b = 1; b <= list.Count; ++b) {
    const int16_t id = list.Id(b);
    if (catalogue.Valid(id) && catalogue[static_cast<std::size_t>(id)].UsesUnits) ++n;
  }
  return n;
}

void FindDBProvidingSection(const std::vector<int16_t>& sectionFlags, int16_t& flag, int16_t& position) {
  flag = 0;
  for (std::size_t i = 0; i < sectionFlags.size(); ++i) {
    if (sectionFlags[i] > 0) {
      flag = sectionFlags[i];
      position = static_cast<int16_t>(i + 1);
      return;
    }
  }
}

void SaveGridCellColors(const Grid& grid, OneBased<CDynArray>& rows) {
  if (grid.Rows() < 1) return;
  if (rows.Count() < static_cast<std::size_t>(grid.Rows() - 1)) rows.Resize(static_cast<std::size_t>(grid.Rows() - 1));
  for (int32_t r = 1; r < grid.Rows(); ++r) {
    CDynArray& saved = rows[static_cast<std::size_t>(r)];
    saved.ClearAllElements();
    for (int32_t c = 1; c < grid.Cols(); ++c) {
      if (!grid.HasCellBackColor(r, c)) continue;
      const Color color = grid.CellBackColor(r, c);
      if (color == 0) continue;
      const int16_t at = saved.AddElement(Variant(static_cast<int32_t>(c)), CDynArray::kAppend);
      saved.SetSecondElement(at, Variant(static_cast<double>(color)));
    }
  }
}

void RestoreGridCellColors(Grid& grid, const CDynArray& saved, int32_t row) {
  if (saved.NumElements() == 0 || row < 0 || row >= grid.Rows()) return;
  grid.SetRow(row);
  for (int16_t e = 1; e <= saved.NumElements(); ++e) {
    const auto col = static_cast<int32_t>(saved.Element(e).ToDouble());
    if (col < 0 || col >= grid.Cols()) continue;
    grid.SetCellBackColor(row, col, static_cast<Color>(saved.SecondElement(e).ToDouble()));
  }
}

}  // namespace korvi
