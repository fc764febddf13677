// The main window built and shown: its controls tied to the commands, the
// settings restored, and the record put on screen. The commands themselves are
// in MainWindowCommands.cpp.

#include "ui/Chargen.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "sheet/CharacterSheet.h"
#include "ui/Chargen2.h"
#include "ui/Chargent3.h"
#include "ui/Controls.h"
#include "ui/WindowSettings.h"

namespace {

void ShowLines(QPlainTextEdit* box, const QStringList& lines) {
  box->clear();
  for (const QString& line : lines) box->appendPlainText(line);
}

// Moving the cursor scrolls the view to it, so the cursor goes first and the scroll bar is then
// set to the very top.
void ScrollToTop(QPlainTextEdit* box) {
  box->moveCursor(QTextCursor::Start);
  box->verticalScrollBar()->setValue(0);
}

}  // namespace

// The steps depend on each other: the layout fills controls_, which the connections and the
// restored settings use, and the start folder helps decide the data folder, which files_ is then
// made for. The dialogs are given this window twice, as host and as owner. ShowState comes last
// and sets the commands and title for the still empty party.
TForm1::TForm1(std::unique_ptr<chargen::Dice> dice, std::unique_ptr<Prompter> prompter,
               QWidget* parent)
    : QMainWindow(parent), dice_(std::move(dice)), prompter_(std::move(prompter)) {
  controls_ = BuildMainWindowLayout(*this);
  ConnectCommands();
  std::error_code error;
  // With an error_code, current_path gives an empty path on failure instead of throwing.
  start_directory_ = std::filesystem::current_path(error).string();
  data_folder_ = chargen::DataFolder(start_directory_, chargen::ProgramFolder()).string();
  files_ = std::make_unique<chargen::FolderFiles>(data_folder_);
  RestoreCheckMarks({controls_.complete_initial_career, controls_.aging,
                     controls_.starter_trappings, controls_.keep_trappings});
  RestorePartyShown(controls_.party_dock);
  resize(sizeHint());  // with the dock or without it, as restored
  CentreOnScreen(*this);
  last_save_folder_ = RememberedSaveFolder(QDir::homePath());
  form2_ = std::make_unique<TForm2>(*this, *this);
  form3_ = std::make_unique<TForm3>(*this, *this);
  setAcceptDrops(true);
  ShowRecentFiles();
  ShowState();
}

// Defined here because unique_ptr must see TForm2 and TForm3 complete to delete them, and the
// header only declares them.
TForm1::~TForm1() = default;

void TForm1::ConnectCommands() {
  const MainWindowLayout& c = controls_;
  connect(c.new_button, &QPushButton::clicked, this, &TForm1::NewButtonClick);
  connect(c.advance_button, &QPushButton::clicked, this, &TForm1::AdvanceButtonClick);
  connect(c.exit_button, &QPushButton::clicked, this, &TForm1::ExitButtonClick);
  connect(c.new_character, &QAction::triggered, this, &TForm1::NewButtonClick);
  connect(c.open, &QAction::triggered, this, &TForm1::OpenClick);
  connect(c.save_character, &QAction::triggered, this, &TForm1::SaveClick);
  connect(c.save_as, &QAction::triggered, this, &TForm1::SaveAsClick);
  connect(c.save_all, &QAction::triggered, this, &TForm1::SaveAllClick);
  connect(c.save_party_as, &QAction::triggered, this, &TForm1::SavePartyAsClick);
  connect(c.print, &QAction::triggered, this, &TForm1::PrintClick);
  connect(c.print_party, &QAction::triggered, this, &TForm1::PrintPartyClick);
  connect(c.export_pdf, &QAction::triggered, this, &TForm1::ExportPdfClick);
  connect(c.export_party_pdf, &QAction::triggered, this, &TForm1::ExportPartyPdfClick);
  connect(c.exit, &QAction::triggered, this, &TForm1::ExitButtonClick);
  connect(c.undo, &QAction::triggered, this, &TForm1::UndoClick);
  connect(c.redo, &QAction::triggered, this, &TForm1::RedoClick);
  connect(c.copy_sheet, &QAction::triggered, this, &TForm1::CopySheetClick);
  connect(c.rename, &QAction::triggered, this, &TForm1::RenameClick);
  connect(c.new_name, &QAction::triggered, this, &TForm1::NewNameClick);
  connect(c.remove, &QAction::triggered, this, &TForm1::RemoveClick);
  connect(c.about, &QAction::triggered, this, &TForm1::AboutClick);
  connect(c.data_files, &QAction::triggered, this, &TForm1::DataFilesClick);
  // Qt reports row -1 when no row is current, and that is ignored here; so is the row already
  // shown, which needs no redraw.
  connect(c.party_list, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && static_cast<std::size_t>(row) != shown_)
      ShowMember(static_cast<std::size_t>(row));
  });
}

