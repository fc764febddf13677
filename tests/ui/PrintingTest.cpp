// The printed sheet, read back from the PDF it makes with poppler's tools:
// what the page says, that every word is there, that no word comes within
// 15 mm of the paper's edges, and on how many pages.

#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <string>
#include <vector>

#include "PdfReading.h"
#include "support/SampleCharacter.h"
#include "support/ScratchFolder.h"
#include "ui/Controls.h"
#include "ui/SheetPrinting.h"

namespace {

using chargen::Character;
using chargen::testing::SampleCharacter;
using chargen::testing::SetCareers;
using chargen::testing::SetList;
using pdf_reading::Printed;

constexpr double kMarginPoints = 15.0 / 25.4 * 72.0;

// The characters printed as PDF on paper of size, and read back.
void PrintAndRead(const std::vector<Character>& characters, QPageSize::PageSizeId size,
                  const chargen::testing::ScratchFolder& scratch, Printed& out) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
      QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
    QFAIL("pdftotext or pdfinfo is missing: run scripts/install-deps");
  }
  const QString pdf = ToQt((scratch / "sheet.pdf").string());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageSize(QPageSize(size));
  QVERIFY(PrintSheets(printer, characters));
  pdf_reading::Read(pdf, out);
}

bool OnSomeLine(const std::vector<QStringList>& pages, const QString& text) {
  const QString wanted = text.simplified();
  for (const QStringList& lines : pages) {
    for (const QString& line : lines) {
      if (line.contains(wanted)) return true;
    }
  }
  return false;
}

// Every word inside the page, and 15 mm clear of each edge.
void CheckMargins(const Printed& printed) {
  QVERIFY(!printed.words.empty());
  const QRectF inside(kMarginPoints, kMarginPoints, printed.page_size.width() - 2 * kMarginPoints,
                      printed.page_size.height() - 2 * kMarginPoints);
  for (const Printed::Word& word : printed.words) {
    QVERIFY2(
        inside.contains(word.box),
        qPrintable(QStringLiteral("\"%1\" on page %2 at x %3..%4, y %5..%6 in a page of %7 x %8")
                       .arg(word.text)
                       .arg(word.page)
                       .arg(word.box.left())
                       .arg(word.box.right())
                       .arg(word.box.top())
                       .arg(word.box.bottom())
                       .arg(printed.page_size.width())
                       .arg(printed.page_size.height())));
  }
}

// Names of a kind, count in all, of the lengths such lists have; each is
// unique and no part of another.
std::vector<std::string> Names(const std::vector<std::string>& kinds, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    names.push_back(kinds[static_cast<std::size_t>(i) % kinds.size()] + " " +
                    QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')).toStdString());
  }
  return names;
}

// Karl with many careers, skills and trappings.
Character Seasoned(int careers, int skills, int trappings) {
  Character c = SampleCharacter();
  SetCareers(c, Names({"Watchman", "Mercenary Sergeant", "Pit Fighter", "Highway Guard",
                       "Ship's Navigator", "Brigand Captain", "Herbalist", "Bounty Hunter"},
                      careers));
  SetList(c.Skills, c.SkillCount,
          Names({"Dodging", "Street Fighting", "Reading and Writing", "Riding",
                 "Survival - Mountain", "First Aid", "Silent Move Rural", "Sing", "Trap Finding"},
                skills));
  SetList(c.Trappings, c.TrappingCount,
          Names({"Sword", "Leather Jerkin", "Lantern and Oil", "Rope - 10 yards", "Backpack",
                 "Mail Shirt", "Bow and Arrows", "Shield", "Scroll Case"},
                trappings));
  SetList(c.CareerExits, c.ExitCount, {"Mercenary  WAR", "Outlaw  ROG", "Scout  RAN"});
  return c;
}

}  // namespace

class PrintingTest : public QObject {
  Q_OBJECT

 private:
  chargen::testing::ScratchFolder scratch_{"chargen-printing"};

