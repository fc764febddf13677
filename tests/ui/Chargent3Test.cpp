// The advancement dialog: its openings, the two modes, the class and career
// handlers, and Advance.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "WindowTesting.h"
#include "support/SampleCharacter.h"
#include "ui/Chargent3.h"

// Checks the advancement dialog by what its boxes offer, enable and show. Open starts a session,
// hands the main window a gnome rogue with chosen exits, opens the dialog through the Advance
// handler, and returns its controls together with the session that owns them. The exits decide the
// opening mode: real ones open on True Advancement, a lone "nil" on a new basic career. The tests
// then pick or type in the boxes and read the lists, tooltips, warnings and the main window's
// character.
class Chargent3Test : public QObject {
  Q_OBJECT

  struct Dialog {
    // Keeps alive the widgets that the pointers below refer to. The window is held by pointer, so
    // moving the session leaves it, and them, in place.
    Session session;
    TForm3* form;
    QRadioButton *new_basic, *true_advancement;
    QComboBox *career_class, *new_career, *subcareer;
    QLabel *class_label, *new_career_label, *subcareer_label;
  };

  // A gnome rogue whose current career leads to the exits given.
  Dialog Open(std::vector<std::string> exits) {
    Session session = StartIn(CHARGEN_DATA_DIR);
    session.form1->show();
    chargen::Character c = chargen::testing::SampleCharacter("Beggar");
    c.Race = "Gnome";
    // Race and RaceIndex describe the same choice and are set together; changing one alone would
    // leave the record at odds with itself.
    c.RaceIndex = 5;
    c.CareerClass = "Rogue";
    c.ExitCount = 0;
    // Exits fill the slots from 1, and the count rises with them: three exits end in slots 1 to 3
    // with ExitCount 3.
    for (const std::string& exit : exits) c.CareerExits.Set(++c.ExitCount, exit);
    session.form1->ShowCharacter(c);
    session.form1->AdvanceButtonClick();
    // Taken before the return, whose first item moves the session away. Braced items are evaluated
    // left to right, so session.form1 is already empty when the later ones run.
    TForm3* form = &session.form1->Form3();
    return {std::move(session),
            form,
            Find<QRadioButton>(form, "NewBasicButton"),
            Find<QRadioButton>(form, "TrueAdvancementButton"),
            Find<QComboBox>(form, "ClassBox"),
            Find<QComboBox>(form, "NewCareerBox"),
            Find<QComboBox>(form, "SubcareerBox"),
            Find<QLabel>(form, "ClassLabel"),
            Find<QLabel>(form, "NewCareerLabel"),
            Find<QLabel>(form, "SubcareerLabel")};
  }

 private slots:
  // A working directory changed during one test is not carried into the next.
  void cleanup() { std::filesystem::current_path(std::filesystem::temp_directory_path()); }

  // Each exit tells its chance as a random advancement (an exit listed twice
  // has both its chances), and so does each career of a class's list.
  void tellsTheChanceOfEachCareer() {
    // Four exits, each one chance in four. Servant is listed twice, so both its rows show 2/4 =
    // 50.00%, and the rows add up to more than 100. Row 0, Random, has no tip.
    Dialog d = Open({"Thief  Thi", "Servant  Rog", "Servant  Rog", "Rat Catcher  Rog"});
    QStringList tips;
    for (int i = 0; i < d.new_career->count(); ++i)
      tips << d.new_career->itemData(i, Qt::ToolTipRole).toString();
    QCOMPARE(tips,
             (QStringList{"", "25.00% of random advancements", "50.00% of random advancements",
                          "50.00% of random advancements", "25.00% of random advancements"}));
    d.new_basic->setChecked(true);
    Pick(d.career_class, "Rogue");
    double sum = 0;
    for (int i = 1; i < d.new_career->count(); ++i) {
      const QString tip = d.new_career->itemData(i, Qt::ToolTipRole).toString();
      if (tip == "Never drawn at random; choose it to have it") continue;  // the first line
      QVERIFY2(tip.endsWith("% of random Rogue careers for a Gnome"), qPrintable(tip));
      sum += tip.left(tip.indexOf('%')).toDouble();
    }
    // The tips carry rounded percentages, so their sum may miss 100 by a little.
    QVERIFY2(std::abs(sum - 100.0) < 0.1, qPrintable(QString::number(sum)));
  }

  void opensOnTheExitsOfTheCurrentCareer() {
    // The class after an exit's name may be parted by two spaces or by "--"; the list shows the
    // bare name in both cases.
    Dialog d = Open({"Thief  Thi", "Servant  Rog", "Rat Catcher--Rog"});
    QCOMPARE(d.form->windowTitle(), QString("Advancement Control Center"));
    QVERIFY(d.form->isVisible());
    QVERIFY(!d.session.form1->isEnabled());
    QVERIFY(d.true_advancement->isChecked() && d.true_advancement->isEnabled());
    QVERIFY(!d.new_basic->isChecked());
    QVERIFY(!d.career_class->isEnabled() && !d.class_label->isEnabled());
    QCOMPARE(d.career_class->currentText(), QString("Rogue"));
    QCOMPARE(ItemsOf(d.new_career), (QStringList{"Random", "Thief", "Servant", "Rat Catcher"}));
    QCOMPARE(d.new_career->currentText(), QString("Random"));
    QVERIFY(d.new_career->isEnabled() && d.new_career_label->isEnabled());
    QVERIFY(!d.subcareer->isEnabled() && !d.subcareer_label->isEnabled());
    QCOMPARE(Find<QPushButton>(d.form, "RunButton")->text(), QString("&Advance"));
  }

