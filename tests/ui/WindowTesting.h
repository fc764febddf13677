#pragma once

// What the window tests share: a prompter answered in advance, a window
// started in a folder with settings of its own, finding controls by name, a
// user's picks and keystrokes in a choice box, and a generated character
// advanced as the dialog opens.

#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>

#include "model/Dice.h"
#include "sheet/CharacterSheet.h"
#include "support/ScratchFolder.h"
#include "ui/Chargen.h"
#include "ui/Chargen2.h"
#include "ui/Chargent3.h"
#include "ui/Prompter.h"

// Records every box shown and answers from the queues; a question with no
// answer queued fails the test rather than block.
class ScriptedPrompter final : public Prompter {
 public:
  QStringList errors, warnings;
  int exit_questions = 0;
  QList<int> exit_unsaved;      // how many characters each exit question counted
  QStringList save_dialogs;     // the proposals shown
  QList<SaveKinds> save_kinds;  // what each save dialog offered
  QStringList replace_questions;
  std::deque<ExitAnswer> exit_answers;
  std::deque<std::optional<QString>> save_answers;      // nothing: cancelled
  QStringList open_dialogs;                             // the folders shown
  std::deque<std::optional<QStringList>> open_answers;  // nothing: cancelled
  QStringList remove_questions;                         // the names asked about
  std::deque<bool> remove_answers;
  QStringList name_questions;                       // the names shown for editing
  std::deque<std::optional<QString>> name_answers;  // nothing: cancelled
  QList<int> restore_questions;                     // the counts offered
  std::deque<bool> restore_answers;
  std::deque<bool> replace_answers;
  QStringList pdf_dialogs;                         // the proposals shown
  std::deque<std::optional<QString>> pdf_answers;  // nothing: cancelled
  int print_dialogs = 0;
  std::optional<QString> print_to_pdf;  // the print dialog "chooses" a PDF file; nothing: cancelled

  void Error(QWidget*, const QString& message) override { errors << message; }
  void Warning(QWidget*, const QString& message) override { warnings << message; }
  ExitAnswer ExitWithoutSave(QWidget*, int unsaved) override {
    ++exit_questions;
    exit_unsaved << unsaved;
    return Next(exit_answers, ExitAnswer::kCancel);
  }
  std::optional<QString> SaveFileName(QWidget*, const QString& proposed, SaveKinds kinds) override {
    save_dialogs << proposed;
    save_kinds << kinds;
    return Next(save_answers, std::optional<QString>());
  }
  std::optional<QStringList> OpenFileNames(QWidget*, const QString& folder) override {
    open_dialogs << folder;
    return Next(open_answers, std::optional<QStringList>());
  }
  bool RemoveUnsaved(QWidget*, const QString& name) override {
    remove_questions << name;
    return Next(remove_answers, false);
  }
  std::optional<QString> AskName(QWidget*, const QString& current) override {
    name_questions << current;
    return Next(name_answers, std::optional<QString>());
  }
  bool RestoreRecovered(QWidget*, int count) override {
    restore_questions << count;
    return Next(restore_answers, false);
  }
  QStringList abouts;         // the texts of Help > About
  QStringList folders_shown;  // the folders Help > Data Files showed
  void About(QWidget*, const QString& text) override { abouts << text; }
  bool ShowFolder(const QString& folder) override {
    folders_shown << folder;
    return true;
  }
  bool ReplaceFile(QWidget*, const QString& path) override {
    replace_questions << path;
    return Next(replace_answers, false);
  }
  bool ChoosePrinter(QWidget*, QPrinter& printer) override {
    ++print_dialogs;
    if (!print_to_pdf) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*print_to_pdf);
    return true;
  }
  std::optional<QString> PdfFileName(QWidget*, const QString& proposed) override {
    pdf_dialogs << proposed;
    return Next(pdf_answers, std::optional<QString>());
  }

 private:
  template <typename T>
  static T Next(std::deque<T>& answers, T otherwise) {
    if (answers.empty()) {
      QTest::qFail("a box was shown that the test did not expect", __FILE__, __LINE__);
    } else {
      otherwise = std::move(answers.front());
      answers.pop_front();
    }
    return otherwise;
  }
};

