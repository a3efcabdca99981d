// `tamborix --report [NAME]` in a data folder: the sessions as CSV, or a German message and
// exit code 2 when there is nothing to read.
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "data/records/database.h"
#include "support/datasupport.h"
#include "tests/records/recordsfixture.h"

using namespace tbx;

namespace {

// Runs the tamborix program found beside the test executable as a child process and judges it by
// its exit code, output and error text. The child gets the test's current directory, so each test
// must put its data there before it calls Report. The _data slots supply the rows, and the slot of
// the same name runs once for each of them.
struct Run {
  int exitCode = -1;
  QByteArray out;
  QString err;
};

Run Report(const QStringList& args) {
  QProcess p;
  p.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/tamborix"));
  p.setArguments(args);
  p.setWorkingDirectory(QDir::currentPath());
  // No display: the command must not need one.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  // An inherited platform choice such as offscreen could hide that the command needs a display.
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  p.setProcessEnvironment(env);
  p.start();
  Run r;
  // A child that fails to start or runs longer than a minute leaves exitCode at -1, which matches
  // neither expected code, so the comparison fails.
  if (!p.waitForFinished(60000)) return r;
  // After a crash exitCode() means nothing, so -1 takes its place.
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput();
  r.err = QString::fromLocal8Bit(p.readAllStandardError());
  return r;
}

}  // namespace

class ReportCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void sessionsOfAllOrOneChild_data();
  void sessionsOfAllOrOneChild();
  void commaFormByOptionOrSetting_data();
  void commaFormByOptionOrSetting();
  void noDatabaseIsExitCodeTwo_data();
  void noDatabaseIsExitCodeTwo();
  void readsFromWriteProtectedFolder();
  void classOverviewAsCsv_data();
  void classOverviewAsCsv();
  void parentsPageAndCopyOfOneChild();
  void wrongCallsWriteNothing_data();
  void wrongCallsWriteNothing();
};

namespace {

// Two children's sessions in the current folder's records.
void TwoChildren() {
  records::Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(QDir::current().filePath(QString::fromLatin1(records::kDatabaseFile)))
              .ok());
  const QDateTime monday(QDate(2026, 12, 14), QTime(9, 0));
  test::AddSession(db, "Anna Lena", QString::fromLatin1(records::kSearch), monday, "rrf",
                   {"Ho-se"});
  test::AddSession(db, "Anna Lena", QString::fromLatin1(records::kGlance), monday.addDays(1), "rf",
                   {"Öl"}, 900, 250);
  test::AddSession(db, "Özlem", QString::fromLatin1(records::kSearch), monday.addDays(2), "f");
}

QString PdfText(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput()).replace(u'\n', u' ');
}

}  // namespace

void ReportCommandTest::classOverviewAsCsv_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("file");  // empty: the standard output
  QTest::newRow("on the output") << QStringList{"--report", "--class"} << QString();
  QTest::newRow("into a file") << QStringList{"--report", "--class", "--csv", "klasse.csv"}
                               << "klasse.csv";
}

void ReportCommandTest::classOverviewAsCsv() {
  QFETCH(QStringList, args);
  QFETCH(QString, file);
  test::WorkDir dir;
  TwoChildren();
  const Run r = Report(args);
  QVERIFY2(r.exitCode == 0, qPrintable(r.err));
  const QByteArray csv = file.isEmpty() ? r.out : dir.Read(file);
  if (!file.isEmpty()) QCOMPARE(QString::fromUtf8(r.out), file + QStringLiteral(": 2 Kinder\n"));
  bool bom = false;
  const QList<QStringList> rows = test::ReadCsv(csv, u';', &bom);
  QVERIFY(bom);
  QCOMPARE(rows.size(), 3);
  QCOMPARE(rows[0].mid(0, 3), (QStringList{"Kind", "Übungen", "Letzte Übung"}));
  QCOMPARE(rows[1].mid(0, 3), (QStringList{"Anna Lena", "2", "2026-12-15 09:00:00"}));
  QCOMPARE(rows[2].mid(0, 3), (QStringList{"Özlem", "1", "2026-12-16 09:00:00"}));
}

