/*
 * Builds the main window's controls and hands back pointers to them. BuildMainWindowLayout sets
 * the font, makes a scrolling area with one client widget in it, and passes that client and its
 * Anchors to the builders of the stats, text and button panels; the dock and the menus go on the
 * window itself. Each control is placed in fixed pixels first, and Anchors then tell how it
 * follows a resize. The controls belong to their Qt parents, so the returned pointers last no
 * longer than the window.
 */
#include "ui/MainWindowLayout.h"

#include <QAction>
#include <QDockWidget>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <algorithm>

#include "ui/Anchors.h"
#include "ui/CharacterView.h"
#include "ui/Controls.h"

namespace {

// The window less its frame and menu, at its first size.
constexpr int kClientWidth = 625;
// The button panel starts at 400 and is 41 high, which gives 441; the width is the stats panel's
// 593 with 16 on either side.
constexpr int kClientHeight = 441;
// The grid's full width, and a few lines of each box above the buttons.
constexpr QSize kSmallestClient(kClientWidth, 341);
// Below that the client scrolls, in a window as small as this.
constexpr QSize kSmallestView(160, 120);
constexpr int kPartyWidth = 200;

// The window's middle: it would have the size its controls were placed for.
class ClientArea final : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  // The window works out its first size from this hint, so the client can open at its placed size
  // unless the window is given another.
  QSize sizeHint() const override { return {kClientWidth, kClientHeight}; }
};

class PartyList final : public QListWidget {
 public:
  using QListWidget::QListWidget;
  QSize sizeHint() const override { return {kPartyWidth, QListWidget::sizeHint().height()}; }
};

// The order must match the header's caption, since the index picks the x position, the object name
// and the slot in layout.stats at once.
constexpr std::array<const char*, 14> kColumnNames = {"M", "WS",  "BS", "S",   "T",  "W",  "I",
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

// The geometry fits a panel of 289 by 193: 16 + 257 + 16 across and 15 + 163 + 15 down. A panel of
// another size would need other numbers.
QPlainTextEdit* MakeTextBox(QWidget* parent, const char* name) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setGeometry(16, 15, 257, 163);
  // setReadOnly sets the interaction flags itself, so it comes before the explicit flags below;
  // the other way round, selecting by keyboard would be lost.
  box->setReadOnly(true);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setStyleSheet(QStringLiteral("QPlainTextEdit { background: silver; }"));
  // The ordinary pointer of text: the sheet is live, and its lines can be
  // selected and copied.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return box;
}

// While a dialog is open the window is disabled, but the character must stay
// readable: the disabled colours are the enabled ones.
void KeepColoursWhenDisabled(QWidget* widget) {
  // Works on a copy, which takes effect only through setPalette at the end. Widgets inside inherit
  // the palette, so a call on a panel also covers its labels.
  QPalette palette = widget->palette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    palette.setColor(QPalette::Disabled, r, palette.color(QPalette::Active, r));
  }
  widget->setPalette(palette);
}

QAction* MakeAction(QMenu* menu, const char* name, const QString& caption, bool checkable = false,
                    bool on = false) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setCheckable(checkable);
  action->setChecked(on);
  return action;
}

// An empty shortcut gives the item no key, as for Save Party As. An item that starts disabled does
// not answer its shortcut either until it is enabled.
QAction* MakeCommand(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut, bool enabled = true) {
  QAction* action = MakeAction(menu, name, caption);
  action->setShortcut(shortcut);
  action->setEnabled(enabled);
  return action;
}

