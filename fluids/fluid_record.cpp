// CFluid records: the three record forms, the database look-up of a library
// fluid and the fluid line of the sibling product Brann.

#include <stdexcept>

#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "fluids/detail/record_cursor.h"
#include "fluids/fluid.h"
#include "fluids/fluid_databases.h"

namespace korvi {

using fluids_detail::RecordCursor;

namespace {

void Append(std::string& out, std::string_view field) {
  out += ',';
  out += field;
}
void Append(std::string& out, float v) { Append(out, SingleToFileText(v)); }
void AppendInt(std::string& out, long long v) { Append(out, IntegerToText(v)); }

}  // namespace

// The reading of form C works on the private data of the fluid.
class FluidRecordReader {
 public:
  FluidRecordReader(CFluid& f, RecordCursor& c) : f_(f), c_(c) {}

  using TypeSetter = void (CFluid::*)(int16_t);

  // A property block: type (0 read as -3), units, count, constants.  A block
  // that lies past the end of a short record is not there to read: the fluid
  // keeps what it had (the type setter would clear the constants).
  void Block(TypeSetter setter, int16_t property, int list, std::string& units) {
    if (!c_.NextExists()) return;
    int16_t type = f_.fitType_[static_cast<std::size_t>(property)];
    c_.Int(type);
    (f_.*setter)(type);
    if (type == curve_fit::OldPolynomial) (f_.*setter)(curve_fit::Polynomial);
    c_.Text(units);
    CFluid::ConstantList& l = f_.lists_[static_cast<std::size_t>(list)];
    int16_t n = l.count;
    c_.Int(n);
    l.Reset(n);
    for (int16_t i = 0; i < n; ++i) c_.Single(l.values[static_cast<std::size_t>(i)]);
  }

  // A table block: type, value units, pressure units, C, K, K groups of C + 1.
  void TableBlock(TypeSetter setter, int16_t property, CFluid::Table& t, std::string& units,
                  std::string& pressureUnits) {
    if (!c_.NextExists()) return;
    int16_t type = f_.fitType_[static_cast<std::size_t>(property)];
    c_.Int(type);
    (f_.*setter)(type);
    if (type == curve_fit::OldPolynomial) (f_.*setter)(curve_fit::Polynomial);
    c_.Text(units);
    c_.Text(pressureUnits);
    int16_t consts = t.numConsts;
    int16_t curves = t.numCurves;
    c_.Int(consts);
    c_.Int(curves);
    t.Resize(curves, consts);  // a damaged size throws and ends the reading
    t.numConsts = consts;
    t.numCurves = curves;
    // 32-bit counters: a 16-bit one never passes a count of 32767.
    for (int k = 0; k < curves; ++k)
      for (int p = 0; p <= consts; ++p)
        c_.Single(t.data[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)]);
  }