// The parents' page and the child's sessions in one call, and the whole copy into a folder.
void ReportCommandTest::parentsPageAndCopyOfOneChild() {
  test::WorkDir dir;
  TwoChildren();
  Run r = Report({"--report", "Anna Lena", "--pdf", "anna.pdf", "--csv", "anna.csv"});
  QVERIFY2(r.exitCode == 0, qPrintable(r.err));
  QCOMPARE(QString::fromUtf8(r.out),
           QStringLiteral("anna.pdf: Seite für die Eltern von Anna Lena, 1 Seite\n"
                          "anna.csv: 2 Übungen\n"));
  QCOMPARE(test::ReadCsv(dir.Read("anna.csv"), u';').size(), 3);
  if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    const QString text = PdfText(QDir::current().filePath("anna.pdf"));
    QVERIFY2(text.contains(QStringLiteral("Wie Anna Lena übt")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Zeitraum: 14.12.2026 bis ")));
    QVERIFY(!text.contains(QStringLiteral("Özlem")));
  }
  QVERIFY(QDir::current().mkdir("kopie"));
  r = Report({"--report", "Anna Lena", "--export", "kopie"});
  QVERIFY2(r.exitCode == 0, qPrintable(r.err));
  QCOMPARE(QDir(QStringLiteral("kopie")).entryList(QDir::Files),
           QStringList({"Anna Lena – Antworten.csv", "Anna Lena – Elternseite.pdf",
                        "Anna Lena – Übungen.csv"}));
  const QList<QStringList> answers =
      test::ReadCsv(dir.Read("kopie/Anna Lena – Antworten.csv"), u';');
  QCOMPARE(answers.size(), 1 + 5);
  QCOMPARE(answers.last().mid(3, 2), (QStringList{"Öl", "xx"}));
}

void ReportCommandTest::wrongCallsWriteNothing_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("message");
  QTest::newRow("page without a name")
      << QStringList{"--report", "--pdf", "x.pdf"} << "--pdf braucht den Namen eines Kindes";
  QTest::newRow("class and a name")
      << QStringList{"--report", "Özlem", "--class"} << "--class gilt für die ganze Klasse";
  QTest::newRow("no such folder") << QStringList{"--report", "Özlem", "--export", "fehlt"}
                                  << "Den Ordner „fehlt“ gibt es nicht";
  QTest::newRow("without --report")
      << QStringList{"--pdf", "x.pdf"} << "--pdf gilt nur zusammen mit --report";
  QTest::newRow("a child without records") << QStringList{"--report", "Zoe", "--pdf", "x.pdf"}
                                           << "Von „Zoe“ gibt es keine Aufzeichnungen";
  QTest::newRow("a folder that is not there")
      << QStringList{"--report", "Özlem", "--pdf", "fehlt/x.pdf"} << "fehlt/x.pdf";
}

