#pragma once

// The members of a character's JSON object and the record's fields each
// stands for: the one table that the JSON library's to_json and from_json and
// the direct writer of AppendCharacterJson all go by. For sheet/ only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "model/Character.h"
#include "model/ExitEntry.h"

namespace chargen::character_json {

struct Text {
  std::string Character::*Field;
};
struct ListEntry {  // one entry of a list: the current career is entry 0 of the path
  NumberedList Character::*List;
  int Number;
};
struct List {  // entries 1 to the count, an array of texts
  NumberedList Character::*Entries;
  std::int32_t Character::*Count;
};
struct Number {
  std::int32_t Character::*Field;
};
struct ProfileOf {  // an object of the fourteen characteristics, in profile order
  Profile Character::*Field;
};
// CareerExits 1 to ExitCount, each an object of kCareerKey and kFileCodeKey;
// an empty array when the exits lead nowhere.
struct Exits {};

inline constexpr const char* kCareerKey = "career";
inline constexpr const char* kFileCodeKey = "file_code";

struct Member {
  std::string_view Key;
  std::variant<Text, ListEntry, List, Number, ProfileOf, Exits> Field;
};

// The members in their order.
inline constexpr std::array<Member, 19> kMembers = {{
    {"name", Text{&Character::Name}},
    {"gender", Text{&Character::Gender}},
    {"race", Text{&Character::Race}},
    {"career_class", Text{&Character::CareerClass}},
    {"current_career", ListEntry{&Character::CareerPath, 0}},
    {"career_path", List{&Character::CareerPath, &Character::CareerCount}},
    {"age", Number{&Character::Age}},
    {"fate_points", Number{&Character::FatePoints}},
    {"magick_points", Number{&Character::MagickPoints}},
    {"magick_level", Number{&Character::MagickLevel}},
    {"experience_used", Number{&Character::ExperienceUsed}},
    {"gold_crowns", Number{&Character::GoldCrowns}},
    {"silver_shillings", Number{&Character::SilverShillings}},
    {"initial_profile", ProfileOf{&Character::InitialProfile}},
    {"advances", ProfileOf{&Character::Advances}},
    {"current_profile", ProfileOf{&Character::CurrentProfile}},
    {"skills", List{&Character::Skills, &Character::SkillCount}},
    {"trappings", List{&Character::Trappings, &Character::TrappingCount}},
    {"career_exits", Exits{}},
}};

// One lambda for each kind of member, for std::visit.
template <typename... Ways>
struct Overloaded : Ways... {
  using Ways::operator()...;
};
template <typename... Ways>
Overloaded(Ways...) -> Overloaded<Ways...>;

// Whether the character's exits are written: they lead somewhere.
inline bool ExitsLead(const Character& c) {
  return LeadsSomewhere(c.CareerExits[1], c.ExitCount);
}

}  // namespace chargen::character_json
