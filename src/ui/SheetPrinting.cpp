#include "ui/SheetPrinting.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <algorithm>

#include "ui/Controls.h"
#include "ui/SheetContent.h"
#include "ui/SheetLayout.h"

namespace {

// Printers clip close to the paper's edge; this much is safe on any of them.
constexpr qreal kMarginMillimetres = 18.0;

// Widens each margin the printer has to at least kMarginMillimetres; one the
// user made wider stays so.
void WidenMargins(QPrinter& printer) {
  const QMarginsF now = printer.pageLayout().margins(QPageLayout::Millimeter);
  const QMarginsF wide(
      std::max(now.left(), kMarginMillimetres), std::max(now.top(), kMarginMillimetres),
      std::max(now.right(), kMarginMillimetres), std::max(now.bottom(), kMarginMillimetres));
  printer.setPageMargins(wide, QPageLayout::Millimeter);
}

// Where the sheet goes, in the painter's coordinates: inside the printable
// area and kMarginMillimetres clear of the paper's edges, whatever margins
// the printer kept.
QRectF SheetArea(const QPrinter& printer) {
  const int resolution = printer.resolution();
  const QPageLayout layout = printer.pageLayout();
  const QRectF paper = layout.fullRectPixels(resolution);
  const QRectF printable = layout.paintRectPixels(resolution);
  const qreal inset = kMarginMillimetres / 25.4 * resolution;
  QRectF area = printable.intersected(paper.adjusted(inset, inset, -inset, -inset));
  if (!printer.fullPage()) area.translate(-printable.topLeft());
  return area;
}

void Paint(QPainter& painter, const PageMarks& marks, QPointF origin) {
  for (const PageFill& fill : marks.fills)
    painter.fillRect(fill.rect.translated(origin), fill.color);
  for (const PageRule& rule : marks.rules) {
    painter.setPen(QPen(rule.color, rule.width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(rule.line.translated(origin));
  }
  for (const PageText& text : marks.texts) {
    painter.setFont(text.font);
    painter.setPen(text.color);
    painter.drawText(text.baseline + origin, text.text);
  }
}

}  // namespace

bool PrintSheets(QPrinter& printer, const std::vector<chargen::Character>& characters) {
  if (characters.empty()) return true;
  const chargen::Character& first = characters.front();
  printer.setDocName(characters.size() == 1 ? ToQt(first.Name + " - " + first.CareerPath[0])
                                            : QStringLiteral("Party of %1").arg(characters.size()));
  WidenMargins(printer);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRectF area = SheetArea(printer);
  bool first_page = true;
  for (const chargen::Character& character : characters) {
    for (const PageMarks& page : LayOutSheet(ContentOf(character), area.size(), printer)) {
      if (!first_page) printer.newPage();  // each character starts a page, too
      first_page = false;
      Paint(painter, page, area.topLeft());
    }
  }
  return painter.end();
}
