// The creation dialog: its controls and the change handlers that keep the
// choices consistent.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "WindowTesting.h"
#include "ui/Chargen2.h"
#include "ui/Controls.h"

// Drives the creation dialog as a user would, through the main window's New button, and reads the
// outcome back from the combo boxes, the recorded errors and the finished character. Each test
// opens its own session with Open, then picks or types values with the shared window helpers and
// checks how the other boxes respond. Most tests read the real data folder; the one about an
// unreadable career file builds a folder with a file left out.
class Chargen2Test : public QObject {
  Q_OBJECT

  std::filesystem::path data_ = CHARGEN_DATA_DIR;

  // The session stays beside the raw pointers because the form and its controls are reached
  // through the session's main window; keep the Dialog alive while using them.
  struct Dialog {
    Session session;
    TForm2* form;
    QComboBox *race, *gender, *career_class, *career, *subcareer;
    QLabel *career_label, *subcareer_label;
  };
  Dialog Open(const std::filesystem::path& folder) {
    Session session = StartIn(folder);
    session.form1->show();
    session.form1->NewButtonClick();
    // Taken before the return, whose first initialiser moves session away; braced initialisers run
    // left to right, so session must not be used in the later ones.
    TForm2* form = &session.form1->Form2();
    return {std::move(session),
            form,
            Find<QComboBox>(form, "RaceBox"),
            Find<QComboBox>(form, "GenderBox"),
            Find<QComboBox>(form, "ClassBox"),
            Find<QComboBox>(form, "CareerBox"),
            Find<QComboBox>(form, "SubcareerBox"),
            Find<QLabel>(form, "CareerLabel"),
            Find<QLabel>(form, "SubcareerLabel")};
  }

 private slots:
  // Qt Test runs this after each test function, so no test starts in a working folder that an
  // earlier one left behind.
  void cleanup() { std::filesystem::current_path(std::filesystem::temp_directory_path()); }

  void opensWithEveryChoiceRandom() {
    Dialog d = Open(data_);
    QCOMPARE(d.form->windowTitle(), QString("Creation Control Center"));
    QCOMPARE(ItemsOf(d.race),
             (QStringList{"Random", "Dwarf", "Elf", "Gnome", "Halfling", "Human"}));
    QCOMPARE(ItemsOf(d.gender), (QStringList{"Random", "Female", "Male"}));
    QCOMPARE(ItemsOf(d.career_class),
             (QStringList{"Random", "Academic", "Ranger", "Rogue", "Warrior"}));
    QCOMPARE(ItemsOf(d.career), QStringList{"Random"});
    // The subcareer list is empty, yet the box below must read "Random": its text does not depend
    // on a matching entry.
    QCOMPARE(ItemsOf(d.subcareer), QStringList{});
    for (QComboBox* box : {d.race, d.gender, d.career_class, d.career, d.subcareer}) {
      QCOMPARE(box->currentText(), QString("Random"));
      QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
    }
    // A career needs a class first, and a subcareer needs a career that has some, so both start
    // disabled with their labels.
    QVERIFY(!d.career->isEnabled() && !d.career_label->isEnabled());
    QVERIFY(!d.subcareer->isEnabled() && !d.subcareer_label->isEnabled());
    QCOMPARE(Find<QPushButton>(d.form, "RunButton")->text(), QString("&Generate"));
    QVERIFY(Find<QPushButton>(d.form, "RunButton")->isDefault());
    QCOMPARE(d.race->geometry(), QRect(96, 24, 153, 21));
    QCOMPARE(Find(d.form, "Panel1")->geometry(), QRect(8, 8, 265, 265));
  }

  // Only a whole entry in its exact case counts: "Dw" is not completed to Dwarf, and "male" is
  // refused although "Male" is listed.
  void turnsWhatIsNoChoiceIntoRandom() {
    Dialog d = Open(data_);
    const struct {
      QComboBox* box;
      const char* typed;
      const char* kept;
    } cases[] = {
        {d.race, "Dw", "Random"},     {d.race, "Orc", "Random"},        {d.gender, "M", "Random"},
        {d.gender, "male", "Random"}, {d.career_class, "Ro", "Random"},
    };
    for (const auto& c : cases) {
      TypeInto(c.box, c.typed);
      QCOMPARE(c.box->currentText(), QString(c.kept));
    }
    Pick(d.race, "Elf");
    QCOMPARE(d.race->currentText(), QString("Elf"));
    Pick(d.gender, "Female");
    QCOMPARE(d.gender->currentText(), QString("Female"));
  }

  // A class the new race cannot have falls back to Random and takes the career with it; a class
  // still on offer survives the change of race.
  void offersAGnomeNoRanger() {
    Dialog d = Open(data_);
    Pick(d.career_class, "Ranger");
    QVERIFY(d.career->isEnabled());
    Pick(d.race, "Gnome");
    QCOMPARE(d.career_class->currentText(), QString("Random"));
    QCOMPARE(d.career->currentText(), QString("Random"));
    QVERIFY(!d.career->isEnabled());
    QVERIFY(d.career_label->isEnabled());  // the label keeps its state
    QCOMPARE(ItemsOf(d.career_class), (QStringList{"Random", "Academic", "Rogue", "Warrior"}));

    Pick(d.career_class, "Rogue");
    // The race is already Gnome here, so this checks that choosing it again leaves a permitted
    // class alone.
    Pick(d.race, "Gnome");
    QCOMPARE(d.career_class->currentText(), QString("Rogue"));
    Pick(d.race, "Dwarf");
    QCOMPARE(ItemsOf(d.career_class),
             (QStringList{"Random", "Academic", "Ranger", "Rogue", "Warrior"}));
    QCOMPARE(d.career_class->currentText(), QString("Rogue"));
  }

