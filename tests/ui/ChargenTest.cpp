// The main window: its controls, the refresh, the commands and the options.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <fstream>

#include "WindowTesting.h"
#include "model/Error.h"
#include "sheet/CharacterSheet.h"
#include "support/Files.h"
#include "support/SampleCharacter.h"
#include "support/ScratchFolder.h"
#include "ui/Chargen2.h"
#include "ui/Chargent3.h"
#include "ui/Controls.h"

// Drives the main window through whole sessions and checks what a user would meet: geometry,
// labels, menu states, dialogs and written files. StartIn gives a Session holding the window
// (form1) and a prompter. A test queues answers in the prompter first, acts through buttons,
// actions or handlers, then reads back the dialogs, questions and errors it recorded. Characters
// come from Generate in the creation dialog, or from Karl(), whose fixed values allow exact text
// to be compared. Qt Test calls init before and cleanup after each test, so no scratch folder is
// shared.
class ChargenTest : public QObject {
  Q_OBJECT

  std::filesystem::path data_ = CHARGEN_DATA_DIR;
  std::unique_ptr<chargen::testing::ScratchFolder> folder_;
  // Path of the folder held by folder_, so it is meant for use between init and cleanup, while
  // that object lives.
  std::filesystem::path scratch_;

  // Blank lines are kept, so they can be compared as "" entries, and a trailing newline would show
  // up as one more empty line. An empty box gives a list of one empty string, not an empty list.
  static QStringList LinesOf(const QPlainTextEdit* box) { return box->toPlainText().split('\n'); }

  // Karl a little way into his career: advances to show, more skills than
  // the box holds, two trappings and an exit.
  static chargen::Character Karl() {
    chargen::Character c = chargen::testing::SampleCharacter();
    // The second value, 41, is the current WS. Against the starting 31 it makes the advance of 10
    // that the refresh test expects.
    c.CurrentProfile = {4, 41, 25, 4, 3, 8, 32, 1, 29, 30, 30, 30, 30, 30};
    c.Age = 22;
    c.SilverShillings = 3;
    c.ExperienceUsed = 500;
    // Skills are stored from slot 1, and SkillCount has to be set to match by hand. Thirty lines
    // do not fit a box 163 pixels high, which gives the scroll bar check something to scroll.
    for (int i = 1; i <= 30; ++i) c.Skills.Set(i, "Skill " + std::to_string(i));
    c.SkillCount = 30;
    chargen::testing::SetList(c.Trappings, c.TrappingCount, {"Sword", "Leather Jacket"});
    // Two spaces part the exit's name from its class; the description shows just "Sergeant".
    chargen::testing::SetList(c.CareerExits, c.ExitCount, {"Sergeant  War"});
    return c;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<chargen::testing::ScratchFolder>("chargen-window-test");
    scratch_ = folder_->Path();
  }
  // Qt Test calls this after a failed test too, so the folder object is released even when a
  // QVERIFY has returned early from the test body.
  void cleanup() { folder_.reset(); }

