// What the main window shows, worked out from the record and the program's
// values without a window: only the entries in use, advances that follow the
// profiles, and a title and commands that follow the sheet's file and saved
// state.

#include <QtTest>

#include "support/SampleCharacter.h"
#include "ui/CharacterView.h"
#include "ui/Prompter.h"

class CharacterViewTest : public QObject {
  Q_OBJECT

 private slots:
  // Lists keep entries above their counts from earlier (a shorter list of
  // trappings written over a longer one): those are no part of the character.
  void showsOnlyTheEntriesInUse() {
    chargen::Character c = chargen::testing::SampleCharacter();
    chargen::testing::SetList(c.Trappings, c.TrappingCount, {"Sword", "Shield", "Lantern"});
    c.TrappingCount = 1;
    chargen::testing::SetList(c.Skills, c.SkillCount, {"Dodging", "Swimming"});
    c.SkillCount = 0;
    chargen::testing::SetCareers(c, {"Watchman", "Sergeant", "Captain"});
    c.CareerCount = 2;
    chargen::testing::SetList(c.CareerExits, c.ExitCount, {"Captain  War", "Spy  Rog"});
    c.ExitCount = 1;
    const CharacterView view = ViewOf(c);
    QCOMPARE(view.skills, QStringList{});
    const qsizetype trappings = view.description.indexOf("Trappings:");
    QCOMPARE(view.description.mid(trappings),
             (QStringList{"Trappings:", "  Sword", "", "Experience Points used: 0", "",
                          "Career Path:", "  Watchman", "  Sergeant", "",
                          "Career Exits:", "  Captain"}));
  }

  // A career without exits shows "nil" under the exits, as the sheet does.
  void aCareerWithoutExitsShowsNil() {
    chargen::Character c = chargen::testing::SampleCharacter();
    chargen::testing::SetList(c.CareerExits, c.ExitCount, {"nil"});
    QCOMPARE(ViewOf(c).description.mid(ViewOf(c).description.indexOf("Career Exits:")),
             (QStringList{"Career Exits:", "  nil"}));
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

  // The title names the shown character's file without its folder, or else
  // the character, before the program, so that the unsaved mark never follows
  // the version; the mark shows only for a character not saved; the sheet and
  // character commands need a character, the party commands a party, and
  // Advance a character made with its initial career completed.
  void theStateFollowsTheShownCharacter() {
    QCOMPARE(StateOf(nullptr, 0, false).title, QString("VRKL Character Generator v0.9"));
    QVERIFY(!StateOf(nullptr, 0, false).modified);
    QVERIFY(!StateOf(nullptr, 0, false).sheet_commands);
    QVERIFY(!StateOf(nullptr, 0, false).party_commands);
    QVERIFY(StateOf(nullptr, 0, true).undo);  // a removal to take back

    const struct {
      bool may_advance;
      const char* file;
      bool saved;
      const char* title;
    } cases[] = {
        {true, "", false, "Karl[*] - VRKL Character Generator v0.9"},
        {false, "", false, "Karl[*] - VRKL Character Generator v0.9"},
        {true, "/home/k/sheets/Watchman_Karl.NPC", true,
         "Watchman_Karl.NPC[*] - VRKL Character Generator v0.9"},
        {true, "/home/k/party/karl.json", false, "karl.json[*] - VRKL Character Generator v0.9"},
    };
    for (const auto& c : cases) {
      PartyMember member;
      member.character = chargen::testing::SampleCharacter();
      member.file = c.file;
      member.may_advance = c.may_advance;
      member.history.Start(member.character);
      if (c.saved) member.history.MarkSaved();
      const WindowState state = StateOf(&member, 3, false);
      QCOMPARE(state.title, QString(c.title));
      QCOMPARE(state.modified, !c.saved);
      QVERIFY(state.sheet_commands && state.character_commands && state.party_commands);
      QCOMPARE(state.advance, c.may_advance);
      QVERIFY(!state.undo && !state.redo);
    }
  }

  // The kind a save dialog's name says: its suffix as typed, else the kind chosen.
  void aSavedFileTakesTheSuffixOfItsKind() {
    const struct {
      const char* chosen;
      const char* suffix;
      bool sheets_too;
      const char* name;
    } cases[] = {
        {"/d/Karl", "NPC", true,
         "/d/Karl"
         ".NPC"},
        {"/d/Karl", "json", true, "/d/Karl.json"},
        {"/d/Karl.json", "NPC", true, "/d/Karl.json"},
        {"/d/Soldier.Karl.NPC", "json", true, "/d/Soldier.Karl.NPC"},
        {"/d/Soldier.Karl.NPC", "json", false, "/d/Soldier.Karl.json"},
        {"/d/Party", "json", false, "/d/Party.json"},
        {"/d/Soldier.Karl", "NPC", true, "/d/Soldier.Karl.NPC"},
    };
    for (const auto& c : cases)
      QCOMPARE(WithKindSuffix(c.chosen, c.suffix, c.sheets_too), QString(c.name));
  }
};

QTEST_APPLESS_MAIN(CharacterViewTest)
#include "CharacterViewTest.moc"
