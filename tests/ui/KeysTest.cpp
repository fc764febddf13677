// Keys that do what they say: every accelerator unique within its window,
// Enter pressing the default button even over a selected text, each label's
// Alt letter reaching its box; the advancement dialog offering only what it
// takes; Help; and messages that name the file or folder.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include "WindowTesting.h"
#include "support/SampleCharacter.h"
#include "ui/Controls.h"

namespace {

// The letter after a single '&' in text, lower case; none for "&&".
QChar Mnemonic(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

// Each accelerator of window's buttons, labels and menu bar, and of each
// menu's items, with what holds it; a letter held twice fails.
void ExpectUniqueAccelerators(QWidget* window) {
  QMap<QChar, QString> held;
  auto hold = [&](const QString& text, const QString& what) {
    const QChar letter = Mnemonic(text);
    if (letter.isNull()) return;
    QVERIFY2(!held.contains(letter),
             qPrintable(QString("Alt+%1 is both %2 and %3").arg(letter, held[letter], what)));
    held[letter] = what;
  };
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    hold(button->text(), button->objectName());
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (Mnemonic(label->text()).isNull()) continue;
    QVERIFY2(label->buddy() != nullptr, qPrintable(label->objectName() + " has no buddy"));
    hold(label->text(), label->objectName());
  }
  if (auto* bar = window->findChild<QMenuBar*>()) {
    for (QAction* menu : bar->actions()) hold(menu->text(), menu->text());
  }
  for (QMenu* menu : window->findChildren<QMenu*>()) {
    QMap<QChar, QString> items;
    for (QAction* item : menu->actions()) {
      const QChar letter = Mnemonic(item->text());
      if (letter.isNull()) continue;
      QVERIFY2(!items.contains(letter),
               qPrintable(QString("%1: &%2 is both %3 and %4")
                              .arg(menu->title(), letter, items[letter], item->text())));
      items[letter] = item->text();
    }
  }
}

}  // namespace

class KeysTest : public QObject {
  Q_OBJECT

 private slots:
  void everyAcceleratorIsUniqueInItsWindow() {
    Session s = StartIn(CHARGEN_DATA_DIR);
    ExpectUniqueAccelerators(s.form1.get());
    ExpectUniqueAccelerators(&s.form1->Form2());
    ExpectUniqueAccelerators(&s.form1->Form3());
    // Alt+X is Exit's alone; Alt+E opens the Edit menu.
    QCOMPARE(Find<QPushButton>(s.form1.get(), "ExitButton")->text(), QString("E&xit"));
  }

  // The first Enter acts, even with "Random" selected in the box.
  void enterPressesTheDefaultButtonOverASelectedText() {
    Session s = Generated();
    TForm1& form = *s.form1;
    const std::size_t before = form.PartySize();
    form.NewButtonClick();
    auto* race = Find<QComboBox>(&form.Form2(), "RaceBox");
    race->setFocus();
    race->lineEdit()->selectAll();
    QTest::keyClick(race->lineEdit(), Qt::Key_Return);
    QTRY_VERIFY(form.Form2().isHidden());  // pressed once the key is done with
    QTest::qWait(50);
    QCOMPARE(form.PartySize(), before + 1);  // one character, and no dialog again
    QVERIFY(form.Form2().isHidden());

    form.activateWindow();
    Find<QPushButton>(&form, "AdvanceButton")->click();
    auto* career = Find<QComboBox>(&form.Form3(), "NewCareerBox");
    career->setFocus();
    career->lineEdit()->selectAll();
    QTest::keyClick(career->lineEdit(), Qt::Key_Return);
    QTRY_VERIFY(form.Form3().isHidden());
    QCOMPARE(form.Character().CareerCount, 2);
    s.prompter->exit_answers = {kYes};
  }

