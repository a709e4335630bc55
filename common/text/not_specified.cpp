#include "common/text/not_specified.h"

#include <algorithm>

#include "common/text/number_conversion.h"

namespace korvi {

namespace {
// 1-based search from position `from` (1-based); 0 when not found.
int InStr(std::string_view text, std::string_view search, int from = 1) {
  if (from < 1) from = 1;
  if (static_cast<size_t>(from - 1) > text.size()) return 0;
  size_t p = text.find(search, static_cast<size_t>(from - 1));
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}
}  // namespace

std::string TrimSpaces(std::string_view text) {
  size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  size_t e = text.find_last_not_of(' ');
  return std::string(text.substr(b, e - b + 1));
}

std::string TrimLeadingSpaces(std::string_view text) {
  size_t b = text.find_first_not_of(' ');
  return b == std::string_view::npos ? std::string() : std::string(text.substr(b));
}

std::string TrimTrailingSpaces(std::string_view text) {
  size_t e = text.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string() : std::string(text.substr(0, e + 1));
}

std::string UpperCase1252(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') {
      c = static_cast<unsigned char>(c - 32);
    } else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
      c = static_cast<unsigned char>(c - 32);
    } else if (c == 0x9A || c == 0x9C || c == 0x9E) {
      c = static_cast<unsigned char>(c - 16);
    } else if (c == 0xFF) {
      c = 0x9F;
    }
    ch = static_cast<char>(c);
  }
  return out;
}

bool IsSpecified(std::string_view text) {
  return !(text.empty() || text == "None" || text == "(None)" || text == "NA");
}

bool IsNotSpecified(std::string_view text) { return !IsSpecified(text); }

void SwapStrings(std::string& a, std::string& b) { a.swap(b); }

std::string GetDelimiter(int32_t sepType) {
  switch (sepType) {
    case 1: return " ";
    case 2: return "\t";
    case 3: return "\\";
    case 4: return "  ";
    case 5: return "/";
    case 6: return ":";
    default: return ",";
  }
}

std::string GetNthField(int n, std::string_view text, int32_t sepType) {
  if (n < 1) return {};
  const std::string sep = GetDelimiter(sepType);
  const int len = static_cast<int>(text.size());
  int start = 0;
  int end = 0;
  for (int i = 0; i < n; ++i) {
    start = end;
    if (len < start + 1) return {};
    end = InStr(text, sep, start + 1);
    if (end == 0) end = len + 1;
  }
  if (end - start - 1 > 0) return TrimSpaces(text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start - 1)));
  return {};
}

std::string ClearNthField(std::string_view text, int n, int32_t sepType) {
  const std::string sep = GetDelimiter(sepType);
  int p = FindNthOccurrence(text, sep, n - 1);
  if (n >= 2 && p == 0) return std::string(text);
  int start = p + 1;
  if (start > static_cast<int>(text.size())) return std::string(text);
  int q = InStr(text, sep, start);
  if (q == start) return std::string(text);
  std::string head(text.substr(0, static_cast<size_t>(std::max(p, 0))));
  if (q == 0) return head;
  return head + std::string(text.substr(static_cast<size_t>(q - 1)));
}

std::string GetFirstCommaField(std::string_view text) {
  while (true) {
    size_t p = text.find(',');
    if (p == std::string_view::npos) return std::string(text);
    if (p == 0) {
      if (text.size() < 2) return {};
      text.remove_prefix(1);
      continue;
    }
    return std::string(text.substr(0, p));
  }
}

bool IsOnlyCommasFrom(std::string_view text, int start) {
  if (start < 1) start = 1;
  for (size_t i = static_cast<size_t>(start - 1); i < text.size(); ++i) {
    if (text[i] != ',') return false;
  }
  return true;
}

int FindNthOccurrence(std::string_view text, std::string_view search, int n) {
  int position = 0;
  for (int i = 1; i <= n; ++i) {
    position = InStr(text, search, position + 1);
    if (position == 0) break;
  }
  return position;
}

int FindLastCharPosition(std::string_view text, std::string_view search) {
  if (search.size() != 1) return 0;
  size_t p = text.rfind(search[0]);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

int CountCharacter(std::string_view text, std::string_view search) {
  if (search.size() != 1) return 0;
  return static_cast<int>(std::count(text.begin(), text.end(), search[0]));
}

std::string RemoveLeftChars(std::string_view text, int n) {
  if (n <= 0) return std::string(text);
  if (static_cast<size_t>(n) >= text.size()) return {};
  return std::string(text.substr(static_cast<size_t>(n)));
}

std::string InsertTextAt(std::string_view text, std::string_view insertion, int p) {
  if (p <= 1) return std::string(insertion) + std::string(text);
  if (static_cast<size_t>(p) > text.size()) return std::string(text) + std::string(insertion);
  std::string out(text.substr(0, static_cast<size_t>(p - 1)));
  out += insertion;
  out += text.substr(static_cast<size_t>(p - 1));
  return out;
}

std::string ReplaceSubstring(std::string_view text, std::string_view search, std::string_view replacement,
                             bool wholeField) {
  std::string s = TrimSpaces(text);
  if (s.empty()) return s;
  if (search.empty() || s.find(search) == std::string::npos) return s;
  size_t start = 0;
  while (true) {
    size_t p = s.find(search, start);
    if (p == std::string::npos) break;
    size_t spanEnd = p + search.size();
    if (wholeField) {
      size_t comma = s.find(',', p + search.size());
      spanEnd = comma == std::string::npos ? s.size() : comma;
    }
    s.replace(p, spanEnd - p, replacement);
    start = p + replacement.size();
  }
  return s;
}

std::string RemoveSubstring(std::string_view text, std::string_view search) {
  return ReplaceSubstring(text, search, "", false);
}

std::string RemoveThousandsSeparators(std::string_view text) {
  const std::string& sep = ThousandsSymbol();
  std::string s(text);
  if (sep.empty()) return s;
  size_t p;
  while ((p = s.find(sep)) != std::string::npos) s.erase(p, 1);
  return s;
}

std::string StripQuotes(std::string_view text) {
  std::string s = TrimSpaces(text);
  auto isQuote = [](char c) { return c == '\'' || c == '"'; };
  if (!s.empty() && isQuote(s.front())) s.erase(0, 1);
  if (!s.empty() && isQuote(s.back())) s.pop_back();
  return s;
}

std::string GetWordAt(std::string_view text, int start) {
  if (start < 1) start = 1;
  if (static_cast<size_t>(start) > text.size()) return {};
  int s = InStr(text, " ", start);
  int c = InStr(text, "\r\n", start);
  int endPos;
  if (s > 0 && c > 0) {
    endPos = std::min(s, c) - 1;
  } else if (s > 0) {
    endPos = s - 1;
  } else if (c > 0) {
    endPos = c - 1;
  } else {
    endPos = static_cast<int>(text.size());
  }
  if (endPos < start) endPos = start;
  return std::string(text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(endPos - start + 1)));
}

}  // namespace korvi
