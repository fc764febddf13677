// chargen-window: the main window and its dialogs. chargen starts it when it
// is given no command.

#include <QApplication>
#include <memory>

#include "model/Dice.h"
#include "ui/Chargen.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  application.setApplicationName("VRKL Character Generator");
  // Seeded once, from the clock, for the whole run.
  TForm1 form1(std::make_unique<chargen::SeededDice>(chargen::SeededDice::ClockSeed()),
               std::make_unique<DialogPrompter>());
  form1.show();
  return application.exec();
}
