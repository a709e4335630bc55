#pragma once
// Helpers of the Chempak tests: the committed data folder, and small
// synthetic data folders (component records written by the test, grids and
// constants copied from the committed data).

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "support/temp_folder.h"

namespace korvi::chempak::testing {

inline std::string CommittedDataFolder() { return std::string(KORVI_SOURCE_DIR) + "/data/chempak"; }

//! A scratch folder of its own below the system temporary folder (unique
//! across processes, so tests may run in parallel), removed on destruction.
class TempFolder {
 public:
  explicit TempFolder(const std::string& /*tag*/) {}
  std::string Path() const { return folder_.Path().string(); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(folder_.Path() / name, std::ios::binary);
    out << bytes;
  }

 private:
  korvi::testing::TempFolder folder_;
};

inline std::string Floats(const std::vector<float>& values) {
  std::string s(values.size() * 4, '\0');
  for (std::size_t i = 0; i < values.size(); ++i) std::memcpy(&s[i * 4], &values[i], 4);
  return s;
}

inline std::string Shorts(const std::vector<int16_t>& values) {
  std::string s(values.size() * 2, '\0');
  for (std::size_t i = 0; i < values.size(); ++i) std::memcpy(&s[i * 2], &values[i], 2);
  return s;
}

//! One synthetic component.
struct SyntheticComponent {
  int16_t Class = 17, ViscosityClass = 0, Polar = 0, Available = 1;
  float MW = 20, TMin = 40, TMax = 100, Tc = 100, Pc = 1.0e6, Vc = 0.004;
  std::array<float, 11> CP2{}, CP7{}, CP8A{}, CP8B{}, CP8C{}, CP30{}, CP31{};
};

//! Writes the record files of \p components (numbers 1..max key) into
//! \p folder and copies "CPUC.DTR" and the grid files of the committed data.
inline void WriteSyntheticData(const TempFolder& folder, const std::map<int, SyntheticComponent>& components) {
  const int top = components.empty() ? 0 : components.rbegin()->first;
  std::vector<int16_t> cp0;
  std::vector<float> cp1;
  std::map<std::string, std::vector<float>> tables;
  const char* names[] = {"CP2.DTR", "CP3.DTR", "CP4.DTR", "CP5.DTR", "CP7.DTR", "CP8A.DTR",
                         "CP8B.DTR", "CP8C.DTR", "CP30.DTR", "CP31.DTR"};
  for (int n = 1; n <= top; ++n) {
    auto it = components.find(n);
    SyntheticComponent c;
    if (it == components.end()) c.Available = 0;
    else c = it->second;
    cp0.insert(cp0.end(), {c.Class, c.ViscosityClass, c.Polar, 0, c.Available, 0});
    cp1.insert(cp1.end(), {c.MW, c.TMin, c.TMax, 0, 0, c.Tc, c.Pc, c.Vc, 0, 0, 0, 0, 0});
    const std::array<float, 11> zero{};
    const std::array<const std::array<float, 11>*, 10> src = {&c.CP2, &zero, &zero, &zero, &c.CP7,
                                                              &c.CP8A, &c.CP8B, &c.CP8C, &c.CP30, &c.CP31};
    for (int t = 0; t < 10; ++t) tables[names[t]].insert(tables[names[t]].end(), src[t]->begin(), src[t]->end());
  }
  folder.Write("CP0.DTR", Shorts(cp0));
  folder.Write("CP1.DTR", Floats(cp1));
  for (auto& [name, values] : tables) folder.Write(name, Floats(values));
  for (const auto& entry : std::filesystem::directory_iterator(CommittedDataFolder())) {
    const std::string name = entry.path().filename().string();
    if (name == "CPUC.DTR" || name.rfind("V", 0) == 0 || name.rfind("L", 0) == 0) {
      std::filesystem::copy_file(entry.path(), std::filesystem::path(folder.Path()) / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
}

//! A simple well-behaved component whose derived acentric factor is 0: the
//! reduced vapour pressure at 0.7 Tc (table point 6) is exactly 0.1.
inline SyntheticComponent SimpleFluidComponent(float mw, float tc, float pc) {
  SyntheticComponent c;
  c.MW = mw;
  c.Tc = tc;
  c.Pc = pc;
  c.TMin = 0.4f * tc;
  c.TMax = tc;
  c.Vc = 0.29f * 8314.39f * tc / (pc * mw);
  for (int k = 0; k < 11; ++k) {
    const double tr = 0.4 + 0.06 * k;
    // Lee-Kesler simple-fluid vapour pressure
    c.CP7[static_cast<std::size_t>(k)] =
        static_cast<float>(5.92714 - 6.09648 / tr - 1.28862 * std::log(tr) + 0.169347 * std::pow(tr, 6));
    c.CP2[static_cast<std::size_t>(k)] = static_cast<float>(mw * pc / (8314.39 * tc * 0.29) * (2.5 - 1.5 * tr));
    const double t = 50.0 + 125.0 * k;
    const double cp = 3.5 * 8314.39 / mw;
    c.CP8A[static_cast<std::size_t>(k)] = static_cast<float>(cp);
    c.CP8B[static_cast<std::size_t>(k)] = static_cast<float>(cp * (t - 298.15));
    c.CP8C[static_cast<std::size_t>(k)] = static_cast<float>(cp * std::log(t / 298.15));
    c.CP30[static_cast<std::size_t>(k)] = static_cast<float>(1.0e-5 * std::sqrt(t / 300.0));
    c.CP31[static_cast<std::size_t>(k)] = static_cast<float>(0.02 * std::sqrt(t / 300.0));
  }
  c.CP7[5] = std::log(0.1f);
  c.CP7[10] = 0.0f;
  return c;
}

}  // namespace korvi::chempak::testing
