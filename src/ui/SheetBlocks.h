#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPaintDevice;

// The pieces the printed sheet is stacked from: strips of the page (a line of
// text, a row of columns, a table), each laid out from its own top in the
// printing device's units, that the pages then stack one under the other.

// What is drawn on a page, from the printable area's top left.
struct PageText {
  QPointF baseline;  // where the text's first character starts, on its baseline
  QString text;
  QFont font;
  QColor color;
};
struct PageRule {
  QLineF line;
  qreal width = 0;
  QColor color;
};
struct PageFill {
  QRectF rect;
  QColor color;
};
struct PageMarks {
  std::vector<PageFill> fills;  // drawn first, under the rules and texts
  std::vector<PageRule> rules;
  std::vector<PageText> texts;

  // Adds other's marks moved down by dy.
  void Append(const PageMarks& other, qreal dy);
};

// A strip of the page. A page never breaks inside one; a block that keeps
// with the next (a heading, a line of an entry that goes on) goes to a new
// page with it when both do not fit.
struct SheetBlock {
  qreal height = 0;
  qreal space_before = 0;  // dropped at the top of a page
  bool keep_with_next = false;
  PageMarks marks;
};

// The fonts, colours and spaces of the sheet for one size of its body text,
// in the units of the device it is measured for.
struct SheetStyle {
  // REQUIRES: device outlives the style.
  SheetStyle(qreal body_points, const QPaintDevice& device);

  const QPaintDevice* device;
  qreal dots_per_point;
  QFont name, identity, subtitle, section, body, strong, caption, figure, small;
  QColor ink, muted, accent, rule, shade;
  qreal line;           // the body's line spacing, the unit of the sheet's spaces
  qreal section_space;  // above each section

  qreal Points(qreal points) const { return points * dots_per_point; }
};

// The lines text wraps to in width, breaking between words, or inside a word
// too long for a line; continuation lines are indent narrower. No line is
// wider than its room. An empty text is one empty line.
QStringList WrapText(const QString& text, const QFont& font, qreal width,
                     const QPaintDevice& device, qreal indent = 0);

// Text wrapped to width, a block per line, in font and colour, aligned left
// (or right); the first line has space_before above it.
void AddLines(std::vector<SheetBlock>& blocks, const QString& text, const QFont& font,
              const QColor& color, qreal width, qreal space_before, const SheetStyle& style,
              bool keep_together = false, Qt::Alignment alignment = Qt::AlignLeft);

// A section's title over a rule the width of the page; it keeps with what
// follows.
void AddSectionTitle(std::vector<SheetBlock>& blocks, const QString& title, qreal width,
                     const SheetStyle& style);

// Entries in two or three balanced columns (whichever takes fewer lines),
// filled down each column in turn; an entry too long for its column wraps,
// its lines indented and kept together. A block per line across the columns.
void AddColumns(std::vector<SheetBlock>& blocks, const QStringList& entries, qreal width,
                const SheetStyle& style);

// An empty ruled line to write on.
SheetBlock NoteLine(qreal width, const SheetStyle& style);