// The grid starts at (16, 48) with 14 columns of 40 pixels and 4 rows of 24, the header's and
// three of numbers: 14 * 40 + 1 = 561 wide and 4 * 24 + 1 = 97 high. The lines and labels repeat
// these steps, so a change to one must be made in each.
void BuildStats(QWidget* client, Anchors* on_client, MainWindowLayout& layout) {
  QFrame* stats = MakePanel(client, "StatsPanel", {16, 16, 593, 161});
  layout.name_panel =
      MakeLabel(stats, "NamePanel", kUnbornCharacter, {16, 16, 561, 25}, Qt::AlignCenter);
  layout.name_panel->setStyleSheet(
      QStringLiteral("QLabel { background: maroon; color: white; font-weight: bold; }"));
  layout.name_panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  KeepColoursWhenDisabled(stats);
  QLabel* header = MakeLabel(
      stats, "HeaderLabel",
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
    // Thirteen lines part the fourteen columns, from x = 56 to 536. The first twelve are named
    // Bevel5 to Bevel16 and the last Bevel18: 17 is left out.
    MakeBevel(stats, k == 12 ? 18 : 5 + k, {56 + 40 * k, 48, 2, 97}, QFrame::VLine);
  }
  const std::array<const char*, 3> prefixes = {"", "Adv", "Cur"};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 14; ++column) {
      const QString name = QStringLiteral("%1%2Label").arg(prefixes[row], kColumnNames[column]);
      // Row 1, column 8 is "AdvDexLabel" at x = 16 + 320 = 336 and y = 80 + 24 = 104, which is 8
      // pixels below the line over its row. The name's bytes last only to the end of this
      // statement.
      QLabel* label = MakeLabel(stats, name.toLatin1().constData(), QStringLiteral("0"),
                                {16 + 40 * column, 80 + 24 * row, 41, 13}, Qt::AlignCenter);
      if (row == 1) label->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
      layout.stats[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = label;
    }
  }
  // A wider window widens the name; the grid keeps its size in the middle.
  on_client->Add(stats, kGrowsWide);
  auto* in_stats = new Anchors(stats, stats->size());
  // Runs after the last label and bevel is made, so that each gets its anchor; a control added to
  // the panel later would get none here.
  for (QWidget* control : stats->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    in_stats->Add(control, control == layout.name_panel ? kGrowsWide : kKeepsCentred);
}

// A panel holding one text box that grows with it.
QPlainTextEdit* MakeTextPanel(QWidget* client, const char* panel_name, const char* box_name,
                              QRect place) {
  QFrame* panel = MakePanel(client, panel_name, place);
  QPlainTextEdit* box = MakeTextBox(panel, box_name);
  (new Anchors(panel, panel->size()))->Add(box, kGrows);
  KeepColoursWhenDisabled(box);
  return box;
}

// The two boxes share the window's width, and take all its height.
void BuildTexts(QWidget* client, Anchors* on_client, MainWindowLayout& layout) {
  layout.skill_display = MakeTextPanel(client, "SkillsPanel", "SkillDisplay", {16, 192, 289, 193});
  layout.skill_display->setFocusPolicy(Qt::NoFocus);  // Tab passes it by
  // The panel is anchored, and the box follows through the panel's own Anchors. The numbers are
  // the shares of the client's growth taken by the left, right, top and bottom edges: with 100
  // more pixels of width, this right edge and the next panel's left edge both move by 50, which
  // keeps the gap.
  on_client->Add(layout.skill_display->parentWidget(), {0, 0.5, 0, 1});
  layout.description_display =
      MakeTextPanel(client, "DescriptionPanel", "DescriptionDisplay", {320, 192, 289, 193});
  on_client->Add(layout.description_display->parentWidget(), {0.5, 1, 0, 1});
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  return button;
}

// The buttons keep to the window's foot, Exit to its right.
void BuildButtons(QMainWindow& window, QWidget* client, Anchors* on_client,
                  MainWindowLayout& layout) {
  QFrame* buttons = MakePanel(client, "ButtonPanel", {0, 400, 625, 41}, false);
  on_client->Add(buttons, {0, 1, 1, 1});
  layout.new_button =
      MakeButton(buttons, "NewButton", QStringLiteral("&New Character"), {8, 9, 137, 25});
  // In a main window this only gives the button its default look; the shortcuts below do the
  // pressing.
  layout.new_button->setDefault(true);
  layout.advance_button =
      MakeButton(buttons, "AdvanceButton", QStringLiteral("&Advance Character"), {160, 9, 137, 25});
  layout.advance_button->setEnabled(false);
  // 520 + 97 = 617 leaves 8 pixels to the right edge, and the anchor below keeps them.
  layout.exit_button = MakeButton(buttons, "ExitButton", QStringLiteral("E&xit"), {520, 9, 97, 25});
  (new Anchors(buttons, buttons->size()))->Add(layout.exit_button, kKeepsRight);
  // Enter presses the button that has the focus, and the default button
  // wherever else the focus is, as in a dialog.
  QPushButton* default_button = layout.new_button;
  // Qt tells the main Return key from the keypad's Enter, so each needs a shortcut.
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    // The lambda holds the button's pointer by value and not layout, which is a local of
    // BuildMainWindowLayout and may be gone when the key is pressed. The connection ends with the
    // window, its context.
    QObject::connect(new QShortcut(QKeySequence(key), &window), &QShortcut::activated, &window,
                     [&window, default_button] {
                       // The focus may be nowhere or on something other than a push button, such
                       // as the party list; the cast gives null for both, and New Character is
                       // pressed.
                       auto* focused = qobject_cast<QPushButton*>(window.focusWidget());
                       QPushButton* pressed = focused != nullptr ? focused : default_button;
                       if (pressed->isEnabled()) pressed->click();
                     });
  }
}

