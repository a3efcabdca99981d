// The syllable separation: click the syllable breaks into a word.
#include "ui/exercises/separation/separationtraining.h"

#include "ui/program.h"

namespace tbx {

SeparationTraining::SeparationTraining(Program& program) : ProgramWindow(program, QStringLiteral("Form5"), QStringLiteral("Silbentrennung"), 9375, 7695) {}

void SeparationTraining::SetSyllableFont(const QString&) {}

}  // namespace tbx
