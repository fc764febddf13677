/*
 * Turns characters into JSON and back. The writer and the library-based reader both go by the
 * table kMembers and visit each member by its kind, so a change to one side needs its match on the
 * other. Reading tries the quick reader first; if that declines, nlohmann-json parses the text and
 * CharacterReader checks each value, naming the key path of the first fault. SettleCharacter then
 * fills in derived fields and refuses members that contradict one another. Text that is not
 * printable UTF-8 travels in an object of its own, as Latin-1.
 */
#include "sheet/CharacterJson.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "model/CareerClasses.h"
#include "model/Error.h"
#include "model/ExitEntry.h"
#include "model/QuotedText.h"
#include "model/Races.h"
#include "rules/Characteristics.h"
#include "sheet/CharacterJsonMembers.h"

namespace chargen {

namespace character_json {

// Takes the career from the front and the file code from the back; what is left between them is
// the separator. In a 14-byte entry with a 9-byte career and a 3-byte code, that is the 2 bytes
// from offset 9. An entry that is all file code cannot be split and counts as a career alone.
ExitParts PartsOfExit(std::string_view entry) {
  if (ExitFileCode(entry).size() == entry.size()) return {entry, {}, {}};  // "nil"
  const std::string_view career = ExitCareerName(entry);
  const std::string_view code = ExitFileCode(entry);
  return {career, code, entry.substr(career.size(), entry.size() - career.size() - code.size())};
}

// Counts from entry 1 to the first empty one, as no count is stored for the class trappings.
int ClassKitCount(const Character& c) {
  int count = 0;
  while (!c.ClassTrappings[count + 1].empty()) ++count;
  return count;
}

// Derives RaceIndex and NewCareer, then returns the first contradiction found, with the key of the
// member to blame, or nothing when all agree. The derived fields are written even when a
// contradiction is returned, so the character is of no use then. Race and class are checked ahead
// of the tests that build on them.
std::optional<Disagreement> SettleCharacter(Character& c) {
  c.RaceIndex = RaceIndexOf(c.Race);
  c.NewCareer = c.CareerPath[0];  // the career last entered
  c.NewCareerClass.clear();
  if (c.RaceIndex == 0) return Disagreement{"race", Quoted(c.Race) + " is no race"};
  if (c.Gender != gender::kMale && c.Gender != gender::kFemale)
    return Disagreement{"gender", Quoted(c.Gender) + " is neither Male nor Female"};
  if (!IsCareerClass(c.CareerClass))
    return Disagreement{"career_class", Quoted(c.CareerClass) + " is no career class"};
  if (!RaceMayTakeClass(c.Race, c.CareerClass))
    return Disagreement{"career_class", "a " + c.Race + " is never a " + c.CareerClass};
  // Has to come before the next test: with a count of 0 that one would compare entry 0 with itself
  // and pass.
  if (c.CareerCount < 1)
    return Disagreement{"career_path", "is empty: it starts with the initial career"};
  // Entry 0 is the current career and entries 1 to CareerCount are the path, so with three careers
  // entries 0 and 3 must match.
  if (c.CareerPath[0] != c.CareerPath[c.CareerCount]) {
    return Disagreement{"current_career", Quoted(c.CareerPath[0]) +
                                              " is not the last career of career_path, " +
                                              Quoted(c.CareerPath[c.CareerCount])};
  }
  if (c.Advances != Difference(c.CurrentProfile, c.InitialProfile))
    return Disagreement{"advances", "is not current_profile less initial_profile"};
  // Worked out from the initial profile, not the current one, so advances gained later do not
  // alter what the character qualified for.
  const ClassFlags qualified = EligibilityOf(c.InitialProfile, c.Race);
  if (c.ClassEligibility != qualified) {
    std::string classes;
    // Place i stands for the same class in kClassFlags and kCareerClasses, so the two must keep
    // the same order; the writer and EligibilityOfList rely on it too.
    for (std::size_t i = 0; i < kCareerClasses.size(); ++i) {
      if (qualified.*kClassFlags[i])
        classes += (classes.empty() ? "" : ", ") + kCareerClasses[i].Name;
    }
    return Disagreement{"class_eligibility",
                        "does not agree with the initial profile, which qualifies a " + c.Race +
                            " for " + (classes.empty() ? "no class" : classes)};
  }
  return std::nullopt;
}

// Turns UTF-8 back into one byte for each character, and returns false at the first character
// above U+00FF, leaving in bytes what was decoded before it. The input must be valid UTF-8, since
// the byte after a lead byte is not examined.
bool Latin1Bytes(std::string_view utf8, std::string& bytes) {
  bytes.clear();
  bytes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      bytes += static_cast<char>(lead);
    } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size()) {
      // The lead byte gives the top two bits and the next byte the low six: C3 A9 becomes C0 | 29,
      // which is E9.
      bytes += static_cast<char>(((lead & 0x03) << 6) | (utf8[++i] & 0x3F));
    } else {
      return false;
    }
  }
  return true;
}

