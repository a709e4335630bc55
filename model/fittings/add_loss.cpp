#include "model/fittings/add_loss.h"

#include <exception>

#include "common/files/field_reader.h"
#include "common/rawdata/raw_data_views.h"
#include "common/support/sentinels.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/fittings/add_loss_codes.h"
#include "model/fittings/fitting_pipe_view.h"
#include "model/fittings/handbook_losses.h"

namespace korvi {

namespace {

// Units view that leaves every value as it stands (no unit family known).
class PlainUnits final : public UnitConversionView {
 public:
  int16_t GetFamilyIndexOfUnit(const std::string&) const override { return -1; }
  std::string BaseUnit(int16_t) const override { return {}; }
  float GetUnitConversionFactor(int16_t, const std::string&, const std::string&) const override { return 1.0f; }
  float ConvertPressure(float value, const std::string&, const std::string&) const override { return value; }
  float ConvertTemperature(float value, const std::string&, const std::string&) const override { return value; }
};

std::string TextField(const std::string& text) { return EncodeFieldCommas(text, {}, true); }

void ReadText(std::string_view line, int32_t& pos, std::string& target) {
  std::string field;
  int16_t status = 0;
  GetNextField(line, pos, SepType::Comma, field, status, true);
  if (status == FieldStatus::Read || status == FieldStatus::Empty) target = DecodeFieldCommas(field, true);
}

void ReadInt(std::string_view line, int32_t& pos, int32_t& target) {
  int16_t value = 0;
  int16_t status = 0;
  GetNextIntegerField(line, pos, SepType::Comma, value, status);
  if (status == FieldStatus::Read) target = value;
}

void ReadSingle(std::string_view line, int32_t& pos, float& target) {
  float value = 0.0f;
  int16_t status = 0;
  GetNextSingleField(line, pos, SepType::Comma, value, status);
  if (status == FieldStatus::Read) target = value;
}

std::string GeometryDisplay(int32_t geometry, const std::string& value) {
  switch (geometry) {
    case fittings::LossGeometry::Angle: return value + " deg.";
    case fittings::LossGeometry::OpenPercentage: return "PO=" + value;
    case fittings::LossGeometry::AreaRatio: return "AR=" + value;
    case fittings::LossGeometry::LOverD: return "L/D=" + value;
    case fittings::LossGeometry::ROverD: return "r/D=" + value;
    case fittings::LossGeometry::Type: return "Type " + value;
    default: return {};
  }
}

}  // namespace

CAddLoss::CAddLoss(const CAddLoss& other) { *this = other; }

CAddLoss& CAddLoss::operator=(const CAddLoss& other) {
  if (this == &other) return *this;
  DBSourceNum = other.DBSourceNum;
  ReadOnly = other.ReadOnly;
  ID = other.ID;
  Source = other.Source;
  Category = other.Category;
  AddLossType = other.AddLossType;
  AddLossSubType = other.AddLossSubType;
  AddLossGeometry = other.AddLossGeometry;
  AddLossGeometryValue = other.AddLossGeometryValue;
  Name = other.Name;
  Reference = other.Reference;
  LossModelType = other.LossModelType;
  LossValue = other.LossValue;
  AddLossRawData = other.AddLossRawData ? std::make_unique<CRawDataSet>(*other.AddLossRawData) : nullptr;
  R_D = other.R_D;
  IsDynamicK = other.IsDynamicK;
  OrigFromModelFile = other.OrigFromModelFile;
  dataVersion_ = other.dataVersion_;
  tableInFeet_ = other.tableInFeet_;
  return *this;
}

std::string CAddLoss::BuildData() const {
  std::string s = IntegerToText(dataVersion_);
  s += "," + IntegerToText(ID);
  s += "," + IntegerToText(Source);
  s += "," + IntegerToText(Category);
  s += "," + TextField(AddLossType);
  s += "," + TextField(AddLossSubType);
  s += "," + IntegerToText(AddLossGeometry);
  s += "," + SingleToFileText(AddLossGeometryValue);
  s += "," + TextField(Name);
  s += "," + TextField(Reference);
  s += "," + IntegerToText(LossModelType);
  switch (LossModelType) {
    case fittings::LossModel::ConstantK:
    case fittings::LossModel::KOverFT:
    case fittings::LossModel::SmoothBend:
      s += "," + SingleToFileText(LossValue);
      break;
    case fittings::LossModel::KOfD:
    case fittings::LossModel::KOfDOverFT:
      s += AddLossRawData ? AddLossRawData->BuildDataSetData(false) : CRawDataSet().BuildDataSetData(false);
      break;
    default:
      break;
  }
  return s;
}

void CAddLoss::ParseData(std::string_view dataString, int32_t& iPos, const UnitConversionView* units) {
  int32_t version = 0;
  ReadInt(dataString, iPos, version);

  int32_t id = 0;
  int16_t status = 0;
  GetNextLongField(dataString, iPos, SepType::Comma, id, status);
  ID = status == FieldStatus::Read ? id : 0;
  if (status == FieldStatus::Error) {
    // Not a whole number: the ID reads as 0 and reading goes on at the next field.
    std::string skipped;
    GetNextField(dataString, iPos, SepType::Comma, skipped, status, true);
  }
  ReadInt(dataString, iPos, Source);
  ReadInt(dataString, iPos, Category);
  ReadText(dataString, iPos, AddLossType);
  ReadText(dataString, iPos, AddLossSubType);
  ReadInt(dataString, iPos, AddLossGeometry);
  ReadSingle(dataString, iPos, AddLossGeometryValue);
  ReadText(dataString, iPos, Name);
  ReadText(dataString, iPos, Reference);
  ReadInt(dataString, iPos, LossModelType);

  // A line read into an item that already held data (the used-fittings
  // registry takes a model's data into a library item) leaves nothing of
  // the earlier model behind.
  IsDynamicK = false;
  tableInFeet_ = true;
  if (LossModelType != fittings::LossModel::KOfD && LossModelType != fittings::LossModel::KOfDOverFT)
    AddLossRawData.reset();
  switch (LossModelType) {
    case fittings::LossModel::ConstantK:
    case fittings::LossModel::KOverFT:
    case fittings::LossModel::SmoothBend:
      ReadSingle(dataString, iPos, LossValue);
      break;
    case fittings::LossModel::Polynomial:
      IsDynamicK = true;
      break;
    case fittings::LossModel::KOfD:
    case fittings::LossModel::KOfDOverFT: {
      AddLossRawData = std::make_unique<CRawDataSet>();
      AddLossRawData->ParseDataSetData(dataString, iPos, false);
      static const PlainUnits plain;
      AddLossRawData->SetupArraysInSolverUnits(units != nullptr ? *units : plain, -1.0f, -1.0f);
      // Without a units view only a table held in feet is in feet; one in
      // inches or millimetres gives no K rather than a K of the wrong size.
      tableInFeet_ = units != nullptr || UpperCase1252(TrimSpaces(AddLossRawData->XUnits)) == "FEET";
      break;
    }
    default:
      break;
  }

  R_D = 0.0f;
  if (Category == fittings::LossCategory::ElbowBend && AddLossSubType.size() >= 4 &&
      AddLossSubType.compare(0, 4, "r/D=") == 0) {
    R_D = TextToSingle(AddLossSubType.substr(4), true);
  }
}

int16_t CAddLoss::CompareLossData(const CAddLoss& checkObj) const {
  if (ID != checkObj.ID || Source != checkObj.Source || Category != checkObj.Category ||
      AddLossType != checkObj.AddLossType || AddLossSubType != checkObj.AddLossSubType ||
      AddLossGeometry != checkObj.AddLossGeometry || AddLossGeometryValue != checkObj.AddLossGeometryValue ||
      LossModelType != checkObj.LossModelType || LossValue != checkObj.LossValue)
    return 1;
  if (AddLossRawData) {
    const int16_t mine = AddLossRawData->NumDataPoints();
    const int16_t theirs = checkObj.AddLossRawData ? checkObj.AddLossRawData->NumDataPoints() : 0;
    if (mine != theirs) return 1;
    if (mine != 0 && AddLossRawData->HasDataChanged(*checkObj.AddLossRawData)) return 1;
  }
  return 0;
}

std::string CAddLoss::GetDisplayName(int16_t showType, bool showSourceLetter) const {
  const std::string valueText = SingleToText(AddLossGeometryValue);
  if (showType >= 1 && showType <= 3) {
    std::string text;
    if (showType == 1) text = fittings::CategoryText(Category, 0);
    if (showType == 1 || showType == 2) {
      if (!text.empty()) text += ", ";
      text += AddLossType;
      if (IsSpecified(AddLossSubType)) text += ", " + AddLossSubType;
    }
    if (AddLossGeometry == fittings::LossGeometry::None) {
      if (showType == 3) text += IsSpecified(AddLossSubType) ? AddLossSubType : AddLossType;
    } else if (AddLossGeometry >= 1 && AddLossGeometry <= 6) {
      if (!text.empty()) text += ", ";
      text += GeometryDisplay(AddLossGeometry, valueText);
    }
    if (showSourceLetter) text += " (" + fittings::SourceLetter(Source) + ")";
    return text;
  }
  if (showType == 4) {
    if (Category != fittings::LossCategory::Valve) return "Not A Valve";
    std::string text = AddLossType;
    if (IsSpecified(AddLossSubType)) {
      std::string sub = AddLossSubType;
      const std::size_t slash = sub.find('\\');
      if (slash != std::string::npos) sub[slash] = '/';
      text += " - " + sub;
    }
    if (AddLossGeometry == fittings::LossGeometry::OpenPercentage) {
      if (!text.empty()) text += "  ";
      text += "PO=" + valueText;
    }
    text += " (" + fittings::SourceLetter(Source) + ")";
    return text;
  }
  return {};
}

float CAddLoss::CalcLossForItem(int16_t pipeIndex, float inputPipeDia, double inputPipeFlow,
                                const FittingPipeView* pipes) const {
  const float D = pipeIndex == -1 ? inputPipeDia : FittingDiameterOfPipe(pipes, pipeIndex);
  const float fT = GetCraneFrictionFactor(D / 0.08333333f);
  switch (LossModelType) {
    case fittings::LossModel::ConstantK:
      return LossValue;
    case fittings::LossModel::KOverFT:
      return LossValue * fT;
    case fittings::LossModel::KOfD:
    case fittings::LossModel::KOfDOverFT: {
      if (!AddLossRawData) return 0.0f;
      if (!tableInFeet_) return -1.0f;
      float k = 0.0f;
      try {
        k = AddLossRawData->GetInterpolatedValueSolverUnits(D, 1, true, 0, nullptr, false);
      } catch (const std::exception&) {
        return 0.0f;
      }
      return LossModelType == fittings::LossModel::KOfDOverFT ? k * fT : k;
    }
    case fittings::LossModel::SmoothBend:
      if (R_D > 0.0f && AddLossGeometry == fittings::LossGeometry::Angle)
        return CalcSmoothBendK(D, R_D, AddLossGeometryValue);
      return LossValue * fT;
    case fittings::LossModel::Polynomial:
      // No K formula is stored for this model: a known flow gives "no K".
      return inputPipeFlow > UndefinedValue(UndefinedKind::NoValue, true) ? -1.0f : 0.0f;
    default:
      return 0.0f;
  }
}

float FittingDiameterOfPipe(const FittingPipeView* pipes, int16_t pipeIndex) {
  if (pipes == nullptr || !pipes->PipeExists(pipeIndex)) return 0.0f;
  float d = static_cast<float>(pipes->IDFeet(pipeIndex, PipeDiameterKind::Working));
  if (d == 0.0f) d = static_cast<float>(pipes->IDFeet(pipeIndex, PipeDiameterKind::Inner));
  return d;
}

}  // namespace korvi
