// The letter pools, the syllable series and the random generator behind them.
#include <QtTest>
#include <set>

#include "data/collation.h"
#include "data/random.h"
#include "data/settings.h"
#include "data/syllableengine.h"

using namespace tbx;

namespace {

// A generator stuck on one value, as a broken or unlucky source would be.
class StuckRandom : public Random {
 public:
  // The base class wants a seed, but it has no effect on the draws, because Draw is overridden.
  explicit StuckRandom(double value) : Random(1), value_(value) {}
  // Must stay at 0 or above and below 1, the range that Random itself keeps to.
  double Draw() override { return value_; }

 private:
  double value_;
};

// Lowers the letter first, so that the check also works on capitals in a finished series.
bool IsVowel(QChar c) { return QStringView(kVowelLetters).contains(c.toLower()); }
bool IsConsonant(QChar c) { return QStringView(kConsonantLetters).contains(c.toLower()); }

}  // namespace

// The tests share no state. Apart from the one on clock seeds, they use fixed seeds or a stuck
// generator, so a failure comes back in the same round on the next run.
class SyllableEngineTest : public QObject {
  Q_OBJECT
 private slots:
  void allLettersFillBothPools();
  void sequenceFillsPoolsByFirstLetter();
  void randomFillKeepsMinimumAndUniqueLetters();
  void randomFillEndsWithStuckGenerator_data();
  void randomFillEndsWithStuckGenerator();
  void seriesHasItsShape_data();
  void seriesHasItsShape();
  void mixedStartIsOneCoinPerSeries();
  void mixedCaseIsOneCoinPerGroup();
  void groupStartsWithCapitalOfLetterGroup();
  void emptyPoolStillBuilds();
  void randomIsReproducibleAndBounded();
  void clockSeedsDiffer();
};

void SyllableEngineTest::allLettersFillBothPools() {
  Pools p;
  // Something left over from an earlier fill, which must be replaced and not added to.
  p.vowels = QStringList{"x"};
  FillPoolsAllLetters(&p);
  QCOMPARE(p.vowels, (QStringList{"a", "e", "i", "o", "u", "ä", "ö", "ü"}));
  // Joined into one string, this checks the letters and their order at once; ß follows s.
  QCOMPARE(p.consonants.join(QString()), QStringLiteral("bcdfghjklmnpqrsßtvwxyz"));
}

// Sorts the parts of a sequence into the two pools by their first letter, so "qu" goes to the
// consonants as one entry. The string ends with a hyphen; had that produced an empty last part, it
// would stand among the vowels, as the second half of the test shows.
void SyllableEngineTest::sequenceFillsPoolsByFirstLetter() {
  Pools p;
  FillPoolsFromSequence(
      ParseSequenceString("a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-qu-r-s-t-u-v-w-x-y-z-ä-ö-ü-ß-"), &p);
  QCOMPARE(p.vowels, (QStringList{"a", "e", "i", "o", "u", "ä", "ö", "ü"}));
  QCOMPARE(p.consonants.size(), 22);
  QVERIFY(p.consonants.contains("qu"));
  QVERIFY(p.consonants.contains("ß"));
  // Edge cases in one go: an empty part counts as a vowel, a capital "Au" goes to the consonants
  // because the first letter is compared as written, and the repeated "a" stays twice. The earlier
  // content of the pools is gone.
  FillPoolsFromSequence({"sch", "au", "", "Au", "a", "a"}, &p);
  QCOMPARE(p.vowels, (QStringList{"au", "", "a", "a"}));
  QCOMPARE(p.consonants, (QStringList{"sch", "Au"}));
}

