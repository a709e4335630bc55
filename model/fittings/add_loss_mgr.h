#pragma once
//! \class korvi::CAddLossMgr
//! \brief A fittings and losses library: it owns its items (CAddLoss) and
//! the seven category objects, finds items by ID and by library index,
//! adds items from record lines, deletes them, picks IDs for new items,
//! gives the texts of the code tables, reads one entry of a pipe loss string,
//! and keeps the used-fittings registry of a model.
//!
//! Library indexes are positions 1..count() in order of addition; they move
//! down by one when an item before them is deleted.  IDs never change, so
//! whoever keeps a library index across a change of the library checks it
//! against the ID (ResolveIndex) - Revision() tells that a change happened.
//!
//! The program-wide library FittingLossLibrary is filled by the database
//! reader (files/databases/additional_losses_section.h).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/containers/chained_array.h"
#include "common/containers/one_based.h"
#include "model/fittings/add_loss.h"
#include "model/fittings/add_loss_category.h"

namespace korvi {

struct AppContext;
class FittingPipeView;
class TextInputFile;
class UnitConversionView;

//! What the used-fittings registry needs of the rest of the program: the
//! scenario tree, the pipes, the database files and the conflict question.
class UsedLossEnvironment {
 public:
  virtual ~UsedLossEnvironment() = default;
  virtual int16_t NumScenarios() const = 0;
  //! Full path of the scenario at 1..NumScenarios(); empty outside.
  virtual std::string ScenarioFullPath(int16_t position) const = 0;
  //! Position of the first scenario with that full path (exact); 0 when none.
  virtual int16_t GetScenarioIndex(const std::string& path) const = 0;
  //! Full path of the current scenario.
  virtual std::string CurrentPathName() const = 0;
  //! The model's pipes; null when there are none.
  virtual const FittingPipeView* Pipes() const = 0;
  //! Shows the conflict dialog (caption, explanation, option texts, first
  //! option preselected, no Cancel, no remember box, after a beep) and returns
  //! the 0-based option chosen, -1 when the dialog was closed without one.
  virtual int16_t AskOption(const std::string& caption, const std::string& explanation,
                            const std::vector<std::string>& options) = 0;
  //! Puts \p record in place of the line of item \p lossID in database
  //! \p dbNumber's file in one rewrite (ReplaceAddLossInDatabase of the
  //! database files).  False when the file could not be written: it is then
  //! unchanged and the user has been told why.
  virtual bool ReplaceAddLossInDatabase(int16_t dbNumber, int32_t lossID, const std::string& record) = 0;
};

//! One entry of a pipe loss string as ParseLossString reads it.
struct LossStringEntry {
  int32_t LossCategory = 0;
  int32_t RefNumber = -1;
  int16_t LocalQuantity = 0;
  float LocalAngle = 0.0f;
  float LocalAreaRatio = 0.0f;
  int32_t LossIndex = 0;
};

class CAddLossMgr {
 public:
  //! \p units converts the diameter tables of items read from record lines
  //! into feet (a table may be held in inches, millimetres, ...); a library
  //! never exists without it.  It must outlive the library.  \p app gives
  //! the message title and the message service for GetNewID (no message
  //! when null).
  explicit CAddLossMgr(const UnitConversionView& units, const AppContext* app = nullptr);
  ~CAddLossMgr();
  CAddLossMgr(const CAddLossMgr&) = delete;
  CAddLossMgr& operator=(const CAddLossMgr&) = delete;

  void SetUnits(const UnitConversionView& units) { units_ = &units; }
  const UnitConversionView& Units() const { return *units_; }
  void SetAppContext(const AppContext* app) { app_ = app; }

  //! Version prefix of a loss string in the pipe record ("06 ").
  const std::string& addLossVer() const { return addLossVer_; }
  void SetaddLossVer(std::string v) { addLossVer_ = std::move(v); }

