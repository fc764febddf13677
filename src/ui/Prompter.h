#pragma once

#include <QString>
#include <QStringList>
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

  // "Exit without save ?" for unsaved characters (how many, when more than
  // one): Yes (the default) exits without saving, No saves them and exits,
  // Cancel (Esc, and the box's close button) goes back to the window.
  enum class ExitAnswer { kExitWithoutSaving, kSaveAndExit, kCancel };
  virtual ExitAnswer ExitWithoutSave(QWidget* parent, int unsaved) = 0;

  // What a save dialog offers: a character sheet (the default) or a
  // character file; or a character file alone.
  enum class SaveKinds { kSheetOrCharacter, kCharacterOnly };

  // The save-file dialog opened on proposed (a full path); the file name the
  // user confirmed, ending in the chosen kind's suffix, or nothing when the
  // dialog was cancelled.
  virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& proposed,
                                              SaveKinds kinds) = 0;

  // The open dialog for character files, opened in folder: the files chosen,
  // or nothing when cancelled.
  virtual std::optional<QStringList> OpenFileNames(QWidget* parent, const QString& folder) = 0;

  // Whether to remove name, whose changes are not saved (No is the default).
  virtual bool RemoveUnsaved(QWidget* parent, const QString& name) = 0;

  // The name the user typed for a character now called current, or nothing
  // when cancelled.
  virtual std::optional<QString> AskName(QWidget* parent, const QString& current) = 0;

  // Whether to bring back the count characters of a run that ended without
  // exiting.
  virtual bool RestoreRecovered(QWidget* parent, int count) = 0;

  // Help > About: the program's box of text.
  virtual void About(QWidget* parent, const QString& text) = 0;

  // Help > Data Files: the folder shown in the desktop's file manager; false
  // when none could show it.
  virtual bool ShowFolder(const QString& folder) = 0;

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
  ExitAnswer ExitWithoutSave(QWidget* parent, int unsaved) override;
  std::optional<QString> SaveFileName(QWidget* parent, const QString& proposed,
                                      SaveKinds kinds) override;
  std::optional<QStringList> OpenFileNames(QWidget* parent, const QString& folder) override;
  bool RemoveUnsaved(QWidget* parent, const QString& name) override;
  std::optional<QString> AskName(QWidget* parent, const QString& current) override;
  bool RestoreRecovered(QWidget* parent, int count) override;
  void About(QWidget* parent, const QString& text) override;
  bool ShowFolder(const QString& folder) override;
  bool ReplaceFile(QWidget* parent, const QString& path) override;
  bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
  std::optional<QString> PdfFileName(QWidget* parent, const QString& proposed) override;
};

// The name filters of the two kinds of file a character is saved to.
inline const QString kSheetFilter = QStringLiteral("Character sheet (*.NPC)");
inline const QString kCharacterFilter = QStringLiteral("Character (*.json)");

// The file name a save dialog gives for chosen, whose selected kind has
// kind_suffix ("NPC", "json"): as typed when it ends in ".json", or in ".NPC"
// where sheets_too; else with kind_suffix added (a ".NPC" where only a
// character file may be chosen is replaced).
QString WithKindSuffix(const QString& chosen, const QString& kind_suffix, bool sheets_too);

// The title of the program's message boxes.
inline const QString kApplicationTitle = QStringLiteral("VRKL Character Generator");