// Fills new pools 500 times and checks the lower limits, 3 vowels and 5 consonants, in each round.
void SyllableEngineTest::randomFillKeepsMinimumAndUniqueLetters() {
  Random random(3);
  bool sawFewer = false;
  for (int round = 0; round < 500; ++round) {
    Pools p;
    FillPoolsRandom(random, &p);
    QVERIFY(p.vowels.size() >= 3);
    QVERIFY(p.consonants.size() >= 5);
    // A set drops repeats, so equal sizes mean that no letter was taken twice.
    QCOMPARE(QSet<QString>(p.vowels.begin(), p.vowels.end()).size(), p.vowels.size());
    QCOMPARE(QSet<QString>(p.consonants.begin(), p.consonants.end()).size(), p.consonants.size());
    for (const QString& v : p.vowels) QVERIFY(QStringView(kVowelLetters).contains(v));
    for (const QString& c : p.consonants) QVERIFY(QStringView(kConsonantLetters).contains(c));
    // Full pools hold 8 vowels and 22 consonants. A fill that simply took everything would pass
    // the checks above, so at least one round must have left something out.
    if (p.vowels.size() < 8 || p.consonants.size() < 22) sawFewer = true;
  }
  QVERIFY(sawFewer);
}

void SyllableEngineTest::randomFillEndsWithStuckGenerator_data() {
  QTest::addColumn<double>("value");
  QTest::newRow("coin always 0") << 0.0;
  QTest::newRow("coin always 1") << 0.99;
}

// A coin that keeps falling on the same side could turn down each letter, and a fill that drew
// again until it had its minimum would then never end. Full pools are expected for either side.
void SyllableEngineTest::randomFillEndsWithStuckGenerator() {
  QFETCH(double, value);
  StuckRandom random(value);
  Pools p;
  FillPoolsRandom(random, &p);
  QCOMPARE(p.vowels.size(), 8);
  QCOMPARE(p.consonants.size(), 22);
}

// The numbers stand for enum values: textCase 1 begins a group with a capital and 2 with a small
// letter; start 1 begins with a consonant and 2 with a vowel. The growing and shrinking rows
// expect six groups of 2 to 7 sounds whatever sounds and groups say, and no blank at the end.
void SyllableEngineTest::seriesHasItsShape_data() {
  QTest::addColumn<int>("textCase");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("sounds");
  QTest::addColumn<int>("groups");
  QTest::addColumn<int>("shape");
  QTest::addColumn<bool>("capitals");
  QTest::addColumn<QList<int>>("lengths");
  QTest::addColumn<bool>("trailingBlank");
  using S = Shape;
  QTest::newRow("klein Mitlaut 3 sounds 2 groups")
      << 2 << 1 << 3 << 2 << int(S::Standard) << false << QList<int>{3, 3} << true;
  QTest::newRow("groß Selbstlaut 7 sounds 6 groups")
      << 1 << 2 << 7 << 6 << int(S::Standard) << false << QList<int>{7, 7, 7, 7, 7, 7} << true;
  QTest::newRow("groß Mitlaut 2 sounds 1 group")
      << 1 << 1 << 2 << 1 << int(S::Standard) << false << QList<int>{2} << true;
  QTest::newRow("aufbauen ignores sounds and groups")
      << 1 << 2 << 5 << 3 << int(S::Growing) << false << QList<int>{2, 3, 4, 5, 6, 7} << false;
  QTest::newRow("abbauen with consonant start")
      << 2 << 1 << 2 << 1 << int(S::Shrinking) << false << QList<int>{7, 6, 5, 4, 3, 2} << false;
  QTest::newRow("Großtext overrides klein")
      << 2 << 1 << 4 << 3 << int(S::Standard) << true << QList<int>{4, 4, 4} << true;
  QTest::newRow("Großtext with aufbauen")
      << 2 << 2 << 2 << 1 << int(S::Growing) << true << QList<int>{2, 3, 4, 5, 6, 7} << false;
}

