#pragma once
//! \file sorted_index_lists.h
//! \brief Lists of pipe or junction indices in the order of their user
//! numbers, a few array and number-text helpers their callers share, text
//! fitting (cutting a text into lines that fit a width, counting the lines
//! of a word-wrapped label), and tab and pop-up menu helpers.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/containers/one_based.h"
#include "common/controls/object_index_source.h"
#include "platform/types.h"

namespace korvi {

class Label;
class TabControl;
class TextMeasure;
class Screen;
class FormRunner;
class CommandBar;
class Control;

// ---------------------------------------------------------------- sorted index lists

//! Modes of GetSortedObjectIndices.
namespace sortmode {
inline constexpr int32_t All = 0;
inline constexpr int32_t Selected = 1;
inline constexpr int32_t GivenList = 2;
inline constexpr int32_t JunctionType = 3;
inline constexpr int32_t Register = 4;
}  // namespace sortmode

//! Fills (modes 0, 1, 3, 4) or reorders (mode 2) \p list, elements 1..count,
//! so that the objects come in ascending order of their numbers (stable), and
//! sets \p count.  In mode 4 a number used only by other scenarios is listed
//! as minus its register position.  Unknown modes and kinds, mode 3 with
//! pipes and a junction type outside 1..27 leave \p count and \p list alone.
void GetSortedObjectIndices(const ObjectIndexSource& source, int32_t kind, int32_t mode, int16_t& count,
                            OneBased<int16_t>& list, int16_t junctionType = 0);

//! Sorts the first \p count values: \p order 0 ascending, 1 descending
//! (equal values keep their order); any other order changes nothing.
void SortDoubles(std::span<double> values, int16_t count, int32_t order);

//! Keeps the first occurrence of every value among the first \p count,
//! moves them together, sets \p count and shortens \p values to it.  A count
//! of 0 changes nothing.
void RemoveDuplicateIntegers(std::vector<int16_t>& values, int16_t& count);

// ---------------------------------------------------------------- number texts

//! "#,##0" for decimals <= 0, else "#,##0." followed by \p decimals zeros.
std::string GetGroupedNumberFormat(int16_t decimals);

//! \p value divided by 10^scaleExponent (when not 0), formatted with
//! \p pattern when \p decimals is -1, else with GetGroupedNumberFormat(decimals).
std::string FormatScaledValue(float value, int32_t scaleExponent, int16_t decimals, std::string_view pattern);

// ---------------------------------------------------------------- text fitting

//! A surface text is fitted to: its width and a text-width measure (twips).
class TextSurface {
 public:
  virtual ~TextSurface() = default;
  virtual double SurfaceWidth() const = 0;
  virtual double TextWidth(std::string_view text) const = 0;
};

//! Takes from the front of \p text the longest run of words that fits the
//! surface's width less both margins (twips) into \p line, and leaves the
//! rest, trimmed, in \p text.  A single word wider than the room is cut.
void SplitTextLineToWidth(const TextSurface& surface, std::string& text, std::string& line, int16_t leftMargin,
                          int16_t rightMargin);

//! 1-based position of the \p n-th \p ch counted from the start (n > 0) or
//! from the end (n < 0); 0 when there are fewer, and for n = 0.
int32_t FindNthCharPosition(std::string_view text, std::string_view ch, int32_t n);

//! Lines the label's caption takes when word-wrapped at its width, measured
//! with \p measure in \p formFont; 1 when it does not wrap or is empty.
//! Always at least 1, and enough lines to hold the whole caption.
int16_t CountLabelTextLines(const Label& label, const TextMeasure& measure, const FontSpec& formFont);

// ---------------------------------------------------------------- tabs and pop-up menus

//! The index of the tab whose caption ("&" removed, trimmed) equals the
//! trimmed \p text ("&" removed from it too with \p stripAmpersands); with
//! \p allowContains, failing that, the first caption containing it; -1 when none.
int16_t FindTabIndexByCaption(const TabControl& tabs, std::string_view text, bool allowContains,
                              bool stripAmpersands);

//! Removes the first tab whose key equals \p key exactly; nothing when none has it.
void RemoveTabByKey(TabControl& tabs, std::string_view key);

//! Shows band \p bandIndex of \p bar as a pop-up menu at (x, y) twips of
//! \p clientArea (the form's client area): the point is rounded to pixels,
//! taken to the screen, and the chosen tool id returned (0 for none, and
//! when the point has no place on screen or the band does not exist).
int32_t ShowPopupMenu(const Screen& screen, FormRunner& runner, const Control& clientArea, CommandBar& bar,
                      int32_t x, int32_t y, int32_t bandIndex);

}  // namespace korvi
