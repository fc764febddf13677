#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "model/Character.h"
#include "model/Profile.h"
#include "ui/AdvancementHistory.h"
#include "ui/Party.h"

// What the main window shows, as plain texts worked out from the record and
// the program's values alone: the window puts these into its controls and
// never reads them back. Nothing here touches a widget, so each text can be
// checked without a window.

// The caption of the name panel before the first character (the layout
// starts with it, and every characteristic at 0).
inline const QString kUnbornCharacter = QStringLiteral("Unborn Character");

// The texts of the character's panels.
struct CharacterView {
  QString name_panel;  // "Karl,  Male Human Watchman"
  // Rows initial, advances (current less initial), current; columns in
  // kProfileOrder.
  std::array<std::array<QString, chargen::kProfileOrder.size()>, 3> stats;
  QStringList skills;       // one a line, in the order learnt
  QStringList description;  // identity, age, points, money, trappings, experience, careers
};

// The panels for character. Only the entries its counts say are in use show;
// the advances are worked out from the two profiles, whatever the record's own
// Advances field holds.
CharacterView ViewOf(const chargen::Character& character);

// The title bar and which commands the window offers.
struct WindowState {
  QString title;                    // holds "[*]", where Qt puts the unsaved mark
  bool modified = false;            // the unsaved mark shows
  bool sheet_commands = false;      // Save, Save As, Print, Export PDF and Copy Sheet
  bool character_commands = false;  // Rename, New Name and Remove
  bool party_commands = false;      // Save All, Save Party As, Print and Export Party
  bool advance = false;
  bool undo = false;
  bool redo = false;
};

// The state for the character shown (none before the first) in a party of
// party_size, with a removal that Undo would take back or not. The title
// names the shown character's file (without its folder), or else the
// character, and then the program, so that the unsaved mark never stands
// after the version number.
WindowState StateOf(const PartyMember* shown, std::size_t party_size, bool removal_to_undo);
