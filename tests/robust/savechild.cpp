// Helper of the crash-during-save test. It builds two large word lists once, then, for every
// byte '0' or '1' read from its input, forks a saver that writes the lists to TBXSILBE.LST in
// turn (starting with that one) until it is killed. It reports the saver's process id and,
// once the saver has ended, its wait status, each as one line on its output.
// Usage: tbx_savechild <directory> <words>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "data/files.h"
#include "data/wordlist.h"
#include "tests/robust/savelists.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const int words = std::atoi(argv[2]);
  tbx::WordList lists[2];
  for (int which = 0; which < 2; ++which)
    lists[which].Assign(tbx::robust::SaveCrashWords(which, words));
  const QString path = QDir(dir).filePath(QString::fromLatin1(tbx::kWordListFile));
  char command = 0;
  while (read(STDIN_FILENO, &command, 1) == 1) {
    const int first = command == '1' ? 1 : 0;
    std::fflush(stdout);
    const pid_t saver = fork();
    if (saver < 0) return 3;
    if (saver == 0) {
      for (unsigned long round = 0;; ++round) {
        if (!tbx::SaveWordList(path, lists[(first + round) % 2]).ok) _exit(4);
      }
    }
    std::printf("%d\n", int(saver));
    std::fflush(stdout);
    int status = 0;
    if (waitpid(saver, &status, 0) != saver) return 5;
    std::printf("%d\n", status);
    std::fflush(stdout);
  }
  return 0;
}
