// The main window's commands: New Character and Generate, Advance Character
// and Advance, Save and Save As, Undo and Redo, Copy Sheet, Print, Export PDF
// and Exit. Each takes the user's choices and the check marks as plain values
// when it starts and hands them to the core.

#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinter>
#include <cerrno>

#include "sheet/CharacterSheet.h"
#include "ui/Chargen.h"
#include "ui/Chargen2.h"
#include "ui/Chargent3.h"
#include "ui/Controls.h"
#include "ui/SheetPrinting.h"
#include "ui/WindowSettings.h"

namespace {

// A file name as the user sees it proposed, with no way into another folder.
QString SafeFileName(std::string name) {
  for (char& c : name) {
    if (c == '/' || c == '\\') c = '_';
  }
  return ToQt(name);
}

}  // namespace

void TForm1::NewButtonClick() {
  if (::chdir(program_.StartDirectory.c_str()) != 0) {
    ShowFailure(chargen::Error::FromErrno(errno, program_.StartDirectory));
    return;
  }
  // The character on screen stays until Generate has made its successor.
  form2_->Open();
  setEnabled(false);
}

void TForm1::GenerateCharacter(const chargen::CreationChoices& choices) {
  const chargen::GenerationOptions options = Options();
  chargen::Character made = character_;
  chargen::ProgramValues program = program_;
  chargen::ResetCharacter(made, program);
  chargen::RunCreation(made, choices, options, Files(), *dice_);
  program_ = std::move(program);
  may_advance_ = options.CompleteInitialCareer;
  ShowCharacter(made);
}

void TForm1::AdvanceButtonClick() {
  form3_->Open(character_);
  setEnabled(false);
}

void TForm1::AdvanceCharacter(const chargen::AdvancementChoices& choices) {
  chargen::RunAdvancement(character_, choices, Options(), Files(), *dice_);
  program_.Saved = false;
  RefreshScreen();
  history_.Advanced(character_);
  ShowState();
}

bool TForm1::SaveTo(const std::string& path) {
  chargen::ProgramValues attempt = program_;
  attempt.SaveFileName = path;
  try {
    chargen::SaveCharacter(character_, attempt);
  } catch (const chargen::Error& error) {
    ShowFailure(error);
    return false;
  }
  program_ = attempt;
  history_.MarkSaved();
  ShowState();
  return true;
}

bool TForm1::SaveClick() {
  if (program_.SaveFileName.empty()) return SaveAsClick();
  return SaveTo(program_.SaveFileName);
}

bool TForm1::SaveAsClick() {
  const QString proposed =
      QDir(last_save_folder_).filePath(SafeFileName(chargen::ProposedSheetName(character_)));
  const std::optional<QString> chosen = prompter_->SaveFileName(this, proposed);
  if (!chosen) return false;  // cancelled: nothing changes
  if (QFileInfo::exists(*chosen) && !prompter_->ReplaceFile(this, *chosen)) return false;
  if (!SaveTo(chosen->toStdString())) return false;
  last_save_folder_ = QFileInfo(*chosen).absolutePath();
  RememberSaveFolder(last_save_folder_);
  return true;
}

void TForm1::UndoClick() {
  if (history_.CanUndo()) ShowFromHistory(history_.Undo());
}

void TForm1::RedoClick() {
  if (history_.CanRedo()) ShowFromHistory(history_.Redo());
}

void TForm1::ShowFromHistory(const chargen::Character& entry) {
  character_ = entry;
  program_.Saved = history_.AtSaved();
  RefreshScreen();
  ShowState();
}

void TForm1::CopySheetClick() {
  // Ctrl+C copies a selection in the description first, as text boxes do.
  if (auto* box = qobject_cast<QPlainTextEdit*>(focusWidget());
      box != nullptr && box->textCursor().hasSelection()) {
    box->copy();
    return;
  }
  if (!has_character_) return;
  QGuiApplication::clipboard()->setText(ToQt(chargen::FormatSheet(character_)));
}

void TForm1::PrintClick() {
  if (!has_character_) return;
  QPrinter printer(QPrinter::HighResolution);
  if (!prompter_->ChoosePrinter(this, printer)) return;
  PrintSheet(printer, character_);
}

void TForm1::ExportPdfClick() {
  if (!has_character_) return;
  QString proposed = SafeFileName(chargen::ProposedSheetName(character_));
  proposed =
      QDir(last_save_folder_).filePath(proposed.left(proposed.size() - 3) + QStringLiteral("pdf"));
  const std::optional<QString> chosen = prompter_->PdfFileName(this, proposed);
  if (!chosen) return;
  if (QFileInfo::exists(*chosen) && !prompter_->ReplaceFile(this, *chosen)) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(*chosen);
  if (!PrintSheet(printer, character_)) {
    ShowFailure(chargen::Error(chargen::io_message::kAccessDenied, chosen->toStdString()));
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!has_character_) program_.Saved = true;
  if (!program_.Saved && !prompter_->ExitWithoutSave(this) && !SaveClick()) {
    event->ignore();  // the save was cancelled or failed: nothing is lost
    return;
  }
  form2_->hide();
  form3_->hide();
  event->accept();
}
