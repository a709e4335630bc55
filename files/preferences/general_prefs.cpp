#include "files/preferences/general_prefs.h"

#include "common/files/keyed_reader.h"
#include "common/text/number_conversion.h"

namespace korvi {

namespace {

//! The number form of the settings file: a blank in place of a plus sign,
//! the digits, one trailing blank.
std::string IntText(int v) { return (v < 0 ? std::string() : std::string(" ")) + std::to_string(v) + " "; }

void ReadInt(const KeyedTextReader& keys, const char* key, int16_t& field) {
  int32_t at = 0;
  std::string value, msg;
  keys.GetVariableValue(key, at, value, msg);
  if (at > 0) field = TextToInteger(value);
}

void ReadFlagWord(const KeyedTextReader& keys, const char* key, int16_t& field) {
  int32_t at = 0;
  std::string value, msg;
  keys.GetVariableValue(key, at, value, msg);
  if (at > 0) field = TextToBoolean(value) ? -1 : 0;
}

void ReadList(const KeyedTextReader& keys, const char* countKey, const std::string& itemKey,
              std::vector<std::string>& list) {
  int16_t n = static_cast<int16_t>(list.size());
  ReadInt(keys, countKey, n);
  list.assign(static_cast<size_t>(n < 0 ? 0 : n), std::string());
  for (int16_t i = 1; i <= n; ++i) {
    int32_t at = 0;
    std::string value, msg;
    keys.GetVariableValue(itemKey + std::to_string(i), at, value, msg);
    if (at > 0) list[static_cast<size_t>(i - 1)] = value;
  }
}

}  // namespace

GeneralPrefsRecord GeneralPrefDefaults() { return {}; }

std::vector<std::string> BuildGeneralPrefLines(GeneralPrefsRecord& p) {
  if (p.MaxDataPointsInTables <= 0) p.MaxDataPointsInTables = 5;
  std::vector<std::string> l;
  l.push_back("AutoSave= " + IntText(p.AutoSave));
  l.push_back("AutoSaveTime= " + IntText(p.AutoSaveTime));
  l.push_back("NumberOfBackups= " + IntText(p.NumberOfBackups));
  l.push_back("DefaultFolder= " + p.DefaultFolder);
  l.push_back("NumDefaultFolders= " + IntText(static_cast<int>(p.DefaultFolders.size())));
  for (size_t i = 0; i < p.DefaultFolders.size(); ++i)
    l.push_back("DefaultFolders" + std::to_string(i + 1) + "= " + p.DefaultFolders[i]);
  l.push_back("SaveLastScenario= " + IntText(p.SaveLastScenario));
  l.push_back("PromptForScenario= " + IntText(p.PromptForScenario));
  l.push_back("NumDatabases= " + IntText(static_cast<int>(p.Database.size())));
  for (size_t i = 0; i < p.Database.size(); ++i) l.push_back("Database" + std::to_string(i + 1) + "= " + p.Database[i]);
  l.push_back("NumBackupLocations= " + IntText(static_cast<int>(p.BackupLocation.size())));
  for (size_t i = 0; i < p.BackupLocation.size(); ++i)
    l.push_back("BackupLocation" + std::to_string(i + 1) + "= " + p.BackupLocation[i]);
  l.push_back("TipAtStartUp= " + IntText(p.TipAtStartUp));
  l.push_back("NextTip= " + IntText(p.NextTip));
  l.push_back("MaxDataPointsInTables= " + IntText(p.MaxDataPointsInTables));
  l.push_back("ConfirmClear= " + IntText(p.ConfirmClear));
  l.push_back("Extrapolate= " + IntText(p.Extrapolate));
  l.push_back("ShowStatusBar= " + IntText(p.ShowStatusBar));
  l.push_back("ShowStatusBarObjectInfo= " + IntText(p.ShowStatusBarObjectInfo));
  l.push_back("ShowStatusBarChecklistInfo= " + IntText(p.ShowStatusBarChecklistInfo));
  l.push_back("NumFlashes= " + IntText(p.NumFlashes));
  return l;
}

void ParseGeneralPrefs(const KeyedTextReader& keys, GeneralPrefsRecord& p) {
  ReadInt(keys, "AutoSave", p.AutoSave);
  ReadInt(keys, "AutoSaveTime", p.AutoSaveTime);
  ReadInt(keys, "NumberOfBackups", p.NumberOfBackups);
  {
    int32_t at = 0;
    std::string value, msg;
    keys.GetVariableValue("DefaultFolder", at, value, msg);
    if (at > 0) p.DefaultFolder = value;
  }
  ReadList(keys, "NumDefaultFolders", "DefaultFolders", p.DefaultFolders);
  ReadInt(keys, "SaveLastScenario", p.SaveLastScenario);
  ReadInt(keys, "PromptForScenario", p.PromptForScenario);
  ReadList(keys, "NumDatabases", "Database", p.Database);
  ReadList(keys, "NumBackupLocations", "BackupLocation", p.BackupLocation);
  ReadInt(keys, "TipAtStartUp", p.TipAtStartUp);
  ReadInt(keys, "NextTip", p.NextTip);
  ReadInt(keys, "MaxDataPointsInTables", p.MaxDataPointsInTables);
  ReadInt(keys, "ConfirmClear", p.ConfirmClear);
  ReadInt(keys, "Extrapolate", p.Extrapolate);
  ReadFlagWord(keys, "ShowStatusBar", p.ShowStatusBar);
  ReadFlagWord(keys, "ShowStatusBarObjectInfo", p.ShowStatusBarObjectInfo);
  ReadFlagWord(keys, "ShowStatusBarChecklistInfo", p.ShowStatusBarChecklistInfo);
  ReadInt(keys, "NumFlashes", p.NumFlashes);
  if (p.MaxDataPointsInTables < 1) p.MaxDataPointsInTables = 50;
}

void CAutoSave::SetNumMinuesToAutoSave(int16_t minutes, GeneralPrefsRecord* prefs) {
  if (minutes >= 1 && minutes <= 59) {
    minutes_ = minutes;
    return;
  }
  minutes_ = 10;
  if (prefs) prefs->AutoSaveTime = 10;
}

void ApplyAutoSave(GeneralPrefsRecord& prefs, CAutoSave& timer) {
  if (prefs.AutoSave) {
    timer.SetNumMinuesToAutoSave(prefs.AutoSaveTime, &prefs);
    timer.StartAutoSave();
  } else {
    timer.StopAutoSave();
  }
}

}  // namespace korvi
