// The teacher's corrections of how words are spoken.
#include "data/speech/pronunciations.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>

#include "data/speech/utterance.h"
#include "data/textfile.h"
#include "data/wordlist.h"

namespace tbx::speech {
namespace {

// The voice's phoneme names a teacher may write, longest first so that "aI" wins over "a". They
// include every name its dictionary gives for German words (the unstressed "E2", "UR" before r,
// the nasal vowels of "Chance" and "Teint"), since the window offers those phonemes to be taken
// as they stand.
constexpr std::array<const char*, 56> kPhonemes{
    "aI", "aU", "OY", "A:", "e:", "E:", "i:", "o:", "u:", "y:", "Y:", "_!", "ts", "pF",
    "tS", "dZ", "E2", "UR", "A~", "O~", "E~", "W~", "a",  "A",  "e",  "E",  "i",  "I",
    "o",  "O",  "u",  "U",  "y",  "Y",  "W",  "@",  "3",  "p",  "b",  "t",  "d",  "k",
    "g",  "f",  "v",  "s",  "z",  "S",  "Z",  "C",  "x",  "j",  "h",  "m",  "n",  "N"};
// One letter each; "_" is the short break the voice puts between the parts of a compound.
constexpr std::array<const char*, 4> kMorePhonemes{"l", "R", "r", "_"};

bool IsVowelName(QStringView name) {
  return QStringView(u"aAeEiIoOuUyYW@3").contains(name.front()) && name != u"_!";
}

// Reads one syllable of phonemes; false at a name the voice does not know or without a vowel.
bool CheckSyllable(QStringView syllable, QString* bad) {
  bool vowel = false;
  qsizetype i = 0;
  while (i < syllable.size()) {
    // Stress marks, and the mark of a vowel said without a syllable of its own ("I;").
    if (syllable[i] == u'\'' || syllable[i] == u',' || syllable[i] == u';') {
      ++i;
      continue;
    }
    QStringView match;
    for (const char* name : kPhonemes) {
      const QString n = QString::fromLatin1(name);
      if (syllable.mid(i).startsWith(n)) {
        match = syllable.mid(i, n.size());
        break;
      }
    }
    if (match.isEmpty()) {
      for (const char* name : kMorePhonemes) {
        if (syllable[i] == QLatin1Char(name[0])) match = syllable.mid(i, 1);
      }
    }
    if (match.isEmpty()) {
      *bad = syllable.mid(i, 1).toString();
      return false;
    }
    vowel = vowel || IsVowelName(match);
    i += match.size();
  }
  if (!vowel) *bad = syllable.toString();
  return vowel;
}

QString Shown(const QString& text) { return text.size() > 60 ? text.left(60) + u'…' : text; }

}  // namespace

std::optional<QStringList> ParsePronunciation(const QString& word, const QString& spoken,
                                              QString* error) {
  const QStringList syllables = word.split(QLatin1Char('-'), Qt::SkipEmptyParts);
  const QString entry = spoken.trimmed();
  auto fail = [error](const QString& reason) {
    if (error) *error = reason;
    return std::nullopt;
  };
  if (syllables.isEmpty()) return fail(QStringLiteral("Das Wort ist leer."));
  // The voice is given a text word by word: what is filed for several words would never be used.
  if (std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isSpace(); })) {
    return fail(QStringLiteral("\"%1\" besteht aus mehreren Wörtern; eine Aussprache gilt für ein "
                               "einzelnes Wort.")
                    .arg(Shown(word)));
  }
  if (entry.isEmpty()) return fail(QStringLiteral("Die Aussprache ist leer."));
  if (entry.startsWith(QLatin1String("[["))) {
    if (!entry.endsWith(QLatin1String("]]")) || entry.size() < 5) {
      return fail(
          QStringLiteral("Lautschrift steht zwischen [[ und ]], zum Beispiel [[te:-'A:-t3]]."));
    }
    const QStringList parts =
        entry.mid(2, entry.size() - 4).split(QLatin1Char('-'), Qt::KeepEmptyParts);
    if (parts.size() != syllables.size()) {
      return fail(QStringLiteral("\"%1\" hat %2 Silben, die Lautschrift %3. Trennen Sie die Silben "
                                 "mit -.")
                      .arg(Shown(word))
                      .arg(syllables.size())
                      .arg(parts.size()));
    }
    QStringList out;
    for (const QString& part : parts) {
      QString bad;
      if (!CheckSyllable(QStringView(part).trimmed(), &bad)) {
        return fail(QStringLiteral("\"%1\" ist keine Lautschrift der Stimme (jede Silbe braucht "
                                   "einen Vokal).")
                        .arg(Shown(bad.isEmpty() ? part : bad)));
      }
      out << part.trimmed();
    }
    if (std::none_of(out.cbegin(), out.cend(), [](const QString& s) { return s.contains(u'\''); }))
      out.first().prepend(u'\'');
    return out;
  }
  QString dropped;
  const QString letters = SpeakableLetters(entry, &dropped);
  if (!dropped.isEmpty()) {
    return fail(QStringLiteral("Die Aussprache enthält Zeichen ohne Laut: %1").arg(Shown(dropped)));
  }
  const QStringList respelt = letters.split(QLatin1Char('-'), Qt::SkipEmptyParts);
  if (respelt.size() != syllables.size()) {
    return fail(QStringLiteral("\"%1\" hat %2 Silben, die Aussprache \"%3\" %4. Trennen Sie die "
                               "Silben mit -.")
                    .arg(Shown(word))
                    .arg(syllables.size())
                    .arg(Shown(entry))
                    .arg(respelt.size()));
  }
  const QStringList phonemes = RulePhonemes(respelt);
  if (phonemes.size() != syllables.size()) {
    return fail(QStringLiteral("Die Aussprache \"%1\" lässt sich nicht lesen.").arg(Shown(entry)));
  }
  return phonemes;
}

