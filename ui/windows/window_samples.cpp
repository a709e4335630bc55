#include "ui/windows/window_samples.h"

#include "common/text/number_format.h"
#include "model/pipe_library/insulation.h"
#include "model/pipe_library/pipe_material.h"
#include "platform/grid.h"
#include "units/unit_codes.h"

namespace korvi::ui {

namespace {

//! A pipe result table of three pipes with a pressure column.
class SampleResultTable : public UnitChangeTables {
 public:
  SampleResultTable() {
    param_.HeaderText = "P Static In (psia)";
    param_.HeaderNoUnits = "P Static In";
    param_.HeaderText2LineFeeds = "P Static\r\nIn\r\n(psia)";
    param_.HeaderText3Lines = "P Static\r\nIn\r\n(psia)";
    param_.Description = "Static pressure at the pipe inlet";
    param_.UnitType = UnitFamilyIndex::Pressure;
    param_.Units = "psia";
    grid_.SetRows(4);
    grid_.SetCols(2);
    grid_.SetTextMatrix(0, 1, param_.HeaderText);
    const char* values[] = {"100.0", "95.5", "N/A"};
    for (int r = 1; r <= 3; ++r) {
      grid_.SetTextMatrix(r, 0, std::to_string(r));
      grid_.SetTextMatrix(r, 1, values[r - 1]);
      grid_.SetRowData(r, r);
    }
  }
  OutputParameterUnits* Parameter(int16_t objType, int16_t, int16_t) override {
    return objType == 2 ? &param_ : nullptr;
  }
  Grid* TableGrid(int16_t objType, int16_t) override { return objType == 2 ? &grid_ : nullptr; }
  int JunctionTabCount() override { return 0; }
  int16_t JunctionTabTag(int) override { return -1; }
  Grid* JunctionGrid(int16_t) override { return nullptr; }
  bool PrepareRowDensity(int, int32_t) override { return false; }
  int FluidPropertyMethod() override { return 1; }
  bool ConcentrationBalance() override { return false; }
  int Digits() override { return 4; }
  bool WrapHeaders() override { return false; }
  int32_t ColumnWidth(Grid&, int32_t, bool) override { return 1200; }
  std::string NotApplicableText() override { return "N/A"; }
  std::string NoSolutionText() override { return "No Solution"; }
  std::string SeeGeneralText() override { return "See General"; }
  std::string SeeLossesText() override { return "See Losses"; }
  std::string FormatValue(double value, double largest, double smallest, int digits) override {
    OutputPrefsRecord prefs;
    return FormatOutputNumber(value, largest, smallest, digits, prefs);
  }
  void UpdateHeaderTexts(OutputParameterUnits& p) override {
    p.HeaderText = p.HeaderNoUnits + " (" + p.Units + ")";
    p.HeaderText2LineFeeds = p.HeaderNoUnits + "\r\n(" + p.Units + ")";
    p.HeaderText3Lines = p.HeaderText2LineFeeds;
  }
  void ArrangeOutputGrids() override {}

 private:
  OutputParameterUnits param_;
  Grid grid_{"GRD_PipeOutput"};
};

//! Keeps the library editor's changes in the library only.
class MemoryItemStore : public AddLossItemStore {
 public:
  explicit MemoryItemStore(CAddLossMgr& lib) : lib_(lib) {}
  int32_t Create(const AddLossEditEntry&) override { return 0; }
  bool Change(int32_t, const AddLossEditEntry&) override { return false; }
  bool Delete(int32_t lossIndex) override {
    lib_.DeleteAddLossItem(lossIndex);
    return true;
  }
  std::string DatabaseDescription(int16_t db) const override { return db == 2 ? "Local User Database" : "Internal"; }
  std::string DatabaseFileName(int16_t db) const override { return db == 2 ? "user.dat" : "internal.dat"; }