  //! Removes every item and replaces the categories by new empty ones
  //! (without their link until SetCategoryParentMgr).
  void ClearDBLossItems();
  std::string GetAddLossItemTextFromRef(int32_t lossID, int16_t displayType, bool showSourceLetter) const;
  //! First category 0..7 whose text equals \p catText exactly; 1 when none.
  int32_t GetAddLossCatIndexFromText(std::string_view catText) const;
  //! Links the seven categories to \p localMgr (normally the library itself).
  void SetCategoryParentMgr(const CAddLossMgr* localMgr);
  //! Builds the type tables of every category whose NumTypes() is 0.
  void SetupAddLossInfo();
  //! The category object 1..7; null otherwise.
  CAddLossCategory* AddLossCategory(int16_t catIndex);
  const CAddLossCategory* AddLossCategory(int16_t catIndex) const;
  //! Removes the item at \p lossIndex; later items move down one position.
  void DeleteAddLossItem(int32_t lossIndex);
  int32_t GetAddLossCatFromRef(int32_t lossID) const;
  std::string GetAddLossCatText(int32_t category, int32_t refNum) const;
  std::string GetAddLossCatTextFromRef(int32_t lossID) const;
  std::string GetGeometryTextFromNumber(int32_t localGeom) const;
  std::string GetLossModelTextFromNumber(int32_t lossModel) const;
  std::string GetSourceLetterFromNumber(int32_t sourceNum) const;
  std::string GetSourceTextFromNumber(int32_t sourceNum) const;
  std::string GetSpecialTypeTextFrom(int32_t lossID) const;
  //! A free ID in the category's range, or -1 after the message "Error
  //! obtaining an unique ID for the new loss. ..." when none is free.  An ID
  //! is free when no item of the library has it and \p takenElsewhere (when
  //! given) does not claim it: the IDs of databases that are not connected.
  int32_t GetNewID(int16_t category, const std::function<bool(int32_t)>& takenElsewhere = {});
  //! Adds an item from a record line read from \p startPos; its library
  //! index, or 0 when an item with its ID is already there.
  int32_t ParseDatabaseLineAndAdd(std::string_view dataString, int32_t startPos);
  //! The item at a library index; null outside 1..count().
  CAddLoss* AddLossItem(int32_t listIndex);
  const CAddLoss* AddLossItem(int32_t listIndex) const;
  int32_t count() const { return static_cast<int32_t>(items_.Count()); }
  //! Library index of the first item with that ID; 0 when none.
  int32_t GetAddLossIndex(int32_t lossID) const;
  //! Reads one entry of a pipe loss string from \p iPos (see LossStringEntry);
  //! blanks beyond the one that separates two entries are passed over.
  void ParseLossString(int32_t& iPos, std::string_view lossString, int32_t& lossCategory, int32_t& refNumber,
                       int16_t& localQuantity, float& localAngle, float& localAreaRatio, int32_t& lossIndex) const;

  // ---- keeping indexes tied to IDs ----
  //! Grows by one at every change of the item list (add, delete, clear) and
  //! at NotifyItemChanged; a holder of library indexes compares it.
  uint64_t Revision() const { return revision_; }
  //! Called by whoever changes an item's fields in place (the editor).
  void NotifyItemChanged() {
    ++revision_;
    idIndexDirty_ = true;
  }
  //! \p lossIndex when the item there has ID \p lossID; otherwise the index
  //! of that ID now (0 when the library has no such item).
  int32_t ResolveIndex(int32_t lossIndex, int32_t lossID) const;

  //! Random source of GetNewID (a uniform number in [0, 1)); seeded from the
  //! clock by default.
  void SetRandomSource(std::function<double()> source) { random_ = std::move(source); }

  // ---- used-fittings registry ----
  int16_t NumUsedLosses() const { return static_cast<int16_t>(usedIDs_.size()); }
  //! Records which user items the pipes of the current scenario use.
  void UpdateUsedLosses(UsedLossEnvironment& env);
  //! Drops entries without scenario paths, then returns the section lines
  //! (empty line, header, count, item lines); nothing when no entry is left.
  std::vector<std::string> WriteUsedLosses(UsedLossEnvironment& env);
  //! Empties the registry, then reads the section from \p file when present.
  void ReadUsedLosses(TextInputFile& file, UsedLossEnvironment& env);
  //! Appends one entry from an item line of the section.
  void ParseUsedLoss(std::string_view dataLine, UsedLossEnvironment& env);
  //! Entry data (1-based; 0 / empty outside).
  int32_t UsedLossID(int32_t entry) const;
  //! Library index of the entry's item, found again by its ID when the
  //! library has changed; 0 when no item is linked.
  int32_t UsedLossListIndex(int32_t entry) const;
  //! Scenario paths recorded for an ID, in order.
  std::vector<std::string> UsedLossPaths(int32_t lossID) const;

 private:
  void CreateCategories();
  void PurgeUsedLosses(bool clearAll);
  int32_t FindUsedLoss(int32_t lossID, int32_t& entry) const;
  void AppendUsedEntry(int32_t lossID, int32_t lossIndex);

  const UnitConversionView* units_;  // never null
  const AppContext* app_ = nullptr;
  std::string addLossVer_ = "06 ";
  OneBased<std::unique_ptr<CAddLoss>> items_;
  std::array<std::unique_ptr<CAddLossCategory>, 7> categories_;
  uint64_t revision_ = 0;
  std::function<double()> random_;
  // ID look-up cache: first library index of each ID; rebuilt when dirty.
  mutable std::unordered_map<int32_t, int32_t> idIndex_;
  mutable bool idIndexDirty_ = false;
  void RebuildIdIndex() const;

  std::vector<int32_t> usedIDs_;
  std::vector<int32_t> usedListIndex_;
  std::vector<int16_t> usedMarks_;
  std::unique_ptr<CChainedArray> usedScenarios_;
};

}  // namespace korvi
