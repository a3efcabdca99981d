// Turns what the program shows into pieces for the voice.
#include "data/speech/utterance.h"

#include <QDebug>
#include <array>
#include <string_view>

namespace tbx::speech {
namespace {

enum class Kind { kVowel, kConsonant };

struct Grapheme {
  const char16_t* letters;
  Kind kind;
  const char* phonemes;  // the voice's names, as it speaks the sound inside a word (vowels long)
  const char* held;      // the sound said alone and held, where it can be held
  const char* shortly = nullptr;  // a vowel before two consonants ("Kamm", "Hund")
};

// Longest first, so that "sch" wins over "s" and "au" over "a". The phoneme names are the
// German voice's own (as its transcriptions of real words show them).
constexpr std::array<Grapheme, 51> kGraphemes{{
    {u"sch", Kind::kConsonant, "S", "SSS"},
    {u"äu", Kind::kVowel, "OY", "OY"},
    {u"au", Kind::kVowel, "aU", "aU"},
    {u"eu", Kind::kVowel, "OY", "OY"},
    {u"oy", Kind::kVowel, "OY", "OY"},  // "Cowboy"
    {u"ei", Kind::kVowel, "aI", "aI"},
    {u"ai", Kind::kVowel, "aI", "aI"},
    {u"ie", Kind::kVowel, "i:", "i:"},
    {u"aa", Kind::kVowel, "A:", "A:"},
    {u"ee", Kind::kVowel, "e:", "e:"},
    {u"oo", Kind::kVowel, "o:", "o:"},
    {u"ch", Kind::kConsonant, "C", "CCC"},
    {u"ck", Kind::kConsonant, "k", "k"},
    {u"ng", Kind::kConsonant, "N", "NNN"},
    {u"nk", Kind::kConsonant, "Nk", "Nk"},
    {u"pf", Kind::kConsonant, "pF", "pfff"},
    {u"ph", Kind::kConsonant, "f", "fff"},
    {u"qu", Kind::kConsonant, "kv", "kv"},
    {u"th", Kind::kConsonant, "t", "t"},
    {u"tz", Kind::kConsonant, "ts", "tss"},
    {u"a", Kind::kVowel, "A:", "A:", "a"},
    {u"e", Kind::kVowel, "e:", "e:", "E"},
    {u"i", Kind::kVowel, "i:", "i:", "I"},
    {u"o", Kind::kVowel, "o:", "o:", "O"},
    {u"u", Kind::kVowel, "u:", "u:", "U"},
    {u"ä", Kind::kVowel, "E:", "E:", "E"},
    {u"ö", Kind::kVowel, "Y:", "Y:", "W"},
    {u"ü", Kind::kVowel, "y:", "y:", "y"},
    {u"b", Kind::kConsonant, "b", "b"},
    {u"c", Kind::kConsonant, "k", "k"},
    {u"d", Kind::kConsonant, "d", "d"},
    {u"f", Kind::kConsonant, "f", "fff"},
    {u"g", Kind::kConsonant, "g", "g"},
    {u"h", Kind::kConsonant, "h", "hh"},
    {u"j", Kind::kConsonant, "j", "jjj"},
    {u"k", Kind::kConsonant, "k", "k"},
    {u"l", Kind::kConsonant, "l", "lll"},
    {u"m", Kind::kConsonant, "m", "mmm"},
    {u"n", Kind::kConsonant, "n", "nnn"},
    {u"p", Kind::kConsonant, "p", "p"},
    {u"q", Kind::kConsonant, "k", "k"},
    {u"r", Kind::kConsonant, "R", "RRR"},
    {u"s", Kind::kConsonant, "s", "sss"},
    {u"ß", Kind::kConsonant, "s", "sss"},
    {u"t", Kind::kConsonant, "t", "t"},
    {u"v", Kind::kConsonant, "f", "fff"},
    {u"w", Kind::kConsonant, "v", "vvv"},
    {u"x", Kind::kConsonant, "ks", "ks"},
    {u"y", Kind::kVowel, "y:", "y:", "y"},
    {u"z", Kind::kConsonant, "ts", "tss"},
    {u"", Kind::kConsonant, "", ""},  // end marker, never matched
}};

const Grapheme* Lookup(std::u16string_view letters) {
  for (const Grapheme& g : kGraphemes) {
    if (std::u16string_view(g.letters) == letters) return &g;
  }
  return nullptr;
}

// Onsets that a reader keeps together at the start of a syllable ("Ka-spro", "Zu-cker").
const QStringList& Onsets() {
  static const QStringList onsets{
      "schl", "schm", "schn", "schr", "schw", "spr", "str", "pfl", "pfr", "sch", "sp", "st", "bl",
      "br",   "dr",   "fl",   "fr",   "gl",   "gr",  "kl",  "kn",  "kr",  "pl",  "pr", "tr", "zw",
      "ch",   "ck",   "ph",   "pf",   "qu",   "sk",  "sl",  "sm",  "sn",  "sw",  "th", "tz"};
  return onsets;
}

QString Lower(const QString& text) {
  QString out = text;
  for (QChar& c : out) c = c.toLower();
  return out;
}

struct Found {
  const Grapheme* grapheme;
  int start;
  int length;
};

// The graphemes of a lower-case text; `complete` is cleared when a character is not in the table.
QList<Found> Graphemes(const QString& lower, bool* complete) {
  QList<Found> out;
  *complete = true;
  int i = 0;
  while (i < lower.size()) {
    const Grapheme* match = nullptr;
    for (const Grapheme& g : kGraphemes) {
      const QString letters = QString::fromUtf16(g.letters);
      if (letters.isEmpty()) break;
      if (QStringView(lower).mid(i).startsWith(letters)) {
        match = &g;
        break;
      }
    }
    if (!match) {
      *complete = false;
      ++i;
      continue;
    }
    const int length = int(QString::fromUtf16(match->letters).size());
    out.append({match, i, length});
    i += length;
  }
  return out;
}

}  // namespace

QString SoundPhonemes(const QString& group) {
  const QString lower = Lower(group);
  bool complete = false;
  const QList<Found> found = Graphemes(lower, &complete);
  if (!complete || found.isEmpty()) return {};
  const Kind kind = found.first().grapheme->kind;
  for (const Found& f : found) {
    if (f.grapheme->kind != kind) return {};
  }
  if (found.size() == 1) return QString::fromLatin1(found.first().grapheme->held);
  QString out;
  for (int k = 0; k < found.size(); ++k) {
    const Grapheme* g = found[k].grapheme;
    // An "s" before "p" or "t" at the start is said "sch", as in "Spiel" and "Stein".
    const bool sharpS = k == 0 && g->letters == std::u16string_view(u"s") && found.size() > 1 &&
                        (found[1].grapheme->letters == std::u16string_view(u"p") ||
                         found[1].grapheme->letters == std::u16string_view(u"t"));
    out += sharpS ? QStringLiteral("S") : QString::fromLatin1(g->phonemes);
  }
  return out;
}

QString SyllablePhonemes(const QString& syllable) {
  const QString lower = Lower(syllable);
  bool complete = false;
  const QList<Found> found = Graphemes(lower, &complete);
  if (!complete || found.isEmpty()) return {};
  int vowel = -1;
  for (int k = 0; k < found.size(); ++k) {
    if (found[k].grapheme->kind != Kind::kVowel) continue;
    if (vowel >= 0) return {};  // two vowel sounds: more than one syllable, or "ao"
    vowel = k;
  }
  if (vowel < 0) return {};
  const auto is = [](const Found& f, std::u16string_view letters) {
    return std::u16string_view(f.grapheme->letters) == letters;
  };
  const int after = int(found.size()) - vowel - 1;
  // Long in an open syllable and before one consonant ("ba", "Kam"), short before two or before
  // the letters that close a short syllable ("Kamm", "Hund", "Sack", "Satz", "lang").
  const bool closesShort =
      after == 1 && (is(found[vowel + 1], u"ck") || is(found[vowel + 1], u"tz") ||
                     is(found[vowel + 1], u"ng") || is(found[vowel + 1], u"nk"));
  const bool isShort = found[vowel].grapheme->shortly && (after >= 2 || closesShort);
  QString out;
  for (int k = 0; k < found.size(); ++k) {
    const Grapheme* g = found[k].grapheme;
    if (k == vowel) {
      out += QLatin1Char('\'');
      out += QString::fromLatin1(isShort ? g->shortly : g->phonemes);
      continue;
    }
    if (k == 0 && is(found[k], u"s") && found.size() > 1) {
      // "s" at the start is voiced before a vowel ("Sa-lat") and "sch" before p and t.
      if (vowel == 1) {
        out += QLatin1Char('z');
        continue;
      }
      if (is(found[1], u"p") || is(found[1], u"t")) {
        out += QLatin1Char('S');
        continue;
      }
    }
    // A doubled letter is one sound ("Müll"); b, d and g at the end are said p, t and k ("Hund").
    if (k > vowel && found[k - 1].grapheme == g) continue;
    if (k > vowel && k + 1 == found.size()) {
      if (is(found[k], u"b")) g = Lookup(u"p");
      if (is(found[k], u"d")) g = Lookup(u"t");
      if (is(found[k], u"g")) g = Lookup(u"k");
    }
    out += QString::fromLatin1(g->phonemes);
  }
  return out;
}

QString HyphenatePseudoWord(const QString& word) {
  const QString lower = Lower(word);
  bool complete = false;
  const QList<Found> found = Graphemes(lower, &complete);
  if (!complete || found.isEmpty()) return word;
  QList<int> breaks;  // character positions where a new syllable starts
  bool vowelSeen = false;
  int k = 0;
  while (k < found.size()) {
    if (found[k].grapheme->kind == Kind::kVowel) {
      vowelSeen = true;
      ++k;
      continue;
    }
    int end = k;
    while (end < found.size() && found[end].grapheme->kind == Kind::kConsonant) ++end;
    if (vowelSeen && end < found.size()) {
      // The run of consonants between two vowels: a known onset goes to the next syllable
      // whole, otherwise only its last sound does.
      const int runStart = found[k].start;
      const int runEnd = found[end - 1].start + found[end - 1].length;
      const QString run = lower.mid(runStart, runEnd - runStart);
      int split = found[end - 1].start;
      for (const QString& onset : Onsets()) {
        if (run.endsWith(onset) && onset.size() > runEnd - split) {
          split = runEnd - int(onset.size());
        }
      }
      breaks.append(split);
    }
    k = end;
  }
  QString out = word;
  for (int b = int(breaks.size()) - 1; b >= 0; --b) out.insert(breaks[b], QLatin1Char('-'));
  return out;
}

QString FoldedWord(const QString& word) {
  QString out;
  out.reserve(word.size());
  for (QChar c : word) {
    if (c != QLatin1Char('-')) out += c.toLower();
  }
  return out;
}

namespace {

bool InTable(QChar c) {
  const char16_t lower = c.toLower().unicode();
  for (const Grapheme& g : kGraphemes) {
    if (g.letters[0] == lower && g.letters[1] == 0) return true;
  }
  return false;
}

// Sounds for letters of other languages that the table has no line for.
QString NearestSound(QChar c) {
  switch (c.toLower().unicode()) {
    case u'ç': return QStringLiteral("s");
    case u'æ': return QStringLiteral("ä");
    case u'œ':
    case u'ø': return QStringLiteral("ö");
    case u'å': return QStringLiteral("o");
    case u'ñ': return QStringLiteral("nj");
    default: break;
  }
  // An accented letter is said as its letter without the accent ("é", "à", "ï").
  const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
  if (!decomposed.isEmpty() && decomposed[0] != c && InTable(decomposed[0])) {
    return QString(decomposed[0]);
  }
  return {};
}

}  // namespace

QString SpeakableLetters(const QString& word, QString* dropped) {
  QString out;
  out.reserve(word.size());
  for (QChar c : word) {
    if (c == QLatin1Char('-') || c == QLatin1Char(' ') || InTable(c)) {
      out += c;
      continue;
    }
    const QString nearest = NearestSound(c);
    if (!nearest.isEmpty()) {
      out += c.isUpper() ? nearest.left(1).toUpper() + nearest.mid(1) : nearest;
    } else if (dropped) {
      *dropped += c;
    }
  }
  return out;
}

namespace {

bool Is(const Found& f, std::u16string_view letters) {
  return std::u16string_view(f.grapheme->letters) == letters;
}

// One syllable of a longer pseudo-word. `dropLast`: its last consonant begins the next syllable
// too ("Kam-mo"), and one sound is enough for both.
QString RuleSyllable(const QList<Found>& found, bool stressed, bool last, bool dropLast) {
  int firstVowel = -1;
  int lastVowel = -1;
  for (int k = 0; k < found.size(); ++k) {
    if (found[k].grapheme->kind != Kind::kVowel) continue;
    if (firstVowel < 0) firstVowel = k;
    lastVowel = k;
  }
  const int end = int(found.size()) - (dropLast ? 1 : 0);
  if (firstVowel < 0) {
    QString out;
    for (int k = 0; k < end; ++k) out += QString::fromLatin1(found[k].grapheme->phonemes);
    return out;
  }
  const int after = int(found.size()) - lastVowel - 1;
  QString coda;
  for (int k = lastVowel + 1; k < found.size(); ++k)
    coda += QString::fromUtf16(found[k].grapheme->letters);
  // The reduced endings of German words: "-e", "-en", "-el", "-er".
  if (!stressed && last && firstVowel == lastVowel && Is(found[firstVowel], u"e") &&
      (coda.isEmpty() || coda == u"n" || coda == u"l" || coda == u"r")) {
    QString out;
    for (int k = 0; k < firstVowel; ++k) {
      const bool voicedS = k == 0 && Is(found[k], u"s") && firstVowel == 1;
      out += voicedS ? QStringLiteral("z") : QString::fromLatin1(found[k].grapheme->phonemes);
    }
    if (coda == u"r") return out + QLatin1Char('3');
    return out + QLatin1Char('@') + (dropLast ? QString() : coda);
  }
  QString out;
  for (int k = 0; k < end; ++k) {
    const Grapheme* g = found[k].grapheme;
    if (g->kind == Kind::kVowel) {
      if (stressed && k == firstVowel) out += QLatin1Char('\'');
      // Long in an open syllable, short in a closed one.
      const bool isShort = after > 0 && k == lastVowel && g->shortly;
      out += QString::fromLatin1(isShort ? g->shortly : g->phonemes);
      continue;
    }
    if (k == 0 && Is(found[k], u"s") && found.size() > 1) {
      if (firstVowel == 1) {
        out += QLatin1Char('z');
        continue;
      }
      if (Is(found[1], u"p") || Is(found[1], u"t")) {
        out += QLatin1Char('S');
        continue;
      }
    }
    if (k > firstVowel && found[k - 1].grapheme == g) continue;
    if (k > lastVowel && k + 1 == found.size()) {
      if (Is(found[k], u"b")) g = Lookup(u"p");
      if (Is(found[k], u"d")) g = Lookup(u"t");
      if (Is(found[k], u"g")) g = Lookup(u"k");
    }
    out += QString::fromLatin1(g->phonemes);
  }
  return out;
}

// How many of the voice's phonemes the consonant letters at the start of a syllable stand for.
int OnsetPhonemes(const QList<Found>& found) {
  int count = 0;
  for (const Found& f : found) {
    if (f.grapheme->kind == Kind::kVowel) break;
    const bool two = Is(f, u"x") || Is(f, u"qu") || Is(f, u"pf") || Is(f, u"nk");
    count += two ? 2 : 1;
  }
  return count;
}

bool IsVowelPhoneme(const QString& token) {
  for (QChar c : token) {
    if (c == QLatin1Char('\'') || c == QLatin1Char(',') || c == QLatin1Char('%') ||
        c == QLatin1Char('=')) {
      continue;
    }
    return QStringLiteral("aAeEiIoOuUyYW@3V").contains(c);
  }
  return false;
}

}  // namespace

QStringList RulePhonemes(const QStringList& syllables) {
  QList<QList<Found>> parts;
  for (const QString& syllable : syllables) {
    bool complete = false;
    QList<Found> found = Graphemes(Lower(syllable), &complete);
    if (!complete) return {};
    if (!found.isEmpty()) parts.append(found);
  }
  if (parts.isEmpty()) return {};
  if (parts.size() == 1) {
    QString letters;
    for (const Found& f : parts.first()) letters += QString::fromUtf16(f.grapheme->letters);
    const QString one = SyllablePhonemes(letters);
    if (!one.isEmpty()) return {one};
  }
  // The stress goes on the first syllable that has a vowel.
  int stressed = -1;
  for (int i = 0; i < parts.size() && stressed < 0; ++i) {
    for (const Found& f : parts[i]) {
      if (f.grapheme->kind == Kind::kVowel) {
        stressed = i;
        break;
      }
    }
  }
  QStringList out;
  for (int i = 0; i < parts.size(); ++i) {
    const bool dropLast =
        i + 1 < parts.size() && parts[i].last().grapheme->kind == Kind::kConsonant &&
        parts[i].last().grapheme == parts[i + 1].first().grapheme && parts[i].size() > 1;
    out << RuleSyllable(parts[i], i == stressed, i + 1 == parts.size(), dropLast);
  }
  return out;
}

QStringList SplitAtSyllables(const QString& separated, const QStringList& syllables) {
  QStringList tokens;
  for (const QString& token : separated.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    const QString t = token.trimmed();
    if (t.isEmpty() || t == u";" || t == u"_") continue;
    if (t.startsWith(QLatin1Char('('))) return {};  // read in another language
    tokens << t;
  }
  QList<int> nuclei;
  for (int k = 0; k < tokens.size(); ++k) {
    if (IsVowelPhoneme(tokens[k])) nuclei << k;
  }
  if (nuclei.isEmpty() || nuclei.size() != syllables.size()) return {};
  QList<int> starts{0};  // the token each syllable starts with
  for (int i = 0; i + 1 < nuclei.size(); ++i) {
    const int consonants = nuclei[i + 1] - nuclei[i] - 1;
    bool complete = false;
    const QList<Found> next = Graphemes(Lower(syllables[i + 1]), &complete);
    int right = std::min(OnsetPhonemes(next), consonants);
    // A glottal stop before a vowel that starts a syllable belongs to that syllable.
    if (right == 0 && consonants > 0 && tokens[nuclei[i + 1] - 1] == u"_!") right = 1;
    starts << nuclei[i + 1] - right;
  }
  QStringList out;
  for (int i = 0; i < starts.size(); ++i) {
    const int end = i + 1 < starts.size() ? starts[i + 1] : int(tokens.size());
    out << tokens.mid(starts[i], end - starts[i]).join(QString());
  }
  return out;
}

QStringList WordPhonemes(const QStringList& syllables, const Lexicon& lexicon) {
  const QString folded = FoldedWord(syllables.join(QString()));
  const auto corrected = lexicon.corrections.constFind(folded);
  if (corrected != lexicon.corrections.cend() && corrected->size() == syllables.size()) {
    return *corrected;
  }
  if (lexicon.dictionary && lexicon.realWords.contains(folded)) {
    const QStringList split = SplitAtSyllables(lexicon.dictionary(folded), syllables);
    if (!split.isEmpty()) return split;
  }
  return RulePhonemes(syllables);
}

QString LexiconKey(const QString& word) { return FoldedWord(SpeakableLetters(word)); }

QStringList SpokenPhonemes(const QString& shown, const Lexicon& lexicon) {
  QString dropped;
  QString word = SpeakableLetters(shown, &dropped);
  if (!dropped.isEmpty()) {
    qInfo().noquote() << QStringLiteral("Sprachausgabe: in \"%1\" ohne Laut ausgelassen: %2")
                             .arg(shown.left(60), dropped.left(20));
  }
  const QString folded = FoldedWord(word);
  if (folded.isEmpty()) return {};
  // A word shown without its breaks is read with those of the word list, or the rules'.
  if (!word.contains(QLatin1Char('-'))) {
    const auto real = lexicon.realWords.constFind(folded);
    word = real != lexicon.realWords.cend() ? SpeakableLetters(*real) : HyphenatePseudoWord(word);
  }
  const QStringList parts = word.split(QLatin1Char('-'), Qt::SkipEmptyParts);
  const QString sound = SoundPhonemes(folded);
  if (!sound.isEmpty() && !lexicon.corrections.contains(folded)) return {sound};
  return WordPhonemes(parts, lexicon);
}

QList<SpeechPiece> PlanSpeech(const QString& text, SpeechStyle style, const Lexicon& lexicon) {
  QList<SpeechPiece> pieces;
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (const QString& shown : words) {
    QStringList phonemes = SpokenPhonemes(shown, lexicon);
    if (phonemes.isEmpty()) continue;
    const bool bySyllable = style == SpeechStyle::kSyllables && phonemes.size() > 1;
    if (!bySyllable) phonemes = QStringList{phonemes.join(QString())};
    // A word the voice leaves unstressed ("eine") still has its first syllable said fully.
    qsizetype stressed = 0;
    for (qsizetype p = 0; p < phonemes.size(); ++p) {
      if (phonemes[p].contains(QLatin1Char('\''))) {
        stressed = p;
        break;
      }
    }
    for (int p = 0; p < phonemes.size(); ++p) {
      SpeechPiece piece;
      piece.input = phonemes[p];
      piece.phonemes = true;
      if (bySyllable) {
        piece.unstressed = p != stressed;
        piece.ratePercent =
            piece.unstressed ? kUnstressedSyllablePercent : kStressedSyllablePercent;
      }
      piece.pauseAfterMs = p + 1 < phonemes.size() ? kSyllablePauseMs : kWordPauseMs;
      pieces.append(piece);
    }
  }
  if (!pieces.isEmpty()) pieces.last().pauseAfterMs = 0;
  return pieces;
}

}  // namespace tbx::speech
