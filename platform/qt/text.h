#pragma once
//! \brief Conversion between the program's Windows-1252 byte strings and
//! QString.  Uses its own table (no ICU dependency).  The five bytes that
//! 1252 leaves undefined map to the C1 code points of the same value, so any
//! byte string survives a round trip through QString unchanged.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace korvi::qt {

//! The Unicode code point of a 1252 byte.
char32_t Cp1252ToUnicode(unsigned char byte);

//! The 1252 byte of a code point, or nullopt when 1252 cannot hold it.
std::optional<unsigned char> UnicodeToCp1252(char32_t codePoint);

//! 1252 bytes to QString.
QString ToQString(std::string_view text);

//! QString to 1252 bytes.  Characters 1252 cannot hold become '?' and set
//! \p lost (when given) to true; \p lost is left alone otherwise.
std::string FromQString(const QString& text, bool* lost = nullptr);

//! True when every character of \p text has a 1252 byte.
bool IsRepresentableIn1252(const QString& text);

//! A file path as the system holds it (native bytes, UTF-8 on this
//! platform) to QString and back.  Paths are never Windows-1252 text: a
//! file name with any letter reaches the open call unchanged.  \p lost is
//! left alone (every name can be held).
QString PathToQString(std::string_view nativePath);
std::string PathFromQString(const QString& path, bool* lost = nullptr);

}  // namespace korvi::qt