// The party's list in a dock on the window's left; View > Party shows and
// hides it.
void BuildPartyDock(QMainWindow& window, MainWindowLayout& layout) {
  layout.party_dock = new QDockWidget(QStringLiteral("Party"), &window);
  // QMainWindow saves and restores a dock's place by its object name, so a change here would lose
  // the remembered one.
  layout.party_dock->setObjectName("PartyDock");
  layout.party_dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  layout.party_dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  layout.party_list = new PartyList(layout.party_dock);
  layout.party_list->setObjectName("PartyList");
  layout.party_list->setSelectionMode(QAbstractItemView::SingleSelection);
  layout.party_list->setMinimumWidth(kSmallestView.width() / 2);
  layout.party_dock->setWidget(layout.party_list);
  window.addDockWidget(Qt::LeftDockWidgetArea, layout.party_dock);
  // A third of a small screen at most, beside the client.
  const int width = std::min(kPartyWidth, window.screen()->availableGeometry().width() / 3);
  // resizeDocks works on docks already in the window, so it follows addDockWidget. A screen 1920
  // wide gives min(200, 640) = 200, one 480 wide gives 160.
  window.resizeDocks({layout.party_dock}, {width}, Qt::Horizontal);
}

void BuildMenus(QMainWindow& window, MainWindowLayout& layout) {
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName("File1");
  layout.new_character =
      MakeCommand(file, "NewCharacter1", QStringLiteral("&New Character"), QKeySequence::New);
  layout.open = MakeCommand(file, "Open1", QStringLiteral("&Open..."), QKeySequence::Open);
  layout.open_recent = file->addMenu(QStringLiteral("Open &Recent"));
  layout.open_recent->setObjectName("OpenRecent1");
  file->addSeparator();
  layout.save_character = MakeCommand(file, "SaveCharacter1", QStringLiteral("&Save Character"),
                                      QKeySequence::Save, false);
  layout.save_as = MakeCommand(file, "SaveAs1", QStringLiteral("Save &As..."),
                               QKeySequence(QStringLiteral("Ctrl+Shift+S")), false);
  layout.save_all = MakeCommand(file, "SaveAll1", QStringLiteral("Save A&ll"),
                                QKeySequence(QStringLiteral("Ctrl+Alt+S")), false);
  layout.save_party_as =
      MakeCommand(file, "SavePartyAs1", QStringLiteral("Save Part&y As..."), QKeySequence(), false);
  file->addSeparator();
  layout.print =
      MakeCommand(file, "Print1", QStringLiteral("&Print..."), QKeySequence::Print, false);
  layout.print_party =
      MakeCommand(file, "PrintParty1", QStringLiteral("Print Par&ty..."), QKeySequence(), false);
  layout.export_pdf =
      MakeCommand(file, "ExportPdf1", QStringLiteral("Export P&DF..."), QKeySequence(), false);
  layout.export_party_pdf = MakeCommand(
      file, "ExportPartyPdf1", QStringLiteral("Export Party PD&F..."), QKeySequence(), false);
  file->addSeparator();
  layout.exit = MakeAction(file, "Exit1", QStringLiteral("&Exit"));
  layout.exit->setShortcuts(
      {QKeySequence(QStringLiteral("Alt+F4")), QKeySequence(QStringLiteral("Ctrl+Q"))});

  QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName("Edit1");
  layout.undo = MakeCommand(edit, "UndoAdvancement1", QStringLiteral("&Undo Advancement"),
                            QKeySequence::Undo, false);
  layout.redo = MakeCommand(edit, "Redo1", QStringLiteral("&Redo"),
                            QKeySequence(QStringLiteral("Ctrl+Shift+Z")), false);
  edit->addSeparator();
  layout.copy_sheet =
      MakeCommand(edit, "CopySheet1", QStringLiteral("&Copy Sheet"), QKeySequence::Copy, false);

  QMenu* character = window.menuBar()->addMenu(QStringLiteral("&Character"));
  character->setObjectName("Character1");
  layout.rename = MakeCommand(character, "Rename1", QStringLiteral("&Rename..."),
                              QKeySequence(Qt::Key_F2), false);
  layout.new_name =
      MakeCommand(character, "NewName1", QStringLiteral("New &Name"), QKeySequence(), false);
  character->addSeparator();
  layout.remove = MakeCommand(character, "Remove1", QStringLiteral("Re&move"),
                              QKeySequence(QKeySequence::Delete), false);

  QMenu* view = window.menuBar()->addMenu(QStringLiteral("&View"));
  view->setObjectName("View1");
  // The dock makes and owns this action. Its check mark follows the dock even when that is closed
  // by its own button, so no command has to be connected.
  layout.show_party = layout.party_dock->toggleViewAction();
  layout.show_party->setObjectName("ShowParty1");
  layout.show_party->setText(QStringLiteral("&Party"));
  view->addAction(layout.show_party);

  QMenu* options = window.menuBar()->addMenu(QStringLiteral("&Options"));
  options->setObjectName("Options1");
  layout.complete_initial_career = MakeAction(
      options, "CompleteInitialCareer1", QStringLiteral("Complete Initial Career"), true, true);
  layout.aging = MakeAction(options, "Aging1", QStringLiteral("Aging Character"), true, true);
  layout.starter_trappings =
      MakeAction(options, "StarterTrappings1", QStringLiteral("Starter Trappings"), true);
  layout.keep_trappings =
      MakeAction(options, "KeepTrappings1", QStringLiteral("Keep Trappings"), true);
  // Menus hide the tooltips of their items by default; without this the texts below would not be
  // seen.
  options->setToolTipsVisible(true);
  layout.complete_initial_career->setToolTip(
      QStringLiteral("A new character takes the initial career's advances; without it, it "
                     "cannot be advanced"));
  layout.aging->setToolTip(QStringLiteral("Each advancement adds four years to the age"));
  layout.starter_trappings->setToolTip(
      QStringLiteral("A new career starts from the class's starter trappings, not from nothing"));
  layout.keep_trappings->setToolTip(
      QStringLiteral("A new career adds its trappings to those held, rather than replacing them"));

  QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName("Help1");
  layout.about = MakeAction(help, "About1", QStringLiteral("&About"));
  layout.data_files = MakeAction(help, "DataFiles1", QStringLiteral("&Data Files"));
}

}  // namespace

