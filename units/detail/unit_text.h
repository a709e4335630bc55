#pragma once
//! \brief Text helpers of the units subsystem: blank trimming and the
//! case-blind comparison and upper-case ordering that unit names use.
//!
//! Engine text is Windows-1252; letters are folded the way the Windows
//! upper-case conversion folds them (ASCII and the Latin-1 letters, plus the
//! three 1252 letter pairs in 0x80..0x9F), and characters are compared by
//! their 16-bit (Unicode) value.

#include <string>
#include <string_view>

namespace korvi::unit_text {

//! Removes leading and trailing blanks (spaces only, like every trim of the
//! program; tabs and line breaks stay).
std::string_view TrimBlanks(std::string_view text);

//! The 16-bit character value of the upper-case form of a Windows-1252 byte.
char16_t UpperChar16(unsigned char c);

//! True when \p a and \p b are the same text without regard to letter case.
bool EqualNoCase(std::string_view a, std::string_view b);

//! Compares the upper-case forms of \p a and \p b by 16-bit character value:
//! negative, 0 or positive.
int CompareUpper(std::string_view a, std::string_view b);

//! 1-based position of the first occurrence of \p needle in \p hay without
//! regard to case; 0 when absent (an empty needle is found at 1).
size_t FindNoCase(std::string_view hay, std::string_view needle);

}  // namespace korvi::unit_text