Pronunciations::Pronunciations(const QString& folder, QObject* parent)
    : QObject(parent), path_(QDir(folder).filePath(kFileName)) {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return;
  // A file of corrections stays small; a huge one is not read whole into memory.
  const QByteArray bytes = file.read(4 * 1024 * 1024);
  for (const QByteArray& raw : bytes.split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const qsizetype tab = line.indexOf(u'\t');
    const QString word = tab > 0 ? line.left(tab).trimmed() : QString();
    const QString spoken = tab > 0 ? line.mid(tab + 1).trimmed() : QString();
    const std::optional<QStringList> phonemes =
        word.isEmpty() ? std::nullopt : ParsePronunciation(word, spoken, nullptr);
    if (!phonemes) {
      ++skipped_;
      continue;
    }
    entries_.insert(LexiconKey(word), {word, spoken});
    corrections_.insert(LexiconKey(word), *phonemes);
  }
}

QString Pronunciations::Spoken(const QString& word) const {
  return entries_.value(LexiconKey(word)).spoken;
}

std::optional<QString> Pronunciations::Set(const QString& word, const QString& spoken) {
  const QString folded = LexiconKey(word);
  QHash<QString, Entry> entries = entries_;
  QHash<QString, QStringList> corrections = corrections_;
  if (spoken.trimmed().isEmpty()) {
    entries.remove(folded);
    corrections.remove(folded);
  } else {
    QString error;
    const std::optional<QStringList> phonemes = ParsePronunciation(word, spoken, &error);
    if (!phonemes) return error;
    entries.insert(folded, {word, spoken.trimmed()});
    corrections.insert(folded, *phonemes);
  }
  if (const std::optional<QString> error = Write(entries)) return error;
  entries_ = std::move(entries);
  corrections_ = std::move(corrections);
  emit changed();
  return std::nullopt;
}

std::optional<QString> Pronunciations::Write(const QHash<QString, Entry>& entries) const {
  QStringList keys = entries.keys();
  keys.sort();
  QByteArray bytes =
      "# Wort<Tab>Aussprache (Umschreibung wie Tee-a-ter oder Lautschrift [[...]])\n";
  for (const QString& key : keys) {
    const Entry& entry = entries[key];
    bytes += entry.word.toUtf8() + '\t' + entry.spoken.toUtf8() + '\n';
  }
  const WriteResult result = WriteFileBytes(path_, bytes);
  if (!result.ok) return result.reason;
  return std::nullopt;
}

QString PhonemeText(const QStringList& syllables) {
  return QStringLiteral("[[") + syllables.join(QLatin1Char('-')) + QStringLiteral("]]");
}

QString RealWordEntry(const WordList& words, const QString& folded) {
  // The list sorts without regard to case and hyphens, so the word stands among the entries
  // just before the place it would be inserted at.
  const int row = words.InsertionRow(folded);
  for (int i = row - 1; i >= 0 && i >= row - 8; --i) {
    const QString entry = words.at(i);
    if (FoldedWord(entry) == folded) return entry;
  }
  return {};
}

}  // namespace tbx::speech
