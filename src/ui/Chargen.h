#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "careers/DataFiles.h"
#include "model/Character.h"
#include "model/Dice.h"
#include "model/Error.h"
#include "model/Options.h"
#include "ui/AdvancementHistory.h"
#include "ui/CharacterView.h"
#include "ui/DialogHost.h"
#include "ui/MainWindowLayout.h"
#include "ui/Party.h"
#include "ui/Prompter.h"

class TForm2;
class TForm3;

// The main window: it holds the party, every character of the run, shows
// the one chosen (what it shows is CharacterView's, worked out from it alone)
// and runs every command on it. Its controls are MainWindowLayout's;
// Chargen.cpp builds and shows it, MainWindowCommands.cpp holds the commands
// on the shown character and PartyCommands.cpp those on the party.
class TForm1 : public QMainWindow, public DialogHost {
  Q_OBJECT

 public:
  // dice: the source of every roll for the whole run; prompter: every message
  // box and file dialog.
  TForm1(std::unique_ptr<chargen::Dice> dice, std::unique_ptr<Prompter> prompter,
         QWidget* parent = nullptr);
  ~TForm1() override;

  // The character shown, to read (an empty one before the first).
  const chargen::Character& Character() const;
  // Its file and saved state, and the folder the data is read from.
  chargen::ProgramValues Program() const;
  // The party: each character with its file, history and saved state.
  std::size_t PartySize() const { return party_.size(); }
  const PartyMember& Member(std::size_t place) const { return party_.at(place); }
  std::size_t ShownPlace() const { return shown_; }
  // Shows the character at place in the party.
  void ShowMember(std::size_t place);
  // The option check marks as they stand, for a command starting now.
  chargen::GenerationOptions Options() const;
  // The creation and advancement dialogs, made once with the window.
  TForm2& Form2() { return *form2_; }
  TForm3& Form3() { return *form3_; }

  // Adds character to the party and shows it, as Generate does with the one
  // it made: unsaved, of no file, its Advances following its profiles, and
  // Undo starting from it. Tests also use it to show a character made by hand.
  void ShowCharacter(const chargen::Character& character);

  // Opens the character files into the party, all of them or, when one
  // cannot be read, none (its reader's message is shown). True when opened.
  bool OpenFiles(const QStringList& paths);

  // At start: offers back the party a run that ended without Exit left in
  // the recovery file (Recovery.cpp), each character with its file and saved
  // state. After every change the party is written there; Exit removes it.
  void RestoreRecovered();

  // DialogHost: what the dialogs may ask.
  const chargen::DataFiles& Files() const override { return *files_; }
  void GenerateCharacter(const chargen::CreationChoices& choices) override;
  void AdvanceCharacter(const chargen::AdvancementChoices& choices) override;
  void ShowError(const chargen::Error& error) override;
  void ShowWarning(QWidget* over, const QString& message) override;
  void DialogClosed() override { setEnabled(true); }

  // The commands. Each gathers what it needs from the party and, when it
  // starts, the check marks; none reads a text back from the screen.
  void NewButtonClick();
  void AdvanceButtonClick();
  void ExitButtonClick() { close(); }
  // Save and Save As: true when the character was written.
  bool SaveClick();
  bool SaveAsClick();
  // Save All: true when every character is saved.
  bool SaveAllClick();
  bool SavePartyAsClick();
  void OpenClick();
  void RemoveClick();
  void RenameClick();
  void NewNameClick();
  void UndoClick();
  void RedoClick();
  void CopySheetClick();
  void PrintClick();
  void PrintPartyClick();
  void ExportPdfClick();
  void ExportPartyPdfClick();
  // Help > About: the version, the data folder in use and Qt's version.
  void AboutClick();
  // Help > Data Files: the data folder in the desktop's file manager.
  void DataFilesClick();

 protected:
  // Exit, Alt+F4 and the window's close box alike ask before an unsaved
  // character is lost.
  void closeEvent(QCloseEvent* event) override;
  // While a dialog is open, the window hands its keyboard focus on to it.
  void changeEvent(QEvent* event) override;
  // Character files dropped on the window are opened.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct Removal {
    std::size_t place;
    PartyMember member;
  };

  void ConnectCommands();
  PartyMember& Shown() { return party_.at(shown_); }
  const PartyMember* ShownOrNone() const { return party_.empty() ? nullptr : &party_[shown_]; }
  // Adds member to the party, its history starting from it, saved or not,
  // and shows it; or, for one of many added at once, leaves the screen to
  // the caller.
  void AddMember(PartyMember member, bool saved, bool show = true);
  // The party into the recovery file, or the file removed for no party.
  void SaveRecovery();
  void RemoveRecovery();
  // A failure that is no fault of the data (a save, a folder): its message
  // and the file it concerns.
  void ShowFailure(const chargen::Error& error);
  // After a change to the shown character: the screen, the party's list, the
  // state, and nothing left to undo of a removal.
  void Changed();
  // The shown character on screen, once its Advances are made to follow its
  // profiles; an empty screen for an empty party.
  void RefreshScreen();
  // The panels as view says, each text box scrolled to its top.
  void ShowView(const CharacterView& view);
  // The caption, the file name and the unsaved mark; which commands the
  // shown character and the party allow.
  void ShowState();
  // The party's list as the party stands, the shown character selected.
  void ShowPartyList();
  // An entry of the shown character's history on screen.
  void ShowFromHistory(const chargen::Character& entry);
  // Writes member to path in the kind the path's suffix says; only a save
  // that succeeds makes path the member's file.
  bool SaveMemberTo(PartyMember& member, const std::string& path);
  // Save As for member: asks a file (again after a No to replacing one).
  bool SaveMemberAs(PartyMember& member);
  // A file name chosen in the save dialog, proposed first, which may be
  // written: an existing file only when the user says it may be replaced.
  std::optional<QString> ChooseSaveFile(QString proposed, Prompter::SaveKinds kinds);
  // The recent files in File > Open Recent, newest first.
  void ShowRecentFiles();
  // Every character of the party, in its order.
  std::vector<chargen::Character> PartyCharacters() const;
  // Export PDF of characters, one a page, proposing proposed with ".pdf" for
  // its last three letters.
  void ExportPdf(const std::vector<chargen::Character>& characters, QString proposed);

  std::unique_ptr<chargen::Dice> dice_;
  std::unique_ptr<Prompter> prompter_;
  std::vector<PartyMember> party_;
  std::size_t shown_ = 0;           // the place of the character shown
  std::optional<Removal> removal_;  // the last removal, until another change
  std::string start_directory_;     // the folder the program started in
  std::string data_folder_;         // every data file is read from here
  std::unique_ptr<chargen::DataFiles> files_;
  QString last_save_folder_;
  bool recovery_failed_ = false;  // the recovery file could not be written
  MainWindowLayout controls_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
};
