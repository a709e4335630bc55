#pragma once
//! \file general_prefs.h
//! \brief The general preferences (GeneralPrefs): automatic saving and
//! backups, the default model folder, database and backup folders, tip of
//! the day, table size, confirmations, status bar contents, flashing of the
//! curve-data button and transient data beyond its last point.  Stored in
//! the "[General Preferences]" section of the settings file.

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

class KeyedTextReader;

struct GeneralPrefsRecord {
  int16_t AutoSave = 0;
  int16_t AutoSaveTime = 10;
  int16_t NumberOfBackups = 1;
  std::string DefaultFolder = "None";
  std::vector<std::string> DefaultFolders;  //!< "DefaultFolders" + n
  int16_t SaveLastScenario = -1;
  int16_t PromptForScenario = -1;
  std::vector<std::string> Database;        //!< "Database" + n
  std::vector<std::string> BackupLocation;  //!< "BackupLocation" + n
  int16_t TipAtStartUp = -1;
  int16_t NextTip = 1;
  int16_t MaxDataPointsInTables = 100;
  int16_t ConfirmClear = -1;
  int16_t Extrapolate = 0;
  int16_t ShowStatusBar = -1;
  int16_t ShowStatusBarObjectInfo = -1;
  int16_t ShowStatusBarChecklistInfo = -1;
  int16_t NumFlashes = 20;

  bool operator==(const GeneralPrefsRecord&) const = default;
};

//! Heading of the section in the settings file.
inline constexpr const char* kGeneralPrefsHeading = "[General Preferences]";

//! The application defaults (LoadGeneralPrefDefaults without the timer).
GeneralPrefsRecord GeneralPrefDefaults();

//! The value lines of the section, in the order the section holds them.
//! A MaxDataPointsInTables of 0 or less is first replaced by 5 in the record.
std::vector<std::string> BuildGeneralPrefLines(GeneralPrefsRecord& prefs);

//! Overlays the record with the keys of the loaded section table; a missing
//! key keeps the current value, a MaxDataPointsInTables below 1 becomes 50.
void ParseGeneralPrefs(const KeyedTextReader& keys, GeneralPrefsRecord& prefs);

//! The automatic save counter (CAutoSave).  The main window's timer calls
//! Increment once a minute while AutoSave is on; at the interval the counter
//! asks for a save through \c Save, which writes a recovery copy (never the
//! user's model, never a dialog: see AutoSaveRecovery in files/model_file.h).
class CAutoSave {
 public:
  int16_t NumMinuesToAutoSave() const { return minutes_; }
  //! 1 to 59 stored; any other value stores 10 and, when \p prefs is given,
  //! sets its AutoSaveTime to 10.
  void SetNumMinuesToAutoSave(int16_t minutes, GeneralPrefsRecord* prefs = nullptr);
  void StartAutoSave() {
    count_ = 0;
    running_ = true;
  }
  void StopAutoSave() {
    count_ = 0;
    running_ = false;
  }
  bool Running() const { return running_; }
  int16_t MinuteCount() const { return count_; }
  //! One minute has passed; at the interval calls \p save and restarts the
  //! count whatever the outcome.  True when a save was asked for.
  template <class SaveFn>
  bool Increment(SaveFn&& save) {
    ++count_;
    if (count_ < minutes_) return false;
    count_ = 0;
    save();
    return true;
  }

 private:
  int16_t minutes_ = 10;
  int16_t count_ = 0;
  bool running_ = false;
};

//! Applies AutoSave and AutoSaveTime of the record to the counter (the
//! step of reading with read mode 0 and of the window's OK).
void ApplyAutoSave(GeneralPrefsRecord& prefs, CAutoSave& timer);

}  // namespace korvi
