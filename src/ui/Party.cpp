/*
 * Tells character files by name and words a party member for the list and the title.
 */
#include "ui/Party.h"

#include <QFileInfo>

#include "ui/Controls.h"

// Looks at the name alone, and at its last suffix: "Karl.JSON" passes, "Karl.json.NPC" does not.
bool IsCharacterFile(const std::string& path) {
  return QFileInfo(ToQt(path)).suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0;
}

QString PartyLine(const PartyMember& member) {
  const chargen::Character& c = member.character;
  // CareerPath must hold at least one career.
  QString line =
      QStringLiteral("%1 \u2014 %2 %3").arg(ToQt(c.Name), ToQt(c.Race), ToQt(c.CareerPath[0]));
  if (!member.Saved()) line += QStringLiteral(" *");
  return line;
}

QString TitleName(const PartyMember& member) {
  if (!member.file.empty()) return QFileInfo(ToQt(member.file)).fileName();
  return ToQt(member.character.Name);
}