// The reference points into party_, so it must not be kept across adding or removing a member; for
// an empty party it is one shared blank record.
const chargen::Character& TForm1::Character() const {
  static const chargen::Character kNone;
  return party_.empty() ? kNone : party_[shown_].character;
}

// With no character shown, the file name and saved state keep their defaults.
chargen::ProgramValues TForm1::Program() const {
  chargen::ProgramValues program;
  program.StartDirectory = start_directory_;
  if (const PartyMember* shown = ShownOrNone()) {
    program.SaveFileName = shown->file;
    program.Saved = shown->Saved();
  }
  return program;
}

chargen::GenerationOptions TForm1::Options() const {
  chargen::GenerationOptions options;
  options.CompleteInitialCareer = controls_.complete_initial_career->isChecked();
  options.AgingCharacter = controls_.aging->isChecked();
  options.StarterTrappings = controls_.starter_trappings->isChecked();
  options.KeepTrappings = controls_.keep_trappings->isChecked();
  return options;
}

void TForm1::ShowCharacter(const chargen::Character& character) {
  PartyMember member;
  member.character = character;
  member.may_advance = true;
  AddMember(std::move(member), /*saved=*/false);
}

// The order matters: the advances are set before Start copies the record, so the first history
// entry has them, and MarkSaved follows Start, which clears the saved mark. Adding a member also
// drops the last removal, so Undo can no longer bring it back. With show false, the caller must
// refresh the list, the screen and the recovery file after its last member.
void TForm1::AddMember(PartyMember member, bool saved, bool show) {
  // The sheet writes the advances the record holds: they follow the profiles.
  member.character.Advances =
      chargen::Difference(member.character.CurrentProfile, member.character.InitialProfile);
  member.history.Start(member.character);
  if (saved) member.history.MarkSaved();
  party_.push_back(std::move(member));
  removal_.reset();
  if (!show) return;
  ShowPartyList();
  ShowMember(party_.size() - 1);
  SaveRecovery();
}

// A place outside the party is ignored. shown_ is set first because the screen, the list's row and
// the state are all taken from it.
void TForm1::ShowMember(std::size_t place) {
  if (place >= party_.size()) return;
  shown_ = place;
  RefreshScreen();
  const QSignalBlocker quiet(controls_.party_list);  // the list follows the party
  controls_.party_list->setCurrentRow(static_cast<int>(shown_));
  ShowState();
}

void TForm1::Changed() {
  // The removal is dropped before ShowState reads it; otherwise Undo would still be offered for
  // it.
  removal_.reset();
  RefreshScreen();
  ShowPartyList();
  ShowState();
  SaveRecovery();
}

void TForm1::RefreshScreen() {
  if (party_.empty()) {
    ShowView(ViewOf(chargen::Character{}));
    // ViewOf joins the name panel from blank fields and separators here, so its text is replaced
    // after ShowView.
    controls_.name_panel->setText(kUnbornCharacter);
    return;
  }
  chargen::Character& c = Shown().character;
  // This writes to the record itself, not just the screen, so whatever reads the record after a
  // refresh finds advances that match the profiles.
  c.Advances = chargen::Difference(c.CurrentProfile, c.InitialProfile);
  ShowView(ViewOf(c));
}

void TForm1::ShowView(const CharacterView& view) {
  controls_.name_panel->setText(view.name_panel);
  for (std::size_t row = 0; row < view.stats.size(); ++row) {
    for (std::size_t column = 0; column < view.stats[row].size(); ++column) {
      controls_.stats[row][column]->setText(view.stats[row][column]);
    }
  }
  ShowLines(controls_.skill_display, view.skills);
  ShowLines(controls_.description_display, view.description);
  ScrollToTop(controls_.description_display);
  ScrollToTop(controls_.skill_display);
}

