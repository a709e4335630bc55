// The used-fittings registry of CAddLossMgr: which user items the model's
// pipes use, per scenario, and the "[USER ADDITIONAL LOSSES USED]" section.

#include <string>

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/fittings/add_loss_codes.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/fitting_pipe_view.h"
#include "model/fittings/pipe_add_loss.h"

namespace korvi {

namespace {
constexpr std::string_view kUsedHeader = "[USER ADDITIONAL LOSSES USED]";
constexpr int16_t kMarkNotSeen = 0;
constexpr int16_t kMarkSeen = 1;
constexpr int16_t kMarkDrop = 2;

Variant Key(int32_t id) { return Variant(id); }
}  // namespace

int32_t CAddLossMgr::UsedLossID(int32_t entry) const {
  if (entry < 1 || entry > NumUsedLosses()) return 0;
  return usedIDs_[static_cast<std::size_t>(entry - 1)];
}

int32_t CAddLossMgr::UsedLossListIndex(int32_t entry) const {
  if (entry < 1 || entry > NumUsedLosses()) return 0;
  const int32_t stored = usedListIndex_[static_cast<std::size_t>(entry - 1)];
  // 0 means no item linked; otherwise the entry's item is the one of its ID.
  return stored == 0 ? 0 : ResolveIndex(stored, usedIDs_[static_cast<std::size_t>(entry - 1)]);
}

std::vector<std::string> CAddLossMgr::UsedLossPaths(int32_t lossID) const {
  std::vector<std::string> out;
  const int32_t n = usedScenarios_->GetKeyCount(Key(lossID));
  for (int32_t i = 1; i <= n; ++i) out.push_back(usedScenarios_->GetNthItemForKey(Key(lossID), i).ToText());
  return out;
}

int32_t CAddLossMgr::FindUsedLoss(int32_t lossID, int32_t& entry) const {
  entry = 0;
  for (std::size_t i = 0; i < usedIDs_.size(); ++i) {
    if (usedIDs_[i] == lossID) {
      entry = static_cast<int32_t>(i + 1);
      break;
    }
  }
  return entry;
}

void CAddLossMgr::AppendUsedEntry(int32_t lossID, int32_t lossIndex) {
  usedIDs_.push_back(lossID);
  usedListIndex_.push_back(lossIndex);
  usedMarks_.push_back(kMarkNotSeen);
  usedScenarios_->AddKey(Key(lossID));
}

void CAddLossMgr::PurgeUsedLosses(bool clearAll) {
  if (clearAll) {
    usedIDs_.clear();
    usedListIndex_.clear();
    usedMarks_.clear();
    usedScenarios_ = std::make_unique<CChainedArray>();
    return;
  }
  for (std::size_t i = 0; i < usedIDs_.size(); ++i) {
    if (usedScenarios_->GetKeyCount(Key(usedIDs_[i])) == 0) {
      usedMarks_[i] = kMarkDrop;
      usedScenarios_->RemoveKey(Key(usedIDs_[i]));
    } else {
      usedMarks_[i] = kMarkNotSeen;
    }
  }
  for (std::size_t i = usedIDs_.size(); i-- > 0;) {
    if (usedMarks_[i] != kMarkDrop) continue;
    usedIDs_.erase(usedIDs_.begin() + static_cast<std::ptrdiff_t>(i));
    usedListIndex_.erase(usedListIndex_.begin() + static_cast<std::ptrdiff_t>(i));
    usedMarks_.erase(usedMarks_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void CAddLossMgr::UpdateUsedLosses(UsedLossEnvironment& env) {
  for (int16_t& m : usedMarks_) m = kMarkNotSeen;
  const std::string current = env.CurrentPathName();
  const FittingPipeView* pipes = env.Pipes();
  const int16_t pipeCount = pipes ? pipes->PipeCount() : 0;
  for (int p = 1; p <= pipeCount; ++p) {
    const CPipeAddLoss* list = pipes->AddLossObj(p);
    if (list == nullptr) continue;
    for (int k = 1; k <= list->NumAddLosses(); ++k) {
      const int32_t index = list->LossIndex(k);
      if (index < 1) continue;
      const CAddLoss* item = AddLossItem(index);
      if (item == nullptr || (item->Source != fittings::LossSource::JunctionDatabase &&
                              item->Source != fittings::LossSource::UserDefined))
        continue;
      const int32_t id = list->LossID(k);
      int32_t entry = 0;
      if (FindUsedLoss(id, entry) == 0) {
        AppendUsedEntry(id, index);
        entry = NumUsedLosses();
      }
      auto e = static_cast<std::size_t>(entry - 1);
      if (usedMarks_[e] == kMarkNotSeen) {
        usedScenarios_->AddItem(Key(id), Variant(current), false);
        usedMarks_[e] = kMarkSeen;
      }
    }
  }
  for (std::size_t i = 0; i < usedIDs_.size(); ++i)
    if (usedMarks_[i] == kMarkNotSeen)
      usedScenarios_->RemoveItem(Key(usedIDs_[i]), Variant(current), CChainedArray::kRemoveFirst);
}

std::vector<std::string> CAddLossMgr::WriteUsedLosses(UsedLossEnvironment& env) {
  PurgeUsedLosses(false);
  // Each entry's item is found by its ID: library indexes move when the
  // library changes after the entry was made.  An entry whose item is gone
  // cannot carry a record and is left out.
  std::vector<std::string> itemLines;
  for (std::size_t i = 0; i < usedIDs_.size(); ++i) {
    const int32_t id = usedIDs_[i];
    const int32_t index = ResolveIndex(usedListIndex_[i], id);
    const CAddLoss* item = AddLossItem(index);
    if (item == nullptr) continue;
    usedListIndex_[i] = index;
    std::string line = IntegerToText(id);
    const int32_t s = usedScenarios_->GetKeyCount(Key(id));
    line += "," + IntegerToText(s);
    for (int32_t n = 1; n <= s; ++n) {
      const std::string path = usedScenarios_->GetNthItemForKey(Key(id), n).ToText();
      line += "," + IntegerToText(env.GetScenarioIndex(path));
    }
    line += "," + item->BuildData();
    itemLines.push_back(std::move(line));
  }
  if (itemLines.empty()) return {};
  std::vector<std::string> out{"", std::string(kUsedHeader), "Number= " + IntegerToText(itemLines.size())};
  out.insert(out.end(), itemLines.begin(), itemLines.end());
  return out;
}

void CAddLossMgr::ReadUsedLosses(TextInputFile& file, UsedLossEnvironment& env) {
  PurgeUsedLosses(true);
  int16_t status = 0;
  FindLineInFile(file, kUsedHeader, status, false, false);
  if (status != FindStatus::Found) return;
  int16_t n = 0;
  ReadIntegerKeyLine(file, "Number", n, status, false);
  if (status != 0) return;
  for (int i = 0; i < n && !file.AtEnd(); ++i) ParseUsedLoss(TrimSpaces(file.ReadLine()), env);
}

void CAddLossMgr::ParseUsedLoss(std::string_view dataLine, UsedLossEnvironment& env) {
  int32_t pos = 1;
  int16_t status = 0;
  int32_t id = 0;
  GetNextLongField(dataLine, pos, SepType::Comma, id, status);
  if (status == FieldStatus::Error) {
    std::string skipped;
    GetNextField(dataLine, pos, SepType::Comma, skipped, status, true);
  }
  const int32_t libIndex = GetAddLossIndex(id);
  AppendUsedEntry(id, 0);
  const auto entry = static_cast<std::size_t>(NumUsedLosses() - 1);

  int16_t s = 0;
  GetNextIntegerField(dataLine, pos, SepType::Comma, s, status);
  for (int k = 0; k < s; ++k) {
    int16_t number = 0;
    GetNextIntegerField(dataLine, pos, SepType::Comma, number, status);
    if (number >= 1 && number <= env.NumScenarios())
      usedScenarios_->AddItem(Key(id), Variant(env.ScenarioFullPath(number)), false);
  }
  const int32_t recordPos = pos;

  if (libIndex == 0) {
    const int32_t added = ParseDatabaseLineAndAdd(dataLine, recordPos);
    usedListIndex_[entry] = added;
    if (CAddLoss* item = AddLossItem(added)) item->OrigFromModelFile = true;
    return;
  }

  CAddLoss model;
  int32_t p = recordPos;
  model.ParseData(dataLine, p, units_);
  CAddLoss* libItem = AddLossItem(libIndex);
  if (model.CompareLossData(*libItem) == 0) {
    usedListIndex_[entry] = libIndex;
    libItem->OrigFromModelFile = false;
    return;
  }

  std::string text = "The data for the following user specified fitting & loss\r\n\r\n";
  text += model.GetDisplayName(1, false);
  if (model.Category != fittings::LossCategory::Flange) {
    text += "\r\n     Model Loss = " + SingleToText(model.LossValue);
    text += "\r\n     Database Loss = " + SingleToText(libItem->LossValue);
  }
  text += "\r\n\r\nWhat would you like to do?";
  const int16_t chosen =
      env.AskOption("User Fitting & Loss Data Changed", text,
                    {"Use the data in the model", "Use the data in the database",
                     "Update the database with the data in the model"});
  // The model's data into the library item, in place (its library index and
  // database stay); filed again when the data name another category.
  auto takeModelData = [&] {
    const int32_t oldCategory = libItem->Category;
    int32_t q = recordPos;
    libItem->ParseData(dataLine, q, units_);
    if (libItem->Category != oldCategory) {
      if (CAddLossCategory* from = AddLossCategory(static_cast<int16_t>(oldCategory))) {
        from->DeleteItem(libIndex);
        from->SetTypeInfo();
      }
      if (CAddLossCategory* to = AddLossCategory(static_cast<int16_t>(libItem->Category))) {
        to->AddItem(libIndex);
        to->SetTypeInfo();
      }
    }
    NotifyItemChanged();
    usedListIndex_[entry] = libIndex;
  };
  switch (chosen) {
    case 0:
      takeModelData();
      libItem->OrigFromModelFile = true;
      break;
    case 1:
      usedListIndex_[entry] = libIndex;
      libItem->OrigFromModelFile = false;
      break;
    case 2: {
      // The database line is replaced in one write before the library
      // changes.  When the write fails the database keeps its data and the
      // model's data is used as with the first option, so nothing is lost.
      const bool written = env.ReplaceAddLossInDatabase(libItem->DBSourceNum, libItem->ID, model.BuildData());
      takeModelData();
      libItem->OrigFromModelFile = !written;
      break;
    }
    default:
      break;
  }
}

}  // namespace korvi
