#pragma once

#include <QMainWindow>
#include <memory>

#include "model/Character.h"
#include "model/Dice.h"
#include "model/Options.h"

// The main window: it holds the one character and the program's values, shows
// the character and starts every command.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // dice: the source of every roll for the whole run.
  explicit TForm1(std::unique_ptr<chargen::Dice> dice, QWidget* parent = nullptr);

  const chargen::Character& Character() const { return character_; }
  const chargen::ProgramValues& Program() const { return program_; }

 private:
  void FormCreate();

  std::unique_ptr<chargen::Dice> dice_;
  chargen::Character character_;
  chargen::ProgramValues program_;
};
