// The command that writes a worksheet of the syllable list as a PDF file, without a window.
#pragma once

#include <QCommandLineParser>
#include <optional>

namespace tbx::cli {

// --worksheet FILE.pdf, --lines N, --words, --marking off|colours|arcs.
void AddWorksheetOptions(QCommandLineParser& parser);
// The exit code when the parser holds this feature's command; std::nullopt otherwise.
std::optional<int> RunWorksheetCommand(const QCommandLineParser& parser);

}  // namespace tbx::cli
