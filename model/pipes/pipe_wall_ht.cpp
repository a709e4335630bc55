#include "model/pipes/pipe_wall_ht.h"

#include "common/files/field_reader.h"
#include "common/text/number_conversion.h"

#include <algorithm>

namespace korvi {

namespace {
constexpr int kRadial = CPipeWallHT::HighestRadialNode + 1;
}

void CPipeWallHT::CreateSections(int32_t numSectionsToCreate, bool keepOldData) {
  if (numSectionsToCreate < 1) {
    numSections_ = 0;
    temps_.clear();
    pointers_.clear();
    return;
  }
  std::vector<double> fresh(static_cast<size_t>(kRadial) * (numSectionsToCreate + 1), 0.0);
  if (keepOldData && !temps_.empty()) {
    const int32_t common = std::min(numSections_, numSectionsToCreate);
    for (int32_t a = 0; a <= common; ++a)
      for (int r = 0; r < kRadial; ++r) fresh[a * kRadial + r] = temps_[a * kRadial + r];
  }
  temps_ = std::move(fresh);
  pointers_.assign(kRadial, 0);
  numSections_ = numSectionsToCreate;
}

double CPipeWallHT::TempProfile(int16_t radialNode, int32_t axialNode) const {
  if (!RadialOk(radialNode) || axialNode < 0 || axialNode > numSections_ || temps_.empty()) return 0.0;
  return temps_[static_cast<size_t>(axialNode) * kRadial + radialNode];
}

void CPipeWallHT::SetTempProfile(int16_t radialNode, int32_t axialNode, double value) {
  if (!RadialOk(radialNode) || axialNode < 0 || axialNode > numSections_ || temps_.empty()) return;
  temps_[static_cast<size_t>(axialNode) * kRadial + radialNode] = value;
}

int16_t CPipeWallHT::PropertyPointer(int16_t radialNode) const {
  if (!RadialOk(radialNode) || pointers_.empty()) return 0;
  return pointers_[radialNode];
}

void CPipeWallHT::SetPropertyPointer(int16_t radialNode, int16_t value) {
  if (!RadialOk(radialNode) || pointers_.empty()) return;
  pointers_[radialNode] = value;
}

std::string CPipeWallHT::ArchiveOutput() const {
  std::string s = IntegerToText(numSections_);
  if (numSections_ <= 0) return s;
  s += "," + IntegerToText(HighestRadialNode);
  for (int32_t a = 0; a <= numSections_; ++a)
    for (int16_t r = 0; r < kRadial; ++r) s += "," + DoubleToFileText(TempProfile(r, a));
  return s;
}

void CPipeWallHT::UnarchiveOutput(const std::string& archiveString, int32_t& iPos) {
  int16_t status = 0;
  int32_t n = 0;
  GetNextLongField(archiveString, iPos, 0, n, status);
  if (status != FieldStatus::Read || n == 0) return;
  CreateSections(n, false);
  if (numSections_ != n) return;
  int16_t unused = 0;
  GetNextIntegerField(archiveString, iPos, 0, unused, status);
  for (int32_t a = 0; a <= numSections_; ++a) {
    for (int16_t r = 0; r < kRadial; ++r) {
      double v = TempProfile(r, a);
      GetNextDoubleField(archiveString, iPos, 0, v, status);
      SetTempProfile(r, a, v);
    }
  }
}

}  // namespace korvi
