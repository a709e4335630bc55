#include "platform/qt/text.h"

#include <QFile>
#include <QList>

namespace korvi::qt {
namespace {

// Code points of the bytes 0x80..0x9F; the undefined bytes map to themselves.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

std::optional<unsigned char> UnicodeToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

QString ToQString(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char ch : text) out.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(ch)))));
  return out;
}

std::string FromQString(const QString& text, bool* lost) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  const auto ucs4 = text.toUcs4();
  for (auto cp32 : ucs4) {
    char32_t cp = static_cast<char32_t>(cp32);
    if (auto b = UnicodeToCp1252(cp)) {
      out.push_back(static_cast<char>(*b));
    } else {
      out.push_back('?');
      if (lost) *lost = true;
    }
  }
  return out;
}

bool IsRepresentableIn1252(const QString& text) {
  bool lost = false;
  FromQString(text, &lost);
  return !lost;
}

QString PathToQString(std::string_view nativePath) {
  return QFile::decodeName(QByteArray(nativePath.data(), static_cast<qsizetype>(nativePath.size())));
}

std::string PathFromQString(const QString& path, bool* /*lost*/) { return QFile::encodeName(path).toStdString(); }

}  // namespace korvi::qt
