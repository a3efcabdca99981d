// Helper of the crash-between-turns test. It opens the records in a folder, starts a session and,
// for every byte read from its input, records one turn; once the turn is committed it prints the
// number of turns so far on its output. The test kills it at a moment of its choosing.
// Usage: tbx_recordchild <folder>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "data/records/recorder.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  tbx::records::Recorder recorder;
  const QString path = QDir(QString::fromLocal8Bit(argv[1]))
                           .filePath(QString::fromLatin1(tbx::records::kDatabaseFile));
  if (!recorder.Open(path).ok()) return 3;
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
  return 0;
}
