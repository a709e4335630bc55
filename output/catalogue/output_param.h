#pragma once
//! \file
//! COutputParam: one output parameter of a results table, with its texts,
//! English copies, unit family, chosen units, group and display state.

#include <cstdint>
#include <string>

#include "common/files/language.h"

namespace korvi {

//! Unit family index meaning "no unit family".
inline constexpr int16_t NoUnitFamily = -1;

//! One output parameter: a column of an output table, an entry of the output
//! selection lists and a Visual Report label.  A new descriptor holds 0,
//! false and empty texts until the catalogue build fills it.
class COutputParam final : public TranslatableOutputParam {
 public:
  int16_t ID = 0;
  int16_t ObjType = 0;
  //! Position in the application's default column order; 0 = not default.
  int16_t AppDefault = 0;
  bool CanBeSorted = false;
  bool InputType = false;
  bool TextOnlyOutput = false;
  //! Output group 1..12 (GetOutputGroupName); the cost report uses 0 and -1.
  int32_t OutputGroup = 0;
  int16_t JctType = 0;
  //! 0 not kept in the extended-time results file, 1 and 3 every step,
  //! 4 every step (accumulated), -1 once per object.
  int32_t ArchiveTransient = 0;
  std::string OutputCtrlName;
  std::string VRText;
  std::string Description;
  bool UsesUnits = false;
  std::string Units;
  //! Unit family 0..36; NoUnitFamily for none.
  int16_t UnitType = 0;
  int16_t GridColumn = 0;
  //! 0 not shown, n >= 1 the n-th column, -1 never available.
  int16_t DisplayOrder = 0;
  int16_t TempDisplayOrder = 0;
  std::string TempUnits;
  int16_t ParentDisplayOrder = 0;
  std::string ParentUnits;

  //! The header, and "(units)" on a line of its own when units are chosen.
  std::string HeaderText() const;
  //! Stores the header (without units).
  void SetHeaderText(const std::string& text) override { header_ = text; }
  const std::string& HeaderNoUnits() const { return header_; }
  //! The header, two line breaks and "(units)" when units are chosen.
  std::string HeaderText2LineFeeds() const;
  //! The header split in two lines, then "(units)" when units are chosen.
  std::string HeaderText3Lines() const;

  //! 1 save display state, 2 restore it, 3 save as parent's, 4 take the
  //! parent's, 5 clear the parent's; any other action does nothing.
  void SetTempVariables(int16_t action);

  //! Copies the four shown texts into the English members.
  void MakeEnglishCopies();

  // Language loader view.
  std::string OutputCtrlNameENGLISH() const override { return englishName_; }
  std::string HeaderTextENGLISH() const override { return englishHeader_; }
  std::string VRTextENGLISH() const override { return englishVRText_; }
  std::string DescriptionTextENGLISH() const override { return englishDescription_; }
  void SetOutputCtrlName(const std::string& text) override { OutputCtrlName = text; }
  void SetVRText(const std::string& text) override { VRText = text; }
  void SetDescription(const std::string& text) override { Description = text; }

 private:
  std::string header_;
  // English texts, written only by MakeEnglishCopies.
  std::string englishName_;
  std::string englishHeader_;
  std::string englishVRText_;
  std::string englishDescription_;
};

//! Name of output group 1..12 ("Pressure" ... "Other"); "" for any other.
std::string GetOutputGroupName(int16_t group);

}  // namespace korvi
