#include "ui/Chargen.h"

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QPrinter>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <cerrno>

#include "careers/CareerFiles.h"
#include "model/Error.h"
#include "sheet/CharacterSheet.h"
#include "ui/Chargen2.h"
#include "ui/Chargent3.h"
#include "ui/Controls.h"
#include "ui/SheetPrinting.h"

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

// While a dialog is open the window is disabled, but the character must stay
// readable: the disabled colours are the enabled ones.
void KeepColoursWhenDisabled(QWidget* widget) {
  QPalette palette = widget->palette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    palette.setColor(QPalette::Disabled, r, palette.color(QPalette::Active, r));
  }
  widget->setPalette(palette);
}

// Where the window keeps what a user expects it to remember: the option
// check marks and the folder of the last save.
QSettings Settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VRKL"), QStringLiteral("chargen"));
}

const QString kLastSaveFolderKey = QStringLiteral("LastSaveFolder");

QAction* MakeAction(QMenu* menu, const char* name, const QString& caption, bool checkable = false,
                    bool on = false) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setCheckable(checkable);
  action->setChecked(on);
  return action;
}

QAction* MakeCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                     bool enabled = true) {
  QAction* action = MakeAction(menu, name, caption);
  action->setShortcut(shortcut);
  action->setEnabled(enabled);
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
  ShowState();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  std::error_code error;
  program_.StartDirectory = std::filesystem::current_path(error).string();
  files_ = std::make_unique<chargen::FolderFiles>(chargen::DataFolder(program_.StartDirectory, chargen::ProgramFolder()));
  last_save_folder_ = QDir::homePath();
  LoadSettings();
}

void TForm1::LoadSettings() {
  QSettings settings = Settings();
  for (QAction* option : {complete_initial_career_, aging_, starter_trappings_, keep_trappings_}) {
    option->setChecked(settings.value(option->objectName(), option->isChecked()).toBool());
    connect(option, &QAction::toggled, this, &TForm1::RememberOptions);
  }
  const QString folder = settings.value(kLastSaveFolderKey).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) last_save_folder_ = folder;
}

void TForm1::RememberOptions() const {
  QSettings settings = Settings();
  for (const QAction* option : {complete_initial_career_, aging_, starter_trappings_, keep_trappings_}) {
    settings.setValue(option->objectName(), option->isChecked());
  }
}

void TForm1::BuildStats() {
  QFrame* stats = MakePanel(centralWidget(), "StatsPanel", {16, 16, 593, 161});
  name_panel_ = MakeLabel(stats, "NamePanel", kUnbornCharacter, {16, 16, 561, 25}, Qt::AlignCenter);
  name_panel_->setStyleSheet(QStringLiteral("QLabel { background: maroon; color: white; font-weight: bold; }"));
  name_panel_->setCursor(Qt::ForbiddenCursor);
  KeepColoursWhenDisabled(stats);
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
  KeepColoursWhenDisabled(skill_display_);
  QFrame* description = MakePanel(centralWidget(), "DescriptionPanel", {320, 192, 289, 193});
  description->setCursor(Qt::ForbiddenCursor);
  description_display_ = MakeTextBox(description, "DescriptionDisplay");
  KeepColoursWhenDisabled(description_display_);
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
  // Enter presses the button that has the focus, and the default button
  // wherever else the focus is, as in a dialog.
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, [this] {
      auto* focused = qobject_cast<QPushButton*>(focusWidget());
      QPushButton* pressed = focused != nullptr ? focused : new_button_;
      if (pressed->isEnabled()) pressed->click();
    });
  }
}

