#include <QtTest>
#include <memory>

#include "ui/Chargen.h"

class ChargenTest : public QObject {
  Q_OBJECT

 private slots:
  void opensTitledAtItsSize() {
    TForm1 form(std::make_unique<chargen::ScriptedDice>(std::vector<int>{}));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.objectName(), QString("Form1"));
    QCOMPARE(form.windowTitle(), QString("VRKL Character Generator v0.9"));
    QCOMPARE(form.size(), QSize(633, 487));
    QVERIFY(!form.Program().StartDirectory.empty());
  }
};

QTEST_MAIN(ChargenTest)
#include "ChargenTest.moc"
