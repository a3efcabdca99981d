// The program's own side of bench/compare: each call times one operation on a vocabulary file in
// a fresh process, or one design a user would fall back on, and prints the milliseconds.
//
//   bench_compare generate <count> <file> [sorted]
//                                               writes a vocabulary in the word file's format,
//                                               in random order or in German order
//   bench_compare derive <file> <sequence>      DeriveLearningWords on the loaded word list
//   bench_compare plain <file> <sequence>       the same rule, character by character on QStrings
//   bench_compare load <file>                   LoadWordList: read, decode, German order
//   bench_compare listbox <file>                read, then insert one by one at the sorted place
//   bench_compare memchr <file>                 one pass of memchr over the bytes in memory
//
// Output: "ms <milliseconds> count <n>", n being the learning words or entries, so that the
// script can check that every contender found the same.
#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "bench/vocabulary.h"
#include "data/settings.h"
#include "data/textfile.h"
#include "data/wordlist.h"

using namespace tbx;

namespace {

double TimeMs(const std::function<void()>& run) {
  const auto t0 = std::chrono::steady_clock::now();
  run();
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

void Report(double ms, long long count) { std::printf("ms %.4f count %lld\n", ms, count); }

int Usage() {
  std::fprintf(stderr,
               "usage: bench_compare generate <count> <file> [sorted]\n"
               "       bench_compare derive|plain <file> <sequence>\n"
               "       bench_compare load|listbox|memchr <file>\n");
  return 2;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// What a program without per-word masks does: every word lower-cased, hyphens dropped, each
// character looked up in the allowed text.
QStringList PlainLearningWords(const QStringList& words, const QString& allowed) {
  QStringList out;
  for (const QString& word : words) {
    bool pass = true;
    for (QChar c : word) {
      const QChar lower = c.toLower();
      if (lower == u'-') continue;
      if (!allowed.contains(lower)) {
        pass = false;
        break;
      }
    }
    if (pass) out.append(word);
  }
  return out;
}

// A sorted list box: each new line goes to its place, found by comparing through the collator.
QStringList ListBoxInsertion(const QStringList& lines) {
  QCollator collator(QLocale(QLocale::German, QLocale::Germany));
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  collator.setIgnorePunctuation(true);
  QStringList box;
  for (const QString& line : lines) {
    const auto at = std::upper_bound(
        box.begin(), box.end(), line,
        [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    box.insert(at, line);
  }
  return box;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) return Usage();
  const QByteArray op = argv[1];

  if (op == "generate") {
    if (argc < 4) return Usage();
    const int count = std::atoi(argv[2]);
    QByteArray bytes = bench::GenerateVocabulary(count);
    if (argc > 4 && QByteArray(argv[4]) == "sorted") bytes = bench::InGermanOrder(bytes);
    QFile f(QString::fromLocal8Bit(argv[3]));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
      std::fprintf(stderr, "cannot write %s\n", argv[3]);
      return 1;
    }
    return 0;
  }

  const QString path = QString::fromLocal8Bit(argv[2]);
  if (op == "derive" || op == "plain") {
    if (argc < 4) return Usage();
    const QStringList elements = ParseSequenceString(QString::fromUtf8(argv[3]));
    if (op == "derive") {
      WordList words;
      if (!LoadWordList(path, &words).ok) return 1;
      LearningWords learning(&words);
      DeriveLearningWords(elements, &learning);  // warm caches, as a second keystroke finds them
      const double ms = TimeMs([&] { DeriveLearningWords(elements, &learning); });
      Report(ms, learning.size());
    } else {
      const ReadResult read = ReadTextLines(path);
      if (!read.ok()) return 1;
      const QString allowed = elements.join(QString());
      QStringList learning = PlainLearningWords(read.lines, allowed);
      const double ms = TimeMs([&] { learning = PlainLearningWords(read.lines, allowed); });
      Report(ms, learning.size());
    }
    return 0;
  }
  if (op == "load") {
    WordList words;
    bool ok = false;
    const double ms = TimeMs([&] { ok = LoadWordList(path, &words).ok; });
    if (!ok) return 1;
    Report(ms, words.size());
    return 0;
  }
  if (op == "listbox") {
    QStringList box;
    bool ok = false;
    const double ms = TimeMs([&] {
      const ReadResult read = ReadTextLines(path);
      ok = read.ok();
      box = ListBoxInsertion(read.lines);
    });
    if (!ok) return 1;
    Report(ms, box.size());
    return 0;
  }
  if (op == "memchr") {
    const QByteArray bytes = ReadAll(path);
    long long lines = 0;
    const double ms = TimeMs([&] {
      const char* p = bytes.constData();
      const char* end = p + bytes.size();
      while (p < end) {
        const void* hit = std::memchr(p, '\n', size_t(end - p));
        if (!hit) break;
        ++lines;
        p = static_cast<const char*>(hit) + 1;
      }
    });
    Report(ms, lines);
    return 0;
  }
  return Usage();
}
