#include "ui/SheetPrinting.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <algorithm>

#include "sheet/CharacterSheet.h"
#include "ui/Controls.h"

namespace {

// The sheet's sizes from the largest that a page holds whole down to the
// smallest still read with ease; below that the sheet takes more pages.
constexpr double kLargestPoints = 11.0;
constexpr double kSmallestPoints = 7.0;

QStringList SheetLines(const chargen::Character& character) {
  QString text = ToQt(chargen::FormatSheet(character));
  text.remove(QLatin1Char('\r'));
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text.split(QLatin1Char('\n'));
}

QFont SheetFont(double points) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(points);
  return font;
}

}  // namespace

namespace {

// The character's sheet from the top of the page painter is on, in the
// largest size that fits it whole, else over as many pages as it takes.
void PaintSheet(QPrinter& printer, QPainter& painter, const chargen::Character& character) {
  const QStringList lines = SheetLines(character);
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QRectF area(0, 0, page.width(), page.height());

  qsizetype longest = 1;
  for (const QString& line : lines) longest = std::max(longest, line.size());
  double points = kLargestPoints;
  for (; points > kSmallestPoints; points -= 0.5) {
    const QFontMetricsF metrics(SheetFont(points), &printer);
    if (metrics.lineSpacing() * static_cast<double>(lines.size()) <= area.height() &&
        metrics.horizontalAdvance(QLatin1Char('M')) * static_cast<double>(longest) <=
            area.width()) {
      break;
    }
  }
  const QFont font = SheetFont(points);
  painter.setFont(font);
  const QFontMetricsF metrics(font, &printer);
  double y = metrics.ascent();
  for (const QString& line : lines) {
    if (y + metrics.descent() > area.height()) {
      printer.newPage();
      y = metrics.ascent();
    }
    painter.drawText(QPointF(0, y), line);
    y += metrics.lineSpacing();
  }
}

}  // namespace

bool PrintSheets(QPrinter& printer, const std::vector<chargen::Character>& characters) {
  if (characters.empty()) return true;
  const chargen::Character& first = characters.front();
  printer.setDocName(characters.size() == 1 ? ToQt(first.Name + " - " + first.CareerPath[0])
                                            : QStringLiteral("Party of %1").arg(characters.size()));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (i > 0) printer.newPage();  // each character on a page of its own
    PaintSheet(printer, painter, characters[i]);
  }
  return painter.end();
}
