// The word series: filters, variants, beginnings, the mode label and the empty cases.
#include <QtTest>
#include <set>

#include "data/random.h"
#include "data/wordlist.h"
#include "data/wordseries.h"

using namespace tbx;

namespace {

// A word list and the learning words the given elements spell.
struct Learning {
  // DeriveLearningWords runs last because it works on the list that Assign has just filled. The
  // members are already built at this point, with learning constructed while the list was still
  // empty.
  explicit Learning(const QStringList& words) {
    list.Assign(words);
    // The elements are the small letters with umlauts and ß, plus the digit 1 for the entry 1a.
    // Capitalised entries such as Au-to are expected to be spelled by the small letters too, since
    // the unfiltered row below counts all nine words of kWords.
    DeriveLearningWords(QStringList{"abcdefghijklmnopqrstuvwxyzäöüß", "1"}, &learning);
  }
  WordList list;
  // Takes the address of the member above, so list has to stay declared before it.
  LearningWords learning{&list};
};

// Covers capital and small first letters, vowels and consonants, and two odd starts. The rows
// below expect ß and 1 to pass as consonants when the case is mixed, but to count as neither small
// nor capital: "klein Mitlaut" leaves out both ßage and 1a.
const QStringList kWords{"Au-to", "E-sel", "O-pa",  "bit-ten", "ra-sen",
                         "al-le", "Ba-by", "ßa-ge", "1a"};

}  // namespace

class WordSeriesTest : public QObject {
  Q_OBJECT
 private slots:
  void noLearningWordsSwitchesSilently();
  void filtersByFirstLetter_data();
  void filtersByFirstLetter();
  void variantsDifferInOneLetterOfItsClass();
  void beginningsGrowAndShrink_data();
  void beginningsGrowAndShrink();
  void wordWithoutLettersStillBuilds();
  void noCandidatesMessage();
  void reseedsAfterDrawingBaseWord();
};

// An empty list has its own status, distinct from NoCandidates, where words exist but the filter
// rejects them all.
void WordSeriesTest::noLearningWordsSwitchesSilently() {
  Learning l({});
  Random random(1);
  const WordSeriesResult r = BuildWordSeries(SeriesOptions{}, l.learning, random);
  QCOMPARE(r.status, WordSeriesResult::Status::NoLearningWords);
  QVERIFY(r.text.isEmpty());
}

// The numbers are cast to TextCase and StartClass in the test: 1 is capital and 2 small for the
// case, 1 is consonant and 2 vowel for the start, and 3 is mixed for both. Renumbering either enum
// changes what these rows ask for. The label begins with a space and uses the singular for one
// word.
void WordSeriesTest::filtersByFirstLetter_data() {
  QTest::addColumn<int>("textCase");
  QTest::addColumn<int>("start");
  QTest::addColumn<QStringList>("bases");
  QTest::addColumn<QString>("label");
  QTest::newRow("groß Selbstlaut") << 1 << 2 << QStringList{"Auto", "Esel", "Opa"} << " 3 Wörter";
  QTest::newRow("klein Mitlaut") << 2 << 1 << QStringList{"bitten", "rasen"} << " 2 Wörter";
  QTest::newRow("klein Selbstlaut, one word") << 2 << 2 << QStringList{"alle"} << " 1 Wort";
  QTest::newRow("groß Mitlaut") << 1 << 1 << QStringList{"Baby"} << " 1 Wort";
  QTest::newRow("gemischt gemischt filters nothing")
      << 3 << 3
      << QStringList{"1a", "alle", "Auto", "Baby", "bitten", "Esel", "Opa", "rasen", "ßage"}
      << " 9 Wörter";
  QTest::newRow("gemischt Mitlaut")
      << 3 << 1 << QStringList{"1a", "Baby", "bitten", "rasen", "ßage"} << " 5 Wörter";
}

