// ReadCharacterQuickly: a character's JSON read straight into the record,
// without the JSON library's object, which made reading a character three
// quarters of `chargen advance`'s time and held it under its goal of 100,000
// characters a second (README, Benchmarks). It takes only what reads without
// a fault and gives up on anything else, even what is only unusual (a \u
// escape, a key twice); the library's reader, which alone words the faults,
// then reads the text again. The fuzz target CharacterFileFuzz checks that
// whatever this reader takes, the library's reader takes alike.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "model/CareerClasses.h"
#include "model/QuotedText.h"
#include "sheet/CharacterJson.h"
#include "sheet/CharacterJsonMembers.h"
#include "sheet/JsonCursor.h"

namespace chargen::character_json {

namespace {

constexpr std::int64_t kLargestNumber = std::numeric_limits<std::int32_t>::max();

class QuickReader : JsonCursor {
 public:
  explicit QuickReader(std::string_view text) : JsonCursor(text) {}

  bool Read(Character& c) {
    if (!Take('{')) return false;
    std::uint64_t seen = 0;  // a bit for each member, then format and version
    constexpr std::uint64_t kFormatSeen = std::uint64_t{1} << kMembers.size();
    constexpr std::uint64_t kVersionSeen = kFormatSeen << 1;
    std::size_t hint = 0;  // members mostly come in their order
    do {
      if (!String(key_) || !Take(':')) return false;
      if (key_ == kFormatKey) {
        if ((seen & kFormatSeen) != 0 || !String(text_value_) || text_value_ != kCharacterFormat)
          return false;
        seen |= kFormatSeen;
        continue;
      }
      if (key_ == kVersionKey) {
        std::int64_t version = 0;
        if ((seen & kVersionSeen) != 0 || !WholeNumber(version) || version != kCharacterVersion)
          return false;
        seen |= kVersionSeen;
        continue;
      }
      const std::size_t index = MemberIndex(key_, hint);
      if (index == kMembers.size() || (seen & (std::uint64_t{1} << index)) != 0) return false;
      seen |= std::uint64_t{1} << index;
      hint = index + 1;
      if (!ReadMember(kMembers[index], c)) return false;
    } while (Take(','));
    if (!Take('}')) return false;
    if (seen != (kVersionSeen << 1) - 1) return false;  // some member missing
    return !SettleCharacter(c).has_value();
  }

  // A text's value, as a character's object holds its texts.
  bool TextValue(std::string& out) { return ReadText(out); }

  // Where the reader stands: one past the object once Read has read it.
  std::size_t Position() const { return pos_; }
  // The line ends passed so far.
  int Lines() const { return lines_; }
  bool AtEnd() {
    Blanks();
    return pos_ == text_.size();
  }

 private:
  static std::size_t MemberIndex(const std::string& key, std::size_t hint) {
    if (hint < kMembers.size() && kMembers[hint].Key == key) return hint;
    for (std::size_t i = 0; i < kMembers.size(); ++i) {
      if (kMembers[i].Key == key) return i;
    }
    return kMembers.size();
  }

  bool ReadMember(const Member& member, Character& c) {
    return std::visit(Overloaded{
                          [&](const Text& m) { return ReadText(c.*m.Field); },
                          [&](const CurrentCareer&) {
                            if (!ReadText(text_value_)) return false;
                            c.CareerPath.Set(0, std::move(text_value_));
                            return true;
                          },
                          [&](const List& m) { return TextList(c.*m.Entries, c.*m.Count); },
                          [&](const Number& m) { return Count(c.*m.Field, 0); },
                          [&](const ProfileOf& m) {
                            return ProfileObject(c.*m.Field, m.Field == &Character::Advances);
                          },
                          [&](const ClassKit&) {
                            std::int32_t count = 0;
                            if (!TextList(c.ClassTrappings, count)) return false;
                            for (int i = 1; i <= count; ++i) {
                              if (c.ClassTrappings[i].empty()) return false;
                            }
                            return true;
                          },
                          [&](const Eligibility&) { return EligibilityList(c.ClassEligibility); },
                          [&](const Exits&) { return ExitList(c.CareerExits, c.ExitCount); },
                      },
                      member.Field);
  }

  // A JSON string's bytes, with the escapes a plain text or a Latin-1 form
  // may hold; no \u escape, and no byte below 0x20, which JSON refuses.
  bool String(std::string& out) {
    if (!Take('"')) return false;
    out.clear();
    std::size_t run = pos_;
    for (;;) {
      if (pos_ == text_.size()) return false;
      const char c = text_[pos_];
      if (c == '"') break;
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        ++pos_;
        continue;
      }
      out.append(text_, run, pos_ - run);
      if (++pos_ == text_.size()) return false;
      switch (text_[pos_]) {
        case '"':
        case '\\':
        case '/':
          out += text_[pos_];
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        default:
          return false;
      }
      run = ++pos_;
    }
    out.append(text_, run, pos_ - run);
    ++pos_;
    return true;
  }

