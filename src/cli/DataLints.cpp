/*
 * Finds doubtful spots in the career data and returns them as warnings placed at a file and line:
 * skills that no record teaches, texts that differ only in their writing, and missile weapons
 * given without ammunition. The functions work on texts already read and open no files. Texts are
 * compared in three ways: exactly for taught skills, by LookAlikeKey for spellings, and by whole
 * lower-case words for weapons and ammunition. The word tables decide what counts as a weapon or
 * its ammunition, and they must agree with each other.
 */
#include "cli/DataLints.h"

#include <algorithm>
#include <map>
#include <set>

#include "model/QuotedText.h"

namespace chargen {

namespace {

// ASCII only and independent of the locale. Bytes of accented letters count as neither letter nor
// digit, so they split words in WordsOf and drop out of LookAlikeKey.
bool IsAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The words of a text in lower case: "Arrows or Bolts - 20" gives arrows, or, bolts, 20.
std::set<std::string> WordsOf(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  // The added space ends the last word, which would otherwise never be inserted.
  for (const char c : text + " ") {
    if (IsAlphanumeric(c)) {
      word += Lower(c);
    } else if (!word.empty()) {
      words.insert(word);
      word.clear();
    }
  }
  return words;
}

bool HasAnyWord(const std::set<std::string>& words, const std::vector<std::string>& any) {
  return std::any_of(any.begin(), any.end(), [&](const std::string& word) { return words.count(word) != 0; });
}

// Holds every Ammunition word of MissileKinds. A word added there belongs here too, or a weapon's
// own text could count as its ammunition in MissilesWithoutAmmunition. "powder" stands only here:
// it excuses the trapping that names it, but does not supply a pistol given separately.
const std::vector<std::string> kAmmunitionWords = {"arrow", "arrows", "bolt",  "bolts",   "quarrel", "quarrels",
                                                   "stone", "stones", "shot", "bullet", "bullets", "powder"};

struct MissileKind {
  std::vector<std::string> Weapon;      // any of these words names the weapon
  std::vector<std::string> Ammunition;  // any of these words names what it shoots; the first says it
};

// Words match whole, so "crossbow" does not also count as a "bow". Each Ammunition list must have
// a first word, since the warning prints front().
const std::vector<MissileKind>& MissileKinds() {
  static const std::vector<MissileKind> kinds = {
      {{"bow", "bows", "longbow", "shortbow"}, {"arrows", "arrow"}},
      {{"crossbow", "crossbows"}, {"bolts", "bolt", "quarrel", "quarrels"}},
      {{"sling", "slings"}, {"stones", "stone", "shot", "bullet", "bullets"}},
      {{"pistol", "pistols", "musket", "muskets", "arquebus", "handgun", "blunderbuss", "firearm", "gun"},
       {"shot", "bullet", "bullets"}},
  };
  return kinds;
}

std::string Where(const PlacedText& text) { return text.File + ":" + std::to_string(text.Line); }

Finding Warning(const PlacedText& at, std::string message) {
  return {Finding::Severity::kWarning, at.File, at.Line, std::move(message)};
}

}  // namespace

// "Dodge Blow", "dodge-blow" and "DodgeBlow" all give "dodgeblow". A text without ASCII letters or
// digits gives the empty key.
std::string LookAlikeKey(const std::string& text) {
  std::string key;
  for (const char c : text) {
    if (IsAlphanumeric(c)) key += Lower(c);
  }
  return key;
}

// Each inner list is one need, met by any of its words: "Bow or Sling" gives two lists, one for
// arrows and one for stones. A trapping that names ammunition itself, such as "Bow and 20 arrows",
// needs nothing.
std::vector<std::vector<std::string>> AmmunitionNeeded(const std::string& trapping) {
  const std::set<std::string> words = WordsOf(trapping);
  if (HasAnyWord(words, kAmmunitionWords)) return {};
  std::vector<std::vector<std::string>> needed;
  for (const MissileKind& kind : MissileKinds()) {
    if (HasAnyWord(words, kind.Weapon)) needed.push_back(kind.Ammunition);
  }
  return needed;
}

bool IsAmmunitionOf(const std::string& trapping, const std::vector<std::string>& words) {
  return HasAnyWord(WordsOf(trapping), words);
}

std::vector<Finding> UntaughtSkills(const std::vector<PlacedText>& skill_lists,
                                    const std::vector<RecordTexts>& records) {
  std::set<std::string> taught;
  for (const RecordTexts& record : records) {
    // Skills are gathered from all records first, so the order of the records does not matter. The
    // comparison is exact: a skill taught under another spelling still counts as untaught here.
    for (const PlacedText& skill : record.Skills) taught.insert(skill.Text);
  }
  std::vector<Finding> findings;
  std::set<std::pair<std::string, std::string>> reported;  // file, skill
  for (const PlacedText& skill : skill_lists) {
    if (skill.Text.empty() || taught.count(skill.Text) != 0) continue;
    // insert tells whether the pair is new, so a skill repeated in one file is reported once, at
    // its first place, but again for another file.
    if (!reported.insert({skill.File, skill.Text}).second) continue;
    findings.push_back(Warning(skill, Quoted(skill.Text) +
                                          " is taught by no career: no record's skills give it, so only the "
                                          "class skill draw can"));
  }
  return findings;
}

// Keeps pointers into the caller's vectors while it runs, so these must not change meanwhile; the
// findings hold their own texts.
std::vector<Finding> LookAlikes(const std::vector<PlacedText>& skill_lists,
                                const std::vector<RecordTexts>& records) {
  std::vector<Finding> findings;
  // The spelling used most often (the first of equals) stands for its key;
  // every other spelling is reported where it first stands.
  auto check = [&findings](const char* what, const std::vector<const PlacedText*>& texts) {
    std::map<std::string, int> uses;                       // text -> how often it stands
    std::map<std::string, const PlacedText*> first_place;  // text -> where it first stands
    std::vector<const PlacedText*> spellings;              // each text once, in order of first place
    for (const PlacedText* text : texts) {
      if (uses[text->Text]++ == 0) {
        first_place[text->Text] = text;
        spellings.push_back(text);
      }
    }
    std::map<std::string, const PlacedText*> usual;  // key -> its most used spelling
    for (const PlacedText* text : spellings) {
      const std::string key = LookAlikeKey(text->Text);
      // Without this, all texts made only of punctuation would share the empty key and be reported
      // as one thing.
      if (key.empty()) continue;
      const auto [at, inserted] = usual.emplace(key, text);
      // Only a strictly higher count replaces the spelling, which keeps the first of equals. With
      // "Dodge Blow" used once and then "Dodge blow" three times, the second takes over the key
      // and the first is reported.
      if (!inserted && uses[text->Text] > uses[at->second->Text]) at->second = text;
    }
    for (const PlacedText* text : spellings) {
      const auto at = usual.find(LookAlikeKey(text->Text));
      // The end is reached for texts with an empty key, which were left out above. The usual
      // spelling points to itself and is not reported.
      if (at == usual.end() || at->second == text) continue;
      findings.push_back(Warning(*text, std::string("the ") + what + " " + Quoted(text->Text) + " differs from " +
                                            Quoted(at->second->Text) + " (" + Where(*at->second) +
                                            ") only in case, spacing or punctuation: one thing, one spelling"));
    }
  };
  std::vector<const PlacedText*> skills;
  std::vector<const PlacedText*> trappings;
  // The skill lists go in before the records, so on equal counts their spelling is the one kept.
  for (const PlacedText& skill : skill_lists) skills.push_back(&skill);
  for (const RecordTexts& record : records) {
    for (const PlacedText& skill : record.Skills) skills.push_back(&skill);
    for (const PlacedText& trapping : record.Trappings) trappings.push_back(&trapping);
  }
  // Separate calls keep a skill and a trapping of like spelling from being compared with each
  // other.
  check("skill", skills);
  check("trapping", trappings);
  return findings;
}

std::vector<Finding> MissilesWithoutAmmunition(const std::vector<RecordTexts>& records) {
  std::vector<Finding> findings;
  for (const RecordTexts& record : records) {
    for (const PlacedText& trapping : record.Trappings) {
      for (const std::vector<std::string>& ammunition : AmmunitionNeeded(trapping.Text)) {
        // The search covers the whole record, so ammunition may stand before or after its weapon.
        // The weapon's own entry cannot match, because AmmunitionNeeded gives no needs for a text
        // with an ammunition word.
        const bool given = std::any_of(record.Trappings.begin(), record.Trappings.end(), [&](const PlacedText& other) {
          return IsAmmunitionOf(other.Text, ammunition);
        });
        if (given) continue;
        findings.push_back(Warning(trapping, Quoted(record.Career) + " gives the missile weapon " +
                                                 Quoted(trapping.Text) + " but nothing for it to shoot (" +
                                                 ammunition.front() + ")"));
        // "Bow or Sling" with neither supplied is reported for arrows alone.
        break;  // one finding a weapon
      }
    }
  }
  return findings;
}

}  // namespace chargen
