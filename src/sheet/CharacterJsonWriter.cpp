// AppendCharacterJson: the bytes of CharacterJson, written directly rather
// than built as the JSON library's object and dumped, which made a whole
// `generate --format json` three times as slow, under its goal of 120,000
// characters a second (README, Benchmarks). It goes by the same table of
// members as the library's to_json.
#include "sheet/CharacterJson.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "sheet/Appender.h"
#include "sheet/CharacterJsonMembers.h"

namespace chargen {

namespace {

using namespace character_json;

// What comes before a member's value at its depth (indent): the comma and line
// end closing the member before it, or the brace that opens the object, then
// the key. Made once, so that each is put whole.
std::string Opening(bool first, std::string_view indent, std::string_view key) {
  return std::string(first ? "{" : ",") + "\n" + std::string(indent) + "\"" + std::string(key) +
         "\": ";
}

const std::array<std::string, kMembers.size()> kMemberOpenings = [] {
  std::array<std::string, kMembers.size()> openings;
  for (std::size_t i = 0; i < kMembers.size(); ++i)
    openings[i] = Opening(i == 0, "  ", kMembers[i].Key);
  return openings;
}();

const std::array<std::string, kProfileOrder.size()> kCharacteristicOpenings = [] {
  std::array<std::string, kProfileOrder.size()> openings;
  for (std::size_t i = 0; i < kProfileOrder.size(); ++i)
    openings[i] = Opening(i == 0, "    ", kProfileOrder[i].name);
  return openings;
}();

const std::string kFirstExit = "[\n    " + Opening(true, "      ", kCareerKey);
const std::string kNextExit = "\n    },\n    " + Opening(true, "      ", kCareerKey);
const std::string kExitFileCode = Opening(false, "      ", kFileCodeKey);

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
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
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
    for (std::size_t i = 0; i < kProfileOrder.size(); ++i) {
      Layout(kCharacteristicOpenings[i]);
      Number(profile.*kProfileOrder[i].member);
    }
    Layout("\n  }");
  }

  // The array of list's entries from 1 to count, at the depth of a member.
  void List(const NumberedList& list, int count) {
    if (count < 1) {
      Layout("[]");
      return;
    }
    Layout("[\n    ");
    for (int i = 1; i <= count; ++i) {
      if (i > 1) Layout(",\n    ");
      String(list[i]);
    }
    Layout("\n  ]");
  }

  // The exits' array, at the depth of a member.
  void Exits(const Character& c) {
    if (!ExitsLead(c)) {
      Layout("[]");
      return;
    }
    for (int i = 1; i <= c.ExitCount; ++i) {
      Layout(i == 1 ? kFirstExit : kNextExit);
      String(ExitCareerName(c.CareerExits[i]));
      Layout(kExitFileCode);
      String(ExitFileCode(c.CareerExits[i]));
    }
    Layout("\n    }\n  ]");
  }

 private:
  void Control(char c) {
    switch (c) {
      case '\b':
        out_.Put("\\b");
        return;
      case '\t':
        out_.Put("\\t");
        return;
      case '\n':
        out_.Put("\\n");
        return;
      case '\f':
        out_.Put("\\f");
        return;
      case '\r':
        out_.Put("\\r");
        return;
      default:
        break;
    }
    static const char kHex[] = "0123456789abcdef";
    out_.Put("\\u00");
    out_.Put(kHex[(c >> 4) & 0xf]);
    out_.Put(kHex[c & 0xf]);
  }

  Appender out_;
};

// Whether every text the object holds is plain ASCII, which the writer escapes
// exactly as dump does; other bytes take dump's own way, with its replacement
// of what is not UTF-8.
bool AllAscii(const Character& c) {
  auto ascii = [](const std::string& text) {
    for (const char ch : text) {
      if (static_cast<unsigned char>(ch) >= 0x80) return false;
    }
    return true;
  };
  auto all = [&](const NumberedList& list, int count) {
    for (int i = 1; i <= count; ++i) {
      if (!ascii(list[i])) return false;
    }
    return true;
  };
  bool all_ascii = true;
  for (const Member& member : kMembers) {
    all_ascii = all_ascii &&
                std::visit(Overloaded{
                               [&](const Text& m) { return ascii(c.*m.Field); },
                               [&](const ListEntry& m) { return ascii((c.*m.List)[m.Number]); },
                               [&](const List& m) { return all(c.*m.Entries, c.*m.Count); },
                               [](const Number&) { return true; },
                               [](const ProfileOf&) { return true; },
                               [&](const Exits&) { return all(c.CareerExits, c.ExitCount); },
                           },
                           member.Field);
  }
  return all_ascii;
}

}  // namespace

void AppendCharacterJson(const Character& c, std::string& out) {
  if (!AllAscii(c)) {
    out += CharacterJson(c);
    return;
  }
  JsonWriter json(out);
  for (std::size_t i = 0; i < kMembers.size(); ++i) {
    json.Layout(kMemberOpenings[i]);
    std::visit(Overloaded{
                   [&](const Text& m) { json.String(c.*m.Field); },
                   [&](const ListEntry& m) { json.String((c.*m.List)[m.Number]); },
                   [&](const List& m) { json.List(c.*m.Entries, c.*m.Count); },
                   [&](const Number& m) { json.Number(c.*m.Field); },
                   [&](const ProfileOf& m) { json.ProfileObject(c.*m.Field); },
                   [&](const Exits&) { json.Exits(c); },
               },
               kMembers[i].Field);
  }
  json.Layout("\n}");
}

}  // namespace chargen