  // Every career, skill and trapping of c on some line of the PDF.
  static void CheckEveryName(const Character& c, const Printed& printed) {
    const struct {
      const chargen::NumberedList& list;
      int count;
    } lists[] = {
        {c.CareerPath, c.CareerCount}, {c.Skills, c.SkillCount}, {c.Trappings, c.TrappingCount}};
    for (const auto& [list, count] : lists) {
      for (int i = 1; i <= count; ++i) {
        QVERIFY2(OnSomeLine(printed.page_lines, ToQt(list[i])),
                 qPrintable("missing from the PDF: " + ToQt(list[i])));
      }
    }
  }

 private slots:
  // A seasoned character of 20 careers, 40 skills and 40 trappings takes one
  // page, on either paper, every word in it and inside the margins.
  void aSeasonedCharacterFitsOnePage_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("A4") << static_cast<int>(QPageSize::A4) << QSizeF(595.276, 841.89);
    QTest::newRow("Letter") << static_cast<int>(QPageSize::Letter) << QSizeF(612, 792);
  }
  void aSeasonedCharacterFitsOnePage() {
    QFETCH(int, size);
    QFETCH(QSizeF, points);
    const Character c = Seasoned(20, 40, 40);
    Printed printed;
    PrintAndRead({c}, static_cast<QPageSize::PageSizeId>(size), scratch_, printed);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(printed.pages, 1);
    QVERIFY(qAbs(printed.page_size.width() - points.width()) < 1);
    QVERIFY(qAbs(printed.page_size.height() - points.height()) < 1);
    CheckEveryName(c, printed);
    CheckMargins(printed);
  }

  // One of 60 careers, 120 skills and 120 trappings goes on over more pages,
  // losing nothing, each page headed by the name.
  void aLongerOneGoesOnToMorePages_data() { aSeasonedCharacterFitsOnePage_data(); }
  void aLongerOneGoesOnToMorePages() {
    QFETCH(int, size);
    const Character c = Seasoned(60, 120, 120);
    Printed printed;
    PrintAndRead({c}, static_cast<QPageSize::PageSizeId>(size), scratch_, printed);
    if (QTest::currentTestFailed()) return;
    QVERIFY(printed.pages >= 2);
    QCOMPARE(static_cast<int>(printed.page_lines.size()), printed.pages);
    CheckEveryName(c, printed);
    CheckMargins(printed);
    const QStringList titles = {"CAREER PATH", "SKILLS", "TRAPPINGS", "CAREER EXITS", "NOTES"};
    for (std::size_t page = 0; page < printed.page_lines.size(); ++page) {
      if (page > 0) QCOMPARE(printed.page_lines[page].first(), QString("Karl, continued"));
      QVERIFY(!titles.contains(printed.page_lines[page].last()));  // a title keeps with its text
    }
    QVERIFY(OnSomeLine(printed.page_lines, "Scout"));  // the exits, last but the notes
  }

  // Texts too long for a line, with and without blanks, are wrapped and
  // broken inside the margins, every character of them kept.
  void breaksWhatIsTooLongForALine() {
    Character c = SampleCharacter();
    const std::string unbroken(300, 'x');
    std::string spoken;
    for (int i = 0; i < 40; ++i) spoken += "word" + std::to_string(i) + " ";
    c.Name = std::string(120, 'K');
    SetCareers(c, {"Watchman", "Ratcatcher" + std::string(150, 'r'), spoken});
    SetList(c.Skills, c.SkillCount, {unbroken});
    SetList(c.Trappings, c.TrappingCount, {spoken + "end"});
    Printed printed;
    PrintAndRead({c}, QPageSize::A4, scratch_, printed);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(printed.pages, 1);
    CheckMargins(printed);
    QString drawn = printed.raw;
    drawn.remove(QRegularExpression(R"(\s)"));
    for (const std::string& text : {c.Name, unbroken, spoken + "end", c.CareerPath[2]}) {
      QString wanted = ToQt(text);
      wanted.remove(' ');
      QVERIFY2(drawn.contains(wanted), text.c_str());
    }
  }

  // What the page says of a character: the heading, the profile with its
  // advances worked out afresh, the facts, the exits and the title.
  void showsTheRecord() {
    Character c = SampleCharacter("Mercenary");
    c.Name = "J\xfcrgen";  // Latin-1, as an old data file holds it
    c.Gender = "Male";
    c.Race = "Dwarf";
    SetCareers(c, {"Pit Fighter", "Mercenary"});
    c.CurrentProfile.WS += 10;
    c.CurrentProfile.W += 2;
    c.CurrentProfile.Fel += 5;
    c.Advances = {};  // stale: the page works them out
    c.MagickPoints = 7;
    c.MagickLevel = 1;
    c.GoldCrowns = 12;
    c.SilverShillings = 5;
    c.ExperienceUsed = 345;
    SetList(c.CareerExits, c.ExitCount, {"Mercenary Captain  WAR", "Outlaw  ROG"});
    Printed printed;
    PrintAndRead({c}, QPageSize::A4, scratch_, printed);
    if (QTest::currentTestFailed()) return;
    const QStringList& lines = printed.page_lines.front();
    QCOMPARE(lines[0], QString::fromUtf8("J\u00fcrgen"));
    QCOMPARE(lines[1], QString("Male Dwarf, Mercenary"));
    QCOMPARE(lines[2], QString("Initial career class: Warrior"));
    const QStringList expected = {
        "M WS BS S T W I A Dex Ld Int Cl WP Fel",
        "Initial 4 31 25 3 3 6 30 1 29 30 30 30 30 30",
        "Advances 0 10 0 0 0 2 0 0 0 0 0 0 0 5",
        "Current 4 41 25 3 3 8 30 1 29 30 30 30 30 35",
        "AGE FATE POINTS MAGICK POINTS MAGICK LEVEL GOLD CROWNS SILVER SHILLINGS EXPERIENCE USED",
        "20 2 7 1 12 5 345",
    };
    for (qsizetype i = 0; i < expected.size(); ++i) QCOMPARE(lines[3 + i], expected[i]);
    QVERIFY(lines.contains(QString::fromUtf8("Pit Fighter \u2192 Mercenary")));
    QVERIFY(lines.contains("Mercenary Captain, Outlaw"));
    QVERIFY(lines.contains("Dodging"));
    QVERIFY(lines.contains("Sword"));
    QVERIFY(printed.info.contains(QString::fromUtf8("J\u00fcrgen - Mercenary")));

    // No magick level at 0; a career whose exits are "nil" has none.
    c.MagickLevel = 0;
    SetList(c.CareerExits, c.ExitCount, {"nil"});
    Printed plain;
    PrintAndRead({c}, QPageSize::A4, scratch_, plain);
    if (QTest::currentTestFailed()) return;
    QVERIFY(plain.page_lines.front().contains(
        "AGE FATE POINTS MAGICK POINTS GOLD CROWNS SILVER SHILLINGS EXPERIENCE USED"));
    QVERIFY(!OnSomeLine(plain.page_lines, "nil"));
    const qsizetype exits = plain.page_lines.front().indexOf("CAREER EXITS");
    QVERIFY(exits > 0);
    QCOMPARE(plain.page_lines.front()[exits + 1], QString("none"));
  }

  // A party of three: a page each, each from its own page, and the document
  // named for the party.
  void printsAPartyAPageEach() {
    std::vector<Character> party = {SampleCharacter(), Seasoned(20, 40, 40), SampleCharacter()};
    party[0].Name = "Anna";
    party[2].Name = "Bruno";
    Printed printed;
    PrintAndRead(party, QPageSize::A4, scratch_, printed);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(printed.pages, 3);
    QCOMPARE(static_cast<int>(printed.page_lines.size()), 3);
    QCOMPARE(printed.page_lines[0].first(), QString("Anna"));
    QCOMPARE(printed.page_lines[1].first(), QString("Karl"));
    QCOMPARE(printed.page_lines[2].first(), QString("Bruno"));
    QVERIFY(printed.info.contains("Party of 3"));
    CheckMargins(printed);
  }
};

QTEST_MAIN(PrintingTest)
#include "PrintingTest.moc"
