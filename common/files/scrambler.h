#pragma once
//! \file
//! \brief The line scrambler of database and cost files: each stored line is
//! the scrambled form of one plain line, as hexadecimal digit pairs (a seed,
//! then one chained, key-mixed code per character).  Our own shipped
//! databases are plain text; the scrambler reads and writes scrambled files
//! that users may hold.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvi {

//! Mode "E" scrambles \p line with \p key (a new random seed each call), mode
//! "D" unscrambles it; any other mode (small letters included) gives "".
std::string ScrambleLine(std::string_view mode, std::string_view key, std::string_view line);

//! Key kind of the line key used by every reader of scrambled files.
inline constexpr int16_t LineScrambleKeyKind = 1;

//! The key text of a key kind; "" for kinds other than 1.
std::string GetScrambleKey(int16_t keyKind);

}  // namespace korvi
