// Sequence parsing, the pool refill on closing, the statistics line and the backup of a broken
// file.
#include "data/wordlistlogic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <array>

#include "data/collation.h"
#include "data/settings.h"

namespace tbx {
namespace {

bool IsElementLetter(QChar c) { return QStringView(kElementLetters).contains(c); }

// Per first byte of a learning word: capital start, small start, vowel start. A table keeps the
// statistics of a million learning words within a keystroke.
struct FirstLetterClass {
  bool capital = false;
  bool small = false;
  bool vowel = false;
};

const std::array<FirstLetterClass, 256>& FirstLetterClasses() {
  static const std::array<FirstLetterClass, 256> table = [] {
    std::array<FirstLetterClass, 256> t{};
    const QString vowels = QStringLiteral("AEIOUÄÖÜaeiouäöü");
    for (int b = 0; b < 256; ++b) {
      const char byte = char(b);
      const QChar c = DecodeCp1252(QByteArrayView(&byte, 1)).at(0);
      t[size_t(b)] = FirstLetterClass{c == c.toUpper(), c == c.toLower(), vowels.contains(c)};
    }
    return t;
  }();
  return table;
}

}  // namespace

QStringList ParseStoredSequence(const QString& text) {
  QStringList elements;
  QString current;
  for (QChar c : text) {
    if (c == u'-') {
      InsertSorted(&elements, current);
      current.clear();
    } else if (IsElementLetter(c)) {
      current.append(c);
    }
  }
  return elements;
}

bool ParseTypedSequence(const QString& text, QStringList* elements) {
  if (text.isEmpty()) return false;
  const QString lower = ToLowerSimple(text);
  QStringList parsed;
  QSet<QString> seen;  // a pasted text may hold thousands of elements
  QString current;
  for (QChar c : lower) {
    if (c == u'-') {
      if (!current.isEmpty() && !seen.contains(current)) {
        seen.insert(current);
        InsertSorted(&parsed, current);
      }
      current.clear();
    } else if (IsElementLetter(c)) {
      current.append(c);
    }
  }
  *elements = parsed;
  return true;
}

QString SequenceTextOf(const QStringList& elements) {
  QString text;
  for (const QString& e : elements) {
    text += e;
    text += u'-';
  }
  return text;
}

void FillPoolsByWholeEntry(const QStringList& elements, Pools* pools) {
  pools->vowels.clear();
  pools->consonants.clear();
  const QStringView vowels(kVowelLetters);
  for (const QString& e : elements) {
    if (vowels.contains(e)) {
      pools->vowels.append(e);
    } else {
      pools->consonants.append(e);
    }
  }
}

namespace {

enum : std::uint8_t { kCapital = 1, kSmall = 2, kVowel = 4 };

std::uint8_t ClassOf(QByteArrayView word) {
  // An empty entry equals both its case forms and is found in every text.
  if (word.isEmpty()) return kCapital | kSmall | kVowel;
  const FirstLetterClass& s = FirstLetterClasses()[static_cast<unsigned char>(word.at(0))];
  return std::uint8_t((s.capital ? kCapital : 0) | (s.small ? kSmall : 0) | (s.vowel ? kVowel : 0));
}

QString LabelText(int n, int capital, int small, int vowel) {
  const int consonant = n - vowel;
  auto num = [](int v) { return QLatin1Char(' ') + QString::number(v); };
  return num(n) + QStringLiteral(" Wörter insgesamt:\r\r") + num(capital) +
         QStringLiteral(" mit großem Anfang,") + num(small) +
         QStringLiteral(" mit kleinem Anfang; ") + num(consonant) +
         QStringLiteral(" mit Mitlautanfang, ") + num(vowel) +
         QStringLiteral(" mit Selbstlautanfang;");
}

}  // namespace

QString StatisticsLabelText(const WordList& words, const LearningWords& learning) {
  int capital = 0;
  int small = 0;
  int vowel = 0;
  const int n = learning.size();
  for (int i = 0; i < n; ++i) {
    const std::uint8_t c = ClassOf(words.bytesAt(learning.wordIndex(i)));
    capital += (c & kCapital) != 0;
    small += (c & kSmall) != 0;
    vowel += (c & kVowel) != 0;
  }
  return LabelText(n, capital, small, vowel);
}

void FirstLetterIndex::Rebuild(const WordList& words) {
  // From the list's own array of first bytes, in list order: the words' texts lie scattered
  // through the store, and reading each one's first byte costs a cache miss per word (a third
  // of a second at five million words, when the window opens).
  static const std::array<std::uint8_t, 256> classOfByte = [] {
    std::array<std::uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const char byte = char(b);
      t[size_t(b)] = ClassOf(QByteArrayView(&byte, 1));
    }
    return t;
  }();
  const int n = words.size();
  classes_.resize(size_t(n));
  for (int i = 0; i < n; ++i) {
    const std::uint8_t first = words.firstByteAt(i);
    // The array has 0 for an empty entry too; only then is the text looked at.
    classes_[size_t(i)] =
        first == 0 && words.bytesAt(i).isEmpty() ? ClassOf(QByteArrayView()) : classOfByte[first];
  }
}

void FirstLetterIndex::Inserted(const WordList& words, int row) {
  classes_.insert(classes_.begin() + row, ClassOf(words.bytesAt(row)));
}

void FirstLetterIndex::Removed(int row) { classes_.erase(classes_.begin() + row); }

QString FirstLetterIndex::StatisticsText(const LearningWords& learning) const {
  int capital = 0;
  int small = 0;
  int vowel = 0;
  const int n = learning.size();
  for (int i = 0; i < n; ++i) {
    const std::uint8_t c = classes_[size_t(learning.wordIndex(i))];
    capital += c & kCapital;
    small += (c >> 1) & 1;
    vowel += (c >> 2) & 1;
  }
  return LabelText(n, capital, small, vowel);
}

QString FirstUnstorableCharacter(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString c = text.mid(i, len);
    if (!FitsCodePage(c)) return c;
    i += len - 1;
  }
  return QString();
}

WriteResult SetAsideUnreadableFile(const QString& path) {
  WriteResult r;
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) {
    r.ok = true;
    return r;
  }
  const QString backup = path + QStringLiteral(".BAK");
  const QString name = info.fileName();
  const QString backupName = QFileInfo(backup).fileName();
  if (QFileInfo::exists(backup) || QFileInfo(backup).isSymLink()) {
    r.reason = QStringLiteral(
                   "Die nicht lesbare Datei %1 kann nicht als %2 aufbewahrt werden, "
                   "weil es %2 schon gibt.")
                   .arg(name, backupName);
    return r;
  }
  // A directory standing in the file's place is moved aside the same way.
  if (!QDir().rename(path, backup)) {
    r.reason = QStringLiteral("Die nicht lesbare Datei %1 kann nicht in %2 umbenannt werden.")
                   .arg(name, backupName);
    return r;
  }
  r.ok = true;
  return r;
}

}  // namespace tbx
