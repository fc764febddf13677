#include "ui/Controls.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "careers/Families.h"

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect place, Qt::Alignment alignment) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setAlignment(alignment);
  // This font is wider than the one the places were drawn for: a caption that
  // would be cut grows away from the side it is aligned to.
  const int needed = label->fontMetrics().horizontalAdvance(caption) + 2;
  if (needed > place.width()) {
    if (alignment & Qt::AlignRight) place.setLeft(place.right() + 1 - needed);
    else place.setWidth(needed);
  }
  label->setGeometry(place);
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

QFrame* SetUpDialog(QDialog* dialog, const char* name, const QString& title, int panel_size) {
  constexpr int kMargin = 8;
  dialog->setObjectName(name);
  dialog->setWindowTitle(title);
  dialog->setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint);
  dialog->setFont(WindowFont());
  dialog->resize(panel_size + 2 * kMargin, panel_size + 2 * kMargin);  // the window less its frame
  auto* panel = new QFrame(dialog);
  panel->setObjectName("Panel1");
  panel->setGeometry(kMargin, kMargin, panel_size, panel_size);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return panel;
}

void CentreOnScreen(QWidget* window) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    window->move(screen->availableGeometry().center() - window->rect().center());
  }
}

void ShowInFront(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

QFont WindowFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  return font;
}
