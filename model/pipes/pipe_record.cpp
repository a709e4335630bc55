// The pipe record: the one-line comma-separated form of a pipe that the model
// file, the scenarios, the clipboard and the undo blocks store, its writer
// and its reader with the conversions of older layouts.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "common/files/field_reader.h"
#include "common/files/file_paths.h"
#include "common/support/message_gathering.h"
#include "common/support/sentinels.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "fluids/viscosity_model.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_fittings.h"
#include "model/pipes/pipe_record.h"
#include "units/unit_codes.h"

namespace korvi {

namespace {

// ------------------------------------------------------------------ writing

class RecordBuilder {
 public:
  void Raw(const std::string& text) {
    if (!first_) line_ += ',';
    first_ = false;
    line_ += text;
  }
  void Int(long long v) { Raw(IntegerToText(v)); }
  void Single(float v) { Raw(SingleToFileText(v)); }
  void Double(double v) { Raw(DoubleToFileText(v)); }
  void Bool(bool v) { Raw(BooleanToNumberText(v)); }
  void Text(const std::string& v) { Raw(TrimSpaces(v)); }
  void TextOrNone(const std::string& v) {
    const std::string t = TrimSpaces(v);
    Raw(t.empty() ? "None" : t);
  }
  //! Free text that may hold commas: the record field encoding.
  void Encoded(const std::string& v) { Raw(EncodeFieldCommas(v, "", true)); }
  const std::string& Line() const { return line_; }

 private:
  std::string line_;
  bool first_ = true;
};

// ------------------------------------------------------------------ reading

// A read position in a record line.  A field that does not convert is
// skipped (the position moves past it) so that one bad value does not shift
// every later field.
class RecordWalker {
 public:
  explicit RecordWalker(const std::string& line) : s_(line) {}

  int32_t pos = 1;

  int16_t Text(std::string& out, bool trim = true) {
    std::string f;
    const int16_t st = Raw(f);
    if (st == FieldStatus::OutOfText) return st;
    out = trim ? TrimSpaces(f) : f;
    return st;
  }
  int16_t Int(int16_t& v) { return Typed(v, [](std::string_view t, int32_t& p, int16_t& x, int16_t& st) {
      GetNextIntegerField(t, p, 0, x, st);
    }); }
  int16_t Long(int32_t& v) { return Typed(v, [](std::string_view t, int32_t& p, int32_t& x, int16_t& st) {
      GetNextLongField(t, p, 0, x, st);
    }); }
  int16_t Single(float& v) { return Typed(v, [](std::string_view t, int32_t& p, float& x, int16_t& st) {
      GetNextSingleField(t, p, 0, x, st);
    }); }
  int16_t Double(double& v) { return Typed(v, [](std::string_view t, int32_t& p, double& x, int16_t& st) {
      GetNextDoubleField(t, p, 0, x, st);
    }); }
  int16_t Bool(bool& v) { return Typed(v, [](std::string_view t, int32_t& p, bool& x, int16_t& st) {
      GetNextBooleanField(t, p, 0, x, st);
    }); }

  //! The text from the position on, at most \p maxFields fields, for the
  //! readers of embedded blocks (which use the shared field reader).
  std::string Window(int maxFields) const {
    if (pos < 1 || static_cast<size_t>(pos) > s_.size()) return {};
    size_t end = static_cast<size_t>(pos - 1);
    for (int i = 0; i < maxFields && end != std::string::npos; ++i) {
      end = s_.find(',', end);
      if (end != std::string::npos) ++end;
    }
    return s_.substr(static_cast<size_t>(pos - 1),
                     end == std::string::npos ? std::string::npos : end - static_cast<size_t>(pos - 1));
  }
  const std::string& Line() const { return s_; }

 private:
  int16_t Raw(std::string& field) {
    int16_t status = 0;
    GetNextField(s_, pos, SepType::Comma, field, status, false);
    return status;
  }
  template <typename T, typename Fn>
  int16_t Typed(T& v, Fn fn) {
    std::string f;
    const int16_t st = Raw(f);
    if (st != FieldStatus::Read) return st;
    int32_t p = 1;
    int16_t status = 0;
    fn(f, p, v, status);
    return status;
  }

