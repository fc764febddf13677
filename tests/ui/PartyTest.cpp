// The window's party, driven by keys: characters added, switched between and
// removed, each with its own history; files opened and saved in both kinds;
// renaming; the exit box's three answers; and the recovery of a party whose
// run was killed.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>
#include <fstream>

#include "WindowTesting.h"
#include "sheet/CharacterFile.h"
#include "sheet/CharacterJson.h"
#include "support/Files.h"
#include "support/ScratchFolder.h"
#include "ui/Controls.h"

namespace {

// Generate through the creation dialog, as Ctrl+N then Enter make it.
void NewCharacter(TForm1& form) {
  QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
  QVERIFY(form.Form2().isVisible());
  Find<QPushButton>(&form.Form2(), "RunButton")->click();
  QVERIFY(form.Form2().isHidden());
  form.activateWindow();
}

QListWidget* PartyList(TForm1& form) {
  return Find<QListWidget>(&form, "PartyList");
}

// The user picks the row-th character in the party's list by keys.
void PickInList(TForm1& form, int row) {
  QListWidget* list = PartyList(form);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < row; ++i) QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(static_cast<int>(form.ShownPlace()), row);
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string PartyText(const std::vector<chargen::Character>& characters) {
  std::string text = "[\n";
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (i > 0) text += ",\n";
    chargen::AppendCharacterJson(characters[i], text);
  }
  return text + "\n]\n";
}

}  // namespace

class PartyTest : public QObject {
  Q_OBJECT

  std::unique_ptr<chargen::testing::ScratchFolder> folder_;
  std::filesystem::path scratch_;

 private slots:
  void init() {
    folder_ = std::make_unique<chargen::testing::ScratchFolder>("chargen-party-test");
    scratch_ = folder_->Path();
  }
  void cleanup() { folder_.reset(); }

