#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace chargen {

// The 64-bit Mersenne Twister: the very sequence std::mt19937_64 gives for a
// seed, which the standard fixes, so every seed rolls what it always rolled.
// It is ours because the dice cost most of a character: this one twists and
// tempers a whole block of draws in two plain loops the compiler turns into
// vector code, and hands out each draw with one load.
class Twister64 {
 public:
  explicit Twister64(std::uint64_t seed);

  std::uint64_t operator()() {
    if (next_ == kWords) Refill();
    return drawn_[next_++];
  }

 private:
  static constexpr std::size_t kWords = 312;

  // Twists the state to its next block and tempers it into drawn_.
  void Refill();

  std::array<std::uint64_t, kWords> state_;
  std::array<std::uint64_t, kWords> drawn_;
  std::size_t next_ = kWords;
};

}  // namespace chargen
