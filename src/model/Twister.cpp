#include "model/Twister.h"

namespace chargen {

namespace {

constexpr std::size_t kShift = 156;
constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ULL;
constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31;
constexpr std::uint64_t kLower = ~kUpper;

// The next word at i from the upper bit of one word and the lower bits of the
// next, folded into the word kShift places on; no branch on the low bit.
inline std::uint64_t Twisted(std::uint64_t away, std::uint64_t here, std::uint64_t after) {
  const std::uint64_t y = (here & kUpper) | (after & kLower);
  return away ^ (y >> 1) ^ ((0 - (y & 1)) & kMatrix);
}

}  // namespace

Twister64::Twister64(std::uint64_t seed) {
  state_[0] = seed;
  for (std::size_t i = 1; i < kWords; ++i) {
    state_[i] = 6364136223846793005ULL * (state_[i - 1] ^ (state_[i - 1] >> 62)) + i;
  }
}

void Twister64::Refill() {
  std::uint64_t* s = state_.data();
  for (std::size_t i = 0; i < kWords - kShift; ++i) s[i] = Twisted(s[i + kShift], s[i], s[i + 1]);
  for (std::size_t i = kWords - kShift; i < kWords - 1; ++i)
    s[i] = Twisted(s[i - (kWords - kShift)], s[i], s[i + 1]);
  s[kWords - 1] = Twisted(s[kShift - 1], s[kWords - 1], s[0]);

  for (std::size_t i = 0; i < kWords; ++i) {
    std::uint64_t y = s[i];
    y ^= (y >> 29) & 0x5555555555555555ULL;
    y ^= (y << 17) & 0x71D67FFFEDA60000ULL;
    y ^= (y << 37) & 0xFFF7EEE000000000ULL;
    y ^= y >> 43;
    drawn_[i] = y;
  }
  next_ = 0;
}

}  // namespace chargen
