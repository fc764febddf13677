#pragma once

#include <QString>

#include "careers/DataFiles.h"
#include "model/Error.h"
#include "sequences/Advancement.h"
#include "sequences/Creation.h"

class QWidget;

// All that the creation and advancement dialogs may ask of the main window:
// the data files, a command run with the user's choices as plain values, a
// box shown, and word that the dialog has gone. A dialog never touches the
// character itself.
class DialogHost {
 public:
  // The data files every list of careers is read from.
  virtual const chargen::DataFiles& Files() const = 0;

  // Generate: a new character from choices replaces the one on screen only
  // when it is made whole; until then (a failure, a cancelled dialog) the
  // character, its sheet file and its saved state stay as they were. Throws
  // Error.
  virtual void GenerateCharacter(const chargen::CreationChoices& choices) = 0;

  // Advance: the character advanced as choices say, which is unsaved work
  // that Undo can take back. On an error the character is as it was. Throws
  // Error.
  virtual void AdvanceCharacter(const chargen::AdvancementChoices& choices) = 0;

  // What failed, in the critical box: the message and a full stop; for a data
  // file, also where, as the data check reports it.
  virtual void ShowError(const chargen::Error& error) = 0;

  // A warning box over the dialog that asks.
  virtual void ShowWarning(QWidget* over, const QString& message) = 0;

  // The dialog has gone, however it went: the main window takes commands
  // again.
  virtual void DialogClosed() = 0;

 protected:
  ~DialogHost() = default;
};
