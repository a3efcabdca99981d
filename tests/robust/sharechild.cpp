// Helper of the shared-folder test: one whole program in the given folder, driven line by line
// from its input, as a child at one of two computers would use it. Each command answers with
// one line on the output.
//   w <word>   adds the word through the word list window's "Wort eingeben"
//   s <name>   saves the typed sequence "a-e-i" under the name through "Liste sichern"
//   d <word>   deletes the word through "Wort löschen"
//   r          goes back to the main window and into the word list window again
//   c          "rows <Liste3> names <Liste1> notices <boxes about other programs> merges <n>"
//   L          takes the word list's save lock and keeps it (for being killed while holding it)
// Usage: tbx_sharechild <folder>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSocketNotifier>
#include <cstdio>
#include <iostream>
#include <string>

#include "data/files.h"
#include "data/sharedfile.h"
#include "support/testsupport.h"
#include "ui/program.h"
#include "ui/wordlist/wordlistwindow.h"

using namespace tbx;

namespace {

void Reply(const QString& line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) return 2;
  ScriptedDialogs dialogs;
  dialogs.autoOk = true;  // the one box about another program's changes is answered with OK
  RecordingPrinter printer;
  Program program(dialogs, printer);
  program.onQuit = [] {};
  program.Start();
  int merges = 0;
  QObject::connect(&program.data().wordStore, &WordListStore::changedElsewhere,
                   [&merges] { ++merges; });
  QObject::connect(&program.data().sequenceStore, &SequenceStore::changedElsewhere,
                   [&merges] { ++merges; });
  WordListWindow* w = program.wordListWindow();
  w->OpenFromMainWindow();
  auto* liste1 = test::Find<QListWidget>(w, "Liste1");
  auto* liste3 = test::Find<QAbstractItemView>(w, "Liste3");
  auto* text1 = test::Find<QLineEdit>(w, "Text1");
  if (!liste1 || !liste3 || !text1) return 3;
  std::unique_ptr<SaveLock> held;

  std::string raw;
  while (std::getline(std::cin, raw)) {
    const QString line = QString::fromUtf8(raw.c_str());
    const QChar command = line.isEmpty() ? QChar() : line.at(0);
    const QString arg = line.mid(2);
    const qsizetype before = dialogs.records.size();
    if (command == u'w') {
      dialogs.ExpectInput(arg);
      w->AddWord();
    } else if (command == u's') {
      text1->setText(QStringLiteral("a-e-i"));
      dialogs.ExpectInput(arg);
      w->SaveSequence();
    } else if (command == u'd') {
      const int row = program.data().words().IndexOf(arg);
      if (row >= 0) {
        liste3->selectionModel()->setCurrentIndex(liste3->model()->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect);
        dialogs.ExpectAnswer(Answer::Ok);
        w->DeleteWord();
      }
    } else if (command == u'r') {
      program.ReturnToMainWindow(w);
      w->OpenFromMainWindow();
    } else if (command == u'L') {
      held = std::make_unique<SaveLock>(QString::fromLatin1(kWordListFile));
      Reply(held->Acquire() == SaveLock::Outcome::Held ? QStringLiteral("locked")
                                                       : QStringLiteral("busy"));
      continue;
    } else if (command == u'c') {
      int notices = 0;
      for (const DialogRecord& r : dialogs.records)
        if (r.text.startsWith(QStringLiteral("Ein anderes Programm hat"))) ++notices;
      Reply(QStringLiteral("rows %1 names %2 notices %3 merges %4")
                .arg(liste3->model()->rowCount())
                .arg(liste1->count())
                .arg(notices)
                .arg(merges));
      continue;
    } else {
      Reply(QStringLiteral("unknown"));
      continue;
    }
    // The box about another program's changes comes once the write is done.
    QCoreApplication::processEvents();
    QString failure;
    for (qsizetype i = before; i < dialogs.records.size(); ++i) {
      const DialogRecord& r = dialogs.records.at(i);
      // Questions and input boxes are the routine's own; a box with OK alone tells of a failure.
      if (r.kind == DialogRecord::Kind::Input || r.buttons != Buttons::Ok) continue;
      if (!r.text.startsWith(QStringLiteral("Ein anderes Programm hat"))) failure = r.text;
    }
    Reply(failure.isEmpty() ? QStringLiteral("ok")
                            : QStringLiteral("error ") + QString(failure).replace(u'\r', u' '));
  }
  return 0;
}
