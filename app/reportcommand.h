// The command `--report [NAME]`: the recorded sessions as CSV on standard output.
#pragma once

#include <QCommandLineParser>
#include <optional>

namespace tbx::cli {

void AddReportOptions(QCommandLineParser& parser);
// The exit code when the parser holds this feature's command; std::nullopt otherwise.
std::optional<int> RunReportCommand(const QCommandLineParser& parser);

}  // namespace tbx::cli
