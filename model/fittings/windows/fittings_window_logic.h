#pragma once
//! \file
//! \brief Logic of the pipe fittings window that needs no window: the area
//! change choice lists and entry texts, the K of a chosen area change, the
//! picture number of a handbook item, and the quantity rules of the lists.
//! The window classes call these and only move values into their controls.

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

//! Area ratio choices of an area change kind, as their "0.00" texts: kinds
//! 1 and 2 0.05 to 0.95 by 0.05 (last preselected), kinds 3 and 4 1.05 to
//! 2.00 by 0.05, 2.10 to 4.00 by 0.10, 4.25 to 10.00 by 0.25 (first
//! preselected); empty for other kinds.
std::vector<std::string> AreaChangeRatioChoices(int16_t kind);
//! Angle choices of a conical area change: "5", "10", ... "175".
std::vector<std::string> AreaChangeAngleChoices();

//! K of one area change as the window shows it: CalcAreaChangeK of the kind,
//! the angle rounded to a whole number (180 for abrupt) and the ratio,
//! divided by the ratio squared for kinds 3 and 4; 0 for other kinds or a
//! failed formula.
float AreaChangeWindowK(int16_t kind, float angle, float ratio);

//! Kind text of an area change list entry ("Contraction to Smaller Area, "
//! ...); empty outside 1..4.
std::string AreaChangeKindText(int16_t kind);
//! Shape text: "Abrupt" for an angle above 179 or below 1, else "Angle=",
//! the angle and " deg.".
std::string AreaChangeShapeText(float angle);
//! The list entry: kind text, shape text, ", AR=", ratio text, tab, K as
//! "###0.00", tab, quantity.
std::string AreaChangeEntryText(int16_t kind, float angle, const std::string& ratioText, float k,
                                int16_t quantity);

//! Picture number of an item in the window's picture list of category
//! \p category (0 area change kinds); 0 when the category shows none.
int16_t ComponentPictureNumber(int32_t lossID, int32_t category);

//! The text of the area change quantity box after the user's edit: empty
//! (no entry selected) or "1" (entry selected) below 1, at most "99".
std::string AreaChangeQuantityText(const std::string& typed, bool entrySelected);

//! A value formatted "###0.00" with the regional decimal symbol.
std::string FormatTwoDecimals(double value);

}  // namespace korvi