// Rows are reused rather than rebuilt: surplus ones go from the end, changed texts are replaced
// and missing lines are added. With 5 rows and a party of 3, rows 4 and 3 are deleted and rows 0
// to 2 compared. takeItem gives up ownership of the row, hence the delete.
void TForm1::ShowPartyList() {
  QListWidget* list = controls_.party_list;
  const QSignalBlocker quiet(list);  // the list follows the party, not the other way
  while (list->count() > static_cast<int>(party_.size())) delete list->takeItem(list->count() - 1);
  for (std::size_t i = 0; i < party_.size(); ++i) {
    const QString line = PartyLine(party_[i]);
    if (static_cast<int>(i) < list->count()) {
      if (list->item(static_cast<int>(i))->text() != line)
        list->item(static_cast<int>(i))->setText(line);
    } else {
      list->addItem(line);
    }
  }
  list->setCurrentRow(party_.empty() ? -1 : static_cast<int>(shown_));
}

void TForm1::ShowState() {
  const WindowState state = StateOf(ShownOrNone(), party_.size(), removal_.has_value());
  for (QAction* command : {controls_.save_character, controls_.save_as, controls_.print,
                           controls_.export_pdf, controls_.copy_sheet}) {
    command->setEnabled(state.sheet_commands);
  }
  for (QAction* command : {controls_.rename, controls_.new_name, controls_.remove})
    command->setEnabled(state.character_commands);
  for (QAction* command : {controls_.save_all, controls_.save_party_as, controls_.print_party,
                           controls_.export_party_pdf}) {
    command->setEnabled(state.party_commands);
  }
  controls_.advance_button->setEnabled(state.advance);
  controls_.undo->setEnabled(state.undo);
  controls_.redo->setEnabled(state.redo);
  // The title goes first because Qt needs its "[*]" to show the unsaved mark; the title without a
  // character has none, and modified is then false.
  setWindowTitle(state.title);
  setWindowModified(state.modified);
}

void TForm1::ShowError(const chargen::Error& error) {
  QString text = ToQt(error.Message() + ".");
  if (!error.File().empty()) {
    QString place = ToQt(error.File());
    // A file not found is named in the folder where it was looked for.
    if (error.Message() == chargen::io_message::kFileNotFound)
      place = QDir(ToQt(data_folder_)).filePath(place);
    if (error.Line() > 0) place += QStringLiteral(":%1").arg(error.Line());
    text +=
        QStringLiteral("\n\n%1\n\n\"chargen check-data\" lists every problem in the data files.")
            .arg(place);
  }
  // The message belongs to the active window, so that it stands over an open dialog rather than
  // behind it; with no active window, this one takes it.
  QWidget* parent = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : this;
  prompter_->Error(parent, text);
}

void TForm1::ShowFailure(const chargen::Error& error) {
  QWidget* parent = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : this;
  QString text = ToQt(error.Message() + ".");
  if (!error.File().empty()) text += QStringLiteral("\n\n") + ToQt(error.File());
  prompter_->Error(parent, text);
}

void TForm1::AboutClick() {
  // All three texts go into one arg call, so a "%3" inside the data folder's name is not taken for
  // a marker.
  prompter_->About(this, QStringLiteral("%1\n\nData files: %2\nQt %3")
                             .arg(ToQt(chargen::kWindowCaption), ToQt(data_folder_),
                                  QString::fromLatin1(qVersion())));
}

void TForm1::DataFilesClick() {
  if (!prompter_->ShowFolder(ToQt(data_folder_))) {
    ShowFailure(chargen::Error("No file manager could show the data folder", data_folder_));
  }
}

void TForm1::ShowWarning(QWidget* over, const QString& message) {
  prompter_->Warning(over, message);
}

void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // ActivationChange comes on losing activation as well as on gaining it, and only the gain is to
  // be handed on. The null test below covers an activation that arrives before the constructor has
  // made the dialogs.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  for (QWidget* dialog :
       {static_cast<QWidget*>(form2_.get()), static_cast<QWidget*>(form3_.get())}) {
    if (dialog != nullptr && dialog->isVisible()) dialog->activateWindow();
  }
}
