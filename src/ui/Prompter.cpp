#include "ui/Prompter.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

void DialogPrompter::Error(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, kApplicationTitle, message);
}

void DialogPrompter::Warning(QWidget* parent, const QString& message) {
  QMessageBox::warning(parent, QStringLiteral("Warning"), message, QMessageBox::Ok);
}

bool DialogPrompter::ExitWithoutSave(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                  QStringLiteral("Exit without save ?"), QMessageBox::Yes | QMessageBox::No,
                  parent);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() != QMessageBox::No;
}

namespace {

// The save-file dialog for a file of suffix, opened on proposed.
std::optional<QString> AskFileName(QWidget* parent, const QString& proposed, const QString& suffix,
                                   const QString& filter) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  dialog.setNameFilter(filter);
  // Replacing a file is asked separately, so that every window asks alike.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDirectory(QFileInfo(proposed).absolutePath());
  dialog.selectFile(QFileInfo(proposed).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace

std::optional<QString> DialogPrompter::SaveFileName(QWidget* parent, const QString& proposed) {
  return AskFileName(parent, proposed, QStringLiteral("NPC"),
                     QStringLiteral("Character sheets (*.NPC);;All files (*)"));
}

std::optional<QString> DialogPrompter::PdfFileName(QWidget* parent, const QString& proposed) {
  return AskFileName(parent, proposed, QStringLiteral("pdf"),
                     QStringLiteral("PDF documents (*.pdf)"));
}

bool DialogPrompter::ChoosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool DialogPrompter::ReplaceFile(QWidget* parent, const QString& path) {
  return QMessageBox::question(
             parent, QStringLiteral("Confirm"),
             QStringLiteral("%1 already exists.\nReplace it?").arg(QFileInfo(path).fileName()),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