  void startsWithItsControlsInPlace() {
    Session s = StartIn(data_);
    TForm1& form = *s.form1;
    form.show();
    // Layout may still be pending before the window is on screen, so the sizes below are read
    // after it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.objectName(), QString("Form1"));
    QCOMPARE(form.windowTitle(), QString("VRKL Character Generator v0.9"));  // no character yet
    QVERIFY(!form.isWindowModified());
    QCOMPARE(form.centralWidget()->size(), QSize(625, 441));
    QCOMPARE(form.Program().StartDirectory, data_.string());

    // Places are relative to the parent widget. SkillDisplay at (16, 15) lies inside SkillsPanel:
    // 16 + 257 + 16 is the panel's width of 289, and 15 + 163 + 15 its height of 193. The button
    // row ends at 400 + 41 = 441, the foot of the central widget.
    const struct {
      const char* name;
      QRect place;
    } controls[] = {
        {"StatsPanel", {16, 16, 593, 161}},
        {"NamePanel", {16, 16, 561, 25}},
        {"HeaderLabel", {24, 55, 542, 13}},
        {"MLabel", {16, 80, 41, 13}},
        {"AdvWSLabel", {56, 104, 41, 13}},
        {"CurFelLabel", {536, 128, 41, 13}},
        {"Bevel1", {16, 48, 561, 97}},
        {"Bevel18", {536, 48, 2, 97}},
        {"SkillsPanel", {16, 192, 289, 193}},
        {"SkillDisplay", {16, 15, 257, 163}},
        {"DescriptionPanel", {320, 192, 289, 193}},
        {"ButtonPanel", {0, 400, 625, 41}},
        {"NewButton", {8, 9, 137, 25}},
        {"AdvanceButton", {160, 9, 137, 25}},
        {"ExitButton", {520, 9, 97, 25}},
    };
    for (const auto& control : controls)
      QCOMPARE(Find(&form, control.name)->geometry(), control.place);

    QCOMPARE(Find<QLabel>(&form, "NamePanel")->text(), QString("Unborn Character"));
    for (const char* label : {"MLabel", "AdvIntLabel", "CurWLabel"})
      QCOMPARE(Find<QLabel>(&form, label)->text(), QString("0"));
    QVERIFY(Find<QPushButton>(&form, "NewButton")->isDefault());
    QVERIFY(!Find<QPushButton>(&form, "AdvanceButton")->isEnabled());
    QCOMPARE(Find<QPushButton>(&form, "NewButton")->text(), QString("&New Character"));

    // State before a character exists: both save commands are greyed, while New and Exit work. The
    // check marks are those of a first start, so the table holds only if StartIn does not bring
    // back marks remembered from an earlier run.
    const struct {
      const char* name;
      const char* caption;
      bool enabled, checkable, checked;
    } items[] = {
        {"NewCharacter1", "&New Character", true, false, false},
        {"SaveCharacter1", "&Save Character", false, false, false},
        {"SaveAs1", "Save &As...", false, false, false},
        {"Exit1", "&Exit", true, false, false},
        {"CompleteInitialCareer1", "Complete Initial Career", true, true, true},
        {"Aging1", "Aging Character", true, true, true},
        {"StarterTrappings1", "Starter Trappings", true, true, false},
        {"KeepTrappings1", "Keep Trappings", true, true, false},
    };
    for (const auto& item : items) {
      auto* action = Find<QAction>(&form, item.name);
      QCOMPARE(action->text(), QString(item.caption));
      QCOMPARE(action->isEnabled(), item.enabled);
      QCOMPARE(action->isCheckable(), item.checkable);
      QCOMPARE(action->isChecked(), item.checked);
    }
    // shortcut() returns the first of an action's shortcuts, so Alt+F4 has to stay ahead of
    // Ctrl+Q, which Exit also answers to.
    QCOMPARE(Find<QAction>(&form, "Exit1")->shortcut(), QKeySequence("Alt+F4"));
    QCOMPARE(Find<QMenu>(&form, "File1")->title(), QString("&File"));
    QCOMPARE(Find<QMenu>(&form, "Options1")->title(), QString("&Options"));
    QVERIFY(form.Form2().isHidden());
    QVERIFY(form.Form3().isHidden());
  }

  // A larger window widens the name and grows the boxes, keeps the grid in
  // the middle, the buttons at the foot and Exit at the right; back at its
  // first size every control stands where it stood.
  void theControlsFollowTheWindowsSize() {
    Session s = StartIn(data_);
    TForm1& form = *s.form1;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // With a fixed or capped size the resize below would be cut short, and the wait for the larger
    // central widget would time out.
    QVERIFY(form.maximumWidth() > 2000 && form.maximumHeight() > 2000);
    // Size of the whole window, which can exceed the central widget's by the menu bar. The test
    // therefore adds to it instead of asking for a fixed size.
    const QSize first = form.size();
    QMap<QString, QRect> places;
    for (QWidget* control : form.findChildren<QWidget*>())
      places[control->objectName()] = control->geometry();

    form.resize(first + QSize(200, 100));
    // The new size reaches the central widget through the event loop, so the comparison is retried
    // until it arrives: 625 + 200 = 825 and 441 + 100 = 541.
    QTRY_COMPARE(form.centralWidget()->size(), QSize(825, 541));
    // The name takes the full 200 of extra width, 561 to 761. The grid keeps its size and shifts
    // by half of it, 16 to 116. The two boxes share it, 289 to 389 each, which pushes the right
    // one from 320 to 420, and both take the full 100 in height. Exit moves from 520 to 720, so
    // its right edge, 817, stays 8 short of the window's 825.
    const struct {
      const char* name;
      QRect place;
    } grown[] = {
        {"StatsPanel", {16, 16, 793, 161}},
        {"NamePanel", {16, 16, 761, 25}},
        {"MLabel", {116, 80, 41, 13}},
        {"Bevel1", {116, 48, 561, 97}},
        {"SkillsPanel", {16, 192, 389, 293}},
        {"SkillDisplay", {16, 15, 357, 263}},
        {"DescriptionPanel", {420, 192, 389, 293}},
        {"DescriptionDisplay", {16, 15, 357, 263}},
        {"ButtonPanel", {0, 500, 825, 41}},
        {"NewButton", {8, 9, 137, 25}},
        {"ExitButton", {720, 9, 97, 25}},
    };
    for (const auto& control : grown)
      QCOMPARE(Find(&form, control.name)->geometry(), control.place);

    form.resize(first);
    QTRY_COMPARE(form.centralWidget()->size(), QSize(625, 441));
    for (QWidget* control : form.findChildren<QWidget*>()) {
      // Unnamed widgets share the empty key in places and overwrite one another there, so they
      // cannot be compared. Names starting with "qt_" belong to helpers Qt makes itself, whose
      // geometry is not this window's concern.
      if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_"))
        QCOMPARE(control->geometry(), places[control->objectName()]);
    }
  }

