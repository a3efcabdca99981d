// The command that writes a designed worksheet as a PDF file, without a window.
#pragma once

#include <QCommandLineParser>
#include <optional>

namespace tbx::cli {

// --worksheet FILE.pdf and the sheet's choices: --task, --sequence, --sounds, --groups, --lines,
// --words, --marking, --font, --size, --title, --seed.
void AddWorksheetOptions(QCommandLineParser& parser);
// The exit code when the parser holds this feature's command; std::nullopt otherwise.
std::optional<int> RunWorksheetCommand(const QCommandLineParser& parser);

}  // namespace tbx::cli
