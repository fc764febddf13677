#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// How a control follows its container as the window grows or shrinks: each
// edge moves by a share of the container's change of size (0 stays, 1 moves
// as far as the container's far edge, 0.5 half as far). A control whose two
// edges move alike keeps its size; one whose far edge moves more grows.
struct Follow {
  double left = 0, right = 0, top = 0, bottom = 0;
};

inline constexpr Follow kStays{};
inline constexpr Follow kGrowsWide{0, 1, 0, 0};
inline constexpr Follow kGrows{0, 1, 0, 1};
inline constexpr Follow kKeepsCentred{0.5, 0.5, 0, 0};
inline constexpr Follow kKeepsRight{1, 1, 0, 0};

// Places the controls of one container from their places at its first size,
// each by its Follow, whenever the container is resized: at the first size
// every control stands exactly where it was put.
class Anchors final : public QObject {
 public:
  // Watches container, whose controls' places are given for base.
  Anchors(QWidget* container, QSize base);

  // Puts control at place (for the base size) and keeps it there by follow.
  void Add(QWidget* control, QRect place, Follow follow);
  // Keeps control, already at its place, there by follow.
  void Add(QWidget* control, Follow follow);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Anchored {
    QWidget* control;
    QRect place;
    Follow follow;
  };
  void PlaceAll(QSize size) const;
  void Place(const Anchored& anchored, QSize size) const;

  QWidget* container_;
  QSize base_;
  std::vector<Anchored> anchored_;
};
