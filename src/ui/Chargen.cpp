#include "ui/Chargen.h"

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <cerrno>

#include "careers/CareerFiles.h"
#include "careers/IoError.h"
#include "sheet/CharacterSheet.h"
#include "ui/Chargen2.h"
#include "ui/Chargent3.h"
#include "ui/Controls.h"

namespace {

constexpr int kClientWidth = 625;  // the window less its frame and menu
constexpr int kClientHeight = 441;

constexpr std::array<const char*, 14> kColumnNames = {"M", "WS", "BS", "S", "T", "W", "I",
                                                      "A", "Dex", "Ld", "Int", "Cl", "WP", "Fel"};

QFrame* MakePanel(QWidget* parent, const char* name, QRect place, bool bevel = true) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setGeometry(place);
  if (bevel) panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return panel;
}

QFrame* MakeBevel(QWidget* parent, int number, QRect place, QFrame::Shape shape) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QStringLiteral("Bevel%1").arg(number));
  bevel->setGeometry(place);
  bevel->setFrameShape(shape);
  bevel->setFrameShadow(QFrame::Sunken);
  return bevel;
}

QPlainTextEdit* MakeTextBox(QWidget* parent, const char* name) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setGeometry(16, 15, 257, 163);
  box->setReadOnly(true);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setStyleSheet(QStringLiteral("QPlainTextEdit { background: silver; }"));
  box->viewport()->setCursor(Qt::ForbiddenCursor);
  return box;
}

QAction* MakeAction(QMenu* menu, const char* name, const QString& caption, bool checkable = false,
                    bool on = false) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setCheckable(checkable);
  action->setChecked(on);
  return action;
}

void ShowLines(QPlainTextEdit* box, const QStringList& lines) {
  box->clear();
  for (const QString& line : lines) box->appendPlainText(line);
}

void ScrollToTop(QPlainTextEdit* box) {
  box->moveCursor(QTextCursor::Start);
  box->verticalScrollBar()->setValue(0);
}

// A file name as the user sees it proposed, with no way into another folder.
QString SafeFileName(std::string name) {
  for (char& c : name) {
    if (c == '/' || c == '\\') c = '_';
  }
  return ToQt(name);
}

}  // namespace

TForm1::TForm1(std::unique_ptr<chargen::Dice> dice, std::unique_ptr<Prompter> prompter, QWidget* parent)
    : QMainWindow(parent), dice_(std::move(dice)), prompter_(std::move(prompter)) {
  setObjectName("Form1");
  setWindowTitle(ToQt(chargen::kWindowCaption));
  setFont(WindowFont());
  auto* client = new QWidget(this);
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  BuildStats();
  BuildTexts();
  BuildButtons();
  BuildMenu();
  setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  FormCreate();
  form2_ = std::make_unique<TForm2>(*this);
  form3_ = std::make_unique<TForm3>(*this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  std::error_code error;
  program_.StartDirectory = std::filesystem::current_path(error).string();
  files_ = std::make_unique<chargen::FolderFiles>(chargen::DataFolder(program_.StartDirectory, chargen::ProgramFolder()));
  last_save_folder_ = QDir::homePath();
}

void TForm1::BuildStats() {
  QFrame* stats = MakePanel(centralWidget(), "StatsPanel", {16, 16, 593, 161});
  name_panel_ = MakeLabel(stats, "NamePanel", kUnbornCharacter, {16, 16, 561, 25}, Qt::AlignCenter);
  name_panel_->setStyleSheet(QStringLiteral("QLabel { background: maroon; color: white; font-weight: bold; }"));
  name_panel_->setCursor(Qt::ForbiddenCursor);
  QLabel* header = MakeLabel(stats, "HeaderLabel",
                             QStringLiteral("  M      WS      BS       S        T       W        I         A      "
                                            "Dex     Ld       Int      Cl       WP     Fel"),
                             {24, 55, 542, 13});
  header->setStyleSheet(QStringLiteral("QLabel { color: maroon; }"));
  // The caption places its names with blanks; a little more room per blank
  // puts each over the middle of its column (within 3 pixels) in this font.
  QFont header_font = WindowFont();
  header_font.setBold(true);
  header_font.setWordSpacing(0.65);
  header->setFont(header_font);

  MakeBevel(stats, 1, {16, 48, 561, 97}, QFrame::Box);
  for (int i = 0; i < 3; ++i) MakeBevel(stats, 2 + i, {16, 72 + 24 * i, 561, 2}, QFrame::HLine);
  for (int k = 0; k <= 12; ++k) {
    MakeBevel(stats, k == 12 ? 18 : 5 + k, {56 + 40 * k, 48, 2, 97}, QFrame::VLine);
  }
  const std::array<const char*, 3> prefixes = {"", "Adv", "Cur"};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 14; ++column) {
      const QString name = QStringLiteral("%1%2Label").arg(prefixes[row], kColumnNames[column]);
      QLabel* label = MakeLabel(stats, name.toLatin1().constData(), QStringLiteral("0"),
                                {16 + 40 * column, 80 + 24 * row, 41, 13}, Qt::AlignCenter);
      if (row == 1) label->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
      stats_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = label;
    }
  }
}

