#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

class QAction;
class QDockWidget;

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

// The party's dock shown or hidden as it was last left; every later change is
// remembered at once.
void RestorePartyShown(QDockWidget* dock);

// The character files last opened or saved, newest first, at most
// kMostRecentFiles.
inline constexpr int kMostRecentFiles = 8;
QStringList RecentFiles();
// Puts path first among the recent files.
void RememberRecentFile(const QString& path);
