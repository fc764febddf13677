/*
 * Runs the advancement dialog in two modes that share one New Career box: True Advancement fills
 * it with the exits of the character's current career, New Basic Career with the careers of the
 * chosen class. Open takes a copy of the character and picks the mode, and the radio handlers then
 * enable and refill the boxes from that copy. CareerChoices follows changes of class and career.
 * RunButtonClick checks the typed texts and passes the choices to the host, which changes the real
 * character. Hiding the dialog tells the host that it has gone.
 */
#include "ui/Chargent3.h"

#include <QFrame>
#include <QHideEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "careers/CareerFiles.h"
#include "sequences/Advancement.h"
#include "ui/CareerChoices.h"
#include "ui/Controls.h"
#include "ui/DialogHost.h"
#include "ui/OddsTips.h"

namespace {

QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& caption, QRect place,
                        bool checked) {
  auto* button = new QRadioButton(caption, parent);
  button->setObjectName(name);
  place.setWidth(
      std::max(place.width(), button->sizeHint().width()));  // the font is wider than drawn for
  button->setGeometry(place);
  button->setChecked(checked);
  return button;
}

}  // namespace

TForm3::TForm3(DialogHost& host, QWidget& owner) : host_(host), owner_(owner) {
  QFrame* panel = SetUpDialog(this, "Form3", QStringLiteral("Advancement Control Center"), 257);

  const auto right = Qt::AlignRight | Qt::AlignVCenter;
  new_basic_button_ = MakeRadio(panel, "NewBasicButton", QStringLiteral("New &Basic Career"),
                                {72, 24, 113, 17}, false);
  // Checked before its toggled signal is connected, so TrueAdvancementButtonClick does not run
  // here, while character_ is not yet filled by Open.
  true_advancement_button_ = MakeRadio(
      panel, "TrueAdvancementButton", QStringLiteral("&True Advancement"), {72, 48, 113, 17}, true);
  class_label_ =
      MakeLabel(panel, "ClassLabel", QStringLiteral("Career &Class"), {16, 80, 59, 13}, right);
  class_label_->setEnabled(false);
  class_box_ =
      MakeChoiceBox(panel, "ClassBox", kClassItems, {88, 80, 153, 21}, [this] { ClassChange(); });
  class_box_->setEnabled(false);
  class_box_->setToolTip(kClassBoxTip);
  class_label_->setBuddy(class_box_);
  new_career_label_ =
      MakeLabel(panel, "NewCareerLabel", QStringLiteral("New Ca&reer"), {17, 112, 56, 13}, right);
  new_career_box_ = MakeChoiceBox(panel, "NewCareerBox", {"Random"}, {88, 112, 153, 21},
                                  [this] { NewCareerBoxChange(); });
  new_career_label_->setBuddy(new_career_box_);
  subcareer_label_ =
      MakeLabel(panel, "SubcareerLabel", QStringLiteral("&Subcareer"), {24, 144, 49, 13}, right);
  subcareer_label_->setEnabled(false);
  subcareer_box_ = MakeChoiceBox(panel, "SubcareerBox", {}, {88, 144, 153, 21}, [] {});
  subcareer_box_->setEnabled(false);
  subcareer_label_->setBuddy(subcareer_box_);
  run_button_ = new QPushButton(QStringLiteral("&Advance"), panel);
  run_button_->setObjectName("RunButton");
  run_button_->setGeometry(72, 200, 105, 33);
  run_button_->setDefault(true);

  // A radio handler runs when its button becomes checked, by the user or the program.
  connect(new_basic_button_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) NewBasicButtonClick();
  });
  // The two buttons share a parent, so checking one unchecks the other; that second toggled signal
  // carries false and is ignored.
  connect(true_advancement_button_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) TrueAdvancementButtonClick();
  });
  connect(run_button_, &QPushButton::clicked, this, &TForm3::RunButtonClick);
  // Needs the boxes and labels above to exist. The box handlers use careers_, but they run only on
  // the user's edits, so none can reach it before this line.
  careers_ = std::make_unique<CareerChoices>(host_, class_box_, new_career_label_, new_career_box_,
                                             subcareer_label_, subcareer_box_);

  // Each call places its second control straight after its first, so the pairs must stay in chain
  // order.
  setTabOrder(run_button_, new_career_box_);
  setTabOrder(new_career_box_, new_basic_button_);
  setTabOrder(new_basic_button_, true_advancement_button_);
  setTabOrder(true_advancement_button_, class_box_);
  setTabOrder(class_box_, subcareer_box_);
}

bool TForm3::HasNoExits() const {
  return !chargen::HasTrueAdvancements(character_);
}

