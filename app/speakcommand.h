// The command that writes speech to a WAV file without a window.
#pragma once

#include <QCommandLineParser>
#include <optional>

namespace tbx::cli {

void AddSpeakOptions(QCommandLineParser& parser);
// The exit code when the parser holds this feature's command; std::nullopt otherwise.
std::optional<int> RunSpeakCommand(const QCommandLineParser& parser);

}  // namespace tbx::cli