// The exit question's answers.
inline constexpr Prompter::ExitAnswer kYes = Prompter::ExitAnswer::kExitWithoutSaving;
inline constexpr Prompter::ExitAnswer kNo = Prompter::ExitAnswer::kSaveAndExit;
inline constexpr Prompter::ExitAnswer kCancel = Prompter::ExitAnswer::kCancel;

struct Session {
  ScriptedPrompter* prompter;
  std::unique_ptr<TForm1> form1;
};

// The window's remembered settings go to a scratch folder of this test
// program's own (removed when it ends), never the user's.
inline void UseScratchSettings() {
  // The recovery file too goes to a test folder, never the user's.
  QStandardPaths::setTestModeEnabled(true);
  static const chargen::testing::ScratchFolder folder("chargen-window-settings");
  static const bool placed = [] {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(folder.Path().string()));
    return true;
  }();
  (void)placed;
}

// Forgets every remembered setting, as on a first start.
inline void ForgetSettings() {
  UseScratchSettings();
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VRKL"),
            QStringLiteral("chargen"))
      .clear();
}

// A main window started in folder (its start directory) with seeded dice,
// remembering nothing from an earlier start unless keep_settings.
inline Session StartIn(const std::filesystem::path& folder, std::uint64_t seed = 1,
                       bool keep_settings = false) {
  if (keep_settings)
    UseScratchSettings();
  else
    ForgetSettings();
  std::filesystem::current_path(folder);
  auto prompter = std::make_unique<ScriptedPrompter>();
  ScriptedPrompter* answers = prompter.get();
  return {answers, std::make_unique<TForm1>(std::make_unique<chargen::SeededDice>(seed),
                                            std::move(prompter))};
}

template <typename T = QWidget>
T* Find(QObject* parent, const char* name) {
  T* found = parent->findChild<T*>(name);
  if (found == nullptr) QTest::qFail(QByteArray("no control named ") + name, __FILE__, __LINE__);
  return found;
}

// The user picks item text from the list of box.
inline void Pick(QComboBox* box, const QString& text) {
  const int index = box->findText(text);
  QVERIFY2(index >= 0, qPrintable("no item " + text));
  box->setCurrentIndex(index);
  emit box->textActivated(text);
}

// The user types text into the field of box, key by key, over what was there.
inline void TypeInto(QComboBox* box, const QString& text) {
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), text);
}

inline QStringList ItemsOf(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

// A main window on the shipped data with a generated Human Warrior.
inline Session Generated(std::uint64_t seed = 7) {
  Session s = StartIn(CHARGEN_DATA_DIR, seed);
  s.form1->show();
  s.form1->NewButtonClick();
  Pick(Find<QComboBox>(&s.form1->Form2(), "RaceBox"), "Human");
  Pick(Find<QComboBox>(&s.form1->Form2(), "ClassBox"), "Warrior");
  Find<QPushButton>(&s.form1->Form2(), "RunButton")->click();
  s.form1->activateWindow();  // keys go where the user would type them
  if (!QTest::qWaitForWindowActive(s.form1.get()))
    qWarning("the main window did not become active");
  return s;
}

// Advance Character, then Advance with the dialog as it opens (a random exit,
// or a random basic career when there is none).
inline void Advance(TForm1& form) {
  Find<QPushButton>(&form, "AdvanceButton")->click();
  Find<QPushButton>(&form.Form3(), "RunButton")->click();
  QVERIFY(form.Form3().isHidden());
}

// What Save would write for the character on screen.
inline std::string Sheet(const TForm1& form) {
  return chargen::FormatSheet(form.Character());
}