void TForm1::BuildTexts() {
  QFrame* skills = MakePanel(centralWidget(), "SkillsPanel", {16, 192, 289, 193});
  skill_display_ = MakeTextBox(skills, "SkillDisplay");
  skill_display_->setFocusPolicy(Qt::NoFocus);  // Tab passes it by
  QFrame* description = MakePanel(centralWidget(), "DescriptionPanel", {320, 192, 289, 193});
  description->setCursor(Qt::ForbiddenCursor);
  description_display_ = MakeTextBox(description, "DescriptionDisplay");
}

void TForm1::BuildButtons() {
  QFrame* buttons = MakePanel(centralWidget(), "ButtonPanel", {0, 400, 625, 41}, false);
  new_button_ = new QPushButton(QStringLiteral("&New Character"), buttons);
  new_button_->setObjectName("NewButton");
  new_button_->setGeometry(8, 9, 137, 25);
  new_button_->setDefault(true);
  advance_button_ = new QPushButton(QStringLiteral("&Advance Character"), buttons);
  advance_button_->setObjectName("AdvanceButton");
  advance_button_->setGeometry(160, 9, 137, 25);
  advance_button_->setEnabled(false);
  auto* exit_button = new QPushButton(QStringLiteral("&Exit"), buttons);
  exit_button->setObjectName("ExitButton");
  exit_button->setGeometry(520, 9, 97, 25);
  connect(new_button_, &QPushButton::clicked, this, &TForm1::NewButtonClick);
  connect(advance_button_, &QPushButton::clicked, this, &TForm1::AdvanceButtonClick);
  connect(exit_button, &QPushButton::clicked, this, &TForm1::ExitButtonClick);
  // Enter presses the default button, as in a dialog.
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, [this] {
      if (!qobject_cast<QPushButton*>(focusWidget()) && new_button_->isEnabled()) new_button_->click();
    });
  }
}

void TForm1::BuildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName("File1");
  connect(MakeAction(file, "NewCharacter1", QStringLiteral("&New Character")), &QAction::triggered, this,
          &TForm1::NewButtonClick);
  save_character_ = MakeAction(file, "SaveCharacter1", QStringLiteral("&Save Character"));
  save_character_->setEnabled(false);
  connect(save_character_, &QAction::triggered, this, &TForm1::SaveClick);
  save_as_ = MakeAction(file, "SaveAs1", QStringLiteral("Save &As..."));
  save_as_->setEnabled(false);
  connect(save_as_, &QAction::triggered, this, &TForm1::SaveAsClick);
  QAction* exit = MakeAction(file, "Exit1", QStringLiteral("&Exit"));
  exit->setShortcut(QKeySequence(QStringLiteral("Alt+F4")));
  connect(exit, &QAction::triggered, this, &TForm1::ExitButtonClick);

  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  options->setObjectName("Options1");
  complete_initial_career_ =
      MakeAction(options, "CompleteInitialCareer1", QStringLiteral("Complete Initial Career"), true, true);
  aging_ = MakeAction(options, "Aging1", QStringLiteral("Aging Character"), true, true);
  starter_trappings_ = MakeAction(options, "StarterTrappings1", QStringLiteral("Starter Trappings"), true);
  keep_trappings_ = MakeAction(options, "KeepTrappings1", QStringLiteral("Keep Trappings"), true);
}