// Joins an exit's parts into one entry, the reverse of PartsOfExit. A null separator means the
// usual one. When nothing is returned, key names the part at fault; on success key is left alone,
// so callers may read it only after a failure.
std::optional<std::string> ExitEntryOfParts(const std::string& career, const std::string& code,
                                            const std::string* separator, std::string_view& key) {
  if (code.empty()) {
    // An entry too short for a file code, as "nil" is, is its career alone.
    if (separator != nullptr) {
      key = kSeparatorKey;
      return std::nullopt;
    }
    // A separator of 2 bytes and a code of 3 make 5, so only a career of up to 4 bytes can stand
    // without a code.
    if (career.size() >= 5) {
      key = kFileCodeKey;
      return std::nullopt;
    }
    return career;
  }
  if (code.size() != 3) {
    key = kFileCodeKey;
    return std::nullopt;
  }
  if (separator != nullptr && separator->size() != 2) {
    key = kSeparatorKey;
    return std::nullopt;
  }
  return career + (separator != nullptr ? *separator : std::string(kUsualSeparator)) + code;
}

}  // namespace character_json

namespace {

using Json = nlohmann::ordered_json;
using namespace character_json;

// The library's dump throws on a string that is not valid UTF-8, so such text is wrapped in an
// object with the single key kLatin1Key, each byte becoming one character. TextOfJson undoes this.
Json TextValue(std::string_view text) {
  if (IsPrintableUtf8(text)) return std::string(text);
  return Json{{kLatin1Key, Latin1ToUtf8(text)}};
}

// Starts at entry 1, because entry 0 is not part of the list: in the career path it holds the
// current career, which is written as a member of its own.
Json TextArray(const NumberedList& list, int count) {
  Json array = Json::array();
  for (int i = 1; i <= count; ++i) array.push_back(TextValue(list[i]));
  return array;
}

}  // namespace

void character_json::AppendTextJson(std::string_view text, std::string& out, int indent) {
  out += TextValue(text).dump(indent, ' ', false);
}

