/*
 * Rebuilds the dependent boxes from the text in the box above them: a new class replaces the
 * career list and resets the subcareer, and a new career decides whether a subcareer can be chosen
 * at all.
 */
#include "ui/CareerChoices.h"

#include <QComboBox>
#include <QLabel>

#include "careers/CareerFiles.h"
#include "ui/Controls.h"
#include "ui/DialogHost.h"

void CareerChoices::ClassChange() {
  // mid(1) leaves out the first item, so choosing that item takes this branch just as unknown text
  // does.
  if (!kClassItems.mid(1).contains(class_box_->currentText())) {
    class_box_->setEditText(kRandomItem);
    career_box_->setEditText(kRandomItem);
    career_label_->setEnabled(false);
    career_box_->setEnabled(false);
  } else {
    career_box_->clear();
    career_box_->addItem(kRandomItem);
    career_box_->setEditText(kRandomItem);
    try {
      const chargen::DataFiles& files = host_.Files();
      for (const std::string& career :
           chargen::ListBasicCareers(files.Open(chargen::ClassFileOf(Text(class_box_))))) {
        AddDataItem(career_box_, career);
      }
    } catch (const chargen::Error& error) {
      host_.ShowError(error);
      return;
    }
    career_label_->setEnabled(true);
    career_box_->setEnabled(true);
  }
  subcareer_box_->setEditText(kRandomItem);
  subcareer_box_->setEnabled(false);
  subcareer_label_->setEnabled(false);
}

void CareerChoices::CareerChange() {
  subcareer_box_->setEditText(kRandomItem);
  const QStringList subcareers = SubcareerItems(Text(career_box_));
  const bool family = !subcareers.isEmpty();
  if (family) {
    subcareer_box_->clear();
    subcareer_box_->addItems(subcareers);
    // clear empties the edit text too, so the random item is set again.
    subcareer_box_->setEditText(kRandomItem);
  }
  subcareer_box_->setEnabled(family);
  subcareer_label_->setEnabled(family);
}
