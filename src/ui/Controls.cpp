#include "ui/Controls.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QWindow>
#include <algorithm>

#include "careers/Families.h"

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect place,
                  Qt::Alignment alignment) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setAlignment(alignment);
  // This font is wider than the one the places were drawn for: a caption that
  // would be cut grows away from the side it is aligned to.
  const int needed = label->fontMetrics().horizontalAdvance(caption) + 2;
  if (needed > place.width()) {
    if (alignment & Qt::AlignRight)
      place.setLeft(place.right() + 1 - needed);
    else
      place.setWidth(needed);
  }
  label->setGeometry(place);
  return label;
}

namespace {

class DefaultOnEnter final : public QObject {
 public:
  explicit DefaultOnEnter(QComboBox* box) : QObject(box), box_(box) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || key->modifiers() != Qt::NoModifier || box_->view()->isVisible())
      return QObject::eventFilter(watched, event);
    for (QPushButton* button : box_->window()->findChildren<QPushButton*>()) {
      if (button->isDefault() && button->isEnabled() && button->isVisible()) {
        // Once this key is done with: the click hides the dialog, and the
        // rest of the key must not reach the window behind it.
        QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QComboBox* box_;
};

}  // namespace

void PressDefaultOnEnter(QComboBox* box) {
  box->lineEdit()->installEventFilter(new DefaultOnEnter(box));
}

QString ToQt(const std::string& text) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString shown = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  if (!utf8.hasError()) return shown;
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList ToQtList(const std::vector<std::string>& texts) {
  QStringList items;
  for (const std::string& text : texts) items << ToQt(text);
  return items;
}

namespace {
constexpr int kBytesRole = Qt::UserRole + 1;

}  // namespace

std::string ItemBytes(const QComboBox* box, int index) {
  const QVariant bytes = box->itemData(index, kBytesRole);
  if (!bytes.isValid()) return box->itemText(index).toStdString();
  const QByteArray array = bytes.toByteArray();
  return std::string(array.constData(), static_cast<std::size_t>(array.size()));
}

void AddDataItem(QComboBox* box, const std::string& text) {
  box->addItem(ToQt(text));
  box->setItemData(box->count() - 1, QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                   kBytesRole);
}

std::string Text(const QComboBox* box) {
  const QString shown = box->currentText();
  // Two items may look alike (one text in UTF-8, one in Latin-1): the one
  // picked wins over the first look-alike.
  if (box->currentIndex() >= 0 && box->itemText(box->currentIndex()) == shown) {
    return ItemBytes(box, box->currentIndex());
  }
  const int index = box->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0) return ItemBytes(box, index);
  return shown.toStdString();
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
  return QStringList{QStringLiteral("Random")} + ToQtList(chargen::SubcareerChoicesOf(*family));
}

QFrame* SetUpDialog(QDialog* dialog, const char* name, const QString& title, int panel_size) {
  constexpr int kMargin = 8;
  dialog->setObjectName(name);
  dialog->setWindowTitle(title);
  // A dialog window: the window manager keeps it above the window it is tied to.
  dialog->setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint);
  dialog->setFont(WindowFont());
  dialog->resize(panel_size + 2 * kMargin, panel_size + 2 * kMargin);  // the window less its frame
  dialog->setMinimumSize(dialog->size());
  auto* panel = new QFrame(dialog);
  panel->setObjectName("Panel1");
  panel->setGeometry(kMargin, kMargin, panel_size, panel_size);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return panel;
}

void ShowOver(QWidget* dialog, QWidget* owner) {
  constexpr const char* kPlaced = "chargenPlaced";
  dialog->winId();  // the native windows must exist to be tied together
  owner->winId();
  dialog->windowHandle()->setTransientParent(owner->windowHandle());
  if (!dialog->property(kPlaced).toBool()) {
    dialog->move(owner->frameGeometry().center() - dialog->rect().center());
    dialog->setProperty(kPlaced, true);
  }
  KeepOnScreen(*dialog);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

namespace {

// The frame a window manager adds, known only once the window is shown:
// before that, room for a title bar and borders.
QMargins FrameOf(const QWidget& window) {
  if (window.isVisible()) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
  }
  return {8, 40, 8, 8};
}

QRect AvailableArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen->availableGeometry();
}

}  // namespace

void CentreOnScreen(QWidget& window) {
  const QRect area = AvailableArea(window);
  window.move(area.center() - window.rect().center());
  KeepOnScreen(window);
}

void KeepOnScreen(QWidget& window) {
  const QMargins frame = FrameOf(window);
  const QRect area = AvailableArea(window).marginsRemoved(frame);
  const QSize size = window.size().boundedTo(area.size()).expandedTo(window.minimumSize());
  if (size != window.size()) window.resize(size);
  // pos() is the frame's corner; the area is the inside's.
  const QPoint inside = window.pos() + QPoint(frame.left(), frame.top());
  const int x =
      std::clamp(inside.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width()));
  const int y =
      std::clamp(inside.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
  window.move(x - frame.left(), y - frame.top());
}

QFont WindowFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  return font;
}
