#pragma once
//! \file
//! \brief Small helpers of the junction types' Model Data columns: header
//! cells of one parameter id, the choice items of the column dialog, and
//! the text of values in the table.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace korvi {

class Grid;
class CJctType;
class ListControl;

//! One header column: caption (two lines joined by CR LF) and the cell
//! alignment code of the column.
struct MDHeaderColumn {
  const char* Caption;
  int Alignment;
};

//! Writes the columns of one id into header row 0 after column \p gridCol.
void WriteMDHeaderColumns(Grid& grid, int16_t& gridCol, std::initializer_list<MDHeaderColumn> columns);

//! Inserts the items (caption, id) after \p insertLineNum and selects every
//! item of the list whose id \p type has chosen.
void InsertMDChoiceItems(const CJctType& type, ListControl& list, int16_t& insertLineNum,
                         std::initializer_list<std::pair<const char*, int16_t>> items);

//! The table text of a single-precision value.
std::string MDNumber(float value);

}  // namespace korvi
