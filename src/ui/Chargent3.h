#pragma once

#include <QDialog>
#include <memory>

#include "model/Character.h"
#include "ui/CareerChoices.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class DialogHost;

// The advancement dialog: True Advancement into an exit of the current career,
// or a New Basic Career of any class; Advance hands the choices to the host,
// which takes the character on.
class TForm3 : public QDialog {
  Q_OBJECT

 public:
  // host: what the dialog asks of the main window; owner: the window it is
  // shown over.
  TForm3(DialogHost& host, QWidget& owner);

  // Sets the dialog up for the current career of character (the one the host
  // will advance; the dialog keeps a copy to read) and shows it over its
  // owner, without waiting for it.
  void Open(const chargen::Character& character);

  void NewBasicButtonClick();
  void TrueAdvancementButtonClick();
  void ClassChange();
  void NewCareerBoxChange();
  void RunButtonClick();
  // The dialog has gone: the host takes commands again.
  void FormClose();

 protected:
  // FormClose: the host takes commands again however the dialog goes.
  void hideEvent(QHideEvent* event) override;

 private:
  bool HasNoExits() const;
  void ListExits();

  DialogHost& host_;
  QWidget& owner_;
  chargen::Character character_;  // as it was when the dialog opened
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
