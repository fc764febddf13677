#include "ui/WindowSettings.h"

#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <iostream>
#include <vector>

namespace {

// Whether the settings file can be read without waiting: absent, or a
// regular file. A FIFO there would hold the window before it ever showed.
bool SettingsFileIsSafe(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode);
}

QSettings Settings() {
  static const bool safe = [] {
    // Where the settings are, learnt from settings of a name that no file has:
    // the settings' own constructor already opens their file.
    const QString probe = QSettings(QSettings::IniFormat, QSettings::UserScope,
                                    QStringLiteral("VRKL"), QStringLiteral("chargen.where"))
                              .fileName();
    const QString path = QFileInfo(probe).dir().filePath(QStringLiteral("chargen.ini"));
    if (SettingsFileIsSafe(path)) return true;
    std::cerr << "chargen: the settings file " << QFile::encodeName(path).constData()
              << " is not a regular file: it is neither read nor written, and this run "
                 "remembers nothing\n";
    return false;
  }();
  if (safe) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VRKL"),
                     QStringLiteral("chargen"));
  }
  // A name no file can have: the settings live in memory for this run alone.
  return QSettings(QStringLiteral("/dev/null/chargen.ini"), QSettings::IniFormat);
}

const QString kLastSaveFolderKey = QStringLiteral("LastSaveFolder");
const QString kPartyShownKey = QStringLiteral("PartyShown");
const QString kRecentFilesKey = QStringLiteral("RecentFiles");

}  // namespace

void RestoreCheckMarks(std::initializer_list<QAction*> options) {
  QSettings settings = Settings();
  const std::vector<QAction*> all(options);
  for (QAction* option : all) {
    option->setChecked(settings.value(option->objectName(), option->isChecked()).toBool());
    // Every mark is written whenever one changes, as the user left them all.
    QObject::connect(option, &QAction::toggled, option, [all] {
      QSettings later = Settings();
      for (const QAction* each : all) later.setValue(each->objectName(), each->isChecked());
    });
  }
}

QString RememberedSaveFolder(const QString& otherwise) {
  const QString folder = Settings().value(kLastSaveFolderKey).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : otherwise;
}

void RememberSaveFolder(const QString& folder) {
  Settings().setValue(kLastSaveFolderKey, folder);
}

void RestorePartyShown(QDockWidget* dock) {
  dock->setVisible(Settings().value(kPartyShownKey, true).toBool());
  // The user's choice only: a window that closes hides its dock too, which
  // must not be remembered as a choice.
  QObject::connect(dock->toggleViewAction(), &QAction::triggered, dock,
                   [](bool shown) { Settings().setValue(kPartyShownKey, shown); });
}

QStringList RecentFiles() {
  QStringList files = Settings().value(kRecentFilesKey).toStringList();
  while (files.size() > kMostRecentFiles) files.removeLast();
  return files;
}

void RememberRecentFile(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList files = RecentFiles();
  files.removeAll(absolute);
  files.prepend(absolute);
  while (files.size() > kMostRecentFiles) files.removeLast();
  Settings().setValue(kRecentFilesKey, files);
}
