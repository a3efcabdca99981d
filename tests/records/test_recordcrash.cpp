// Kills a recording process between turns and while a turn is on its way: the database keeps
// every turn that was committed, loses at most the one in progress, and still opens whole.
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <random>

#include "data/records/database.h"
#include "support/datasupport.h"

using namespace tbx;

class RecordCrashTest : public QObject {
  Q_OBJECT

 private slots:
  void killedBetweenTurnsLosesAtMostTheTurnInProgress();
};

void RecordCrashTest::killedBetweenTurnsLosesAtMostTheTurnInProgress() {
  const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/tbx_recordchild");
  QVERIFY2(QFileInfo(child).isExecutable(), qPrintable(child));
  std::mt19937 rng(20261223);
  int lostInProgress = 0;
  constexpr int kRuns = 25;
  for (int run = 0; run < kRuns; ++run) {
    test::WorkDir dir;
    QProcess recorder;
    recorder.start(child, {dir.path()});
    QVERIFY2(recorder.waitForStarted(), qPrintable(recorder.errorString()));
    auto readCount = [&recorder]() -> int {
      while (!recorder.canReadLine()) {
        if (!recorder.waitForReadyRead(30000)) return -1;
      }
      return recorder.readLine().trimmed().toInt();
    };
    QCOMPARE(readCount(), 0);  // the session is committed
    const int acknowledged = 1 + int(rng() % 12);
    int rights = 0;
    for (int k = 1; k <= acknowledged; ++k) {
      const bool right = rng() % 3 != 0;
      rights += right;
      recorder.write(right ? "r" : "f");
      QVERIFY(recorder.waitForBytesWritten(30000));
      QCOMPARE(readCount(), k);
    }
    // One more turn is handed over; the kill falls before, during or after its commit.
    recorder.write("r");
    QVERIFY(recorder.waitForBytesWritten(30000));
    // Every other kill follows at once, the rest after up to 1.5 ms.
    if (run % 2 == 1) usleep(useconds_t(rng() % 1500));
    kill(pid_t(recorder.processId()), SIGKILL);
    QVERIFY(recorder.waitForFinished(30000));
    QCOMPARE(recorder.exitStatus(), QProcess::CrashExit);

    records::Database db(QStringLiteral("after"));
    const records::OpenResult open =
        db.OpenForWriting(QDir(dir.path()).filePath(QString::fromLatin1(records::kDatabaseFile)));
    QVERIFY2(open.status == records::OpenResult::Status::Opened, qPrintable(open.message));
    const QList<records::Session> sessions = db.Sessions(QString());
    QCOMPARE(sessions.size(), 1);
    const records::Session& s = sessions.first();
    const QList<records::Turn> turns = db.Turns(s.id);
    QVERIFY2(turns.size() == acknowledged || turns.size() == acknowledged + 1,
             qPrintable(QStringLiteral("run %1: %2 turns committed, %3 in the file")
                            .arg(run)
                            .arg(acknowledged)
                            .arg(turns.size())));
    if (turns.size() == acknowledged) ++lostInProgress;
    // The counters were written with each turn, so they match the turns that are there.
    QCOMPARE(s.right + s.wrong, int(turns.size()));
    QCOMPARE(s.right, rights + int(turns.size() - acknowledged));
    QVERIFY(!s.ended.isValid());
    for (int k = 0; k < turns.size(); ++k)
      QCOMPARE(turns.at(k).target, QStringLiteral("ma-%1").arg(k + 1));
  }
  qInfo("%d of %d kills fell before the turn in progress was committed", lostInProgress, kRuns);
}

QTEST_GUILESS_MAIN(RecordCrashTest)
#include "test_recordcrash.moc"