void WordSeriesTest::filtersByFirstLetter() {
  QFETCH(int, textCase);
  QFETCH(int, start);
  QFETCH(QStringList, bases);
  QFETCH(QString, label);
  Learning l(kWords);
  SeriesOptions o;
  o.textCase = TextCase(textCase);
  o.start = StartClass(start);
  // With a single group the text is the bare base word without variants, so it can be compared
  // directly with the expected bases.
  o.groups = 1;
  // The series reseeds itself from the clock; a fixed seed before each call still varies the draw.
  std::set<QString> seen;
  // Many rounds are needed because each one shows a single word. With nine candidates drawn
  // evenly, a given word is missed in all 200 rounds with a chance of (8/9)^200, far below one in
  // a billion.
  for (int seed = 0; seed < 200; ++seed) {
    Random random{std::uint64_t(seed)};
    const WordSeriesResult r = BuildWordSeries(o, l.learning, random);
    QCOMPARE(r.status, WordSeriesResult::Status::Built);
    QCOMPARE(r.modeLabel, label);
    seen.insert(r.text);
  }
  // Set equality checks both directions: no word slips past the filter, and each word that passes
  // it can really be drawn.
  QCOMPARE(seen, (std::set<QString>(bases.begin(), bases.end())));
}

void WordSeriesTest::variantsDifferInOneLetterOfItsClass() {
  Learning l({"Ba-na-ne", "Stra-ße", "Ti-ger"});
  SeriesOptions o;
  o.textCase = TextCase::Mixed;
  o.start = StartClass::Mixed;
  o.groups = 4;
  const QString vowels = QStringLiteral("aeiouäöü");
  const QString consonants = QStringLiteral("bcdfghjklmnpqrstvwxyz");
  // Created once outside the loop, so the rounds carry on with the same generator instead of
  // starting again from one seed.
  Random random(4);
  bool sawChange = false;
  for (int round = 0; round < 200; ++round) {
    const WordSeriesResult r = BuildWordSeries(o, l.learning, random);
    const QStringList words = r.text.split(' ');
    // Exactly four parts means the groups are joined by single spaces with none at the end; a
    // trailing space would add an empty fifth part.
    QCOMPARE(words.size(), 4);
    const QString& base = words.first();
    QVERIFY(base == "Banane" || base == "Straße" || base == "Tiger");
    for (int k = 1; k < 4; ++k) {
      const QString& v = words.at(k);
      // Equal length is checked first because the loop below indexes base with positions taken
      // from v.
      QCOMPARE(v.size(), base.size());
      int changes = 0;
      for (int i = 0; i < v.size(); ++i) {
        if (v.at(i) == base.at(i)) continue;
        ++changes;
        // Both strings hold small letters and contains() respects case, so an exchanged capital or
        // ß belongs to neither class and fails here.
        const bool sameClass = (vowels.contains(base.at(i)) && vowels.contains(v.at(i))) ||
                               (consonants.contains(base.at(i)) && consonants.contains(v.at(i)));
        QVERIFY2(sameClass, qPrintable(r.text));
      }
      // A variant may equal its base, so zero changes are allowed; sawChange makes sure that this
      // is not the outcome every time.
      QVERIFY(changes <= 1);
      QCOMPARE(v.at(0), base.at(0));  // capitals are never exchanged
      // Index 4 is the ß of S-t-r-a-ß-e, which has to survive in each variant.
      if (base == "Straße") QCOMPARE(v.at(4), QChar(u'ß'));
      if (changes) sawChange = true;
    }
  }
  QVERIFY(sawChange);
  o.groups = 1;
  Learning one({"Ti-ger"});
  QCOMPARE(BuildWordSeries(o, one.learning, random).text, QStringLiteral("Tiger"));
  // Capitals keep ß as one character, where full Unicode upper-casing would turn it into SS and
  // lengthen the word.
  o.capitals = true;
  Learning sharp({"Stra-ße"});
  QCOMPARE(BuildWordSeries(o, sharp.learning, random).text, QStringLiteral("STRAßE"));
}

// Each beginning is followed by a space, the last one included, unlike the variants, which are
// only separated by spaces.
void WordSeriesTest::beginningsGrowAndShrink_data() {
  QTest::addColumn<int>("shape");
  QTest::addColumn<bool>("capitals");
  QTest::addColumn<QString>("text");
  QTest::newRow("aufbauen") << int(Shape::Growing) << false << "T Ti Tig Tige Tiger ";
  QTest::newRow("abbauen") << int(Shape::Shrinking) << false << "Tiger Tige Tig Ti T ";
  QTest::newRow("aufbauen Großtext") << int(Shape::Growing) << true << "T TI TIG TIGE TIGER ";
}