  void Read() {
    c_.Position() = 1;
    c_.Text(f_.Fluidname);
    c_.Int(f_.FluidType);
    c_.Text(f_.FluidNameAlias);
    c_.Int(f_.IndependentVariableType);
    c_.Text(f_.TemperatureUnits);
    c_.Single(f_.MaxTemp);
    c_.Single(f_.MinTemp);
    c_.Single(f_.MolecularWeight);
    c_.Single(f_.Z);
    c_.Single(f_.TC);
    c_.Text(f_.TcUnits);
    c_.Single(f_.PC);
    c_.Text(f_.PcUnits);
    c_.Single(f_.AcentricFactor);
    c_.Int(f_.StateModel_NOTUSED);
    c_.Int(f_.EnthalpyModel_NOTUSED);

    Block(&CFluid::SetDensityCurveFitType, fluid_property::Density, CFluid::kDensity, f_.DensityUnits);
    Block(&CFluid::SetViscosityCurveFitType, fluid_property::Viscosity, CFluid::kViscosity, f_.ViscosityUnits);
    Block(&CFluid::SetVaporPressureCurveFitType, fluid_property::VaporPressure, CFluid::kVaporPressure,
          f_.VaporPressureUnits);
    Block(&CFluid::SetSpecificHeatCurveFitType, fluid_property::SpecificHeat, CFluid::kSpecificHeat,
          f_.SpecificHeatUnits);
    Block(&CFluid::SetThermalConductivityCurveFitType, fluid_property::ThermalConductivity,
          CFluid::kThermalConductivity, f_.ThermalConductivityUnits);
    TableBlock(&CFluid::SetEnthalpyCurveFitType, fluid_property::EnthalpyTable, f_.enthalpy_, f_.EnthalpyUnits,
               f_.Pressure_EnthalpyUnits);

    c_.Text(f_.FileName);
    c_.Single(f_.RefTemp);
    c_.Single(f_.RefEnthalpy);
    c_.Text(f_.RefEnthalpyUnits);

    // Raw data set with its reference key.
    int16_t rawCount = 0;
    if (c_.NextPresent()) c_.Int(rawCount);
    else c_.Skip();
    if (rawCount < 1) {
      f_.DestroyRawDataSet();
    } else {
      auto set = std::make_shared<CRawDataSet>();
      set->ParseDataSetData(std::string(c_.Line()), c_.Position(), true);
      f_.rawDataSet_ = std::move(set);
      f_.numRawDataSets_ = rawCount;
    }

    // Solids blocks (absent from older records).
    if (!c_.NextPresent()) {
      c_.Skip();
      f_.BulkModulusUnits = "None";
      f_.RigidityCoefUnits = "None";
      f_.YieldStressUnits = "None";
      f_.lists_[CFluid::kBulkModulus].count = 0;
      f_.lists_[CFluid::kRigidityCoef].count = 0;
      f_.lists_[CFluid::kYieldStress].count = 0;
    } else {
      Block(&CFluid::SetBulkModulusCurveFitType, fluid_property::BulkModulus, CFluid::kBulkModulus,
            f_.BulkModulusUnits);
      Block(&CFluid::SetRigidityCoefCurveFitType, fluid_property::RigidityCoef, CFluid::kRigidityCoef,
            f_.RigidityCoefUnits);
      Block(&CFluid::SetYieldStressCurveFitType, fluid_property::YieldStress, CFluid::kYieldStress,
            f_.YieldStressUnits);
    }

    // Density table (absent from older records).
    if (!c_.NextPresent()) {
      f_.SetDensityTableCurveFitType(curve_fit::Polynomial);
      f_.DensityTableUnits = "None";
      f_.Pressure_DensityUnits = "None";
      f_.ReDimDensityArrays(0, 0);
    } else {
      TableBlock(&CFluid::SetDensityTableCurveFitType, fluid_property::DensityTable, f_.densityTable_,
                 f_.DensityTableUnits, f_.Pressure_DensityUnits);
    }
  }

 private:
  CFluid& f_;
  RecordCursor& c_;
};

// ------------------------------------------------------------ writing

