// The windows on a small screen: 1280 x 1024 at three times the scale (run
// with QT_SCALE_FACTOR=2 and QT_FONT_DPI=144, which Qt multiplies), leaving
// 427 x 341 pixels. Each window opens within the screen's available area,
// and the mouse reaches every control, those of the main window once
// scrolled into view.

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include "WindowTesting.h"

class SmallScreenTest : public QObject {
  Q_OBJECT

  static QRect Available(const QWidget& window) { return window.screen()->availableGeometry(); }

  // The mouse at control's middle is over control (or a part of it).
  static bool UnderTheMouse(QWidget* control) {
    const QPoint middle = control->mapToGlobal(control->rect().center());
    if (!Available(*control->window()).contains(middle)) return false;
    QWidget* found = QApplication::widgetAt(middle);
    return found != nullptr && (found == control || control->isAncestorOf(found));
  }

  static void VerifyOnScreen(QWidget& window) {
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(Available(window).contains(window.frameGeometry()),
             qPrintable(window.objectName() + " is larger than the screen"));
  }

 private slots:
  void theMainWindowFitsAndScrollsEachControlIntoReach() {
    Session s = Generated();
    TForm1& form = *s.form1;
    VerifyOnScreen(form);
    QVERIFY(form.screen()->availableGeometry().width() < 640);  // the scale took
    auto* area = Find<QScrollArea>(&form, "ClientArea");
    QList<QWidget*> controls{Find(&form, "NewButton"),    Find(&form, "AdvanceButton"),
                             Find(&form, "ExitButton"),   Find(&form, "NamePanel"),
                             Find(&form, "SkillDisplay"), Find(&form, "DescriptionDisplay")};
    // The characteristics (the header is drawing only, crossed by the grid).
    for (QLabel* label : Find(&form, "StatsPanel")->findChildren<QLabel*>()) {
      if (label->objectName() != "HeaderLabel") controls << label;
    }
    for (QWidget* control : controls) {
      // The scroll bars bring as much of the control into view as it holds.
      const QPoint middle = control->mapTo(area->widget(), control->rect().center());
      const QSize half = control->size().boundedTo(area->viewport()->size()) / 2;
      area->ensureVisible(middle.x(), middle.y(), half.width(), half.height());
      QVERIFY2(UnderTheMouse(control), qPrintable(control->objectName()));
    }
    QVERIFY(UnderTheMouse(Find(&form, "PartyList")));

    form.showMaximized();
    QTRY_VERIFY(form.isMaximized());
    QVERIFY(Available(form).contains(form.frameGeometry()));
  }

  // Each dialog opens on screen at its full size, can be made no smaller,
  // and the mouse reaches every control of its panel.
  void theDialogsFitAndShowEveryControl() {
    Session s = Generated();
    TForm1& form = *s.form1;
    const auto check = [](QDialog& dialog) {
      VerifyOnScreen(dialog);
      QVERIFY(dialog.minimumWidth() > 250 && dialog.minimumHeight() > 250);
      dialog.resize(100, 100);
      QCOMPARE(dialog.size(), dialog.minimumSize());
      QWidget* panel = Find(&dialog, "Panel1");
      for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisibleTo(&dialog))
          QVERIFY2(UnderTheMouse(control), qPrintable(control->objectName()));
      }
      dialog.close();
    };
    Find<QPushButton>(&form, "AdvanceButton")->click();
    check(form.Form3());
    form.NewButtonClick();
    check(form.Form2());
  }
};

QTEST_MAIN(SmallScreenTest)
#include "SmallScreenTest.moc"