// Refills the shared box from the copied character. CareerExits is read from index 1: with an
// ExitCount of 3, entries 1 to 3 become items 1 to 3, below Random at item 0.
void TForm3::ListExits() {
  const chargen::Character& c = character_;
  new_career_box_->clear();
  new_career_box_->addItem(QStringLiteral("Random"));
  new_career_box_->setEditText(QStringLiteral("Random"));
  for (int i = 1; i <= c.ExitCount; ++i) {
    const std::string& entry = c.CareerExits[i];
    AddDataItem(new_career_box_, std::string(chargen::ShownExit(entry)));
  }
  ShowExitOdds(new_career_box_, c);
}

void TForm3::Open(const chargen::Character& character) {
  character_ = character;
  const QString career_class = ToQt(character_.CareerClass);
  if (HasNoExits()) {
    const QSignalBlocker quiet(new_basic_button_);  // set up once, just below
    new_basic_button_->setChecked(true);
    true_advancement_button_->setEnabled(false);
    // Called directly because setChecked signals nothing when the button was already checked at
    // the last opening, yet the lists must still be made for the new character.
    NewBasicButtonClick();
  } else {
    true_advancement_button_->setEnabled(true);
    true_advancement_button_->setChecked(
        true);  // runs TrueAdvancementButtonClick when it was not checked
    class_label_->setEnabled(false);
    class_box_->setEnabled(false);
    // Must follow setChecked, whose handler may just have put Random in this box.
    class_box_->setEditText(career_class);
    new_career_label_->setEnabled(true);
    new_career_box_->setEnabled(true);
    subcareer_box_->setEditText(QStringLiteral("Random"));
    subcareer_box_->setEnabled(false);
    subcareer_label_->setEnabled(false);
    ListExits();
  }
  ShowOver(this, &owner_);
}

// The order matters: ClassChange reads the class text, and lists the chances only if the career
// box is already enabled and this mode's button checked.
void TForm3::NewBasicButtonClick() {
  class_label_->setEnabled(true);
  class_box_->setEnabled(true);
  class_box_->setEditText(ToQt(character_.CareerClass));
  new_career_label_->setEnabled(true);
  new_career_box_->setEnabled(true);
  // The class's careers with their chances, never the exits of the other mode.
  ClassChange();
  new_career_box_->setEditText(QStringLiteral("Random"));
}

void TForm3::TrueAdvancementButtonClick() {
  if (HasNoExits()) {
    host_.ShowWarning(this, ToQt(chargen::kNoTrueAdvancements));
    // Checking the other button runs NewBasicButtonClick through its signal, which sets up the
    // boxes, so nothing is left to do here.
    new_basic_button_->setChecked(true);
    return;
  }
  class_label_->setEnabled(false);
  class_box_->setEnabled(false);
  class_box_->setEditText(QStringLiteral("Random"));
  new_career_label_->setEnabled(true);
  new_career_box_->setEnabled(true);
  ListExits();
}

void TForm3::ClassChange() {
  careers_->ClassChange();
  // In True Advancement the box holds exits, which the chances of basic careers do not describe.
  if (new_career_box_->isEnabled() && new_basic_button_->isChecked()) {
    ShowBasicCareerOdds(new_career_box_, host_.Files(), character_, Text(class_box_));
  }
}

void TForm3::NewCareerBoxChange() {
  careers_->CareerChange();
}

void TForm3::RunButtonClick() {
  // A career typed that the list does not hold is the user's slip, not the data's.
  for (QComboBox* box : {new_career_box_, subcareer_box_}) {
    if (!box->isEnabled() || box->currentText() == kRandomItem) continue;
    // The match is exact: "random" in lower case is neither the Random item nor found in the list,
    // so it is refused.
    if (box->findText(box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
      host_.ShowWarning(this, QStringLiteral("\"%1\" is not in the list: choose one of its "
                                             "items, or Random.")
                                  .arg(box->currentText()));
      return;
    }
  }
  // Text returns the bytes an item was made from, not its displayed form, so the rules get a
  // career name just as the data file spells it.
  const chargen::AdvancementChoices choices{
      true_advancement_button_->isChecked() ? chargen::AdvanceMode::kTrueAdvancement
                                            : chargen::AdvanceMode::kNewBasicCareer,
      Text(new_career_box_), Text(class_box_), Text(subcareer_box_)};
  try {
    host_.AdvanceCharacter(choices);
  } catch (const chargen::Error& error) {
    host_.ShowError(error);  // the dialog stays open; the character is as it was
    return;
  }
  // Reached only once the host has advanced the character. Hiding also runs hideEvent, so the host
  // gets DialogClosed from there and again below, and that call has to bear repeating.
  hide();
  host_.DialogClosed();
}

void TForm3::FormClose() {
  host_.DialogClosed();
}

void TForm3::hideEvent(QHideEvent* event) {
  // A spontaneous event comes from the window system and leaves the dialog open, so the host must
  // not take commands yet. Hiding by the program or closing the dialog is not spontaneous.
  if (!event->spontaneous()) FormClose();  // not when minimised
  QDialog::hideEvent(event);
}
