/*
 * Computes an MD5 digest in memory with the standard library alone. The text is copied and padded
 * to whole 64-byte blocks, each block is mixed into four running 32-bit words, and those words are
 * printed as 32 hex digits. Nothing is kept between calls but two constant tables.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace chargen::testing {

// The MD5 digest of text in lower-case hex, as md5sum prints it: so a digest
// recorded from the command line can be checked by a test.
inline std::string Md5(std::string_view text) {
  // Built once, on the first call: entry 0 is the whole part of |sin(1)| * 2^32, the angle in
  // radians.
  static const std::array<std::uint32_t, 64> kSines = [] {
    std::array<std::uint32_t, 64> sines{};
    for (std::size_t i = 0; i < sines.size(); ++i) {
      sines[i] = static_cast<std::uint32_t>(
          std::floor(std::fabs(std::sin(static_cast<double>(i + 1))) * 4294967296.0));
    }
    return sines;
  }();
  static constexpr std::array<int, 64> kShifts = {
      7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
      14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
      4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};
  std::string message(text);
  const std::uint64_t bits = static_cast<std::uint64_t>(text.size()) * 8;
  // The marker byte goes in even when the length is already right: 56 bytes become 57, are padded
  // to 120 and, with the 8 length bytes, fill two blocks.
  message += '\x80';
  while (message.size() % 64 != 56) message += '\0';
  for (int i = 0; i < 8; ++i) message += static_cast<char>((bits >> (8 * i)) & 0xff);

  std::uint32_t a0 = 0x67452301, b0 = 0xefcdab89, c0 = 0x98badcfe, d0 = 0x10325476;
  for (std::size_t block = 0; block < message.size(); block += 64) {
    std::uint32_t words[16];
    for (int i = 0; i < 16; ++i) {
      words[i] = 0;
      for (int b = 0; b < 4; ++b) {
        // Least significant byte first, whatever the host's order; unsigned char keeps bytes from
        // 0x80 up from turning negative.
        words[i] |= std::uint32_t{static_cast<unsigned char>(message[block + 4 * i + b])}
                    << (8 * b);
      }
    }
    std::uint32_t a = a0, b = b0, c = c0, d = d0;
    for (int i = 0; i < 64; ++i) {
      std::uint32_t f;
      int g;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      f += a + kSines[static_cast<std::size_t>(i)] + words[g];
      a = d;
      d = c;
      c = b;
      // A left rotation: the shifts run from 4 to 23, so neither half shifts by 0 or 32.
      b += (f << kShifts[static_cast<std::size_t>(i)]) |
           (f >> (32 - kShifts[static_cast<std::size_t>(i)]));
    }
    a0 += a;
    b0 += b;
    c0 += c;
    d0 += d;
  }
  std::string hex;
  for (std::uint32_t word : {a0, b0, c0, d0}) {
    for (int i = 0; i < 4; ++i) {
      char pair[3];
      std::snprintf(pair, sizeof pair, "%02x", (word >> (8 * i)) & 0xff);
      hex += pair;
    }
  }
  return hex;
}

}  // namespace chargen::testing
