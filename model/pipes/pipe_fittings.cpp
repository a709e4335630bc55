#include "model/pipes/pipe_fittings.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "common/files/field_reader.h"
#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/fittings/add_loss.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "platform/controls/lists.h"

namespace korvi {

namespace {

std::string Mid(const std::string& s, size_t start1, size_t len = std::string::npos) {
  if (start1 < 1 || start1 > s.size()) return {};
  return s.substr(start1 - 1, len);
}

std::string SixDigits(int32_t v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%06ld", static_cast<long>(v));
  return buf;
}

template <typename Fn>
void ForEachBlankField(const std::string& text, Fn fn) {
  int32_t pos = 1;
  int16_t status = 0;
  while (true) {
    std::string field;
    GetNextField(text, pos, 1, field, status, true);
    if (status == FieldStatus::OutOfText || status == FieldStatus::Error) break;
    if (status == FieldStatus::Read && !field.empty()) fn(field);
  }
}

}  // namespace

bool IsPipeLossStringSet(const PipeCollection& pipes, int16_t pipeIndex) {
  const CPipe* p = pipes.Pipe(pipeIndex);
  return p && !p->PipeLossString().empty();
}

int32_t ConvertLossIDTo05(int32_t code, int16_t angle) {
  const std::string s = IntegerToText(code);
  int32_t result = 0;
  if (TextToInteger(s.substr(0, 2)) >= 80) {
    result = TextToLong(s.substr(0, 1) + "0" + Mid(s, 2));
  } else {
    const std::string last2 = s.size() >= 2 ? s.substr(s.size() - 2) : s;
    result = TextToLong(s.substr(0, 1) + "0" + Mid(s, 2, 1) + "0" + last2);
  }
  auto step = [angle](std::initializer_list<int> angles) {
    int k = 1;
    for (int a : angles) {
      if (a == angle) return k;
      ++k;
    }
    return 0;
  };
  if (code == 1001) {
    if (angle == 45) result += 3;
  } else if (code == 1101) {
    result += step({15, 30, 45, 60, 75});
  } else if (code >= 1201 && code <= 1212) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "1%02d001", static_cast<int>(code - 1200 + 1));
    result = TextToLong(buf) + step({15, 30, 45, 60, 75, 105, 120, 135, 150, 165});
  }
  return result;
}

std::string ConvertLossStringTo05(const std::string& text) {
  if (!IsSpecified(text)) return {};
  std::string out;
  ForEachBlankField(text, [&out](const std::string& f) {
    std::string g;
    if (TextToInteger(f.substr(0, 1)) == 8) {
      g = IntegerToText(ConvertLossIDTo05(800, 0)) + Mid(f, 2);
    } else {
      const int16_t c2 = TextToInteger(f.substr(0, 2));
      const int16_t c4 = TextToInteger(f.substr(0, 4));
      if (c2 >= 1 && c2 <= 4) {
        g = "0" + f;
      } else {
        const int16_t a = f.size() >= 7 ? TextToInteger(Mid(f, 5, 3)) : 0;
        const int32_t code = ConvertLossIDTo05(c4, a);
        if (c2 >= 10 && c2 <= 12)
          g = SixDigits(code) + "000" + Mid(f, 8);
        else if (c2 < 80)
          g = SixDigits(code) + Mid(f, 5);
        else
          g = IntegerToText(code) + Mid(f, 2);
      }
    }
    if (!out.empty()) out += " ";
    out += g;
  });
  return TrimSpaces(out);
}

std::string ConvertLossStringFrom05(const std::string& text) {
  if (!IsSpecified(text)) return {};
  std::string out;
  int16_t quantity = 0;
  ForEachBlankField(text, [&out, &quantity](const std::string& f) {
    float angle = 0.0f, ratio = 0.0f;
    const int16_t c = TextToInteger(f.substr(0, 3));
    int32_t d = TextToLong(f.substr(0, 6));
    if (c >= 1 && c <= 4) {
      angle = TextToSingle(Mid(f, 4, 3));
      ratio = TextToSingle(Mid(f, 7, 3)) / 100.0f;
      quantity = TextToInteger(Mid(f, 10, 2));
    } else if (c >= 100 && c <= 199) {
      angle = TextToSingle(Mid(f, 7, 3));
      quantity = TextToInteger(Mid(f, 10, 2));
    } else if (c >= 200 && c <= 699) {
      quantity = TextToInteger(Mid(f, 7, 2));
    } else if (c >= 800) {
      d = 99999;
      quantity = 1;
      angle = TextToSingle(Mid(f, 4));
      ratio = -1.0f;
    }
    int32_t id = d;
    if (d <= 4999) {
      id = c;
    } else if (d == 99999) {
      id = 800;
    } else if (d >= 200004 && d <= 200012) {
      id = 200003;
    } else if (d >= 202002 && d <= 202003) {
      id = 202001;
    } else if (d >= 205005 && d <= 205013) {
      id = 205004;
    } else if (d >= 205015 && d <= 205019) {
      id = 205014;
    } else if (d >= 300004 && d <= 300009) {
      id = 300003;
    } else if (d >= 302002 && d <= 302003) {
      id = 302001;
    } else if (d >= 302005 && d <= 302006) {
      id = 302004;
    }
    std::string entry = IntegerToText(id) + ":" + IntegerToText(quantity);
    if (id <= 99999) entry += ":" + SingleToFileText(angle) + ":" + SingleToFileText(ratio);
    if (!out.empty()) out += " ";
    out += entry;
  });
  return out;
}

