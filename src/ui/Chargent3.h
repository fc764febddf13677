#pragma once

#include <QDialog>
#include <memory>

#include "ui/CareerChoices.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TForm1;

// The advancement dialog: True Advancement into an exit of the current career,
// or a New Basic Career of any class; Advance takes the character on.
class TForm3 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm3(TForm1& form1);

  // Sets the dialog up for the character's current career and shows it,
  // without waiting for it.
  void Open();

  void NewBasicButtonClick();
  void TrueAdvancementButtonClick();
  void ClassChange();
  void NewCareerBoxChange();
  void RunButtonClick();
  // The dialog has gone: the main window is enabled again.
  void FormClose();

 protected:
  // FormClose: the main window is enabled again however the dialog goes.
  void hideEvent(QHideEvent* event) override;

 private:
  bool HasNoExits() const;
  void ListExits();

  TForm1& form1_;
  QRadioButton* new_basic_button_;
  QRadioButton* true_advancement_button_;
  QLabel* class_label_;
  QComboBox* class_box_;
  QLabel* new_career_label_;
  QComboBox* new_career_box_;
  QLabel* subcareer_label_;
  QComboBox* subcareer_box_;
  QPushButton* run_button_;
  std::unique_ptr<CareerChoices> careers_;
};
