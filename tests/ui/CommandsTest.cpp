// The main window's Edit and File commands, by key and by menu: Undo and
// Redo, Copy Sheet, Print and Export PDF, the shortcuts, the remembered
// settings, the platform's own boxes, and a whole session of them.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "WindowTesting.h"
#include "sheet/CharacterSheet.h"
#include "support/Files.h"
#include "support/SampleCharacter.h"
#include "support/ScratchFolder.h"
#include "ui/Controls.h"

class CommandsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<chargen::testing::ScratchFolder> folder_;
  std::filesystem::path scratch_;

 private slots:
  void init() {
    folder_ = std::make_unique<chargen::testing::ScratchFolder>("chargen-commands-test");
    scratch_ = folder_->Path();
  }
  void cleanup() {
    folder_.reset();
    QApplication::clipboard()->clear();
  }

  // Undo and Redo walk the advancements back and forth, down to the sheet's
  // bytes and the saved state; New Character starts a new history.
  void undoAndRedoRestoreTheCharacterExactly() {
    Session s = Generated();
    TForm1& form = *s.form1;
    auto* undo = Find<QAction>(&form, "UndoAdvancement1");
    auto* redo = Find<QAction>(&form, "Redo1");
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    const std::string generated = Sheet(form);
    s.prompter->save_answers = {QString::fromStdString((scratch_ / "a.NPC").string())};
    QVERIFY(form.SaveAsClick());
    Advance(form);
    const std::string once = Sheet(form);
    Advance(form);
    const std::string twice = Sheet(form);
    QVERIFY(generated != once && once != twice);

    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Sheet(form), once);
    QVERIFY(!form.Program().Saved);
    undo->trigger();
    QCOMPARE(Sheet(form), generated);
    QVERIFY(form.Program().Saved);  // back to what a.NPC holds
    QVERIFY(!form.isWindowModified());
    QVERIFY(!undo->isEnabled());
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Sheet(form), once);
    QVERIFY(!form.Program().Saved);
    redo->trigger();
    QCOMPARE(Sheet(form), twice);
    QVERIFY(!redo->isEnabled());

    // An advancement after an undo drops what could have been redone.
    undo->trigger();
    Advance(form);
    QVERIFY(!redo->isEnabled());
    QVERIFY(undo->isEnabled());
    // A new character starts afresh.
    form.NewButtonClick();
    Find<QPushButton>(&form.Form2(), "RunButton")->click();
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    s.prompter->exit_answers = {kYes};
  }

  // Copy Sheet puts on the clipboard exactly what Save writes; a selection
  // in the description is copied as itself.
  void copySheetCopiesWhatSaveWrites() {
    Session s = Generated();
    TForm1& form = *s.form1;
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), ToQt(Sheet(form)));
    auto* description = Find<QPlainTextEdit>(&form, "DescriptionDisplay");
    description->setFocus();
    description->selectAll();
    Find<QAction>(&form, "CopySheet1")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), description->toPlainText());
    s.prompter->exit_answers = {kYes};
  }

  // Export PDF writes the shown character's printed sheet, headed by its
  // name (what the page holds is PrintingTest's); Print goes through the
  // print dialog, and a cancelled one prints nothing.
  void exportsAndPrintsTheSheet() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
      QFAIL("pdftotext is missing: run scripts/install-deps");
    Session s = Generated();
    TForm1& form = *s.form1;
    const auto pdf = scratch_ / "hero.pdf";
    s.prompter->pdf_answers = {QString::fromStdString(pdf.string())};
    Find<QAction>(&form, "ExportPdf1")->trigger();
    QVERIFY(s.prompter->pdf_dialogs.first().endsWith(".pdf"));
    QVERIFY(s.prompter->errors.isEmpty());
    QProcess text;
    text.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    QVERIFY(text.waitForFinished(20000));
    const QString extracted = QString::fromUtf8(text.readAllStandardOutput());
    QCOMPARE(extracted.count(QChar('\f')), 1);  // one page
    QStringList pdf_lines;
    for (const QString& line : extracted.split('\n', Qt::SkipEmptyParts)) {
      pdf_lines << line.simplified();
    }
    const chargen::Character& c = form.Character();
    QCOMPARE(pdf_lines.value(0), ToQt(c.Name));
    QCOMPARE(pdf_lines.value(1), ToQt(c.Gender + " " + c.Race + ", " + c.CareerPath[0]));
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(pdf.string())});
    QVERIFY(info.waitForFinished(20000));
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                .contains(ToQt(form.Character().Name + " - " + form.Character().CareerPath[0])));

    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);  // cancelled
    QCOMPARE(s.prompter->print_dialogs, 1);
    const auto printed = scratch_ / "printed.pdf";
    s.prompter->print_to_pdf = QString::fromStdString(printed.string());
    Find<QAction>(&form, "Print1")->trigger();
    QVERIFY(std::filesystem::file_size(printed) > 0);
    s.prompter->exit_answers = {kYes};
  }

  // The shortcuts, by keys, and as the menus show them.
  void shortcutsReachTheCommands() {
    Session s = Generated();
    TForm1& form = *s.form1;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const struct {
      const char* action;
      const char* keys;
    } shown[] = {{"NewCharacter1", "Ctrl+N"},    {"SaveCharacter1", "Ctrl+S"},
                 {"SaveAs1", "Ctrl+Shift+S"},    {"Print1", "Ctrl+P"},
                 {"UndoAdvancement1", "Ctrl+Z"}, {"Redo1", "Ctrl+Shift+Z"},
                 {"CopySheet1", "Ctrl+C"}};
    for (const auto& item : shown)
      QCOMPARE(Find<QAction>(&form, item.action)->shortcut(), QKeySequence(item.keys));
    QVERIFY(Find<QAction>(&form, "Exit1")->shortcuts().contains(QKeySequence("Ctrl+Q")));

    s.prompter->save_answers = {QString::fromStdString((scratch_ / "k.NPC").string())};
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);  // no file yet: Save As
    QCOMPARE(s.prompter->save_dialogs.size(), 1);
    QVERIFY(form.Program().Saved);
    s.prompter->save_answers = {std::nullopt};
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s.prompter->save_dialogs.size(), 2);
    QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(form.Form2().isVisible());
    QTest::keyClick(&form.Form2(), Qt::Key_Escape);
    QVERIFY(form.isEnabled());
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);  // saved: no question
    QVERIFY(!form.isVisible());
    QCOMPARE(s.prompter->exit_questions, 0);
  }

  // The option check marks and the last save folder outlive the program.
  void settingsAreRemembered() {
    {
      Session first = Generated();
      Find<QAction>(first.form1.get(), "KeepTrappings1")->trigger();
      Find<QAction>(first.form1.get(), "Aging1")->trigger();
      first.prompter->save_answers = {QString::fromStdString((scratch_ / "kept.NPC").string())};
      QVERIFY(first.form1->SaveAsClick());
    }
    Session second = StartIn(CHARGEN_DATA_DIR, 1, /*keep_settings=*/true);
    const chargen::GenerationOptions options = second.form1->Options();
    QVERIFY(options.KeepTrappings);
    QVERIFY(!options.AgingCharacter);
    QVERIFY(options.CompleteInitialCareer);
    QVERIFY(!options.StarterTrappings);
    chargen::Character anna = chargen::testing::SampleCharacter();
    anna.Name = "Anna";
    second.form1->ShowCharacter(anna);
    second.prompter->save_answers = {std::nullopt};
    second.form1->SaveAsClick();
    QCOMPARE(QFileInfo(second.prompter->save_dialogs.first()).absolutePath(),
             ToQt(scratch_.string()));
  }

  // The platform's own boxes, once each: found while they wait for the user.
  void theRealBoxesHaveTheirDefaults() {
    DialogPrompter prompter;
    QWidget owner;
    owner.show();
    bool checked = false;
    QTimer::singleShot(0, [&checked] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      QCOMPARE(box->text(), QString("Exit without save ?"));
      QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
      QVERIFY(box->button(QMessageBox::No) != nullptr);
      QCOMPARE(box->escapeButton(), box->button(QMessageBox::Cancel));
      checked = true;
      QTest::keyClick(box, Qt::Key_Escape);
    });
    QCOMPARE(prompter.ExitWithoutSave(&owner, 1), Prompter::ExitAnswer::kCancel);  // Esc
    QVERIFY(checked);
    checked = false;
    QTimer::singleShot(0, [&checked] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      QCOMPARE(box->text(), QString("3 characters are not saved.\n\nExit without save ?"));
      checked = true;
      QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(prompter.ExitWithoutSave(&owner, 3), Prompter::ExitAnswer::kExitWithoutSaving);
    QVERIFY(checked);

    checked = false;
    QTimer::singleShot(0, [&checked] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->defaultSuffix(), QString("NPC"));
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
      checked = true;
      dialog->reject();
    });
    QVERIFY(!prompter
                 .SaveFileName(&owner, ToQt((scratch_ / "x.NPC").string()),
                               Prompter::SaveKinds::kSheetOrCharacter)
                 .has_value());
    QVERIFY(checked);
  }

  // A whole session: generate, save, advance, undo, copy, export, exit.
  void aSessionSavesAdvancesUndoesCopiesAndExports() {
    Session s = Generated(20261216);
    TForm1& form = *s.form1;
    const auto sheet = scratch_ / "session.NPC";
    s.prompter->save_answers = {QString::fromStdString(sheet.string())};
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    const std::string saved = chargen::testing::ReadFile(sheet);
    Advance(form);
    QVERIFY(form.isWindowModified());
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!form.isWindowModified());
    QCOMPARE(Sheet(form), saved);
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), ToQt(saved));
    s.prompter->pdf_answers = {QString::fromStdString((scratch_ / "session.pdf").string())};
    Find<QAction>(&form, "ExportPdf1")->trigger();
    QVERIFY(std::filesystem::file_size(scratch_ / "session.pdf") > 0);
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);  // saved after the undo: no question
    QVERIFY(!form.isVisible());
    QCOMPARE(s.prompter->exit_questions, 0);
    QVERIFY(s.prompter->errors.isEmpty());
  }
};

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
