/*
 * Recomputes each control's rectangle from its recorded place and the container's whole change
 * from the base size, not from where the last resize left it, so rounding errors cannot build up
 * over many resizes.
 */
#include "ui/Anchors.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

Anchors::Anchors(QWidget* container, QSize base)
    : QObject(container), container_(container), base_(base) {
  container->installEventFilter(this);
}

void Anchors::Add(QWidget* control, QRect place, Follow follow) {
  anchored_.push_back({control, place, follow});
  Place(anchored_.back(), container_->size());
}

void Anchors::Add(QWidget* control, Follow follow) {
  Add(control, control->geometry(), follow);
}

bool Anchors::eventFilter(QObject* watched, QEvent* event) {
  if (watched == container_ && event->type() == QEvent::Resize) PlaceAll(container_->size());
  return QObject::eventFilter(watched, event);
}

void Anchors::PlaceAll(QSize size) const {
  for (const Anchored& a : anchored_) Place(a, size);
}

void Anchors::Place(const Anchored& a, QSize size) const {
  const int wider = size.width() - base_.width();
  const int taller = size.height() - base_.height();
  // Halves round away from zero: a share of 0.5 turns a change of 5 into 3 and a change of -5 into
  // -3.
  const auto share = [](double part, int change) {
    return static_cast<int>(std::lround(part * change));
  };
  const int left = a.place.left() + share(a.follow.left, wider);
  const int top = a.place.top() + share(a.follow.top, taller);
  // Edges one past the control, so that equal shares move both alike.
  const int right = a.place.left() + a.place.width() + share(a.follow.right, wider);
  const int bottom = a.place.top() + a.place.height() + share(a.follow.bottom, taller);
  // Shrinking can carry the far edge past the near one; the size then stops at 0.
  a.control->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
}