  // New Character adds; each character keeps its own history and saved state.
  void threeCharactersEachKeepTheirHistory() {
    Session s = Generated();
    TForm1& form = *s.form1;
    Advance(form);
    const chargen::Character first_advanced = form.Character();
    NewCharacter(form);
    NewCharacter(form);
    QCOMPARE(form.PartySize(), std::size_t{3});
    QCOMPARE(PartyList(form)->count(), 3);
    QCOMPARE(static_cast<int>(form.ShownPlace()), 2);  // the newest is shown
    QVERIFY(!Find<QAction>(&form, "UndoAdvancement1")->isEnabled());

    PickInList(form, 0);
    QVERIFY(form.Character() == first_advanced);
    QCOMPARE(Find<QLabel>(&form, "NamePanel")->text().contains(ToQt(first_advanced.Name)), true);
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);  // undoes the first's advancement
    QCOMPARE(form.Character().CareerCount, 1);
    QCOMPARE(form.Member(1).character.CareerCount, 1);
    PickInList(form, 1);
    QVERIFY(!Find<QAction>(&form, "UndoAdvancement1")->isEnabled());
    QVERIFY(PartyList(form)->item(0)->text().endsWith(" *"));  // unsaved, marked
    s.prompter->exit_answers = {kYes};
    form.close();
    QCOMPARE(s.prompter->exit_unsaved, QList<int>{3});
  }

  // Remove (Delete) asks first for an unsaved character; Undo right after
  // brings it back to its place.
  void removeThenUndoBringsTheCharacterBack() {
    Session s = Generated();
    TForm1& form = *s.form1;
    NewCharacter(form);
    const chargen::Character second = form.Character();
    PickInList(form, 0);
    const chargen::Character first = form.Character();
    form.activateWindow();

    s.prompter->remove_answers = {false};  // No: it stays
    QTest::keyClick(&form, Qt::Key_Delete);
    QCOMPARE(form.PartySize(), std::size_t{2});
    s.prompter->remove_answers = {true};
    QTest::keyClick(&form, Qt::Key_Delete);
    QCOMPARE(s.prompter->remove_questions, (QStringList{ToQt(first.Name), ToQt(first.Name)}));
    QCOMPARE(form.PartySize(), std::size_t{1});
    QVERIFY(form.Character() == second);
    QVERIFY(Find<QAction>(&form, "UndoAdvancement1")->isEnabled());
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form.PartySize(), std::size_t{2});
    QCOMPARE(static_cast<int>(form.ShownPlace()), 0);
    QVERIFY(form.Character() == first);
    QCOMPARE(PartyList(form)->currentRow(), 0);
    s.prompter->exit_answers = {kYes};
  }

  // Open reads every character of the files chosen; a file that cannot be
  // read shows the reader's message and opens nothing.
  void opensAFileOfSeveralCharacters() {
    Session s = Generated();
    TForm1& form = *s.form1;
    NewCharacter(form);
    const std::vector<chargen::Character> made = {form.Member(0).character,
                                                  form.Member(1).character};
    const auto party = scratch_ / "party.json";
    WriteFile(party, PartyText(made));
    const auto alone = scratch_ / "alone.json";
    WriteFile(alone, chargen::CharacterJson(made[0]));
    const auto broken = scratch_ / "broken.json";
    WriteFile(broken, "{\"format\": \"chargen-character\", \"version\": 9}");

    s.prompter->open_answers = {QStringList{ToQt(alone.string()), ToQt(broken.string())}};
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(s.prompter->errors,
             QStringList{"version: 9 is newer than this chargen, which reads version 1: open the "
                         "file with a newer chargen.\n\n" +
                         ToQt(broken.string())});
    QCOMPARE(form.PartySize(), std::size_t{2});  // nothing opened

    s.prompter->open_answers = {QStringList{ToQt(party.string()), ToQt(alone.string())}};
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(form.PartySize(), std::size_t{5});
    QCOMPARE(static_cast<int>(form.ShownPlace()), 2);  // the first opened
    for (std::size_t i = 2; i < 5; ++i) {
      QVERIFY(form.Member(i).Saved());
      QVERIFY(form.Member(i).character == made[i == 4 ? 0 : i - 2]);
    }
    QVERIFY(form.Member(2).file.empty());  // one of several: a file of its own at its first Save
    QCOMPARE(form.Member(4).file, std::filesystem::absolute(alone).string());
    QVERIFY(!form.isWindowModified());
    QCOMPARE(Find<QMenu>(&form, "OpenRecent1")->actions().size(), 2);
    s.prompter->exit_answers = {kYes};
  }

  // Save All saves every unsaved character, each in its own file's kind, and
  // asks a name for the one that has none; Save Party As writes them all.
  void saveAllAsksOnlyForTheCharacterWithoutAFile() {
    Session s = Generated();
    TForm1& form = *s.form1;
    const auto json = scratch_ / "first.json";
    s.prompter->save_answers = {ToQt(json.string())};
    QVERIFY(form.SaveAsClick());
    Advance(form);  // unsaved again, with a file
    NewCharacter(form);
    const auto sheet = scratch_ / "second.NPC";
    s.prompter->save_answers = {ToQt(sheet.string())};
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(s.prompter->save_dialogs.size(), 2);  // only the second asked
    QCOMPARE(s.prompter->save_kinds.last(), Prompter::SaveKinds::kSheetOrCharacter);
    QVERIFY(form.Member(0).Saved() && form.Member(1).Saved());
    QVERIFY(chargen::ReadCharacterFile(json).at(0) == form.Member(0).character);
    QCOMPARE(chargen::testing::ReadFile(sheet), chargen::FormatSheet(form.Member(1).character));

    const auto whole = scratch_ / "whole.json";
    s.prompter->save_answers = {ToQt(whole.string())};
    Find<QAction>(&form, "SavePartyAs1")->trigger();
    QCOMPARE(s.prompter->save_kinds.last(), Prompter::SaveKinds::kCharacterOnly);
    const std::vector<chargen::Character> read = chargen::ReadCharacterFile(whole);
    QCOMPARE(read.size(), std::size_t{2});
    QVERIFY(read[1] == form.Member(1).character);
  }

  // Rename (F2) and New Name are unsaved work that Undo takes back; a name
  // no character may have is refused with a message.
  void renameIsUndoneAndABadNameRefused() {
    Session s = Generated();
    TForm1& form = *s.form1;
    const auto json = scratch_ / "karl.json";
    s.prompter->save_answers = {ToQt(json.string())};
    QVERIFY(form.SaveAsClick());
    const std::string before = form.Character().Name;

    s.prompter->name_answers = {QString("Gunther von Rabenfels")};
    QTest::keyClick(&form, Qt::Key_F2);
    QCOMPARE(s.prompter->name_questions, QStringList{ToQt(before)});
    QCOMPARE(form.Character().Name, std::string("Gunther von Rabenfels"));
    QVERIFY(form.isWindowModified());
    QVERIFY(PartyList(form)->item(0)->text().startsWith("Gunther von Rabenfels"));
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form.Character().Name, before);
    QVERIFY(!form.isWindowModified());

    s.prompter->name_answers = {QString("Bad\tName"), QString(300, 'a')};
    QTest::keyClick(&form, Qt::Key_F2);
    QTest::keyClick(&form, Qt::Key_F2);
    QCOMPARE(s.prompter->errors.size(), 2);
    QCOMPARE(form.Character().Name, before);

    Find<QAction>(&form, "NewName1")->trigger();
    QVERIFY(form.Member(0).history.CanUndo());
    QVERIFY(!form.Character().Name.empty());
    s.prompter->exit_answers = {kYes};
  }

  // View > Party hides the dock, and the next start remembers it.
  void theDockIsShownAsItWasLeft() {
    {
      Session s = StartIn(CHARGEN_DATA_DIR);
      s.form1->show();
      QVERIFY(Find<QDockWidget>(s.form1.get(), "PartyDock")->isVisible());
      Find<QAction>(s.form1.get(), "ShowParty1")->trigger();
      QVERIFY(!Find<QDockWidget>(s.form1.get(), "PartyDock")->isVisible());
    }
    // Closing a window hides its dock too, which is no choice of the user's.
    Session closed = StartIn(CHARGEN_DATA_DIR, 1, /*keep_settings=*/true);
    closed.form1->show();
    Find<QAction>(closed.form1.get(), "ShowParty1")->trigger();  // shown again
    closed.form1->close();
    Session after_close = StartIn(CHARGEN_DATA_DIR, 1, /*keep_settings=*/true);
    after_close.form1->show();
    QVERIFY(Find<QDockWidget>(after_close.form1.get(), "PartyDock")->isVisible());
    Find<QAction>(after_close.form1.get(), "ShowParty1")->trigger();  // hidden, by choice
    after_close.form1.reset();
    Session again = StartIn(CHARGEN_DATA_DIR, 1, /*keep_settings=*/true);
    again.form1->show();
    QVERIFY(!Find<QDockWidget>(again.form1.get(), "PartyDock")->isVisible());
    Find<QAction>(again.form1.get(), "ShowParty1")->trigger();
    QVERIFY(Find<QDockWidget>(again.form1.get(), "PartyDock")->isVisible());
  }

  // Export Party PDF prints every character, each on a page of its own.
  void exportsThePartyOnePageEach() {
    Session s = Generated();
    TForm1& form = *s.form1;
    NewCharacter(form);
    NewCharacter(form);
    const auto pdf = scratch_ / "party.pdf";
    s.prompter->pdf_answers = {ToQt(pdf.string())};
    Find<QAction>(&form, "ExportPartyPdf1")->trigger();
    QCOMPARE(QFileInfo(s.prompter->pdf_dialogs.first()).fileName(), QString("Party.pdf"));
    const std::string bytes = chargen::testing::ReadFile(pdf);
    std::size_t pages = 0;
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos;
         at = bytes.find("/Type /Page", at + 1)) {
      if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
    }
    QCOMPARE(pages, std::size_t{3});
    s.prompter->exit_answers = {kYes};
  }

  // Character files dropped on the window are opened.
  void opensTheFilesDroppedOnIt() {
    Session s = Generated();
    TForm1& form = *s.form1;
    const auto alone = scratch_ / "dropped.json";
    WriteFile(alone, chargen::CharacterJson(form.Character()));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(ToQt(alone.string()))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    QCOMPARE(form.PartySize(), std::size_t{2});
    QCOMPARE(form.Member(1).file, std::filesystem::absolute(alone).string());
    s.prompter->exit_answers = {kYes};
  }

  // The exit box: Cancel and Esc go back; No saves (a cancelled save dialog
  // cancels the exit); Yes exits without saving.
  void theExitBoxHasThreeAnswers() {
    Session s = Generated();
    TForm1& form = *s.form1;
    s.prompter->exit_answers = {kCancel};
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
    s.prompter->exit_answers = {kNo};
    s.prompter->save_answers = {std::nullopt};  // the save dialog cancelled
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
    const auto sheet = scratch_ / "saved.NPC";
    s.prompter->exit_answers = {kNo};
    s.prompter->save_answers = {ToQt(sheet.string())};
    QVERIFY(form.close());
    QVERIFY(std::filesystem::exists(sheet));
    QCOMPARE(s.prompter->exit_questions, 3);
  }

  // A window killed with SIGKILL leaves the recovery file; the next start
  // offers its characters back, each with its file and saved state.
  void aKilledRunsCharactersAreOfferedBack() {
    const auto data_home = scratch_ / "share";
    const auto party = scratch_ / "party.json";
    {
      Session s = Generated();
      NewCharacter(*s.form1);
      WriteFile(party, PartyText({s.form1->Member(0).character, s.form1->Member(1).character}));
    }
    // The real window, opening the party at start, is killed once it has
    // written the recovery file.
    QProcess window;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", ToQt(data_home.string()));
    environment.insert("XDG_CONFIG_HOME", ToQt((scratch_ / "config").string()));  // not the user's
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    window.setProcessEnvironment(environment);
    window.setWorkingDirectory(CHARGEN_DATA_DIR);
    window.start(CHARGEN_WINDOW_PROGRAM, {ToQt(party.string())});
    QVERIFY(window.waitForStarted());
    const auto recovery = data_home / "VRKL Character Generator" / "recovery.json";
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(recovery), 10000);
    ::kill(static_cast<pid_t>(window.processId()), SIGKILL);
    QVERIFY(window.waitForFinished());
    QVERIFY(std::filesystem::exists(recovery));

    Session s = StartIn(CHARGEN_DATA_DIR);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data_home.string()));
    QStandardPaths::setTestModeEnabled(false);  // where the real window keeps it
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("VRKL Character Generator");
    s.prompter->restore_answers = {true};
    s.form1->RestoreRecovered();
    QCOMPARE(s.prompter->restore_questions, QList<int>{2});
    QCOMPARE(s.form1->PartySize(), std::size_t{2});
    QVERIFY(s.form1->Member(0).Saved());
    QVERIFY(s.form1->Member(0).character == chargen::ReadCharacterFile(party).at(0));
    s.prompter->exit_answers = {};
    QVERIFY(s.form1->close());  // all saved: no question, and the file goes
    QVERIFY(!std::filesystem::exists(recovery));
    QCoreApplication::setApplicationName(name);
    qunsetenv("XDG_DATA_HOME");
    QStandardPaths::setTestModeEnabled(true);
  }
};

QTEST_MAIN(PartyTest)
#include "PartyTest.moc"
