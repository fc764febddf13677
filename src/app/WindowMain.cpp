// chargen-window: the main window and its dialogs. chargen starts it when it
// is given no command.

#include <QApplication>
#include <QStringList>
#include <QtGlobal>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "cli/CommandLine.h"
#include "model/Dice.h"
#include "ui/Chargen.h"

namespace {

// Qt's messages while the window's platform starts. A fatal one (no display
// answers, no such platform) becomes one line and exit status 1, where Qt
// would print a page and abort; the others are shown once the window is up.
QStringList& HeldMessages() {
  static QStringList held;
  return held;
}

void StartUpMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    HeldMessages() << message;
    return;
  }
  const QString reason =
      HeldMessages().isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : HeldMessages().first();
  std::cerr << "chargen: the window cannot start: " << reason.toLocal8Bit().constData() << "\n";
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  // Without a display Qt would abort with a page about its plugins.
  const std::string missing =
      chargen::MissingDisplay(std::vector<std::string>(argv, argv + argc), std::getenv);
  if (!missing.empty()) {
    std::cerr << missing << "\n";
    return 1;
  }
  qInstallMessageHandler(StartUpMessage);
  QApplication application(argc, argv);
  qInstallMessageHandler(nullptr);
  for (const QString& message : HeldMessages()) qWarning().noquote() << message;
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
