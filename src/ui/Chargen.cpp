#include "ui/Chargen.h"

#include <filesystem>

TForm1::TForm1(std::unique_ptr<chargen::Dice> dice, QWidget* parent)
    : QMainWindow(parent), dice_(std::move(dice)) {
  setObjectName("Form1");
  setWindowTitle("VRKL Character Generator v0.9");
  setFixedSize(633, 487);
  FormCreate();
}

void TForm1::FormCreate() {
  // Data files are read from the folder the program was started in.
  std::error_code error;
  program_.StartDirectory = std::filesystem::current_path(error).string();
}