  // Alt and a label's letter put the focus in its box.
  void aLabelsLetterReachesItsBox() {
    Session s = StartIn(CHARGEN_DATA_DIR);
    s.form1->show();
    s.form1->NewButtonClick();
    TForm2& creation = s.form1->Form2();
    QVERIFY(QTest::qWaitForWindowActive(&creation));
    QTest::keyClick(&creation, Qt::Key_C, Qt::AltModifier);
    QVERIFY(Find<QComboBox>(&creation, "ClassBox")->hasFocus());
    QTest::keyClick(&creation, Qt::Key_E, Qt::AltModifier);
    QVERIFY(Find<QComboBox>(&creation, "GenderBox")->hasFocus());
    creation.close();
  }

  // New Basic Career lists the class's careers, never the exits; a career
  // typed that no list holds is refused before the rules are asked.
  void theAdvancementDialogOffersOnlyWhatItTakes() {
    Session s = Generated();
    TForm1& form = *s.form1;
    Find<QPushButton>(&form, "AdvanceButton")->click();
    TForm3& advancement = form.Form3();
    QVERIFY(QTest::qWaitForWindowActive(&advancement));
    auto* careers = Find<QComboBox>(&advancement, "NewCareerBox");
    const QStringList exits = ItemsOf(careers);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);  // New Basic Career
    QTRY_VERIFY(
        Find<QRadioButton>(&advancement, "NewBasicButton")->isChecked());  // an animated click
    const QStringList basic = ItemsOf(careers);
    QVERIFY(basic != exits);
    QVERIFY(basic.contains("Labourer"));  // a warrior's basic career
    QVERIFY(careers->itemData(basic.indexOf("Labourer"), Qt::ToolTipRole).toString().contains("%"));
    Pick(Find<QComboBox>(&advancement, "ClassBox"), "Academic");
    QVERIFY(ItemsOf(careers).contains("Wizard's Apprentice"));
    TypeInto(careers, "Alchemist - Level 1");
    s.prompter->warnings.clear();
    Find<QPushButton>(&advancement, "RunButton")->click();
    QCOMPARE(s.prompter->warnings,
             QStringList{"\"Alchemist - Level 1\" is not in the list: choose one of its items, or "
                         "Random."});
    QVERIFY(s.prompter->errors.isEmpty());
    QVERIFY(advancement.isVisible());
    QCOMPARE(form.Character().CareerCount, 1);
    advancement.close();
    s.prompter->exit_answers = {kYes};
  }

  void helpTellsTheVersionAndShowsTheData() {
    Session s = StartIn(CHARGEN_DATA_DIR);
    Find<QAction>(s.form1.get(), "About1")->trigger();
    QCOMPARE(s.prompter->abouts.size(), 1);
    QVERIFY(s.prompter->abouts[0].startsWith("VRKL Character Generator v0.9"));
    QVERIFY(s.prompter->abouts[0].contains(CHARGEN_DATA_DIR));
    QVERIFY(s.prompter->abouts[0].contains(qVersion()));
    Find<QAction>(s.form1.get(), "DataFiles1")->trigger();
    QCOMPARE(s.prompter->folders_shown, QStringList{CHARGEN_DATA_DIR});
  }

  // The sheet looks live: the ordinary pointer, and texts that can be selected.
  void theSheetHasTheOrdinaryPointer() {
    Session s = Generated();
    for (const char* name : {"SkillDisplay", "DescriptionDisplay"}) {
      auto* box = Find<QPlainTextEdit>(s.form1.get(), name);
      QVERIFY(box->viewport()->cursor().shape() != Qt::ForbiddenCursor);
      QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
    auto* name_panel = Find<QLabel>(s.form1.get(), "NamePanel");
    QVERIFY(name_panel->cursor().shape() != Qt::ForbiddenCursor);
    QVERIFY(name_panel->textInteractionFlags() & Qt::TextSelectableByMouse);
    s.prompter->exit_answers = {kYes};
  }

  // A failed save names its file.
  void aFailedSaveNamesTheFile() {
    Session s = Generated();
    s.prompter->save_answers = {QString("/proc/test.NPC")};
    QVERIFY(!s.form1->SaveAsClick());
    QCOMPARE(s.prompter->errors.size(), 1);
    QVERIFY(s.prompter->errors[0].endsWith("\n\n/proc/test.NPC"));
    s.prompter->exit_answers = {kYes};
  }
};

QTEST_MAIN(KeysTest)
#include "KeysTest.moc"