chargen::GenerationOptions TForm1::Options() const {
  chargen::GenerationOptions options;
  options.CompleteInitialCareer = complete_initial_career_->isChecked();
  options.AgingCharacter = aging_->isChecked();
  options.StarterTrappings = starter_trappings_->isChecked();
  options.KeepTrappings = keep_trappings_->isChecked();
  return options;
}

void TForm1::RefreshScreen() {
  const chargen::Character& c = character_;
  name_panel_->setText(ToQt(c.Name + ",  " + c.Gender + " " + c.Race + " " + c.CareerPath[0]));
  character_.Advances = chargen::Difference(c.CurrentProfile, c.InitialProfile);
  const std::array<const chargen::Profile*, 3> rows = {&c.InitialProfile, &c.Advances, &c.CurrentProfile};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < chargen::kProfileOrder.size(); ++column) {
      stats_[row][column]->setText(QString::number(rows[row]->*chargen::kProfileOrder[column].member));
    }
  }
  QStringList skills;
  for (int i = 1; i <= c.SkillCount; ++i) skills << ToQt(c.Skills[i]);
  ShowLines(skill_display_, skills);

  QStringList lines = {
      ToQt("Name: " + c.Name),
      ToQt("Gender: " + c.Gender),
      ToQt("Race: " + c.Race),
      ToQt("Career Class: " + c.CareerClass),
      ToQt("Current Career: " + c.CareerPath[0]),
      QString(),
      QStringLiteral("Age: %1").arg(c.Age),
      QString(),
      QStringLiteral("Fate Points: %1").arg(c.FatePoints),
      c.MagickPoints == 0 ? QStringLiteral("Magick Points: -") : QStringLiteral("Magick Points: %1").arg(c.MagickPoints),
      QString(),
      QStringLiteral("Gold Crowns: %1").arg(c.GoldCrowns),
      QStringLiteral("Silver Shillings: %1").arg(c.SilverShillings),
      QString(),
      QStringLiteral("Trappings:"),
  };
  for (int i = 1; i <= c.TrappingCount; ++i) lines << ToQt("  " + c.Trappings[i]);
  lines << QString() << QStringLiteral("Experience Points used: %1").arg(c.ExperienceUsed);
  ShowLines(description_display_, lines);
  ScrollToTop(description_display_);
  ScrollToTop(skill_display_);
}

void TForm1::CharacterGenerated() {
  if (complete_initial_career_->isChecked()) advance_button_->setEnabled(true);
  save_as_->setEnabled(true);
  save_character_->setEnabled(true);
}

void TForm1::ShowError(const chargen::CommandError& error) {
  QWidget* parent = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : this;
  prompter_->Error(parent, ToQt(error.Message() + "."));
}

void TForm1::NewButtonClick() {
  if (::chdir(program_.StartDirectory.c_str()) != 0) {
    ShowError(chargen::IoError::FromErrno(errno, program_.StartDirectory));
    return;
  }
  chargen::ResetCharacter(character_, program_);
  form2_->Open();
  setEnabled(false);
  advance_button_->setEnabled(false);
}

void TForm1::AdvanceButtonClick() {
  form3_->Open();
  setEnabled(false);
}

bool TForm1::SaveClick() {
  if (program_.SaveFileName.empty()) return SaveAsClick();
  try {
    chargen::SaveCharacter(character_, program_);
    return true;
  } catch (const chargen::CommandError& error) {
    ShowError(error);
    return false;
  }
}

bool TForm1::SaveAsClick() {
  const QString proposed = QDir(last_save_folder_).filePath(SafeFileName(chargen::ProposedSheetName(character_)));
  const std::optional<QString> chosen = prompter_->SaveFileName(this, proposed);
  if (!chosen) return false;  // cancelled: nothing changes
  if (QFileInfo::exists(*chosen) && !prompter_->ReplaceFile(this, *chosen)) return false;
  program_.SaveFileName = chosen->toStdString();
  last_save_folder_ = QFileInfo(*chosen).absolutePath();
  return SaveClick();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (name_panel_->text() == kUnbornCharacter) program_.Saved = true;
  if (!program_.Saved && !prompter_->ExitWithoutSave(this) && !SaveClick()) {
    event->ignore();  // the save was cancelled or failed: nothing is lost
    return;
  }
  form2_->hide();
  form3_->hide();
  event->accept();
}