  void loadsTheCareersOfTheClassAndTheSubcareersOfAFamily() {
    Dialog d = Open(data_);
    Pick(d.career_class, "Rogue");
    const QStringList careers = ItemsOf(d.career);
    QCOMPARE(careers.first(), QString("Random"));
    QVERIFY(careers.contains("Thief") && careers.contains("Beggar"));
    QVERIFY(d.career->isEnabled() && d.career_label->isEnabled());

    Pick(d.career, "Thief");
    QCOMPARE(ItemsOf(d.subcareer),
             (QStringList{"Random", "General", "Burglar", "Clipper", "Embezzler", "Pickpocket"}));
    QVERIFY(d.subcareer->isEnabled() && d.subcareer_label->isEnabled());
    Pick(d.subcareer, "Clipper");

    Pick(d.career, "Beggar");
    QCOMPARE(d.subcareer->currentText(), QString("Random"));
    QVERIFY(!d.subcareer->isEnabled() && !d.subcareer_label->isEnabled());
    // Random and the five Thief entries remain, so whether a subcareer applies is told by the
    // enabled state, not by the length of the list.
    QCOMPARE(ItemsOf(d.subcareer).size(), 6);  // the list keeps its entries

    TypeInto(d.career, "Entertainer");  // typed whole, it offers the list too
    QCOMPARE(ItemsOf(d.subcareer).size(), 21);
    QVERIFY(d.subcareer->isEnabled());

    Pick(d.career_class, "Warrior");  // every class choice resets the career and subcareer
    QCOMPARE(d.career->currentText(), QString("Random"));
    QVERIFY(!d.subcareer->isEnabled());
    Pick(d.career_class, "Random");
    QVERIFY(!d.career->isEnabled() && !d.career_label->isEnabled());
  }

  void reportsACareerFileThatCannotBeRead() {
    // Declared before the dialog, so that it is destroyed after it and the files outlast the
    // window using them.
    const chargen::testing::ScratchFolder folder("chargen-dialog-test");
    std::filesystem::copy(data_ / "rogue.car", folder.Path());
    Dialog d = Open(folder);
    Pick(d.career_class, "Rogue");
    // Rogue loads from the one file copied, so the failure starts from a filled list; the careers
    // of Rogue must not stay on offer under Academic.
    Pick(d.career_class, "Academic");
    QCOMPARE(d.session.prompter->errors,
             QStringList{"File not found.\n\n" + ToQt((folder.Path() / "academic.car").string()) +
                         "\n\n\"chargen check-data\" lists every problem in the data files."});
    QCOMPARE(ItemsOf(d.career), QStringList{"Random"});
  }

  // Each career of the list tells its chance for the race and class chosen,
  // anew when the race changes; the chances add up to the whole.
  void tellsTheChanceOfEachCareer() {
    Dialog d = Open(data_);
    Pick(d.race, "Dwarf");
    Pick(d.career_class, "Warrior");
    // Reads the list afresh at each call, so one lambda serves every race. A failed check in it
    // returns from the lambda alone, and the test goes on to the next race.
    const auto total = [&d](const QString& who) {
      double sum = 0;
      QVERIFY2(d.career->itemData(0, Qt::ToolTipRole).isNull(), "Random has no chance of its own");
      for (int i = 1; i < d.career->count(); ++i) {
        const QString tip = d.career->itemData(i, Qt::ToolTipRole).toString();
        // This tip holds no percentage, so it is left out of both the pattern check and the sum.
        if (tip == "Never drawn at random; choose it to have it") continue;  // the first line
        QVERIFY2(QRegularExpression("^\\d+\\.\\d\\d% for " + who + "$").match(tip).hasMatch(),
                 qPrintable(tip));
        sum += tip.left(tip.indexOf('%')).toDouble();
      }
      // The tips carry two decimals, so rounding may put each off by up to 0.005; twenty careers
      // could then miss 100 by 0.1.
      QVERIFY2(std::abs(sum - 100.0) < 0.1, qPrintable(QString::number(sum)));
    };
    total("a Dwarf Warrior");
    Pick(d.race, "Elf");
    total("an Elf Warrior");
    Pick(d.race, "Random");
    total("a Warrior of any race");
  }

  void generatesTheCharacterChosen() {
    Dialog d = Open(data_);
    // Class, career and subcareer are picked in this order because choosing a class resets the two
    // below it, and choosing the career fills the subcareer list.
    Pick(d.race, "Dwarf");
    Pick(d.gender, "Female");
    Pick(d.career_class, "Rogue");
    Pick(d.career, "Thief");
    Pick(d.subcareer, "Burglar");
    // The character is read straight after the click, so generation has to be finished by the time
    // click() returns.
    Find<QPushButton>(d.form, "RunButton")->click();
    const chargen::Character& c = d.session.form1->Character();
    QCOMPARE(c.Race, std::string("Dwarf"));
    QCOMPARE(c.Gender, std::string("Female"));
    QCOMPARE(c.CareerClass, std::string("Rogue"));
    // Family and subcareer are joined by " - " into one career name.
    QCOMPARE(c.CareerPath[0], std::string("Thief - Burglar"));
    // The form is hidden rather than destroyed, which keeps the pointers in d usable for the
    // second opening.
    QVERIFY(d.form->isHidden());
    // The next opening shows the choices of the last.
    d.session.form1->NewButtonClick();
    QCOMPARE(d.career->currentText(), QString("Thief"));
    QCOMPARE(d.subcareer->currentText(), QString("Burglar"));
  }
};

QTEST_MAIN(Chargen2Test)
#include "Chargen2Test.moc"
