/*
 * Turns text into strips of a page, each with its marks placed from the strip's own top, so that
 * pages can be built by moving strips down with Append. A SheetStyle comes first: its fonts and
 * spaces, measured for one device, feed the functions after it. WrapText decides where lines
 * break, and AddLines and AddColumns make a block of each resulting line. Blocks are appended to
 * the caller's vector in reading order, and keep_with_next ties together those that a page break
 * must not part.
 */
#include "ui/SheetBlocks.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextLayout>
#include <algorithm>

namespace {

QFont SheetFont(const char* family, qreal points, QFont::Weight weight = QFont::Normal,
                bool italic = false) {
  QFont font(QString::fromLatin1(family));
  font.setPointSizeF(points);
  font.setWeight(weight);
  font.setItalic(italic);
  // Glyphs as designed, so that what is measured is what any printer prints.
  font.setHintingPreference(QFont::PreferNoHinting);
  // Any letter spacing turns ligatures off: a PDF's "fi" would otherwise be
  // one character, which copying and searching the text do not find.
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
  return font;
}

// Control characters would end a line or show as boxes; as blanks they
// keep the words apart.
QString Printable(QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
  }
  return text;
}

QString WithoutTrailingBlanks(QString text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

}  // namespace

void PageMarks::Append(const PageMarks& other, qreal dy) {
  // The loops copy each mark, so other stays unmoved and can be appended again at another height.
  // It must not be this same object, since push_back would grow the vector being walked.
  for (PageFill fill : other.fills) {
    fill.rect.translate(0, dy);
    fills.push_back(fill);
  }
  for (PageRule rule : other.rules) {
    rule.line.translate(0, dy);
    rules.push_back(rule);
  }
  for (PageText text : other.texts) {
    text.baseline.ry() += dy;
    texts.push_back(std::move(text));
  }
}

SheetStyle::SheetStyle(qreal body_points, const QPaintDevice& device)
    : device(&device),
      dots_per_point(device.logicalDpiY() / 72.0),
      name(SheetFont("DejaVu Serif", body_points * 2.0, QFont::Bold)),
      identity(SheetFont("DejaVu Sans", body_points * 1.15)),
      subtitle(SheetFont("DejaVu Sans", body_points * 0.95)),
      section(SheetFont("DejaVu Sans", body_points * 0.85, QFont::Bold)),
      body(SheetFont("DejaVu Sans", body_points)),
      strong(SheetFont("DejaVu Sans", body_points, QFont::Bold)),
      caption(SheetFont("DejaVu Sans", body_points * 0.7)),
      figure(SheetFont("DejaVu Sans", body_points * 1.2, QFont::Bold)),
      small(SheetFont("DejaVu Sans", body_points * 0.75, QFont::Normal, true)),
      ink(0x1a, 0x1a, 0x1a),
      muted(0x5c, 0x5c, 0x5c),
      accent(0x7a, 0x24, 0x18),
      rule(0x99, 0x99, 0x99),
      shade(0xec, 0xe6, 0xda),
      line(QFontMetricsF(body, &device).lineSpacing()),
      section_space(line * 0.9) {}

QStringList WrapText(const QString& text, const QFont& font, qreal width,
                     const QPaintDevice& device, qreal indent) {
  const QString printable = Printable(text);
  // Returning one empty line means AddLines adds at least one block, which AddSectionTitle relies
  // on when it takes blocks.back().
  if (printable.trimmed().isEmpty()) return {QString()};
  QTextLayout layout(printable, font, &device);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width must be set before the line's start and length are read, as it decides how much
    // text the line takes. With width 300 and indent 20 the first line gets 300 and the others
    // 280.
    line.setLineWidth(std::max<qreal>(lines.isEmpty() ? width : width - indent, 1));
    // The layout counts the blank at a break as part of the line; left in, it would shift
    // right-aligned text away from the edge.
    lines << WithoutTrailingBlanks(printable.mid(line.textStart(), line.textLength()));
  }
  layout.endLayout();
  return lines;
}

void AddLines(std::vector<SheetBlock>& blocks, const QString& text, const QFont& font,
              const QColor& color, qreal width, qreal space_before, const SheetStyle& style,
              bool keep_together, Qt::Alignment alignment) {
  const QFontMetricsF metrics(font, style.device);
  const QStringList lines = WrapText(text, font, width, *style.device);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    SheetBlock block;
    block.height = metrics.lineSpacing();
    block.space_before = i == 0 ? space_before : 0;
    // The last line is left free; a caller that wants it tied to what follows sets the flag
    // itself.
    block.keep_with_next = keep_together && i + 1 < lines.size();
    qreal x = 0;
    if (alignment & Qt::AlignRight) {
      x = std::max<qreal>(0, width - metrics.horizontalAdvance(lines[i]));
    }
    block.marks.texts.push_back({QPointF(x, metrics.ascent()), lines[i], font, color});
    blocks.push_back(std::move(block));
  }
}

