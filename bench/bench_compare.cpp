// The program's own side of bench/compare: each call times one operation on a vocabulary file in
// a fresh process, or one design a user would fall back on, and prints the milliseconds.
//
//   bench_compare generate <count> <file> [sorted]
//                                               writes a vocabulary in the word file's format,
//                                               in random order or in German order
//   bench_compare derive <file> <sequence>      DeriveLearningWords on the loaded word list
//   bench_compare plain <file> <sequence>       the same rule as a byte-table filter over the
//                                               file's bytes: one table lookup per byte
//   bench_compare plainedit <file>              a plain program's AddWord: insert a line into
//                                               the sorted lines, write the file, sync, rename
//   bench_compare load <file>                   LoadWordList: read, decode, German order
//   bench_compare listbox <file>                read, then insert one by one at the sorted place
//   bench_compare memchr <file>                 one pass of memchr over the bytes in memory
//   bench_compare prefixshare <file>            how many words share the first 12 bytes of
//                                               their sort key with another word (the ties the
//                                               load's sort must settle on whole keys)
//
// Output: "ms <milliseconds> count <n>", n being the learning words or entries, so that the
// script can check that every contender found the same.
#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/vocabulary.h"
#include "data/collation.h"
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
               "       bench_compare load|listbox|memchr|plainedit|prefixshare <file>\n");
  return 2;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// What a plain program without per-word masks does, done well: a table of the allowed bytes
// (both cases of every letter of the elements, the hyphen, the line end), one lookup per byte of
// the file, the passing lines' positions kept.
std::vector<std::uint32_t> PlainLearningWords(const QByteArray& file, const QString& allowed) {
  std::array<std::uint8_t, 256> ok{};
  for (QChar c : allowed) {
    for (QChar v : {c.toLower(), c.toUpper()}) {
      const int b = Cp1252Byte(v.unicode());
      if (b >= 0) ok[size_t(b)] = 1;
    }
  }
  ok['-'] = 1;
  ok['\r'] = 1;
  std::vector<std::uint32_t> out;
  const auto* p = reinterpret_cast<const unsigned char*>(file.constData());
  const auto* end = p + file.size();
  const auto* line = p;
  std::uint8_t pass = 1;
  for (; p < end; ++p) {
    if (*p == '\n') {
      if (pass)
        out.push_back(
            std::uint32_t(line - reinterpret_cast<const unsigned char*>(file.constData())));
      pass = 1;
      line = p + 1;
      continue;
    }
    pass &= ok[*p];
  }
  return out;
}

// A plain program's AddWord: the sorted lines in memory, the new one inserted at its place,
// the whole file written to a temporary file, synced and renamed over the old one.
double PlainEdit(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  std::vector<std::string> lines;
  for (const QByteArray& l : f.readAll().split('\n')) {
    if (!l.isEmpty()) lines.emplace_back(l.constData(), size_t(l.size()));
  }
  std::sort(lines.begin(), lines.end());
  const std::string target = path.toStdString() + ".plain";
  const std::string temp = target + ".tmp";
  return TimeMs([&] {
    const std::string word = "Mess-wort\r";
    lines.insert(std::upper_bound(lines.begin(), lines.end(), word), word);
    FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) return;
    for (const std::string& l : lines) {
      std::fwrite(l.data(), 1, l.size(), out);
      std::fputc('\n', out);
    }
    std::fflush(out);
    ::fsync(fileno(out));
    std::fclose(out);
    std::rename(temp.c_str(), target.c_str());
  });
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

// Words whose first 12 key bytes (the whole key when it is shorter) equal another word's.
long long SharedKeyPrefixes(const QByteArray& file) {
  constexpr std::size_t kPrefix = 12;
  std::vector<std::string> prefixes;
  qsizetype start = 0;
  unsigned char key[kPrefix];
  while (start < file.size()) {
    qsizetype lf = file.indexOf('\n', start);
    if (lf < 0) lf = file.size();
    qsizetype end = lf;
    if (end > start && file.at(end - 1) == '\r') --end;
    const std::size_t n = WriteGermanSortKeyPrefix(
        QByteArrayView(file.constData() + start, end - start), key, kPrefix);
    prefixes.emplace_back(reinterpret_cast<const char*>(key), n);
    start = lf + 1;
  }
  std::sort(prefixes.begin(), prefixes.end());
  long long shared = 0;
  for (std::size_t i = 0; i < prefixes.size();) {
    std::size_t j = i + 1;
    while (j < prefixes.size() && prefixes[j] == prefixes[i]) ++j;
    if (j - i > 1) shared += (long long)(j - i);
    i = j;
  }
  return shared;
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
      const QByteArray file = ReadAll(path);
      const QString allowed = elements.join(QString());
      auto learning = PlainLearningWords(file, allowed);  // warm, as for the program
      const double ms = TimeMs([&] { learning = PlainLearningWords(file, allowed); });
      Report(ms, (long long)learning.size());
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
  if (op == "plainedit") {
    const double ms = PlainEdit(path);
    if (ms < 0) return 1;
    Report(ms, 0);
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
  if (op == "prefixshare") {
    const QByteArray bytes = ReadAll(path);
    long long shared = 0;
    const double ms = TimeMs([&] { shared = SharedKeyPrefixes(bytes); });
    Report(ms, shared);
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
