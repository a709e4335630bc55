#pragma once
//! \brief The pipe material library tree: materials (CPipeMaterial) hold
//! their nominal sizes (CPipeSize), sizes hold their types or schedules
//! (CPipeType).  A type gives the inner (or hydraulic) diameter, the two
//! cross-section dimensions of non-cylindrical geometries and the wall
//! thickness; every level carries friction and insulation data sets
//! (CMstItem); a material carries its physical properties.
//!
//! Names of sizes and of types are compared ignoring letter case, both when
//! a child is added (an existing child of that name is returned, so two
//! names differing only in case never become two children) and when one is
//! looked up.
//! Lists keep insertion order; deletion moves the later items up.  Items keep
//! copies of their owners' names and geometry, never a reference to them.
//!
//! Each item also writes its record line (BuildData), the comma-separated
//! line of the "[Pipe Material List]" section of a database file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/containers/one_based.h"
#include "model/pipe_library/mst_item.h"
#include "model/pipe_library/physical_properties.h"

namespace korvi {

class CPipeType : public CMstItem {
 public:
  explicit CPipeType(const PipeLibraryServices* services = nullptr) : CMstItem(services) {}

  std::string Name;
  std::string MaterialName;
  std::string SizeName;
  int16_t MaterialGeometry = 0;
  //! Inner diameter in IDUnits; the hydraulic diameter for geometries 1 to 4.
  float ID = -1;
  std::string IDUnits = "None";
  //! First cross-section dimension (outer pipe ID, flow area, coil diameter
  //! or duct width by geometry) in NonCylinder1Units.
  float NonCylinder1 = 0;
  std::string NonCylinder1Units;
  //! Second dimension (inner pipe OD, wetted perimeter or duct height).
  float NonCylinder2 = 0;
  std::string NonCylinder2Units;

  //! Wall thickness in WallThicknessUnits.
  float WallThickness() const { return wallThickness_; }
  void SetWallThickness(float value);
  const std::string& WallThicknessUnits() const { return wallThicknessUnits_; }
  void SetWallThicknessUnits(std::string units);
  //! Cached wall thickness [ft]; 0 when the units are not specified.
  float WallThicknessFeet() const { return wallThicknessFeet_; }

  //! Description + " (" + insulation material + ")" of the default insulation
  //! set, or the bare default when it names no set.
  std::string InsulationDataSetAndDatabaseDefault() const;
  //! Every insulation set as description + " (" + material + ")", sorted by
  //! character code and joined by "|"; empty without sets.
  std::string InsulationComboString() const;

  //! The type's record line for database \p buildDB and origin \p originMST
  //! (-1 for any); empty when it carries neither data sets nor dimensions of
  //! its own for that database.
  std::string BuildData(int16_t buildDB, int16_t originMST);

  int16_t DataStructureLevel() const override { return 2; }

 protected:
  bool LineLevel(const std::string& f3, const std::string& f4, int16_t& level) const override;
  void ForEachChild(const std::function<void(CMstItem&)>&) override {}

 private:
  void UpdateWallThicknessFeet();
  float wallThickness_ = 0;
  std::string wallThicknessUnits_ = "None";
  float wallThicknessFeet_ = 0;
};

class CPipeSize : public CMstItem {
 public:
  explicit CPipeSize(const PipeLibraryServices* services = nullptr) : CMstItem(services) {}

  std::string Name;
  std::string MaterialName;
  int16_t MaterialGeometry = 0;

  //! Sets the name and the SizeName of every type.
  void Rename(std::string newName);
  int16_t NumTypes() const { return static_cast<int16_t>(types_.Count()); }
  //! The type at that position; nullptr outside 1 to NumTypes().
  CPipeType* PipeType(int16_t i);
  const CPipeType* PipeType(int16_t i) const;
  //! Puts \p type at position \p i; ignored outside 1 to NumTypes().
  void SetPipeType(int16_t i, CPipeType type);
  //! Position of the type of that name (letter case ignored), appended (with
  //! its size's data sets) when new.
  int16_t AddNewType(std::string_view typeName);
  //! Removes the type at that position; nothing outside 1 to NumTypes().
  void DeleteType(int16_t i);
  //! Removes the first type of exactly that name unless it came from another
  //! database than \p sourceDB (-1: any); True when removed.
  bool RemoveType(std::string_view typeName, int16_t sourceDB);
  //! First type matching ignoring case, "STD", "XS", "XXS" matching their
  //! schedule groups; 0 when none.
  int16_t GetTypeIndex(std::string_view typeName) const;

  std::string BuildData(int16_t buildDB, int16_t originMST);
  int16_t DataStructureLevel() const override { return 1; }
  void SetServicesDeep(const PipeLibraryServices* services);

 protected:
  bool LineLevel(const std::string& f3, const std::string& f4, int16_t& level) const override;
  void ForEachChild(const std::function<void(CMstItem&)>& fn) override;

 private:
  OneBased<CPipeType> types_;
};

class CPipeMaterial : public CMstItem, public PhysicalProperties {
 public:
  explicit CPipeMaterial(const PipeLibraryServices* services = nullptr)
      : CMstItem(services), PhysicalProperties(5) {}

  std::string Name;
  //! Cross-section geometry code (PipeGeometry).
  int16_t Geometry = 0;
  //! Version of the physical-property block; never changed.
  int16_t PropertyVersion() const { return 1; }

  //! Sets the name and the MaterialName of every size and type.
  void Rename(std::string newName);
  int16_t NumSizes() const { return static_cast<int16_t>(sizes_.Count()); }
  CPipeSize* PipeSize(int16_t i);
  const CPipeSize* PipeSize(int16_t i) const;
  void SetPipeSize(int16_t i, CPipeSize size);
  //! Position of the size of that name (letter case ignored), appended (with
  //! the material's data sets of every database) when new.
  int16_t AddNewSize(std::string_view sizeName);
  void DeleteSize(int16_t i);
  //! Removes the size's types of \p sourceDB, then the size itself unless it
  //! came from another database; True when the size was removed.
  bool RemoveSize(std::string_view sizeName, int16_t sourceDB);
  //! First size whose name equals ignoring case; 0 when none.
  int16_t GetSizeIndex(std::string_view sizeName) const;

  //! Reads the physical-property block of a material line by the merge rule;
  //! size and type lines and lines without the block change nothing.
  void ParsePhysicalProperties(std::string_view line, int16_t sourceDB);

  //! The material's record line; empty when it carries no data set for
  //! these filters, unless it is the material's own database, origin 0, and
  //! the material holds physical-property data.
  std::string BuildData(int16_t buildDB, int16_t originMST);
  //! Appends the non-empty record lines of the material, then of its sizes,
  //! then of each size's types, for database \p sourceDB.
  void PrintAllElements(std::vector<std::string>& out, int16_t sourceDB);
  //! Number of lines PrintAllElements writes for \p sourceDB.
  int16_t CountDBLines(int16_t sourceDB);

  int16_t DataStructureLevel() const override { return 0; }
  void SetServicesDeep(const PipeLibraryServices* services);

 protected:
  bool LineLevel(const std::string& f3, const std::string& f4, int16_t& level) const override;
  void ForEachChild(const std::function<void(CMstItem&)>& fn) override;

 private:
  OneBased<CPipeSize> sizes_;
};

}  // namespace korvi
