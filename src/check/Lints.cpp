/*
 * Looks for data that reads correctly but is probably not meant: skills no career teaches,
 * spellings that differ only in form, missile weapons without ammunition, reading matter without
 * the skill to read, and two names for one thing. Each check takes the placed texts already read
 * and returns its warnings, leaving the caller to report them. Trappings are judged by whole words
 * through ForEachWord and IsOneOf, while look-alikes are compared by a key of letters and digits
 * alone. Some helpers keep pointers into the lists passed in, but only until the check returns.
 */
#include "check/Lints.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <string_view>

#include "model/QuotedText.h"

namespace chargen {

namespace {

// Plain ASCII only, whatever the locale: a byte of an accented UTF-8 letter is no letter here, so
// it splits a word and is left out of a key.
bool IsAlphanumeric(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Calls take(word) for each word of the text, in order, while it returns true.
// The words of "Arrows or Bolts - 20" are Arrows, or, Bolts and 20.
template <typename Take>
void ForEachWord(std::string_view text, Take take) {
  // There is no step in the loop header: start moves by one over a separator and by a whole word
  // after a word.
  for (std::size_t start = 0; start < text.size();) {
    if (!IsAlphanumeric(text[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < text.size() && IsAlphanumeric(text[end])) ++end;
    if (!take(text.substr(start, end - start))) return;
    start = end;
  }
}

// Whether the word, in any letter case, is one of any (each in lower case).
bool IsOneOf(std::string_view word, const std::vector<std::string>& any) {
  return std::any_of(any.begin(), any.end(), [&](const std::string& candidate) {
    // Both ends are given, so the lengths must agree: "Bows" matches "bows" but not "bow". Only
    // the word is put in lower case, not the candidate.
    return std::equal(word.begin(), word.end(), candidate.begin(), candidate.end(),
                      [](char c, char lower) { return Lower(c) == lower; });
  });
}

bool HasAnyWord(std::string_view text, const std::vector<std::string>& any) {
  bool found = false;
  // The assignment is meant: it keeps the answer and, once a word matches, returns false to end
  // the walk.
  ForEachWord(text, [&](std::string_view word) { return !(found = IsOneOf(word, any)); });
  return found;
}

// Wider than the Ammunition lists below: "powder" marks a trapping as ammunition, so "Pistol and
// powder" needs nothing more, yet a separate "Powder" does not supply a pistol.
const std::vector<std::string> kAmmunitionWords = {"arrow",   "arrows",   "bolt",    "bolts",
                                                   "quarrel", "quarrels", "stone",   "stones",
                                                   "shot",    "bullet",   "bullets", "powder"};

struct MissileKind {
  std::vector<std::string> Weapon;  // any of these words names the weapon
  std::vector<std::string>
      Ammunition;  // any of these words names what it shoots; the first says it
};

const std::vector<MissileKind>& MissileKinds() {
  // The place in this list is the kind's bit in AmmunitionNeeded. Since whole words are compared,
  // "Crossbow" is not taken for a "bow".
  static const std::vector<MissileKind> kinds = {
      {{"bow", "bows", "longbow", "shortbow"}, {"arrows", "arrow"}},
      {{"crossbow", "crossbows"}, {"bolts", "bolt", "quarrel", "quarrels"}},
      {{"sling", "slings"}, {"stones", "stone", "shot", "bullet", "bullets"}},
      {{"pistol", "pistols", "musket", "muskets", "arquebus", "handgun", "blunderbuss", "firearm",
        "gun"},
       {"shot", "bullet", "bullets"}},
  };
  return kinds;
}

std::string Where(const PlacedText& text) {
  return text.File + ":" + std::to_string(text.Line);
}

Finding Warning(const PlacedText& at, std::string message) {
  return {Finding::Severity::kWarning, at.File, at.Line, std::move(message)};
}

// "Smooth-Talk" and "smooth talk" both give "smoothtalk". The key is appended, not returned, so
// that LookAlikes can lay many keys end to end in one string.
void AppendLookAlikeKey(std::string& key, std::string_view text) {
  for (const char c : text) {
    if (IsAlphanumeric(c)) key += Lower(c);
  }
}

}  // namespace

std::string LookAlikeKey(const std::string& text) {
  std::string key;
  AppendLookAlikeKey(key, text);
  return key;
}

std::vector<std::vector<std::string>> AmmunitionNeeded(const std::string& trapping) {
  // One pass over the words: ammunition, or the kinds of weapon named.
  const std::vector<MissileKind>& kinds = MissileKinds();
  bool ammunition = false;
  // One bit a kind, so MissileKinds may hold at most 32.
  std::uint32_t weapons = 0;  // a bit for each kind named, of the few kinds there are
  ForEachWord(trapping, [&](std::string_view word) {
    // Ammunition in the same trapping settles it, wherever the word stands: "Bow and 20 arrows"
    // needs nothing more, and the weapon bits set so far are dropped.
    if (IsOneOf(word, kAmmunitionWords)) {
      ammunition = true;
      return false;
    }
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
      if (IsOneOf(word, kinds[kind].Weapon)) weapons |= std::uint32_t{1} << kind;
    }
    return true;
  });
  if (ammunition) return {};
  std::vector<std::vector<std::string>> needed;
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
    // The shift binds before the &. "Crossbow or Pistol" sets bits 1 and 3, so weapons is 10 and
    // two lists are returned, bolts first and then shot.
    if ((weapons >> kind & 1) != 0) needed.push_back(kinds[kind].Ammunition);
  }
  return needed;
}

bool IsAmmunition(const std::string& trapping) {
  return HasAnyWord(trapping, kAmmunitionWords);
}

bool IsAmmunitionOf(const std::string& trapping, const std::vector<std::string>& words) {
  return HasAnyWord(trapping, words);
}

std::vector<Finding> UntaughtSkills(const std::vector<PlacedText>& skill_lists,
                                    const std::vector<RecordTexts>& records) {
  std::set<std::string> taught;
  for (const RecordTexts& record : records) {
    for (const PlacedText& skill : record.Skills) taught.insert(skill.Text);
  }
  std::vector<Finding> findings;
  std::set<std::pair<std::string, std::string>> reported;  // file, skill
  for (const PlacedText& skill : skill_lists) {
    // The text must match exactly, so a skill spelled in another letter case in the records still
    // counts as untaught.
    if (skill.Text.empty() || taught.count(skill.Text) != 0) continue;
    // A skill listed on several lines of one file is reported at the first; in another file it is
    // reported again.
    if (!reported.insert({skill.File, skill.Text}).second) continue;
    findings.push_back(
        Warning(skill, Quoted(skill.Text) +
                           " is taught by no career: no record's skills give it, so only the "
                           "class skill draw can"));
  }
  return findings;
}

std::vector<Finding> LookAlikes(const std::vector<PlacedText>& skill_lists,
                                const std::vector<RecordTexts>& records) {
  std::vector<Finding> findings;
  // The spelling used most often (the first of equals) stands for its key;
  // every other spelling is reported where it first stands.
  auto check = [&findings](const char* what, const std::vector<const PlacedText*>& texts) {
    // Each text once, in order of first place, with how often it stands.
    struct Spelling {
      std::size_t first = 0;  // in texts
      int uses = 0;
      std::size_t key_start = 0, key_size = 0;  // in keys
      std::size_t usual = 0;                    // the spelling that stands for its key
    };
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Equal texts come to lie side by side, the earliest first, so the head of each run is where
    // that spelling first stands. "Rope", "rope", "Rope" sorts to places 0, 2, 1.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const int by_text = texts[a]->Text.compare(texts[b]->Text);
      return by_text != 0 ? by_text < 0 : a < b;
    });
    std::vector<Spelling> spellings;
    spellings.reserve(texts.size());
    for (std::size_t i = 0; i < order.size();) {
      std::size_t same = i + 1;
      while (same < order.size() && texts[order[same]]->Text == texts[order[i]]->Text) ++same;
      Spelling spelling;
      spelling.first = order[i];
      // The run from i up to same holds one spelling; in the example "Rope" has 2 uses and "rope"
      // has 1.
      spelling.uses = static_cast<int>(same - i);
      spellings.push_back(spelling);
      i = same;
    }
    // Back to the order of first place: from here on a lower index means an earlier spelling,
    // which the tie rule and the order of the findings rely on.
    std::sort(spellings.begin(), spellings.end(),
              [](const Spelling& a, const Spelling& b) { return a.first < b.first; });
    std::string keys;
    for (Spelling& spelling : spellings) {
      // Places in keys are stored, not views, because keys may move while it grows. "Rope" and
      // "rope" make "roperope", with keys at 0 and 4, each of size 4.
      spelling.key_start = keys.size();
      AppendLookAlikeKey(keys, texts[spelling.first]->Text);
      spelling.key_size = keys.size() - spelling.key_start;
    }
    auto key = [&](std::size_t s) {
      return std::string_view(keys).substr(spellings[s].key_start, spellings[s].key_size);
    };
    // The spelling that stands for each one's key: of those with the key, the
    // first of the most used.
    order.resize(spellings.size());
    // From here order holds indexes into spellings, no longer into texts.
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const int by_key = key(a).compare(key(b));
      return by_key != 0 ? by_key < 0 : a < b;
    });
    for (std::size_t i = 0; i < order.size();) {
      std::size_t same = i + 1;
      while (same < order.size() && key(order[same]) == key(order[i])) ++same;
      std::size_t best = order[i];
      for (std::size_t k = i; k < same; ++k) {
        // Only a greater count takes over, so among equals the earliest spelling stays. With
        // "Rope" used twice and "rope" once, "rope" is the one reported.
        if (spellings[order[k]].uses > spellings[best].uses) best = order[k];
      }
      for (std::size_t k = i; k < same; ++k) spellings[order[k]].usual = best;
      i = same;
    }
    for (std::size_t s = 0; s < spellings.size(); ++s) {
      // A text without any letter or digit has an empty key; such texts would otherwise all count
      // as look-alikes of each other.
      if (key(s).empty() || spellings[s].usual == s) continue;
      const PlacedText& text = *texts[spellings[s].first];
      // Two steps: usual is an index into spellings, and that spelling's first is an index into
      // texts.
      const PlacedText& stands = *texts[spellings[spellings[s].usual].first];
      findings.push_back(
          Warning(text, std::string("the ") + what + " " + Quoted(text.Text) + " differs from " +
                            Quoted(stands.Text) + " (" + Where(stands) +
                            ") only in case, spacing or punctuation: one thing, one spelling"));
    }
  };
  // Skills and trappings are compared apart, so a skill is never held against a trapping of like
  // spelling.
  std::vector<const PlacedText*> skills;
  std::vector<const PlacedText*> trappings;
  std::size_t skill_count = skill_lists.size();
  std::size_t trapping_count = 0;
  for (const RecordTexts& record : records) {
    skill_count += record.Skills.size();
    trapping_count += record.Trappings.size();
  }
  skills.reserve(skill_count);
  trappings.reserve(trapping_count);
  // The skill lists go in before the records, so when two spellings are used equally often the one
  // in the lists stands.
  for (const PlacedText& skill : skill_lists) skills.push_back(&skill);
  for (const RecordTexts& record : records) {
    for (const PlacedText& skill : record.Skills) skills.push_back(&skill);
    for (const PlacedText& trapping : record.Trappings) trappings.push_back(&trapping);
  }
  check("skill", skills);
  check("trapping", trappings);
  return findings;
}

