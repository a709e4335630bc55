#include "platform/headless/grid_driver.h"

namespace korvi {

bool HeadlessGridDriver::Type(int32_t r, int32_t c, std::string_view text) {
  Click(r, c);
  if (grid_.Row() != r || grid_.Col() != c) return false;
  if (grid_.Editing())
    grid_.SetEditText(text);
  else
    grid_.UserTypeText(text);
  if (!grid_.Editing()) return false;
  grid_.UserKeyDown(keys::Return);
  return !grid_.Editing();
}

bool HeadlessGridDriver::Pick(int32_t r, int32_t c, int index) {
  Click(r, c);
  if (grid_.Row() != r || grid_.Col() != c) return false;
  if (!grid_.Editing()) grid_.UserKeyDown(keys::F2);
  if (!grid_.Editing()) return false;
  grid_.UserPickItem(index);
  return !grid_.Editing();
}

}  // namespace korvi
