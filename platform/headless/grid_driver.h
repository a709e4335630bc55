#pragma once
//! \class korvi::HeadlessGridDriver
//! \brief Plays a user on a Grid in tests: clicks cells, types into them,
//! picks list entries and presses keys, through the same user methods the
//! Qt view calls, so the grid's events fire as they do on screen.

#include <string_view>

#include "platform/grid.h"

namespace korvi {

class HeadlessGridDriver {
 public:
  explicit HeadlessGridDriver(Grid& grid) : grid_(grid) {}

  //! A left click in the middle of cell (r, c) (scrolled into view first).
  void Click(int32_t r, int32_t c, int shift = 0) { grid_.UserClickCell(r, c, mousebutton::Left, shift); }
  void DblClick(int32_t r, int32_t c) {
    Click(r, c);
    grid_.UserDblClick();
  }

  //! Clicks cell (r, c), types \p text over its contents and presses Enter.
  //! Returns true when the text was stored (the editor closed); false when
  //! the edit did not start or was refused (the editor then stays open).
  bool Type(int32_t r, int32_t c, std::string_view text);

  //! Clicks cell (r, c), opens its editor and picks list entry \p index.
  //! Returns true when the pick was stored.
  bool Pick(int32_t r, int32_t c, int index);

  //! A key press on the grid or its open editor.
  void Key(int key, int shift = 0) { grid_.UserKeyDown(key, shift); }
  //! Characters typed at the keyboard (start an edit, or go into the editor).
  void Chars(std::string_view text) { grid_.UserTypeText(text); }

  Grid& grid() { return grid_; }

 private:
  Grid& grid_;
};

}  // namespace korvi
