/*
 * Builds the creation dialog, keeps its choices consistent with each other and hands them to the
 * host as plain texts. A change of race narrows the class list and can reset the class; a change
 * of class reloads the careers through CareerChoices; both then refresh the odds on the career
 * list. The Generate button passes the five texts to the host and closes the dialog if no error
 * comes back.
 */
#include "ui/Chargen2.h"

#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>

#include "careers/CareerFiles.h"
#include "model/Options.h"
#include "model/Races.h"
#include "ui/CareerChoices.h"
#include "ui/Controls.h"
#include "ui/DialogHost.h"
#include "ui/OddsTips.h"

namespace {

const QStringList kRaces = ToQtList(chargen::RaceChoices());
const QStringList kGenders = ToQtList(chargen::kGenderChoices);

// The class choices a character of race may take.
QStringList ClassItemsFor(const std::string& race) {
  QStringList items;
  for (const std::string& choice : chargen::CareerClassChoices()) {
    // The random choice stays in the list whatever the race.
    if (choice == chargen::kRandom || chargen::RaceMayTakeClass(race, choice))
      items << ToQt(choice);
  }
  return items;
}

}  // namespace

TForm2::TForm2(DialogHost& host, QWidget& owner) : host_(host), owner_(owner) {
  QFrame* panel = SetUpDialog(this, "Form2", QStringLiteral("Creation Control Center"), 265);

  const auto right = Qt::AlignRight | Qt::AlignVCenter;
  QLabel* race_label =
      MakeLabel(panel, "RaceLabel", QStringLiteral("&Race"), {55, 24, 26, 13}, right);
  race_box_ = MakeChoiceBox(panel, "RaceBox", kRaces, {96, 24, 153, 21}, [this] { RaceChange(); });
  race_label->setBuddy(race_box_);
  QLabel* gender_label =
      MakeLabel(panel, "GenderLabel", QStringLiteral("G&ender"), {46, 56, 35, 13}, right);
  gender_box_ =
      MakeChoiceBox(panel, "GenderBox", kGenders, {96, 56, 153, 21}, [this] { GenderChange(); });
  gender_label->setBuddy(gender_box_);
  QLabel* class_label =
      MakeLabel(panel, "ClassLabel", QStringLiteral("Career &Class"), {24, 88, 59, 13}, right);
  class_box_ =
      MakeChoiceBox(panel, "ClassBox", kClassItems, {96, 88, 153, 21}, [this] { ClassChange(); });
  class_label->setBuddy(class_box_);
  class_box_->setToolTip(kClassBoxTip);
  career_label_ =
      MakeLabel(panel, "CareerLabel", QStringLiteral("&Initial Career"), {23, 120, 58, 13}, right);
  career_label_->setEnabled(false);
  career_box_ = MakeChoiceBox(panel, "CareerBox", {"Random"}, {96, 120, 153, 21},
                              [this] { CareerBoxChange(); });
  career_box_->setEnabled(false);
  career_label_->setBuddy(career_box_);
  subcareer_label_ =
      MakeLabel(panel, "SubcareerLabel", QStringLiteral("&Subcareer"), {32, 152, 49, 13}, right);
  subcareer_label_->setEnabled(false);
  subcareer_box_ = MakeChoiceBox(panel, "SubcareerBox", {}, {96, 152, 153, 21}, [] {});
  subcareer_box_->setEnabled(false);
  subcareer_label_->setBuddy(subcareer_box_);
  run_button_ = new QPushButton(QStringLiteral("&Generate"), panel);
  run_button_->setObjectName("RunButton");
  run_button_->setGeometry(72, 208, 113, 33);
  run_button_->setDefault(true);
  connect(run_button_, &QPushButton::clicked, this, &TForm2::RunButtonClick);
  // The handlers given to the class and career boxes above call through careers_, so neither may
  // run before this line.
  careers_ = std::make_unique<CareerChoices>(host_, class_box_, career_label_, career_box_,
                                             subcareer_label_, subcareer_box_);

  // Tab goes from Generate to race and then to class before gender, which differs from the order
  // on screen.
  setTabOrder(run_button_, race_box_);
  setTabOrder(race_box_, class_box_);
  setTabOrder(class_box_, gender_box_);
  setTabOrder(gender_box_, career_box_);
  setTabOrder(career_box_, subcareer_box_);
}

void TForm2::Open() {
  ShowOver(this, &owner_);
}

void TForm2::RaceChange() {
  // mid(1) leaves out the first item, so any text but a named race is written as "Random".
  if (!kRaces.mid(1).contains(race_box_->currentText()))
    race_box_->setEditText(QStringLiteral("Random"));
  // Read after the reset above, so unknown text already counts as "Random" here.
  const std::string race = Text(race_box_);
  const std::string career_class = Text(class_box_);
  // Only a named class can clash with the race; "Random" or other text is left alone.
  if (chargen::IsCareerClass(career_class) && !chargen::RaceMayTakeClass(race, career_class)) {
    class_box_->setEditText(QStringLiteral("Random"));
    career_box_->setEditText(QStringLiteral("Random"));
    // ShowCareerOdds below takes a disabled career box to mean that there is no list to rate, and
    // returns at once.
    career_box_->setEnabled(false);
  }
  ReplaceItems(class_box_, ClassItemsFor(race));
  ShowCareerOdds();
}

void TForm2::GenderChange() {
  const QString gender = gender_box_->currentText();
  if (!kGenders.mid(1).contains(gender)) gender_box_->setEditText(QStringLiteral("Random"));
}

void TForm2::ClassChange() {
  careers_->ClassChange();
  ShowCareerOdds();
}

void TForm2::ShowCareerOdds() {
  if (!career_box_->isEnabled()) return;  // no class chosen: no list
  ShowInitialCareerOdds(career_box_, host_.Files(), Text(race_box_), Text(class_box_));
}

void TForm2::CareerBoxChange() {
  careers_->CareerChange();
}

void TForm2::RunButtonClick() {
  const chargen::CreationChoices choices{Text(race_box_), Text(gender_box_), Text(class_box_),
                                         Text(career_box_), Text(subcareer_box_)};
  try {
    host_.GenerateCharacter(choices);
  } catch (const chargen::Error& error) {
    host_.ShowError(error);  // the dialog stays open; the character is as it was
    return;
  }
  // The owner is enabled before the dialog hides, so that activation can pass back to it. close
  // then hides the dialog, and hideEvent calls DialogClosed a second time, so that call must stay
  // harmless when repeated.
  host_.DialogClosed();
  close();
}

void TForm2::FormClose() {
  host_.DialogClosed();
}

void TForm2::hideEvent(QHideEvent* event) {
  // Escape, the close box and close() all end in a hide event, so the host is told here whichever
  // was used.
  if (!event->spontaneous()) FormClose();  // not when minimised
  QDialog::hideEvent(event);
}