// nlohmann-json finds this beside Character.
void to_json(Json& json, const Character& c) {
  json = Json::object();
  // The ordered object keeps the order of insertion, so format and version come first and the rest
  // follow in the order of kMembers.
  json[kFormatKey] = kCharacterFormat;
  json[kVersionKey] = kCharacterVersion;
  for (const Member& member : kMembers) {
    Json& value = json[std::string(member.Key)];
    // Each kind of member needs a lambda here and in ReadMember; a kind without one does not
    // compile.
    std::visit(Overloaded{
                   [&](const Text& m) { value = TextValue(c.*m.Field); },
                   [&](const CurrentCareer&) { value = TextValue(c.CareerPath[0]); },
                   [&](const List& m) { value = TextArray(c.*m.Entries, c.*m.Count); },
                   [&](const Number& m) { value = c.*m.Field; },
                   [&](const ProfileOf& m) {
                     // The advances are written as they follow from the two
                     // profiles, which the reader checks.
                     const Profile profile = m.Field == &Character::Advances
                                                 ? Difference(c.CurrentProfile, c.InitialProfile)
                                                 : c.*m.Field;
                     value = Json::object();
                     for (const auto& [field, name] : kProfileOrder)
                       value[std::string(name)] = profile.*field;
                   },
                   [&](const ClassKit&) { value = TextArray(c.ClassTrappings, ClassKitCount(c)); },
                   [&](const Eligibility&) {
                     value = Json::array();
                     for (std::size_t i = 0; i < kCareerClasses.size(); ++i) {
                       if (c.ClassEligibility.*kClassFlags[i])
                         value.push_back(kCareerClasses[i].Name);
                     }
                   },
                   [&](const Exits&) {
                     value = Json::array();
                     for (int i = 1; i <= c.ExitCount; ++i) {
                       const ExitParts parts = PartsOfExit(c.CareerExits[i]);
                       Json exit = {{kCareerKey, TextValue(parts.Career)},
                                    {kFileCodeKey, TextValue(parts.FileCode)}};
                       // Written only when it differs from the usual separator. The reader puts
                       // the usual one back when the key is absent, so an entry with other bytes
                       // there still comes back unchanged.
                       if (!parts.Separator.empty() && parts.Separator != kUsualSeparator)
                         exit[kSeparatorKey] = TextValue(parts.Separator);
                       value.push_back(std::move(exit));
                     }
                   },
               },
               member.Field);
  }
}

// As the library defines it, a negative indent puts everything on one line, while 0 or more breaks
// lines.
std::string CharacterJson(const Character& character, int indent) {
  // Every string is UTF-8 by now: a text that was not is in its Latin-1 form.
  return Json(character).dump(indent, ' ', false);
}

namespace {

// Kept in 64 bits so that range checks happen before a value is narrowed to the 32 bits a
// character stores.
constexpr std::int64_t kLargestNumber = std::numeric_limits<std::int32_t>::max();

// Where a value is in the file, built only when a message needs it: a key of
// an object, or a place in an array.
struct Path {
  // Points to the Path this one was made from, so a Path must not outlive its parent; Key is
  // likewise a view of text held elsewhere.
  const Path* Parent = nullptr;
  std::string_view Key;  // empty for an array's element
  std::size_t Index = 0;

  Path Member(std::string_view key) const { return Path{this, key, 0}; }
  Path Element(std::size_t index) const { return Path{this, {}, index}; }

  // Builds the text from the root outwards: root "[2]", member career_path and element 0 give
  // "[2].career_path[0]". With an empty root the first key gets no dot before it.
  std::string Shown() const {
    std::string shown = Parent == nullptr ? std::string(Key) : Parent->Shown();
    if (Parent == nullptr) return shown;
    if (Key.empty()) return shown + "[" + std::to_string(Index) + "]";
    return shown.empty() ? std::string(Key) : shown + "." + std::string(Key);
  }
};

// What the reader parses into: the library's object of sorted members, each
// found in log time. The writer's object keeps the order of insertion, but
// finds a member by looking at each in turn, which would make reading an
// object of many members quadratic.
using ReadJson = nlohmann::json;

}  // namespace

// The order of the tests matters: is_number also holds for whole numbers, so these must be asked
// about first.
std::string character_json::JsonTypeOf(const nlohmann::json& value) {
  if (value.is_number_integer()) return "a whole number";
  if (value.is_number()) return "a number with a fraction";
  if (value.is_string()) return "a text";
  if (value.is_object()) return "an object";
  if (value.is_array()) return "an array";
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  return "null";
}

// Returns what is wrong with the version, or nothing when it lies from 1 to newest.
std::optional<std::string> character_json::VersionFault(const nlohmann::json& version, int newest) {
  if (!version.is_number_integer()) return "is " + JsonTypeOf(version) + ", not a version";
  // The parser keeps numbers of 0 and above as unsigned. A huge one read as signed could turn
  // negative and pass for old, so each is compared in its own type.
  const bool newer = version.is_number_unsigned()
                         ? version.get<std::uint64_t>() > static_cast<std::uint64_t>(newest)
                         : version.get<std::int64_t>() > newest;
  if (newer) {
    return version.dump() + " is newer than this chargen, which reads version " +
           std::to_string(newest) + ": open the file with a newer chargen";
  }
  // Anything above newest has been turned away by now, so reading the value as signed cannot
  // overflow here.
  if (version.get<std::int64_t>() < 1) return version.dump() + " was never written";
  return std::nullopt;
}

