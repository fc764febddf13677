#pragma once

// Checks of the data that no rule enforces but that a game master would want
// told: skills no career teaches, look-alike spellings and known synonyms,
// bows without arrows, books without letters.

#include <string>
#include <vector>

#include "check/DataReport.h"
#include "check/PlacedText.h"

namespace chargen {

// A skill of a skill list that no career record teaches: a character can only
// ever draw it as a class skill.
std::vector<Finding> UntaughtSkills(const std::vector<PlacedText>& skill_lists,
                                    const std::vector<RecordTexts>& records);

// Two skills (of the skill lists or records), or two trappings, whose texts
// differ only in letter case, spacing or punctuation ("Rope - 10 yards" and
// "rope 10 Yards"): the rules match texts exactly, so a character could hold
// both. The spelling used most often stands; each other one is reported once,
// where it first stands, naming it.
std::vector<Finding> LookAlikes(const std::vector<PlacedText>& skill_lists,
                                const std::vector<RecordTexts>& records);

// A missile weapon in a record that gives no ammunition it shoots.
std::vector<Finding> MissilesWithoutAmmunition(const std::vector<RecordTexts>& records);

// What a missile weapon shoots, by the words of its name, whole words and any
// letter case:
//   bow, longbow, shortbow              arrows
//   crossbow                            bolts or quarrels
//   sling                               stones, shot or bullets
//   pistol, musket, arquebus, handgun,
//   blunderbuss, firearm, gun           shot or bullets
// A trapping that names ammunition (arrow(s), bolt(s), quarrel(s), stone(s),
// shot, bullet(s), powder) is ammunition, not a weapon: "Sling Stones - 20".
// "Bow or Crossbow" needs both arrows and bolts ("Arrows or Bolts" gives both).
// Returns the ammunition the trapping needs, one entry per weapon it may be
// (each entry the words any one of which will do); empty for no missile weapon.
std::vector<std::vector<std::string>> AmmunitionNeeded(const std::string& trapping);

// Whether the trapping is ammunition (arrows, bolts, stones, shot...), not a
// weapon, though its name may name the weapon: "Crossbow Bolts - 20".
bool IsAmmunition(const std::string& trapping);

// Whether the trapping is ammunition that one of words names.
bool IsAmmunitionOf(const std::string& trapping, const std::vector<std::string>& words);

// Whether the trapping is reading matter, by the words of its name (whole
// words, any case): book, books, spellbook, grimoire, ledger(s), scroll(s),
// writing, quill(s), ink(s), parchment, vellum, almanac, breviary, psalter,
// prayerbook, journal, logbook, songbook, pamphlets, tracts, map(s), chart(s).
bool IsReadingMatter(const std::string& trapping);

// A career that hands out reading matter but does not teach "Reading and
// Writing" at 100: its character may hold a book it cannot read.
std::vector<Finding> UnreadReadingMatter(const std::vector<RecordTexts>& records);

// Two skills, or two trappings, that name one thing in other words ("Crystal
// Ball" and "Crystal Orb"), from a small table of such pairs: a character
// could hold both. The later one is reported, where it first stands.
std::vector<Finding> KnownSynonyms(const std::vector<PlacedText>& skill_lists,
                                   const std::vector<RecordTexts>& records);

// The text with letter case, spacing and punctuation gone: "Rope - 10 yards"
// gives "rope10yards".
std::string LookAlikeKey(const std::string& text);

}  // namespace chargen
