// The glance training: recognise a string flashed for a chosen time.
#include "ui/exercises/glance/glancetraining.h"

#include "ui/program.h"

namespace tbx {

GlanceTraining::GlanceTraining(Program& program) : ProgramWindow(program, QStringLiteral("Form4"), QStringLiteral("Silbenblick"), 9375, 7695) {}

void GlanceTraining::SetSyllableFont(const QString&) {}

}  // namespace tbx