// Takes a plain string, or an object whose sole member is kLatin1Key, and returns the bytes the
// character is to hold. When nothing is returned, fault.What says why and fault.Key is the inner
// key at fault, or empty when value itself is.
std::optional<std::string> character_json::TextOfJson(const nlohmann::json& value,
                                                      TextFault& fault) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (IsPrintableUtf8(text)) return text;
    fault = {{},
             "holds the control character " + FirstControlCharacter(text) +
                 ", which only a text in the form {\"latin1\": ...} may hold"};
    return std::nullopt;
  }
  if (!value.is_object()) {
    fault = {{}, "is " + JsonTypeOf(value) + ", not a text"};
    return std::nullopt;
  }
  const auto latin1 = value.find(kLatin1Key);
  if (latin1 == value.end() || value.size() != 1) {
    fault = {{}, "is an object, which a text is only as {\"latin1\": \"...\"}"};
    return std::nullopt;
  }
  if (!latin1->is_string()) {
    fault = {kLatin1Key, "is " + JsonTypeOf(*latin1) + ", not a text"};
    return std::nullopt;
  }
  const std::string& utf8 = latin1->get_ref<const std::string&>();
  std::string bytes;
  if (Latin1Bytes(utf8, bytes)) return bytes;
  // Latin1Bytes has failed, so such a character exists and ends the search. All before it take one
  // or two bytes: in "é€" the é is C3 A9, at goes from 0 to 2, and E2 stops it.
  std::size_t at = 0;  // the first character beyond U+00FF
  while (static_cast<unsigned char>(utf8[at]) < 0xC4) at += utf8[at] & 0x80 ? 2 : 1;
  // Bytes that continue a character start with the bits 10. For the euro sign at offset 2, E2 82
  // AC, end goes from 3 to 5 and three bytes are quoted.
  std::size_t end = at + 1;
  while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
  fault = {kLatin1Key, "holds \"" + utf8.substr(at, end - at) +
                           "\", which is no Latin-1 character (U+0000 to U+00FF)"};
  return std::nullopt;
}

namespace {

// Reads one character's object, each value checked where it stands.
class CharacterReader {
 public:
  CharacterReader(const std::string& file, const Path& root) : file_(file), root_(root) {}

  // Goes from format to members to missing members to agreement. The last must wait until every
  // member is known to be there, since it compares them with one another.
  Character Read(const ReadJson& object) {
    if (!object.is_object()) Fail(root_, "is " + JsonTypeOf(object) + ", not a character's object");
    CheckFormat(object);
    Character c;
    std::array<bool, kMembers.size()> seen{};
    for (const auto& item : object.items()) {
      // Named, as clang 14 lets no lambda capture a structured binding.
      const std::string& key = item.key();
      const ReadJson& value = item.value();
      if (key == kFormatKey || key == kVersionKey) continue;
      const auto member = std::find_if(kMembers.begin(), kMembers.end(),
                                       [&](const Member& m) { return m.Key == key; });
      if (member == kMembers.end()) {
        Fail(root_.Member(key),
             "is no member of a character of version " + std::to_string(kCharacterVersion));
      }
      // Marked by place in kMembers, so that the loop below can name the first member the object
      // lacks.
      seen[static_cast<std::size_t>(member - kMembers.begin())] = true;
      ReadMember(*member, value, root_.Member(member->Key), c);
    }
    for (std::size_t i = 0; i < kMembers.size(); ++i) {
      if (!seen[i]) Fail(root_.Member(kMembers[i].Key), "is missing");
    }
    CheckAgreement(c);
    return c;
  }

 private:
  // Gives the key path but no line, because the parsed JSON does not keep where in the text a
  // value stood.
  [[noreturn]] void Fail(const Path& where, const std::string& what) const {
    std::string shown = where.Shown();
    throw Error(shown.empty() ? what : shown + ": " + what, file_);
  }

