/*
 * Makes text of uncertain encoding fit to show, by telling well-formed UTF-8 from other bytes.
 * Utf8Length judges one multi-byte sequence and AllPlain passes eight plain ASCII bytes at once;
 * the printable check and the escaping loop rest on both. Escaped and Quoted only reserve a string
 * and leave the work to the Append functions, which add to what the caller's string already holds.
 * AsUtf8 steps over C1 controls before it asks Utf8Length, which refuses them.
 */
#include "model/QuotedText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace chargen {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendHex(std::string& out, unsigned char byte) {
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

// The length of the well-formed UTF-8 sequence at text[at], 0 for none. A
// sequence that encodes a C1 control (U+0080 to U+009F) counts as none.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;  // the range of the second byte
  // C0 and C1 could only begin overlong forms of ASCII, and 80 to BF are continuation bytes, so
  // none of them may lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    if (lead == 0xC2) low = 0xA0;  // U+0080 to U+009F are controls
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    // U+10FFFF, the last code point, is F4 8F BF BF, so a larger second byte is out of range.
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below: a sequence cut off by the end of the text counts as none.
  if (at + length > text.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// Whether the eight characters at chars are all printable ASCII other than
// the backslash, tested at once.
bool AllPlain(const char* chars) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::uint64_t word = 0;
  std::memcpy(&word, chars, 8);
  // A byte below 0x20 borrows and so gains its high bit; "& ~word" drops bytes that had it
  // already. A borrow can wrongly flag only a byte above a true hit, so the test for zero stays
  // exact.
  const std::uint64_t control = (word - kOnes * 0x20) & ~word & kHighBits;  // some byte below 0x20
  // Adding 1 carries 0x7F to 0x80, so DEL is caught along with the non-ASCII bytes.
  const std::uint64_t high = ((word + kOnes) | word) & kHighBits;  // some byte of 0x7F or more
  // The XOR turns each backslash into a zero byte, which the next line finds by its borrow.
  const std::uint64_t backslashes = word ^ (kOnes * '\\');
  const std::uint64_t backslash = (backslashes - kOnes) & ~backslashes & kHighBits;
  return (control | high | backslash) == 0;
}

}  // namespace

std::string AsUtf8(std::string_view text) {
  bool well_formed = true;
  for (std::size_t i = 0; i < text.size() && well_formed;) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c < 0x80) {
      ++i;
    } else if (c == 0xC2 && next >= 0x80 && next < 0xA0) {
      i += 2;  // a C1 control, written as UTF-8
    } else {
      const std::size_t length = Utf8Length(text, i);
      well_formed = length != 0;
      // A length of 0 leaves i where it is; the loop ends through well_formed instead.
      i += length;
    }
  }
  return well_formed ? std::string(text) : Latin1ToUtf8(text);
}

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string utf8;
  utf8.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      // 0xE4 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x24 = 0xA4: "ä" in UTF-8.
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

bool IsPrintableUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    while (i + 8 <= text.size() && AllPlain(text.data() + i)) i += 8;
    if (i == text.size()) break;
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t length = Utf8Length(text, i);
      if (length == 0) return false;
      i += length;
    } else if (c < 0x20 || c == 0x7F) {
      return false;
    } else {
      ++i;
    }
  }
  return true;
}

std::string FirstControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto code = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (code == 0xC2 && next >= 0x80 && next < 0xA0)
      code = next;
    else if (code >= 0x20 && code != 0x7F)
      continue;
    return std::string("U+00") + kHex[code >> 4] + kHex[code & 0xF];
  }
  return "";
}

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscaped(out, text);
  return out;
}

std::string Quoted(std::string_view text) {
  std::string out;
  // The 5 is two quotes and the three UTF-8 bytes of the ellipsis; escapes may still make the
  // string grow.
  out.reserve(std::min(text.size(), kLongestQuoted) + 5);
  AppendQuoted(out, text);
  return out;
}

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  if (text.size() <= kLongestQuoted) {
    AppendEscaped(out, text);
  } else {
    // Never cut inside a UTF-8 sequence: back off its continuation bytes.
    std::size_t keep = kLongestQuoted;
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    // With a two-byte letter at bytes 199 and 200, keep falls from 200 to 199 and the letter is
    // left out whole. The limit counts bytes before escaping, so the quoted form can be longer.
    AppendEscaped(out, text.substr(0, keep));
    out += "\u2026";
  }
  out += '"';
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // Printable ASCII other than the backslash stands as it is: a run of it
    // goes in whole.
    std::size_t run = i;
    while (run + 8 <= text.size() && AllPlain(text.data() + run)) run += 8;
    while (run < text.size() && text[run] >= 0x20 && text[run] < 0x7F && text[run] != '\\') ++run;
    out.append(text.substr(i, run - i));
    i = run;
    if (i == text.size()) break;
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      // Doubled, so that a backslash in the text cannot be mistaken for the start of an escape.
      out += "\\\\";
      ++i;
    } else if (c >= 0x80) {
      const std::size_t length = Utf8Length(text, i);
      if (length == 0) {
        AppendHex(out, c);
        // Only one byte is given up, so a well-formed sequence right after a stray byte is still
        // copied as it is.
        ++i;
      } else {
        out.append(text.substr(i, length));
        i += length;
      }
    } else {
      switch (c) {
        case '\0':
          out += "\\0";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\n':
          out += "\\n";
          break;
        default:
          AppendHex(out, c);
      }
      ++i;
    }
  }
}

}  // namespace chargen