  void opensOnANewBasicCareerForACareerWithoutExits() {
    // "nil" fills one slot, so ExitCount is 1 here: the count alone does not tell that a career
    // has no exits.
    Dialog d = Open({"nil"});
    QVERIFY(d.new_basic->isChecked());
    QVERIFY(!d.true_advancement->isEnabled());
    QVERIFY(d.career_class->isEnabled() && d.class_label->isEnabled());
    QCOMPARE(d.career_class->currentText(), QString("Rogue"));
    QCOMPARE(d.new_career->currentText(), QString("Random"));
    QVERIFY(d.new_career->isEnabled());
    QVERIFY(d.session.prompter->warnings.isEmpty());

    // Asked all the same (the button is greyed), True Advancement warns and falls back.
    d.form->TrueAdvancementButtonClick();
    QCOMPARE(d.session.prompter->warnings, QStringList{"Career has no true advancements"});
    QVERIFY(d.new_basic->isChecked());
  }

  void switchesModesAsTheRadioButtonsBecomeChecked() {
    Dialog d = Open({"Thief  Thi", "Servant  Rog"});
    // Picks something other than Random, so that a handler run again by the next click would show
    // itself by resetting the box.
    Pick(d.new_career, "Thief");
    Pick(d.subcareer, "Clipper");
    d.true_advancement->click();  // already checked: nothing happens
    QCOMPARE(d.new_career->currentText(), QString("Thief"));

    d.new_basic->click();
    QVERIFY(d.career_class->isEnabled());
    QCOMPARE(d.career_class->currentText(), QString("Rogue"));
    QCOMPARE(d.new_career->currentText(), QString("Random"));
    // The class's careers at once, never the exits of the other mode.
    QVERIFY(ItemsOf(d.new_career).contains("Beggar"));
    QVERIFY(ItemsOf(d.new_career) != (QStringList{"Random", "Thief", "Servant"}));
    // Tips for exits speak of "random advancements", those for a class of "random Rogue careers".
    // The word tells whether the tips changed along with the list.
    QVERIFY(!d.new_career->itemData(1, Qt::ToolTipRole).toString().contains("advancements"));

    d.true_advancement->click();
    QVERIFY(!d.career_class->isEnabled());
    // Switching back sets the class box to Random, unlike the opening, where the disabled box
    // shows the character's own class.
    QCOMPARE(d.career_class->currentText(), QString("Random"));
    QCOMPARE(ItemsOf(d.new_career), (QStringList{"Random", "Thief", "Servant"}));
  }

  void loadsTheCareersOfAnyClassForAnyRace() {
    Dialog d = Open({"nil"});
    QCOMPARE(ItemsOf(d.career_class),
             (QStringList{"Random", "Academic", "Ranger", "Rogue", "Warrior"}));
    Pick(d.career_class, "Ranger");  // a gnome may take up a ranger's career now
    QVERIFY(ItemsOf(d.new_career).size() > 10);
    QVERIFY(d.new_career->isEnabled());
    // "Wa" begins "Warrior" but is not completed to it: an unfinished class counts as Random,
    // which leaves no career list to choose from.
    TypeInto(d.career_class, "Wa");
    QCOMPARE(d.career_class->currentText(), QString("Random"));
    QCOMPARE(d.new_career->currentText(), QString("Random"));
    QVERIFY(!d.new_career->isEnabled() && !d.new_career_label->isEnabled());
  }

  void advancesAndClosesOrKeepsTheDialogOnAnError() {
    Dialog d = Open({"Servant  Rog"});
    TForm1& form1 = *d.session.form1;
    Pick(d.new_career, "Servant");
    Find<QPushButton>(d.form, "RunButton")->click();
    // The newest career goes to slot 0 of the path and the earlier one moves behind it, so the
    // count is 2.
    QCOMPARE(form1.Character().CareerPath[0], std::string("Servant"));
    QCOMPARE(form1.Character().CareerCount, 2);
    QCOMPARE(Find<QLabel>(&form1, "NamePanel")->text().endsWith("Servant"), true);
    QVERIFY(d.form->isHidden());
    QVERIFY(form1.isEnabled());

    form1.AdvanceButtonClick();
    TypeInto(d.new_career, "Nobody");  // a typed career that is no exit
    // A copy, not a reference, so the later comparison can detect a change to the form's record.
    const chargen::Character before = form1.Character();
    Find<QPushButton>(d.form, "RunButton")->click();
    QVERIFY(d.session.prompter->errors.isEmpty());  // not the data's fault
    QCOMPARE(d.session.prompter->warnings,
             QStringList{"\"Nobody\" is not in the list: choose one of its items, or Random."});
    QVERIFY(d.form->isVisible());
    QVERIFY(form1.Character() == before);
    d.form->close();
    QVERIFY(form1.isEnabled());
  }
};

QTEST_MAIN(Chargent3Test)
#include "Chargent3Test.moc"
