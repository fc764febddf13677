/*
 * Builds two tables of the character sheet as blocks of marks: fills, rules and texts placed from
 * the block's own top left corner, with nothing painted here. Both functions first measure their
 * text with the device's fonts to settle column widths and row heights, then place texts and rules
 * from those numbers. PutInCell centres single lines for both, and AddFrame closes each table with
 * an outline inside the block. The marks must be painted on a device with the same metrics, or the
 * texts drift from their cells.
 */
#include "ui/SheetTables.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>

namespace {

// Text in cell: on one line, centred, set smaller when it is too wide.
void PutInCell(PageMarks& marks, const QString& text, QFont font, const QColor& color,
               const QRectF& cell, qreal padding, const QPaintDevice& device) {
  // The floor of 1 keeps the point size worked out below above zero even when the cell is narrower
  // than its padding.
  const qreal room = std::max<qreal>(cell.width() - 2 * padding, 1);
  const qreal natural = QFontMetricsF(font, &device).horizontalAdvance(text);
  // Text 50 wide with room for 40 goes from 10 points to 10 * 40 / 50 * 0.98 = 7.84. The 2 percent
  // held back allows for widths that do not shrink exactly with the size.
  if (natural > room) font.setPointSizeF(font.pointSizeF() * room / natural * 0.98);
  const QFontMetricsF metrics(font, &device);
  const qreal x = cell.left() + (cell.width() - metrics.horizontalAdvance(text)) / 2;
  const qreal y = cell.top() + (cell.height() - metrics.ascent() - metrics.descent()) / 2;
  // Text is drawn from its baseline, so the ascent is added to the top of the centred line.
  marks.texts.push_back({QPointF(x, y + metrics.ascent()), text, font, color});
}

// The edges of a frame of pen width inside rect, so that no stroke leaves it.
void AddFrame(PageMarks& marks, const QRectF& rect, qreal width, const QColor& color) {
  // A stroke lies half on each side of its line: inset by 1, a pen of 2 covers 0 to 2.
  const QRectF inner = rect.adjusted(width / 2, width / 2, -width / 2, -width / 2);
  marks.rules.push_back({QLineF(inner.topLeft(), inner.topRight()), width, color});
  marks.rules.push_back({QLineF(inner.bottomLeft(), inner.bottomRight()), width, color});
  marks.rules.push_back({QLineF(inner.topLeft(), inner.bottomLeft()), width, color});
  marks.rules.push_back({QLineF(inner.topRight(), inner.bottomRight()), width, color});
}

}  // namespace

SheetBlock ProfileTable(const SheetContent& content, qreal width, const SheetStyle& style) {
  const QPaintDevice& device = *style.device;
  const QFontMetricsF strong(style.strong, &device);
  const qreal padding = style.line * 0.3;
  qreal label_width = 0;
  for (const SheetProfileRow& row : content.profile) {
    label_width = std::max(label_width, strong.horizontalAdvance(row.label));
  }
  // However long a label is, three quarters of the width stay for the figures; PutInCell shrinks
  // the label instead.
  label_width = std::min(label_width + 4 * padding, width / 4);
  // The header must not be empty. Width 500 with labels 100 wide and 10 headings gives cells of
  // 40.
  const qreal cell_width =
      (width - label_width) / static_cast<qreal>(content.profile_header.size());
  const qreal row_height = strong.lineSpacing() + 2 * padding;
  // Column 0 holds the labels and row 0 the header, so callers add one to both data indices.
  const auto cell = [&](std::size_t column, std::size_t row) {
    const qreal x = column == 0 ? 0 : label_width + static_cast<qreal>(column - 1) * cell_width;
    return QRectF(x, static_cast<qreal>(row) * row_height, column == 0 ? label_width : cell_width,
                  row_height);
  };

  SheetBlock table;
  table.height = row_height * static_cast<qreal>(content.profile.size() + 1);
  PageMarks& marks = table.marks;
  marks.fills.push_back({QRectF(0, 0, width, row_height), style.shade});
  for (std::size_t i = 0; i < content.profile_header.size(); ++i) {
    PutInCell(marks, content.profile_header[i], style.strong, style.ink, cell(i + 1, 0), padding,
              device);
  }
  for (std::size_t r = 0; r < content.profile.size(); ++r) {
    const SheetProfileRow& row = content.profile[r];
    const bool last = r + 1 == content.profile.size();  // the current profile, set bold
    const QRectF label = cell(0, r + 1);
    PutInCell(marks, row.label, style.strong, style.ink, label, padding, device);
    // A row must have no more values than there are headings, or the extra cells land right of the
    // table.
    for (std::size_t i = 0; i < row.values.size(); ++i) {
      PutInCell(marks, row.values[i], last ? style.strong : style.body, style.ink,
                cell(i + 1, r + 1), padding, device);
    }
  }

  const qreal thin = style.Points(0.4);
  const qreal thick = style.Points(0.9);
  for (std::size_t r = 1; r <= content.profile.size(); ++r) {
    const qreal y = static_cast<qreal>(r) * row_height;
    marks.rules.push_back(
        {QLineF(0, y, width, y), r == 1 ? thick : thin, r == 1 ? style.ink : style.rule});
  }
  for (std::size_t column = 1; column <= content.profile_header.size(); ++column) {
    const qreal x = cell(column, 0).left();
    marks.rules.push_back({QLineF(x, 0, x, table.height), thin, style.rule});
  }
  AddFrame(marks, QRectF(0, 0, width, table.height), thick, style.ink);
  return table;
}