  // A text: a printable UTF-8 string, or {"latin1": "..."} of characters up
  // to U+00FF, each one byte of the text.
  bool ReadText(std::string& out) {
    Blanks();
    if (pos_ < text_.size() && text_[pos_] == '{') {
      ++pos_;
      if (!String(key_) || key_ != kLatin1Key || !Take(':') || !String(latin1_) || !Take('}'))
        return false;
      return WellFormedLatin1(latin1_) && Latin1Bytes(latin1_, out);
    }
    return String(out) && IsPrintableUtf8(out);
  }

  // Whether every character is ASCII or a well-formed two-byte one up to
  // U+00FF: the bytes the library would have taken as UTF-8.
  static bool WellFormedLatin1(const std::string& utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      const auto lead = static_cast<unsigned char>(utf8[i]);
      if (lead < 0x80) continue;
      if (lead != 0xC2 && lead != 0xC3) return false;
      if (++i == utf8.size() || (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) return false;
    }
    return true;
  }

  // A whole number as JSON writes one: no fraction, no exponent.
  bool WholeNumber(std::int64_t& value) {
    Blanks();
    const bool negative = pos_ < text_.size() && text_[pos_] == '-';
    if (negative) ++pos_;
    const std::size_t first = pos_;
    value = 0;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      if (pos_ - first == 18) return false;  // far beyond any count
      value = value * 10 + (text_[pos_++] - '0');
    }
    if (pos_ == first || (text_[first] == '0' && pos_ - first > 1)) return false;
    if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E'))
      return false;
    if (negative) value = -value;
    return true;
  }

  bool Count(std::int32_t& out, std::int64_t least) {
    std::int64_t value = 0;
    if (!WholeNumber(value) || value < least || value > kLargestNumber) return false;
    out = static_cast<std::int32_t>(value);
    return true;
  }

  bool TextList(NumberedList& list, std::int32_t& count) {
    count = 0;
    if (!Take('[')) return false;
    if (Take(']')) return true;
    do {
      if (!ReadText(text_value_)) return false;
      list.Set(++count, std::move(text_value_));
    } while (Take(','));
    return Take(']');
  }

  bool ProfileObject(Profile& profile, bool advances) {
    if (!Take('{')) return false;
    std::uint32_t seen = 0;
    std::size_t next = 0;
    do {
      if (!String(key_) || !Take(':')) return false;
      std::size_t i = next < kProfileOrder.size() && kProfileOrder[next].name == key_ ? next : 0;
      while (i < kProfileOrder.size() && kProfileOrder[i].name != key_) ++i;
      if (i == kProfileOrder.size() || (seen & (1u << i)) != 0) return false;
      seen |= 1u << i;
      next = i + 1;
      if (!Count(profile.*kProfileOrder[i].member, advances ? -kLargestNumber : 0)) return false;
    } while (Take(','));
    return Take('}') && seen == (1u << kProfileOrder.size()) - 1;
  }

  bool EligibilityList(ClassFlags& flags) {
    flags = ClassFlags{};
    if (!Take('[')) return false;
    if (Take(']')) return true;
    do {
      if (!ReadText(text_value_)) return false;
      const CareerClassFacts* facts = FindCareerClass(text_value_);
      if (facts == nullptr) return false;
      bool& flag = flags.*kClassFlags[static_cast<std::size_t>(facts - kCareerClasses.data())];
      if (flag) return false;
      flag = true;
    } while (Take(','));
    return Take(']');
  }

  bool ExitList(NumberedList& exits, std::int32_t& count) {
    count = 0;
    if (!Take('[')) return false;
    if (Take(']')) return true;
    std::string career, code, separator;
    do {
      if (!Take('{')) return false;
      int seen = 0;  // career 1, file code 2, separator 4
      do {
        if (!String(key_) || !Take(':')) return false;
        const int part = key_ == kCareerKey      ? 1
                         : key_ == kFileCodeKey  ? 2
                         : key_ == kSeparatorKey ? 4
                                                 : 0;
        if (part == 0 || (seen & part) != 0) return false;
        seen |= part;
        if (!ReadText(part == 1 ? career : part == 2 ? code : separator)) return false;
      } while (Take(','));
      if (!Take('}') || (seen & 3) != 3) return false;
      std::string_view fault;
      std::optional<std::string> entry =
          ExitEntryOfParts(career, code, (seen & 4) != 0 ? &separator : nullptr, fault);
      if (!entry) return false;
      exits.Set(++count, std::move(*entry));
    } while (Take(','));
    return Take(']');
  }

  std::string key_;
  std::string text_value_;
  std::string latin1_;
};

}  // namespace

bool ReadCharacterQuickly(std::string_view text, Character& character) {
  QuickReader reader(text);
  return reader.Read(character) && reader.AtEnd();
}

bool ReadCharacterQuickly(std::string_view text, Character& character, std::size_t& used,
                          int& lines) {
  QuickReader reader(text);
  if (!reader.Read(character)) return false;
  used = reader.Position();
  lines = reader.Lines();
  return true;
}

bool ReadTextQuickly(std::string_view text, std::string& out, std::size_t& used) {
  QuickReader reader(text);
  if (!reader.TextValue(out)) return false;
  used = reader.Position();
  return true;
}

}  // namespace chargen::character_json