  const std::string& s_;
};

bool ReadOk(int16_t status) { return status == FieldStatus::Read; }

//! True when the record holds the field (read or empty): a list count never
//! makes the reader go on past the fields the line holds.
bool Present(int16_t status) { return status == FieldStatus::Read || status == FieldStatus::Empty; }

std::string PipeObjectName(int16_t number, const std::string& name) {
  std::string text = "Pipe " + IntegerToText(number);
  if (!name.empty()) text += " (" + name + ")";
  return text;
}

}  // namespace

std::string CPipe::BuildData() const {
  RecordBuilder r;
  r.Int(number_);
  r.Text(name_);
  r.Text(lengthUnits_);
  r.Text(elevationUnits_);
  r.Single(beginElevation_);
  r.Int(NumLengthSegments());
  for (int i = 1; i <= NumLengthSegments(); ++i) {
    r.Single(LengthSegmentLength(i));
    r.Single(LengthSegmentEndElev(i));
  }
  r.Int(VertexType);
  r.Int(NumVerticies());
  for (int i = 1; i <= NumVerticies(); ++i) {
    r.Single(Xwksp(i));
    r.Single(Ywksp(i));
    r.Single(Zwksp(i));
    if (VertexType == 1) {
      r.Single(XActual(i));
      r.Single(YActual(i));
      r.Single(ZActual(i));
    }
  }
  r.Text(ActualXYZUnits);
  r.Bool(Defined);
  r.Bool(Locked);
  r.Int(UpstreamJctLabel);
  r.Int(DownstreamJctLabel);
  r.Single(id_);
  r.Text(idUnits_);
  r.Single(dim1_);
  r.Text(dim1Units_);
  r.Single(dim2_);
  r.Text(dim2Units_);
  r.Encoded(roughnessDB_);
  r.Int(roughnessType_);
  r.Single(roughness_);
  r.Text(roughnessUnits_);
  r.Raw(viscosity_->BuildData());
  r.Int(geometry_);
  r.Encoded(Material);
  r.Encoded(Size);
  r.Encoded(MaterialType);
  r.Single(Losses);
  r.Raw((ctx_ ? ctx_->AddLossVer : std::string("06 ")) + (IsSpecified(pipeLossString_) ? pipeLossString_ : "None"));
  r.Single(DesignFactor);
  r.Single(DesignFactorLosses);
  r.Int(InitialFlowType);
  r.Double(InitialFlow);
  r.Text(InitialFlowUnits);
  r.Int(FluidType);
  r.TextOrNone(Fluidname);
  if (FluidType > 1 && FluidType < 5) {
    r.Single(FluidPressure);
    r.TextOrNone(FluidPressureUnits);
  }
  r.Single(FluidTemperature);
  r.TextOrNone(FluidTemperatureUnits);
  r.Single(FluidDensity);
  r.Text(FluidDensityUnits);
  r.Single(FluidViscosity);
  r.Text(FluidViscosityUnits);
  r.Single(FluidVaporPressure);
  r.Text(FluidVaporPressureUnits);
  r.Int(specialCondition_);
  r.Int(ModelStatus);
  r.Raw(PipeClosedBy.empty() ? "None" : PipeClosedBy);
  r.Int(WorkspaceID);
  r.Single(LabelX);
  r.Single(LabelY);
  r.Single(VRLabelX);
  r.Single(VRLabelY);
  r.Int(ShowNameNum);
  r.Int(ShowOnWorkspace);
  r.Int(ShowInModelData);
  r.Int(ShowInOutput);
  r.Int(ShowOnVR);
  r.Int(PipeColor);
  r.Int(PipeStyle);
  r.Int(PipeThickness);
  r.Int(heatTransferModel_);
  r.Single(u_);
  r.Text(uUnits_);
  r.Int(Internal_hc);
  r.Single(ambientTemperature_);
  r.Text(ambientTemperatureUnits_);
  r.Single(HTAreaRatio);
  r.Int(NumDesignLimits());
  for (int i = 1; i <= NumDesignLimits(); ++i) {
    const CDesignLimit& l = *DesignLimit(i);
    r.Int(l.Parameter);
    r.Int(l.MinMax);
    r.Single(l.Value);
    r.Text(l.Units);
  }
  // The record is one line: line breaks in the notes are written encoded,
  // as the windows that edit the notes store them.
  const std::string notes = EncodeLineBreaks(TrimSpaces(Notes));
  r.Int(static_cast<long long>(notes.size()));
  r.Raw(notes);
  r.Single(DesignFactorHeatTransfer);
  r.Bool(WSLabelDefaultLocation);
  r.Raw(StandardizeDecimalPoint(WSLabelFontName));
  r.Single(WSLabelFontSize);
  r.Int(WSLabelFontBold);
  r.Int(WSLabelFontItalic);
  r.Int(WSLabelColor);
  r.Int(OptimizeFlag);
  r.Encoded(pipeSizeRangeName_);
  r.Int(linkData_);
  r.Int(NumConstraints());
  for (int i = 1; i <= NumConstraints(); ++i) r.Encoded(ConstraintName(i));
  r.Single(StaticBoundaryAngle);
  r.Text(ConductivityUnits);
  r.Text(thicknessUnits_);
  r.Int(ResistanceGeometry);
  auto written = [this](int16_t i) {
    const CHTResistance* l = layers_[static_cast<size_t>(i)].get();
    return l && (l->Thickness() > 0.0f || l->ConvectionCoeff != 0.0f);
  };
  int16_t h = 0;
  for (int i = 1; i <= 6; ++i)
    if (written(i)) ++h;
  r.Int(h);
  for (int i = 1; i <= 6; ++i)
    if (written(i)) r.Raw(layers_[static_cast<size_t>(i)]->BuildData());
  r.Raw("0");
  r.Raw("NA");
  r.Raw("NA");
  r.Raw("NA");
  r.Single(StaticBoundaryAngleDownstream);
  r.Int(MomentumMixingLossUpstream);
  r.Single(ScalingFactor);
  r.Int(VozirComponentType);
  r.Int(numParallelPipes_);
  r.Int(NumCostDBsUsed());
  for (int i = 1; i <= NumCostDBsUsed(); ++i) r.Encoded(CostDBDesc(i));
  r.Int(NumCostMults());
  r.Raw(costMultUnits_);
  for (const CostMult& m : costMults_) {
    r.Int(m.type);
    r.Single(m.value);
  }
  r.Int(NumService);
  r.Raw(ServiceUnits);
  r.Single(ServiceStart);
  r.Single(ServiceEnd);
  r.Int(ZeroCostIfOptIsInitial);
  return r.Line();
}

void CPipe::ParseData(const std::string& dataString, float convertFromVer) {
  // An unknown unit is reported once per record (once per load when the
  // caller gathers a whole load), not at every conversion.
  std::optional<MessageGatheringScope> gather;
  if (ctx_ && ctx_->App) gather.emplace(*ctx_->App, "Pipe");
  SuspendUpdates hold(*this);
  const bool current = convertFromVer == 0.0f || convertFromVer >= 3.0f;
  RecordWalker w(dataString);
  std::string t;
  int16_t i16 = 0;
  int32_t i32 = 0;
  float f = 0.0f;

  // Identity and lengths.
  w.Int(number_);
  if (w.Text(t) != FieldStatus::OutOfText) name_ = t;
  if (gather) gather->SetObjectName(PipeObjectName(number_, name_));
  if (w.Text(t) != FieldStatus::OutOfText) SetLengthUnits(t);
  if (w.Text(t) != FieldStatus::OutOfText) SetElevationUnits(IsSpecified(t) ? t : lengthUnits_);
  f = beginElevation_;
  if (ReadOk(w.Single(f))) SetBeginElevation(f);
  // Lists stop at the fields the line holds: a count beyond them is a
  // damaged record, read as far as it goes.
  int16_t n = 0;
  w.Int(n);
  ClearAllLengthSegments();
  for (int i = 1; i <= n; ++i) {
    float len = 0.0f, elev = 0.0f;
    if (!Present(w.Single(len))) {
      NoteDamagedRecord("holds " + std::to_string(i - 1) + " of its " + std::to_string(n) + " length segments");
      break;
    }
    w.Single(elev);
    AddLengthSegment(len, elev);
  }

  // Vertices.  A path has at most MaxVertices vertices: of a longer one the
  // first MaxVertices - 1 and the last are kept, so that it still ends where
  // the pipe ends; every vertex of the record is read past.
  w.Int(VertexType);
  int16_t m = 0;
  w.Int(m);
  std::vector<std::array<float, 6>> path;
  for (int i = 1; i <= m; ++i) {
    std::array<float, 6> v{};
    if (!Present(w.Single(v[0]))) {
      NoteDamagedRecord("holds " + std::to_string(i - 1) + " of its " + std::to_string(m) + " vertices");
      break;
    }
    w.Single(v[1]);
    w.Single(v[2]);
    if (VertexType == 1) {
      w.Single(v[3]);
      w.Single(v[4]);
      w.Single(v[5]);
    }
    path.push_back(v);
  }
  if (path.size() > static_cast<size_t>(MaxVertices)) {
    NoteDamagedRecord("has " + std::to_string(path.size()) + " vertices; the first " +
                      std::to_string(MaxVertices - 1) + " and the last are kept");
    path.erase(path.begin() + (MaxVertices - 1), path.end() - 1);
  }
  ResizeVertices(static_cast<int16_t>(path.size()));
  for (int i = 1; i <= NumVerticies(); ++i) {
    const std::array<float, 6>& v = path[static_cast<size_t>(i - 1)];
    SetXwksp(i, v[0]);
    SetYwksp(i, v[1]);
    SetZwksp(i, v[2]);
    if (VertexType == 1) SetActualXYZ(i, v[3], v[4], v[5]);
  }
  RepairVertices();

  // Fields 11 to 25.
  if (w.Text(t) != FieldStatus::OutOfText) ActualXYZUnits = t;
  w.Bool(Defined);
  w.Bool(Locked);
  w.Int(UpstreamJctLabel);
  w.Int(DownstreamJctLabel);
  f = id_;
  if (ReadOk(w.Single(f))) SetID(f);
  if (w.Text(t) != FieldStatus::OutOfText) SetIDUnits(t);
  f = dim1_;
  if (ReadOk(w.Single(f))) SetNonCylinderDimension1(f);
  if (w.Text(t) != FieldStatus::OutOfText) SetNonCylinderDimension1Units(t);
  f = dim2_;
  if (ReadOk(w.Single(f))) SetNonCylinderDimension2(f);
  if (w.Text(t) != FieldStatus::OutOfText) SetNonCylinderDimension2Units(t);
  if (w.Text(t) != FieldStatus::OutOfText) SetRoughnessDB(DecodeFieldCommas(t));
  i16 = roughnessType_;
  if (ReadOk(w.Int(i16))) SetRoughnessType(i16);
  f = roughness_;
  if (ReadOk(w.Single(f))) SetRoughness(f);
  if (w.Text(t) != FieldStatus::OutOfText) SetRoughnessUnits(t);

  // Field 26: the viscosity block is read to move past it; pipes keep the
  // Newtonian model.
  viscosity_ = std::make_unique<CViscosityModel>(ctx_ ? ctx_->Units : nullptr);
  {
    const std::string window = w.Window(64);
    int32_t p = 1;
    if (!window.empty()) viscosity_->ParseData(window, p);
    w.pos += p - 1;
    viscosity_->SetViscosityModel(0);
  }

  // Fields 27 to 32.
  i16 = geometry_;
  if (ReadOk(w.Int(i16))) SetGeometry(i16);
  if (w.Text(t) != FieldStatus::OutOfText) Material = DecodeFieldCommas(t);
  if (w.Text(t) != FieldStatus::OutOfText) Size = DecodeFieldCommas(t);
  if (w.Text(t) != FieldStatus::OutOfText) MaterialType = DecodeFieldCommas(t);
  if (Material == "Steel" && MaterialType.size() > 1 && MaterialType.back() == 'S' && MaterialType.front() != 'X') {
    Material = "Stainless Steel";
    MaterialType.pop_back();
  }
  w.Single(Losses);
  {
    std::string s;
    const int16_t st = w.Text(s, false);
    if (st != FieldStatus::OutOfText) {
      const std::string prefix = ctx_ ? ctx_->AddLossVer : std::string("06 ");
      if (s.size() < prefix.size()) {
        SetPipeLossString("");
      } else {
        bool converted = false;
        if (s.compare(0, 3, "06 ") == 0) {
          s = s.substr(3);
        } else if (s.compare(0, 3, "05 ") == 0) {
          s = ConvertLossStringFrom05(s.substr(3));
          converted = true;
        } else {
          s = ConvertLossStringFrom05(ConvertLossStringTo05(s));
          converted = true;
        }
        if (converted && Losses > 0.0f && !IsSpecified(s)) s = "800:1:" + SingleToFileText(Losses) + ":-1";
        SetPipeLossString(IsSpecified(s) ? TrimSpaces(s) : std::string());
      }
    }
  }

  // Fields 33 to 52.
  w.Single(DesignFactor);
  w.Single(DesignFactorLosses);
  w.Int(InitialFlowType);
  w.Double(InitialFlow);
  if (w.Text(t) != FieldStatus::OutOfText) InitialFlowUnits = t;
  w.Int(FluidType);
  if (w.Text(t) != FieldStatus::OutOfText) Fluidname = t == "None" ? std::string() : t;
  if (FluidType > 1 && FluidType < 5) {
    w.Single(FluidPressure);
    if (w.Text(t) != FieldStatus::OutOfText) FluidPressureUnits = t == "None" ? std::string() : t;
  }
  w.Single(FluidTemperature);
  if (w.Text(t) != FieldStatus::OutOfText) FluidTemperatureUnits = t == "None" ? std::string() : t;
  w.Single(FluidDensity);
  if (w.Text(t) != FieldStatus::OutOfText) FluidDensityUnits = t;
  w.Single(FluidViscosity);
  if (w.Text(t) != FieldStatus::OutOfText) FluidViscosityUnits = t;
  w.Single(FluidVaporPressure);
  if (w.Text(t) != FieldStatus::OutOfText) FluidVaporPressureUnits = t;
  i16 = specialCondition_;
  if (ReadOk(w.Int(i16))) SetSpecialCondition(i16);
  w.Int(ModelStatus);
  if (w.Text(t) != FieldStatus::OutOfText) PipeClosedBy = t == "None" ? std::string() : t;

  // Fields 53 to 65.
  w.Int(WorkspaceID);
  w.Single(LabelX);
  w.Single(LabelY);
  w.Single(VRLabelX);
  w.Single(VRLabelY);
  w.Int(ShowNameNum);
  w.Int(ShowOnWorkspace);
  w.Int(ShowInModelData);
  w.Int(ShowInOutput);
  w.Int(ShowOnVR);
  w.Long(PipeColor);
  w.Int(PipeStyle);
  w.Int(PipeThickness);
  if (convertFromVer == 2.0f) {
    PipeColor = -1;
    PipeStyle = -1;
    PipeThickness = -1;
  }

  // Fields 66 to 72.
  i16 = heatTransferModel_;
  if (ReadOk(w.Int(i16))) SetHeatTransferModel(i16);
  f = u_;
  if (ReadOk(w.Single(f))) SetU(f);
  if (w.Text(t) != FieldStatus::OutOfText) SetU_Units(t);
  w.Int(Internal_hc);
  f = ambientTemperature_;
  if (ReadOk(w.Single(f))) SetAmbientTemperature(f);
  if (w.Text(t) != FieldStatus::OutOfText) SetAmbientTemperatureUnits(t);
  w.Single(HTAreaRatio);
  if (!(HTAreaRatio > 0.0f)) HTAreaRatio = 1.0f;

  // Design limits.
  int16_t d = 0;
  w.Int(d);
  ClearAllDesignLimits();
  for (int i = 1; i <= d; ++i) {
    int16_t param = 0, minMax = 0;
    float value = 0.0f;
    std::string units;
    if (!Present(w.Int(param))) break;
    w.Int(minMax);
    w.Single(value);
    w.Text(units);
    AddDesignLimit(param, minMax, value, units);
  }

  // Notes, taken by length.  The length is read as a 32-bit number so that
  // notes of any length come back whole.
  {
    int32_t len = 0;
    w.Long(len);
    const auto remaining = static_cast<int64_t>(dataString.size()) - (w.pos - 1);
    if (len < 1 || len > remaining) {
      w.pos += 1;
    } else {
      Notes = dataString.substr(static_cast<size_t>(w.pos - 1), static_cast<size_t>(len));
      w.pos += len + 1;
    }
  }

  // Fields 77 to 89.
  w.Single(DesignFactorHeatTransfer);
  w.Bool(WSLabelDefaultLocation);
  if (w.Text(t) != FieldStatus::OutOfText) WSLabelFontName = t;
  w.Single(WSLabelFontSize);
  w.Int(WSLabelFontBold);
  w.Int(WSLabelFontItalic);
  if (WSLabelFontName == "None") {
    const PipePreferences prefs = ctx_ ? ctx_->Prefs : PipePreferences{};
    WSLabelFontName = prefs.LabelFontName;
    WSLabelFontSize = prefs.LabelFontSize;
    WSLabelFontBold = prefs.LabelFontBold;
    WSLabelFontItalic = prefs.LabelFontItalic;
  }
  w.Long(WSLabelColor);
  if (WSLabelColor < 0) WSLabelColor = ctx_ ? ctx_->Prefs.PipeLabelColor : 0;
  w.Int(OptimizeFlag);
  if (OptimizeFlag == 4 || OptimizeFlag == -1) OptimizeFlag = 5;
  if (w.Text(t) != FieldStatus::OutOfText) SetPipeSizeRangeName(DecodeFieldCommas(t));
  w.Int(linkData_);
  int16_t c = 0;
  w.Int(c);
  for (int i = 1; i <= c; ++i) {
    if (!Present(w.Text(t))) break;
    AddConstraint(DecodeFieldCommas(t));
  }
  w.Single(StaticBoundaryAngle);

  // Heat-transfer settings and layers.
  bool field92Read = false;
  if (current) {
    if (w.Text(t) != FieldStatus::OutOfText) ConductivityUnits = t;
    std::string tu = "None";
    w.Text(tu);
    SetThicknessUnits(tu);
    field92Read = ReadOk(w.Int(ResistanceGeometry));
  }
  ClearHTResistance(0);
  if (!current) {
    ConvertOldHeatTransfer();
  } else if (field92Read) {
    int16_t h = 0;
    w.Int(h);
    for (int i = 1; i <= h; ++i) {
      const std::string window = w.Window(16);
      if (window.empty()) break;
      auto layer = std::make_unique<CHTResistance>(ctx_ ? ctx_->Units : nullptr);
      int32_t p = 1;
      layer->ParseData(window, p);
      w.pos += p - 1;
      const int16_t slot = layer->ResistanceType;
      if (slot >= 0 && slot <= 6) layers_[static_cast<size_t>(slot)] = std::move(layer);
    }
  }
  if (current) {
    int16_t pairs = 0;
    w.Int(pairs);
    for (int i = 1; i <= pairs; ++i) {
      if (!Present(w.Text(t))) break;
      int32_t ignored = 0;
      w.Long(ignored);
    }
    if (w.Text(t) != FieldStatus::OutOfText) PipeCostDBDesc = DecodeFieldCommas(t);
    if (w.Text(t) != FieldStatus::OutOfText) AddLossCostDBDesc = DecodeFieldCommas(t);
    w.Text(t);
  }

  // Fields 100 to 104.
  w.Single(StaticBoundaryAngleDownstream);
  if (StaticBoundaryAngleDownstream > 0.0f && ctx_) ctx_->StaticPressureEnabled = true;
  w.Int(MomentumMixingLossUpstream);
  if (MomentumMixingLossUpstream == -1 && ctx_) ctx_->StaticPressureEnabled = true;
  w.Single(ScalingFactor);
  w.Int(VozirComponentType);
  i32 = numParallelPipes_;
  w.Long(i32);
  SetNumParallelPipes(i32);

  // Cost databases.
  ClearAllCostDBs();
  int16_t b = 0;
  const int16_t bStatus = w.Int(b);
  for (int i = 1; i <= b; ++i) {
    if (!Present(w.Text(t))) break;
    if (!t.empty()) AddCostDB(DecodeFieldCommas(t));
  }
  if (b <= 0 && !ReadOk(bStatus)) AddCostDB("%ALL%");
  if (costDBs_.empty() && PipeCostDBDesc == "All Cost Databases") {
    AddCostDB("%ALL%");
  } else if (costDBs_.empty() && !PipeCostDBDesc.empty() && PipeCostDBDesc != "NA") {
    AddCostDB(PipeCostDBDesc);
  }
  PipeCostDBDesc = "NA";

  // Cost multipliers.
  int16_t k = 0;
  w.Int(k);
  if (w.Text(t) != FieldStatus::OutOfText && !t.empty()) costMultUnits_ = t;
  for (int i = 1; i <= k; ++i) {
    int32_t type = 0;
    float value = 0.0f;
    // A type that is not a whole number is read past (status 2); only the
    // end of the line ends the list.
    if (w.Long(type) == FieldStatus::OutOfText) break;
    w.Single(value);
    StoreCostMult(type, value);
  }

  // Fields 110 to 114.
  w.Int(NumService);
  if (w.Text(t) != FieldStatus::OutOfText) ServiceUnits = t;
  w.Single(ServiceStart);
  w.Single(ServiceEnd);
  w.Int(ZeroCostIfOptIsInitial);

  // Derived values.  The diameter setters above converted the inner
  // diameter with the geometry the pipe had before the record's geometry
  // was read; a pipe that is read again and again (the scratch pipe) would
  // keep the diameter of the previous record's geometry.
  if (geometry_ == PipeGeometry::CylindricalPipe || geometry_ == PipeGeometry::HelicalTube) UpdateDimensionsFeet();
  SetThicknessUnits(thicknessUnits_);
  SetU_Units(uUnits_);
  hold.Release();
  UpdateFlowGeometry(0, false);
  LoadWallThicknessDefault(0);
  UpdateConvectionCoefficients(0);
  UpdateHTResistanceOrder();
  // The fittings K was taken when field 32 was read, at the diameter the
  // pipe had then (for a duct, annulus or noncylindrical pipe not yet its
  // own); the geometry update above does not refresh it for a pipe outside
  // the model's table.  Take it again at the diameter just computed.
  if (!pipeLossString_.empty()) UpdateLossK(0);
  if (gather) gather->Finish();
}

void CPipe::ConvertOldHeatTransfer() {
  for (int i = 1; i <= 6; ++i) {
    layers_[static_cast<size_t>(i)]->ResistanceType = i;
    layers_[static_cast<size_t>(i)]->Applied = false;
  }
  CHTResistance& l1 = *layers_[1];
  CHTResistance& l6 = *layers_[6];
  l6.Applied = true;
  l6.ConvectionCoeff = u_;
  if (Internal_hc == -1) {
    l1.Applied = true;
    l1.ConvectionCoeff = -1.0f;
    l1.ConductivitySourceType = 1;
    l1.HTAreaRatio = HTAreaRatio;
  } else {
    l1.ConductivitySourceType = 1;
    l1.Applied = false;
    l6.HTAreaRatio = HTAreaRatio;
  }
  HTAreaRatio = 1.0f;
  SetU(-1.0f);
  Internal_hc = 0;
  if (!IsSpecified(ConductivityUnits) && ctx_) ConductivityUnits = ctx_->PreferredUnit(UnitFamilyIndex::Conductivity);
  if (!IsSpecified(thicknessUnits_) && ctx_) SetThicknessUnits(ctx_->PreferredUnit(UnitFamilyIndex::Diameter));
}

void CPipe::NoteDamagedRecord(const std::string& what) const {
  // Only a program with its services set up keeps a trace file; a pipe of a
  // bare context (tests, tools) has nowhere to write it.
  if (!ctx_ || !ctx_->App || !ctx_->App->System) return;
  WriteDebugLine(*ctx_->App, "The record of " + PipeObjectName(number_, name_) + " " + what);
}

void CPipe::RepairVertices() {
  static PipeWorkspaceHooks defaults;
  PipeWorkspaceHooks& ws = ctx_ && ctx_->Workspace ? *ctx_->Workspace : defaults;
  const float w = ws.PipeToolIconWidth();
  const int16_t n = NumVerticies();
  if (n == 1) {
    AddVertex(0, ws.SnapToGridX(Xwksp(1) + w, 0.0f), ws.SnapToGridY(Ywksp(1) + w, 0.0f), 0.0f);
    UpdateLabel(true);
    if (PipeIndex > 0) ws.UpdatePipeLabel(PipeIndex);
    return;
  }
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (Xwksp(i) != Xwksp(j) || Ywksp(i) != Ywksp(j)) continue;
      for (int k = 1; k <= 10 && Xwksp(j) == Xwksp(i); ++k)
        SetXwksp(j, ws.SnapToGridX(Xwksp(j) + static_cast<float>(k) * w, 0.0f));
      for (int k = 1; k <= 10 && Ywksp(j) == Ywksp(i); ++k)
        SetYwksp(j, ws.SnapToGridY(Ywksp(j) + static_cast<float>(k) * w, 0.0f));
    }
  }
}

}  // namespace korvi

namespace korvi {

std::string RebuildPipeRecord(PipeModelContext& context, const std::string& line, float version) {
  CPipe temp(&context);
  temp.ThisIsATempObj = true;
  temp.ParseData(line, version);
  return temp.BuildData();
}

}  // namespace korvi
