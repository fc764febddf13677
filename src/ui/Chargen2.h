#pragma once

#include <QDialog>
#include <memory>

#include "ui/CareerChoices.h"

class QComboBox;
class QLabel;
class QPushButton;
class DialogHost;

// The creation dialog: race, gender, career class, initial career and
// subcareer, each "Random" or a choice; Generate hands the choices to the
// host, which makes the character.
class TForm2 : public QDialog {
  Q_OBJECT

 public:
  // host: what the dialog asks of the main window; owner: the window it is
  // shown over.
  TForm2(DialogHost& host, QWidget& owner);

  // Shows the dialog over its owner, without waiting for it, as the last
  // opening left it.
  void Open();

  void RaceChange();
  void GenderChange();
  void ClassChange();
  void CareerBoxChange();
  void RunButtonClick();
  // Each item of the Initial Career list tells its chance for the race and
  // class chosen.
  void ShowCareerOdds();
  // The dialog has gone: the host takes commands again.
  void FormClose();

 protected:
  // FormClose: however the dialog goes (Generate, its close box, Esc), the
  // host takes commands again.
  void hideEvent(QHideEvent* event) override;

 private:
  DialogHost& host_;
  QWidget& owner_;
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
