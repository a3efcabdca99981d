// The command `--report [NAME]`: the recorded sessions as CSV, the class overview, the page for
// a child's parents and a copy of all of a child's data.
#pragma once

#include <QCommandLineParser>
#include <optional>

namespace tbx::cli {

void AddReportOptions(QCommandLineParser& parser);
// The exit code when the parser holds this feature's command; std::nullopt otherwise.
std::optional<int> RunReportCommand(const QCommandLineParser& parser);

}  // namespace tbx::cli
