// The main window built and shown: its controls tied to the commands, the
// settings restored, and the record put on screen. The commands themselves are
// in MainWindowCommands.cpp.

#include "ui/Chargen.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "ui/Chargen2.h"
#include "ui/Chargent3.h"
#include "ui/Controls.h"
#include "ui/WindowSettings.h"

namespace {

void ShowLines(QPlainTextEdit* box, const QStringList& lines) {
  box->clear();
  for (const QString& line : lines) box->appendPlainText(line);
}

void ScrollToTop(QPlainTextEdit* box) {
  box->moveCursor(QTextCursor::Start);
  box->verticalScrollBar()->setValue(0);
}

}  // namespace

TForm1::TForm1(std::unique_ptr<chargen::Dice> dice, std::unique_ptr<Prompter> prompter,
               QWidget* parent)
    : QMainWindow(parent), dice_(std::move(dice)), prompter_(std::move(prompter)) {
  controls_ = BuildMainWindowLayout(*this);
  ConnectCommands();
  std::error_code error;
  program_.StartDirectory = std::filesystem::current_path(error).string();
  files_ = std::make_unique<chargen::FolderFiles>(
      chargen::DataFolder(program_.StartDirectory, chargen::ProgramFolder()));
  RestoreCheckMarks({controls_.complete_initial_career, controls_.aging,
                     controls_.starter_trappings, controls_.keep_trappings});
  last_save_folder_ = RememberedSaveFolder(QDir::homePath());
  form2_ = std::make_unique<TForm2>(*this, *this);
  form3_ = std::make_unique<TForm3>(*this, *this);
  ShowState();
}

TForm1::~TForm1() = default;

void TForm1::ConnectCommands() {
  const MainWindowLayout& c = controls_;
  connect(c.new_button, &QPushButton::clicked, this, &TForm1::NewButtonClick);
  connect(c.advance_button, &QPushButton::clicked, this, &TForm1::AdvanceButtonClick);
  connect(c.exit_button, &QPushButton::clicked, this, &TForm1::ExitButtonClick);
  connect(c.new_character, &QAction::triggered, this, &TForm1::NewButtonClick);
  connect(c.save_character, &QAction::triggered, this, &TForm1::SaveClick);
  connect(c.save_as, &QAction::triggered, this, &TForm1::SaveAsClick);
  connect(c.print, &QAction::triggered, this, &TForm1::PrintClick);
  connect(c.export_pdf, &QAction::triggered, this, &TForm1::ExportPdfClick);
  connect(c.exit, &QAction::triggered, this, &TForm1::ExitButtonClick);
  connect(c.undo, &QAction::triggered, this, &TForm1::UndoClick);
  connect(c.redo, &QAction::triggered, this, &TForm1::RedoClick);
  connect(c.copy_sheet, &QAction::triggered, this, &TForm1::CopySheetClick);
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
  character_ = character;
  RefreshScreen();
  history_.Start(character_);
  ShowState();
}

void TForm1::RefreshScreen() {
  // The sheet writes the advances the record holds: they follow the profiles.
  character_.Advances = chargen::Difference(character_.CurrentProfile, character_.InitialProfile);
  has_character_ = true;
  ShowView(ViewOf(character_));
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

void TForm1::ShowState() {
  const WindowState state = StateOf(program_, has_character_, may_advance_, history_);
  for (QAction* command : {controls_.save_character, controls_.save_as, controls_.print,
                           controls_.export_pdf, controls_.copy_sheet}) {
    command->setEnabled(state.sheet_commands);
  }
  controls_.advance_button->setEnabled(state.advance);
  controls_.undo->setEnabled(state.undo);
  controls_.redo->setEnabled(state.redo);
  setWindowTitle(state.title);
  setWindowModified(state.modified);
}

void TForm1::ShowError(const chargen::Error& error) {
  QString text = ToQt(error.Message() + ".");
  if (!error.File().empty()) {
    QString place = ToQt(error.File());
    if (error.Line() > 0) place += QStringLiteral(":%1").arg(error.Line());
    text +=
        QStringLiteral("\n\n%1\n\n\"chargen check-data\" lists every problem in the data files.")
            .arg(place);
  }
  QWidget* parent = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : this;
  prompter_->Error(parent, text);
}

void TForm1::ShowFailure(const chargen::Error& error) {
  QWidget* parent = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : this;
  prompter_->Error(parent, ToQt(error.Message() + "."));
}

void TForm1::ShowWarning(QWidget* over, const QString& message) {
  prompter_->Warning(over, message);
}

void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  for (QWidget* dialog :
       {static_cast<QWidget*>(form2_.get()), static_cast<QWidget*>(form3_.get())}) {
    if (dialog != nullptr && dialog->isVisible()) dialog->activateWindow();
  }
}
