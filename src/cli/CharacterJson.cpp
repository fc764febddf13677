/*
 * Turns a character into a JSON object by two routes meant to give the same text.
 * AppendCharacterJson writes a character of plain ASCII texts piece by piece, from keys that carry
 * their own commas and indents; for other characters it appends what CharacterJson builds and
 * dumps through nlohmann. A member added, renamed or moved in one route must change likewise in
 * the other. Numbered lists are written from entry 1, while entry 0 of the career path is the
 * current career.
 */
#include "cli/CharacterJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "model/ExitEntry.h"
#include "sequences/Advancement.h"
#include "sheet/Appender.h"

namespace chargen {

namespace {

using Json = nlohmann::ordered_json;

// The members follow kProfileOrder, because ordered_json keeps the order of insertion.
Json ProfileJson(const Profile& profile) {
  Json object = Json::object();
  for (const CharacteristicName& characteristic : kProfileOrder) {
    object[std::string(characteristic.name)] = profile.*characteristic.member;
  }
  return object;
}

// count is the last index taken, not a length: from 1 with count 3 gives entries 1, 2 and 3, and
// count 0 gives an empty array.
Json ListJson(const NumberedList& list, int from, int count) {
  Json array = Json::array();
  for (int i = from; i <= count; ++i) array.push_back(list[i]);
  return array;
}

Json ExitsJson(const Character& c) {
  Json exits = Json::array();
  // Without true advancements the array stays empty whatever ExitCount says; WriteExits makes the
  // same test so that both routes agree.
  if (!HasTrueAdvancements(c)) return exits;
  for (int i = 1; i <= c.ExitCount; ++i) {
    // nlohmann takes a list of pairs that each start with a string as an object, so this adds one
    // object with two members.
    exits.push_back({{"career", ExitCareerName(c.CareerExits[i])}, {"file_code", ExitFileCode(c.CareerExits[i])}});
  }
  return exits;
}

// The object as dump(2) lays it out, written piece by piece: one member or
// element a line, two blanks deeper for each level, empty arrays as [].
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out, 2048) {}

  // A JSON string of an ASCII text.
  void String(std::string_view text) {
    out_.Put('"');
    // Runs of characters that need no escape are put whole.
    std::size_t plain = 0;
    // For a"b the quote at index 1 puts the run "a", moves plain to 2 and puts the escaped quote;
    // the run "b" follows after the loop.
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      // Without the cast, a byte from 0x80 up would be negative where char is signed and be taken
      // for a control character.
      if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
      out_.Put(text.substr(plain, i - plain));
      plain = i + 1;
      if (c == '"' || c == '\\') {
        out_.Put('\\');
        out_.Put(c);
      } else {
        Control(c);
      }
    }
    out_.Put(text.substr(plain));
    out_.Put('"');
  }
  void Number(std::int32_t value) { out_.Number(value); }
  // Text of the layout itself: brackets, keys, commas, line ends and indents.
  void Layout(std::string_view text) { out_.Put(text); }

  // The profile's object, its braces at the depth of a member.
  void ProfileObject(const Profile& profile) {
    // Key i is put before member i of kProfileOrder, so both must keep the same order and length.
    // The first key opens the object and each later one starts with the comma that ends the member
    // before it.
    static constexpr std::array<std::string_view, 14> kKeys = {
        "{\n    \"M\": ",   ",\n    \"WS\": ",  ",\n    \"BS\": ", ",\n    \"S\": ",  ",\n    \"T\": ",
        ",\n    \"W\": ",   ",\n    \"I\": ",   ",\n    \"A\": ",  ",\n    \"Dex\": ", ",\n    \"Ld\": ",
        ",\n    \"Int\": ", ",\n    \"Cl\": ",  ",\n    \"WP\": ", ",\n    \"Fel\": "};
    for (std::size_t i = 0; i < kProfileOrder.size(); ++i) {
      Layout(kKeys[i]);
      Number(profile.*kProfileOrder[i].member);
    }
    Layout("\n  }");
  }

  // The array of list's entries from to count, at the depth of a member.
  void List(const NumberedList& list, int from, int count) {
    // dump writes an empty array as [] on one line, so the brackets with line ends below would
    // differ from it.
    if (count < from) {
      Layout("[]");
      return;
    }
    Layout("[\n    ");
    for (int i = from; i <= count; ++i) {
      if (i > from) Layout(",\n    ");
      String(list[i]);
    }
    Layout("\n  ]");
  }

 private:
  void Control(char c) {
    switch (c) {
      case '\b': out_.Put("\\b"); return;
      case '\t': out_.Put("\\t"); return;
      case '\n': out_.Put("\\n"); return;
      case '\f': out_.Put("\\f"); return;
      case '\r': out_.Put("\\r"); return;
      default: break;
    }
    static const char kHex[] = "0123456789abcdef";
    out_.Put("\\u00");
    out_.Put(kHex[(c >> 4) & 0xf]);
    out_.Put(kHex[c & 0xf]);
  }

  Appender out_;
};