void TForm1::BuildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName("File1");
  connect(MakeCommand(file, "NewCharacter1", QStringLiteral("&New Character"), QKeySequence::New),
          &QAction::triggered, this, &TForm1::NewButtonClick);
  save_character_ = MakeCommand(file, "SaveCharacter1", QStringLiteral("&Save Character"), QKeySequence::Save, false);
  connect(save_character_, &QAction::triggered, this, &TForm1::SaveClick);
  save_as_ = MakeCommand(file, "SaveAs1", QStringLiteral("Save &As..."), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
                         false);
  connect(save_as_, &QAction::triggered, this, &TForm1::SaveAsClick);
  file->addSeparator();
  print_ = MakeCommand(file, "Print1", QStringLiteral("&Print..."), QKeySequence::Print, false);
  connect(print_, &QAction::triggered, this, &TForm1::PrintClick);
  export_pdf_ = MakeCommand(file, "ExportPdf1", QStringLiteral("Export P&DF..."), QKeySequence(), false);
  connect(export_pdf_, &QAction::triggered, this, &TForm1::ExportPdfClick);
  file->addSeparator();
  QAction* exit = MakeAction(file, "Exit1", QStringLiteral("&Exit"));
  exit->setShortcuts({QKeySequence(QStringLiteral("Alt+F4")), QKeySequence(QStringLiteral("Ctrl+Q"))});
  connect(exit, &QAction::triggered, this, &TForm1::ExitButtonClick);

  BuildEditMenu();

  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  options->setObjectName("Options1");
  complete_initial_career_ =
      MakeAction(options, "CompleteInitialCareer1", QStringLiteral("Complete Initial Career"), true, true);
  aging_ = MakeAction(options, "Aging1", QStringLiteral("Aging Character"), true, true);
  starter_trappings_ = MakeAction(options, "StarterTrappings1", QStringLiteral("Starter Trappings"), true);
  keep_trappings_ = MakeAction(options, "KeepTrappings1", QStringLiteral("Keep Trappings"), true);
}

