// Turns what the program shows (words with hyphens, groups of sounds) into pieces for the voice.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace tbx::speech {

// One stretch the voice says in one go, and the silence that follows it.
struct SpeechPiece {
  QString input;  // text for the voice, or phoneme names when `phonemes` is set
  bool phonemes = false;
  int pauseAfterMs = 0;
  // A syllable said on its own that is not the word's stressed one: the voice would stress and
  // lengthen it like a word of its own, so it is said reduced and quicker.
  bool unstressed = false;
  // The pace of this piece against the chosen rate: a stressed syllable said alone is drawn out a
  // little, as a teacher does when reading syllable by syllable.
  int ratePercent = 100;
  bool operator==(const SpeechPiece&) const = default;
};

enum class SpeechStyle {
  kWholeWords,  // "Banane"
  kSyllables,   // "Ba – na – ne"
};

// Silences between the pieces. The syllable pause is long enough to be heard as a break by a
// child and still short enough that the word holds together.
inline constexpr int kSyllablePauseMs = 320;
inline constexpr int kWordPauseMs = 550;

// The voice's phoneme names for a group that is a sound and not a word ("m", "sch", "pf",
// "ng", "au", "spr"), held long where the sound can be held; empty when the group is not
// made of sounds the table knows, or holds a vowel next to a consonant (then it is a syllable
// the voice can read as text).
QString SoundPhonemes(const QString& group);

// The voice's phoneme names for one syllable read by its letters ("ba" -> "b'A:", "Kamm" ->
// "k'am"): the vowel long in an open syllable or before one consonant, short before two, the
// stress on it. Empty when the text is not one syllable of letters the table knows.
QString SyllablePhonemes(const QString& syllable);

// Breaks a pseudo-word of the syllable series into speakable syllables: a break goes before
// every consonant group that is followed by a vowel, when a vowel came before ("Kabil" ->
// "Ka-bil", "Schuspro" -> "Schu-spro"). Words without a vowel stay whole.
QString HyphenatePseudoWord(const QString& word);

// How long stressed and unstressed syllables said one by one are, against the chosen rate.
inline constexpr int kStressedSyllablePercent = 85;
inline constexpr int kUnstressedSyllablePercent = 150;

// What the program knows about words beyond their letters.
struct Lexicon {
  // The words of the word list, by LexiconKey(), each with its syllable breaks.
  QHash<QString, QString> realWords;
  // The teacher's pronunciations, by LexiconKey(): the voice's phonemes, one entry a syllable.
  QHash<QString, QStringList> corrections;
  // The voice's own phonemes for a whole word, separated by '|' (SpeechEngine::Dictionary);
  // without it real words are read by the program's rules too.
  std::function<QString(const QString& word)> dictionary;
};

// A word as the lexicon files it: lower case, without hyphens.
QString FoldedWord(const QString& word);

// Letters outside the program's table become their nearest sound ("é" -> "e", "ç" -> "s"); what
// has none is left out (and named in `dropped`), so that nothing reaches the voice as text,
// where it would spell it. Hyphens stay.
QString SpeakableLetters(const QString& word, QString* dropped = nullptr);

// A pseudo-word read by the program's German rules, one entry per syllable: the first syllable
// stressed, a vowel long in an open syllable and short in a closed one, schwa in an unstressed
// final -e, -en, -el, -er, the consonants as the syllable table says them. A word of one
// syllable is read as SyllablePhonemes() reads it. Empty when a letter is not in the table.
QStringList RulePhonemes(const QStringList& syllables);

// The voice's phonemes of a whole word (separated by '|') cut at the written syllable breaks,
// one entry per syllable, every phoneme kept in order. Empty when the voice's syllables do not
// match the written ones (a word it reads in another language, or with a vowel more).
QStringList SplitAtSyllables(const QString& separated, const QStringList& syllables);

// The one pronunciation of a word given with its syllable breaks, one entry per syllable: the
// teacher's, else the voice's dictionary for a real word split at the breaks, else the rules.
QStringList WordPhonemes(const QStringList& syllables, const Lexicon& lexicon);

// The key under which the lexicon finds a word as it is shown: its FoldedWord() after
// SpeakableLetters(), so that "Ca-fé" finds what was filed for it although the voice is given
// "Ca-fe".
QString LexiconKey(const QString& word);

// The phonemes PlanSpeech() says for one shown word, one entry per syllable (one entry for a
// group of sounds); empty when nothing of it can be said.
QStringList SpokenPhonemes(const QString& shown, const Lexicon& lexicon);

// The pieces for a text of blank-separated words whose hyphens mark syllable breaks. Every word
// is turned into its phonemes once (WordPhonemes; a group of sounds into the held sounds):
// whole words give one piece per word, syllables one piece per syllable of exactly those
// phonemes, with a syllable pause between syllables and a word pause between words. The last
// piece has no pause after it.
QList<SpeechPiece> PlanSpeech(const QString& text, SpeechStyle style, const Lexicon& lexicon = {});

}  // namespace tbx::speech
