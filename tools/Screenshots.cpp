// Drives the program's windows as a user would and saves a picture of each:
// the main window with a character, the creation dialog, the advancement
// dialog, and the main window with the advancement dialog in front of it, as
// the screen shows them; and the first page of a character's printed sheet,
// through pdftoppm. Run through tools/screenshots, which starts it under
// Xvfb with a window manager.

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <iostream>

#include "model/Dice.h"
#include "ui/Chargen.h"
#include "ui/Chargen2.h"
#include "ui/Chargent3.h"
#include "ui/Prompter.h"
#include "ui/SheetPrinting.h"

namespace {

bool Save(QWidget& window, const std::filesystem::path& file) {
  QTest::qWait(200);  // let the window paint
  if (!window.grab().save(QString::fromStdString(file.string()))) {
    std::cerr << "could not write " << file << "\n";
    return false;
  }
  std::cout << file.string() << "\n";
  return true;
}

// What the screen shows where window and its frame are.
bool SaveScreen(QWidget& window, const std::filesystem::path& file) {
  QTest::qWait(500);  // let the window manager place and paint everything
  const QRect frame = window.frameGeometry().adjusted(-40, -40, 40, 40);
  const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(
      0, frame.x(), frame.y(), frame.width(), frame.height());
  if (!picture.save(QString::fromStdString(file.string()))) {
    std::cerr << "could not write " << file << "\n";
    return false;
  }
  std::cout << file.string() << "\n";
  return true;
}

// The first page of character's printed sheet (on A4), as Export PDF writes
// it, rendered by pdftoppm at 60 dots per inch.
bool SavePrintedSheet(const chargen::Character& character, const std::filesystem::path& file) {
  QTemporaryDir scratch;
  const QString pdf = scratch.filePath(QStringLiteral("sheet.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageSize(QPageSize(QPageSize::A4));
  std::filesystem::path stem = file;
  stem.replace_extension();  // pdftoppm adds .png
  QProcess render;
  if (scratch.isValid() && PrintSheets(printer, {character})) {
    render.start(QStringLiteral("pdftoppm"),
                 {"-png", "-r", "60", "-singlefile", pdf, QString::fromStdString(stem.string())});
  }
  QImage page;
  if (!render.waitForFinished(60000) || render.exitCode() != 0 ||
      !page.load(QString::fromStdString(file.string()))) {
    std::cerr << "could not write " << file << " (pdftoppm: run scripts/install-deps)\n";
    return false;
  }
  // The paper's edge, which a white page on a white background would hide.
  QPainter painter(&page);
  painter.setPen(QColor(0xb0, 0xb0, 0xb0));
  painter.drawRect(page.rect().adjusted(0, 0, -1, -1));
  painter.end();
  if (!page.save(QString::fromStdString(file.string()))) {
    std::cerr << "could not write " << file << "\n";
    return false;
  }
  std::cout << file.string() << "\n";
  return true;
}

void Pick(QComboBox* box, const QString& text) {
  box->setCurrentIndex(box->findText(text));
  emit box->textActivated(text);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 3) {
    std::cerr << "usage: chargen_screenshots DATA_FOLDER PICTURE_FOLDER\n";
    return 2;
  }
  std::filesystem::current_path(argv[1]);
  const std::filesystem::path pictures = argv[2];
  TForm1 main(std::make_unique<chargen::SeededDice>(12), std::make_unique<DialogPrompter>());
  main.show();
  if (!QTest::qWaitForWindowExposed(&main)) return 1;

  main.NewButtonClick();
  TForm2& creation = main.Form2();
  Pick(creation.findChild<QComboBox*>("RaceBox"), "Dwarf");
  Pick(creation.findChild<QComboBox*>("ClassBox"), "Rogue");
  Pick(creation.findChild<QComboBox*>("CareerBox"), "Thief");
  bool saved = Save(creation, pictures / "creation-dialog.png");
  creation.findChild<QPushButton*>("RunButton")->click();
  saved = Save(main, pictures / "main-window.png") && saved;

  main.AdvanceButtonClick();
  saved = Save(main.Form3(), pictures / "advancement-dialog.png") && saved;
  // The character stays readable behind the dialog, which stays in front.
  main.activateWindow();
  saved = SaveScreen(main, pictures / "dialog-over-main-window.png") && saved;
  main.Form3().close();

  // A party of three, the second of them shown.
  for (const char* race : {"Elf", "Human"}) {
    main.NewButtonClick();
    Pick(creation.findChild<QComboBox*>("RaceBox"), race);
    Pick(creation.findChild<QComboBox*>("ClassBox"), "Random");
    creation.findChild<QPushButton*>("RunButton")->click();
  }
  main.ShowMember(1);
  saved = Save(main, pictures / "party.png") && saved;
  saved = SavePrintedSheet(main.Character(), pictures / "printed-sheet.png") && saved;

  // Made larger, the window shows the whole description, career path and
  // exits too.
  main.resize(main.size() + QSize(120, 300));
  QApplication::processEvents();
  saved = Save(main, pictures / "larger-window.png") && saved;
  return saved ? 0 : 1;
}