  // Runs before any member is read, so a file of another kind or a newer version is refused as
  // such and not for the first key that looks unfamiliar.
  void CheckFormat(const ReadJson& object) const {
    const auto format = object.find(kFormatKey);
    if (format == object.end()) {
      if (object.contains("name") && object.contains("career_path")) {
        std::vector<std::string> missing = {kFormatKey, kVersionKey};
        for (const Member& m : kMembers) {
          if (!object.contains(std::string(m.Key))) missing.emplace_back(m.Key);
        }
        std::string list;
        for (const std::string& key : missing) list += (list.empty() ? "" : ", ") + key;
        Fail(root_,
             "was written by an earlier chargen, whose JSON lacks what an advancement needs: " +
                 list);
      }
      Fail(root_.Member(kFormatKey), "is missing: this is no chargen character");
    }
    if (!format->is_string() || format->get_ref<const std::string&>() != kCharacterFormat) {
      Fail(root_.Member(kFormatKey),
           "is " +
               (format->is_string() ? Quoted(format->get_ref<const std::string&>())
                                    : JsonTypeOf(*format)) +
               ", not \"" + std::string(kCharacterFormat) + "\"");
    }
    const auto version = object.find(kVersionKey);
    const Path where = root_.Member(kVersionKey);
    if (version == object.end()) Fail(where, "is missing");
    if (std::optional<std::string> fault = VersionFault(*version, kCharacterVersion))
      Fail(where, *fault);
  }

  // Each lambda takes back what the one for the same kind in to_json writes. The list kinds also
  // set their count, which the writer uses as the end of its loop.
  void ReadMember(const Member& member, const ReadJson& value, const Path& where,
                  Character& c) const {
    std::visit(
        Overloaded{
            [&](const Text& m) { c.*m.Field = TextOf(value, where); },
            [&](const CurrentCareer&) { c.CareerPath.Set(0, TextOf(value, where)); },
            [&](const List& m) { c.*m.Count = ReadList(value, where, c.*m.Entries); },
            [&](const Number& m) { c.*m.Field = NumberOf(value, where); },
            [&](const ProfileOf& m) { c.*m.Field = ReadProfile(value, where); },
            [&](const ClassKit&) {
              const int count = ReadList(value, where, c.ClassTrappings);
              for (int i = 1; i <= count; ++i) {
                // ClassKitCount stops at an empty entry: of three trappings with the second empty,
                // only the first would be written again.
                if (c.ClassTrappings[i].empty()) {
                  Fail(where.Element(static_cast<std::size_t>(i - 1)),
                       "is empty, which would end the class trappings there");
                }
              }
            },
            [&](const Eligibility&) { c.ClassEligibility = EligibilityOfList(value, where); },
            [&](const Exits&) { c.ExitCount = ReadExits(value, where, c.CareerExits); },
        },
        member.Field);
  }

  // A plain string, or the Latin-1 form of a text that is not printable UTF-8.
  std::string TextOf(const ReadJson& value, const Path& where) const {
    TextFault fault;
    if (std::optional<std::string> text = TextOfJson(value, fault)) return std::move(*text);
    // A fault inside the Latin-1 object adds that key to the path. Fail does not return, so
    // nothing need follow it.
    Fail(fault.Key.empty() ? where : where.Member(fault.Key), fault.What);
  }

  // The lower bound least must be 0 or negative, because an unsigned value is held against the
  // upper bound alone.
  std::int32_t NumberOf(const ReadJson& value, const Path& where, std::int64_t least = 0) const {
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= kLargestNumber
                          : value.is_number_integer() && value.get<std::int64_t>() >= least &&
                                value.get<std::int64_t>() <= kLargestNumber;
    if (fits) return static_cast<std::int32_t>(value.get<std::int64_t>());
    const std::string range =
        "a whole number from " + std::to_string(least) + " to " + std::to_string(kLargestNumber);
    // The library treats 4.0 as a number with a fraction, so it is refused here for its type;
    // 2147483648 is whole and goes on to the range message.
    if (!value.is_number_integer()) Fail(where, "is " + JsonTypeOf(value) + ", not " + range);
    Fail(where, value.dump() + " is out of range: " + range);
  }

