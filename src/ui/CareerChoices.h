#pragma once

class QComboBox;
class QLabel;
class TForm1;

// The class, career and subcareer boxes that both dialogs keep consistent the
// same way: a class loads its basic careers from its class file, and a career
// with subcareers offers their list.
class CareerChoices {
 public:
  CareerChoices(TForm1& form1, QComboBox* class_box, QLabel* career_label, QComboBox* career_box,
                QLabel* subcareer_label, QComboBox* subcareer_box)
      : form1_(form1),
        class_box_(class_box),
        career_label_(career_label),
        career_box_(career_box),
        subcareer_label_(subcareer_label),
        subcareer_box_(subcareer_box) {}

  // A class name loads the class's careers; any other text turns the class
  // and career to "Random" and the career box off. A file that cannot be read
  // is reported and leaves the career list holding "Random" alone.
  void ClassChange();

  // "Entertainer", "Thief" and "Artisan" offer their subcareers; any other
  // career turns the subcareer box off.
  void CareerChange();

 private:
  TForm1& form1_;
  QComboBox* class_box_;
  QLabel* career_label_;
  QComboBox* career_box_;
  QLabel* subcareer_label_;
  QComboBox* subcareer_box_;
};
