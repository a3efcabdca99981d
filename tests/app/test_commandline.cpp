// The installed program's command line, run as a separate process the way a shell or the
// desktop entry starts it.
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The defaults describe a failed run, so Run() can return the struct untouched when the program
// does not start or finish in time.
struct Result {
  int exitCode = -1;
  bool crashed = true;
  QString out;
  QString err;
};

// The environment variable wins over the path set at build time; without either, the program is
// looked for beside the test binary.
QString ProgramPath() {
  const QString fromEnv = qEnvironmentVariable("TBX_PROGRAM");
  if (!fromEnv.isEmpty()) return fromEnv;
#ifdef TBX_PROGRAM_PATH
  return QStringLiteral(TBX_PROGRAM_PATH);
#else
  return QCoreApplication::applicationDirPath() + QStringLiteral("/tamborix");
#endif
}

// An environment with no display at all: a program that tries to open a window there aborts,
// so every answer below proves it needed none.
QProcessEnvironment NoDisplay(const QString& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // Without this variable the user's data folder falls back to .local/share below HOME, where the
  // "user folder" row of dataFolder_data() looks for it.
  env.remove(QStringLiteral("XDG_DATA_HOME"));
  // Names a platform plugin that cannot work without a display, so Qt has no other one to fall
  // back on.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("HOME"), home);
  return env;
}

Result Run(const QStringList& arguments, const QString& home) {
  QProcess process;
  process.setProcessEnvironment(NoDisplay(home));
  process.start(ProgramPath(), arguments);
  Result result;
  if (!process.waitForFinished(30000)) {
    process.kill();
    // Waits for the killed process to be gone before QProcess is destroyed. The result returned
    // then still says crashed, with exit code -1.
    process.waitForFinished();
    return result;
  }
  result.crashed = process.exitStatus() != QProcess::NormalExit;
  result.exitCode = process.exitCode();
  result.out = QString::fromUtf8(process.readAllStandardOutput());
  result.err = QString::fromUtf8(process.readAllStandardError());
  return result;
}

}  // namespace

