// Reads words from standard input and writes each with its suggested syllable breaks, so that
// word lists can be prepared and checked in scripts.
#include "app/hyphenatecommand.h"

#include <QBuffer>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstdio>
#include <thread>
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

namespace {

// Longer lines are no word: 100 letters of up to four bytes each.
constexpr qsizetype kMaxWordChars = 100;
constexpr qsizetype kMaxWordBytes = kMaxWordChars * 4;
// A batch is split over the cores, then written, before the next one is read.
constexpr qsizetype kBatchBytes = qsizetype(1) << 20;
constexpr qsizetype kBatchLines = 1 << 17;
constexpr qint64 kReadBytes = qint64(1) << 20;

// One line: the word inside its punctuation split, soft hyphens dropped.
QString HyphenateLine(const QString& line, const Syllabifier& syllabifier) {
  if (line.size() > kMaxWordChars) return line;
  qsizetype from = 0;
  qsizetype to = line.size();
  while (from < to && line.at(from).isPunct() && line.at(from) != u'\'') ++from;
  while (to > from && line.at(to - 1).isPunct() && line.at(to - 1) != u'\'') --to;
  QString core = line.mid(from, to - from);
  core.remove(QChar(0x00AD));
  if (!Syllabifier::IsWord(core)) return line;
  return line.left(from) + syllabifier.Hyphenate(core) + line.mid(to);
}

class Batch {
 public:
  Batch(QIODevice& out, const Syllabifier& s) : out_(out), syllabifier_(s) {}

  void Add(QByteArrayView line) {
    if (line.endsWith('\r')) line.chop(1);
    bytes_ += line.size() + 1;
    if (line.isEmpty()) {
      // Most lines of some files: nothing to decode or split.
      raw_.emplace_back("", 0);
      texts_.append(QString());
    } else if (!QUtf8StringView(line.data(), line.size()).isValidUtf8()) {
      raw_.emplace_back(line.toByteArray());
      texts_.append(QString());
    } else {
      raw_.emplace_back();
      texts_.append(QString::fromUtf8(line));
      ++words_;
    }
    if (bytes_ >= kBatchBytes || qsizetype(raw_.size()) >= kBatchLines) Flush();
  }

  // Writes what is collected; false once writing has failed.
  bool Flush() {
    if (raw_.empty()) return ok_;
    QStringList split(texts_.size());
    const qsizetype count = texts_.size();
    const qsizetype threads = std::clamp<qsizetype>(
        words_ / 2000, 1, std::max<qsizetype>(1, std::thread::hardware_concurrency()));
    auto work = [&](qsizetype t) {
      for (qsizetype i = count * t / threads; i < count * (t + 1) / threads; ++i) {
        if (raw_[std::size_t(i)].isNull()) split[i] = HyphenateLine(texts_.at(i), syllabifier_);
      }
    };
    std::vector<std::thread> pool;
    for (qsizetype t = 1; t < threads; ++t) pool.emplace_back(work, t);
    work(0);
    for (std::thread& th : pool) th.join();
    QByteArray bytes;
    bytes.reserve(bytes_ + bytes_ / 3);
    for (qsizetype i = 0; i < count; ++i) {
      if (raw_[std::size_t(i)].isNull()) {
        bytes.append(split.at(i).toUtf8());
      } else {
        bytes.append(raw_[std::size_t(i)]);
      }
      bytes.append('\n');
    }
    raw_.clear();
    texts_.clear();
    bytes_ = 0;
    words_ = 0;
    return Write(bytes);
  }

  bool Write(QByteArrayView bytes) {
    if (ok_ && !bytes.isEmpty()) ok_ = out_.write(bytes.data(), bytes.size()) == bytes.size();
    return ok_;
  }

 private:
  QIODevice& out_;
  const Syllabifier& syllabifier_;
  // A line that is not UTF-8 as it came, an empty line as an empty array; null for a line
  // to split.
  std::vector<QByteArray> raw_;
  QStringList texts_;
  qsizetype bytes_ = 0;
  qsizetype words_ = 0;  // lines to split
  bool ok_ = true;
};

}  // namespace

bool HyphenateStream(QIODevice& in, QIODevice& out, const Syllabifier& syllabifier) {
  Batch batch(out, syllabifier);
  QByteArray pending;    // the start of a line not yet ended
  bool copying = false;  // the line is too long for a word and goes out as it comes
  bool heldCR = false;   // a CR at the end of the last read, while copying
  bool first = true;
  for (;;) {
    QByteArray chunk = in.read(kReadBytes);
    if (chunk.isEmpty()) break;
    QByteArrayView rest(chunk);
    if (first) {
      first = false;
      if (rest.startsWith("\xEF\xBB\xBF")) rest = rest.sliced(3);
    }
    while (!rest.isEmpty()) {
      const qsizetype end = rest.indexOf('\n');
      const QByteArrayView piece = end < 0 ? rest : rest.first(end);
      rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
      if (copying) {
        if (heldCR && !(end >= 0 && piece.isEmpty())) batch.Write("\r");
        heldCR = false;
        QByteArrayView body = piece;
        if (body.endsWith('\r')) {
          body.chop(1);
          heldCR = end < 0;  // kept back: it may end the line
        }
        batch.Write(body);
        if (end >= 0) {
          batch.Write("\n");
          copying = false;
        }
        continue;
      }
      pending.append(piece);
      if (end >= 0) {
        batch.Add(pending);
        pending.clear();
      } else if (pending.size() > kMaxWordBytes) {
        // Lines before it go out first, then it is copied.
        batch.Flush();
        if (pending.endsWith('\r')) {
          pending.chop(1);
          heldCR = true;
        }
        batch.Write(pending);
        pending.clear();
        copying = true;
      }
    }
    if (!batch.Flush()) return false;
  }
  if (copying) {
    batch.Write("\n");
  } else if (!pending.isEmpty()) {
    batch.Add(pending);
  }
  return batch.Flush();
}

QByteArray HyphenateLines(const QByteArray& input, const Syllabifier& syllabifier) {
  QBuffer in;
  in.setData(input);
  in.open(QIODevice::ReadOnly);
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  HyphenateStream(in, out, syllabifier);
  return out.data();
}

std::optional<int> RunHyphenateCommand(const QCommandLineParser& parser) {
  if (!parser.isSet(kOption)) return std::nullopt;
  QFile in;
  if (!in.open(stdin, QIODevice::ReadOnly)) {
    PrintError(QStringLiteral("Die Standardeingabe kann nicht gelesen werden."));
    return 2;
  }
  Syllabifier syllabifier;
  // The teacher's list in the data folder is what the suggestions learn from.
  WordList list;
  if (LoadWordList(QString::fromLatin1(kWordListFile), &list).ok) {
    KnownWords known;
    known.AddAll(list);
    syllabifier.SetKnownWords(std::move(known));
  }

  QFile out;
  if (!out.open(stdout, QIODevice::WriteOnly) || !HyphenateStream(in, out, syllabifier) ||
      !out.flush()) {
    PrintError(QStringLiteral("Die Standardausgabe kann nicht geschrieben werden."));
    return 2;
  }
  return 0;
}

}  // namespace tbx::cli
