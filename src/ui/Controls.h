#pragma once

#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "model/CareerClasses.h"

// Small makers for the controls the three windows share, each placed at a
// fixed position and size (pixels at 96 dots per inch) and named as the
// program's units name it.

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect place,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// Enter in box's text, selected or not, presses its window's default button
// at once, as anywhere else in a dialog; with the list open it picks an item.
void PressDefaultOnEnter(QComboBox* box);

// A drop-down list with an editable text field. Its change handler runs when
// the user picks an item or edits the text, never when the program sets them;
// Return adds no item.
template <typename Handler>
QComboBox* MakeChoiceBox(QWidget* parent, const char* name, const QStringList& items, QRect place,
                         Handler on_change) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(items);
  box->setEditText(QStringLiteral("Random"));
  box->setGeometry(place);
  QObject::connect(box, &QComboBox::textActivated, box,
                   [on_change](const QString&) { on_change(); });
  QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box,
                   [on_change](const QString&) { on_change(); });
  PressDefaultOnEnter(box);
  return box;
}

inline const QString kRandomItem = QStringLiteral("Random");

// The class boxes' tooltip.
inline const QString kClassBoxTip = QStringLiteral(
    "The career class: it gives the class trappings, the skill list and the "
    "table of basic careers");

// Texts of the rules as the items of a box.
QStringList ToQtList(const std::vector<std::string>& texts);

// "Random" and the four career classes, as the class boxes list them.
inline const QStringList kClassItems = ToQtList(chargen::CareerClassChoices());

// Replaces the items of box and keeps its text.
void ReplaceItems(QComboBox* box, const QStringList& items);

// Data files are 8-bit text: a text that is valid UTF-8 shows as UTF-8, any
// other as Latin-1, so that every byte shows as some character.
QString ToQt(const std::string& text);

// Adds an item made from a data text, remembering its bytes, so that picking
// it hands the rules back exactly the text the data file holds.
void AddDataItem(QComboBox* box, const std::string& text);

// The bytes item index of box was made from.
std::string ItemBytes(const QComboBox* box, int index);

// The choice in box: the bytes of the item it shows, or what the user typed
// (as UTF-8) when that is no item.
std::string Text(const QComboBox* box);

// The subcareer list of a career with subcareers ("Random" first), or an
// empty list for any other career.
QStringList SubcareerItems(const std::string& career);

// Names and titles a dialog, sized to hold one square panel (Panel1) of
// panel_size pixels 8 pixels in from its edges, and no smaller, and returns
// the panel.
QFrame* SetUpDialog(QDialog* dialog, const char* name, const QString& title, int panel_size);

// Shows dialog, without waiting for it, in front of owner: the window
// manager keeps it above owner (a click on owner does not bury it), and the
// first opening centres it on owner, within the screen. The dialog is no child of owner, so that
// disabling owner leaves the dialog working.
void ShowOver(QWidget* dialog, QWidget* owner);

// Centres window on its screen's available area, no larger than that area
// leaves room for, frame and all.
void CentreOnScreen(QWidget& window);

// Shrinks window to the room its screen's available area leaves, and moves it
// wholly into that area.
void KeepOnScreen(QWidget& window);

// The font every window uses: one that Linux has, in which the stats header
// lines up with its columns.
QFont WindowFont();
