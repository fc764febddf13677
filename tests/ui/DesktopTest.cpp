// The main window as a desktop program: no work lost or misstated (unsaved
// advancements, a cancelled New Character, a failed save and the title, texts
// in two encodings, dialogs tied to their window, a readable character behind
// a dialog, Enter on the focused button, Esc and Tab, errors that say where).
// Its Edit and File commands are in CommandsTest.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <fstream>

#include "WindowTesting.h"
#include "model/Error.h"
#include "sheet/CharacterSheet.h"
#include "support/Files.h"
#include "support/SampleCharacter.h"
#include "support/ScratchFolder.h"
#include "support/TinyData.h"
#include "ui/Chargen2.h"
#include "ui/Chargent3.h"
#include "ui/Controls.h"

namespace {

// Where a key typed in window goes: the focused control, else the window.
QWidget* KeyTarget(QWidget* window) {
  QWidget* focused = QApplication::focusWidget();
  return focused != nullptr && focused->window() == window ? focused : window;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

class DesktopTest : public QObject {
  Q_OBJECT

  std::unique_ptr<chargen::testing::ScratchFolder> folder_;
  std::filesystem::path scratch_;

 private slots:
  void init() {
    folder_ = std::make_unique<chargen::testing::ScratchFolder>("chargen-desktop-test");
    scratch_ = folder_->Path();
  }
  void cleanup() {
    folder_.reset();
    QApplication::clipboard()->clear();
  }

  // Save As, advance, Exit: the advanced character was never saved.
  void anAdvancementIsUnsavedWork() {
    Session s = Generated();
    TForm1& form = *s.form1;
    s.prompter->save_answers = {QString::fromStdString((scratch_ / "hero.NPC").string())};
    QVERIFY(form.SaveAsClick());
    QVERIFY(form.Program().Saved);
    QVERIFY(!form.isWindowModified());
    Advance(form);
    QVERIFY(!form.Program().Saved);
    QVERIFY(form.isWindowModified());
    s.prompter->exit_answers = {kNo};  // No: save first
    QVERIFY(form.close());
    QCOMPARE(s.prompter->exit_questions, 1);
    QCOMPARE(chargen::testing::ReadFile(scratch_ / "hero.NPC"), Sheet(form));
  }

  // New Character, then the dialog closed by Esc or its close box: the
  // character on screen is still the one Save writes and Advance advances.
  void aCancelledNewCharacterChangesNothing() {
    for (const bool by_escape : {true, false}) {
      Session s = Generated();
      TForm1& form = *s.form1;
      const chargen::Character before = form.Character();
      const QString panel = Find<QLabel>(&form, "NamePanel")->text();
      Find<QPushButton>(&form, "NewButton")->click();
      QVERIFY(form.Form2().isVisible());
      if (by_escape)
        QTest::keyClick(&form.Form2(), Qt::Key_Escape);
      else
        form.Form2().close();
      QVERIFY(form.Form2().isHidden());
      QVERIFY(form.isEnabled());
      QVERIFY(form.Character() == before);
      QCOMPARE(Find<QLabel>(&form, "NamePanel")->text(), panel);
      QVERIFY(Find<QPushButton>(&form, "AdvanceButton")->isEnabled());
      s.prompter->save_answers = {std::nullopt};
      form.SaveAsClick();
      QCOMPARE(QFileInfo(s.prompter->save_dialogs.last()).fileName(),
               ToQt(chargen::ProposedSheetName(before)));
    }
  }

  // A Save As that fails leaves no file name behind: Save asks again.
  void aFailedSaveDoesNotStick() {
    Session s = Generated();
    TForm1& form = *s.form1;
    s.prompter->save_answers = {QStringLiteral("/proc/sheet.NPC")};
    QVERIFY(!form.SaveAsClick());
    QCOMPARE(s.prompter->errors.size(), 1);
    QVERIFY(form.Program().SaveFileName.empty());
    QVERIFY(!form.Program().Saved);
    const auto sheet = scratch_ / "second-try.NPC";
    s.prompter->save_answers = {QString::fromStdString(sheet.string())};
    QVERIFY(form.SaveClick());  // through the dialog again
    QCOMPARE(s.prompter->save_dialogs.size(), 2);
    QCOMPARE(form.Program().SaveFileName, sheet.string());
    QCOMPARE(form.windowTitle(), QString("second-try.NPC[*] - VRKL Character Generator v0.9"));
  }

  // Data texts in Latin-1 and in UTF-8 show as what they are, and a picked
  // item hands the rules back its exact bytes.
  void textsKeepTheirBytes() {
    const std::string latin_guard =
        "W\xe4"
        "chter";  // Latin-1
    const std::string utf8_king =
        "K\xc3\xb6"
        "nig";  // UTF-8
    chargen::testing::FileContents files = chargen::testing::TinyContents();
    files["human-m.nam"] = "1000 J\xfcrgen\r\n";
    files["human-mc.nam"] = "500 J\xfcrgen\r\n1000 Ulf\r\n";
    files["warrior.car"] =
        "10 10 10 10 10 Squire\r\n50 50 50 50 50 " + latin_guard + "\r\n100 100 100 100 100 " +
        utf8_king + "\r\n\r\n" + chargen::testing::Record("Squire") +
        chargen::testing::Record(latin_guard, "nil\r\n", "0 0 0 0 0 0 0 0 0 0 0 0 0 0",
                                 "100 Stockk\xe4mpfen\r\n", "100 Hellebarde\r\n") +
        chargen::testing::Record(utf8_king);
    for (const auto& [name, content] : files) WriteFile(scratch_ / name, content);

    Session s = StartIn(scratch_);
    TForm1& form = *s.form1;
    form.show();
    form.NewButtonClick();
    TForm2& dialog = form.Form2();
    Pick(Find<QComboBox>(&dialog, "RaceBox"), "Human");
    Pick(Find<QComboBox>(&dialog, "GenderBox"), "Male");
    Pick(Find<QComboBox>(&dialog, "ClassBox"), "Warrior");
    auto* careers = Find<QComboBox>(&dialog, "CareerBox");
    QCOMPARE(ItemsOf(careers), (QStringList{"Random", "Squire",
                                            QString::fromUtf8("W\xc3\xa4"
                                                              "chter"),
                                            QString::fromUtf8("K\xc3\xb6"
                                                              "nig")}));
    Pick(careers, QString::fromUtf8("W\xc3\xa4"
                                    "chter"));
    Find<QPushButton>(&dialog, "RunButton")->click();
    QVERIFY2(s.prompter->errors.isEmpty(), qPrintable(s.prompter->errors.join(' ')));
    QCOMPARE(form.Character().CareerPath[0], latin_guard);
    QVERIFY(form.Character().Name.find("J\xfcrgen") != std::string::npos);
    QVERIFY(Find<QLabel>(&form, "NamePanel")->text().contains(QString::fromUtf8("J\xc3\xbcrgen")));
    QVERIFY(Find<QLabel>(&form, "NamePanel")
                ->text()
                .endsWith(QString::fromUtf8(",  Male Human W\xc3\xa4"
                                            "chter")));
    QVERIFY(Find<QPlainTextEdit>(&form, "SkillDisplay")
                ->toPlainText()
                .contains(QString::fromUtf8("Stockk\xc3\xa4mpfen")));

    // The UTF-8 career reaches the rules as UTF-8.
    form.NewButtonClick();
    Pick(careers, QString::fromUtf8("K\xc3\xb6"
                                    "nig"));
    Find<QPushButton>(&dialog, "RunButton")->click();
    QCOMPARE(form.Character().CareerPath[0], utf8_king);
  }

  // Each dialog is tied to the main window (kept above it by the window
  // manager) and opens centred on it.
  void dialogsBelongToTheMainWindow() {
    Session s = Generated();
    TForm1& form = *s.form1;
    for (QWidget* dialog :
         {static_cast<QWidget*>(&form.Form2()), static_cast<QWidget*>(&form.Form3())}) {
      if (dialog == &form.Form2())
        form.NewButtonClick();
      else
        form.AdvanceButtonClick();
      QVERIFY(dialog->isVisible());
      QVERIFY(dialog->isEnabled());
      QCOMPARE(dialog->windowType(), Qt::Dialog);  // what the window manager keeps above its owner
      QCOMPARE(dialog->windowHandle()->transientParent(), form.windowHandle());
      form.activateWindow();  // a click on the main window hands the keys on to the dialog
      QTRY_VERIFY(dialog->isActiveWindow());
      QVERIFY2(
          (dialog->frameGeometry().center() - form.frameGeometry().center()).manhattanLength() <= 4,
          qPrintable(QStringLiteral("dialog at %1,%2, window at %3,%4")
                         .arg(dialog->frameGeometry().center().x())
                         .arg(dialog->frameGeometry().center().y())
                         .arg(form.frameGeometry().center().x())
                         .arg(form.frameGeometry().center().y())));
      dialog->close();
    }
  }

  // Behind an open dialog the commands are off, but the character reads as
  // it did: the disabled colours are the enabled ones.
  void theCharacterStaysReadableBehindADialog() {
    Session s = Generated();
    TForm1& form = *s.form1;
    form.AdvanceButtonClick();
    QVERIFY(!form.isEnabled());
    QVERIFY(!Find<QPushButton>(&form, "NewButton")->isEnabled());
    for (const char* name : {"SkillDisplay", "DescriptionDisplay"}) {
      const QPalette palette = Find(&form, name)->palette();
      QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text),
               palette.color(QPalette::Active, QPalette::Text));
      QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base),
               palette.color(QPalette::Active, QPalette::Base));
    }
    const QPalette grid = Find(&form, "CurWSLabel")->palette();
    QCOMPARE(grid.color(QPalette::Disabled, QPalette::WindowText),
             grid.color(QPalette::Active, QPalette::WindowText));
    form.Form3().close();
  }

  // Tab to a button and press Enter: that button answers; elsewhere the
  // default button does.
  void enterPressesTheFocusedButton() {
    Session s = StartIn(CHARGEN_DATA_DIR);
    TForm1& form = *s.form1;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* exit_button = Find<QPushButton>(&form, "ExitButton");
    exit_button->setFocus();
    QTest::keyClick(exit_button, Qt::Key_Return);
    QVERIFY(!form.isVisible());  // nothing to save: the program ends

    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* new_button = Find<QPushButton>(&form, "NewButton");
    new_button->setFocus();
    QTest::keyClick(new_button, Qt::Key_Enter);
    QVERIFY(form.Form2().isVisible());
    // In the dialog, Enter in a choice box presses Generate.
    auto* race = Find<QComboBox>(&form.Form2(), "RaceBox");
    race->setFocus();
    QTest::keyClick(race, Qt::Key_Return);
    QVERIFY(form.Form2().isHidden());
    QVERIFY(Find<QLabel>(&form, "NamePanel")->text() != kUnbornCharacter);
  }

  // Esc closes either dialog and gives the window back; Tab walks the
  // creation dialog in its order.
  void dialogsAnswerEscAndTab() {
    {
      Session s = StartIn(CHARGEN_DATA_DIR);
      TForm1& form = *s.form1;
      form.show();
      form.NewButtonClick();
      TForm2& dialog = form.Form2();
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      Pick(Find<QComboBox>(&dialog, "ClassBox"), "Rogue");
      Pick(Find<QComboBox>(&dialog, "CareerBox"), "Thief");
      Find<QPushButton>(&dialog, "RunButton")->setFocus();
      QStringList order;
      for (int i = 0; i < 6; ++i) {
        QTest::keyClick(KeyTarget(&dialog), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        while (focused != nullptr && focused->objectName().isEmpty())
          focused = focused->parentWidget();
        order << (focused != nullptr ? focused->objectName() : QString());
      }
      QCOMPARE(order, (QStringList{"RaceBox", "ClassBox", "GenderBox", "CareerBox", "SubcareerBox",
                                   "RunButton"}));
      QTest::keyClick(KeyTarget(&dialog), Qt::Key_Escape);
      QVERIFY(dialog.isHidden());
      QVERIFY(form.isEnabled());
    }
    Session s = Generated();
    TForm1& form = *s.form1;
    form.AdvanceButtonClick();
    QVERIFY(QTest::qWaitForWindowActive(&form.Form3()));
    QTest::keyClick(KeyTarget(&form.Form3()), Qt::Key_Escape);
    QVERIFY(form.Form3().isHidden());
    QVERIFY(form.isEnabled());
    s.prompter->exit_answers = {kYes};
  }

  // A data fault says what, then where, then how to find every fault.
  void errorBoxesSayWhere() {
    chargen::testing::FileContents files = chargen::testing::TinyContents();
    // Single and compound names alike stop at the second line.
    files["human-m.nam"] = "\r\n1O00 Adam\r\n";
    files["human-mc.nam"] = "\r\n1O00 Carl\r\n";
    for (const auto& [name, content] : files) WriteFile(scratch_ / name, content);
    Session s = StartIn(scratch_);
    s.form1->show();
    s.form1->NewButtonClick();
    Pick(Find<QComboBox>(&s.form1->Form2(), "RaceBox"), "Human");
    Pick(Find<QComboBox>(&s.form1->Form2(), "GenderBox"), "Male");
    Find<QPushButton>(&s.form1->Form2(), "RunButton")->click();
    QCOMPARE(s.prompter->errors.size(), 1);
    const QString hint =
        QStringLiteral("\n\n\"chargen check-data\" lists every problem in the data files.");
    QVERIFY2(s.prompter->errors.first() == "Invalid numeric input.\n\nhuman-m.nam:2" + hint ||
                 s.prompter->errors.first() == "Invalid numeric input.\n\nhuman-mc.nam:2" + hint,
             qPrintable(s.prompter->errors.first()));
    s.form1->Form2().close();

    // A failed save is no fault of the data: its message and the file.
    chargen::Character anna = chargen::testing::SampleCharacter();
    anna.Name = "Anna";
    s.form1->ShowCharacter(anna);
    s.prompter->save_answers = {QString::fromStdString((scratch_ / "missing" / "x.NPC").string())};
    QVERIFY(!s.form1->SaveAsClick());
    QCOMPARE(s.prompter->errors.last(),
             "Folder not found.\n\n" + ToQt((scratch_ / "missing" / "x.NPC").string()));
  }
};

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
