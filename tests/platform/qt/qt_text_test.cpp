#include <gtest/gtest.h>

#include <string>

#include "platform/qt/text.h"

namespace korvi::qt {
namespace {

TEST(QtText, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  bool lost = false;
  EXPECT_EQ(FromQString(ToQString(all), &lost), all);
  EXPECT_FALSE(lost);
}

TEST(QtText, WindowsCharactersMapToUnicode) {
  struct {
    unsigned char byte;
    char16_t unicode;
  } cases[] = {{0x80, 0x20AC}, {0x85, 0x2026}, {0x92, 0x2019}, {0x96, 0x2013}, {0x9F, 0x0178},
               {0xB0, 0x00B0}, {0xE9, 0x00E9}, {0x81, 0x0081}, {0x41, 0x0041}};
  for (const auto& c : cases) {
    QString q = ToQString(std::string(1, static_cast<char>(c.byte)));
    ASSERT_EQ(q.size(), 1);
    EXPECT_EQ(q.at(0).unicode(), c.unicode) << int(c.byte);
  }
}

TEST(QtText, UnmappableCharactersBecomeQuestionMarksAndAreReported) {
  bool lost = false;
  EXPECT_EQ(FromQString(QString::fromUtf8("a\u4e2db"), &lost), "a?b");
  EXPECT_TRUE(lost);
  EXPECT_FALSE(IsRepresentableIn1252(QString::fromUtf8("\U0001F600")));
  EXPECT_TRUE(IsRepresentableIn1252(QString::fromUtf8("caf\u00e9 \u20ac")));
  EXPECT_FALSE(UnicodeToCp1252(0x0080).has_value());  // a C1 code 1252 gives a character to
  EXPECT_EQ(UnicodeToCp1252(0x008D), std::optional<unsigned char>(0x8D));
}

}  // namespace
}  // namespace korvi::qt
