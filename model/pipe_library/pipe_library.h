#pragma once
//! \brief The pipe material library and the insulation library of the
//! program: materials at positions 1 to PipeMaterialCount() and insulation
//! materials at 1 to InsulationCount(), merged from every connected database
//! (files/databases/ fills them), with the look-ups by name that pipes,
//! junction windows, cost databases and range sets use.
//!
//! One object, created by the program and passed by reference.  It owns the
//! services its items point to, so it is neither copied nor moved.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/containers/one_based.h"
#include "model/pipe_library/insulation.h"
#include "model/pipe_library/pipe_library_services.h"
#include "model/pipe_library/pipe_material.h"

namespace korvi {

//! Positions of a material, size and type found by name; all 0 when any of
//! the three is missing.
struct MSTIndices {
  int16_t Material = 0;
  int16_t Size = 0;
  int16_t Type = 0;
  bool Found() const { return Material > 0; }
};

class PipeLibrary {
 public:
  //! \p databases and \p units must outlive the library; \p units may be
  //! null (lengths then count as feet).
  PipeLibrary(const DatabaseSourceTypes& databases, const UnitConverter* units);
  PipeLibrary(const PipeLibrary&) = delete;
  PipeLibrary& operator=(const PipeLibrary&) = delete;

  const PipeLibraryServices& Services() const { return services_; }

  // ------------------------------------------------------------- materials
  OneBased<CPipeMaterial> PipeMaterials;
  int16_t PipeMaterialCount() const { return static_cast<int16_t>(PipeMaterials.Count()); }
  //! The material at a position; nullptr outside 1 to the count.
  CPipeMaterial* PipeMaterial(int16_t i);
  const CPipeMaterial* PipeMaterial(int16_t i) const;
  //! Appends a new material bound to the library's services; its position.
  int16_t AppendMaterial(std::string name, int16_t geometry, int16_t sourceDB);
  //! Releases every material.
  void ClearPipeMaterialTable() { PipeMaterials.Clear(); }
  //! First material whose name equals ignoring case; 0 when none.
  int16_t GetPipeMaterialIndex(std::string_view name) const;
  //! Material, size and type by their names (each trimmed).
  MSTIndices GetMSTIndices(std::string_view material, std::string_view size, std::string_view type) const;
  //! The type found by name, or nullptr.
  const CPipeType* FindPipeType(std::string_view material, std::string_view size, std::string_view type) const;
  //! The type's ID in feet; 0 when a name is not found.
  float GetMSTInnerDiameterFeet(std::string_view material, std::string_view size, std::string_view type) const;
  float GetMSTNonCylinderDim1Feet(std::string_view material, std::string_view size, std::string_view type) const;
  float GetMSTNonCylinderDim2Feet(std::string_view material, std::string_view size, std::string_view type) const;
  //! Number of record lines the tree writes for database \p sourceDB.
  int16_t CountMaterialDBLines(int16_t sourceDB);
  //! Every record line of database \p sourceDB, material by material.
  std::vector<std::string> MaterialDBLines(int16_t sourceDB);

  // ----------------------------------------------------------- insulations
  OneBased<CInsulation> Insulations;
  int32_t InsulationCount() const { return static_cast<int32_t>(Insulations.Count()); }
  //! First insulation whose name equals ignoring case; 0 when none.
  int32_t FindInsulationIndex(std::string_view name) const;

 private:
  PipeLibraryServices services_;
};

}  // namespace korvi
