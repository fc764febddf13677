/*
 * Runs NameProblem over a table of names and compares the whole result: nullopt for a usable name,
 * otherwise the exact sentence. Rows with two faults also fix the order of the checks: length is
 * reported before a control character, and a control character before malformed UTF-8.
 */
#include "model/CharacterName.h"

#include <gtest/gtest.h>

#include <string>

namespace chargen {
namespace {

TEST(CharacterName, RefusesWhatCannotBeAName) {
  // The limit counts bytes, not letters: 251 plain letters and two two-byte ones make 255 and
  // pass, while one byte more than this string is refused.
  const std::string longest(255, 'B');
  // Control characters are judged by decoded value, so C2 85 is U+0085, but a lone 85 byte is
  // malformed UTF-8. The literal "\xC2" stands apart from "Anna" because a hex escape would
  // swallow the A as another digit.
  const struct {
    const char* what;
    // A std::string, not a char pointer, so that a name can hold a NUL; that row passes its length
    // of 4, or the text would end at "Bo".
    std::string name;
    std::optional<std::string> problem;
  } cases[] = {
      {"a plain name", "Berta", std::nullopt},
      {"blanks within and around", " Anna Maria ", std::nullopt},
      {"UTF-8 letters", "\xC3\x86thelred \xE2\x80\x94 the Bold", std::nullopt},
      {"a backslash", "Bo\\b", std::nullopt},
      {"255 bytes", longest, std::nullopt},
      {"255 bytes, some in two-byte letters", std::string(251, 'B') + "\xC3\x86\xC3\x86",
       std::nullopt},
      {"empty", "", "A name cannot be empty."},
      {"blanks alone", "   ", "A name cannot be only blanks."},
      {"256 bytes", longest + "B", "A name may hold at most 255 bytes; this one has 256."},
      {"300 bytes, a control among them", std::string(299, 'B') + "\x07",
       "A name may hold at most 255 bytes; this one has 300."},
      {"a tab", "Al\tice", "A name may not hold a control character; this one holds U+0009."},
      {"a tab alone, which is no blank", "\t",
       "A name may not hold a control character; this one holds U+0009."},
      {"a line end", "Bob\n", "A name may not hold a control character; this one holds U+000A."},
      {"a NUL", std::string("Bo\0b", 4),
       "A name may not hold a control character; this one holds U+0000."},
      {"a terminal's escape", "\x1b[2JBob",
       "A name may not hold a control character; this one holds U+001B."},
      {"DEL", "Bob\x7f", "A name may not hold a control character; this one holds U+007F."},
      {"a C1 control in UTF-8", "a\xC2\x85z",
       "A name may not hold a control character; this one holds U+0085."},
      {"a control after bytes that are no UTF-8", "Bj\xF6rn\x01",
       "A name may not hold a control character; this one holds U+0001."},
      {"Latin-1 bytes", "Bj\xF6rn",
       "A name must be UTF-8 text; this one holds bytes that are not."},
      {"a lone Latin-1 C1 byte", "a\x85z",
       "A name must be UTF-8 text; this one holds bytes that are not."},
      {"a lead byte before plain text",
       "\xC2"
       "Anna",
       "A name must be UTF-8 text; this one holds bytes that are not."},
      {"a sequence cut short", "ab\xE2\x80",
       "A name must be UTF-8 text; this one holds bytes that are not."},
      {"an overlong form", "\xC0\xAF",
       "A name must be UTF-8 text; this one holds bytes that are not."},
      {"a surrogate", "\xED\xA0\x80",
       "A name must be UTF-8 text; this one holds bytes that are not."},
  };
  // A failed EXPECT lets the loop go on, so the row's description is what tells which cases
  // failed.
  for (const auto& c : cases) EXPECT_EQ(NameProblem(c.name), c.problem) << c.what;
}

}  // namespace
}  // namespace chargen
