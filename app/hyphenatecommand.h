// The command line's "--hyphenate": syllable suggestions for words read from standard input.
#pragma once

#include <QByteArray>
#include <optional>

class QCommandLineParser;

namespace tbx {
class Syllabifier;
}

namespace tbx::cli {

void AddHyphenateOptions(QCommandLineParser& parser);
// The exit code when the parser holds this feature's command; std::nullopt otherwise.
std::optional<int> RunHyphenateCommand(const QCommandLineParser& parser);

// The output for the given input: every line with its breaks, in order, each ended by "\n".
// A line that is not a word (or not UTF-8) comes back unchanged.
QByteArray HyphenateLines(const QByteArray& input, const Syllabifier& syllabifier);

}  // namespace tbx::cli
