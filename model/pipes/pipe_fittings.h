#pragma once
//! \file
//! \brief Routines of the pipe module for fittings texts: the conversion of the two older text forms of a pipe's fittings list
//! (found in older model files) into the current form.  The area-change K
//! (CalcAreaChangeK) lives with the fittings list (fittings/pipe_add_loss.h).

#include <cstdint>
#include <string>
#include <string_view>

namespace korvi {

class PipeCollection;
class ListControl;
class CAddLossMgr;

//! True when the pipe at \p pipeIndex has a fittings text.
bool IsPipeLossStringSet(const PipeCollection& pipes, int16_t pipeIndex);
//! The oldest fittings text to the "05 " form.
std::string ConvertLossStringTo05(const std::string& text);
//! A fittings code of the oldest form to the "05 " form.
int32_t ConvertLossIDTo05(int32_t code, int16_t angle);
//! The "05 " form to the current form.
std::string ConvertLossStringFrom05(const std::string& text);

//! The angle of an area change line of the fittings window ("Angle=" and
//! the number up to the next blank or tab); 0 for "Abrupt" or a number that
//! ends the text.
int16_t GetListItemAngle(std::string_view text);
//! The area ratio of such a line ("AR=" and the number up to the next blank
//! or tab).
float GetListItemAreaRatio(std::string_view text);
//! The quantity column of item \p index of a fittings window list: the
//! number after the item's last tab; 0 for an empty item or one without a
//! tab after its first character.
int16_t GetListItemTrailingNumber(const ListControl& list, int16_t index);
//! The tab of the fittings window for the selected summary item of
//! \p list: 5 area changes, 1..4 categories 1..4, 6 category 5, 7 category
//! 6, 0 otherwise.  Item data below -9000 is category 0, -9000..-1 the
//! negated category, a positive value a library index (\p library gives its
//! category).
int16_t AddLossCategoryTab(const ListControl& list, const CAddLossMgr* library);

}  // namespace korvi
