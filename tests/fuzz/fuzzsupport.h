// Shared pieces of the fuzz targets: a generator the input steers, texts from bytes, a scratch
// folder.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "data/collation.h"
#include "data/random.h"
#include "data/textfile.h"

namespace tbx::fuzz {

// Aborts with a message the fuzzer shows next to the crashing input.
#define FUZZ_CHECK(cond)                                                             \
  do {                                                                               \
    if (!(cond)) {                                                                   \
      std::fprintf(stderr, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                                  \
    }                                                                                \
  } while (0)

// Draws come from the input first. Once it is used up the generator either sticks at its last
// value (a generator that keeps returning the same number is what makes "draw again" loops
// endless) or carries on as the program's own generator, as the first byte chose.
class FuzzRandom : public Random {
 public:
  explicit FuzzRandom(FuzzedDataProvider& in) : Random(0x5EED), in_(in), stick_(in.ConsumeBool()) {}
  double Draw() override {
    if (in_.remaining_bytes() >= 4) {
      const std::uint32_t x = in_.ConsumeIntegral<std::uint32_t>();
      // The largest value below one is the one most likely to overflow an index.
      last_ = x == 0xFFFFFFFFu ? std::nextafter(1.0, 0.0) : x * 0x1.0p-32;
      return last_;
    }
    if (stick_) return last_;
    return Random::Draw();
  }

 private:
  FuzzedDataProvider& in_;
  bool stick_;
  double last_ = 0.0;
};

// A text of up to maxLength characters: mostly letters, hyphens and blanks, sometimes any
// Windows-1252 byte, sometimes a character the code page cannot hold.
inline QString Text(FuzzedDataProvider& in, int maxLength) {
  static const char16_t kAlphabet[] = u"aeiouäöübcdfghjklmnpqrsßtvwxyzAEIOUÄÖÜBKQSZ- -";
  const int n = in.ConsumeIntegralInRange<int>(0, maxLength);
  QString s;
  for (int i = 0; i < n && in.remaining_bytes() > 0; ++i) {
    const std::uint8_t b = in.ConsumeIntegral<std::uint8_t>();
    if (b < 200) {
      s.append(QChar(kAlphabet[b % (sizeof(kAlphabet) / sizeof(char16_t) - 1)]));
    } else if (b < 250) {
      const char c = char(in.ConsumeIntegral<std::uint8_t>());
      s.append(DecodeCp1252(QByteArrayView(&c, 1)));
    } else {
      s.append(QChar(char16_t(in.ConsumeIntegral<std::uint16_t>())));
    }
  }
  return s;
}

inline QStringList Texts(FuzzedDataProvider& in, int maxCount, int maxLength) {
  QStringList out;
  const int n = in.ConsumeIntegralInRange<int>(0, maxCount);
  for (int i = 0; i < n && in.remaining_bytes() > 0; ++i) out.append(Text(in, maxLength));
  return out;
}

// A folder of its own for each fuzzing process, removed when it ends normally.
inline const QString& ScratchDir() {
  static const QString dir = [] {
    // A memory file system where there is one: the readers' saves sync to disk, which a real disk
    // makes a hundred times slower.
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm")
                             : QDir::tempPath();
    QByteArray tmpl = base.toLocal8Bit() + "/tbxfuzz-XXXXXX";
    const char* made = mkdtemp(tmpl.data());
    if (!made) std::abort();
    static std::string keep(made);
    std::atexit([] { QDir(QString::fromStdString(keep)).removeRecursively(); });
    return QString::fromLocal8Bit(made);
  }();
  return dir;
}

inline QString ScratchFile(const char* name) { return ScratchDir() + QLatin1Char('/') + name; }

inline void WriteRaw(const QString& path, QByteArrayView bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  f.write(bytes.data(), bytes.size());
}

inline QByteArray ReadRaw(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.readAll();
}

// Keys never go down along a list that is kept in German order.
inline bool InGermanOrder(const QStringList& list) {
  for (qsizetype i = 1; i < list.size(); ++i) {
    if (GermanSortKey(list.at(i - 1)) > GermanSortKey(list.at(i))) return false;
  }
  return true;
}

}  // namespace tbx::fuzz