// ------------------------------------------------------------------ fittings window texts

namespace {

std::string ListNumberText(std::string_view text, std::string_view key, size_t skip) {
  std::string upper(text), k(key);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const size_t at = upper.find(k);
  std::string rest = at != std::string::npos ? std::string(text.substr(at + key.size()))
                                             : (text.size() > skip ? std::string(text.substr(skip)) : std::string());
  rest = TrimSpaces(rest);
  size_t cut = rest.find(' ');
  if (cut == std::string::npos) cut = rest.find('\t');
  if (cut == std::string::npos) return {};
  return TrimSpaces(rest.substr(0, cut));
}

}  // namespace

int16_t GetListItemAngle(std::string_view text) { return TextToInteger(ListNumberText(text, "Angle=", 5)); }

float GetListItemAreaRatio(std::string_view text) { return TextToSingle(ListNumberText(text, "AR=", 2)); }

int16_t GetListItemTrailingNumber(const ListControl& list, int16_t index) {
  if (index < 0 || index >= list.ListCount()) return 0;
  const std::string item = TrimSpaces(list.List(index));
  if (item.empty()) return 0;
  const size_t tab = item.rfind('\t');
  if (tab == std::string::npos || tab == 0) return 0;
  return TextToInteger(TrimSpaces(item.substr(tab + 1)));
}

int16_t AddLossCategoryTab(const ListControl& list, const CAddLossMgr* library) {
  const int index = list.ListIndex();
  if (index < 0) return 0;
  const int32_t data = list.ItemData(index);
  int32_t category = -1;
  if (data < -9000) {
    category = 0;
  } else if (data < 0) {
    category = -data;
  } else if (data > 0) {
    const CAddLoss* item = library ? library->AddLossItem(data) : nullptr;
    category = item ? item->Category : -1;
  }
  switch (category) {
    case 0: return 5;
    case 1:
    case 2:
    case 3:
    case 4: return static_cast<int16_t>(category);
    case 5: return 6;
    case 6: return 7;
    default: return 0;
  }
}

// ------------------------------------------------------------------ pipe members

void CPipe::SetPipeLossString(const std::string& value) {
  pipeLossString_ = value;
  if (!addLoss_) return;
  addLoss_->ParseLossString(value, false);
  UpdateLossK(0);
}

}  // namespace korvi

// ------------------------------------------------------------------ adding fittings

namespace korvi {

float CPipe::AddLossK(bool calcDynamicLossesOnly) {
  if (!addLoss_) return Losses;
  return addLoss_->CalcTotalK(calcDynamicLossesOnly, PipeIndex, 0.0f,
                              calcDynamicLossesOnly ? 0.0 : UndefinedValue(UndefinedKind::NotApplicable));
}

void CPipe::AddNewLossToPipe(int32_t refID, int16_t localQuantity, int32_t& lossCategory, float localAngle,
                             float localAreaRatio) {
  if (refID < 1) return;
  auto* list = dynamic_cast<CPipeAddLoss*>(addLoss_.get());
  const CAddLossMgr* lib = ctx_ ? ctx_->FittingLossLibrary : nullptr;
  if (!lib && list) lib = list->Library();
  if (lossCategory == -1) lossCategory = lib ? lib->GetAddLossCatFromRef(refID) : 0;
  const int32_t index = lib ? lib->GetAddLossIndex(refID) : 0;
  if (!list) return;
  list->AddNewLoss(lossCategory, refID, localQuantity, localAngle, localAreaRatio, index);
  pipeLossString_ = list->BuildLossString();
  UpdateLossK(0);
}

void CPipe::CombineLossesFromPipe(int16_t otherPipeIndex) {
  PipeCollection* pipes = ctx_ ? ctx_->Pipes : nullptr;
  const CPipe* other = pipes ? pipes->Pipe(otherPipeIndex) : nullptr;
  auto* list = dynamic_cast<CPipeAddLoss*>(addLoss_.get());
  if (!other || !list) return;
  const auto* from = dynamic_cast<const CPipeAddLoss*>(other->AddLossObj());
  if (!from) return;
  const CAddLossMgr* lib = ctx_->FittingLossLibrary ? ctx_->FittingLossLibrary : list->Library();
  // Read the other list first: it may be this pipe's own list.
  struct E {
    int32_t cat, id;
    int16_t q;
    float angle, ratio;
  };
  std::vector<E> entries;
  for (int i = 1; i <= from->NumAddLosses(); ++i)
    entries.push_back({from->LossCategory(i), from->LossID(i), from->Quantity(i), from->Angle(i), from->AreaRatio(i)});
  for (const E& e : entries)
    list->AddNewLoss(e.cat, e.id, e.q, e.angle, e.ratio, lib ? lib->GetAddLossIndex(e.id) : 0);
  pipeLossString_ = list->BuildLossString();
  UpdateLossK(0);
}

}  // namespace korvi