void SyllableEngineTest::seriesHasItsShape() {
  QFETCH(int, textCase);
  QFETCH(int, start);
  QFETCH(int, sounds);
  QFETCH(int, groups);
  QFETCH(int, shape);
  QFETCH(bool, capitals);
  QFETCH(QList<int>, lengths);
  QFETCH(bool, trailingBlank);
  SeriesOptions o;
  o.textCase = TextCase(textCase);
  o.start = StartClass(start);
  o.sounds = sounds;
  o.groups = groups;
  o.shape = Shape(shape);
  o.capitals = capitals;
  Pools pools;
  // These entries are single letters, so the length of a group in characters equals its number of
  // sounds.
  FillPoolsAllLetters(&pools);
  Random random(11);
  for (int round = 0; round < 50; ++round) {
    const QString text = BuildSyllableSeries(o, pools, random);
    QCOMPARE(text.endsWith(' '), trailingBlank);
    QStringList parts = text.split(' ');
    // "kab lem " splits into "kab", "lem" and an empty part, which is no group.
    if (trailingBlank) parts.removeLast();
    QCOMPARE(parts.size(), lengths.size());
    for (int g = 0; g < parts.size(); ++g) {
      const QString& group = parts.at(g);
      QCOMPARE(int(group.size()), lengths.at(g));
      for (int i = 0; i < group.size(); ++i) {
        // Consonants and vowels alternate. With start 1 the even places are consonants; with start
        // 2 the comparison turns round and the odd ones are.
        const bool consonantHere = (i % 2 == 0) == (start == 1);
        QVERIFY2(consonantHere ? IsConsonant(group.at(i)) : IsVowel(group.at(i)), qPrintable(text));
        // ß has no single capital letter, so toUpper leaves it alone and it counts as both upper
        // and lower. That lets it pass at any place in a group.
        const bool upper = group.at(i) == group.at(i).toUpper();
        const bool lower = group.at(i) == group.at(i).toLower();
        if (capitals) {
          QVERIFY(upper);
        } else if (i == 0) {
          QVERIFY2(textCase == 1 ? upper : lower, qPrintable(text));
        } else {
          QVERIFY(lower);
        }
      }
    }
  }
}

// Within a series each group must begin with the same class as the first one. Over 100 series both
// classes must turn up, or the start would not be mixed at all.
void SyllableEngineTest::mixedStartIsOneCoinPerSeries() {
  SeriesOptions o;
  o.start = StartClass::Mixed;
  o.groups = 6;
  o.sounds = 3;
  Pools pools;
  FillPoolsAllLetters(&pools);
  Random random(5);
  std::set<bool> starts;
  for (int round = 0; round < 100; ++round) {
    const QStringList parts = BuildSyllableSeries(o, pools, random).split(' ', Qt::SkipEmptyParts);
    QCOMPARE(parts.size(), 6);
    const bool vowelStart = IsVowel(parts.first().at(0));
    for (const QString& p : parts) QCOMPARE(IsVowel(p.at(0)), vowelStart);
    starts.insert(vowelStart);
  }
  QCOMPARE(starts.size(), size_t(2));
}

// Here the groups of one series may differ in their first letter, while the rest of each group
// stays small.
void SyllableEngineTest::mixedCaseIsOneCoinPerGroup() {
  SeriesOptions o;
  o.textCase = TextCase::Mixed;
  o.groups = 6;
  o.sounds = 4;
  Pools pools;
  FillPoolsAllLetters(&pools);
  Random random(9);
  bool mixedSeries = false;
  for (int round = 0; round < 50; ++round) {
    const QStringList parts = BuildSyllableSeries(o, pools, random).split(' ', Qt::SkipEmptyParts);
    int capitals = 0;
    for (const QString& p : parts) {
      if (p.at(0).isUpper()) ++capitals;
      QCOMPARE(p.mid(1), ToLowerSimple(p.mid(1)));
    }
    // Between 1 and 5 capitals among six groups can only come from a choice made for each group
    // separately.
    if (capitals > 0 && capitals < 6) mixedSeries = true;
  }
  QVERIFY(mixedSeries);
}

