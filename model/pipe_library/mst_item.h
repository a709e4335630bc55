#pragma once
//! \brief What the three levels of the pipe material tree (material, size,
//! type) share: the database that supplied the item, and its friction and
//! insulation data sets with their defaults.
//!
//! A data set given to an item is handed on to every item below it that
//! exists at that moment; each copy records the level of the record line that
//! brought it (its origin) and the database of that line.  Sets are found by
//! description with exact, case-sensitive comparison; an item never holds two
//! sets of the same description.  Positions are 1-based; a property read at a
//! position outside 1 to the count throws std::out_of_range.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/containers/one_based.h"
#include "model/pipe_library/pipe_library_services.h"

namespace korvi {

//! One friction data set: a friction model and its value as entered.
struct FrictionDataSet {
  std::string Description;
  int16_t Model = 0;        //!< friction model code 0..9
  float Value = 0;          //!< model parameter in ValueUnits (a length for model 0)
  std::string ValueUnits;
  int16_t SourceDBIndex = 0;  //!< position of the supplying database
  int16_t Origin = 0;         //!< level of the record line that brought it
};

//! One insulation data set: an insulation material and a thickness.
struct InsulationDataSet {
  std::string Description;
  std::string Database;  //!< Name of the insulation material
  float Thickness = 0;   //!< in ThicknessUnits
  std::string ThicknessUnits;
  float ThicknessFeet = 0;  //!< ft; 0 when the units are not specified
  int16_t SourceDBIndex = 0;
  int16_t Origin = 0;
};

//! Field where the insulation block of a record line begins (from field 9
//! and the friction count), and where a material line's physical-property
//! block begins (its block version field).
int InsulationBlockStart(std::string_view line);
int PhysicalPropertyBlockStart(std::string_view line);

class CMstItem {
 public:
  explicit CMstItem(const PipeLibraryServices* services) : services_(services) {}
  virtual ~CMstItem() = default;
  CMstItem(const CMstItem&) = default;
  CMstItem& operator=(const CMstItem&) = default;
  CMstItem(CMstItem&&) noexcept = default;
  CMstItem& operator=(CMstItem&&) noexcept = default;

  //! Position in the connected-database table of the database that supplied
  //! the item; -1 until the database reader assigns it.
  int16_t MSTSourceDBIndex = -1;
  //! Record version of the insulation block; never changed.
  int16_t InsulationVersion() const { return 1; }

  const PipeLibraryServices* Services() const { return services_; }
  void SetServices(const PipeLibraryServices* services);

  //! Level of this item: 0 material, 1 size, 2 type.
  virtual int16_t DataStructureLevel() const = 0;

  // ---------------------------------------------------------------- friction
  //! Reads the friction block of a record line into this item and hands the
  //! line on to the items below.
  void AddFrictionModels(std::string_view line, int16_t sourceDB);
  //! First position of a set of that description from \p sourceDB (any
  //! database when negative); 0 when none.
  int16_t FrictionDataSetIndex(std::string_view name, int16_t sourceDB) const;
  bool IsDuplicateFrictionName(std::string_view name) const;
  //! Count of all sets for a negative \p sourceDB; else of the sets of that
  //! database with that origin (any origin for -1).
  int16_t NumFrictionDataSets(int16_t sourceDB, int16_t origin) const;
  const std::string& FrictionDescription(int16_t i) const { return Friction(i).Description; }
  int16_t FrictionModel(int16_t i) const { return Friction(i).Model; }
  float FrictionValue(int16_t i) const { return Friction(i).Value; }
  const std::string& FrictionValueUnits(int16_t i) const { return Friction(i).ValueUnits; }
  int16_t FrictionSourceDBIndex(int16_t i) const { return Friction(i).SourceDBIndex; }
  int16_t FrictionDataStructureOrigin(int16_t i) const { return Friction(i).Origin; }
  const std::string& FrictionDataSetDefault() const { return frictionDefault_; }
  void SetFrictionDataSetDefault(std::string name) { frictionDefault_ = std::move(name); }
  //! Changes a set here and below; False when \p oldName is not held here or
  //! \p newName is another set's description.
  bool ModifyFrictionDataSet(std::string_view oldName, std::string_view newName, float value,
                             std::string_view units, int16_t model);
  //! Removes a set here and below; True when every item below removed it too.
  bool RemoveFrictionDataSet(std::string_view name, int16_t sourceDB);