SheetBlock FactStrip(const std::vector<SheetFact>& facts, qreal width, const SheetStyle& style) {
  SheetBlock strip;
  // Leaving here also keeps the divisions by count below from dividing by zero.
  if (facts.empty()) return strip;
  const QPaintDevice& device = *style.device;
  const QFontMetricsF caption(style.caption, &device);
  const QFontMetricsF figure(style.figure, &device);
  const qreal padding = style.line * 0.35;
  const qreal count = static_cast<qreal>(facts.size());

  // Each cell as wide as its caption or value, the room left shared out; on a
  // page too narrow for that, cells alike and captions wrapped.
  std::vector<qreal> widths;
  qreal natural = 0;
  for (const SheetFact& fact : facts) {
    widths.push_back(std::max(caption.horizontalAdvance(fact.caption.toUpper()),
                              figure.horizontalAdvance(fact.value)) +
                     2 * padding);
    natural += widths.back();
  }
  for (qreal& cell_width : widths) {
    // Either way the widths add up to width. Natural widths 60, 80 and 100 on a page of 300 each
    // gain 20; on a page of 210 each cell becomes 70.
    cell_width = natural <= width ? cell_width + (width - natural) / count : width / count;
  }
  std::vector<QStringList> captions;
  // The tallest caption sets the height for all cells, so the values stand on one level.
  qsizetype caption_lines = 1;
  for (std::size_t i = 0; i < facts.size(); ++i) {
    captions.push_back(
        WrapText(facts[i].caption.toUpper(), style.caption, widths[i] - 2 * padding, device));
    caption_lines = std::max(caption_lines, captions.back().size());
  }
  const qreal captions_height = caption.lineSpacing() * static_cast<qreal>(caption_lines);
  strip.height = padding + captions_height + figure.lineSpacing() + padding;

  const qreal thin = style.Points(0.4);
  qreal x = 0;
  for (std::size_t i = 0; i < facts.size(); ++i) {
    const QStringList& lines = captions[i];
    for (qsizetype l = 0; l < lines.size(); ++l) {
      const qreal line_x = x + (widths[i] - caption.horizontalAdvance(lines[l])) / 2;
      const qreal line_y =
          padding + caption.ascent() + caption.lineSpacing() * static_cast<qreal>(l);
      strip.marks.texts.push_back({QPointF(line_x, line_y), lines[l], style.caption, style.muted});
    }
    PutInCell(strip.marks, facts[i].value, style.figure, style.ink,
              QRectF(x, padding + captions_height, widths[i], figure.lineSpacing()), padding,
              device);
    // The first cell's left edge is left to the frame.
    if (i > 0) strip.marks.rules.push_back({QLineF(x, 0, x, strip.height), thin, style.rule});
    x += widths[i];
  }
  AddFrame(strip.marks, QRectF(0, 0, width, strip.height), style.Points(0.9), style.ink);
  return strip;
}