class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before the other tests and skips them all when it fails, so a missing
  // program gives one clear message instead of a failure in each test.
  void initTestCase() {
    QVERIFY2(QFileInfo(ProgramPath()).isExecutable(),
             qPrintable(QStringLiteral("the program is not built: ") + ProgramPath()));
  }

  void help() {
    const Result result = Run({QStringLiteral("--help")}, QDir::currentPath());
    QVERIFY(!result.crashed);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QString());
    QVERIFY2(result.out.startsWith(QStringLiteral("Aufruf: tamborix [Optionen]\n")),
             qPrintable(result.out));
    // Below the heading every option gets exactly one line, in German.
    const QStringList lines = result.out.section(QStringLiteral("\nOptionen:\n"), 1).split(u'\n');
    // Takes everything after the heading. If the heading is missing the text is empty, no option
    // is collected and the checks by name below fail.
    QStringList options;
    for (const QString& line : lines) {
      if (line.isEmpty()) continue;
      QVERIFY2(line.startsWith(QStringLiteral("  -")),
               qPrintable(QStringLiteral("a wrapped line: ") + line));
      options << line;
    }
    for (const char* name : {"--help", "--version", "--data-dir <Ordner>", "--user"}) {
      // filter() looks for the name anywhere in a line, so an option's description must not
      // mention another option checked here, or two lines would match.
      QVERIFY2(options.filter(QString::fromLatin1(name)).size() == 1, name);
    }
    QVERIFY(options.filter(QStringLiteral("Zeigt diese Hilfe.")).size() == 1);
    // "Usage" and "Displays" come from Qt's own English help text, so finding one means that a
    // part was left untranslated.
    QVERIFY(!result.out.contains(QStringLiteral("Usage")));
    QVERIFY(!result.out.contains(QStringLiteral("Displays")));
  }

  void version_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("long") << QStringLiteral("--version");
    QTest::newRow("short") << QStringLiteral("-v");
  }
  void version() {
    QFETCH(QString, option);
    const Result result = Run({option}, QDir::currentPath());
    QVERIFY(!result.crashed);
    QCOMPARE(result.exitCode, 0);
    // Exactly one line with a version of three numbers; anything before or after it fails the
    // match.
    QVERIFY2(QRegularExpression(QStringLiteral("^Tamborix \\d+\\.\\d+\\.\\d+\n$"))
                 .match(result.out)
                 .hasMatch(),
             qPrintable(result.out));
  }

  void refused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // A file where a folder is needed: no one, not even root, can make a folder inside it.
    const QString file = QDir::current().filePath(QStringLiteral("a-file"));
    // The unnamed QFile creates the empty file and closes it again at the end of this statement.
    QFile(file).open(QIODevice::WriteOnly);
    QTest::newRow("unknown long option") << QStringList{QStringLiteral("--fenster")}
                                         << QStringLiteral("Unbekannte Option „--fenster“");
    QTest::newRow("unknown short option")
        << QStringList{QStringLiteral("-x")} << QStringLiteral("Unbekannte Option „-x“");
    // The known option must not win over the unknown one, and the message names the option without
    // its value: "--farbe=rot" is reported as „--farbe“.
    QTest::newRow("unknown beside a known one")
        << QStringList{QStringLiteral("--version"), QStringLiteral("--farbe=rot")}
        << QStringLiteral("Unbekannte Option „--farbe“");
    QTest::newRow("folder missing")
        << QStringList{QStringLiteral("--data-dir")}
        << QStringLiteral("Nach der Option „--data-dir“ fehlt der Wert.");
    // An empty value after "=" is a different case from no value at all in the row above and has
    // its own message.
    QTest::newRow("empty folder") << QStringList{QStringLiteral("--data-dir=")}
                                  << QStringLiteral(
                                         "Nach der Option „--data-dir“ fehlt der Ordner.");
    QTest::newRow("value for a switch")
        << QStringList{QStringLiteral("--user=ja")}
        << QStringLiteral("Die Option „--user“ nimmt keinen Wert an.");
    QTest::newRow("stray argument") << QStringList{QStringLiteral("woerter.txt")}
                                    << QStringLiteral("Unerwartetes Argument „woerter.txt“");
    // The message names „--report“ first although it comes second in the arguments.
    QTest::newRow("two commands")
        << QStringList{QStringLiteral("--hyphenate"), QStringLiteral("--report")}
        << QStringLiteral(
               "Die Befehle „--report“ und „--hyphenate“ lassen sich nicht zusammen "
               "ausführen.");
    QTest::newRow("argument for a command that takes none")
        << QStringList{QStringLiteral("--hyphenate"), QStringLiteral("woerter.txt")}
        << QStringLiteral("Unerwartetes Argument „woerter.txt“");
    // Only a fragment is given here, since refused() checks with contains() and not for the whole
    // message.
    QTest::newRow("both folders") << QStringList{QStringLiteral("--user"),
                                                 QStringLiteral("--data-dir"), QStringLiteral("x")}
                                  << QStringLiteral("schließen einander aus");
    QTest::newRow("folder inside a file")
        << QStringList{QStringLiteral("--data-dir"), file + QStringLiteral("/daten")}
        << QStringLiteral("Der Datenordner „%1/daten“ kann nicht angelegt werden.").arg(file);
    // /proc exists, but even root cannot create files in it, so this row also holds where
    // readOnlyFolder() has to be skipped.
    QTest::newRow("folder no one may write")
        << QStringList{QStringLiteral("--data-dir"), QStringLiteral("/proc")}
        << QStringLiteral("In den Datenordner „/proc“ kann nicht geschrieben werden.");
  }
  void refused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Result result = Run(arguments, QDir::currentPath());
    // Run() leaves the program without a display, so an attempt to open a window before refusing
    // the arguments ends in an abort and shows up here.
    QVERIFY2(!result.crashed, "the program tried to open a window");
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(result.err.endsWith(u'\n'));
    // "Unknown" would come from Qt's English message for an unknown option.
    QVERIFY(!result.err.contains(QStringLiteral("Unknown")));
  }

  void readOnlyFolder() {
    if (geteuid() == 0) QSKIP("root writes into read-only folders");
    QDir().mkdir(QStringLiteral("nur-lesen"));
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // created in it.
    QFile::setPermissions(QStringLiteral("nur-lesen"), QFile::ReadOwner | QFile::ExeOwner);
    const Result result =
        Run({QStringLiteral("--data-dir"), QStringLiteral("nur-lesen")}, QDir::currentPath());
    // Comes before the checks because a failing one returns from the function at once, and the
    // folder would stay read-only.
    QFile::setPermissions(QStringLiteral("nur-lesen"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(QStringLiteral("kann nicht geschrieben werden")),
             qPrintable(result.err));
  }

  // The window starts in the data folder: its files appear there, and none in the folder the
  // program was started from.
  void dataFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder");  // relative to where the program starts
    QTest::newRow("user folder, created")
        << QStringList{QStringLiteral("--user")}
        << QStringLiteral("../home/.local/share/org.tamborix.Tamborix");
    QTest::newRow("data folder, created with its parents")
        << QStringList{QStringLiteral("--data-dir"), QStringLiteral("klasse/3b")}
        << QStringLiteral("klasse/3b");
    QTest::newRow("data folder, written with =")
        << QStringList{QStringLiteral("--data-dir=klasse 4")} << QStringLiteral("klasse 4");
    QTest::newRow("no option: the working directory") << QStringList{} << QStringLiteral(".");
  }
  void dataFolder() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    // home and start lie side by side in a fresh folder, which is why the first row can reach the
    // user folder through "../home".
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("home"));
    QDir(root.path()).mkpath(QStringLiteral("start"));
    const QString start = root.filePath(QStringLiteral("start"));
    QProcess process;
    QProcessEnvironment env = NoDisplay(root.filePath(QStringLiteral("home")));
    // Replaces the "xcb" of NoDisplay(): here the program has to get as far as its window, which
    // the offscreen plugin allows without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(start);
    process.start(ProgramPath(), arguments);
    QVERIFY(process.waitForStarted());
    const QString expected = QDir(start).filePath(folder + QStringLiteral("/TBXSILBE.INI"));
    // The program keeps running with its window open, so the test polls for the settings file for
    // up to 20 seconds instead of waiting for an exit.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(expected), 20000);
    process.kill();
    // Once the process is gone, nothing can add files during the checks below or while the
    // temporary folder is removed.
    process.waitForFinished();
    // Without an option the start folder is itself the data folder and must contain files. In the
    // other rows only files count, so the new "klasse" folder does not fail the check.
    if (folder != QStringLiteral(".")) {
      QVERIFY(QDir(start).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    // No probe file may be left behind in the data folder. The names begin with a dot, so they are
    // listed only with QDir::Hidden.
    QVERIFY(QDir(QDir(start).filePath(folder))
                .entryList({QStringLiteral(".tamborix-probe*")}, QDir::Files | QDir::Hidden)
                .isEmpty());
  }
};

// Creates only a QCoreApplication, so the test itself runs without a display too.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
