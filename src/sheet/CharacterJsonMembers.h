#pragma once

// The members of a character's JSON object and the record's fields each
// stands for: the one table that the JSON library's to_json and the reader
// and the direct writer of AppendCharacterJson all go by. For sheet/ only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "model/Character.h"

namespace chargen::character_json {

struct Text {
  std::string Character::*Field;
};
struct CurrentCareer {};  // entry 0 of the career path
struct List {             // entries 1 to the count, an array of texts
  NumberedList Character::*Entries;
  std::int32_t Character::*Count;
};
struct Number {
  std::int32_t Character::*Field;
};
struct ProfileOf {  // an object of the fourteen characteristics, in profile order
  Profile Character::*Field;
};
// The class kit: entries 1 up to the first empty one, an array of texts.
struct ClassKit {};
// The classes the initial profile qualifies for: an array of their names, in
// the order of kCareerClasses.
struct Eligibility {};
// CareerExits 1 to ExitCount, each an object of kCareerKey and kFileCodeKey
// (and kSeparatorKey when the two characters between are not two blanks); an
// entry too short for a file code, as "nil" is, has the whole entry as its
// career and an empty file code.
struct Exits {};

// The first two members, which say what the object is.
inline constexpr const char* kFormatKey = "format";
inline constexpr const char* kVersionKey = "version";

inline constexpr const char* kCareerKey = "career";
inline constexpr const char* kFileCodeKey = "file_code";
inline constexpr const char* kSeparatorKey = "separator";
inline constexpr std::string_view kUsualSeparator = "  ";

// A text that is not printable UTF-8 is the object {kLatin1Key: the text's
// bytes read as Latin-1}, which gives back the very bytes.
inline constexpr const char* kLatin1Key = "latin1";

struct Member {
  std::string_view Key;
  std::variant<Text, CurrentCareer, List, Number, ProfileOf, ClassKit, Eligibility, Exits> Field;
};

// The members after the format and version, in their order.
inline constexpr std::array<Member, 24> kMembers = {{
    {"name", Text{&Character::Name}},
    {"gender", Text{&Character::Gender}},
    {"race", Text{&Character::Race}},
    {"career_class", Text{&Character::CareerClass}},
    {"class_eligibility", Eligibility{}},
    {"current_career", CurrentCareer{}},
    {"career_file_code", Text{&Character::CareerFileCode}},
    {"career_path", List{&Character::CareerPath, &Character::CareerCount}},
    {"age", Number{&Character::Age}},
    {"fate_points", Number{&Character::FatePoints}},
    {"magick_points", Number{&Character::MagickPoints}},
    {"initial_magick_points", Number{&Character::InitialMagickPoints}},
    {"magick_level", Number{&Character::MagickLevel}},
    {"experience_used", Number{&Character::ExperienceUsed}},
    {"gold_crowns", Number{&Character::GoldCrowns}},
    {"silver_shillings", Number{&Character::SilverShillings}},
    {"initial_profile", ProfileOf{&Character::InitialProfile}},
    {"advances", ProfileOf{&Character::Advances}},
    {"current_profile", ProfileOf{&Character::CurrentProfile}},
    {"skill_allowance", Number{&Character::SkillAllowance}},
    {"skills", List{&Character::Skills, &Character::SkillCount}},
    {"class_trappings", ClassKit{}},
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

// How an exit entry is written: career, file code and the two characters
// between them. An entry too short for a file code is its career alone.
struct ExitParts {
  std::string_view Career;
  std::string_view FileCode;
  std::string_view Separator;  // empty for an entry too short
};
ExitParts PartsOfExit(std::string_view entry);

// The number of class kit entries: up to the first empty one.
int ClassKitCount(const Character& c);

// What the members read say together, once all are read: the member at fault
// and what is wrong.
struct Disagreement {
  std::string_view Key;
  std::string What;
};
// Sets what follows from the members read (RaceIndex from the race, NewCareer
// as the last career entered, no NewCareerClass) and returns the first
// disagreement: a race, gender or class that is none, an empty career path,
// a current career other than the path's last, advances other than the
// profiles' difference, or an eligibility the initial profile denies.
std::optional<Disagreement> SettleCharacter(Character& c);

// The bytes a Latin-1 form's text stands for, each character one byte; false
// when it holds a character above U+00FF. REQUIRES: utf8 is well-formed UTF-8.
bool Latin1Bytes(std::string_view utf8, std::string& bytes);

// Reads text, one character's object, straight into character when it is a
// character that reads without a fault; false for anything else, even what is
// only unusual, which ReadCharacterThroughLibrary then reads and words.
bool ReadCharacterQuickly(std::string_view text, Character& character);
// The same for the object at the start of text, which may go on after it:
// used is set to the object's length, lines to the line ends it holds.
bool ReadCharacterQuickly(std::string_view text, Character& character, std::size_t& used,
                          int& lines);

// The same for a text's value (a string, or its Latin-1 form) at the start of
// text, after any blanks, into out: false for any other value and for what is
// only unusual (a \u escape), which TextOfJson then reads and words.
bool ReadTextQuickly(std::string_view text, std::string& out, std::size_t& used);

// CharacterFromJson through the JSON library's object alone: the reader that
// says what is wrong, and the measure of the quick one.
Character ReadCharacterThroughLibrary(std::string_view text, const std::string& file,
                                      const std::string& path, int first_line);

// The JSON of a text as a character's object holds it, appended to out as
// dump(indent) writes it: a string when the text is printable UTF-8, else
// {kLatin1Key: its bytes read as Latin-1}.
void AppendTextJson(std::string_view text, std::string& out, int indent = -1);

// What is wrong with a value that should be a text: at Key (empty: the value
// itself; kLatin1Key: the member of its Latin-1 form), and what.
struct TextFault {
  std::string_view Key;
  std::string What;
};
// The text value stands for, as AppendTextJson writes it; nullopt, with fault
// set, for a value that is none (a number, a string with a control character,
// a Latin-1 form holding a character above U+00FF, ...).
std::optional<std::string> TextOfJson(const nlohmann::json& value, TextFault& fault);

// The type of a value as messages name it: "a whole number", "a text", "an
// object", "true", "null", ...
std::string JsonTypeOf(const nlohmann::json& value);

// What is wrong with the version member of a file's object when this chargen
// reads versions 1 to newest: not a whole number, newer or below 1.
std::optional<std::string> VersionFault(const nlohmann::json& version, int newest);

// The JSON library's object of text, as the character reader parses it: the
// members of each object sorted, found in log time, and a member given twice
// counted as the last. Throws Error "file:line: not JSON (column N): ..." for
// a text that is no JSON, lines counted from first_line. The text is taken
// as it is: a caller bounds its size and depth first.
nlohmann::json ParseJson(std::string_view text, const std::string& file, int first_line = 1);

// The exit entry of an exit's parts (separator null when not given: two
// blanks), as PartsOfExit splits it; nullopt, with key set to the part at
// fault, for parts no entry splits into.
std::optional<std::string> ExitEntryOfParts(const std::string& career, const std::string& code,
                                            const std::string* separator, std::string_view& key);

}  // namespace chargen::character_json
