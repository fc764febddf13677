// chargen-window: the main window and its dialogs. chargen starts it when it
// is given no command.

#include <QApplication>
#include <QStringList>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "cli/CommandLine.h"
#include "model/Dice.h"
#include "ui/Chargen.h"

int main(int argc, char** argv) {
  // Without a display Qt would abort with a page about its plugins.
  const std::string missing =
      chargen::MissingDisplay(std::vector<std::string>(argv, argv + argc), std::getenv);
  if (!missing.empty()) {
    std::cerr << missing << "\n";
    return 1;
  }
  QApplication application(argc, argv);
  application.setApplicationName("VRKL Character Generator");
  // Seeded once, from the clock, for the whole run.
  TForm1 form1(std::make_unique<chargen::SeededDice>(chargen::SeededDice::ClockSeed()),
               std::make_unique<DialogPrompter>());
  form1.show();
  // What Qt leaves of the arguments are the character files to open.
  const QStringList files = application.arguments().mid(1);
  form1.RestoreRecovered();
  if (!files.isEmpty()) form1.OpenFiles(files);
  return application.exec();
}
