// A whole session as a user works it: a new character, two advancements, a
// save and the exit.

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <fstream>

#include "WindowTesting.h"
#include "sheet/CharacterSheet.h"
#include "support/Files.h"
#include "ui/Chargen2.h"
#include "ui/Chargent3.h"

// Works the main window and its two dialogs by mouse clicks, as one test whose steps build on each
// other. The creation dialog fills the character, two rounds of the advancement dialog lengthen
// its career path, and the save then lets the exit go through without a question. The session's
// prompter supplies the save path and records exit questions and errors, which the test checks at
// the end.
class SessionTest : public QObject {
  Q_OBJECT

 private slots:
  void makesAdvancesSavesAndExits() {
    const chargen::testing::ScratchFolder sheets("chargen-session-test");
    Session s = StartIn(CHARGEN_DATA_DIR, 20261215);
    TForm1& main = *s.form1;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    QTest::mouseClick(Find<QPushButton>(&main, "NewButton"), Qt::LeftButton);
    TForm2& creation = main.Form2();
    QVERIFY(creation.isVisible());
    Pick(Find<QComboBox>(&creation, "RaceBox"), "Human");
    Pick(Find<QComboBox>(&creation, "ClassBox"), "Warrior");
    QTest::mouseClick(Find<QPushButton>(&creation, "RunButton"), Qt::LeftButton);
    QVERIFY(creation.isHidden());
    QCOMPARE(main.Character().Race, std::string("Human"));
    QCOMPARE(main.Character().CareerClass, std::string("Warrior"));

    for (int advance = 0; advance < 2; ++advance) {
      QTest::mouseClick(Find<QPushButton>(&main, "AdvanceButton"), Qt::LeftButton);
      TForm3& advancement = main.Form3();
      QVERIFY(advancement.isVisible());
      // "nil" as the first exit means the career leads nowhere, so a class is picked before the
      // run.
      if (main.Character().CareerExits[1] == "nil")
        Pick(Find<QComboBox>(&advancement, "ClassBox"), "Rogue");
      QTest::mouseClick(Find<QPushButton>(&advancement, "RunButton"), Qt::LeftButton);
      QVERIFY(advancement.isHidden());
      // The next round, and later the exit, click on the main window again, so it must be enabled
      // once the dialog is gone.
      QVERIFY(main.isEnabled());
    }
    const chargen::Character& hero = main.Character();
    // One career from the creation and one from each round: 1 + 2 = 3.
    QCOMPARE(hero.CareerCount, 3);
    QVERIFY(Find<QLabel>(&main, "NamePanel")
                ->text()
                .endsWith(QString::fromStdString(hero.CareerPath[0])));

    const auto sheet = sheets / "hero.NPC";
    // The answer must be in place before the trigger, as the save takes its path from it.
    s.prompter->save_answers = {QString::fromStdString(sheet.string())};
    Find<QAction>(&main, "SaveAs1")->trigger();
    QVERIFY(main.Program().Saved);
    QTest::mouseClick(Find<QPushButton>(&main, "ExitButton"),
                      Qt::LeftButton);  // saved: no question
    QCOMPARE(s.prompter->exit_questions, 0);
    QVERIFY(!main.isVisible());

    const std::string written = chargen::testing::ReadFile(sheet);
    QCOMPARE(written, chargen::FormatSheet(hero));
    // Spelled out by hand, since comparing with FormatSheet alone would not show a mistake in
    // FormatSheet itself; careers count from 1.
    const std::string path = "Career Path: " + hero.CareerPath[1] + ", " + hero.CareerPath[2] +
                             ", " + hero.CareerPath[3] + "\r\n";
    QVERIFY(written.find(path) != std::string::npos);
    QVERIFY(s.prompter->errors.isEmpty());
  }
};

QTEST_MAIN(SessionTest)
#include "SessionTest.moc"