void ReportCommandTest::wrongCallsWriteNothing() {
  QFETCH(QStringList, args);
  QFETCH(QString, message);
  test::WorkDir dir;
  TwoChildren();
  const QStringList before = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  const Run r = Report(args);
  QCOMPARE(r.exitCode, 2);
  QVERIFY2(r.err.contains(message), qPrintable(r.err));
  QVERIFY(r.out.isEmpty());
  QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// A teacher's copy of the data folder on a write-protected stick: the report only reads. As root
// (CI) the folder is a memory file system mounted read-only, since root writes past permissions.
void ReportCommandTest::readsFromWriteProtectedFolder() {
  QTemporaryDir dir;
  const QByteArray at = QFile::encodeName(dir.path());
  const bool root = ::geteuid() == 0;
  if (root) QCOMPARE(::mount("tbxtest", at.constData(), "tmpfs", 0, "size=4m"), 0);
  const auto unmount = qScopeGuard([&] {
    if (root) ::umount2(at.constData(), MNT_DETACH);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  });
  {
    records::Database db(QStringLiteral("w"));
    QVERIFY(db.OpenForWriting(dir.filePath(QString::fromLatin1(records::kDatabaseFile))).ok());
    test::AddSession(db, "Anna", QString::fromLatin1(records::kSearch),
                     QDateTime(QDate(2026, 12, 14), QTime(9, 0)), "rf");
  }
  if (root) {
    QCOMPARE(::mount(nullptr, at.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  } else {
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
  }
  const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
  const Run r = Report({"--data-dir", dir.path(), "--report", "Anna"});
  QVERIFY2(r.exitCode == 0, qPrintable(r.err));
  QCOMPARE(QString::fromUtf8(r.out).count(QStringLiteral("\r\n")), 2);
  QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void ReportCommandTest::sessionsOfAllOrOneChild_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QStringList>("children");  // first field of each line after the header
  QTest::newRow("all children, newest first")
      << QStringList{"--report"} << QStringList{"Ben", "Anna Lena", "Anna Lena"};
  QTest::newRow("one child") << QStringList{"--report", "Anna Lena"}
                             << QStringList{"Anna Lena", "Anna Lena"};
  // A name without sessions is no error: exit code 0 and the header alone.
  QTest::newRow("a child without records") << QStringList{"--report", "Zoe"} << QStringList{};
}

void ReportCommandTest::sessionsOfAllOrOneChild() {
  QFETCH(QStringList, args);
  QFETCH(QStringList, children);
  test::WorkDir dir;
  {
    records::Database db(QStringLiteral("w"));
    QVERIFY(db.OpenForWriting(QDir::current().filePath(QString::fromLatin1(records::kDatabaseFile)))
                .ok());
    const QDateTime monday(QDate(2026, 12, 14), QTime(9, 0));
    test::AddSession(db, "Anna Lena", QString::fromLatin1(records::kSearch), monday, "rrf");
    test::AddSession(db, "Anna Lena", QString::fromLatin1(records::kGlance), monday.addDays(1),
                     "rf");
    test::AddSession(db, "Ben", QString::fromLatin1(records::kSearch), monday.addDays(2), "f");
  }
  const Run r = Report(args);
  QCOMPARE(r.exitCode, 0);
  // German spreadsheets take the file for UTF-8 by its byte order mark.
  QVERIFY(r.out.startsWith("\xEF\xBB\xBF"));
  const QStringList lines = QString::fromUtf8(r.out.mid(3)).split(QStringLiteral("\r\n"));
  QVERIFY(lines.first().startsWith(QStringLiteral("Kind;Übung;Beginn;")));
  QCOMPARE(lines.last(), QString());
  QStringList got;
  for (qsizetype k = 1; k + 1 < lines.size(); ++k)
    got << lines.at(k).section(QLatin1Char(';'), 0, 0);
  QCOMPARE(got, children);
  if (children.size() == 2)
    QVERIFY(lines.at(1).startsWith(QStringLiteral("Anna Lena;Blicktraining;2026-12-15 09:00:00;")));
}

void ReportCommandTest::commaFormByOptionOrSetting_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QByteArray>("conf");
  QTest::newRow("--csv-comma") << QStringList{"--report", "--csv-comma"} << QByteArray();
  QTest::newRow("the teacher's setting")
      << QStringList{"--report"} << QByteArray("[records]\ncsvCommas=true\n");
}

void ReportCommandTest::commaFormByOptionOrSetting() {
  QFETCH(QStringList, args);
  QFETCH(QByteArray, conf);
  test::WorkDir dir;
  if (!conf.isEmpty()) dir.Write(QStringLiteral("tamborix.conf"), conf);
  {
    records::Database db(QStringLiteral("w"));
    QVERIFY(db.OpenForWriting(QDir::current().filePath(QString::fromLatin1(records::kDatabaseFile)))
                .ok());
    test::AddSession(db, "Müller, Jan", QString::fromLatin1(records::kGlance),
                     QDateTime(QDate(2026, 12, 14), QTime(9, 0)), "rrf");
  }
  const Run r = Report(args);
  QCOMPARE(r.exitCode, 0);
  bool bom = true;
  const QList<QStringList> rows = test::ReadCsv(r.out, u',', &bom);
  QVERIFY(!bom);
  QCOMPARE(rows.size(), 2);
  QCOMPARE(rows[0].size(), rows[1].size());
  QCOMPARE(rows[0].mid(0, 2), (QStringList{"Kind", "Übung"}));
  QCOMPARE(rows[1].mid(0, 2), (QStringList{"Müller, Jan", "Blicktraining"}));
  QCOMPARE(rows[1].at(rows[0].indexOf(QStringLiteral("Blickzeit (ms)"))), QStringLiteral("250"));
}

void ReportCommandTest::noDatabaseIsExitCodeTwo_data() {
  QTest::addColumn<QByteArray>("file");  // empty: there is none
  QTest::addColumn<QString>("message");
  QTest::newRow("no database") << QByteArray() << "Es gibt noch keine Aufzeichnungen";
  QTest::newRow("damaged database") << QByteArray("Ba-na-ne\r\n") << "beschädigt";
}

void ReportCommandTest::noDatabaseIsExitCodeTwo() {
  QFETCH(QByteArray, file);
  QFETCH(QString, message);
  test::WorkDir dir;
  // Plain text under the database's name stands for the damaged file.
  if (!file.isEmpty()) dir.Write(QString::fromLatin1(records::kDatabaseFile), file);
  const Run r = Report({QStringLiteral("--report")});
  QCOMPARE(r.exitCode, 2);
  QVERIFY(r.out.isEmpty());
  QVERIFY2(r.err.contains(message), qPrintable(r.err));
  // The command never creates or sets aside anything.
  QCOMPARE(dir.Exists(QString::fromLatin1(records::kDatabaseFile)), !file.isEmpty());
  // The count also catches extra files, such as a copy set aside under another name.
  QCOMPARE(QDir::current().entryList(QDir::Files).size(), file.isEmpty() ? 0 : 1);
}

QTEST_GUILESS_MAIN(ReportCommandTest)
#include "test_reportcommand.moc"
