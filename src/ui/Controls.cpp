#include "ui/Controls.h"

#include <QLineEdit>

#include "careers/Families.h"

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect place, Qt::Alignment alignment) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setAlignment(alignment);
  return label;
}

void ReplaceItems(QComboBox* box, const QStringList& items) {
  const QString text = box->currentText();
  box->clear();
  box->addItems(items);
  box->setEditText(text);
}

QStringList SubcareerItems(const std::string& career) {
  const chargen::CareerFamily* family = chargen::FamilyNamed(career);
  if (family == nullptr) return {};
  QStringList items{QStringLiteral("Random")};
  for (const std::string& subcareer : chargen::SubcareersOf(*family)) {
    items << ToQt(subcareer.substr(family->Name.size() + 3));  // after "<family> - "
  }
  return items;
}

QFont WindowFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  return font;
}