void WriteExits(JsonWriter& json, const Character& c) {
  if (!HasTrueAdvancements(c)) {
    json.Layout("[]");
    return;
  }
  json.Layout("[\n    {\n      \"career\": ");
  for (int i = 1; i <= c.ExitCount; ++i) {
    // Closes the object of the exit before and opens the next one; the last object is closed after
    // the loop.
    if (i > 1) json.Layout("\n    },\n    {\n      \"career\": ");
    json.String(ExitCareerName(c.CareerExits[i]));
    json.Layout(",\n      \"file_code\": ");
    json.String(ExitFileCode(c.CareerExits[i]));
  }
  json.Layout("\n    }\n  ]");
}

// Whether every text of the character is plain ASCII, which the writer
// escapes exactly as dump does; other bytes take dump's own way, with its
// replacement of what is not UTF-8.
bool AllAscii(const Character& c) {
  auto ascii = [](const std::string& text) {
    for (const char ch : text) {
      if (static_cast<unsigned char>(ch) >= 0x80) return false;
    }
    return true;
  };
  // Both ends are included, as in ListJson and List, so that the entries tested are those written.
  auto all = [&](const NumberedList& list, int from, int count) {
    for (int i = from; i <= count; ++i) {
      if (!ascii(list[i])) return false;
    }
    return true;
  };
  // The career path is tested from 0 because entry 0 is written as current_career. The exits are
  // tested whole, before they are split into career and file code.
  return ascii(c.Name) && ascii(c.Gender) && ascii(c.Race) && ascii(c.CareerClass) && all(c.CareerPath, 0, c.CareerCount) &&
         all(c.Skills, 1, c.SkillCount) && all(c.Trappings, 1, c.TrappingCount) && all(c.CareerExits, 1, c.ExitCount);
}

}  // namespace

// Adds to what out already holds, on both routes, and puts no line end after the closing brace.
void AppendCharacterJson(const Character& c, std::string& out) {
  if (!AllAscii(c)) {
    out += CharacterJson(c);
    return;
  }
  JsonWriter json(out);
  json.Layout("{\n  \"name\": ");
  json.String(c.Name);
  json.Layout(",\n  \"gender\": ");
  json.String(c.Gender);
  json.Layout(",\n  \"race\": ");
  json.String(c.Race);
  json.Layout(",\n  \"career_class\": ");
  json.String(c.CareerClass);
  json.Layout(",\n  \"current_career\": ");
  json.String(c.CareerPath[0]);
  json.Layout(",\n  \"career_path\": ");
  json.List(c.CareerPath, 1, c.CareerCount);
  // Each key starts with the comma that ends the member before it, so the order here is the order
  // in the output and must match CharacterJson.
  const std::pair<std::string_view, std::int32_t> numbers[] = {
      {",\n  \"age\": ", c.Age},
      {",\n  \"fate_points\": ", c.FatePoints},
      {",\n  \"magick_points\": ", c.MagickPoints},
      {",\n  \"magick_level\": ", c.MagickLevel},
      {",\n  \"experience_used\": ", c.ExperienceUsed},
      {",\n  \"gold_crowns\": ", c.GoldCrowns},
      {",\n  \"silver_shillings\": ", c.SilverShillings},
  };
  for (const auto& [key, value] : numbers) {
    json.Layout(key);
    json.Number(value);
  }
  json.Layout(",\n  \"initial_profile\": ");
  json.ProfileObject(c.InitialProfile);
  json.Layout(",\n  \"advances\": ");
  json.ProfileObject(c.Advances);
  json.Layout(",\n  \"current_profile\": ");
  json.ProfileObject(c.CurrentProfile);
  json.Layout(",\n  \"skills\": ");
  json.List(c.Skills, 1, c.SkillCount);
  json.Layout(",\n  \"trappings\": ");
  json.List(c.Trappings, 1, c.TrappingCount);
  json.Layout(",\n  \"career_exits\": ");
  WriteExits(json, c);
  json.Layout("\n}");
}

std::string CharacterJson(const Character& c, int indent) {
  // ordered_json keeps the members as listed, name first; nlohmann's plain json type would sort
  // them by key.
  Json json = {
      {"name", c.Name},
      {"gender", c.Gender},
      {"race", c.Race},
      {"career_class", c.CareerClass},
      {"current_career", c.CareerPath[0]},
      {"career_path", ListJson(c.CareerPath, 1, c.CareerCount)},
      {"age", c.Age},
      {"fate_points", c.FatePoints},
      {"magick_points", c.MagickPoints},
      {"magick_level", c.MagickLevel},
      {"experience_used", c.ExperienceUsed},
      {"gold_crowns", c.GoldCrowns},
      {"silver_shillings", c.SilverShillings},
      {"initial_profile", ProfileJson(c.InitialProfile)},
      {"advances", ProfileJson(c.Advances)},
      {"current_profile", ProfileJson(c.CurrentProfile)},
      {"skills", ListJson(c.Skills, 1, c.SkillCount)},
      {"trappings", ListJson(c.Trappings, 1, c.TrappingCount)},
      {"career_exits", ExitsJson(c)},
  };
  // Texts from the data files may hold bytes that are not UTF-8.
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace chargen
