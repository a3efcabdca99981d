// The syllable memory: find the nine pairs of syllable cards.
#include "ui/exercises/memory/syllablememory.h"

#include "ui/program.h"

namespace tbx {

SyllableMemory::SyllableMemory(Program& program) : ProgramWindow(program, QStringLiteral("memo"), QStringLiteral("Silbenmemory"), 9375, 7695) {}

}  // namespace tbx
