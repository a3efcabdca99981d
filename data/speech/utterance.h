// Turns what the program shows (words with hyphens, groups of sounds) into pieces for the voice.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tbx::speech {

// One stretch the voice says in one go, and the silence that follows it.
struct SpeechPiece {
  QString input;  // text for the voice, or phoneme names when `phonemes` is set
  bool phonemes = false;
  int pauseAfterMs = 0;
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

// The pieces for a text of blank-separated words whose hyphens mark syllable breaks.
// Whole words: one piece per word, hyphens dropped. Syllables: one piece per syllable,
// a syllable pause between syllables and a word pause between words. The last piece has no
// pause after it.
QList<SpeechPiece> PlanSpeech(const QString& text, SpeechStyle style);

}  // namespace tbx::speech
