#pragma once
//! \file
//! \brief The code tables of fittings and losses: source codes, category
//! numbers and their ID ranges, geometry codes, loss model codes and the
//! special IDs of area changes and the additional K, with their texts.
//!
//! Every part of the fittings subsystem uses these numbers; the library
//! (CAddLossMgr) exposes the text look-ups under its own member names.

#include <cstdint>
#include <string>

namespace korvi::fittings {

//! Source codes of an item.
namespace LossSource {
inline constexpr int32_t JunctionDatabase = -1;
inline constexpr int32_t UserDefined = 0;
inline constexpr int32_t Crane = 1;
inline constexpr int32_t Idelchik = 2;
inline constexpr int32_t Miller = 3;
inline constexpr int32_t Other = 4;
}  // namespace LossSource

//! Category numbers; categories 1 to 7 have a category object in a library.
namespace LossCategory {
inline constexpr int32_t AreaChange = 0;
inline constexpr int32_t ElbowBend = 1;
inline constexpr int32_t Valve = 2;
inline constexpr int32_t CheckValve = 3;
inline constexpr int32_t Orifice = 4;
inline constexpr int32_t EntranceExit = 5;
inline constexpr int32_t Other = 6;
inline constexpr int32_t Flange = 7;
inline constexpr int32_t Count = 7;  //!< categories with an object (1..7)
}  // namespace LossCategory

//! Geometry codes of an item.
namespace LossGeometry {
inline constexpr int32_t None = 0;
inline constexpr int32_t Angle = 1;
inline constexpr int32_t OpenPercentage = 2;
inline constexpr int32_t AreaRatio = 3;
inline constexpr int32_t LOverD = 4;
inline constexpr int32_t ROverD = 5;
inline constexpr int32_t Type = 6;
}  // namespace LossGeometry

//! Loss model codes of an item.
namespace LossModel {
inline constexpr int32_t ConstantK = 1;
inline constexpr int32_t VariableK = 2;
inline constexpr int32_t Polynomial = 3;
inline constexpr int32_t KOverFT = -3;
inline constexpr int32_t KOfD = -4;
inline constexpr int32_t KOfDOverFT = -5;
inline constexpr int32_t SmoothBend = -6;
}  // namespace LossModel

//! Special IDs of a pipe's fittings list (category 0, never library items).
namespace SpecialLossID {
inline constexpr int32_t ContractionToSmallerArea = 1;
inline constexpr int32_t ExpansionToPipeArea = 2;
inline constexpr int32_t ContractionToPipeArea = 3;
inline constexpr int32_t ExpansionToLargerArea = 4;
inline constexpr int32_t AdditionalK = 800;
}  // namespace SpecialLossID

//! Width of the ID range of one category.
inline constexpr int32_t kCategoryIdRange = 100000;

//! Category of an ID: whole part of ID / 100000 for 0..799999, 0 for a
//! negative ID, 6 (Other) for 800000 and above.
int32_t CategoryFromID(int32_t lossID);

//! "Area Change" (or "Additional K" for reference number 800) ... "Flange";
//! empty outside 0..7.
std::string CategoryText(int32_t category, int32_t refNum);
//! "None", "Angle (degrees)", ... "Type"; empty outside 0..6.
std::string GeometryText(int32_t geometry);
//! "K (constant)", ... "Smooth Bend (Crane)"; empty for other codes.
std::string LossModelText(int32_t model);
//! "D", "U", "C", "I", "M", "O"; "N" for other codes.
std::string SourceLetter(int32_t source);
//! "Junction Database", "User Defined", ... "Other"; "None" for other codes.
std::string SourceText(int32_t source);
//! Texts of the special IDs 1 to 4 and 800; empty for other IDs.
std::string SpecialTypeText(int32_t lossID);

//! The text shown for an item's reference on a double-click of its picture:
//! "User loss data, Reference " and the reference for source 0, a one-line
//! handbook citation with the page for sources 1 to 3, empty otherwise.
std::string GetReferenceText(int32_t source, const std::string& reference);

}  // namespace korvi::fittings
