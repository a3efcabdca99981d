// The command line's "--hyphenate": syllable suggestions for words read from standard input.
#pragma once

#include <QByteArray>
#include <optional>

class QCommandLineParser;
class QIODevice;

namespace tbx {
class Syllabifier;
}

namespace tbx::cli {

void AddHyphenateOptions(QCommandLineParser& parser);
// The exit code when the parser holds this feature's command; std::nullopt otherwise.
std::optional<int> RunHyphenateCommand(const QCommandLineParser& parser);

// The output for the given input: every line with its breaks, in order, each ended by "\n".
// Punctuation around a word stays outside it and soft hyphens inside it are dropped; a line
// that is no word, not UTF-8, or longer than a word can be comes back unchanged.
QByteArray HyphenateLines(const QByteArray& input, const Syllabifier& syllabifier);
// The same from a device to a device, a batch of lines at a time: memory stays bounded
// whatever the input, and a line too long for a word is copied through as it comes. False
// when reading or writing fails.
bool HyphenateStream(QIODevice& in, QIODevice& out, const Syllabifier& syllabifier);

}  // namespace tbx::cli
