#include "ui/Prompter.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

void DialogPrompter::Error(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, kApplicationTitle, message);
}

void DialogPrompter::Warning(QWidget* parent, const QString& message) {
  QMessageBox::warning(parent, QStringLiteral("Warning"), message, QMessageBox::Ok);
}

bool DialogPrompter::ExitWithoutSave(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QStringLiteral("Exit without save ?"),
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() != QMessageBox::No;
}

std::optional<QString> DialogPrompter::SaveFileName(QWidget* parent, const QString& proposed) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("NPC"));
  // Replacing a file is asked separately, so that every window asks alike.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDirectory(QFileInfo(proposed).absolutePath());
  dialog.selectFile(QFileInfo(proposed).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

bool DialogPrompter::ReplaceFile(QWidget* parent, const QString& path) {
  return QMessageBox::question(parent, QStringLiteral("Confirm"),
                               QStringLiteral("%1 already exists.\nReplace it?").arg(QFileInfo(path).fileName()),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
