// Turns what the program shows into pieces for the voice.
#include "data/speech/utterance.h"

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
constexpr std::array<Grapheme, 50> kGraphemes{{
    {u"sch", Kind::kConsonant, "S", "SSS"},
    {u"äu", Kind::kVowel, "OY", "OY"},
    {u"au", Kind::kVowel, "aU", "aU"},
    {u"eu", Kind::kVowel, "OY", "OY"},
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

QList<SpeechPiece> PlanSpeech(const QString& text, SpeechStyle style) {
  QList<SpeechPiece> pieces;
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (const QString& word : words) {
    QStringList parts = word.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) continue;
    if (style == SpeechStyle::kWholeWords) parts = QStringList{parts.join(QString())};
    for (int p = 0; p < parts.size(); ++p) {
      SpeechPiece piece;
      QString sound = SoundPhonemes(parts[p]);
      // One syllable is said by its letters, as a child reads it: the voice's word rules would
      // take "to" for English, "vi" for a Roman six and "hi" for a greeting.
      if (sound.isEmpty()) sound = SyllablePhonemes(parts[p]);
      if (!sound.isEmpty()) {
        piece.input = sound;
        piece.phonemes = true;
      } else {
        // Lower case, so that a series in capitals is read as words and not spelt.
        piece.input = Lower(parts[p]);
      }
      piece.pauseAfterMs = p + 1 < parts.size() ? kSyllablePauseMs : kWordPauseMs;
      pieces.append(piece);
    }
  }
  if (!pieces.isEmpty()) pieces.last().pauseAfterMs = 0;
  return pieces;
}

}  // namespace tbx::speech
