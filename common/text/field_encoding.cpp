#include "common/text/field_encoding.h"

#include "common/text/not_specified.h"

namespace korvi {

namespace {
void ReplaceAllFromStart(std::string& s, std::string_view search, std::string_view replacement) {
  if (search.empty()) return;
  // Each pass searches again from the first character, so a replacement that
  // joins its neighbours into a new occurrence is replaced too ("  " by " "
  // collapses a run of blanks to one).  Nothing before the last match can
  // hold an occurrence that does not reach into the inserted text, so the
  // next search may start search.size() - 1 characters before it.
  size_t p = s.find(search);
  while (p != std::string::npos) {
    s.replace(p, search.size(), replacement);
    const size_t back = search.size() - 1;
    p = s.find(search, p > back ? p - back : 0);
  }
}
}  // namespace

std::string ReplaceText(std::string_view text, std::string_view search, std::string_view replacement, bool trim) {
  if (replacement == search) return std::string(text);
  std::string s = trim ? TrimSpaces(text) : std::string(text);
  if (s.empty()) return s;
  std::string_view rep = replacement.empty() ? FieldMarkerText : replacement;
  if (rep.find(search) != std::string_view::npos) return s;  // would never end
  ReplaceAllFromStart(s, search, rep);
  return s;
}

std::string EncodeFieldCommas(std::string_view text, std::string_view marker, bool trim) {
  std::string s = trim ? TrimSpaces(text) : std::string(text);
  if (s.empty()) return s;
  std::string_view m = marker.empty() ? FieldMarkerText : marker;
  if (m.find(',') == std::string_view::npos) ReplaceAllFromStart(s, ",", m);
  return trim ? TrimSpaces(s) : s;
}

std::string DecodeFieldCommas(std::string_view text, bool trim) {
  std::string s = trim ? TrimSpaces(text) : std::string(text);
  if (s.empty()) return s;
  for (char& c : s) {
    if (c == FieldMarker) c = ',';
  }
  return trim ? TrimSpaces(s) : s;
}

std::string EncodeLineBreaks(std::string_view text, std::string& marker, bool trim) {
  if (marker.empty()) marker = std::string(FieldMarkerText);
  std::string s = ReplaceText(text, "\r\n", marker, trim);
  if (s.find('\r') != std::string::npos) s = ReplaceText(s, "\r", marker, trim);
  if (s.find('\n') != std::string::npos) s = ReplaceText(s, "\n", marker, trim);
  return s;
}

std::string EncodeLineBreaks(std::string_view text, bool trim) {
  std::string marker;
  return EncodeLineBreaks(text, marker, trim);
}

std::string DecodeLineBreaks(std::string_view text, std::string& marker, bool trim) {
  if (marker.empty()) marker = std::string(FieldMarkerText);
  return ReplaceText(text, marker, "\r\n", trim);
}

std::string DecodeLineBreaks(std::string_view text, bool trim) {
  std::string marker;
  return DecodeLineBreaks(text, marker, trim);
}

std::string BlankOutCommasAndLineBreaks(std::string_view text) {
  std::string s = TrimSpaces(text);
  for (char& c : s) {
    if (c == '\r' || c == '\n' || c == ',') c = ' ';
  }
  return s;
}

std::string ReplaceLineBreaksWithSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += ' ';
      ++i;
    } else if (text[i] == '\r' || text[i] == '\n') {
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace korvi
