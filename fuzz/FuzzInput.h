#pragma once

// Splits a fuzz input into the text a target reads and the control bytes it
// takes its choices and die results from: the last kControlBytes bytes (or
// all of a shorter input) are control, the rest is text. A data file as it
// stands is therefore a good seed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/Dice.h"

namespace chargen::fuzz {

inline constexpr std::size_t kControlBytes = 64;

// The control bytes are used up: the run ends there, as no product error.
struct FuzzInputExhausted {};

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t control = size < kControlBytes ? size : kControlBytes;
    text_.assign(reinterpret_cast<const char*>(data), size - control);
    control_ = std::string_view(reinterpret_cast<const char*>(data) + (size - control), control);
  }

  const std::string& Text() const { return text_; }
  bool Exhausted() const { return next_ >= control_.size(); }

  // A value from 1 to n taken from the control bytes. Throws
  // FuzzInputExhausted when they are used up, which ends the run as a script
  // of rolls that runs out would.
  int Next(int n) {
    if (Exhausted()) throw FuzzInputExhausted{};
    const auto byte = static_cast<unsigned char>(control_[next_++]);
    return static_cast<int>(byte % static_cast<unsigned>(n)) + 1;
  }

 private:
  std::string text_;
  std::string_view control_;
  std::size_t next_ = 0;
};

// Dice whose results come from the fuzz input.
class FuzzDice final : public Dice {
 public:
  explicit FuzzDice(FuzzInput& input) : input_(input) {}
  int RollDie(int sides) override { return input_.Next(sides); }

 private:
  FuzzInput& input_;
};

}  // namespace chargen::fuzz
