// The main window's commands on the shown character: New Character and
// Generate, Advance Character and Advance, Save and Save As, Undo and Redo,
// Copy Sheet, Print, Export PDF (and their party forms) and Exit. Each takes the user's choices and
// the check marks as plain values when it starts and hands them to the core.

#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinter>
#include <cerrno>

#include "sheet/CharacterJson.h"
#include "sheet/CharacterSheet.h"
#include "sheet/ReplacingFile.h"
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
  if (::chdir(start_directory_.c_str()) != 0) {
    ShowFailure(chargen::Error::FromErrno(errno, start_directory_));
    return;
  }
  // Generate adds its character to the party; every other stays as it is.
  form2_->Open();
  setEnabled(false);
}

void TForm1::GenerateCharacter(const chargen::CreationChoices& choices) {
  const chargen::GenerationOptions options = Options();
  PartyMember member;
  chargen::ProgramValues program;
  chargen::ResetCharacter(member.character, program);
  chargen::RunCreation(member.character, choices, options, Files(), *dice_);
  member.may_advance = options.CompleteInitialCareer;
  AddMember(std::move(member), /*saved=*/false);
}

void TForm1::AdvanceButtonClick() {
  if (party_.empty()) return;
  form3_->Open(Shown().character);
  setEnabled(false);
}

void TForm1::AdvanceCharacter(const chargen::AdvancementChoices& choices) {
  PartyMember& member = Shown();
  chargen::RunAdvancement(member.character, choices, Options(), Files(), *dice_);
  member.character.Advances =
      chargen::Difference(member.character.CurrentProfile, member.character.InitialProfile);
  member.history.Advanced(member.character);
  Changed();
}

bool TForm1::SaveMemberTo(PartyMember& member, const std::string& path) {
  try {
    chargen::WriteFileWhole(path, IsCharacterFile(path)
                                      ? chargen::CharacterJson(member.character) + "\n"
                                      : chargen::FormatSheet(member.character));
  } catch (const chargen::Error& error) {
    ShowFailure(chargen::Error(error.Message(), path));  // the file as the user chose it
    return false;
  }
  member.file = path;
  member.history.MarkSaved();
  if (IsCharacterFile(path)) RememberRecentFile(ToQt(path));
  ShowRecentFiles();
  ShowPartyList();
  ShowState();
  SaveRecovery();
  return true;
}

bool TForm1::SaveClick() {
  if (party_.empty()) return false;
  PartyMember& member = Shown();
  if (member.file.empty()) return SaveMemberAs(member);
  return SaveMemberTo(member, member.file);
}

bool TForm1::SaveAsClick() {
  if (party_.empty()) return false;
  return SaveMemberAs(Shown());
}

std::optional<QString> TForm1::ChooseSaveFile(QString proposed, Prompter::SaveKinds kinds) {
  for (;;) {
    const std::optional<QString> chosen = prompter_->SaveFileName(this, proposed, kinds);
    if (!chosen) return std::nullopt;  // cancelled: nothing changes
    if (!QFileInfo::exists(*chosen) || prompter_->ReplaceFile(this, *chosen)) {
      last_save_folder_ = QFileInfo(*chosen).absolutePath();
      RememberSaveFolder(last_save_folder_);
      return chosen;
    }
    proposed = *chosen;  // No: back to the dialog, on the name just chosen
  }
}

bool TForm1::SaveMemberAs(PartyMember& member) {
  const QString proposed =
      QDir(last_save_folder_).filePath(SafeFileName(chargen::ProposedSheetName(member.character)));
  const std::optional<QString> chosen =
      ChooseSaveFile(proposed, Prompter::SaveKinds::kSheetOrCharacter);
  return chosen && SaveMemberTo(member, chosen->toStdString());
}

void TForm1::UndoClick() {
  if (removal_) {
    // The character removed last comes back at its place, shown.
    const std::size_t place = std::min(removal_->place, party_.size());
    party_.insert(party_.begin() + static_cast<std::ptrdiff_t>(place), std::move(removal_->member));
    removal_.reset();
    ShowPartyList();
    ShowMember(place);
    SaveRecovery();
    return;
  }
  if (!party_.empty() && Shown().history.CanUndo()) ShowFromHistory(Shown().history.Undo());
}

void TForm1::RedoClick() {
  if (!party_.empty() && Shown().history.CanRedo()) ShowFromHistory(Shown().history.Redo());
}

void TForm1::ShowFromHistory(const chargen::Character& entry) {
  Shown().character = entry;
  Changed();
}

void TForm1::CopySheetClick() {
  // Ctrl+C copies a selection in the description first, as text boxes do.
  if (auto* box = qobject_cast<QPlainTextEdit*>(focusWidget());
      box != nullptr && box->textCursor().hasSelection()) {
    box->copy();
    return;
  }
  if (party_.empty()) return;
  QGuiApplication::clipboard()->setText(ToQt(chargen::FormatSheet(Shown().character)));
}

void TForm1::PrintClick() {
  if (party_.empty()) return;
  QPrinter printer(QPrinter::HighResolution);
  if (!prompter_->ChoosePrinter(this, printer)) return;
  PrintSheets(printer, {Shown().character});
}

void TForm1::PrintPartyClick() {
  if (party_.empty()) return;
  QPrinter printer(QPrinter::HighResolution);
  if (!prompter_->ChoosePrinter(this, printer)) return;
  PrintSheets(printer, PartyCharacters());
}

void TForm1::ExportPdfClick() {
  if (party_.empty()) return;
  ExportPdf({Shown().character}, SafeFileName(chargen::ProposedSheetName(Shown().character)));
}

void TForm1::ExportPartyPdfClick() {
  if (party_.empty()) return;
  ExportPdf(PartyCharacters(), QStringLiteral("Party.NPC"));
}

std::vector<chargen::Character> TForm1::PartyCharacters() const {
  std::vector<chargen::Character> characters;
  characters.reserve(party_.size());
  for (const PartyMember& member : party_) characters.push_back(member.character);
  return characters;
}

void TForm1::ExportPdf(const std::vector<chargen::Character>& characters, QString proposed) {
  proposed =
      QDir(last_save_folder_).filePath(proposed.left(proposed.size() - 3) + QStringLiteral("pdf"));
  const std::optional<QString> chosen = prompter_->PdfFileName(this, proposed);
  if (!chosen) return;
  if (QFileInfo::exists(*chosen) && !prompter_->ReplaceFile(this, *chosen)) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(*chosen);
  if (!PrintSheets(printer, characters)) {
    ShowFailure(chargen::Error(chargen::io_message::kAccessDenied, chosen->toStdString()));
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  int unsaved = 0;
  for (const PartyMember& member : party_) unsaved += member.Saved() ? 0 : 1;
  if (unsaved > 0) {
    switch (prompter_->ExitWithoutSave(this, unsaved)) {
      case Prompter::ExitAnswer::kExitWithoutSaving:
        break;
      case Prompter::ExitAnswer::kSaveAndExit:
        if (!SaveAllClick()) {
          event->ignore();  // a save was cancelled or failed: nothing is lost
          return;
        }
        break;
      case Prompter::ExitAnswer::kCancel:
        event->ignore();
        return;
    }
  }
  form2_->hide();
  form3_->hide();
  RemoveRecovery();  // a clean exit: nothing to offer back
  event->accept();
}