  void togglesEachOptionItsOwnCheckMarkOnly() {
    Session s = StartIn(data_);
    // One option goes from off to on and the other from on to off. A handler that flipped the
    // wrong mark, or more than its own, fails one of the four checks below.
    Find<QAction>(s.form1.get(), "KeepTrappings1")->trigger();
    Find<QAction>(s.form1.get(), "CompleteInitialCareer1")->trigger();
    const chargen::GenerationOptions options = s.form1->Options();
    QVERIFY(!options.CompleteInitialCareer);
    QVERIFY(options.AgingCharacter);
    QVERIFY(!options.StarterTrappings);
    QVERIFY(options.KeepTrappings);
  }

  void refreshShowsTheWholeRecordFromTheTop() {
    Session s = StartIn(data_);
    TForm1& form = *s.form1;
    form.show();
    chargen::Character karl = Karl();
    form.ShowCharacter(karl);
    QCOMPARE(Find<QLabel>(&form, "NamePanel")->text(), QString("Karl,  Male Human Watchman"));
    // Starting value 31, current value 41: the advance shown is 41 - 31 = 10.
    QCOMPARE(Find<QLabel>(&form, "WSLabel")->text(), QString("31"));
    QCOMPARE(Find<QLabel>(&form, "AdvWSLabel")->text(), QString("10"));
    QCOMPARE(Find<QLabel>(&form, "AdvWLabel")->text(), QString("2"));
    QCOMPARE(Find<QLabel>(&form, "CurSLabel")->text(), QString("4"));
    QCOMPARE(form.Character().Advances.I, 2);

    auto* skills = Find<QPlainTextEdit>(&form, "SkillDisplay");
    QCOMPARE(LinesOf(skills).size(), 30);
    QCOMPARE(LinesOf(skills).first(), QString("Skill 1"));
    // Filling the box must leave it at the top. The maximum above 0 proves that other positions
    // were possible, so this 0 means something.
    QCOMPARE(skills->verticalScrollBar()->value(), 0);
    QVERIFY(skills->verticalScrollBar()->maximum() > 0);  // the list is longer than the box

    // Fate Points and Gold Crowns come from SampleCharacter; age, shillings and experience from
    // Karl(). Groups are parted by blank lines, and list items are indented by two spaces.
    const QStringList description = {"Name: Karl",
                                     "Gender: Male",
                                     "Race: Human",
                                     "Career Class: Warrior",
                                     "Current Career: Watchman",
                                     "",
                                     "Age: 22",
                                     "",
                                     "Fate Points: 2",
                                     "Magick Points: -",
                                     "",
                                     "Gold Crowns: 12",
                                     "Silver Shillings: 3",
                                     "",
                                     "Trappings:",
                                     "  Sword",
                                     "  Leather Jacket",
                                     "",
                                     "Experience Points used: 500",
                                     "",
                                     "Career Path:",
                                     "  Watchman",
                                     "",
                                     "Career Exits:",
                                     "  Sergeant"};
    QCOMPARE(LinesOf(Find<QPlainTextEdit>(&form, "DescriptionDisplay")), description);

    // Showing a character again replaces the text instead of adding to it. Index 9 is the tenth
    // line, the one that read "Magick Points: -" above.
    karl.MagickPoints = 3;
    form.ShowCharacter(karl);
    QCOMPARE(LinesOf(Find<QPlainTextEdit>(&form, "DescriptionDisplay"))[9],
             QString("Magick Points: 3"));
  }