  Profile ReadProfile(const ReadJson& value, const Path& where) const {
    if (!value.is_object()) Fail(where, "is " + JsonTypeOf(value) + ", not a profile's object");
    Profile profile;
    for (const auto& [field, name] : kProfileOrder) {
      const auto found = value.find(std::string(name));
      if (found == value.end()) Fail(where.Member(name), "is missing");
      // Advances are checked against the profiles; the profiles are at least 0.
      profile.*field =
          NumberOf(*found, where.Member(name), where.Key == "advances" ? -kLargestNumber : 0);
    }
    // All the expected names have been found by now, so an equal size proves that there is no
    // other. Only a different size calls for a search for the one that does not belong.
    if (value.size() != kProfileOrder.size()) {
      for (const auto& item : value.items()) {
        const std::string& key = item.key();
        if (std::none_of(kProfileOrder.begin(), kProfileOrder.end(),
                         [&](const CharacteristicName& c) { return c.name == key; })) {
          Fail(where.Member(key), "is no characteristic");
        }
      }
    }
    return profile;
  }

  void RequireArray(const ReadJson& value, const Path& where) const {
    if (!value.is_array()) Fail(where, "is " + JsonTypeOf(value) + ", not an array");
  }

  // The texts of the array into list from entry 1; returns how many.
  int ReadList(const ReadJson& value, const Path& where, NumberedList& list) const {
    RequireArray(value, where);
    int count = 0;
    for (const ReadJson& entry : value) {
      // Entries count from 1 but places in messages from 0, as is usual for JSON: a fault in the
      // text meant for entry 1 is shown at [0].
      list.Set(count + 1, TextOf(entry, where.Element(static_cast<std::size_t>(count))));
      ++count;
    }
    return count;
  }

  // The classes may come in any order, but each at most once; an empty array qualifies the
  // character for none.
  ClassFlags EligibilityOfList(const ReadJson& value, const Path& where) const {
    RequireArray(value, where);
    ClassFlags flags;
    std::size_t i = 0;
    for (const ReadJson& entry : value) {
      const Path at = where.Element(i++);
      const std::string name = TextOf(entry, at);
      const CareerClassFacts* facts = FindCareerClass(name);
      if (facts == nullptr) Fail(at, Quoted(name) + " is no career class");
      // The subtraction needs facts to point into kCareerClasses itself; it then gives the place
      // of the class, which is also the place of its flag.
      bool& flag = flags.*kClassFlags[static_cast<std::size_t>(facts - kCareerClasses.data())];
      if (flag) Fail(at, Quoted(name) + " is listed twice");
      flag = true;
    }
    return flags;
  }

  int ReadExits(const ReadJson& value, const Path& where, NumberedList& exits) const {
    RequireArray(value, where);
    int count = 0;
    for (const ReadJson& exit : value) {
      const Path at = where.Element(static_cast<std::size_t>(count));
      if (!exit.is_object()) Fail(at, "is " + JsonTypeOf(exit) + ", not an exit's object");
      std::string parts[3];
      // The order here fixes the places in parts: the first two keys are required, and the third
      // may be absent.
      const char* keys[3] = {kCareerKey, kFileCodeKey, kSeparatorKey};
      for (int k = 0; k < 3; ++k) {
        const auto found = exit.find(keys[k]);
        if (found != exit.end()) {
          parts[k] = TextOf(*found, at.Member(keys[k]));
        } else if (k < 2) {
          Fail(at.Member(keys[k]), "is missing");
        }
      }
      for (const auto& [key, unused] : exit.items()) {
        if (key != kCareerKey && key != kFileCodeKey && key != kSeparatorKey)
          Fail(at.Member(key), "is no member of an exit");
      }
      // An absent separator is passed as null, which stands for the usual one. An empty text would
      // not do: it is refused for not being two bytes long.
      exits.Set(++count, ExitEntry(parts[0], parts[1],
                                   exit.contains(kSeparatorKey) ? &parts[2] : nullptr, at));
    }
    return count;
  }

