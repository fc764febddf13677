#pragma once

#include <array>

#include "model/Profile.h"

class QAction;
class QLabel;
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

  // File.
  QAction* new_character = nullptr;
  QAction* save_character = nullptr;
  QAction* save_as = nullptr;
  QAction* print = nullptr;
  QAction* export_pdf = nullptr;
  QAction* exit = nullptr;
  // Edit.
  QAction* undo = nullptr;
  QAction* redo = nullptr;
  QAction* copy_sheet = nullptr;
  // Options: check marks.
  QAction* complete_initial_career = nullptr;
  QAction* aging = nullptr;
  QAction* starter_trappings = nullptr;
  QAction* keep_trappings = nullptr;
};

// Builds the controls into window, whose size it fixes: the stats panel, the
// skills and description boxes, the button bar and the File, Edit and Options
// menus, as the window first shows them (no character; every command that
// needs one off; Complete Initial Career and Aging Character checked). Enter
// presses the focused button, or else New Character.
MainWindowLayout BuildMainWindowLayout(QMainWindow& window);
