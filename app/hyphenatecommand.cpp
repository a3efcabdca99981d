// Reads words from standard input and writes each with its suggested syllable breaks, so that
// word lists can be prepared and checked in scripts.
#include "app/hyphenatecommand.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QStringDecoder>
#include <cstdio>
#include <vector>

#include "data/files.h"
#include "data/hyphenation/syllabifier.h"
#include "data/wordlist.h"

namespace tbx::cli {
namespace {

const QString kOption = QStringLiteral("hyphenate");

void PrintError(const QString& text) {
  const QByteArray bytes = (text + u'\n').toLocal8Bit();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

}  // namespace

void AddHyphenateOptions(QCommandLineParser& parser) {
  parser.addOption(QCommandLineOption(
      kOption, QStringLiteral("Trennt Wörter der Standardeingabe in Silben (UTF-8).")));
}

// Works in two passes. The first cuts the input into views and decodes each line, the second puts
// the output together. All lines that decode go to HyphenateAll in one batch, and `decoded`
// records which lines those were, so the others can be put back in their places as raw bytes. The
// views point into `input`, which must stay unchanged until the end.
QByteArray HyphenateLines(const QByteArray& input, const Syllabifier& syllabifier) {
  QByteArrayView rest(input);
  // Dropped here so that the output carries no byte order mark even when the first line is not
  // UTF-8 and is copied byte for byte.
  if (rest.startsWith("\xEF\xBB\xBF")) rest = rest.sliced(3);
  std::vector<QByteArrayView> lines;
  QStringList texts;  // the lines that are UTF-8, in order
  std::vector<bool> decoded;
  // Empty lines count, but a final line break starts no further line: "a\n\nb" gives "a", "" and
  // "b", while "a\n" gives just "a". Empty input gives empty output.
  while (!rest.isEmpty()) {
    qsizetype end = rest.indexOf('\n');
    const bool last = end < 0;
    if (last) end = rest.size();
    QByteArrayView line = rest.first(end);
    rest = last ? QByteArrayView() : rest.sliced(end + 1);
    if (line.endsWith('\r')) line.chop(1);
    // A new decoder for each line keeps an encoding error from marking the lines after it.
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(line);
    lines.push_back(line);
    decoded.push_back(!decoder.hasError());
    if (!decoder.hasError()) texts.append(std::move(text));
  }
  const QStringList split = syllabifier.HyphenateAll(texts);
  QByteArray out;
  out.reserve(input.size() + input.size() / 3 + 16);
  qsizetype t = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (decoded[i]) {
      // `t` moves on only for decoded lines. With decoded, not decoded, decoded, the third line
      // takes split.at(1). This relies on HyphenateAll returning one entry per text, in order.
      out.append(split.at(t++).toUtf8());
    } else {
      out.append(lines[i]);
    }
    out.append('\n');
  }
  return out;
}

std::optional<int> RunHyphenateCommand(const QCommandLineParser& parser) {
  if (!parser.isSet(kOption)) return std::nullopt;
  QFile in;
  if (!in.open(stdin, QIODevice::ReadOnly)) {
    PrintError(QStringLiteral("Die Standardeingabe kann nicht gelesen werden."));
    return 2;
  }
  const QByteArray input = in.readAll();

  Syllabifier syllabifier;
  // The teacher's list in the data folder is what the suggestions learn from.
  WordList list;
  // The name is relative, so EnterDataFolder must have run before. A list that cannot be loaded is
  // no error: the syllabifier then works without known words.
  if (LoadWordList(QString::fromLatin1(kWordListFile), &list).ok) {
    KnownWords known;
    known.AddAll(list);
    syllabifier.SetKnownWords(std::move(known));
  }

  const QByteArray output = HyphenateLines(input, syllabifier);
  QFile out;
  // A short write and a failed flush both count as errors, so a script sees exit code 0 only once
  // the whole output has been handed over.
  if (!out.open(stdout, QIODevice::WriteOnly) || out.write(output) != output.size() ||
      !out.flush()) {
    PrintError(QStringLiteral("Die Standardausgabe kann nicht geschrieben werden."));
    return 2;
  }
  return 0;
}

}  // namespace tbx::cli
