#pragma once

#include <QString>
#include <initializer_list>

class QAction;

// What the window remembers from one start to the next, in the user's
// settings: the option check marks and the folder of the last save.

// Each option's check mark as it was last left (kept under the action's
// object name), or as it stands when it never was; every later change of a
// mark is remembered at once.
void RestoreCheckMarks(std::initializer_list<QAction*> options);

// The folder of the last save when it still is a folder, else otherwise.
QString RememberedSaveFolder(const QString& otherwise);

// Remembers folder as the one the next Save As and Export PDF open on.
void RememberSaveFolder(const QString& folder);
