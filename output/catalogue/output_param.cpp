#include "output/catalogue/output_param.h"

#include <array>

#include "common/text/display_text.h"
#include "common/text/not_specified.h"

namespace korvi {

namespace {
constexpr const char* LineBreak = "\r\n";
}

std::string COutputParam::HeaderText() const {
  if (!IsSpecified(Units)) return header_;
  return header_ + LineBreak + "(" + Units + ")";
}

std::string COutputParam::HeaderText2LineFeeds() const {
  if (!IsSpecified(Units)) return header_;
  return header_ + LineBreak + LineBreak + "(" + Units + ")";
}

std::string COutputParam::HeaderText3Lines() const {
  std::string first;
  std::string second;
  SplitTextIntoTwoLines(header_, first, second);
  std::string text = first + LineBreak + second;
  if (IsSpecified(Units)) text += std::string(LineBreak) + "(" + Units + ")";
  return text;
}

void COutputParam::SetTempVariables(int16_t action) {
  switch (action) {
    case 1:
      TempDisplayOrder = DisplayOrder;
      TempUnits = Units;
      break;
    case 2:
      DisplayOrder = TempDisplayOrder;
      Units = TempUnits;
      break;
    case 3:
      ParentDisplayOrder = DisplayOrder;
      ParentUnits = Units;
      break;
    case 4:
      DisplayOrder = ParentDisplayOrder;
      Units = ParentUnits;
      break;
    case 5:
      ParentDisplayOrder = 0;
      ParentUnits = "None";
      break;
    default:
      break;
  }
}

void COutputParam::MakeEnglishCopies() {
  englishName_ = OutputCtrlName;
  englishHeader_ = header_;
  englishVRText_ = VRText;
  englishDescription_ = Description;
}

std::string GetOutputGroupName(int16_t group) {
  static constexpr std::array<const char*, 12> Names = {"Pressure", "Flow",    "Temperature",  "Enthalpy",
                                                        "Density",  "Entropy", "Transport",    "Fluid",
                                                        "Geometry", "Thermal", "Optimization", "Other"};
  if (group < 1 || group > 12) return {};
  return Names[static_cast<std::size_t>(group - 1)];
}

}  // namespace korvi