 private:
  CAddLossMgr& lib_;
};

class LibraryInsulationStore : public InsulationStore {
 public:
  explicit LibraryInsulationStore(PipeLibrary& lib) : lib_(lib) {}
  int16_t Load(const std::string& name, CInsulation& target) override {
    const int32_t i = lib_.FindInsulationIndex(name);
    if (i <= 0) return 2;
    target = lib_.Insulations[static_cast<size_t>(i)];
    return 0;
  }
  bool Add(CInsulation&) override { return false; }
  bool Change(int16_t, CInsulation&, const std::string&) override { return false; }
  bool Rename(int16_t, const std::string&, const std::string&) override { return false; }
  bool Remove(int16_t, const std::string&) override { return false; }

 private:
  PipeLibrary& lib_;
};

class FixedMaterialStore : public MaterialDatabaseStore {
 public:
  bool WriteLocalUserMaterials() override { return true; }
  void AddMaterialLine(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
  void ReadMaterialList() override {}
};

}  // namespace

WindowSamples::WindowSamples() {
  fittings.SetCategoryParentMgr(&fittings);
  for (const char* line : {"1,100001,1,1,Elbow,Standard,1,90,N,R,-3,30", "1,100002,1,1,Elbow,Standard,1,45,N,R,-3,16",
                           "1,200001,1,2,Gate,None,2,100,N,R,-3,8", "1,200002,0,2,Ball,None,0,0,N,R,1,0.1",
                           "1,300001,1,3,Swing,None,0,0,N,R,-3,100", "1,500001,1,5,Entrance,Sharp,0,0,N,R,1,0.5",
                           "1,700001,0,7,Flange,Slip-On,0,0,N,R,1,0"}) {
    fittings.ParseDatabaseLineAndAdd(line, 1);
  }
  const int16_t steel = pipeLibrary.AppendMaterial("Steel", 0, 2);
  CPipeMaterial& m = *pipeLibrary.PipeMaterial(steel);
  for (const char* size : {"1 inch", "2 inch"}) {
    CPipeSize& s = *m.PipeSize(m.AddNewSize(size));
    for (const char* t : {"STD", "XS"}) {
      CPipeType& type = *s.PipeType(s.AddNewType(t));
      type.ID = size[0] == '1' ? 1.049f : 2.067f;
      type.IDUnits = "inches";
    }
  }
  pipeLibrary.AppendMaterial("Rectangular Duct", 4, 2);
  resultTable = std::make_unique<SampleResultTable>();
  fittingsStore = std::make_unique<MemoryItemStore>(fittings);
  CInsulation wool;
  wool.ParseInsulationData("Wool,1,deg. F,600,0,3,0,lbm/ft3,1,1,8,1,Btu/hr-ft-R,1,2,0.02,3E-05,2,None,1,0,0");
  wool.Name = "Mineral Wool";
  wool.DBSourceNum = 2;
  pipeLibrary.Insulations.Add(wool);
  insulationStore = std::make_unique<LibraryInsulationStore>(pipeLibrary);
  materialStore = std::make_unique<FixedMaterialStore>();
  CPipeMaterial& steelMaterial = *pipeLibrary.PipeMaterial(1);
  steelMaterial.AddFrictionModels("0,Steel,,,,,,,10,Commercial,1,Commercial,0,0.0018,inches,0", 2);
  steelMaterial.SetPropertyUnits(1, "Btu/hr-ft-F");
  steelMaterial.TemperatureUnits = "deg. F";
  steelMaterial.MinTemp = 32;
  steelMaterial.MaxTemp = 600;
  steelMaterial.SetCurveFitType(1, 1);
  steelMaterial.SetNumCurveFitConsts(1, 2);
  steelMaterial.SetCurveFitConstant(1, 0, 27.0f);
  steelMaterial.SetCurveFitConstant(1, 1, -0.01f);
}

WindowSamples& Samples() {
  static WindowSamples samples;
  return samples;
}

}  // namespace korvi::ui
