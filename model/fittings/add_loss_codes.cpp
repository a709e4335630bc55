#include "model/fittings/add_loss_codes.h"

#include "common/text/not_specified.h"

namespace korvi::fittings {

int32_t CategoryFromID(int32_t lossID) {
  if (lossID < 0) return LossCategory::AreaChange;
  if (lossID >= 8 * kCategoryIdRange) return LossCategory::Other;
  return lossID / kCategoryIdRange;
}

std::string CategoryText(int32_t category, int32_t refNum) {
  switch (category) {
    case 0: return refNum == SpecialLossID::AdditionalK ? "Additional K" : "Area Change";
    case 1: return "Elbow/Bend";
    case 2: return "Valve";
    case 3: return "Check Valve";
    case 4: return "Orifice";
    case 5: return "Entrance/Exit";
    case 6: return "Other";
    case 7: return "Flange";
    default: return {};
  }
}

std::string GeometryText(int32_t geometry) {
  switch (geometry) {
    case 0: return "None";
    case 1: return "Angle (degrees)";
    case 2: return "Open Percentage";
    case 3: return "Area Ratio";
    case 4: return "L/D";
    case 5: return "R/D";
    case 6: return "Type";
    default: return {};
  }
}

std::string LossModelText(int32_t model) {
  switch (model) {
    case 1: return "K (constant)";
    case 2: return "K (variable)";
    case 3: return "Polynomial";
    case -3: return "K / fT (Crane)";
    case -4: return "K(d)";
    case -5: return "K(d) / fT (Crane)";
    case -6: return "Smooth Bend (Crane)";
    default: return {};
  }
}

std::string SourceLetter(int32_t source) {
  switch (source) {
    case -1: return "D";
    case 0: return "U";
    case 1: return "C";
    case 2: return "I";
    case 3: return "M";
    case 4: return "O";
    default: return "N";
  }
}

std::string SourceText(int32_t source) {
  switch (source) {
    case -1: return "Junction Database";
    case 0: return "User Defined";
    case 1: return "Crane";
    case 2: return "Idelchik";
    case 3: return "Miller";
    case 4: return "Other";
    default: return "None";
  }
}

std::string SpecialTypeText(int32_t lossID) {
  switch (lossID) {
    case 1: return "Contraction to Smaller Area";
    case 2: return "Expansion to Pipe Area";
    case 3: return "Contraction to Pipe Area";
    case 4: return "Expansion to Larger Area";
    case 800: return "Additional K";
    default: return {};
  }
}

std::string GetReferenceText(int32_t source, const std::string& reference) {
  const std::string page = TrimSpaces(reference);
  switch (source) {
    case 0: return "User loss data, Reference " + page;
    case 1:
      return "Crane Technical Paper No. 410, Flow of Fluids Through Valves, Fittings, and Pipe, Page " + page +
             ", Crane Co., Joliet, IL, 1991";
    case 2:
      return "Idelchik, I.E., Handbook of Hydraulic Resistance, 3rd Edition, Page " + page +
             ", Begell House, New York, 1994";
    case 3:
      return "Miller, D.S., Internal Flow Systems, 2nd Edition, Page " + page + ", BHRA, Cranfield, UK, 1990";
    default: return {};
  }
}

}  // namespace korvi::fittings
