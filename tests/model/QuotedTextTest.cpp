#include "model/QuotedText.h"

#include <gtest/gtest.h>

namespace chargen {
namespace {

TEST(QuotedText, ShowsControlBytesAsEscapes) {
  const struct {
    const char* what;
    std::string text;
    const char* shown;
  } cases[] = {
      {"plain text", "Sword & Shield", "\"Sword & Shield\""},
      {"a terminal's escape code", "Sol\x1b[2Jdier", "\"Sol\\x1B[2Jdier\""},
      {"a title-setting code ended by BEL", "\x1b]0;owned\x07", "\"\\x1B]0;owned\\x07\""},
      {"a NUL does not end the text", std::string("Bo\0b", 4), "\"Bo\\0b\""},
      {"tab, CR, LF and DEL", "a\tb\rc\nd\x7f", "\"a\\tb\\rc\\nd\\x7F\""},
      {"a backslash is doubled, so every escape is one", "C:\\x41", "\"C:\\\\x41\""},
      {"UTF-8 letters stay", "\xC3\x86thel \xE2\x80\x94 \xF0\x9F\x97\xA1",
       "\"\xC3\x86thel \xE2\x80\x94 \xF0\x9F\x97\xA1\""},
      {"an 8-bit CSI is escaped",
       "a\x9b"
       "31m",
       "\"a\\x9B31m\""},
      {"a C1 control in UTF-8 is escaped",
       "a\xC2\x9B"
       "31m",
       "\"a\\xC2\\x9B31m\""},
      {"Latin-1 bytes that are no UTF-8", "Bj\xF6rn", "\"Bj\\xF6rn\""},
      {"a sequence cut short at the end", "ab\xE2\x80", "\"ab\\xE2\\x80\""},
      {"an overlong form", "\xC0\xAF", "\"\\xC0\\xAF\""},
      {"a surrogate", "\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},
  };
  for (const auto& c : cases) EXPECT_EQ(Quoted(c.text), c.shown) << c.what;
  EXPECT_EQ(Escaped("x\x01y"), "x\\x01y");
}

// Long runs of plain text are taken several characters at a time: a byte that
// needs an escape is found wherever it stands among them.
TEST(QuotedText, FindsEveryByteThatNeedsAnEscapeInALongText) {
  const std::string plain = "Entertainer - Tight Rope";
  for (int byte = 0; byte < 256; ++byte) {
    const std::string alone(1, static_cast<char>(byte));
    for (std::size_t at = 0; at < plain.size(); ++at) {
      std::string text = plain;
      text[at] = static_cast<char>(byte);
      EXPECT_EQ(Escaped(text), plain.substr(0, at) + Escaped(alone) + plain.substr(at + 1))
          << "byte " << byte << " at " << at;
    }
  }
}

}  // namespace
// Well-formed UTF-8 stays as it is, controls and all; any other text is read
// byte for byte as Latin-1, as the window reads it.
TEST(QuotedText, ReadsTextAsUtf8OrElseLatin1) {
  const struct {
    std::string text, utf8;
  } cases[] = {
      {"Pikeman", "Pikeman"},
      {"Pikem\xC3\xA4n", "Pikem\xC3\xA4n"},
      {"Pikem\xE4n", "Pikem\xC3\xA4n"},
      {"a\tb\xC2\x85", "a\tb\xC2\x85"},                        // a tab and a C1 control, in UTF-8
      {"\xC3\xA4 and \xE4", "\xC3\x83\xC2\xA4 and \xC3\xA4"},  // one stray byte: all Latin-1
      {"\xE2\x82", "\xC3\xA2\xC2\x82"},                        // a sequence cut short
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AsUtf8(c.text), c.utf8) << Escaped(c.text);
}

// A long text is quoted to its first 200 bytes, never cut inside a UTF-8
// letter, and "…" marks the cut.
TEST(QuotedText, CutsALongTextShort) {
  EXPECT_EQ(Quoted(std::string(200, 'a')), "\"" + std::string(200, 'a') + "\"");
  EXPECT_EQ(Quoted(std::string(1'000'000, 'a')), "\"" + std::string(200, 'a') + "\u2026\"");
  const std::string umlauts = std::string(199, 'a') + "\xC3\xA4\xC3\xA4";
  EXPECT_EQ(Quoted(umlauts), "\"" + std::string(199, 'a') + "\u2026\"");
}

}  // namespace chargen
