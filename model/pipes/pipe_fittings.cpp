#include "model/pipes/pipe_fittings.h"

#include <cstdio>

#include "common/files/field_reader.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"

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

// ------------------------------------------------------------------ pipe members

void CPipe::SetPipeLossString(const std::string& value) {
  pipeLossString_ = value;
  if (!addLoss_) return;
  addLoss_->ParseLossString(value, false);
  UpdateLossK(0);
}

}  // namespace korvi
