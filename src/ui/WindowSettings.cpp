#include "ui/WindowSettings.h"

#include <QAction>
#include <QFileInfo>
#include <QSettings>
#include <vector>

namespace {

QSettings Settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VRKL"),
                   QStringLiteral("chargen"));
}

const QString kLastSaveFolderKey = QStringLiteral("LastSaveFolder");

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
