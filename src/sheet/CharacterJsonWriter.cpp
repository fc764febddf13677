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

#include "model/CareerClasses.h"
#include "model/QuotedText.h"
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

const std::string kFormatOpening = Opening(true, "  ", kFormatKey);
const std::string kVersionOpening = Opening(false, "  ", kVersionKey);

const std::array<std::string, kMembers.size()> kMemberOpenings = [] {
  std::array<std::string, kMembers.size()> openings;
  for (std::size_t i = 0; i < kMembers.size(); ++i)
    openings[i] = Opening(false, "  ", kMembers[i].Key);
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
const std::string kExitSeparator = Opening(false, "      ", kSeparatorKey);

// The object as dump(2) lays it out, written piece by piece: one member or
// element a line, two blanks deeper for each level, empty arrays as [].
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out, 2048) {}

  // A JSON string of a printable UTF-8 text, which dump copies as it is but
  // for quotes and backslashes.
  void String(std::string_view text) {
    out_.Put('"');
    std::size_t plain = 0;  // runs of characters that need no escape are put whole
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c != '"' && c != '\\') continue;
      out_.Put(text.substr(plain, i - plain));
      plain = i + 1;
      out_.Put('\\');
      out_.Put(c);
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

  // The array of texts, at the depth of a member: text(i) for i from 0 to count - 1.
  template <typename TextAt>
  void Array(int count, TextAt text) {
    if (count < 1) {
      Layout("[]");
      return;
    }
    Layout("[\n    ");
    for (int i = 0; i < count; ++i) {
      if (i > 0) Layout(",\n    ");
      String(text(i));
    }
    Layout("\n  ]");
  }
  void List(const NumberedList& list, int count) {
    Array(count, [&](int i) -> std::string_view { return list[i + 1]; });
  }

  void Eligibility(const ClassFlags& flags) {
    std::array<std::string_view, kCareerClasses.size()> names;
    int count = 0;
    for (std::size_t i = 0; i < kCareerClasses.size(); ++i) {
      if (flags.*kClassFlags[i]) names[static_cast<std::size_t>(count++)] = kCareerClasses[i].Name;
    }
    Array(count, [&](int i) { return names[static_cast<std::size_t>(i)]; });
  }

  // The exits' array, at the depth of a member.
  void Exits(const Character& c) {
    if (c.ExitCount < 1) {
      Layout("[]");
      return;
    }
    for (int i = 1; i <= c.ExitCount; ++i) {
      const ExitParts parts = PartsOfExit(c.CareerExits[i]);
      Layout(i == 1 ? kFirstExit : kNextExit);
      String(parts.Career);
      Layout(kExitFileCode);
      String(parts.FileCode);
      if (!parts.Separator.empty() && parts.Separator != kUsualSeparator) {
        Layout(kExitSeparator);
        String(parts.Separator);
      }
    }
    Layout("\n    }\n  ]");
  }

 private:
  Appender out_;
};

// Whether every text the object holds is printable UTF-8, which the writer
// writes as dump does; any other text takes dump's own way, as its Latin-1
// object.
bool AllPrintable(const Character& c) {
  auto all = [&](const NumberedList& list, int first, int last) {
    for (int i = first; i <= last; ++i) {
      if (!IsPrintableUtf8(list[i])) return false;
    }
    return true;
  };
  bool all_printable = true;
  for (const Member& member : kMembers) {
    all_printable =
        all_printable &&
        std::visit(Overloaded{
                       [&](const Text& m) { return IsPrintableUtf8(c.*m.Field); },
                       [&](const CurrentCareer&) { return IsPrintableUtf8(c.CareerPath[0]); },
                       [&](const List& m) { return all(c.*m.Entries, 1, c.*m.Count); },
                       [](const Number&) { return true; },
                       [](const ProfileOf&) { return true; },
                       [&](const ClassKit&) { return all(c.ClassTrappings, 1, ClassKitCount(c)); },
                       [](const Eligibility&) { return true; },
                       // Split by bytes, a part may cut a UTF-8 sequence that the whole holds.
                       [&](const Exits&) {
                         for (int i = 1; i <= c.ExitCount; ++i) {
                           const ExitParts parts = PartsOfExit(c.CareerExits[i]);
                           if (!IsPrintableUtf8(parts.Career) || !IsPrintableUtf8(parts.FileCode) ||
                               !IsPrintableUtf8(parts.Separator))
                             return false;
                         }
                         return true;
                       },
                   },
                   member.Field);
  }
  return all_printable;
}

}  // namespace

void AppendCharacterJson(const Character& c, std::string& out) {
  if (!AllPrintable(c)) {
    out += CharacterJson(c);
    return;
  }
  JsonWriter json(out);
  json.Layout(kFormatOpening);
  json.String(kCharacterFormat);
  json.Layout(kVersionOpening);
  json.Number(kCharacterVersion);
  for (std::size_t i = 0; i < kMembers.size(); ++i) {
    json.Layout(kMemberOpenings[i]);
    std::visit(Overloaded{
                   [&](const Text& m) { json.String(c.*m.Field); },
                   [&](const CurrentCareer&) { json.String(c.CareerPath[0]); },
                   [&](const List& m) { json.List(c.*m.Entries, c.*m.Count); },
                   [&](const Number& m) { json.Number(c.*m.Field); },
                   [&](const ProfileOf& m) {
                     // The advances as they follow from the two profiles, as to_json has them.
                     if (m.Field == &Character::Advances) {
                       json.ProfileObject(Difference(c.CurrentProfile, c.InitialProfile));
                     } else {
                       json.ProfileObject(c.*m.Field);
                     }
                   },
                   [&](const ClassKit&) { json.List(c.ClassTrappings, ClassKitCount(c)); },
                   [&](const Eligibility&) { json.Eligibility(c.ClassEligibility); },
                   [&](const Exits&) { json.Exits(c); },
               },
               kMembers[i].Field);
  }
  json.Layout("\n}");
}

}  // namespace chargen
