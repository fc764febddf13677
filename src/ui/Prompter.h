#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

// The questions and messages a window puts to the user. The windows ask
// through this, so that tests can answer in advance and never block.
class Prompter {
 public:
  virtual ~Prompter() = default;

  // A failed command: the critical box, titled with the program's title.
  virtual void Error(QWidget* parent, const QString& message) = 0;

  // A warning box with an OK button, titled "Warning".
  virtual void Warning(QWidget* parent, const QString& message) = 0;

  // "Exit without save ?" with Yes (the default) and No (Esc); true for Yes
  // and for a box closed without an answer.
  virtual bool ExitWithoutSave(QWidget* parent) = 0;

  // The save-file dialog opened on proposed (a full path); the file name the
  // user confirmed, or nothing when the dialog was cancelled.
  virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& proposed) = 0;

  // Whether an existing file may be replaced.
  virtual bool ReplaceFile(QWidget* parent, const QString& path) = 0;

  // The print dialog: true when the user chose to print on printer.
  virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;

  // The export dialog opened on proposed (a full path ending in ".pdf"); the
  // file the user confirmed, or nothing when cancelled.
  virtual std::optional<QString> PdfFileName(QWidget* parent, const QString& proposed) = 0;
};

// The platform's boxes and save dialog.
class DialogPrompter final : public Prompter {
 public:
  void Error(QWidget* parent, const QString& message) override;
  void Warning(QWidget* parent, const QString& message) override;
  bool ExitWithoutSave(QWidget* parent) override;
  std::optional<QString> SaveFileName(QWidget* parent, const QString& proposed) override;
  bool ReplaceFile(QWidget* parent, const QString& path) override;
  bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
  std::optional<QString> PdfFileName(QWidget* parent, const QString& proposed) override;
};

// The title of the program's message boxes.
inline const QString kApplicationTitle = QStringLiteral("VRKL Character Generator");