void AddSectionTitle(std::vector<SheetBlock>& blocks, const QString& title, qreal width,
                     const SheetStyle& style) {
  AddLines(blocks, title.toUpper(), style.section, style.accent, width, style.section_space, style,
           true);
  SheetBlock& last = blocks.back();
  const qreal thickness = style.Points(0.6);
  const qreal rule_y = last.height + style.line * 0.1;
  last.marks.rules.push_back({QLineF(0, rule_y, width, rule_y), thickness, style.accent});
  last.height = rule_y + thickness / 2 + style.line * 0.3;
  last.keep_with_next = true;
}

void AddColumns(std::vector<SheetBlock>& blocks, const QStringList& entries, qreal width,
                const SheetStyle& style) {
  if (entries.isEmpty()) return;
  const qreal gutter = style.line * 1.5;
  const qreal indent = style.line;  // of an entry's further lines
  struct Arrangement {
    qsizetype rows = 0;
    qreal column_width = 0;
    std::vector<QStringList> wrapped;  // each entry's lines
    qsizetype lines = 0;
    // Entries run down the columns: 7 entries in 3 columns make 3 rows, and row 1 holds entries 1
    // and 4, while index 7 is past the end and skipped. The tallest entry sets the row's height.
    qsizetype LinesOfRow(qsizetype row, int columns) const {
      qsizetype most = 0;
      for (int column = 0; column < columns; ++column) {
        const qsizetype entry = column * rows + row;
        if (entry < static_cast<qsizetype>(wrapped.size()))
          most = std::max(most, wrapped[entry].size());
      }
      return most;
    }
  };
  const auto arrange = [&](int columns) {
    Arrangement a;
    a.rows = (entries.size() + columns - 1) / columns;
    // Width 300 with a gutter of 15 gives three columns of 90 or two of 142.5.
    a.column_width = (width - gutter * (columns - 1)) / columns;
    for (const QString& entry : entries) {
      a.wrapped.push_back(WrapText(entry, style.body, a.column_width, *style.device, indent));
    }
    for (qsizetype row = 0; row < a.rows; ++row) a.lines += a.LinesOfRow(row, columns);
    return a;
  };
  const Arrangement three = arrange(3);
  const Arrangement two = arrange(2);
  // A tie goes to three columns. Six entries take 2 rows in three columns and 3 rows in two, so
  // two columns win only if the narrower ones wrap enough to need more than 3 lines.
  const int columns = two.lines < three.lines ? 2 : 3;
  const Arrangement& chosen = columns == 2 ? two : three;

  const QFontMetricsF metrics(style.body, style.device);
  for (qsizetype row = 0; row < chosen.rows; ++row) {
    const qsizetype lines = chosen.LinesOfRow(row, columns);
    for (qsizetype line = 0; line < lines; ++line) {
      SheetBlock block;
      block.height = metrics.lineSpacing();
      block.keep_with_next = line + 1 < lines;
      for (int column = 0; column < columns; ++column) {
        const qsizetype entry = column * chosen.rows + row;
        if (entry >= static_cast<qsizetype>(chosen.wrapped.size())) continue;
        const QStringList& entry_lines = chosen.wrapped[entry];
        if (line >= entry_lines.size()) continue;
        // WrapText already narrowed the further lines by this indent, so shifting them keeps them
        // inside their column.
        const qreal x = column * (chosen.column_width + gutter) + (line > 0 ? indent : 0);
        block.marks.texts.push_back(
            {QPointF(x, metrics.ascent()), entry_lines[line], style.body, style.ink});
      }
      blocks.push_back(std::move(block));
    }
  }
}

SheetBlock NoteLine(qreal width, const SheetStyle& style) {
  SheetBlock line;
  line.height = style.line * 1.8;
  const qreal thickness = style.Points(0.5);
  // Raised by half its thickness, the rule stays within the block. LayOutSheet divides the room
  // left by this height, so any space above the line belongs in height, not in space_before.
  const qreal y = line.height - thickness / 2;
  line.marks.rules.push_back({QLineF(0, y, width, y), thickness, style.rule});
  return line;
}
