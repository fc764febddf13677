/*
 * Turns a character record into the texts of the panels, and the shown party member into the title
 * and the set of commands on offer. ViewOf and StateOf are independent of each other and change
 * nothing they are given, so the window can call either after a change and put the result on
 * screen.
 */
#include "ui/CharacterView.h"

#include <QFileInfo>

#include "model/ExitEntry.h"
#include "sheet/CharacterSheet.h"
#include "ui/Controls.h"

namespace {

// Entries 1 to count of list: those above the count are left from earlier
// and are no part of the character.
QStringList Entries(const chargen::NumberedList& list, int count, const std::string& indent = "") {
  QStringList lines;
  // The lists are used from entry 1, so a count of 3 gives list[1] to list[3] and a count of 0
  // gives no lines.
  for (int i = 1; i <= count; ++i) lines << ToQt(indent + list[i]);
  return lines;
}

}  // namespace

CharacterView ViewOf(const chargen::Character& c) {
  CharacterView view;
  // CareerPath[0] holds the current career by itself; the path listed further down starts at entry
  // 1.
  view.name_panel = ToQt(c.Name + ",  " + c.Gender + " " + c.Race + " " + c.CareerPath[0]);
  // An initial 31 raised to a current 41 shows as an advance of 10.
  const chargen::Profile advances = chargen::Difference(c.CurrentProfile, c.InitialProfile);
  const std::array<const chargen::Profile*, 3> rows = {&c.InitialProfile, &advances,
                                                       &c.CurrentProfile};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < chargen::kProfileOrder.size(); ++column) {
      // Each column names a profile member by pointer, so one column reads the same characteristic
      // in all three rows.
      view.stats[row][column] = QString::number(rows[row]->*chargen::kProfileOrder[column].member);
    }
  }
  view.skills = Entries(c.Skills, c.SkillCount);
  view.description = {
      ToQt("Name: " + c.Name),
      ToQt("Gender: " + c.Gender),
      ToQt("Race: " + c.Race),
      ToQt("Career Class: " + c.CareerClass),
      ToQt("Current Career: " + c.CareerPath[0]),
      QString(),
      QStringLiteral("Age: %1").arg(c.Age),
      QString(),
      QStringLiteral("Fate Points: %1").arg(c.FatePoints),
      c.MagickPoints == 0 ? QStringLiteral("Magick Points: -")
                          : QStringLiteral("Magick Points: %1").arg(c.MagickPoints),
      QString(),
      QStringLiteral("Gold Crowns: %1").arg(c.GoldCrowns),
      QStringLiteral("Silver Shillings: %1").arg(c.SilverShillings),
      QString(),
      QStringLiteral("Trappings:"),
  };
  view.description << Entries(c.Trappings, c.TrappingCount, "  ") << QString()
                   << QStringLiteral("Experience Points used: %1").arg(c.ExperienceUsed);
  // Below what the window always showed, the rest of the sheet: where the
  // character has been and where it may go.
  view.description << QString() << QStringLiteral("Career Path:")
                   << Entries(c.CareerPath, c.CareerCount, "  ") << QString()
                   << QStringLiteral("Career Exits:");
  for (int i = 1; i <= c.ExitCount; ++i)
    view.description << ToQt("  " + std::string(chargen::ShownExit(c.CareerExits[i])));
  return view;
}

WindowState StateOf(const PartyMember* shown, std::size_t party_size, bool removal_to_undo) {
  WindowState state;
  state.title = ToQt(chargen::kWindowCaption);
  if (shown != nullptr) state.title = TitleName(*shown) + QStringLiteral("[*] - ") + state.title;
  state.modified = shown != nullptr && !shown->Saved();
  state.sheet_commands = shown != nullptr;
  state.character_commands = shown != nullptr;
  state.party_commands = party_size > 0;
  state.advance = shown != nullptr && shown->may_advance;
  // A removal can be undone even when it left the party empty, so it counts without a shown
  // character.
  state.undo = removal_to_undo || (shown != nullptr && shown->history.CanUndo());
  state.redo = shown != nullptr && shown->history.CanRedo();
  return state;
}
