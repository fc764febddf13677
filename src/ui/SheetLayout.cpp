#include "ui/SheetLayout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <array>

#include "ui/SheetTables.h"

namespace {

// Body sizes, largest first; the sheet takes the first that fits.
constexpr std::array<qreal, 5> kBodyPoints = {10.0, 9.5, 9.0, 8.5, 8.0};
// Ruled lines for notes: always a few, more where the last page has room.
constexpr int kFewestNoteLines = 3;
constexpr int kMostNoteLines = 6;

// The names as one text, each name's blanks made unbreakable where the name
// fits a line, so that a line breaks between names rather than inside one.
QString Joined(const QStringList& names, const QString& separator, qreal width,
               const SheetStyle& style) {
  const QFontMetricsF metrics(style.body, style.device);
  QStringList kept;
  for (QString name : names) {
    if (metrics.horizontalAdvance(name) <= width) name.replace(QLatin1Char(' '), QChar::Nbsp);
    kept << name;
  }
  return kept.join(separator);
}

void AddHeading(std::vector<SheetBlock>& blocks, const SheetContent& content, qreal width,
                const SheetStyle& style) {
  AddLines(blocks, content.name, style.name, style.ink, width, 0, style, true);
  blocks.back().keep_with_next = true;
  AddLines(blocks, content.identity, style.identity, style.ink, width, style.line * 0.15, style,
           true);
  blocks.back().keep_with_next = true;
  AddLines(blocks, content.career_class, style.subtitle, style.muted, width, 0, style, true);
  SheetBlock& last = blocks.back();
  const qreal thickness = style.Points(1.2);
  const qreal rule_y = last.height + style.line * 0.3;
  last.marks.rules.push_back({QLineF(0, rule_y, width, rule_y), thickness, style.ink});
  last.height = rule_y + thickness / 2;
  last.keep_with_next = true;
}

// A list in columns under its title, or "none" under it.
void AddList(std::vector<SheetBlock>& blocks, const QString& title, const QStringList& entries,
             qreal width, const SheetStyle& style) {
  AddSectionTitle(blocks, title, width, style);
  if (entries.isEmpty()) {
    AddLines(blocks, QStringLiteral("none"), style.body, style.muted, width, 0, style);
  } else {
    AddColumns(blocks, entries, width, style);
  }
}

std::vector<SheetBlock> SheetBlocks(const SheetContent& content, qreal width,
                                    const SheetStyle& style, int note_lines) {
  std::vector<SheetBlock> blocks;
  AddHeading(blocks, content, width, style);
  SheetBlock table = ProfileTable(content, width, style);
  table.space_before = style.section_space;
  blocks.push_back(std::move(table));
  SheetBlock facts = FactStrip(content.facts, width, style);
  facts.space_before = style.line * 0.6;
  blocks.push_back(std::move(facts));

  AddSectionTitle(blocks, QStringLiteral("Career Path"), width, style);
  AddLines(blocks, Joined(content.career_path, QStringLiteral("\u00a0\u2192 "), width, style),
           style.body, style.ink, width, 0, style);
  AddList(blocks, QStringLiteral("Skills"), content.skills, width, style);
  AddList(blocks, QStringLiteral("Trappings"), content.trappings, width, style);
  AddSectionTitle(blocks, QStringLiteral("Career Exits"), width, style);
  AddLines(blocks, Joined(content.exits, QStringLiteral(", "), width, style), style.body, style.ink,
           width, 0, style);
  AddSectionTitle(blocks, QStringLiteral("Notes"), width, style);
  // The notes stay whole, and the footer with them.
  for (int i = 0; i < note_lines; ++i) {
    blocks.push_back(NoteLine(width, style));
    blocks.back().keep_with_next = true;
  }
  AddLines(blocks, content.footer, style.small, style.muted, width, style.line * 0.6, style, false,
           Qt::AlignRight);
  return blocks;
}

// What heads each page after the first: the name, on one line.
SheetBlock RunningHead(const SheetContent& content, qreal width, const SheetStyle& style) {
  const QFontMetricsF metrics(style.small, style.device);
  SheetBlock head;
  const QString text =
      metrics.elidedText(content.name + QStringLiteral(", continued"), Qt::ElideMiddle, width);
  head.marks.texts.push_back({QPointF(0, metrics.ascent()), text, style.small, style.muted});
  head.height = metrics.lineSpacing() + style.line * 0.8;
  return head;
}

struct Pages {
  std::vector<PageMarks> pages;
  qreal room_left = 0;  // below the last block of the last page
};

// The blocks stacked down pages of page_height. A block goes to a new page
// when it, with those it keeps with, would pass the page's foot; unless they
// would not fit on any page, when it alone decides.
Pages Paginate(const std::vector<SheetBlock>& blocks, qreal page_height, const SheetBlock& head) {
  Pages out;
  out.pages.emplace_back();
  qreal y = 0;
  bool page_empty = true;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const SheetBlock& block = blocks[i];
    qreal needed = block.height;
    for (std::size_t j = i; blocks[j].keep_with_next && j + 1 < blocks.size(); ++j) {
      needed += blocks[j + 1].space_before + blocks[j + 1].height;
    }
    if (needed > page_height - head.height) needed = block.height;
    qreal space = page_empty ? 0 : block.space_before;
    if (!page_empty && y + space + needed > page_height) {
      out.pages.emplace_back();
      out.pages.back().Append(head.marks, 0);
      y = head.height;
      space = 0;
    }
    y += space;
    out.pages.back().Append(block.marks, y);
    y += block.height;
    page_empty = false;
  }
  out.room_left = page_height - y;
  return out;
}

}  // namespace

std::vector<PageMarks> LayOutSheet(const SheetContent& content, QSizeF area,
                                   const QPaintDevice& device) {
  const auto lay_out = [&](qreal points, int note_lines) {
    const SheetStyle style(points, device);
    return Paginate(SheetBlocks(content, area.width(), style, note_lines), area.height(),
                    RunningHead(content, area.width(), style));
  };
  std::array<Pages, kBodyPoints.size()> tried;
  tried[0] = lay_out(kBodyPoints[0], kFewestNoteLines);
  std::size_t chosen = 0;
  if (tried[0].pages.size() > 1) {
    const std::size_t smallest = kBodyPoints.size() - 1;
    tried[smallest] = lay_out(kBodyPoints[smallest], kFewestNoteLines);
    const std::size_t fewest = tried[smallest].pages.size();
    while (tried[chosen].pages.size() > fewest) {
      if (++chosen < smallest) tried[chosen] = lay_out(kBodyPoints[chosen], kFewestNoteLines);
    }
  }

  const SheetStyle style(kBodyPoints[chosen], device);
  const qreal note_height = NoteLine(area.width(), style).height;
  const int more = std::min(kMostNoteLines - kFewestNoteLines,
                            static_cast<int>(tried[chosen].room_left / note_height));
  if (more <= 0) return tried[chosen].pages;
  return lay_out(kBodyPoints[chosen], kFewestNoteLines + more).pages;
}
