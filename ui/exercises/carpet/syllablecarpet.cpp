// The syllable carpet: click a word'\''s syllables in order on a 5 x 5 board.
#include "ui/exercises/carpet/syllablecarpet.h"

#include "ui/program.h"

namespace tbx {

SyllableCarpet::SyllableCarpet(Program& program) : ProgramWindow(program, QStringLiteral("Form6"), QStringLiteral("Silbenteppich"), 9375, 7695) {}

}  // namespace tbx
