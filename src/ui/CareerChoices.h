#pragma once

class QComboBox;
class QLabel;
class DialogHost;

// The class, career and subcareer boxes that both dialogs keep consistent the
// same way: a class loads its basic careers from its class file, and a career
// with subcareers offers their list. A class file is read from the host's
// data files, and a fault in it is reported through the host.
class CareerChoices {
 public:
  CareerChoices(DialogHost& host, QComboBox* class_box, QLabel* career_label, QComboBox* career_box,
                QLabel* subcareer_label, QComboBox* subcareer_box)
      : host_(host),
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
  DialogHost& host_;
  QComboBox* class_box_;
  QLabel* career_label_;
  QComboBox* career_box_;
  QLabel* subcareer_label_;
  QComboBox* subcareer_box_;
};
