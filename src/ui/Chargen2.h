#pragma once

#include <QDialog>
#include <memory>

#include "ui/CareerChoices.h"

class QComboBox;
class QLabel;
class QPushButton;
class TForm1;

// The creation dialog: race, gender, career class, initial career and
// subcareer, each "Random" or a choice; Generate makes the character.
class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(TForm1& form1);

  // Shows the dialog, without waiting for it, as the last opening left it.
  void Open();

  void RaceChange();
  void GenderChange();
  void ClassChange();
  void CareerBoxChange();
  void RunButtonClick();
  // Each item of the Initial Career list tells its chance for the race and
  // class chosen.
  void ShowCareerOdds();
  // The dialog has gone: the main window is enabled again.
  void FormClose();

 protected:
  // FormClose: however the dialog goes (Generate, its close box, Esc), the
  // main window is enabled again.
  void hideEvent(QHideEvent* event) override;

 private:
  TForm1& form1_;
  QComboBox* race_box_;
  QComboBox* gender_box_;
  QComboBox* class_box_;
  QLabel* career_label_;
  QComboBox* career_box_;
  QLabel* subcareer_label_;
  QComboBox* subcareer_box_;
  QPushButton* run_button_;
  std::unique_ptr<CareerChoices> careers_;
};
