// One row per command of the command line.
#include "app/commands.h"

#include "app/hyphenatecommand.h"
#include "app/reportcommand.h"
#include "app/speakcommand.h"
#include "app/worksheetcommand.h"

namespace tbx::cli {

namespace {

constexpr Command kCommands[] = {
    {"speak", false, &AddSpeakOptions, &RunSpeakCommand},
    {"worksheet", false, &AddWorksheetOptions, &RunWorksheetCommand},
    {"report", true, &AddReportOptions, &RunReportCommand},
    {"hyphenate", false, &AddHyphenateOptions, &RunHyphenateCommand},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

}  // namespace tbx::cli
