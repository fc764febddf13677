/*
 * Puts messages and questions to the user in modal dialogs and turns the answers into plain
 * values. A dialog blocks the call until it closes; a cancelled question comes back as false,
 * kCancel or an empty optional, so the caller can stop there. The questions for a file name touch
 * no file: they return paths, and whether an existing file may be replaced is the separate
 * question of ReplaceFile.
 */
#include "ui/Prompter.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

void DialogPrompter::Error(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, kApplicationTitle, message);
}

void DialogPrompter::Warning(QWidget* parent, const QString& message) {
  QMessageBox::warning(parent, QStringLiteral("Warning"), message, QMessageBox::Ok);
}

// Yes leaves without saving and No saves first, since the question is whether to exit without
// save; swapping the two cases would lose work.
Prompter::ExitAnswer DialogPrompter::ExitWithoutSave(QWidget* parent, int unsaved) {
  const QString question = unsaved > 1 ? QStringLiteral(
                                             "%1 characters are not saved.\n\nExit "
                                             "without save ?")
                                             .arg(unsaved)
                                       : QStringLiteral("Exit without save ?");
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), question,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Yes);
  // Escape and closing the box count as Cancel, which the default case below turns into kCancel.
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return ExitAnswer::kExitWithoutSaving;
    case QMessageBox::No:
      return ExitAnswer::kSaveAndExit;
    default:
      return ExitAnswer::kCancel;
  }
}

// No is the default button, so a hasty Enter keeps the character. One arg call fills both places
// of %1.
bool DialogPrompter::RemoveUnsaved(QWidget* parent, const QString& name) {
  return QMessageBox::question(
             parent, QStringLiteral("Confirm"),
             QStringLiteral("%1 has changes that are not saved.\nRemove %1?").arg(name),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// accepted tells Cancel from an emptied field: an accepted empty name is returned as it is, and
// TForm1::RenameClick checks it with NameProblem.
std::optional<QString> DialogPrompter::AskName(QWidget* parent, const QString& current) {
  bool accepted = false;
  const QString name =
      QInputDialog::getText(parent, QStringLiteral("Rename"), QStringLiteral("&Name:"),
                            QLineEdit::Normal, current, &accepted);
  if (!accepted) return std::nullopt;
  return name;
}

bool DialogPrompter::RestoreRecovered(QWidget* parent, int count) {
  return QMessageBox::question(
             parent, kApplicationTitle,
             QStringLiteral("The last run ended without Exit. Restore its %1 %2?")
                 .arg(count)
                 .arg(count == 1 ? QStringLiteral("character") : QStringLiteral("characters")),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void DialogPrompter::About(QWidget* parent, const QString& text) {
  QMessageBox::about(parent, QStringLiteral("About ") + kApplicationTitle, text);
}

bool DialogPrompter::ShowFolder(const QString& folder) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

namespace {

// The save-file dialog for a file of suffix, opened on proposed.
std::optional<QString> AskFileName(QWidget* parent, const QString& title, const QString& proposed,
                                   const QString& suffix, const QString& filter) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt adds this to a name typed without a suffix: "Karl" becomes "Karl.pdf" for a PDF.
  dialog.setDefaultSuffix(suffix);
  dialog.setNameFilter(filter);
  // Replacing a file is asked separately, so that every window asks alike.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // proposed is a whole path, split here into the folder to open and the name to fill in.
  dialog.setDirectory(QFileInfo(proposed).absolutePath());
  dialog.selectFile(QFileInfo(proposed).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace

// Makes sure the name ends in a kind's suffix. With kind "NPC", "Soldier.Karl" becomes
// "Soldier.Karl.NPC", since "Karl" is no kind, and "Karl.json" stays. With kind "json" and
// sheets_too false, "Karl.NPC" becomes "Karl.json".
QString WithKindSuffix(const QString& chosen, const QString& kind_suffix, bool sheets_too) {
  const QString suffix = QFileInfo(chosen).suffix();
  const bool json = suffix.compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0;
  const bool sheet = suffix.compare(QStringLiteral("NPC"), Qt::CaseInsensitive) == 0;
  // A name typed with a kind's suffix keeps it: the suffix says the kind.
  if (json || (sheet && sheets_too)) return chosen;
  const QFileInfo info(chosen);
  // completeBaseName drops only the last suffix, and it is used only for a sheet's, so that a name
  // with dots of its own stays whole.
  const QString stem = sheet ? info.completeBaseName() : info.fileName();
  return info.dir().filePath(stem + QStringLiteral(".") + kind_suffix);
}

std::optional<QString> DialogPrompter::SaveFileName(QWidget* parent, const QString& proposed,
                                                    SaveKinds kinds) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const bool sheets = kinds == SaveKinds::kSheetOrCharacter;
  // The first filter is the one selected at first, so it must agree with the default suffix set
  // below.
  dialog.setNameFilters(sheets ? QStringList{kSheetFilter, kCharacterFilter}
                               : QStringList{kCharacterFilter});
  dialog.setDefaultSuffix(sheets ? QStringLiteral("NPC") : QStringLiteral("json"));
  // The kind chosen gives the suffix, and the name proposed follows it.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& kind) {
    const QString suffix =
        kind == kCharacterFilter ? QStringLiteral("json") : QStringLiteral("NPC");
    // Also records the chosen kind, which is read back after the dialog closes.
    dialog.setDefaultSuffix(suffix);
    // The name typed follows the kind: "Soldier.Karl.NPC" becomes "Soldier.Karl.json".
    const QStringList typed = dialog.selectedFiles();
    if (typed.isEmpty()) return;
    const QFileInfo info(typed.first());
    const QString old_suffix = info.suffix();
    const bool known = old_suffix.compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0 ||
                       old_suffix.compare(QStringLiteral("NPC"), Qt::CaseInsensitive) == 0;
    dialog.selectFile((known ? info.completeBaseName() : info.fileName()) + QStringLiteral(".") +
                      suffix);
  });
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // asked separately, by every window alike
  dialog.setDirectory(QFileInfo(proposed).absolutePath());
  dialog.selectFile(QFileInfo(proposed).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // Qt's default suffix is not enough: a name such as "Soldier.Karl" already has a suffix in its
  // eyes, so WithKindSuffix adds the kind's.
  return WithKindSuffix(dialog.selectedFiles().first(), dialog.defaultSuffix(), sheets);
}

std::optional<QStringList> DialogPrompter::OpenFileNames(QWidget* parent, const QString& folder) {
  // Cancel gives an empty list, so an empty list never reaches the caller as a choice.
  const QStringList chosen = QFileDialog::getOpenFileNames(
      parent, QStringLiteral("Open"), folder, kCharacterFilter + QStringLiteral(";;All files (*)"));
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

std::optional<QString> DialogPrompter::PdfFileName(QWidget* parent, const QString& proposed) {
  return AskFileName(parent, QStringLiteral("Export PDF"), proposed, QStringLiteral("pdf"),
                     QStringLiteral("PDF documents (*.pdf)"));
}

bool DialogPrompter::ChoosePrinter(QWidget* parent, QPrinter& printer) {
  // The dialog works on the caller's printer, so the choices made are in it when this returns
  // true.
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

// Shows only the file's name, though path may be whole; No is the default, so a hasty Enter
// replaces nothing.
bool DialogPrompter::ReplaceFile(QWidget* parent, const QString& path) {
  return QMessageBox::question(
             parent, QStringLiteral("Confirm"),
             QStringLiteral("%1 already exists.\nReplace it?").arg(QFileInfo(path).fileName()),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
