#include <QApplication>
#include <iostream>
#include <memory>

#include "cli/CommandLine.h"
#include "model/Dice.h"
#include "ui/Chargen.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  if (chargen::IsCommandLine(args)) return chargen::RunCommandLine(args, std::cout, std::cerr);

  QApplication application(argc, argv);
  application.setApplicationName("VRKL Character Generator");
  // Seeded once, from the clock, for the whole run.
  TForm1 form1(std::make_unique<chargen::SeededDice>(chargen::SeededDice::ClockSeed()),
               std::make_unique<DialogPrompter>());
  form1.show();
  return application.exec();
}
