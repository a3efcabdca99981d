// The letter pools and the syllable series built from them.
#include "data/syllableengine.h"

#include "data/collation.h"

namespace tbx {
namespace {

// A generator that keeps tossing zeros would make the random fill repeat forever.
constexpr int kMaxFillRounds = 1000;

// Sorts letters or sequence elements into a vowel and a consonant pool and builds a series by
// drawing from the two in turn. A fill function prepares the pools before BuildSyllableSeries,
// which passes them with the options and the random source to a SeriesBuilder that gathers the
// text. The order of the draws matters: an added or moved draw changes what the same seed yields.
QStringList Letters(const char16_t* text) {
  QStringList out;
  for (QChar c : QStringView(text)) out.append(QString(c));
  return out;
}

// Tosses a coin for each letter and starts over when too few were picked, so a round with only "a"
// and "e" fails a minimum of 3. Picked letters keep their order.
QStringList RandomLetters(Random& random, const char16_t* letters, int minimum) {
  QStringList pool;
  for (int round = 0; round < kMaxFillRounds; ++round) {
    // Without this, letters of a rejected round would stay and could appear twice.
    pool.clear();
    for (QChar c : QStringView(letters)) {
      if (random.Coin() == 1) pool.append(QString(c));
    }
    if (pool.size() >= minimum) return pool;
  }
  return Letters(letters);
}

// Holds references only, so options, pools and random source must outlive it.
class SeriesBuilder {
 public:
  SeriesBuilder(const SeriesOptions& options, const Pools& pools, Random& random)
      : options_(options), pools_(pools), random_(random) {}

  // One group of `sounds` sounds, alternating from the start class.
  void AppendGroup(int sounds, bool consonantStart) {
    for (int i = 0; i < sounds; ++i) {
      // Three sounds give consonant, vowel, consonant with a consonant start, else vowel,
      // consonant, vowel.
      const bool consonant = (i % 2 == 0) == consonantStart;
      AppendSound(consonant ? pools_.consonants : pools_.vowels, i == 0);
    }
  }
  void AppendGap() { text_ += QLatin1Char(' '); }
  const QString& text() const { return text_; }

 private:
  // AppendConsonant and AppendVowel: one draw from the pool; an empty pool adds nothing.
  void AppendSound(const QStringList& pool, bool firstLetter) {
    // Leaves before the draw, as an empty pool has no valid index.
    if (pool.isEmpty()) return;
    QString s = pool.at(random_.Index(int(pool.size())));
    if (firstLetter && !s.isEmpty()) {
      // The coin is tossed only for Mixed; the other cases use up no draw.
      const bool capital = options_.textCase == TextCase::Capital ||
                           (options_.textCase == TextCase::Mixed && random_.Coin() == 1);
      // Only the first character changes: "sch" becomes "Sch".
      if (capital) s[0] = s.at(0).toUpper();
    }
    text_ += s;
  }

  const SeriesOptions& options_;
  const Pools& pools_;
  Random& random_;
  QString text_;
};

}  // namespace

void FillPoolsAllLetters(Pools* pools) {
  pools->vowels = Letters(kVowelLetters);
  pools->consonants = Letters(kConsonantLetters);
}

void FillPoolsFromSequence(const QStringList& elements, Pools* pools) {
  pools->vowels.clear();
  pools->consonants.clear();
  const QStringView vowels(kVowelLetters);
  for (const QString& e : elements) {
    // The empty test must come first, since at(0) needs a character.
    if (e.isEmpty() || vowels.contains(e.at(0))) {
      pools->vowels.append(e);
    } else {
      pools->consonants.append(e);
    }
  }
}

void FillPoolsRandom(Random& random, Pools* pools) {
  pools->vowels = RandomLetters(random, kVowelLetters, 3);
  pools->consonants = RandomLetters(random, kConsonantLetters, 5);
}

QString BuildSyllableSeries(const SeriesOptions& options, const Pools& pools, Random& random) {
  bool consonantStart = options.start != StartClass::Vowel;
  // Tossed once per series, so all its groups start with the same class.
  if (options.start == StartClass::Mixed) consonantStart = random.Coin() == 1;
  SeriesBuilder b(options, pools, random);
  switch (options.shape) {
    case Shape::Standard:
      for (int g = 0; g < options.groups; ++g) {
        b.AppendGroup(options.sounds, consonantStart);
        // The last group gets a blank too: two groups of two single letters make 6 characters.
        b.AppendGap();
      }
      break;
    case Shape::Growing:
      // Ignores the sounds and groups options. Single letters give 27 sounds and 5 blanks, 32
      // characters.
      for (int sounds = 2; sounds <= 7; ++sounds) {
        b.AppendGroup(sounds, consonantStart);
        if (sounds < 7) b.AppendGap();
      }
      break;
    case Shape::Shrinking:
      for (int sounds = 7; sounds >= 2; --sounds) {
        b.AppendGroup(sounds, consonantStart);
        if (sounds > 2) b.AppendGap();
      }
      break;
  }
  // Applied last, so capitals override the text case chosen for each group.
  return options.capitals ? ToUpperSimple(b.text()) : b.text();
}

}  // namespace tbx
