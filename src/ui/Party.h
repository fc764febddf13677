#pragma once

#include <QString>
#include <cstddef>
#include <string>

#include "model/Character.h"
#include "ui/AdvancementHistory.h"

// One character of the window's party and what the window keeps beside it:
// each character has its own file, saved state and history of changes.
struct PartyMember {
  chargen::Character character;
  std::string file;  // the file it was saved to or opened from; empty for none
  // Every change, for Undo and Redo; it knows which entry was last saved, so
  // the member is saved when its history stands there.
  AdvancementHistory history;
  bool may_advance = true;  // made with its initial career completed

  bool Saved() const { return history.AtSaved(); }
};

// Whether path is a character file (a ".json" file, in any case) rather than
// a sheet: the kind Save writes to it.
bool IsCharacterFile(const std::string& path);

// The party list's line for member: name, race and current career, and the
// unsaved mark.
QString PartyLine(const PartyMember& member);

// The name the window's title gives member: its file's name without the
// folder, or else the character's name.
QString TitleName(const PartyMember& member);