  void newCharacterOpensTheCreationDialogOverADisabledWindow() {
    Session s = StartIn(data_);
    TForm1& form = *s.form1;
    form.show();
    form.NewButtonClick();
    QVERIFY(form.Form2().isVisible());
    QVERIFY(!form.isEnabled());
    QVERIFY(form.Form2().isEnabled());  // a dialog of its own, not a child the main window disables
    QVERIFY(!Find<QPushButton>(&form, "AdvanceButton")->isEnabled());
    // Closing without generating gives the main window back and leaves no character behind.
    form.Form2().close();
    QVERIFY(form.isEnabled());
    QCOMPARE(Find<QLabel>(&form, "NamePanel")->text(), QString("Unborn Character"));
  }

  void generateEnablesAdvanceOnlyWithCompletion() {
    for (const bool complete : {true, false}) {
      // A new session in each pass, so the second does not inherit the character or the button
      // states of the first.
      Session s = StartIn(data_);
      TForm1& form = *s.form1;
      form.show();
      // Set before Generate, because the mark as it stands at that moment decides whether Advance
      // is enabled.
      Find<QAction>(&form, "CompleteInitialCareer1")->setChecked(complete);
      form.NewButtonClick();
      Find<QPushButton>(&form.Form2(), "RunButton")->click();
      QVERIFY(form.Form2().isHidden());
      QVERIFY(form.isEnabled());
      QCOMPARE(Find<QPushButton>(&form, "AdvanceButton")->isEnabled(), complete);
      // Saving depends on there being a character, not on a completed career, so both commands are
      // expected in both passes.
      QVERIFY(Find<QAction>(&form, "SaveAs1")->isEnabled());
      QVERIFY(Find<QAction>(&form, "SaveCharacter1")->isEnabled());
      QVERIFY(Find<QLabel>(&form, "NamePanel")->text() != "Unborn Character");
      // Checking the option afterwards enables nothing.
      Find<QAction>(&form, "CompleteInitialCareer1")->setChecked(true);
      QCOMPARE(Find<QPushButton>(&form, "AdvanceButton")->isEnabled(), complete);
    }
  }

  void aFailedGenerateShowsTheErrorAndKeepsTheDialogOpen() {
    // Copies the data without either human name file. The test picks the race but not the gender,
    // so either file could be asked for; the expected message stops at "/human-" for the same
    // reason.
    for (const auto& file : std::filesystem::directory_iterator(data_)) {
      if (file.path().filename() != "human-m.nam" && file.path().filename() != "human-f.nam") {
        std::filesystem::copy(file.path(), scratch_);
      }
    }
    Session s = StartIn(scratch_);
    TForm1& form = *s.form1;
    form.show();
    form.NewButtonClick();
    TForm2& dialog = form.Form2();
    // A race left at random might need a name file that is present, and the generation would then
    // succeed.
    Pick(Find<QComboBox>(&dialog, "RaceBox"), "Human");
    Find<QPushButton>(&dialog, "RunButton")->click();
    QCOMPARE(s.prompter->errors.size(), 1);
    // A file not found is named in the folder searched.
    QVERIFY(s.prompter->errors.first().startsWith("File not found.\n\n" + ToQt(scratch_.string()) +
                                                  "/human-"));
    QVERIFY(dialog.isVisible());
    QVERIFY(!form.isEnabled());
    QCOMPARE(Find<QLabel>(&form, "NamePanel")->text(),
             QString("Unborn Character"));  // nothing replaced it
  }

  void exitAsksOnlyForAnUnsavedCharacter() {
    {
      Session s = StartIn(data_);
      s.form1->show();
      QVERIFY(s.form1->close());  // nothing generated: no question
      QCOMPARE(s.prompter->exit_questions, 0);
    }
    {
      Session s = StartIn(data_);
      s.form1->show();
      s.form1->NewButtonClick();
      Find<QPushButton>(&s.form1->Form2(), "RunButton")->click();
      // Queued before the click, since the question is asked while the click is being handled.
      s.prompter->exit_answers = {kYes};  // Yes: exit without saving
      Find<QPushButton>(s.form1.get(), "ExitButton")->click();
      QCOMPARE(s.prompter->exit_questions, 1);
      QVERIFY(!s.form1->isVisible());
    }
  }