std::string CFluid::BuildData() {
  std::string out;
  switch (FluidType) {
    case fluid_type::NameOnly:
    case fluid_type::NameOnlyAlt:
      out = Fluidname;
      AppendInt(out, FluidType);
      Append(out, FluidNameAlias);
      return out;

    case fluid_type::Chempak:
    case fluid_type::ChempakAlt: {
      out = EncodeFieldCommas(Fluidname);
      AppendInt(out, FluidType);
      Append(out, MaxTemp);
      Append(out, MinTemp);
      Append(out, TemperatureUnits);
      AppendInt(out, CPMixtureNumber);
      const int16_t n = CPNumFluidsInMixture();
      if (n == 0) {
        AppendInt(out, 1);
        Append(out, EncodeFieldCommas(Fluidname));
        Append(out, EncodeFieldCommas(FluidNameAlias));
        AppendInt(out, CPFluid_IR);
        Append(out, "1");
      } else {
        AppendInt(out, n);
        const CCPMixture empty;
        for (int i = 1; i <= n; ++i) {
          const auto& member = mixtures_[static_cast<std::size_t>(i)];
          const CCPMixture& m = member ? *member : empty;  // a released member writes an empty group
          Append(out, EncodeFieldCommas(m.Fluidname));
          Append(out, EncodeFieldCommas(m.FluidNameAlias));
          AppendInt(out, m.Fluid_IR);
          Append(out, m.MixtureFraction);
        }
      }
      return out;
    }

    case fluid_type::Library:
      break;

    default:
      return {};
  }

  auto block = [&](int16_t property, int list, const std::string& units) {
    AppendInt(out, fitType_[static_cast<std::size_t>(property)]);
    Append(out, units);
    const ConstantList& l = lists_[static_cast<std::size_t>(list)];
    AppendInt(out, l.count);
    for (int16_t i = 0; i < l.count; ++i)
      Append(out, static_cast<std::size_t>(i) < l.values.size() ? l.values[static_cast<std::size_t>(i)] : 0.0f);
  };
  auto tableBlock = [&](int16_t property, const Table& t, const std::string& units, const std::string& pUnits) {
    AppendInt(out, fitType_[static_cast<std::size_t>(property)]);
    Append(out, units);
    Append(out, pUnits);
    AppendInt(out, t.numConsts);
    AppendInt(out, t.numCurves);
    for (int k = 0; k < t.numCurves; ++k)
      for (int p = 0; p <= t.numConsts; ++p)
        Append(out, t.Has(static_cast<int16_t>(k), static_cast<int16_t>(p))
                        ? t.data[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)]
                        : 0.0f);
  };

  out = Fluidname;
  AppendInt(out, FluidType);
  Append(out, FluidNameAlias);
  AppendInt(out, IndependentVariableType);
  Append(out, TemperatureUnits);
  Append(out, MaxTemp);
  Append(out, MinTemp);
  Append(out, MolecularWeight);
  Append(out, Z);
  Append(out, TC);
  Append(out, TcUnits);
  Append(out, PC);
  Append(out, PcUnits);
  Append(out, AcentricFactor);
  AppendInt(out, 0);  // equation of state and enthalpy model: no longer used
  AppendInt(out, 0);
  block(fluid_property::Density, kDensity, DensityUnits);
  block(fluid_property::Viscosity, kViscosity, ViscosityUnits);
  block(fluid_property::VaporPressure, kVaporPressure, VaporPressureUnits);
  block(fluid_property::SpecificHeat, kSpecificHeat, SpecificHeatUnits);
  block(fluid_property::ThermalConductivity, kThermalConductivity, ThermalConductivityUnits);
  tableBlock(fluid_property::EnthalpyTable, enthalpy_, EnthalpyUnits, Pressure_EnthalpyUnits);
  Append(out, FileName);
  Append(out, RefTemp);
  Append(out, RefEnthalpy);
  Append(out, RefEnthalpyUnits);
  if (!rawDataSet_) numRawDataSets_ = 0;
  AppendInt(out, numRawDataSets_);
  if (numRawDataSets_ > 0) Append(out, rawDataSet_->BuildDataSetData(true));
  block(fluid_property::BulkModulus, kBulkModulus, BulkModulusUnits);
  block(fluid_property::RigidityCoef, kRigidityCoef, RigidityCoefUnits);
  block(fluid_property::YieldStress, kYieldStress, YieldStressUnits);
  tableBlock(fluid_property::DensityTable, densityTable_, DensityTableUnits, Pressure_DensityUnits);
  return out;
}

// ------------------------------------------------------------ reading

void CFluid::ParseData(const std::string& DataString) {
  ClearAllMixtures();
  // An empty record carries nothing: the fluid keeps everything else (a
  // library fluid would otherwise lose its raw data set and tables to the
  // defaults of the missing later blocks).
  if (TrimSpaces(DataString).empty()) return;
  RecordCursor c(DataString);
  c.Skip();
  c.Int(FluidType);
  switch (FluidType) {
    case fluid_type::NameOnly:
    case fluid_type::NameOnlyAlt:
    case fluid_type::NameOnlyUndefined:
      c.Position() = 1;
      c.Text(Fluidname);
      c.Int(FluidType);
      c.Text(FluidNameAlias);
      break;
    case fluid_type::Library:
      ReadFormC(DataString);
      break;
    case fluid_type::Chempak:
    case fluid_type::ChempakAlt:
      ReadFormB(DataString);
      break;
    default:
      break;
  }
}

void CFluid::ReadFormB(const std::string& line) {
  RecordCursor c(line);
  std::string text = Fluidname;
  c.Text(text);
  Fluidname = DecodeFieldCommas(text);
  c.Int(FluidType);
  c.Single(MaxTemp);
  c.Single(MinTemp);
  c.Text(TemperatureUnits);
  c.Int(CPMixtureNumber);
  int16_t n = 0;
  c.Int(n);
  if (n == 1 && CPMixtureNumber == 0) {
    c.Skip();
    text = FluidNameAlias;
    c.Text(text);
    FluidNameAlias = DecodeFieldCommas(text);
    c.Int(CPFluid_IR);
    return;
  }
  for (int i = 1; i <= n; ++i) {  // 32 bits: a count of 32767 must end the loop
    auto m = std::make_shared<CCPMixture>();
    c.Text(text = {});
    m->Fluidname = DecodeFieldCommas(text);
    c.Text(text = {});
    m->FluidNameAlias = DecodeFieldCommas(text);
    c.Int(m->Fluid_IR);
    c.Single(m->MixtureFraction);
    mixtures_.Add(std::move(m));
  }
}

