// The word list window: the vocabulary, the named sound sequences and the learning words.
#include "ui/wordlist/wordlistwindow.h"

#include "ui/program.h"
#include "data/settings.h"
#include "data/wordlist.h"

namespace tbx {

WordListWindow::WordListWindow(Program& program) : ProgramWindow(program, QStringLiteral("Form2"), QStringLiteral("Tamborix: Auswahl"), 9375, 7695) {}

void WordListWindow::SelectSequence(int i) {
  ProgramData& d = program().data();
  if (i < 0 || i >= d.sequences.size()) return;
  d.elements.clear();
  for (const QString& e : ParseSequenceString(d.sequences.strings[i])) InsertSorted(&d.elements, e);
  DeriveLearningWords(d.elements, &d.learning);
}

}  // namespace tbx
