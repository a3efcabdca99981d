// Two programs on one folder at the same time, each a whole program in its own process: words
// and sequences both add one by one are all kept, each program's views show all of them, and a
// program killed while it holds a save lock does not stop the other.
// TBX_SHARE_WORDS sets the words each program adds (500 for the full measurement).
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <memory>

#include "data/files.h"
#include "data/settings.h"
#include "data/sharedfile.h"
#include "data/wordlist.h"
#include "support/datasupport.h"

using namespace tbx;

namespace {

int EnvInt(const char* name, int fallback) {
  bool ok = false;
  const int v = qEnvironmentVariable(name).toInt(&ok);
  return ok ? v : fallback;
}

// A distinct word of letters only: the program's first letter, then the number in letters.
QString WordOf(QChar program, int i) {
  QString tail;
  do {
    tail.prepend(QChar(u'a' + i % 26));
    i /= 26;
  } while (i > 0);
  return QString(program) + QStringLiteral("-") + tail;
}

class Child {
 public:
  explicit Child(const QString& dir) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tbx_sharechild"),
                   {dir});
  }
  ~Child() {
    if (process_.state() != QProcess::NotRunning) {
      process_.closeWriteChannel();
      if (!process_.waitForFinished(10000)) process_.kill();
      process_.waitForFinished(10000);
    }
  }
  bool started() { return process_.waitForStarted(10000); }
  void Send(const QString& line) { process_.write((line + QLatin1Char('\n')).toUtf8()); }
  QString Answer() {
    while (!process_.canReadLine()) {
      if (!process_.waitForReadyRead(60000)) return QStringLiteral("no answer");
    }
    return QString::fromUtf8(process_.readLine()).trimmed();
  }
  QString Ask(const QString& line) {
    Send(line);
    return Answer();
  }
  // rows, names, notices, merges
  QList<int> Counts() {
    const QStringList parts = Ask(QStringLiteral("c")).split(QLatin1Char(' '));
    QList<int> counts;
    for (int i = 1; i < parts.size(); i += 2) counts << parts.at(i).toInt();
    return counts;
  }
  void Kill() {
    ::kill(pid_t(process_.processId()), SIGKILL);
    process_.waitForFinished(10000);
  }

 private:
  QProcess process_;
};

}  // namespace

class SharedFolderTest : public QObject {
  Q_OBJECT
 private slots:
  void twoProgramsKeepEveryWordAndSequence();
  void deleteOfWordDeletedElsewhereIsNoError();
  void programKilledHoldingTheLockDoesNotBlock();
};

void SharedFolderTest::twoProgramsKeepEveryWordAndSequence() {
  const int words = EnvInt("TBX_SHARE_WORDS", 60);
  const int sequences = std::max(10, words / 5);
  test::WorkDir dir;
  const int builtIn = int(BuiltInWords().size());
  Child a(dir.path());
  Child b(dir.path());
  QVERIFY(a.started() && b.started());

  // Words: the first half in turn, so that every add meets the other program's last one; the
  // second half both at full speed at once, so that saves meet at the lock.
  QElapsedTimer t;
  t.start();
  const int inTurn = words / 2;
  for (int i = 0; i < inTurn; ++i) {
    QCOMPARE(a.Ask(QStringLiteral("w ") + WordOf(u'A', i)), QStringLiteral("ok"));
    QCOMPARE(b.Ask(QStringLiteral("w ") + WordOf(u'B', i)), QStringLiteral("ok"));
  }
  for (int i = inTurn; i < words; ++i) {
    a.Send(QStringLiteral("w ") + WordOf(u'A', i));
    b.Send(QStringLiteral("w ") + WordOf(u'B', i));
  }
  for (int i = inTurn; i < words; ++i) {
    QCOMPARE(a.Answer(), QStringLiteral("ok"));
    QCOMPARE(b.Answer(), QStringLiteral("ok"));
  }
  const qint64 wordMs = t.elapsed();
  // Sequences: strictly in turn, so that every save meets the other program's last one.
  for (int i = 0; i < sequences; ++i) {
    QCOMPARE(a.Ask(QStringLiteral("s ") + WordOf(u'A', i)), QStringLiteral("ok"));
    QCOMPARE(b.Ask(QStringLiteral("s ") + WordOf(u'B', i)), QStringLiteral("ok"));
  }

  WordList onDisk;
  const WordListLoad load = LoadWordList(QString::fromLatin1(kWordListFile), &onDisk);
  QVERIFY2(load.ok, qPrintable(load.reason));
  for (int i = 0; i < words; ++i) {
    QVERIFY2(onDisk.IndexOf(WordOf(u'A', i)) >= 0, qPrintable(WordOf(u'A', i)));
    QVERIFY2(onDisk.IndexOf(WordOf(u'B', i)) >= 0, qPrintable(WordOf(u'B', i)));
  }
  QCOMPARE(onDisk.size(), builtIn + 2 * words);
  Sequences stored;
  QCOMPARE(int(LoadSettings(QString::fromLatin1(kSettingsFile), &stored).status),
           int(SettingsLoad::Status::Loaded));
  // The sequence "ABC" every program starts with, then all of both.
  QCOMPARE(stored.size(), 1 + 2 * sequences);
  for (int i = 0; i < sequences; ++i) {
    QVERIFY(stored.names.contains(WordOf(u'A', i)));
    QVERIFY(stored.names.contains(WordOf(u'B', i)));
  }

  // Back into the word list window, each program shows everything; each was told once.
  int merges = 0;
  for (Child* c : {&a, &b}) {
    QCOMPARE(c->Ask(QStringLiteral("r")), QStringLiteral("ok"));
    const QList<int> counts = c->Counts();
    QCOMPARE(counts.size(), 4);
    QCOMPARE(counts.at(0), builtIn + 2 * words);
    QCOMPARE(counts.at(1), 1 + 2 * sequences);
    QCOMPARE(counts.at(2), 2);  // once for the words, once for the sequences
    merges += counts.at(3);
  }
  QVERIFY(merges >= words);
  qInfo(
      "%d + %d words in %lld ms, %d + %d sequences: all %d words and %d sequences kept, %d "
      "merges of the other program's changes",
      words, words, wordMs, sequences, sequences, 2 * words, 2 * sequences, merges);
}

