// Record and reference lines of a raw data set.
#include "common/files/field_reader.h"
#include "common/files/file_paths.h"
#include "common/rawdata/record_fields.h"
#include "common/rawdata/raw_data_set.h"
#include "common/support/app_context.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"

namespace korvi {

using rawdata_detail::NextInteger;
using rawdata_detail::NextSingle;
using rawdata_detail::NextText;

namespace {

void NoteShortRecord(const AppContext* ctx, std::string_view key, std::string_view what) {
  if (ctx == nullptr) return;
  WriteDebugLine(*ctx, "Raw data record " + std::string(key) + " is cut short (" + std::string(what) +
                           "); the set keeps the data read before that point");
}

}  // namespace

std::string CRawDataSet::BuildDataSetData(bool addRefKeyInfo) const {
  std::string line = addRefKeyInfo ? RefKey : std::string();
  line += ',' + StandardizeDecimalPoint(IntegerToText(numYGroups_));
  line += ',' + StandardizeDecimalPoint(IntegerToText(NumDataPoints()));
  line += ',' + XUnits;
  for (int g = 1; g <= numYGroups_; ++g) line += ',' + YUnits(g);
  for (int i = 1; i <= NumDataPoints(); ++i) {
    line += ',' + SingleToFileText(XValue(i));
    for (int g = 1; g <= numYGroups_; ++g) line += ',' + SingleToFileText(Y(g, i));
  }
  return line;
}

bool CRawDataSet::ParseDataSetData(std::string_view line, int32_t& position, bool readRefKeyInfo,
                                   const AppContext* ctx) {
  int16_t status = 0;
  if (position == 0) position = 1;
  if (readRefKeyInfo) {
    std::string key;
    NextText(line, position, key, status);
    if (status != FieldStatus::Read) {
      NoteShortRecord(ctx, RefKey, "no key");
      return false;
    }
    if (RefKey == "None") RefKey = key;
  } else {
    RefKey = "None";
  }
  int16_t groups = 0;
  int16_t points = 0;
  NextInteger(line, position, groups, status);
  if (status != FieldStatus::Read) {
    NoteShortRecord(ctx, RefKey, "no group count");
    return false;
  }
  NextInteger(line, position, points, status);
  if (status != FieldStatus::Read) {
    NoteShortRecord(ctx, RefKey, "no point count");
    return false;
  }
  if (groups < 1 || points < 0) {
    NoteShortRecord(ctx, RefKey, "impossible group or point count");
    return false;
  }
  ResetNumYGroups(groups);
  std::string text;
  NextText(line, position, text, status);
  XUnits = status == FieldStatus::Read ? text : std::string();
  for (int g = 1; g <= groups; ++g) {
    text.clear();
    NextText(line, position, text, status);
    SetYUnits(g, status == FieldStatus::Read ? text : std::string());
  }
  for (int i = 1; i <= points; ++i) {
    float x = 0.0f;
    float y = 0.0f;
    NextSingle(line, position, x, status);
    if (status != FieldStatus::Read) {
      NoteShortRecord(ctx, RefKey, "record ends before point " + std::to_string(i));
      return false;
    }
    NextSingle(line, position, y, status);
    if (status != FieldStatus::Read) {
      NoteShortRecord(ctx, RefKey, "record ends inside point " + std::to_string(i));
      return false;
    }
    int16_t index = AddXYData(x, y, 1, kAppendPoint);
    for (int g = 2; g <= groups; ++g) {
      NextSingle(line, position, y, status);
      if (status != FieldStatus::Read) {
        NoteShortRecord(ctx, RefKey, "record ends inside point " + std::to_string(i));
        return false;
      }
      AddXYData(x, y, g, index);
    }
  }
  return true;
}

std::string CRawDataSet::BuildDataSetReference(bool onlyIncludeScenariosWritten, const ScenarioTreeView& tree) const {
  const int16_t scenarios = tree.NumScenarios();
  std::string entries;
  int entryCount = 0;
  for (int s = 1; s <= scenarios; ++s) {
    int16_t written = s;
    if (onlyIncludeScenariosWritten) {
      written = tree.PrunedScenarioIndex(s);
      if (written <= 0) continue;
    }
    int16_t count = NumRefObjsFromScenario(s);
    if (count < 1) continue;
    entries += ',' + IntegerToText(written) + ',' + IntegerToText(count);
    for (std::size_t r = 0; r < refTags_.size(); ++r)
      if (refScens_[r] == s) entries += ',' + IntegerToText(refTags_[r]);
    ++entryCount;
  }
  return RefKey + ',' + IntegerToText(RefObjType) + ',' + IntegerToText(entryCount) + entries;
}

void CRawDataSet::ParseDataSetReferences(std::string_view line, int32_t& position) {
  int16_t status = 0;
  std::string key;
  NextText(line, position, key, status);
  if (RefKey == "None") RefKey = key;
  NextInteger(line, position, RefObjType, status);
  int16_t entries = 0;
  int16_t scenario = 0;
  int16_t count = 0;
  int16_t tag = 0;
  NextInteger(line, position, entries, status);
  // A missing field keeps the value read before it.  Once the line is used
  // up every further read repeats the same values, whose pairs AddRefObj
  // ignores, so the loops stop there instead of running out huge counts.
  for (int e = 1; e <= entries; ++e) {
    int32_t before = position;
    NextInteger(line, position, scenario, status);
    NextInteger(line, position, count, status);
    for (int t = 1; t <= count; ++t) {
      NextInteger(line, position, tag, status);
      AddRefObj(tag, scenario, RefObjType);
      if (status == FieldStatus::OutOfText) break;
    }
    if (position == before && status == FieldStatus::OutOfText) break;
  }
}

}  // namespace korvi
