#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "model/Character.h"
#include "model/Profile.h"

// What the printed sheet says, drawn from the record: every text of the page,
// and nothing of where it goes.

// One row of the profile table: its label and a value per characteristic, in
// profile order.
struct SheetProfileRow {
  QString label;
  std::array<QString, chargen::kProfileOrder.size()> values;
};

// A number of the character under its caption ("Age", "20").
struct SheetFact {
  QString caption;
  QString value;
};

struct SheetContent {
  QString name;
  QString identity;      // gender, race and current career
  QString career_class;  // the initial career class, captioned
  std::array<QString, chargen::kProfileOrder.size()> profile_header;
  std::array<SheetProfileRow, 3> profile;  // initial, advances, current
  std::vector<SheetFact> facts;
  QStringList career_path;  // the initial career first
  QStringList skills;
  QStringList trappings;
  QStringList exits;  // the current career's, or "none"
  QString footer;
};

// The page's texts for character. Advances are current minus initial,
// whatever the record's Advances holds; Magick Level shows only above 0; a
// career without exits (none listed, or "nil") shows "none". Texts from the
// record go through ToQt, so Latin-1 and UTF-8 bytes both read right.
SheetContent ContentOf(const chargen::Character& character);
