#pragma once
//! \file
//! \brief Not-specified tests, delimited fields and small text cutting
//! routines used all over the program.
//!
//! Texts are std::string of Windows-1252 bytes; every position and every
//! "n-th" count is 1-based.  Comparisons are exact (by character code, no
//! trimming, letter case counts) unless a routine says otherwise.  "Blank"
//! means the space character only; trimming never removes tabs or line breaks.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvi {

//! Separator kinds of the field routines and of the field reader.
//! Any value outside 1..6 (0 as a rule) means a comma.
namespace SepType {
inline constexpr int32_t Comma = 0;
inline constexpr int32_t Blank = 1;
inline constexpr int32_t Tab = 2;
inline constexpr int32_t Backslash = 3;
inline constexpr int32_t TwoBlanks = 4;
inline constexpr int32_t Slash = 5;
inline constexpr int32_t Colon = 6;
}  // namespace SepType

// ------------------------------------------------------------ blanks, case

//! The text without leading and trailing blanks (spaces only).
std::string TrimSpaces(std::string_view text);
//! The text without leading blanks.
std::string TrimLeadingSpaces(std::string_view text);
//! The text without trailing blanks.
std::string TrimTrailingSpaces(std::string_view text);
//! Upper-case mapping of Windows-1252 text (ASCII and accented letters).
std::string UpperCase1252(std::string_view text);

// ------------------------------------------------------------ not specified

//! False for "", "None", "(None)" and "NA" (exactly); true for every other
//! text, " None", "none" and a text of blanks included.
bool IsSpecified(std::string_view text);
//! The exact negation of IsSpecified.
bool IsNotSpecified(std::string_view text);

//! Exchanges the contents of two text variables.
void SwapStrings(std::string& a, std::string& b);

// ------------------------------------------------------------ delimited fields

//! The separator text of a separator kind (see SepType).
std::string GetDelimiter(int32_t sepType);

//! The n-th field (1-based), trimmed of blanks; empty when the text has
//! fewer fields, the field is empty, or n < 1.
std::string GetNthField(int n, std::string_view text, int32_t sepType);

//! The text with its n-th field emptied, every separator kept.
std::string ClearNthField(std::string_view text, int n, int32_t sepType);

//! The text before the first comma after any leading commas; the whole text
//! when it holds no comma; empty when it is empty or only commas.
std::string GetFirstCommaField(std::string_view text);

//! True when every character from \p start (1-based) to the end is a comma,
//! and when \p start lies beyond the end.
bool IsOnlyCommasFrom(std::string_view text, int start);

//! The 1-based position of the n-th (possibly overlapping) occurrence of
//! \p search; 0 when there are fewer than n, or for n < 1.
int FindNthOccurrence(std::string_view text, std::string_view search, int n);

//! The position of the last occurrence of the one-character \p search; 0
//! when absent or when \p search is not exactly one character.
int FindLastCharPosition(std::string_view text, std::string_view search);

//! How many characters of the text equal the one-character \p search (0
//! for a longer search text).
int CountCharacter(std::string_view text, std::string_view search);

// ------------------------------------------------------------ cut, insert, replace

//! The text without its first n characters (empty when n >= length).
std::string RemoveLeftChars(std::string_view text, int n);

//! \p insertion placed before character p: first for p <= 1, appended when
//! p is beyond the end.
std::string InsertTextAt(std::string_view text, std::string_view insertion, int p);

//! Trims the text, then replaces every occurrence of \p search by
//! \p replacement, continuing after each inserted replacement.  With
//! \p wholeField the replaced span runs from the match to just before the
//! next comma (or to the end).  \p search must not be empty.
std::string ReplaceSubstring(std::string_view text, std::string_view search, std::string_view replacement,
                             bool wholeField);

//! ReplaceSubstring with an empty replacement, whole-field off.
std::string RemoveSubstring(std::string_view text, std::string_view search);

//! The text with every regional thousands separator removed (unchanged when
//! the region has none).
std::string RemoveThousandsSeparators(std::string_view text);

//! Trimmed, then without one leading and one trailing quote character
//! (apostrophe or double quote, each end on its own).
std::string StripQuotes(std::string_view text);

//! The word starting at \p start: up to the first blank or CR+LF at or after
//! it, but always at least the one character at \p start; empty beyond the end.
std::string GetWordAt(std::string_view text, int start);

}  // namespace korvi
