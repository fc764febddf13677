// Start-up of the window: from the start of main to the main window's first
// paint, printed in milliseconds; the program then ends. scripts/bench-table
// runs it offscreen and measures the whole process too.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <iostream>

#include "model/Dice.h"
#include "ui/Chargen.h"

namespace {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(const QElapsedTimer& clock) : clock_(clock) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      std::cout << clock_.nsecsElapsed() / 1e6 << "\n";
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& clock_;
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  QApplication application(argc, argv);
  TForm1 form1(std::make_unique<chargen::SeededDice>(chargen::SeededDice::ClockSeed()),
               std::make_unique<DialogPrompter>());
  FirstPaint first_paint(clock);
  form1.installEventFilter(&first_paint);
  form1.show();
  return application.exec();
}