std::vector<Finding> MissilesWithoutAmmunition(const std::vector<RecordTexts>& records) {
  std::vector<Finding> findings;
  for (const RecordTexts& record : records) {
    for (const PlacedText& trapping : record.Trappings) {
      for (const std::vector<std::string>& ammunition : AmmunitionNeeded(trapping.Text)) {
        // The whole record is searched, before and after the weapon. The weapon's own text cannot
        // match, since AmmunitionNeeded returns nothing for a trapping that names ammunition.
        const bool given = std::any_of(
            record.Trappings.begin(), record.Trappings.end(),
            [&](const PlacedText& other) { return IsAmmunitionOf(other.Text, ammunition); });
        if (given) continue;
        findings.push_back(Warning(
            trapping, Quoted(record.Career) + " gives the missile weapon " + Quoted(trapping.Text) +
                          " but nothing for it to shoot (" + ammunition.front() + ")"));
        // For "Crossbow or Pistol" with neither bolts nor shot, only the missing bolts are told.
        break;  // one finding a weapon
      }
    }
  }
  return findings;
}

namespace {

const std::vector<std::string> kReadingMatterWords = {
    "book",     "books",     "spellbook", "grimoire", "ledger",     "ledgers", "scroll",
    "scrolls",  "writing",   "quill",     "quills",   "ink",        "inks",    "parchment",
    "vellum",   "almanac",   "breviary",  "psalter",  "prayerbook", "journal", "logbook",
    "songbook", "pamphlets", "tracts",    "map",      "maps",       "chart",   "charts"};

const std::string kReadingAndWriting = "Reading and Writing";

// Pairs that name one thing in other words; the first is the one to keep.
const std::vector<std::pair<std::string, std::string>> kSynonyms = {
    {"Charm", "Smooth Talk"},         {"Physic", "Drug Making"},
    {"Distilling", "Chemistry"},      {"Crystal Ball", "Crystal Orb"},
    {"Hand Mirror", "Looking Glass"}, {"Scales and Weights", "Merchant's Scales"},
};

}  // namespace

