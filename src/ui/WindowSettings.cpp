#include "ui/WindowSettings.h"

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QSettings>
#include <vector>

namespace {

QSettings Settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VRKL"),
                   QStringLiteral("chargen"));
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
