#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace chargen {

// Text from a data file or a roll source as a message may show it: control
// bytes, bytes that are no UTF-8 and the C1 controls become escapes ("\x1B",
// "\0", "\t", "\\"), so that no text can send codes to a terminal and a NUL
// cannot cut a message short. Printable ASCII and UTF-8 letters stay as they are.
std::string Escaped(std::string_view text);

// The same between double quotes: "Sword", "Sol\x1Bdier". A text longer than
// kLongestQuoted bytes is cut there, and "…" marks the cut, so that a message
// about a megabyte of text stays a line.
inline constexpr std::size_t kLongestQuoted = 200;
std::string Quoted(std::string_view text);

// Whether text is well-formed UTF-8 with no control character (C0, DEL, C1):
// a text that Escaped leaves as it is, but for backslashes.
bool IsPrintableUtf8(std::string_view text);

// Each byte of bytes read as Latin-1, written as UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

// The text as UTF-8, as the window shows it: itself when it is well-formed
// UTF-8 (controls and all), else each byte read as Latin-1, so that a data
// file in either encoding reads right ("W\xE4chter" gives "Wächter").
std::string AsUtf8(std::string_view text);

// The first control character text holds, as "U+0007": a C0 byte, DEL, or a
// C1 control written as UTF-8 (C2 80 to C2 9F); empty when it holds none.
// Bytes that are no UTF-8 are passed over, so a lone Latin-1 byte 0x85 is no
// control here.
std::string FirstControlCharacter(std::string_view text);

// Escaped and Quoted appended to out, for a message built in one piece.
void AppendEscaped(std::string& out, std::string_view text);
void AppendQuoted(std::string& out, std::string_view text);

}  // namespace chargen