void CFluid::ReadFormC(const std::string& line) {
  RecordCursor c(line);
  FluidRecordReader reader(*this, c);
  try {
    reader.Read();
  } catch (const std::length_error&) {
    // A table size no real record has: the reading ends here, the fields
    // read so far stay.
  }
}

// ------------------------------------------------------------ database look-up

FluidListLookup FindFluidListRecord(const std::string& path, const std::string& name) {
  FluidListLookup result;
  TextInputFile file;
  file.Open(path);  // a file that cannot be read makes the search fail with status 2
  int16_t status = 0;
  FindLineInFile(file, kFluidListSectionHeader, status);
  if (status != FindStatus::Found) {
    result.status = status;
    return result;
  }
  int16_t n = 0;
  ReadIntegerKeyLine(file, "Number", n, status);
  if (status != 0) {
    result.status = status;
    return result;
  }
  for (int16_t i = 0; i < n && !file.AtEnd(); ++i) {
    const std::string line = file.ReadLine();
    int32_t pos = 1;
    std::string first;
    GetNextField(line, pos, SepType::Comma, first, status, true);
    if (first == name) {
      result.status = 0;
      result.line = line;
      return result;
    }
  }
  result.status = 1;
  return result;
}

void CFluid::SetUpCustomData(int16_t& ErrFlag, const FluidDatabaseFiles& databases) {
  ErrFlag = 0;
  FluidListLookup found = FindFluidListRecord(databases.DatabaseFileName(DBSourceNum), Fluidname);
  ErrFlag = found.status;
  if (found.status == 0) ReadFormC(found.line);
}

// ------------------------------------------------------------ Brann fluid line

void CFluid::ReadInBrann2FluidString(const std::string& DataString) {
  RecordCursor c(DataString);
  c.Text(Fluidname);
  c.Text(TemperatureUnits);
  c.Single(MaxTemp);
  c.Single(MinTemp);
  c.Single(MolecularWeight);
  c.Single(Z);
  c.Single(TC);
  c.Text(TcUnits);
  c.Single(PC);
  c.Text(PcUnits);
  c.Single(AcentricFactor);
  for (int i = 0; i < 3; ++i) c.Skip();

  auto block = [&](void (CFluid::*setter)(int16_t), int list, std::string& units) {
    (this->*setter)(curve_fit::Polynomial);
    lists_[static_cast<std::size_t>(list)].Reset(5);
    c.Text(units);
    for (std::size_t i = 0; i < 5; ++i) c.Single(lists_[static_cast<std::size_t>(list)].values[i]);
    c.Skip();
  };
  block(&CFluid::SetViscosityCurveFitType, kViscosity, ViscosityUnits);
  block(&CFluid::SetThermalConductivityCurveFitType, kThermalConductivity, ThermalConductivityUnits);
  block(&CFluid::SetSpecificHeatCurveFitType, kSpecificHeat, SpecificHeatUnits);
  for (int i = 0; i < 7; ++i) c.Skip();

  c.Text(EnthalpyUnits);
  c.Text(Pressure_EnthalpyUnits);
  c.Single(RefEnthalpy);
  c.Single(RefTemp);
  RefEnthalpyUnits = EnthalpyUnits;

  SetEnthalpyCurveFitType(curve_fit::Polynomial);
  enthalpy_.numCurves = 0;
  enthalpy_.numConsts = 5;
  enthalpy_.Resize(10, 5);
  for (std::size_t k = 0; k < 10; ++k) {
    bool any = false;
    for (std::size_t p = 0; p < 5; ++p) {
      c.Single(enthalpy_.data[k][p]);
      if (enthalpy_.data[k][p] != 0.0f) any = true;
    }
    c.Single(enthalpy_.data[k][5]);
    c.Skip();
    if (any) ++enthalpy_.numCurves;
  }
}

}  // namespace korvi