void WordSeriesTest::beginningsGrowAndShrink() {
  QFETCH(int, shape);
  QFETCH(bool, capitals);
  QFETCH(QString, text);
  Learning l({"Ti-ger"});
  SeriesOptions o;
  o.groups = 5;
  o.shape = Shape(shape);
  o.capitals = capitals;
  Random random(1);
  const WordSeriesResult r = BuildWordSeries(o, l.learning, random);
  QCOMPARE(r.status, WordSeriesResult::Status::Built);
  QCOMPARE(r.text, text);
  // The label counts the words that pass the filter, not the five beginnings shown.
  QCOMPARE(r.modeLabel, QStringLiteral(" 1 Wort"));
}

void WordSeriesTest::wordWithoutLettersStillBuilds() {
  Learning l(QStringList{"-", ""});
  SeriesOptions o;
  o.textCase = TextCase::Mixed;
  o.start = StartClass::Mixed;
  o.groups = 3;
  Random random(1);
  WordSeriesResult r = BuildWordSeries(o, l.learning, random);
  QCOMPARE(r.status, WordSeriesResult::Status::Built);
  // Both entries spell a word without letters, so three empty groups joined by two spaces remain,
  // whichever entry is drawn.
  QCOMPARE(r.text, QStringLiteral("  "));
  QCOMPARE(r.modeLabel, QStringLiteral(" 2 Wörter"));
  o.shape = Shape::Growing;
  r = BuildWordSeries(o, l.learning, random);
  // Without letters there is no beginning to write, and so no trailing space either.
  QCOMPARE(r.text, QString());
  // An empty entry has no first character that could fail, so only "Selbstlaut" keeps it;
  // "-" starts with a character that is no vowel.
  o.start = StartClass::Vowel;
  QCOMPARE(BuildWordSeries(o, l.learning, random).modeLabel, QStringLiteral(" 1 Wort"));
  o.start = StartClass::Consonant;
  QCOMPARE(BuildWordSeries(o, l.learning, random).modeLabel, QStringLiteral(" 1 Wort"));
  // Neither entry starts with a capital, so adding this condition removes the last candidate and
  // the status changes.
  o.textCase = TextCase::Capital;
  QCOMPARE(BuildWordSeries(o, l.learning, random).status, WordSeriesResult::Status::NoCandidates);
}

void WordSeriesTest::noCandidatesMessage() {
  Learning l(QStringList{"Au-to", "O-pa"});
  SeriesOptions o;
  // Both words start with a capital, so asking for small ones leaves nothing, and zero takes the
  // plural in the label.
  o.textCase = TextCase::Small;
  Random random(1);
  const WordSeriesResult r = BuildWordSeries(o, l.learning, random);
  QCOMPARE(r.status, WordSeriesResult::Status::NoCandidates);
  QCOMPARE(r.modeLabel, QStringLiteral(" 0 Wörter"));
  QVERIFY(r.text.isEmpty());
  QCOMPARE(NoCandidatesMessage(),
           QStringLiteral("Es sind keine Wörter mit solchen Merkmalen vorhanden,\r"
                          "ändern Sie die Merkmale oder laden Sie eine neue Liste!\r\r"));
}

void WordSeriesTest::reseedsAfterDrawingBaseWord() {
  Learning l(kWords);
  SeriesOptions o;
  o.textCase = TextCase::Mixed;
  o.start = StartClass::Mixed;
  Random a(77), b(77);
  // The same seed draws the same base word; the clock seed after it parts the two generators.
  QCOMPARE(BuildWordSeries(o, l.learning, a).text, BuildWordSeries(o, l.learning, b).text);
  bool differ = false;
  // Two differently seeded generators may agree on a single draw by chance, so up to four are
  // compared, stopping at the first difference.
  for (int i = 0; i < 4 && !differ; ++i) differ = a.Draw() != b.Draw();
  QVERIFY(differ);
}

QTEST_GUILESS_MAIN(WordSeriesTest)
#include "test_wordseries.moc"
