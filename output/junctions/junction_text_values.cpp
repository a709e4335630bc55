#include "output/junctions/junction_text_values.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "common/files/language.h"
#include "common/support/sentinels.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "output/rows/output_rows.h"
#include "output/tables/output_table.h"

namespace korvi {
namespace {

constexpr int16_t kJunctionType = 37;
constexpr int16_t kConnectingPipes = 39;
constexpr int16_t kJunctionName = 40;
constexpr int16_t kJunctionStatus = 41;
constexpr int16_t kStoredModelStatus = 59;

std::string Trim(std::string_view s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

const CJctCommon* LiveJunction(const JunctionOutputContext& ctx, int32_t index) {
  if (index < 1 || index > ctx.JunctionCount()) return nullptr;
  return ctx.Pipe->Junctions->Junction(static_cast<int16_t>(index));
}

const char* EnglishStatus(int16_t code) {
  switch (code) {
    case 0: return "Normal";
    case 1: return "Closed By User";
    case 2: return "Opened By User";
    case 3: case 4: return "Closed By";
    case 5: return "Failed Closed";
    case 6: return "Failed Open";
    case 7: return "Cracked Open";
    case 8: return "Indeterminent";
    case 11: return "Failed - Added Pressure";
    default: return "Unavailable";
  }
}

//! The stored model status of a row without a live junction.
int16_t StoredStatus(const JunctionOutputContext& ctx, int16_t rowSpec, int32_t row, int32_t step) {
  const OutputRowContext& rows = ctx.Pipe->Rows;
  if (rowSpec == -1) return GetStoredStateValue(rows, 1, row, kStoredModelStatus, step);
  const ResolvedRow stored = ResolveJunctionOutputRow(rows, rowSpec, row, kStoredModelStatus, step, true);
  const double v = stored.StoredValue;
  if (IsMarker(v) || !std::isfinite(v) || std::fabs(v) > 32767.0) return 0;
  return static_cast<int16_t>(std::nearbyint(v));
}

}  // namespace

std::string GetTagDisplayText(std::string_view tags) {
  if (tags.empty()) return {};
  auto find = [&](char letter) -> size_t {
    for (size_t i = 1; i < tags.size(); ++i)
      if (std::toupper(static_cast<unsigned char>(tags[i])) == letter) return i;
    return std::string_view::npos;
  };
  size_t at = find('J');
  if (at == std::string_view::npos) at = find('P');
  if (at == std::string_view::npos) return std::string(tags);
  return std::string(tags.substr(0, at)) + "+";
}

std::string JunctionStatusText(int16_t code, bool liveJunction, std::string_view closedBy,
                               const CLanguage* language) {
  const bool translated = language != nullptr && language->OutputLanguage() > 0;
  if (code == 3 || code == 4) {
    if (translated)
      return language->GetLangString(5, "Closed By") + " " +
             (liveJunction ? GetTagDisplayText(closedBy) : language->GetLangString(5, "Another Object"));
    return liveJunction ? "Closed By " + GetTagDisplayText(closedBy) : std::string("Closed By Another Object");
  }
  return translated ? language->GetLangString(5, EnglishStatus(code)) : std::string(EnglishStatus(code));
}

std::string GetConnectedPipesText(const JunctionOutputContext& ctx, int16_t jct) {
  const CJctCommon* j = LiveJunction(ctx, jct);
  if (j == nullptr) return {};
  // A junction with fixed connection slots may hold an empty slot among
  // them: its occupied slots are listed, whatever the pipe count says.
  const bool fixedSlots = JctTypeHasThreeSlots(j->JctType);
  const int16_t slots = fixedSlots ? int16_t{3} : j->NumberOfPipes();
  std::string text;
  bool first = true;
  for (int16_t s = 1; s <= slots; ++s) {
    const int16_t signedIndex = j->PipeIndexSigned(s);
    const int16_t index = static_cast<int16_t>(std::abs(signedIndex));
    if (fixedSlots && signedIndex == 0) continue;
    int32_t number = 0;
    if (index >= 1 && index <= ctx.Pipe->PipeCount()) number = ctx.Pipe->Pipe(index).Number();
    if (signedIndex < 0) number = -number;
    if (!first) text += ',';
    text += std::to_string(number);
    first = false;
  }
  return Trim(text);
}

void GetJunctionTextOutputValues(const JunctionOutputContext& ctx, OneBased<std::string>& values, int16_t paramId,
                                 int16_t rowSpec) {
  if (paramId != kJunctionType && paramId != kConnectingPipes && paramId != kJunctionName &&
      paramId != kJunctionStatus)
    return;
  const OutputRowContext& rows = ctx.Pipe->Rows;
  const bool steady = rows.Scenarios == nullptr || rows.Scenarios->AnalysisType == 1;
  const int32_t statusStep = steady ? 0 : rows.Scenarios->OutputCurrentStep;
  const bool statusFromFile = !steady;
  const CMSOutput* map = rows.Maps != nullptr ? &rows.Maps->Junctions : nullptr;
  const RowRange range = ResolveRowRange(rowSpec, map, ctx.JunctionCount());
  const CLanguage* language = ctx.Pipe->Language;
  for (int32_t r = range.First; r <= range.Last; ++r) {
    if (!values.Valid(r)) continue;
    const bool status = paramId == kJunctionStatus;
    const ResolvedRow resolved = ResolveJunctionOutputRow(rows, rowSpec, r, paramId, status ? statusStep : 0,
                                                          status && statusFromFile);
    const CJctCommon* j = LiveJunction(ctx, resolved.ObjectIndex);
    std::string text;
    switch (paramId) {
      case kJunctionType:
        text = j ? TableLangText(language, 6, GetJctTypeName(j->JctType)) : GetNotApplicableText(language);
        break;
      case kConnectingPipes:
        text = j ? GetConnectedPipesText(ctx, resolved.ObjectIndex) : GetNotApplicableText(language);
        break;
      case kJunctionName:
        text = j ? j->Name() : GetNotApplicableText(language);
        break;
      default: {
        const int16_t code = j ? j->ModelStatus : StoredStatus(ctx, rowSpec, r, statusStep);
        text = JunctionStatusText(code, j != nullptr, j ? std::string_view(j->JctClosedBy) : std::string_view(),
                                  language);
        break;
      }
    }
    values[static_cast<size_t>(r)] = std::move(text);
  }
}

}  // namespace korvi
