#pragma once
//! \file
//! \brief Encoding of free text for one record field or one line: commas and
//! line breaks are replaced by a marker character before writing and turned
//! back after reading.
//!
//! The default marker is the character of code 21.  Comma decoding always
//! decodes that character; line-break encoding uses it unless the caller
//! passes another marker (annotations use code 20).  Decoding produces CR+LF.
//! A text that went through both encodings cannot be restored exactly.

#include <string>
#include <string_view>

namespace korvi {

//! The default field marker (code 21).
inline constexpr char FieldMarker = '\x15';
inline constexpr std::string_view FieldMarkerText = "\x15";

//! Every occurrence of \p search replaced by \p replacement (the default
//! marker when \p replacement is empty), searching again from the start
//! after each replacement.  Equal search and replacement return the text
//! untouched.  \p search must be non-empty and \p replacement must not
//! contain it.
std::string ReplaceText(std::string_view text, std::string_view search, std::string_view replacement, bool trim);

//! The text with every comma replaced by \p marker (the default marker when
//! empty).
std::string EncodeFieldCommas(std::string_view text, std::string_view marker = {}, bool trim = false);
//! The text with every code-21 character replaced by a comma.
std::string DecodeFieldCommas(std::string_view text, bool trim = false);

//! The text with every line break (CR+LF, lone CR, lone LF) replaced by
//! \p marker; an empty \p marker is set to the default marker.
std::string EncodeLineBreaks(std::string_view text, std::string& marker, bool trim = false);
//! Convenience form with the default marker.
std::string EncodeLineBreaks(std::string_view text, bool trim = false);
//! The text with every \p marker replaced by CR+LF; an empty \p marker is
//! set to the default marker.
std::string DecodeLineBreaks(std::string_view text, std::string& marker, bool trim = false);
//! Convenience form with the default marker.
std::string DecodeLineBreaks(std::string_view text, bool trim = false);

//! Trimmed, then every CR, LF and comma turned into one blank (length kept).
std::string BlankOutCommasAndLineBreaks(std::string_view text);
//! Every CR+LF pair turned into one blank, every lone CR or LF into a blank.
std::string ReplaceLineBreaksWithSpaces(std::string_view text);

}  // namespace korvi
