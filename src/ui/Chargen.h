#pragma once

#include <QMainWindow>
#include <memory>

#include "careers/DataFiles.h"
#include "model/Character.h"
#include "model/Dice.h"
#include "model/Error.h"
#include "model/Options.h"
#include "ui/AdvancementHistory.h"
#include "ui/CharacterView.h"
#include "ui/DialogHost.h"
#include "ui/MainWindowLayout.h"
#include "ui/Prompter.h"

class TForm2;
class TForm3;

// The main window: it holds the one character and the program's values,
// shows them (what it shows is CharacterView's, worked out from them alone)
// and runs every command. Its controls are MainWindowLayout's; Chargen.cpp
// builds and shows it, MainWindowCommands.cpp holds the commands.
class TForm1 : public QMainWindow, public DialogHost {
  Q_OBJECT

 public:
  // dice: the source of every roll for the whole run; prompter: every message
  // box and the save dialog.
  TForm1(std::unique_ptr<chargen::Dice> dice, std::unique_ptr<Prompter> prompter,
         QWidget* parent = nullptr);
  ~TForm1() override;

  // What the window holds, to read.
  const chargen::Character& Character() const { return character_; }
  const chargen::ProgramValues& Program() const { return program_; }
  // The option check marks as they stand, for a command starting now.
  chargen::GenerationOptions Options() const;
  // The creation and advancement dialogs, made once with the window.
  TForm2& Form2() { return *form2_; }
  TForm3& Form3() { return *form3_; }

  // Puts character on screen as the window's character, as Generate does with
  // the one it made: its Advances follow its profiles, and Undo starts from
  // it. The program's values (the sheet's file, saved or not) stay as they
  // are. Tests also use it to show a character made by hand.
  void ShowCharacter(const chargen::Character& character);

  // DialogHost: what the dialogs may ask.
  const chargen::DataFiles& Files() const override { return *files_; }
  void GenerateCharacter(const chargen::CreationChoices& choices) override;
  void AdvanceCharacter(const chargen::AdvancementChoices& choices) override;
  void ShowError(const chargen::Error& error) override;
  void ShowWarning(QWidget* over, const QString& message) override;
  void DialogClosed() override { setEnabled(true); }

  // The commands. Each gathers what it needs from the record, the program's
  // values and, when it starts, the check marks; none reads a text back from
  // the screen.
  void NewButtonClick();
  void AdvanceButtonClick();
  void ExitButtonClick() { close(); }
  // Save and Save As: true when the sheet was written.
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
  void ConnectCommands();
  // A failure that is no fault of the data (a save, a folder): its message
  // alone.
  void ShowFailure(const chargen::Error& error);
  // The record on screen as it stands, once its Advances are made to follow
  // its profiles.
  void RefreshScreen();
  // The panels as view says, each text box scrolled to its top.
  void ShowView(const CharacterView& view);
  // The caption, the sheet's file name and the unsaved mark; which commands
  // the character allows.
  void ShowState();
  // An entry of the history on screen, saved if it is the one last saved.
  void ShowFromHistory(const chargen::Character& entry);
  // Writes the sheet to path; only a save that succeeds makes path the
  // character's file.
  bool SaveTo(const std::string& path);

  std::unique_ptr<chargen::Dice> dice_;
  std::unique_ptr<Prompter> prompter_;
  chargen::Character character_;
  bool has_character_ = false;  // a character has been put on screen
  bool may_advance_ = false;    // it was made with its initial career completed
  chargen::ProgramValues program_;
  std::unique_ptr<chargen::DataFiles> files_;
  QString last_save_folder_;
  AdvancementHistory history_;
  MainWindowLayout controls_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
};
