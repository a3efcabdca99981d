// Kills a process at random moments while it saves the word list, again and again: the file left
// on disk must always load as the old or the new list, whole.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "data/files.h"
#include "data/wordlist.h"
#include "support/datasupport.h"
#include "tests/robust/savelists.h"

using namespace tbx;

namespace {

// Big enough that one save (write and sync) takes a few milliseconds.
constexpr int kWords = 30000;

int EnvInt(const char* name, int fallback) {
  const QByteArray v = qgetenv(name);
  bool ok = false;
  const int n = v.toInt(&ok);
  return ok ? n : fallback;
}

// True when the process holds a file of `dir` open other than the folder itself: it is in the
// middle of writing its temporary file.
bool WritingInto(pid_t pid, const QString& dir) {
  const QString fdDir = QStringLiteral("/proc/%1/fd").arg(pid);
  const QStringList fds =
      QDir(fdDir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
  for (const QString& fd : fds) {
    const QString target = QFileInfo(fdDir + QLatin1Char('/') + fd).symLinkTarget();
    if (target.startsWith(dir + QLatin1Char('/'))) return true;
  }
  return false;
}

}  // namespace

class SaveCrashTest : public QObject {
  Q_OBJECT

 private slots:
  void killedDuringSaveLeavesOldOrNewList();
};

void SaveCrashTest::killedDuringSaveLeavesOldOrNewList() {
  test::WorkDir dir;
  const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/tbx_savechild");
  QVERIFY2(QFileInfo(child).isExecutable(), qPrintable(child));
  const QString path = QDir(dir.path()).filePath(QString::fromLatin1(kWordListFile));

  WordList lists[2];
  QByteArray bytes[2];
  for (int which = 0; which < 2; ++which) {
    lists[which].Assign(robust::SaveCrashWords(which, kWords));
    bytes[which] = lists[which].ToFileBytes();
  }
  QVERIFY(bytes[0] != bytes[1]);
  QVERIFY(SaveWordList(path, lists[1]).ok);
  QElapsedTimer t;
  t.start();
  QVERIFY(SaveWordList(path, lists[0]).ok);
  // Kills fall anywhere within the first few saves.
  const qint64 saveMicros = std::max<qint64>(t.nsecsElapsed() / 1000, 200);

  // A hundred kills keep the suite quick; .ci/run asks for a thousand.
  const int kills = EnvInt("TBX_SAVECRASH_KILLS", 100);
  const unsigned seed = unsigned(EnvInt("TBX_SAVECRASH_SEED", 20261222));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<qint64> delay(0, 3 * saveMicros);
  qInfo("%d kills, seed %u, one save of %lld bytes takes %lld us", kills, seed,
        qint64(bytes[0].size()), saveMicros);

  // The helper forks one saver per kill, so that the lists are built only once.
  QProcess helper;
  helper.start(child, {dir.path(), QString::number(kWords)});
  QVERIFY2(helper.waitForStarted(), qPrintable(helper.errorString()));
  auto readLine = [&helper]() -> qint64 {
    while (!helper.canReadLine()) {
      if (!helper.waitForReadyRead(60000)) return -1;
    }
    return helper.readLine().trimmed().toLongLong();
  };

  int onDisk = 0;
  int found[2] = {0, 0};
  int midWrite = 0;
  int leftovers = 0;
  for (int k = 0; k < kills; ++k) {
    helper.write(onDisk == 0 ? "1" : "0");
    QVERIFY(helper.waitForBytesWritten(60000));
    const qint64 pid = readLine();
    QVERIFY2(pid > 0, "the helper did not start a saver");
    usleep(useconds_t(delay(rng)));
    if (WritingInto(pid_t(pid), dir.path())) ++midWrite;
    kill(pid_t(pid), SIGKILL);
    const qint64 status = readLine();
    QVERIFY2(status >= 0 && WIFSIGNALED(int(status)) && WTERMSIG(int(status)) == SIGKILL,
             qPrintable(QStringLiteral("the saver ended on its own, status %1").arg(status)));

    WordList loaded;
    const WordListLoad load = LoadWordList(path, &loaded);
    QVERIFY2(load.ok, qPrintable(QStringLiteral("kill %1: %2").arg(k).arg(load.reason)));
    const QByteArray content = loaded.ToFileBytes();
    onDisk = content == bytes[0] ? 0 : content == bytes[1] ? 1 : -1;
    QVERIFY2(onDisk >= 0, qPrintable(QStringLiteral("kill %1: the file holds %2 words, a mixture")
                                         .arg(k)
                                         .arg(loaded.size())));
    ++found[onDisk];
    // A save killed between naming its temporary file and renaming it leaves that file behind;
    // it is not the list, and the next start ignores it.
    for (const QString& f : QDir(dir.path()).entryList(QDir::Files)) {
      if (f == QLatin1String(kWordListFile)) continue;
      ++leftovers;
      QFile::remove(QDir(dir.path()).filePath(f));
    }
  }
  helper.closeWriteChannel();
  QVERIFY(helper.waitForFinished(60000));
  QCOMPARE(helper.exitCode(), 0);
  qInfo(
      "old list %d times, new list %d times, %d kills while the temporary file was open, %d "
      "temporary files left behind",
      found[0], found[1], midWrite, leftovers);
  // Kills landed on both sides of a switch and inside writes, or the test proved nothing.
  if (kills >= 100) {
    QVERIFY(found[0] > 0 && found[1] > 0);
    QVERIFY(midWrite > 0);
  }
}

QTEST_GUILESS_MAIN(SaveCrashTest)
#include "test_savecrash.moc"