  // -------------------------------------------------------------- insulation
  void AddInsulationModels(std::string_view line, int16_t sourceDB);
  //! First position among the sets of \p sourceDB (every set when negative)
  //! whose description, or with \p withMaterialName its description followed
  //! by " (", the insulation material and ")", equals \p name; 0 when none.
  int16_t InsulationDataSetIndex(std::string_view name, int16_t sourceDB, bool withMaterialName) const;
  bool IsDuplicateInsulationName(std::string_view name) const;
  int16_t NumInsulationDataSets(int16_t sourceDB, int16_t origin) const;
  const std::string& InsulationDescription(int16_t i) const { return Insulation(i).Description; }
  const std::string& InsulationDatabase(int16_t i) const { return Insulation(i).Database; }
  float InsulationThickness(int16_t i) const { return Insulation(i).Thickness; }
  const std::string& InsulationThicknessUnits(int16_t i) const { return Insulation(i).ThicknessUnits; }
  float InsulationThicknessFeet(int16_t i) const { return Insulation(i).ThicknessFeet; }
  int16_t InsulationSourceDBIndex(int16_t i) const { return Insulation(i).SourceDBIndex; }
  int16_t InsulationDataStructureOrigin(int16_t i) const { return Insulation(i).Origin; }
  //! " (" + InsulationDatabase(i) + ")".
  std::string InsulationDatabaseNameAppend(int16_t i) const;
  const std::string& InsulationDataSetDefault() const { return insulationDefault_; }
  void SetInsulationDataSetDefault(std::string name) { insulationDefault_ = std::move(name); }
  bool ModifyInsulationDataSet(std::string_view oldName, std::string_view newName, float thickness,
                               std::string_view units, std::string_view material);
  bool RemoveInsulationDataSet(std::string_view name, int16_t sourceDB);

 protected:
  //! Whether a record line with size name \p f3 and type name \p f4 belongs to
  //! this item's data-set readers, and the level it carries.
  virtual bool LineLevel(const std::string& f3, const std::string& f4, int16_t& level) const = 0;
  //! Calls \p fn on every item one level down.
  virtual void ForEachChild(const std::function<void(CMstItem&)>& fn) = 0;

  //! The friction and insulation blocks of this item's record line for the
  //! filters (database, origin; -1 for any), with the counts written.
  std::string BuildDataSetBlocks(int16_t buildDB, int16_t origin, int16_t& nf, int16_t& ni) const;

 private:
  const FrictionDataSet& Friction(int16_t i) const;
  const InsulationDataSet& Insulation(int16_t i) const;
  bool FrictionDataSetExists(std::string_view name, int16_t sourceDB) const {
    return FrictionDataSetIndex(name, sourceDB) != 0;
  }
  bool InsulationDataSetExists(std::string_view name, int16_t sourceDB) const {
    return InsulationDataSetIndex(name, sourceDB, false) != 0;
  }
  void UpdateFrictionDataSetDefault(const std::string& candidate, int16_t level);
  void UpdateInsulationDataSetDefault(const std::string& candidate);
  void UpdateInsulationThicknessFeet(int16_t i);
  //! Decides whether a candidate default replaces the current one; the kinds
  //! come from the source databases of the two sets.
  bool CandidateWins(int16_t currentIndex, int16_t candidateIndex, bool sameKindRule, int16_t level,
                     int16_t heldLevel, bool friction) const;

  const PipeLibraryServices* services_;
  OneBased<FrictionDataSet> friction_;
  std::string frictionDefault_;
  //! Level with which the default was last set (sizes and types); "" counts as 0.
  std::string frictionDefaultOrigin_;
  OneBased<InsulationDataSet> insulation_;
  std::string insulationDefault_;
};

}  // namespace korvi