void SharedFolderTest::deleteOfWordDeletedElsewhereIsNoError() {
  test::WorkDir dir;
  Child a(dir.path());
  Child b(dir.path());
  QVERIFY(a.started() && b.started());
  QCOMPARE(a.Ask(QStringLiteral("w Quax-el")), QStringLiteral("ok"));
  QCOMPARE(a.Ask(QStringLiteral("w Quix-ol")), QStringLiteral("ok"));
  QCOMPARE(b.Ask(QStringLiteral("r")), QStringLiteral("ok"));  // b shows both
  QCOMPARE(a.Ask(QStringLiteral("d Quax-el")), QStringLiteral("ok"));
  // b still shows the word and deletes it too: no error, and the list is what a holds.
  QCOMPARE(b.Ask(QStringLiteral("d Quax-el")), QStringLiteral("ok"));
  WordList onDisk;
  QVERIFY(LoadWordList(QString::fromLatin1(kWordListFile), &onDisk).ok);
  QCOMPARE(onDisk.IndexOf(QStringLiteral("Quax-el")), -1);
  QVERIFY(onDisk.IndexOf(QStringLiteral("Quix-ol")) >= 0);
  QCOMPARE(a.Counts().value(0), onDisk.size());
  QCOMPARE(b.Counts().value(0), onDisk.size());
}

void SharedFolderTest::programKilledHoldingTheLockDoesNotBlock() {
  test::WorkDir dir;
  Child a(dir.path());
  Child b(dir.path());
  QVERIFY(a.started() && b.started());
  QCOMPARE(a.Ask(QStringLiteral("w Quax-el")), QStringLiteral("ok"));
  QCOMPARE(a.Ask(QStringLiteral("L")), QStringLiteral("locked"));
  a.Kill();
  QVERIFY(QFileInfo::exists(SaveLockPath(QString::fromLatin1(kWordListFile))));
  QElapsedTimer t;
  t.start();
  QCOMPARE(b.Ask(QStringLiteral("w Quix-ol")), QStringLiteral("ok"));
  const qint64 ms = t.elapsed();
  QVERIFY2(ms < kSaveLockWaitMs, qPrintable(QString::number(ms)));
  WordList onDisk;
  QVERIFY(LoadWordList(QString::fromLatin1(kWordListFile), &onDisk).ok);
  QVERIFY(onDisk.IndexOf(QStringLiteral("Quax-el")) >= 0);
  QVERIFY(onDisk.IndexOf(QStringLiteral("Quix-ol")) >= 0);
  qInfo("the save after the kill took %lld ms", ms);
}

QTEST_GUILESS_MAIN(SharedFolderTest)
#include "test_sharedfolder.moc"
