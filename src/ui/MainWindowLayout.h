#pragma once

#include <array>

#include "model/Profile.h"

class QAction;
class QDockWidget;
class QLabel;
class QListWidget;
class QMenu;
class QMainWindow;
class QPlainTextEdit;
class QPushButton;

// The main window's controls: every widget, menu and menu item, each at its
// fixed place (pixels at 96 dots per inch) and under the object name the
// tests, the documents and the remembered settings know it by. Building them
// connects no command.
struct MainWindowLayout {
  QLabel* name_panel = nullptr;
  // Rows initial, advances, current; columns in kProfileOrder.
  std::array<std::array<QLabel*, chargen::kProfileOrder.size()>, 3> stats{};
  QPlainTextEdit* skill_display = nullptr;
  QPlainTextEdit* description_display = nullptr;

  QPushButton* new_button = nullptr;
  QPushButton* advance_button = nullptr;
  QPushButton* exit_button = nullptr;

  // The party: a dock beside the panels listing every character of the run.
  QDockWidget* party_dock = nullptr;
  QListWidget* party_list = nullptr;

  // File.
  QAction* new_character = nullptr;
  QAction* open = nullptr;
  QMenu* open_recent = nullptr;
  QAction* save_character = nullptr;
  QAction* save_as = nullptr;
  QAction* save_all = nullptr;
  QAction* save_party_as = nullptr;
  QAction* print = nullptr;
  QAction* print_party = nullptr;
  QAction* export_pdf = nullptr;
  QAction* export_party_pdf = nullptr;
  QAction* exit = nullptr;
  // Edit.
  QAction* undo = nullptr;
  QAction* redo = nullptr;
  QAction* copy_sheet = nullptr;
  // Character.
  QAction* rename = nullptr;
  QAction* new_name = nullptr;
  QAction* remove = nullptr;
  // View.
  QAction* show_party = nullptr;
  // Options: check marks.
  QAction* complete_initial_career = nullptr;
  QAction* aging = nullptr;
  QAction* starter_trappings = nullptr;
  QAction* keep_trappings = nullptr;
  // Help.
  QAction* about = nullptr;
  QAction* data_files = nullptr;
};

// Builds the controls into window, at the size they were placed for: the
// stats panel, the skills and description boxes and the button bar at their
// places, the party's dock on their left, and the File, Edit, Character, View,
// Options and Help menus, as the window first shows them (no character; every command
// that needs one off; Complete Initial Career and Aging Character checked).
// Enter presses the focused button, or else New Character. The window may be
// resized: the name and the boxes grow with it, the grid keeps to the middle,
// the buttons to the foot, and the panels scroll in a window made smaller
// than they need.
MainWindowLayout BuildMainWindowLayout(QMainWindow& window);