  // The entry an exit's parts stand for, as PartsOfExit splits it.
  std::string ExitEntry(const std::string& career, const std::string& code,
                        const std::string* separator, const Path& where) const {
    std::string_view key;
    if (std::optional<std::string> entry = ExitEntryOfParts(career, code, separator, key))
      return *entry;
    // A separator can be at fault in two ways, told apart by the code: without a code there may be
    // none, and with one it must be two bytes.
    if (key == kSeparatorKey) {
      Fail(where.Member(kSeparatorKey),
           code.empty() ? "belongs to no exit without a file code" : "is not two bytes long");
    }
    Fail(where.Member(kFileCodeKey),
         code.empty() ? "is empty, which only an exit shorter than five bytes (\"nil\") has"
                      : Quoted(code) + " is not three bytes long");
  }

  // Takes c to change and not just to check, since SettleCharacter also fills in the fields
  // derived from the others.
  void CheckAgreement(Character& c) const {
    if (const std::optional<Disagreement> problem = SettleCharacter(c))
      Fail(root_.Member(problem->Key), problem->What);
  }

  // Both are references, so the file name and the root path must outlive the reader.
  const std::string& file_;
  const Path& root_;
};

// The line and column of the byte at offset in text, whose first byte is on first_line.
std::pair<int, std::size_t> LineAndColumn(std::string_view text, std::size_t offset,
                                          int first_line) {
  offset = std::min(offset, text.size());
  int line = first_line;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  return {line, offset - line_start + 1};
}

// What nlohmann says is wrong, less its own prefix and position.
// "[json.exception.parse_error.101] parse error at line 1, column 5: syntax
// error ..." says "syntax error ..."; "[json.exception.out_of_range.406]
// number overflow ..." says "number overflow ...".
std::string ParseFailure(const ReadJson::exception& error) {
  std::string what = error.what();
  if (const std::size_t kind_end = what.find("] "); kind_end != std::string::npos)
    what.erase(0, kind_end + 2);
  // Only this kind of message has a position to cut; in others a colon may belong to the message
  // itself.
  if (what.rfind("parse error", 0) == 0) {
    if (const std::size_t place_end = what.find(": "); place_end != std::string::npos)
      what.erase(0, place_end + 2);
  }
  // The library's message can quote the text it failed on, so it goes through Escaped before it is
  // shown.
  return Escaped(what);
}

}  // namespace

// The quick reader gives no reason when it declines, so the whole text is read again by the slower
// way, which returns the character or throws the Error that says what is wrong. Whatever the first
// attempt left in character is dropped.
Character CharacterFromJson(std::string_view text, const std::string& file, const std::string& path,
                            int first_line) {
  Character character;
  if (ReadCharacterQuickly(text, character)) return character;
  return ReadCharacterThroughLibrary(text, file, path, first_line);
}

nlohmann::json character_json::ParseJson(std::string_view text, const std::string& file,
                                         int first_line) {
  // The handler for parse_error has to stand first: it derives from exception, which would
  // otherwise catch it and lose the line and column.
  try {
    return ReadJson::parse(text);
  } catch (const ReadJson::parse_error& error) {
    // byte is one past the offending byte's offset.
    const auto [line, column] =
        LineAndColumn(text, error.byte == 0 ? 0 : error.byte - 1, first_line);
    throw Error("not JSON (column " + std::to_string(column) + "): " + ParseFailure(error), file,
                line);
  } catch (const ReadJson::exception& error) {
    // A number too large for any type the library knows, found in the
    // text that starts on first_line.
    throw Error("not JSON: " + ParseFailure(error), file, first_line);
  }
}

Character character_json::ReadCharacterThroughLibrary(std::string_view text,
                                                      const std::string& file,
                                                      const std::string& path, int first_line) {
  const ReadJson json = ParseJson(text, file, first_line);
  // Views path without copying it, and the reader refers to root in turn; both last until Read has
  // returned.
  const Path root{nullptr, path, 0};
  return CharacterReader(file, root).Read(json);
}

}  // namespace chargen
