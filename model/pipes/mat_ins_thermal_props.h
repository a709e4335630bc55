#pragma once
//! \class korvi::CMatInsThermalProps
//! \brief The conductivity table of one run: for every pipe material and
//! insulation that a convective pipe takes its wall or insulation
//! conductivity from, the thermal-conductivity curve (a polynomial in
//! temperature already in Btu/hr-ft-R, or an X-Y data set in solver units),
//! filled by SetupObj before the run and read through CPipe::WallConductivity.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace korvi {

class CRawDataSet;
class PipeCollection;
class UnitConversionView;

class CMatInsThermalProps {
 public:
  CMatInsThermalProps();
  ~CMatInsThermalProps();

  //! Empties the table and fills the layer data of every convective pipe of
  //! \p pipes; \p rawUnits prepares X-Y data sets (none when null).  Every
  //! pipe's SolverHeatTransferModel is set from its model, except that a
  //! convective pipe without conductivity units is adiabatic for the solver;
  //! the user is told which pipes, once per table object (the refresh before
  //! each design of an optimization does not repeat it).  The model pipes'
  //! own settings are never changed.
  void SetupObj(PipeCollection& pipes, const UnitConversionView* rawUnits = nullptr);
  int16_t Count() const { return static_cast<int16_t>(entries_.size()); }
  //! Conductivity of entry \p index at \p temperatureDegR; 0 when not above 0
  //! or for an index outside the table.
  float Conductivity(int16_t index, float temperatureDegR) const;
  //! First entry with that exact name and kind (0 material, 1 insulation).
  int16_t FindThermalEntry(const std::string& name, int16_t kind) const;
  //! Appends an entry filled from the library; returns its index.
  int16_t AddThermalEntry(const std::string& name, int16_t kind);

  int16_t CurveFitType(int16_t index) const;

 private:
  struct Entry {
    int16_t kind = 0;
    std::string name;
    int16_t curveFitType = 0;
    int16_t numCoefficients = 0;
    float coefficients[5] = {0, 0, 0, 0, 0};
    int16_t temperatureCode = 4;
    std::unique_ptr<CRawDataSet> dataSet;
  };
  PipeCollection* pipes_ = nullptr;
  const UnitConversionView* rawUnits_ = nullptr;
  std::vector<Entry> entries_;
  //! Numbers of the pipes already reported as treated adiabatic.
  std::set<int16_t> reportedAdiabatic_;
};

//! 1 "deg. C", 2 "deg. F", 3 "deg. K", 4 any other (deg. R); ignoring case.
int16_t TemperatureUnitCode(const std::string& unit);
//! A temperature in deg. R expressed in the unit of \p code; 0 outside 1..4.
float TemperatureFromDegR(float degR, int16_t code);

}  // namespace korvi
