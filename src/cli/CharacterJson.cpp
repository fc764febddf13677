#include "cli/CharacterJson.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>

#include "careers/CareerFiles.h"

namespace chargen {

namespace {

using Json = nlohmann::ordered_json;

Json ProfileJson(const Profile& profile) {
  Json object = Json::object();
  for (const CharacteristicName& characteristic : kProfileOrder) {
    object[std::string(characteristic.name)] = profile.*characteristic.member;
  }
  return object;
}

Json ListJson(const NumberedList& list, int from, int count) {
  Json array = Json::array();
  for (int i = from; i <= count; ++i) array.push_back(list[i]);
  return array;
}

Json ExitsJson(const Character& c) {
  Json exits = Json::array();
  if (c.ExitCount >= 1 && c.CareerExits[1] == kNoExits) return exits;
  for (int i = 1; i <= c.ExitCount; ++i) {
    exits.push_back({{"career", ExitCareerName(c.CareerExits[i])}, {"file_code", ExitFileCode(c.CareerExits[i])}});
  }
  return exits;
}

// Writes the object as dump(2) lays it out: one member or element a line,
// two blanks deeper for each level, empty arrays as [].
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void Open(char bracket) {
    out_ += bracket;
    first_ = true;
    ++depth_;
  }
  void Close(char bracket) {
    --depth_;
    if (!first_) Indent();
    out_ += bracket;
    first_ = false;
  }
  // The start of a member: "key": (or of an element, when key is empty).
  void Key(std::string_view key) {
    if (!first_) out_ += ',';
    Indent();
    first_ = false;
    if (key.empty()) return;
    String(key);
    out_ += ": ";
  }
  void String(std::string_view text) {
    out_ += '"';
    for (const char c : text) {
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += c;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        Control(c);
      } else {
        out_ += c;
      }
    }
    out_ += '"';
  }
  void Number(std::int32_t value) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, static_cast<std::size_t>(end - digits));
  }

 private:
  void Indent() {
    out_ += '\n';
    out_.append(static_cast<std::size_t>(2 * depth_), ' ');
  }
  void Control(char c) {
    switch (c) {
      case '\b': out_ += "\\b"; return;
      case '\t': out_ += "\\t"; return;
      case '\n': out_ += "\\n"; return;
      case '\f': out_ += "\\f"; return;
      case '\r': out_ += "\\r"; return;
      default: break;
    }
    static const char kHex[] = "0123456789abcdef";
    out_ += "\\u00";
    out_ += kHex[(c >> 4) & 0xf];
    out_ += kHex[c & 0xf];
  }

  std::string& out_;
  int depth_ = 0;
  bool first_ = true;
};

void WriteProfile(JsonWriter& json, std::string_view key, const Profile& profile) {
  json.Key(key);
  json.Open('{');
  for (const CharacteristicName& characteristic : kProfileOrder) {
    json.Key(characteristic.name);
    json.Number(profile.*characteristic.member);
  }
  json.Close('}');
}

void WriteList(JsonWriter& json, std::string_view key, const NumberedList& list, int from, int count) {
  json.Key(key);
  json.Open('[');
  for (int i = from; i <= count; ++i) {
    json.Key({});
    json.String(list[i]);
  }
  json.Close(']');
}

void WriteExits(JsonWriter& json, const Character& c) {
  json.Key("career_exits");
  json.Open('[');
  if (!(c.ExitCount >= 1 && c.CareerExits[1] == kNoExits)) {
    for (int i = 1; i <= c.ExitCount; ++i) {
      json.Key({});
      json.Open('{');
      json.Key("career");
      json.String(ExitCareerName(c.CareerExits[i]));
      json.Key("file_code");
      json.String(ExitFileCode(c.CareerExits[i]));
      json.Close('}');
    }
  }
  json.Close(']');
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
  auto all = [&](const NumberedList& list, int from, int count) {
    for (int i = from; i <= count; ++i) {
      if (!ascii(list[i])) return false;
    }
    return true;
  };
  return ascii(c.Name) && ascii(c.Gender) && ascii(c.Race) && ascii(c.CareerClass) && all(c.CareerPath, 0, c.CareerCount) &&
         all(c.Skills, 1, c.SkillCount) && all(c.Trappings, 1, c.TrappingCount) && all(c.CareerExits, 1, c.ExitCount);
}

}  // namespace

void AppendCharacterJson(const Character& c, std::string& out) {
  if (!AllAscii(c)) {
    out += CharacterJson(c);
    return;
  }
  JsonWriter json(out);
  json.Open('{');
  json.Key("name");
  json.String(c.Name);
  json.Key("gender");
  json.String(c.Gender);
  json.Key("race");
  json.String(c.Race);
  json.Key("career_class");
  json.String(c.CareerClass);
  json.Key("current_career");
  json.String(c.CareerPath[0]);
  WriteList(json, "career_path", c.CareerPath, 1, c.CareerCount);
  const std::pair<std::string_view, std::int32_t> numbers[] = {
      {"age", c.Age},
      {"fate_points", c.FatePoints},
      {"magick_points", c.MagickPoints},
      {"magick_level", c.MagickLevel},
      {"experience_used", c.ExperienceUsed},
      {"gold_crowns", c.GoldCrowns},
      {"silver_shillings", c.SilverShillings},
  };
  for (const auto& [key, value] : numbers) {
    json.Key(key);
    json.Number(value);
  }
  WriteProfile(json, "initial_profile", c.InitialProfile);
  WriteProfile(json, "advances", c.Advances);
  WriteProfile(json, "current_profile", c.CurrentProfile);
  WriteList(json, "skills", c.Skills, 1, c.SkillCount);
  WriteList(json, "trappings", c.Trappings, 1, c.TrappingCount);
  WriteExits(json, c);
  json.Close('}');
}

std::string CharacterJson(const Character& c, int indent) {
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