void TForm1::BuildEditMenu() {
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName("Edit1");
  undo_ = MakeCommand(edit, "UndoAdvancement1", QStringLiteral("&Undo Advancement"), QKeySequence::Undo, false);
  connect(undo_, &QAction::triggered, this, &TForm1::UndoClick);
  redo_ = MakeCommand(edit, "Redo1", QStringLiteral("&Redo"), QKeySequence(QStringLiteral("Ctrl+Shift+Z")), false);
  connect(redo_, &QAction::triggered, this, &TForm1::RedoClick);
  edit->addSeparator();
  copy_sheet_ = MakeCommand(edit, "CopySheet1", QStringLiteral("&Copy Sheet"), QKeySequence::Copy, false);
  connect(copy_sheet_, &QAction::triggered, this, &TForm1::CopySheetClick);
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

bool TForm1::HasCharacter() const { return name_panel_->text() != kUnbornCharacter; }

void TForm1::GenerateCharacter(const chargen::CreationChoices& choices) {
  chargen::Character made = character_;
  chargen::ProgramValues program = program_;
  chargen::ResetCharacter(made, program);
  chargen::RunCreation(made, choices, Options(), Files(), Dice());
  character_ = std::move(made);
  program_ = std::move(program);
  RefreshScreen();
  history_.Start(character_);
  advance_button_->setEnabled(complete_initial_career_->isChecked());
  ShowState();
}

void TForm1::AdvanceCharacter(const chargen::AdvancementChoices& choices) {
  chargen::RunAdvancement(character_, choices, Options(), Files(), Dice());
  program_.Saved = false;
  RefreshScreen();
  history_.Advanced(character_);
  ShowState();
}

void TForm1::ShowState() {
  const bool has_character = HasCharacter();
  for (QAction* command : {save_character_, save_as_, print_, export_pdf_, copy_sheet_}) {
    command->setEnabled(has_character);
  }
  undo_->setEnabled(history_.CanUndo());
  redo_->setEnabled(history_.CanRedo());
  QString title = ToQt(chargen::kWindowCaption);
  if (!program_.SaveFileName.empty()) title += " - " + QFileInfo(ToQt(program_.SaveFileName)).fileName();
  setWindowTitle(title + QStringLiteral("[*]"));
  setWindowModified(has_character && !program_.Saved);
}

void TForm1::ShowError(const chargen::Error& error, Failure kind) {
  QString text = ToQt(error.Message() + ".");
  const auto* io = dynamic_cast<const chargen::Error*>(&error);
  if (kind == Failure::kDataRead && io != nullptr && !io->File().empty()) {
    QString place = ToQt(io->File());
    if (io->Line() > 0) place += QStringLiteral(":%1").arg(io->Line());
    text += QStringLiteral("\n\n%1\n\n\"chargen check-data\" lists every problem in the data files.").arg(place);
  }
  QWidget* parent = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : this;
  prompter_->Error(parent, text);
}

void TForm1::NewButtonClick() {
  if (::chdir(program_.StartDirectory.c_str()) != 0) {
    ShowError(chargen::Error::FromErrno(errno, program_.StartDirectory), Failure::kOther);
    return;
  }
  // The character on screen stays until Generate has made its successor.
  form2_->Open();
  setEnabled(false);
}

void TForm1::AdvanceButtonClick() {
  form3_->Open();
  setEnabled(false);
}

bool TForm1::SaveTo(const std::string& path) {
  chargen::ProgramValues attempt = program_;
  attempt.SaveFileName = path;
  try {
    chargen::SaveCharacter(character_, attempt);
  } catch (const chargen::Error& error) {
    ShowError(error, Failure::kOther);
    return false;
  }
  program_ = attempt;
  history_.MarkSaved();
  ShowState();
  return true;
}

bool TForm1::SaveClick() {
  if (program_.SaveFileName.empty()) return SaveAsClick();
  return SaveTo(program_.SaveFileName);
}

bool TForm1::SaveAsClick() {
  const QString proposed = QDir(last_save_folder_).filePath(SafeFileName(chargen::ProposedSheetName(character_)));
  const std::optional<QString> chosen = prompter_->SaveFileName(this, proposed);
  if (!chosen) return false;  // cancelled: nothing changes
  if (QFileInfo::exists(*chosen) && !prompter_->ReplaceFile(this, *chosen)) return false;
  if (!SaveTo(chosen->toStdString())) return false;
  last_save_folder_ = QFileInfo(*chosen).absolutePath();
  Settings().setValue(kLastSaveFolderKey, last_save_folder_);
  return true;
}

void TForm1::UndoClick() {
  if (history_.CanUndo()) ShowFromHistory(history_.Undo());
}

void TForm1::RedoClick() {
  if (history_.CanRedo()) ShowFromHistory(history_.Redo());
}

void TForm1::ShowFromHistory(const chargen::Character& entry) {
  character_ = entry;
  program_.Saved = history_.AtSaved();
  RefreshScreen();
  ShowState();
}

void TForm1::CopySheetClick() {
  // Ctrl+C copies a selection in the description first, as text boxes do.
  if (auto* box = qobject_cast<QPlainTextEdit*>(focusWidget()); box != nullptr && box->textCursor().hasSelection()) {
    box->copy();
    return;
  }
  if (!HasCharacter()) return;
  QGuiApplication::clipboard()->setText(ToQt(chargen::FormatSheet(character_)));
}

void TForm1::PrintClick() {
  if (!HasCharacter()) return;
  QPrinter printer(QPrinter::HighResolution);
  if (!prompter_->ChoosePrinter(this, printer)) return;
  PrintSheet(printer, character_);
}

void TForm1::ExportPdfClick() {
  if (!HasCharacter()) return;
  QString proposed = SafeFileName(chargen::ProposedSheetName(character_));
  proposed = QDir(last_save_folder_).filePath(proposed.left(proposed.size() - 3) + QStringLiteral("pdf"));
  const std::optional<QString> chosen = prompter_->PdfFileName(this, proposed);
  if (!chosen) return;
  if (QFileInfo::exists(*chosen) && !prompter_->ReplaceFile(this, *chosen)) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(*chosen);
  if (!PrintSheet(printer, character_)) {
    ShowError(chargen::Error(chargen::io_message::kAccessDenied, chosen->toStdString()), Failure::kOther);
  }
}

void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  for (QWidget* dialog : {static_cast<QWidget*>(form2_.get()), static_cast<QWidget*>(form3_.get())}) {
    if (dialog != nullptr && dialog->isVisible()) dialog->activateWindow();
  }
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
