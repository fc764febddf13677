// What the main window shows, worked out from the record and the program's
// values without a window: only the entries in use, advances that follow the
// profiles, and a title and commands that follow the sheet's file and saved
// state.

#include <QtTest>

#include "support/SampleCharacter.h"
#include "ui/CharacterView.h"

class CharacterViewTest : public QObject {
  Q_OBJECT

 private slots:
  // Lists keep entries above their counts from earlier (a shorter list of
  // trappings written over a longer one): those are no part of the character.
  void showsOnlyTheEntriesInUse() {
    chargen::Character c = chargen::testing::SampleCharacter();
    chargen::testing::SetList(c.Trappings, c.TrappingCount, {"Sword", "Shield", "Lantern"});
    c.TrappingCount = 1;
    chargen::testing::SetList(c.Skills, c.SkillCount, {"Dodge Blow", "Swim"});
    c.SkillCount = 0;
    const CharacterView view = ViewOf(c);
    QCOMPARE(view.skills, QStringList{});
    const qsizetype trappings = view.description.indexOf("Trappings:");
    QCOMPARE(view.description.mid(trappings),
             (QStringList{"Trappings:", "  Sword", "", "Experience Points used: 0"}));
  }

  // The advances row is current less initial, whatever the record's own
  // Advances field still holds; a characteristic below its start shows
  // negative.
  void advancesFollowTheProfiles() {
    chargen::Character c = chargen::testing::SampleCharacter();
    c.CurrentProfile.WS += 10;
    c.CurrentProfile.I -= 1;
    c.Advances.Fel = 99;  // stale
    const CharacterView view = ViewOf(c);
    QCOMPARE(view.stats[0][1], QString("31"));  // WS
    QCOMPARE(view.stats[1][1], QString("10"));
    QCOMPARE(view.stats[2][1], QString("41"));
    QCOMPARE(view.stats[1][6], QString("-1"));  // I
    QCOMPARE(view.stats[1][13], QString("0"));  // Fel
    QCOMPARE(view.stats[2][13], QString("30"));
  }

  // The title names the sheet's file without its folder; the unsaved mark
  // shows only for a character not saved; the sheet commands need a
  // character, and Advance one made with its initial career completed.
  void theStateFollowsTheProgramValues() {
    const struct {
      bool has_character, may_advance;
      const char* file;
      bool saved;
      const char* title;
      bool modified, sheet_commands, advance;
    } cases[] = {
        {false, false, "", false, "VRKL Character Generator v0.9[*]", false, false, false},
        {true, true, "", false, "VRKL Character Generator v0.9[*]", true, true, true},
        {true, false, "", false, "VRKL Character Generator v0.9[*]", true, true, false},
        {true, true, "/home/k/sheets/Watchman_Karl.NPC", true,
         "VRKL Character Generator v0.9 - Watchman_Karl.NPC[*]", false, true, true},
        {true, true, "/home/k/sheets/Watchman_Karl.NPC", false,
         "VRKL Character Generator v0.9 - Watchman_Karl.NPC[*]", true, true, true},
    };
    const AdvancementHistory none;
    for (const auto& c : cases) {
      chargen::ProgramValues program;
      program.SaveFileName = c.file;
      program.Saved = c.saved;
      const WindowState state = StateOf(program, c.has_character, c.may_advance, none);
      QCOMPARE(state.title, QString(c.title));
      QCOMPARE(state.modified, c.modified);
      QCOMPARE(state.sheet_commands, c.sheet_commands);
      QCOMPARE(state.advance, c.advance);
      QVERIFY(!state.undo && !state.redo);
    }
  }
};

QTEST_APPLESS_MAIN(CharacterViewTest)
#include "CharacterViewTest.moc"
