// Parameter changes of a pipe by identifier and change code, as the
// spreadsheet import of model changes applies them.

#include <cctype>
#include <vector>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/pipes/pipe.h"
#include "model/pipe_library/pipe_library.h"

namespace korvi {

namespace {
constexpr int32_t kApplied = 0, kConflict = 3, kInvalidValue = 4, kNotSet = 7;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

int32_t CPipe::ChangePipeParams(int32_t id, int32_t code, float newSingle, int16_t newInt,
                                const std::string& newString) {
  int32_t status = 0;
  // A Single parameter: change a working copy, check it, store it.
  auto single = [&](float current, auto valid, auto store) -> int32_t {
    float v = current;
    ApplySingleChange(code, newSingle, v, status);
    if (status != 0) return status;
    if (!valid(v)) return kInvalidValue;
    store(v);
    return kApplied;
  };
  auto positive = [](float v) { return v > 0.0f; };
  auto refresh = [this]() {
    UpdateDimensionsFeet();
    UpdateFlowGeometry(0, false);
  };
  const bool unspecifiedMaterial = Material == "(Unspecified)";
  const PipeLibrary* lib = ctx_ ? ctx_->Library : nullptr;

  switch (id) {
    case 1: return single(DesignFactorLosses, positive, [this](float v) { DesignFactorLosses = v; });
    case 2: return single(DesignFactorHeatTransfer, positive, [this](float v) { DesignFactorHeatTransfer = v; });
    case 3: return single(DesignFactor, positive, [this](float v) { DesignFactor = v; });
    case 4:
    case 5: {
      int16_t v = id == 4 ? specialCondition_ : OptimizeFlag;
      ApplyIntegerChange(code, newInt, v, status);
      if (status != 0) return status;
      if (id == 4) {
        if (v != 0 && v != 1) return kInvalidValue;
        SetSpecialCondition(v);
      } else {
        if (v != 0 && v != 2 && v != 3) return kInvalidValue;
        OptimizeFlag = v;
      }
      return kApplied;
    }
    case 6:
      return single(ScalingFactor, [](float v) { return v >= 0.0f && v < 100.0f; },
                    [this](float v) { ScalingFactor = v; });
    case 10: {
      float v = LengthTotal();
      ApplySingleChange(code, newSingle, v, status);
      if (status != 0) return status;
      if (!(v > 0.0f)) return kInvalidValue;
      const int16_t n = NumLengthSegments();
      if (n == 0) return kNotSet;
      if (n == 1) {
        segLength_[1] = v;
      } else {
        float total = 0.0f;
        for (int i = 1; i <= n; ++i) total += segLength_[static_cast<size_t>(i)];
        std::vector<std::pair<float, float>> keep;
        if (total > v) {
          float sum = 0.0f;
          for (int i = 1; i <= n; ++i) {
            const float len = segLength_[static_cast<size_t>(i)];
            if (sum + len > v) break;
            sum += len;
            keep.emplace_back(len, segEndElev_[static_cast<size_t>(i)]);
          }
          keep.emplace_back(v - sum, 0.0f);
        } else {
          for (int16_t i = 1; i < n; ++i)
            keep.emplace_back(segLength_[static_cast<size_t>(i)], segEndElev_[static_cast<size_t>(i)]);
          keep.emplace_back(v - (total - segLength_[static_cast<size_t>(n)]), 0.0f);
        }
        ClearAllLengthSegments();
        for (const auto& [len, elev] : keep) AddLengthSegment(len, elev);
      }
      UpdateLengthTotalFeet();
      return kApplied;
    }
    case 11:
    case 13: {
      if (geometry_ != 0 || unspecifiedMaterial) return kConflict;
      std::string v = id == 11 ? Size : MaterialType;
      ApplyTextChange(code, newString, v, status);
      if (status != 0) return status;
      const CPipeMaterial* m = lib ? lib->PipeMaterial(lib->GetPipeMaterialIndex(Material)) : nullptr;
      bool found = false;
      if (m && id == 11) {
        found = m->GetSizeIndex(v) > 0;
      } else if (m) {
        const CPipeSize* s = m->PipeSize(m->GetSizeIndex(Size));
        for (int16_t j = 1; s && j <= s->NumTypes(); ++j)
          if (Lower(s->PipeType(j)->Name) == Lower(v)) found = true;
      }
      if (!found) return kInvalidValue;
      (id == 11 ? Size : MaterialType) = v;
      refresh();
      return kApplied;
    }
    case 12: {
      if (geometry_ != 0 || unspecifiedMaterial) return kConflict;
      const int16_t mi = lib ? lib->GetPipeMaterialIndex(Material) : 0;
      const CPipeMaterial* m = mi > 0 ? lib->PipeMaterial(mi) : nullptr;
      int16_t si = m ? m->GetSizeIndex(Size) : 0;
      if (mi < 1 || si < 1) return kConflict;
      ApplyIntegerChange(code, newInt, si, status);
      if (si < 1 || si > m->NumSizes()) return kInvalidValue;
      Size = m->PipeSize(si)->Name;
      refresh();
      return status;
    }
    case 15:
      if (geometry_ != 0 || !(unspecifiedMaterial || !IsSpecified(Material))) return kConflict;
      return single(id_, positive, [&](float v) {
        SetID(v);
        refresh();
      });
    case 16:
    case 17:
      if (geometry_ != PipeGeometry::RectangularDuct) return kConflict;
      return single(id == 16 ? dim1_ : dim2_, positive, [&](float v) {
        if (id == 16)
          SetNonCylinderDimension1(v);
        else
          SetNonCylinderDimension2(v);
        refresh();
      });
    case 18:
    case 19:
      if (geometry_ != PipeGeometry::NoncylindricalPipe) return kConflict;
      return single(id == 18 ? dim1_ : dim2_, positive, [&](float v) {
        if (id == 18)
          SetNonCylinderDimension1(v);
        else
          SetNonCylinderDimension2(v);
        refresh();
      });
    case 20: {
      const auto* list = dynamic_cast<const CPipeAddLoss*>(addLoss_.get());
      const int16_t count = list ? list->NumAddLosses() : 0;
      bool fixedEntry = false;
      if (count == 1) {
        if (list->LossCategory(1) != 0 || list->LossID(1) != 800) return kConflict;
        fixedEntry = true;
      } else {
        if (IsSpecified(pipeLossString_)) return kConflict;
        fixedEntry = !(Losses > 0.0f);
      }
      float v = Losses;
      ApplySingleChange(code, newSingle, v, status);
      if (status != 0) return status;
      if (!(v > 0.0f)) return kInvalidValue;
      SetPipeLossString(fixedEntry ? "800:1:" + SingleToFileText(v) + ":-1" : std::string());
      if (addLoss_) addLoss_->ParseLossString(pipeLossString_, false);
      Losses = v;
      return kApplied;
    }
    case 30: {
      if (roughnessType_ == 2 || (roughnessType_ >= 5 && roughnessType_ <= 9)) return kConflict;
      if (roughnessType_ != 0 && roughnessType_ != 1 && roughnessType_ != 3 && roughnessType_ != 4) return kApplied;
      float v = roughness_;
      ApplySingleChange(code, newSingle, v, status);
      if (status != 0) return status;
      // Only an absolute roughness is a length with a unit; a relative
      // roughness, a Hazen-Williams factor and a friction factor have none.
      if ((roughnessType_ == 0 && !IsSpecified(roughnessUnits_)) || !(v > 0.0f)) return kInvalidValue;
      // As in the pipe window: the value is the user's own now, so the pipe
      // no longer reloads it from a friction data set of the library (which
      // would undo the change at the next geometry refresh), and the setter
      // carries it into the solver copy and the roughness in feet.
      if (IsSpecified(roughnessDB_)) SetRoughnessDB("None");
      SetRoughness(v);
      return kApplied;
    }
    default:
      return kApplied;
  }
}

}  // namespace korvi
