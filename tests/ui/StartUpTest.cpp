// The window program at start, run as a child: a display that does not answer
// and a platform that does not exist end it with one line and status 1, never
// an abort; settings that are no regular file are passed over with a warning,
// never waited on.

#include <sys/stat.h>

#include <QProcess>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "sheet/CharacterJson.h"
#include "support/SampleCharacter.h"
#include "support/ScratchFolder.h"

class StartUpTest : public QObject {
  Q_OBJECT

  chargen::testing::ScratchFolder folder_{"chargen-start-up"};

  // The window's environment: the system's, with its folders in the scratch
  // folder and the changes given (an empty value removes the variable).
  QProcessEnvironment Environment(const QList<QPair<QString, QString>>& changes) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString scratch = QString::fromStdString(folder_.Path().string());
    environment.insert("XDG_DATA_HOME", scratch + "/share");
    environment.insert("XDG_CONFIG_HOME", scratch + "/config");
    for (const auto& [name, value] : changes) {
      if (value.isEmpty())
        environment.remove(name);
      else
        environment.insert(name, value);
    }
    return environment;
  }

 private slots:
  void aWindowThatCannotStartSaysWhyInOneLine() {
    const struct {
      const char* what;
      QList<QPair<QString, QString>> changes;
      const char* reason;
    } cases[] = {
        {"no such platform", {{"QT_QPA_PLATFORM", "bogus"}}, "\"bogus\""},
        {"a display that does not answer",
         {{"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":99"}},
         "could not connect to display :99"},
    };
    for (const auto& c : cases) {
      QProcess window;
      window.setProcessEnvironment(Environment(c.changes));
      window.start(CHARGEN_WINDOW_PROGRAM, {});
      QVERIFY(window.waitForFinished(20000));
      QCOMPARE(window.exitStatus(), QProcess::NormalExit);  // no signal
      QCOMPARE(window.exitCode(), 1);
      const QString err = QString::fromLocal8Bit(window.readAllStandardError());
      QVERIFY2(err.startsWith("chargen: the window cannot start: "), qPrintable(err));
      QVERIFY2(err.contains(c.reason), qPrintable(err));
      QCOMPARE(err.count('\n'), 1);
    }
  }

  // A FIFO in place of the settings file would hold the window in its first
  // read: the window warns, opens the file it was given (and so writes its
  // recovery file) all the same.
  void settingsThatAreNoFileArePassedOver() {
    const std::filesystem::path config = folder_.Path() / "config" / "VRKL";
    std::filesystem::create_directories(config);
    QCOMPARE(::mkfifo((config / "chargen.ini").c_str(), 0600), 0);
    const std::filesystem::path character = folder_.Path() / "karl.json";
    std::ofstream(character) << chargen::CharacterJson(chargen::testing::SampleCharacter());

    QProcess window;
    window.setProcessEnvironment(Environment({{"QT_QPA_PLATFORM", "offscreen"}}));
    window.setWorkingDirectory(CHARGEN_DATA_DIR);
    window.start(CHARGEN_WINDOW_PROGRAM, {QString::fromStdString(character.string())});
    QVERIFY(window.waitForStarted());
    const auto recovery = folder_.Path() / "share" / "VRKL Character Generator" / "recovery.json";
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(recovery), 10000);
    window.kill();
    QVERIFY(window.waitForFinished());
    const QString err = QString::fromLocal8Bit(window.readAllStandardError());
    QVERIFY2(err.contains("chargen.ini is not a regular file"), qPrintable(err));
  }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
