// Helper of the crash-between-turns and shared-folder tests. It opens the records in a folder,
// starts a session and, for every byte read from its input, records one turn; once the turn is
// committed it prints the number of turns so far on its output; it exits with 6 when it was told
// that the records had to wait for another program's lock. The test kills it at a moment of
// its choosing, or runs two of them on one folder.
// With "hold" it plays another program in the middle of writing the records: it takes their lock,
// prints "held" and keeps it until its input ends or brings a byte.
// Usage: tbx_recordchild <folder> [hold]
#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "data/records/recorder.h"
#include "data/sharedfile.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  tbx::records::Recorder recorder;
  const QString path = QDir(QString::fromLocal8Bit(argv[1]))
                           .filePath(QString::fromLatin1(tbx::records::kDatabaseFile));
  if (argc > 2 && qstrcmp(argv[2], "hold") == 0) {
    tbx::SaveLock lock(path);
    if (lock.Acquire() != tbx::SaveLock::Outcome::Held) return 5;
    std::printf("held\n");
    std::fflush(stdout);
    // A program that keeps writing keeps its lock young: however slow the machine running the
    // test, the lock is never old enough to be taken for a dead program's.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (poll(&input, 1, 500) == 0) {
      QFile file(tbx::SaveLockPath(path));
      if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    }
    return 0;
  }
  // A lock held by another program at the opening is no failure: the records wait for it. Being
  // told about the lock is one, for the tests of programs that start together.
  recorder.Open(path);
  if (!recorder.enabled()) return 3;
  bool told = false;
  QObject::connect(&recorder, &tbx::records::Recorder::delayed, [&told] { told = true; });
  tbx::records::SessionStart start{QStringLiteral("Kind"),
                                   QString::fromLatin1(tbx::records::kGlance),
                                   QDateTime::currentDateTime(),
                                   3,
                                   25,
                                   QStringLiteral("Silben"),
                                   QStringLiteral("Laute")};
  const auto session = recorder.StartSession(start);
  recorder.Flush();
  std::printf("0\n");
  std::fflush(stdout);
  char command = 0;
  int turns = 0;
  while (read(STDIN_FILENO, &command, 1) == 1) {
    ++turns;
    tbx::records::Turn turn;
    turn.at = QDateTime::currentDateTime();
    turn.target = QStringLiteral("ma-%1").arg(turns);
    turn.answer = command == 'r' ? turn.target : QStringLiteral("lo");
    turn.right = command == 'r';
    turn.reactionMs = 1000 + turns;
    turn.flashMs = 250;
    recorder.RecordTurn(session, turn);
    recorder.Flush();
    if (!recorder.enabled()) return 4;
    std::printf("%d\n", turns);
    std::fflush(stdout);
  }
  QCoreApplication::sendPostedEvents();
  return told ? 6 : 0;
}
