#pragma once

// A PDF read back with poppler's tools (pdfinfo, pdftotext), which
// scripts/install-deps installs: its pages, their text and the box of every
// word.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <vector>

namespace pdf_reading {

// A PDF as poppler reads it.
struct Printed {
  int pages = 0;
  QSizeF page_size;                     // in points
  QString info;                         // pdfinfo's report
  std::vector<QStringList> page_lines;  // each page's lines as laid out, blanks simplified
  QString raw;                          // the text in the order it was drawn
  struct Word {
    int page;
    QRectF box;  // in points from the page's top left
    QString text;
  };
  std::vector<Word> words;
};

// What program writes to its standard output; failing the test when it fails.
inline QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000) || process.exitCode() != 0) {
    QTest::qFail(qPrintable(program + " failed: " + process.readAllStandardError()), __FILE__,
                 __LINE__);
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// pdf as poppler reads it, into out; a tool that fails fails the test.
inline void Read(const QString& pdf, Printed& out) {
  out.info = Run("pdfinfo", {pdf});
  out.pages = QRegularExpression(R"(Pages:\s+(\d+))").match(out.info).captured(1).toInt();
  const QRegularExpressionMatch size =
      QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(out.info);
  out.page_size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());

  for (const QString& page : Run("pdftotext", {"-layout", pdf, "-"}).split('\f')) {
    QStringList lines;
    for (const QString& line : page.split('\n')) {
      if (!line.trimmed().isEmpty()) lines << line.simplified();
    }
    if (!lines.isEmpty()) out.page_lines.push_back(lines);
  }
  out.raw = Run("pdftotext", {"-raw", pdf, "-"});

  const QString boxes = Run("pdftotext", {"-bbox", pdf, "-"});
  static const QRegularExpression kTag(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  int page = 0;
  for (auto match = kTag.globalMatch(boxes); match.hasNext();) {
    const QRegularExpressionMatch tag = match.next();
    if (tag.captured(0) == "<page ") {
      ++page;
      continue;
    }
    const QPointF top_left(tag.captured(1).toDouble(), tag.captured(2).toDouble());
    const QPointF bottom_right(tag.captured(3).toDouble(), tag.captured(4).toDouble());
    out.words.push_back({page, QRectF(top_left, bottom_right), tag.captured(5)});
  }
}

}  // namespace pdf_reading
