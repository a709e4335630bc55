// Loading of the grid data, of one component from the data files and of the
// temporary mixture, with the derived parameters common to both.

#include <cmath>

#include "fluids/chempak/chempak_engine.h"

namespace korvi::chempak {

namespace {

constexpr float kUniversalGasConstant = 8314.39f;  // J/kmol-K
constexpr float kOmegaReference2 = 0.3978f;
constexpr float kOmegaWater = 0.344f;

void ReadTable(const std::string& folder, const char* name, int number, Table11& table) {
  RecordFile file(DataFilePath(folder, name), 4);
  for (int k = 1; k <= 11; ++k) table[k] = file.Float(RecordFile::Address(number, 11, k));
}

}  // namespace

void ChempakEngine::ReadChempakGridData(const std::string& folder) {
  Mode = 1;
  Phase = 1;
  ReadGridFiles(folder, grids_);
}

bool ChempakEngine::ReadComponentRecord(const std::string& folder, int16_t number, std::string* why) {
  ChempakComponent& c = current_;
  const std::string name = "Chempak component " + std::to_string(number);
  auto refuse = [&](const std::string& reason) {
    c = ChempakComponent{};
    c.Number = number;
    if (why) *why = name + " " + reason;
    return false;
  };
  c.Number = number;
  if (number < 1) return refuse("is not a component of the Chempak data.");
  {
    RecordFile cp0(DataFilePath(folder, "CP0.DTR"), 2);
    if (!cp0.Exists()) {
      return refuse("cannot be loaded: the Chempak data folder \"" + folder + "\" has no readable file \"CP0.DTR\".");
    }
    if (RecordFile::Address(number, 6, 6) > cp0.RecordCount()) {
      return refuse("is not in the Chempak data: its list holds components 1 to " +
                    std::to_string(cp0.RecordCount() / 6) + ".");
    }
    c.ComponentClass = cp0.Int16(RecordFile::Address(number, 6, 1));
    c.ViscosityPolarityClass = cp0.Int16(RecordFile::Address(number, 6, 2));
    c.PolarFlag = cp0.Int16(RecordFile::Address(number, 6, 3));
    c.Cp0Value4 = cp0.Int16(RecordFile::Address(number, 6, 4));
    c.Availability = cp0.Int16(RecordFile::Address(number, 6, 5));
  }
  if (c.Availability != 1) return refuse("is not available in the Chempak data (its entry is empty).");
  {
    RecordFile cp1(DataFilePath(folder, "CP1.DTR"), 4);
    if (RecordFile::Address(number, 13, 13) > cp1.RecordCount()) {
      return refuse("is listed as available, but the Chempak data hold no constants for it (\"CP1.DTR\").");
    }
    auto at = [&](int p) { return cp1.Float(RecordFile::Address(number, 13, p)); };
    c.MW = at(1);
    c.TMin = at(2);
    c.TMax = at(3);
    c.Cp1Value4 = at(4);
    c.Cp1Value5 = at(5);
    c.Tc = at(6);
    c.Pc = at(7);
    c.Vc = at(8);
    c.Cp1Value10 = at(10);
    if (c.Cp1Value10 < 0.01f) c.Cp1Value10 = 0.0f;
    // Constants every calculation divides by or tabulates over.
    const bool liquidOnly = number >= 601 && number <= 750;
    const bool sound = std::isfinite(c.MW) && c.MW > 0.0f && std::isfinite(c.TMin) && std::isfinite(c.TMax) &&
                       c.TMax > c.TMin && (liquidOnly || (std::isfinite(c.Tc) && c.Tc > 0.0f &&
                                                          std::isfinite(c.Pc) && c.Pc > 0.0f));
    if (!sound) return refuse("is listed as available, but its constants in the Chempak data are missing or invalid.");
  }
  ReadTable(folder, "CP2.DTR", number, c.CP2);
  ReadTable(folder, "CP3.DTR", number, c.CP3);
  ReadTable(folder, "CP5.DTR", number, c.CP5);
  ReadTable(folder, "CP4.DTR", number, c.CP4);
  ReadTable(folder, "CP7.DTR", number, c.CP7);
  ReadTable(folder, "CP30.DTR", number, c.CP30);
  ReadTable(folder, "CP31.DTR", number, c.CP31);
  ReadTable(folder, "CP8A.DTR", number, c.CP8A);
  ReadTable(folder, "CP8B.DTR", number, c.CP8B);
  ReadTable(folder, "CP8C.DTR", number, c.CP8C);
  if (number >= 601 && number <= 750) {
    // Liquid-only components also carry their liquid enthalpy and entropy.
    ReadTable(folder, "CP9.DTR", number, c.CP9);
    ReadTable(folder, "CP10.DTR", number, c.CP10);
    c.CP9[1] = 0.0f;
    c.CP10[1] = 0.0f;
  }
  if (c.ComponentClass <= 13) {
    RecordFile zero(DataFilePath(folder, "ZERO.DTR"), 4);
    auto at = [&](int p) { return zero.Float(RecordFile::Address(number, 6, p)); };
    c.ReferenceTemperature = at(1);
    c.PRef = at(2);
    c.H0Ref = at(3);
    c.S0Ref = at(4);
    c.HRef = at(5);
    c.SRef = at(6);
  }
  DerivedParameters(true);
  if (c.ComponentClass >= 16) ComputeReferenceState();
  if (c.ComponentClass <= 13 || c.ComponentClass == 16 || c.ComponentClass == 17) SetPressureLimits();
  if (c.ComponentClass == 16) {
    RecordFile cp21(DataFilePath(folder, "CP21.DTR"), 4);
    const int stored = number - (kLowestStoredMixture - 1);
    auto at = [&](int p) { return cp21.Float(RecordFile::Address(stored, 20, p)); };
    TransportParameters& t = c.Transport;
    t.ViscosityTc = at(5);
    t.ViscosityPc = at(6);
    t.ViscosityVc = at(7);
    t.ViscosityZc = at(8);
    t.ConductivityTc = at(9);
    t.ConductivityPc = at(10);
    t.ConductivityVc = at(11);
    t.ConductivityZc = at(12);
  }
  return true;
}

void ChempakEngine::LoadUserComponent() {
  ChempakComponent& c = current_;
  const UserComponentSlot& s = slot_;
  c.ViscosityPolarityClass = s.Ints[2];
  c.PolarFlag = s.Ints[3];
  c.Cp0Value4 = s.Ints[4];
  c.Availability = s.Ints[5];
  if (c.Availability != 1) return;
  c.MW = s.Constants[1];
  c.TMin = s.Constants[2];
  c.TMax = s.Constants[3];
  c.Cp1Value4 = s.Constants[4];
  c.Cp1Value5 = s.Constants[5];
  c.Tc = s.Constants[6];
  c.Pc = s.Constants[7];
  c.Vc = s.Constants[8];
  c.Cp1Value10 = s.Constants[10] < 0.01f ? 0.0f : s.Constants[10];
  c.CP4 = s.Tables[1];
  c.CP3 = s.Tables[2];
  c.CP5 = s.Tables[3];
  c.CP7 = s.Tables[4];
  c.CP8A = s.Tables[5];
  c.CP8B = s.Tables[6];
  c.CP8C = s.Tables[7];
  c.CP2 = s.Tables[8];
  c.CP30 = s.Tables[10];
  c.CP31 = s.Tables[11];
  DerivedParameters(false);
  TransportParameters& t = c.Transport;
  t.ViscosityTc = s.Transport[5];
  t.ViscosityPc = s.Transport[6];
  t.ViscosityVc = s.Transport[7];
  t.ViscosityZc = s.Transport[8];
  t.ConductivityTc = s.Transport[9];
  t.ConductivityPc = s.Transport[10];
  t.ConductivityVc = s.Transport[11];
  t.ConductivityZc = s.Transport[12];
  SetPressureLimits();
  ComputeReferenceState();
}

void ChempakEngine::DerivedParameters(bool fromRecord) {
  ChempakComponent& c = current_;
  c.Ru = kUniversalGasConstant;
  if (c.MW != 0.0f) c.R = c.Ru / c.MW;
  c.DeltaT = (c.TMax - c.TMin) / 10.0f;
  T = 0.7f * c.Tc;
  CalcVapourPressure();
  if (Psat > 0.0f && c.Pc > 0.0f) c.Omega = -0.434294f * std::log(Psat / c.Pc) - 1.0f;
  T = 0.8f * c.Tc;
  SetTableWeights();
  const float density = InterpolateLiquidDensity();
  if (density != 0.0f && c.Tc != 0.0f) {
    c.LiquidVolume = 1.0f / density;
    c.Zr = c.Pc * c.LiquidVolume * c.MW / (c.Ru * c.Tc);
  }
  if (std::fabs(c.Omega) <= kOmegaWater) {
    c.PolarFactor = 5.973f - 2.464f * c.Omega - 45.05f * c.Zr;
  } else {
    c.PolarFactor = 6.68f - 4.15f * c.Omega + 2.8f * c.Omega * c.Omega - 50.0f * c.Zr;
  }
  if (c.PolarFlag == 0) {
    c.Theta2 = c.Omega / kOmegaReference2;
    c.Theta1 = 1.0f - c.Theta2;
    c.Theta3 = 0.0f;
  } else {
    c.Theta3 = c.PolarFactor;
    c.Theta2 = c.Omega / kOmegaReference2 - c.PolarFactor * kOmegaWater / kOmegaReference2;
    c.Theta1 = 1.0f - c.Theta2 - c.Theta3;
  }
  if (c.Tc != 0.0f) c.Zc = c.Pc * c.Vc * c.MW / (c.Ru * c.Tc);
  if (fromRecord) {
    TransportParameters& t = c.Transport;
    t.ViscosityTc = t.ConductivityTc = c.Tc;
    t.ViscosityPc = t.ConductivityPc = c.Pc;
    t.ViscosityVc = t.ConductivityVc = c.Vc;
    t.ViscosityZc = t.ConductivityZc = c.Zc;
  }
}

void ChempakEngine::SetPressureLimits() {
  ChempakComponent& c = current_;
  c.UpperPressureLimit = 20.0f * c.Pc;
  c.LowerPressureLimit = 100.0f;
  if (c.TMin < c.Tc) {
    T = c.TMin;
    const float p = CalcVapourPressure();
    if (p < 100.0f) c.LowerPressureLimit = p;
  }
}

}  // namespace korvi::chempak
