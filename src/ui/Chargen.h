#pragma once

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <memory>

#include "careers/DataFiles.h"
#include "model/Character.h"
#include "model/Error.h"
#include "model/Dice.h"
#include "model/Options.h"
#include "sequences/Advancement.h"
#include "sequences/Creation.h"
#include "ui/AdvancementHistory.h"
#include "ui/Prompter.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TForm2;
class TForm3;

// The main window: it holds the one character and the program's values, shows
// the character and starts every command.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // dice: the source of every roll for the whole run; prompter: every message
  // box and the save dialog.
  TForm1(std::unique_ptr<chargen::Dice> dice, std::unique_ptr<Prompter> prompter, QWidget* parent = nullptr);
  ~TForm1() override;

  // What the dialogs reach.
  chargen::Character& Character() { return character_; }
  const chargen::ProgramValues& Program() const { return program_; }
  chargen::GenerationOptions Options() const;  // the check marks, now
  const chargen::DataFiles& Files() const { return *files_; }
  chargen::Dice& Dice() { return *dice_; }
  Prompter& Prompts() { return *prompter_; }
  TForm2& Form2() { return *form2_; }
  TForm3& Form3() { return *form3_; }

  // Shows the whole record.
  void RefreshScreen();

  // Generate: a new character from choices replaces the one on screen only
  // when it is made whole; until then (a failure, a cancelled dialog) the
  // character, its sheet file and its saved state stay as they were. Throws
  // Error.
  void GenerateCharacter(const chargen::CreationChoices& choices);
  // Advance: the character advanced as choices say, which is unsaved work
  // that Undo can take back. Throws Error.
  void AdvanceCharacter(const chargen::AdvancementChoices& choices);

  // What failed, in the critical box: the message and a full stop; for a data
  // file, also where, as the data check reports it.
  enum class Failure { kDataRead, kOther };
  void ShowError(const chargen::Error& error, Failure kind = Failure::kDataRead);

  // The commands.
  void NewButtonClick();
  void AdvanceButtonClick();
  void ExitButtonClick() { close(); }
  bool SaveClick();
  bool SaveAsClick();
  void UndoClick();
  void RedoClick();
  void CopySheetClick();
  void PrintClick();
  void ExportPdfClick();

 protected:
  // Exit, Alt+F4 and the window's close box alike ask before an unsaved
  // character is lost.
  void closeEvent(QCloseEvent* event) override;
  // While a dialog is open, the window hands its keyboard focus on to it.
  void changeEvent(QEvent* event) override;

 private:
  void FormCreate();
  void BuildStats();
  void BuildTexts();
  void BuildButtons();
  void BuildMenu();
  void BuildEditMenu();
  void LoadSettings();
  void RememberOptions() const;
  // Writes the sheet to path; only a save that succeeds makes path the
  // character's file.
  bool SaveTo(const std::string& path);
  // The caption, the sheet's file name and the unsaved mark; which commands
  // the character allows.
  void ShowState();
  bool HasCharacter() const;
  // An entry of the history on screen, saved if it is the one last saved.
  void ShowFromHistory(const chargen::Character& entry);

  std::unique_ptr<chargen::Dice> dice_;
  std::unique_ptr<Prompter> prompter_;
  chargen::Character character_;
  chargen::ProgramValues program_;
  std::unique_ptr<chargen::DataFiles> files_;
  QString last_save_folder_;
  AdvancementHistory history_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;

  QLabel* name_panel_ = nullptr;
  std::array<std::array<QLabel*, 14>, 3> stats_{};  // initial, advances, current
  QPlainTextEdit* skill_display_ = nullptr;
  QPlainTextEdit* description_display_ = nullptr;
  QPushButton* new_button_ = nullptr;
  QPushButton* advance_button_ = nullptr;
  QAction* save_character_ = nullptr;
  QAction* save_as_ = nullptr;
  QAction* print_ = nullptr;
  QAction* export_pdf_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* copy_sheet_ = nullptr;
  QAction* complete_initial_career_ = nullptr;
  QAction* aging_ = nullptr;
  QAction* starter_trappings_ = nullptr;
  QAction* keep_trappings_ = nullptr;
};

// The caption of the name panel before the first character.
inline const QString kUnbornCharacter = QStringLiteral("Unborn Character");
