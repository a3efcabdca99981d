// The search training: find the target among ten similar strings before the time runs out.
#include "ui/exercises/search/searchtraining.h"

#include "ui/program.h"

namespace tbx {

SearchTraining::SearchTraining(Program& program) : ProgramWindow(program, QStringLiteral("Form3"), QStringLiteral("Silbensuche"), 9375, 7695) {}

void SearchTraining::SetSyllableFont(const QString&) {}

}  // namespace tbx