// With one entry in each pool the draws cannot change the letters, so whole texts can be compared.
// Sounds count entries, not characters: 4 sounds give sch, äu, sch, äu, which is 10 characters.
void SyllableEngineTest::groupStartsWithCapitalOfLetterGroup() {
  Pools pools;
  pools.consonants = QStringList{"sch"};
  pools.vowels = QStringList{"äu"};
  SeriesOptions o;
  o.sounds = 4;
  o.groups = 2;
  Random random(1);
  QCOMPARE(BuildSyllableSeries(o, pools, random), QStringLiteral("Schäuschäu Schäuschäu "));
  o.start = StartClass::Vowel;
  o.capitals = true;
  QCOMPARE(BuildSyllableSeries(o, pools, random), QStringLiteral("ÄUSCHÄUSCH ÄUSCHÄUSCH "));
  // At the start of a group ß stays ß and does not become SS.
  pools.consonants = QStringList{"ß"};
  o.start = StartClass::Consonant;
  o.capitals = false;
  o.groups = 1;
  QCOMPARE(BuildSyllableSeries(o, pools, random), QStringLiteral("ßäußäu "));
}

// Places whose pool is empty are left out instead of stopping the series.
void SyllableEngineTest::emptyPoolStillBuilds() {
  Pools pools;
  pools.consonants = QStringList{"k", "l"};
  SeriesOptions o;
  o.sounds = 5;
  o.groups = 2;
  o.textCase = TextCase::Small;
  Random random(2);
  const QString onlyConsonants = BuildSyllableSeries(o, pools, random);
  // Of 5 sounds the consonants have places 0, 2 and 4, so each of the two groups is 3 letters and
  // a blank. With a vowel start they have only places 1 and 3, which gives 2 and a blank.
  QCOMPARE(onlyConsonants.size(), 3 + 1 + 3 + 1);
  o.start = StartClass::Vowel;
  o.capitals = true;
  QCOMPARE(BuildSyllableSeries(o, pools, random).size(), 2 + 1 + 2 + 1);
  Pools none;
  QCOMPARE(BuildSyllableSeries(o, none, random), QStringLiteral("  "));
  o.shape = Shape::Shrinking;
  // Six empty groups with 5 blanks between them and none after the last.
  QCOMPARE(BuildSyllableSeries(o, none, random), QStringLiteral("     "));
  QStringList withEmpty{""};
  // An entry without characters is not the same as an empty pool: it can be drawn, and making
  // capitals must then cope with a group that has no first letter.
  none.vowels = withEmpty;
  o.textCase = TextCase::Capital;
  o.shape = Shape::Standard;
  QCOMPARE(BuildSyllableSeries(o, none, random), QStringLiteral("  "));
}

void SyllableEngineTest::randomIsReproducibleAndBounded() {
  Random a(42), b(42);
  std::vector<int> hits(10);
  for (int i = 0; i < 20000; ++i) {
    const double r = a.Draw();
    QCOMPARE(r, b.Draw());
    QVERIFY(r >= 0.0 && r < 1.0);
    const int k = a.Index(10);
    // Keeps b in step with a, since Index uses up a draw; without it the comparison in the next
    // round would fail.
    b.Index(10);
    QVERIFY(k >= 0 && k < 10);
    ++hits[size_t(k)];
  }
  // 20000 draws over 10 places give about 2000 each; the band leaves 500 either way.
  for (int h : hits) QVERIFY(h > 1500 && h < 2500);
  // A count of 0 or less gives index 0, so a caller with an empty list must check that itself
  // before using the index.
  QCOMPARE(a.Index(0), 0);
  QCOMPARE(a.Index(-3), 0);
  QCOMPARE(a.Index(1), 0);
  StuckRandom almostOne(0.9999999999999999);
  // The largest double below 1, times 7, is still just under 7, so the last index, 6, must come
  // out and not 7.
  QCOMPARE(almostOne.Index(7), 6);
  QVERIFY(a.Coin() == 0 || a.Coin() == 1);
}

// Both start from the same seed, so a difference can only come from seeding by the clock, even
// with the two calls right after each other.
void SyllableEngineTest::clockSeedsDiffer() {
  Random a(1), b(1);
  a.SeedFromClock();
  b.SeedFromClock();
  bool differ = false;
  // One equal draw could be chance, so up to four are compared, stopping at the first difference.
  for (int i = 0; i < 4 && !differ; ++i) differ = a.Draw() != b.Draw();
  QVERIFY(differ);
}

QTEST_GUILESS_MAIN(SyllableEngineTest)
#include "test_syllableengine.moc"
