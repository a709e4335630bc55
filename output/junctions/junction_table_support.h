#pragma once
// Small routines the junction summary texts and tables share: translated
// texts, the rows a row selector covers, and the junction of a table row.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/files/language.h"
#include "common/support/sentinels.h"
#include "output/junctions/junction_output_context.h"
#include "output/pipes/pipe_output_context.h"
#include "output/rows/ms_output.h"

namespace korvi::jtable {

inline std::string Lang(const JunctionOutputContext& ctx, int32_t group, std::string_view english) {
  const CLanguage* language = ctx.Pipe != nullptr ? ctx.Pipe->Language : nullptr;
  if (language != nullptr) return language->GetLangString(group, english);
  const auto b = english.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(english.substr(b, english.find_last_not_of(' ') - b + 1));
}

inline std::string NotApplicable(const JunctionOutputContext& ctx) {
  return GetNotApplicableText(ctx.Pipe != nullptr ? ctx.Pipe->Language : nullptr);
}

//! Rows 1..Last (First..Last) covered by a row selector: n >= 1 row n, -1
//! the rows of \p map, anything else 1..\p count.
struct SelectedRows {
  int32_t First = 1;
  int32_t Last = 0;
};
inline SelectedRows RowsOf(int32_t selector, const CMSOutput* map, int32_t count) {
  if (selector >= 1) return {selector, selector};
  if (selector == -1) return {1, map != nullptr ? map->NumItems() : 0};
  return {1, count};
}

//! The map of a table kind in the getters' row frame (nullptr without one).
inline const CMSOutput* MapOf(const JunctionOutputContext& ctx, int32_t gridType) {
  if (ctx.Pipe == nullptr || ctx.Pipe->Rows.Maps == nullptr) return nullptr;
  return ctx.Pipe->Rows.Maps->ByGridType(gridType);
}

//! A live junction index is one of the model's junctions.
inline bool IsLiveJunction(const JunctionOutputContext& ctx, int32_t index) {
  return index >= 1 && index <= ctx.JunctionCount();
}

}  // namespace korvi::jtable
