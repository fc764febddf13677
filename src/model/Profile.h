#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace chargen {

// The fourteen characteristics, addressed by name. Whenever a profile is shown,
// written or read as a sequence, it is in this order.
struct Profile {
  std::int32_t M = 0;
  std::int32_t WS = 0;
  std::int32_t BS = 0;
  std::int32_t S = 0;
  std::int32_t T = 0;
  std::int32_t W = 0;
  std::int32_t I = 0;
  std::int32_t A = 0;
  std::int32_t Dex = 0;
  std::int32_t Ld = 0;
  std::int32_t Int = 0;
  std::int32_t Cl = 0;
  std::int32_t WP = 0;
  std::int32_t Fel = 0;

  bool operator==(const Profile&) const = default;
};

using Characteristic = std::int32_t Profile::*;

struct CharacteristicName {
  Characteristic member;
  std::string_view name;
};

// M, WS, BS, S, T, W, I, A, Dex, Ld, Int, Cl, WP, Fel: the one order of every sequence.
inline constexpr std::array<CharacteristicName, 14> kProfileOrder = {{
    {&Profile::M, "M"},
    {&Profile::WS, "WS"},
    {&Profile::BS, "BS"},
    {&Profile::S, "S"},
    {&Profile::T, "T"},
    {&Profile::W, "W"},
    {&Profile::I, "I"},
    {&Profile::A, "A"},
    {&Profile::Dex, "Dex"},
    {&Profile::Ld, "Ld"},
    {&Profile::Int, "Int"},
    {&Profile::Cl, "Cl"},
    {&Profile::WP, "WP"},
    {&Profile::Fel, "Fel"},
}};

// Characteristic by characteristic: current minus initial.
Profile Difference(const Profile& current, const Profile& initial);

}  // namespace chargen