bool IsReadingMatter(const std::string& trapping) {
  // Whole words again: "Spell book" counts through "book", while "Bookcase" does not.
  return HasAnyWord(trapping, kReadingMatterWords);
}

std::vector<Finding> UnreadReadingMatter(const std::vector<RecordTexts>& records) {
  std::vector<Finding> findings;
  for (const RecordTexts& record : records) {
    const bool taught =
        std::any_of(record.Skills.begin(), record.Skills.end(), [](const PlacedText& skill) {
          // The name must match exactly and the chance be at least 100; a record that gives the
          // skill at 50 is treated as not teaching it.
          return skill.Text == kReadingAndWriting && skill.Chance >= 100;
        });
    if (taught) continue;
    // Only the first such trapping is reported, so a record gives at most one finding here however
    // many books it holds.
    const auto book =
        std::find_if(record.Trappings.begin(), record.Trappings.end(),
                     [](const PlacedText& trapping) { return IsReadingMatter(trapping.Text); });
    if (book == record.Trappings.end()) continue;
    findings.push_back(Warning(*book, Quoted(record.Career) + " gives " + Quoted(book->Text) +
                                          " but does not teach " + Quoted(kReadingAndWriting) +
                                          " at 100"));
  }
  return findings;
}

std::vector<Finding> KnownSynonyms(const std::vector<PlacedText>& skill_lists,
                                   const std::vector<RecordTexts>& records) {
  // Where each text first stands.
  std::map<std::string, const PlacedText*> first;
  // emplace leaves an entry that is already there, so the earliest place stays. Skills and
  // trappings share the one map, so a pair is found even when one name is a skill and the other a
  // trapping.
  auto note = [&first](const PlacedText& text) { first.emplace(text.Text, &text); };
  for (const PlacedText& skill : skill_lists) note(skill);
  for (const RecordTexts& record : records) {
    for (const PlacedText& skill : record.Skills) note(skill);
    for (const PlacedText& trapping : record.Trappings) note(trapping);
  }
  std::vector<Finding> findings;
  for (const auto& [kept, other] : kSynonyms) {
    const auto stands = first.find(kept);
    const auto also = first.find(other);
    // Both names must stand somewhere in the data, spelled exactly as in the pair; a data set that
    // uses just one of them is consistent.
    if (stands == first.end() || also == first.end()) continue;
    // The warning stands at the name to give up and points to the one to keep: with both in use,
    // "Drug Making" is reported and "Physic" is given as its other name.
    findings.push_back(Warning(*also->second, Quoted(other) + " names what " + Quoted(kept) + " (" +
                                                  Where(*stands->second) +
                                                  ") names: one thing, one name"));
  }
  return findings;
}

}  // namespace chargen
