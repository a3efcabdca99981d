// The program and every command run in a network namespace without interfaces and under strace:
// not one of them tries to connect to an internet address. Connections to local (unix) sockets,
// such as the desktop's message bus or the sound server, are fine: they never leave the machine.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "data/records/database.h"
#include "tests/records/recordsfixture.h"

using namespace tbx;

namespace {

QString ProgramPath() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/tamborix");
}

struct Traced {
  int exitCode = -1;
  QString err;
  QStringList inetConnects;  // the strace lines of connects to an inet or inet6 socket
  int connects = 0;          // every connect strace saw
};

// Runs `unshare -rn strace -f -e trace=connect -o LOG <command…>` in `folder`.
Traced RunTraced(const QString& folder, const QStringList& command, const QByteArray& input = {}) {
  const QString log = QDir(folder).filePath(QStringLiteral("connect.log"));
  QFile::remove(log);
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("HOME"), folder);
  // The leak checker cannot work in a process that runs under a tracer and stops it; this test
  // is about connections, and the rest of the suite looks for leaks.
  if (env.contains(QStringLiteral("ASAN_OPTIONS")))
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(folder);
  p.start(QStringLiteral("unshare"),
          QStringList{"-rn", "strace", "-f", "-qq", "-e", "trace=connect", "-o", log} + command);
  Traced t;
  if (!p.waitForStarted(30000)) return t;
  if (!input.isEmpty()) p.write(input);
  p.closeWriteChannel();
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished();
    return t;
  }
  t.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  t.err = QString::fromLocal8Bit(p.readAllStandardError());
  QFile f(log);
  if (f.open(QIODevice::ReadOnly)) {
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
      if (!line.contains(QStringLiteral("connect("))) continue;
      ++t.connects;
      if (line.contains(QStringLiteral("AF_INET"))) t.inetConnects << line;
    }
  }
  return t;
}

}  // namespace

class NoNetworkTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void connectsToNoInternetAddress_data();
  void connectsToNoInternetAddress();

 private:
  QTemporaryDir dir_;
};

void NoNetworkTest::initTestCase() {
  QVERIFY(QFileInfo(ProgramPath()).isExecutable());
  for (const char* tool : {"unshare", "strace", "timeout"}) {
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/setup.sh installs it)")
                           .arg(QString::fromLatin1(tool))));
  }
  // Containers may forbid user or network namespaces, or tracing inside them.
  QProcess probe;
  probe.start(QStringLiteral("unshare"), {"-rn", "strace", "-f", "-o", "/dev/null", "true"});
  if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
    QSKIP(qPrintable(QStringLiteral("unshare -rn with strace is not permitted here: ") +
                     QString::fromLocal8Bit(probe.readAllStandardError()).trimmed()));
  }
  // A data folder with records, recording switched on and the voice switched on, so that the
  // window opens every part that could reach out.
  QDir::setCurrent(dir_.path());
  records::Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(dir_.filePath(QString::fromLatin1(records::kDatabaseFile))).ok());
  test::AddSession(db, "Anna", QString::fromLatin1(records::kSearch),
                   QDateTime(QDate(2026, 12, 14), QTime(9, 0)), "rrf", {"Ba-na-ne"});
  db.Close();
  QFile conf(dir_.filePath(QStringLiteral("tamborix.conf")));
  QVERIFY(conf.open(QIODevice::WriteOnly));
  conf.write("[records]\nenabled=true\n[speech]\nenabled=true\n");
}

void NoNetworkTest::connectsToNoInternetAddress_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QByteArray>("input");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("made");  // a file that proves the run did its work
  // The window runs a few seconds and is ended by `timeout` (exit code 124).
  QTest::newRow("the window") << QStringList{"timeout",     "-s",         "TERM", "4",
                                             ProgramPath(), "--data-dir", "."}
                              << QByteArray() << 124 << "TBXSILBE.INI";
  QTest::newRow("--report") << QStringList{ProgramPath(), "--report"} << QByteArray() << 0
                            << QString();
  QTest::newRow("--report --class")
      << QStringList{ProgramPath(), "--report", "--class", "--csv", "klasse.csv"} << QByteArray()
      << 0 << "klasse.csv";
  QTest::newRow("--report NAME --pdf")
      << QStringList{ProgramPath(), "--report", "Anna", "--pdf", "anna.pdf"} << QByteArray() << 0
      << "anna.pdf";
  QTest::newRow("--worksheet") << QStringList{ProgramPath(), "--worksheet", "blatt.pdf"}
                               << QByteArray() << 0 << "blatt.pdf";
  QTest::newRow("--hyphenate") << QStringList{ProgramPath(), "--hyphenate"}
                               << QByteArray("Banane\nSchnecke\n") << 0 << QString();
  QTest::newRow("--speak --wav") << QStringList{ProgramPath(), "--speak", "Ba-na-ne", "--wav",
                                                "banane.wav"}
                                 << QByteArray() << 0 << "banane.wav";
}

void NoNetworkTest::connectsToNoInternetAddress() {
  QFETCH(QStringList, args);
  QFETCH(QByteArray, input);
  QFETCH(int, exitCode);
  QFETCH(QString, made);
  if (!made.isEmpty()) QFile::remove(QDir(dir_.path()).filePath(made));
  const Traced t = RunTraced(dir_.path(), args, input);
  QVERIFY2(t.exitCode == exitCode, qPrintable(QString::number(t.exitCode) + u' ' + t.err));
  QVERIFY2(t.inetConnects.isEmpty(), qPrintable(t.inetConnects.join(u'\n')));
  if (!made.isEmpty()) QVERIFY2(QDir(dir_.path()).exists(made), qPrintable(made));
}

QTEST_GUILESS_MAIN(NoNetworkTest)
#include "test_nonetwork.moc"