  void exitSavesWhenAskedAndStaysWhenTheSaveDoesNotHappen() {
    Session s = StartIn(data_);
    TForm1& form = *s.form1;
    form.show();
    form.NewButtonClick();
    Find<QPushButton>(&form.Form2(), "RunButton")->click();
    // A reference to the form's own record. It can still be read after close() below, because
    // closing hides the window while the session keeps it.
    const chargen::Character& c = form.Character();
    // Nothing has been saved yet, so the dialog starts in the home folder.
    const QString expected_proposal =
        QDir::home().filePath(QString::fromStdString(chargen::ProposedSheetName(c)));

    // No, then the save dialog is cancelled: the program stays.
    s.prompter->exit_answers = {kNo};
    s.prompter->save_answers = {std::nullopt};
    QVERIFY(!form.close());
    QCOMPARE(s.prompter->save_dialogs, QStringList{expected_proposal});

    // No, then a good file: written, and the program ends.
    const auto sheet = scratch_ / "hero.NPC";
    s.prompter->exit_answers = {kNo};
    s.prompter->save_answers = {QString::fromStdString(sheet.string())};
    QVERIFY(form.close());
    const std::string written = chargen::testing::ReadFile(sheet);
    QCOMPARE(written, chargen::FormatSheet(c));

    // No, then a folder that cannot be written: the error, and the program stays.
    Session failing = StartIn(data_);
    failing.form1->show();
    failing.form1->NewButtonClick();
    Find<QPushButton>(&failing.form1->Form2(), "RunButton")->click();
    failing.prompter->exit_answers = {kNo};
    failing.prompter->save_answers = {
        QString::fromStdString((scratch_ / "missing" / "x.NPC").string())};
    QVERIFY(!failing.form1->close());
    QCOMPARE(
        failing.prompter->errors,
        QStringList{"Folder not found.\n\n" + ToQt((scratch_ / "missing" / "x.NPC").string())});
    // A failed write must leave Saved false, or the next close would go through without the
    // question answered below.
    QVERIFY(!failing.form1->Program().Saved);
    failing.prompter->exit_answers = {kYes};
    QVERIFY(failing.form1->close());
  }

  void saveAsAsksBeforeReplacingAndProposesASafeName() {
    Session s = StartIn(data_);
    TForm1& form = *s.form1;
    form.show();
    chargen::Character karl = Karl();
    // Slashes of both kinds become "_" in the proposed name. "Thief/Burglar" gives
    // "Thief_Burglar", "..\Karl" gives ".._Karl", and the dot that joins them makes three:
    // "Thief_Burglar..._Karl.NPC".
    karl.CareerPath.Set(0, "Thief/Burglar");
    karl.Name = "..\\Karl";
    form.ShowCharacter(karl);
    const auto existing = scratch_ / "old.NPC";
    // The unnamed stream is closed at the end of the statement, so the text is on disk before Save
    // As looks at the file.
    std::ofstream(existing) << "keep me";

    // No to replacing goes back to the dialog, which is then cancelled.
    s.prompter->save_answers = {QString::fromStdString(existing.string()), std::nullopt};
    s.prompter->replace_answers = {false};
    QVERIFY(!form.SaveAsClick());
    QCOMPARE(s.prompter->save_dialogs.size(), 2);
    // After the refusal the dialog opens on the path just chosen, not on the first proposal.
    QCOMPARE(s.prompter->save_dialogs[1], QString::fromStdString(existing.string()));
    QCOMPARE(QFileInfo(s.prompter->save_dialogs.first()).fileName(),
             QString("Thief_Burglar..._Karl.NPC"));
    std::ifstream kept(existing);
    std::string text;
    std::getline(kept, text);
    QCOMPARE(text, std::string("keep me"));
    // A refused replacement must not be remembered as the character's file, or a later Save would
    // write over it without asking.
    QVERIFY(form.Program().SaveFileName.empty());

    s.prompter->save_answers = {QString::fromStdString(existing.string())};
    s.prompter->replace_answers = {true};
    QVERIFY(form.SaveAsClick());
    QVERIFY(form.Program().Saved);
    QCOMPARE(form.Program().SaveFileName, existing.string());
    // The next Save As opens where this one saved.
    s.prompter->save_answers = {std::nullopt};
    form.SaveAsClick();
    QCOMPARE(QFileInfo(s.prompter->save_dialogs.last()).absolutePath(),
             QString::fromStdString(scratch_.string()));
    // Save writes the same file again without asking.
    QVERIFY(form.SaveClick());
    QCOMPARE(s.prompter->save_dialogs.size(), 4);  // two, then one, then one: none more
  }
};

// Q_OBJECT stands in a .cpp file here, so moc's output has to be included after the class for the
// test to link.
QTEST_MAIN(ChargenTest)
#include "ChargenTest.moc"