MainWindowLayout BuildMainWindowLayout(QMainWindow& window) {
  window.setObjectName("Form1");
  window.setFont(WindowFont());  // before any control: the labels size themselves by it
  // The controls stand in a client of the size they were placed for, which
  // grows with the window and scrolls in one smaller than it.
  auto* area = new ClientArea(&window);
  area->setObjectName("ClientArea");
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  // The area stretches the client to fill it, but not below the client's minimum size; from there
  // the scroll bars appear.
  area->setWidgetResizable(true);
  area->setMinimumSize(kSmallestView);
  auto* client = new QWidget;
  client->setObjectName("Client");
  // Must come before the Anchors, which take this size as the one the controls were placed for.
  client->resize(kClientWidth, kClientHeight);
  // 100 pixels lower than the first size; the text panels give up that height, from 193 to 93.
  client->setMinimumSize(kSmallestClient);
  auto* on_client = new Anchors(client, client->size());
  MainWindowLayout layout;
  BuildStats(client, on_client, layout);
  BuildTexts(client, on_client, layout);
  BuildButtons(window, client, on_client, layout);
  // From here the area resizes the client, so this waits until the controls and their anchors are
  // in place.
  area->setWidget(client);
  window.setCentralWidget(area);
  // The dock comes before the menus, since BuildMenus asks party_dock for its action and the
  // pointer is null until then.
  BuildPartyDock(window, layout);
  BuildMenus(window, layout);
  return layout;
}
