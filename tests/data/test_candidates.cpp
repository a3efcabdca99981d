// Candidate strings of the timed exercises, and the turns of the search and glance trainings.
#include <QtTest>

#include "data/candidates.h"
#include "data/collation.h"
#include "data/glanceturn.h"
#include "data/searchturn.h"

using namespace tbx;

namespace {

// Candidate strings are built for two exercise modes, and two kinds of training turn are driven
// with them. In Syllables mode the strings come from the letter pools, in Words mode from the
// learning words, and a successful result holds ten. The session cases follow one path: set the
// mode, build a turn, let ticks pass, then answer or judge and read the outcome. Random generators
// have fixed seeds, so a failing draw comes back on the next run.
Pools AllLetters() {
  Pools p;
  for (QChar c : QStringView(kVowelLetters)) p.vowels << QString(c);
  for (QChar c : QStringView(kConsonantLetters)) p.consonants << QString(c);
  return p;
}

// The check reads the same constant that fills the vowel pool, so both follow a change of the
// letter set together.
bool IsVowel(QChar c) { return QStringView(kVowelLetters).contains(c); }
bool IsConsonant(QChar c) { return QStringView(kConsonantLetters).contains(c); }

// The one position where a and b differ, or -1 when they differ nowhere or in more places.
int OnlyDifference(const QString& a, const QString& b) {
  // Texts of unequal length count as no single difference, which also keeps b[i] in range in the
  // loop below.
  if (a.size() != b.size()) return -1;
  int pos = -1;
  for (int i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    // A second difference ends the search. "Banane" against "Bamane" gives 2, against "Bamame" it
    // gives -1.
    if (pos >= 0) return -1;
    pos = i;
  }
  // Still -1 here when the texts are equal, so callers can treat a repeated word like a bad swap.
  return pos;
}

}  // namespace

// Qt Test runs the private slots in the order declared here and calls a slot once per row of the
// function with the same name plus "_data". A new case needs its declaration in this section to be
// run at all. Q_OBJECT in a .cpp file also needs the .moc include at the end.
class CandidatesTest : public QObject {
  Q_OBJECT
 private slots:
  void syllableStringsAlternateAndHaveTheSoundCount_data();
  void syllableStringsAlternateAndHaveTheSoundCount();
  void syllableStringsFromLetterGroups();
  void emptyPoolsStillBuildTenStrings_data();
  void emptyPoolsStillBuildTenStrings();
  void variantCounts_data();
  void variantCounts();
  void wordVariantsSwapOneLetterOfItsClass_data();
  void wordVariantsSwapOneLetterOfItsClass();
  void swapOddsMatchDrawingPositionThenLetter();
  void unusableWordsAreSkippedOrReported_data();
  void unusableWordsAreSkippedOrReported();

  void searchTurnIsSortedAndHoldsTheTarget();
  void searchTimeRunsOutOnThe83rdTick();
  void searchScoring();
  void searchTurnFailureLeavesIdle();
  void glanceFlashEndsOnSecondTickWhenHeld();
  void glanceScoringAndRetry();
};

void CandidatesTest::syllableStringsAlternateAndHaveTheSoundCount_data() {
  QTest::addColumn<int>("sounds");
  for (int s = 2; s <= 7; ++s) QTest::newRow(qPrintable(QStringLiteral("%1 sounds").arg(s))) << s;
}

// Single-letter pools make the position tell the class: even indexes must be vowels, odd ones
// consonants, so five sounds read vowel, consonant, vowel, consonant, vowel. The seed depends on
// the row, which gives each length its own draws.
void CandidatesTest::syllableStringsAlternateAndHaveTheSoundCount() {
  QFETCH(int, sounds);
  const Pools pools = AllLetters();
  Random random(1000 + sounds);
  for (int turn = 0; turn < 200; ++turn) {
    const CandidateResult r =
        BuildCandidates(ExerciseMode::Syllables, sounds, pools, QStringList(), random);
    QCOMPARE(r.status, CandidateResult::Status::Built);
    QCOMPARE(r.candidates.size(), 10);
    for (const QString& c : r.candidates) {
      QCOMPARE(c.size(), sounds);
      for (int i = 0; i < c.size(); ++i)
        QVERIFY2(i % 2 == 0 ? IsVowel(c[i]) : IsConsonant(c[i]), qPrintable(c));
    }
  }
}

void CandidatesTest::syllableStringsFromLetterGroups() {
  // Cut by characters, not elements: "sch" + "au" pairs give strings cut inside a group.
  Pools pools;
  pools.vowels = {QStringLiteral("au")};
  pools.consonants = {QStringLiteral("sch")};
  Random random(7);
  const CandidateResult r = BuildCandidates(ExerciseMode::Syllables, 7, pools, {}, random);
  // The pairs "ausch" + "ausch" cut after seven characters leave "auschau". With one entry in each
  // pool there is nothing to choose, so all ten strings must be equal.
  QCOMPARE(r.candidates, QStringList(10, QStringLiteral("auschau")));
  const CandidateResult r3 = BuildCandidates(ExerciseMode::Syllables, 3, pools, {}, random);
  // The cut at three falls inside "sch" and keeps only its "s".
  QCOMPARE(r3.candidates, QStringList(10, QStringLiteral("aus")));
}

void CandidatesTest::emptyPoolsStillBuildTenStrings_data() {
  QTest::addColumn<QStringList>("vowels");
  QTest::addColumn<QStringList>("consonants");
  QTest::addColumn<QString>("expected");
  // Seven sounds take four vowel-consonant pairs. With an empty consonant pool each pair adds only
  // its "e", so the result has four characters and the cut at seven changes nothing.
  QTest::newRow("no consonants") << QStringList{"e"} << QStringList{} << "eeee";
  // Four and not three "t": the fourth pair is built whole, and its consonant would only be cut
  // off if vowels filled the places before it.
  QTest::newRow("no vowels") << QStringList{} << QStringList{"t"} << "tttt";
  // Even here the status is Built, with ten empty strings; Syllables mode does not report missing
  // letters as a failure.
  QTest::newRow("both empty") << QStringList{} << QStringList{} << "";
}

void CandidatesTest::emptyPoolsStillBuildTenStrings() {
  QFETCH(QStringList, vowels);
  QFETCH(QStringList, consonants);
  QFETCH(QString, expected);
  Pools pools{vowels, consonants};
  Random random(3);
  const CandidateResult r = BuildCandidates(ExerciseMode::Syllables, 7, pools, {}, random);
  QCOMPARE(r.status, CandidateResult::Status::Built);
  QCOMPARE(r.candidates, QStringList(10, expected));
}

void CandidatesTest::variantCounts_data() {
  QTest::addColumn<QString>("word");
  QTest::addColumn<int>("count");
  QTest::addColumn<bool>("usable");
  // A small consonant can become 16 others and a small vowel 7 others. The capital B is left
  // alone, so the sum is 32 + 21 = 53.
  QTest::newRow("Ba-na-ne: two n, three vowels") << "Ba-na-ne" << 2 * 16 + 3 * 7 << true;
  QTest::newRow("capital and hyphen stay") << "O-pa" << 16 + 7 << true;
  QTest::newRow("c j q y ß stay") << "cjqyß" << 0 << false;
  // Only the "i" can change. Seven variants are too few, because a turn needs the word and nine
  // different variants of it.
  QTest::newRow("one vowel gives seven") << "Ei" << 7 << false;
  // Neither the capital J nor the small j can change, but two vowels give 14 variants, which
  // covers the nine needed.
  QTest::newRow("two vowels give fourteen") << "Jo-jo" << 14 << true;
  QTest::newRow("12 characters fit") << "Gar-ten-haus" << 5 * 16 + 4 * 7 << true;
  // The limit counts hyphens: ten letters and three hyphens make 13. The variant count is still
  // worked out as 64 + 35 = 99, so the length alone makes this word unusable.
  QTest::newRow("13 characters do not") << "Fe-ri-en-haus" << 4 * 16 + 5 * 7 << false;
  QTest::newRow("empty") << "" << 0 << false;
}

void CandidatesTest::variantCounts() {
  QFETCH(QString, word);
  QFETCH(int, count);
  QFETCH(bool, usable);
  QCOMPARE(DistinctVariantCount(word), count);
  QCOMPARE(IsUsableCandidateWord(word), usable);
}

void CandidatesTest::wordVariantsSwapOneLetterOfItsClass_data() {
  QTest::addColumn<QStringList>("learning");
  QTest::addColumn<QStringList>("allowed");  // the words that may be drawn, without hyphens
  QTest::newRow("Ba-na-ne") << QStringList{"Ba-na-ne"} << QStringList{"Banane"};
  // The first and third words exceed 12 characters. "U-hu" stays usable through its small "h" and
  // "u", which give 16 + 7 variants.
  QTest::newRow("13 characters never used")
      << QStringList{"Fe-ri-en-haus", "Gar-ten-haus", "Kraft-fahr-zeug-steu-er", "U-hu"}
      << QStringList{"Gartenhaus", "Uhu"};
  QTest::newRow("umlauts and few swaps")
      << QStringList{"düm-mer", "Jo-jo", "Ei", "Äq"} << QStringList{"dümmer", "Jojo"};
}

// Whichever word is drawn, the first candidate is that word without hyphens and the other nine are
// one-letter swaps of it. The sound count of 2 and the empty pools have no say in Words mode:
// "Banane" comes out with all six letters.
void CandidatesTest::wordVariantsSwapOneLetterOfItsClass() {
  QFETCH(QStringList, learning);
  QFETCH(QStringList, allowed);
  const QStringView consonants(kReplaceableConsonants), vowels(kReplaceableVowels);
  Random random(42);
  QSet<QString> drawn;
  for (int turn = 0; turn < 400; ++turn) {
    const CandidateResult r = BuildCandidates(ExerciseMode::Words, 2, Pools{}, learning, random);
    QCOMPARE(r.status, CandidateResult::Status::Built);
    QCOMPARE(r.candidates.size(), 10);
    const QString word = r.candidates.first();
    QVERIFY2(allowed.contains(word), qPrintable(word));
    drawn.insert(word);
    // A set of ten shows that no variant repeats another one or the word itself.
    QCOMPARE(QSet<QString>(r.candidates.begin(), r.candidates.end()).size(), 10);
    for (int k = 1; k < 10; ++k) {
      const QString& v = r.candidates.at(k);
      QVERIFY2(!v.contains(QLatin1Char('-')), qPrintable(v));
      const int p = OnlyDifference(word, v);
      QVERIFY2(p >= 0, qPrintable(word + " / " + v));
      // Both the old and the new letter must be in the same replaceable set. A swap that touches
      // "c", "j", "q", "y" or "ß" would fail here, as would a vowel turned into a consonant.
      const bool sameClass = (consonants.contains(word[p]) && consonants.contains(v[p])) ||
                             (vowels.contains(word[p]) && vowels.contains(v[p]));
      QVERIFY2(sameClass, qPrintable(word + " / " + v));
      // The position is taken from the original word, so this shows that a capital is never the
      // letter replaced.
      QVERIFY(!word[p].isUpper());
    }
  }
  // Each drawn word was already found in the allowed list, so equal sizes mean equal sets. The 400
  // turns make it very unlikely that a usable word is missed by chance.
  QCOMPARE(drawn.size(), allowed.size());  // every usable word turns up
}

void CandidatesTest::swapOddsMatchDrawingPositionThenLetter() {
  // Drawing one of 8 positions of "Ba-na-ne" and then a letter of its class: a new consonant
  // comes with 2/8 * 16/17, a new vowel with 3/8 * 7/8, so about 42 % of first variants swap an n.
  Random random(5);
  int consonantSwaps = 0;
  const int turns = 3000;
  for (int i = 0; i < turns; ++i) {
    const CandidateResult r =
        BuildCandidates(ExerciseMode::Words, 2, Pools{}, QStringList{"Ba-na-ne"}, random);
    // Only the first variant is counted. Later ones must differ from those before them, which
    // would shift the odds.
    const int p = OnlyDifference(r.candidates[0], r.candidates[1]);
    // "n" is the only consonant of "Banane" that can change, as the B is a capital; any other
    // letter at this place means a vowel swap.
    if (r.candidates[0][p] == QLatin1Char('n')) ++consonantSwaps;
  }
  // The expected share is 0.235 / (0.235 + 0.328), about 0.418. Picking evenly among the 53
  // distinct variants would give 32/53, about 0.60, and fall outside the limits, so the two ways
  // of drawing can be told apart.
  const double share = double(consonantSwaps) / turns;
  QVERIFY2(share > 0.38 && share < 0.46, qPrintable(QString::number(share)));
}

void CandidatesTest::unusableWordsAreSkippedOrReported_data() {
  QTest::addColumn<QStringList>("learning");
  QTest::addColumn<int>("status");
  QTest::newRow("no learning words")
      << QStringList{} << int(CandidateResult::Status::NoLearningWords);
  QTest::newRow("all longer than 12") << QStringList{"Fe-ri-en-haus", "Kraft-fahr-zeug-steu-er"}
                                      << int(CandidateResult::Status::NoUsableWord);
  // The variant counts here are 7, 7, 0 and 0, all below nine. The list is not empty, so the
  // status differs from that of the first row.
  QTest::newRow("too few variants")
      << QStringList{"Ei", "Au", "cjqy", ""} << int(CandidateResult::Status::NoUsableWord);
  // One usable word in 501 entries: a search that gave up after a few random misses would report
  // NoUsableWord here.
  QTest::newRow("one usable among many unusable")
      << (QStringList(500, QStringLiteral("Ei")) << QStringLiteral("O-pa"))
      << int(CandidateResult::Status::Built);
}

void CandidatesTest::unusableWordsAreSkippedOrReported() {
  QFETCH(QStringList, learning);
  QFETCH(int, status);
  Random random(11);
  for (int turn = 0; turn < 20; ++turn) {
    const CandidateResult r = BuildCandidates(ExerciseMode::Words, 2, Pools{}, learning, random);
    QCOMPARE(int(r.status), status);
    if (r.status == CandidateResult::Status::Built)
      QCOMPARE(r.candidates.first(), QStringLiteral("Opa"));
    else
      QVERIFY(r.candidates.isEmpty());
  }
}

// The ten fields come in German order, so the place of the drawn word in the candidate list does
// not show through. Equal neighbours would be allowed by the comparison.
void CandidatesTest::searchTurnIsSortedAndHoldsTheTarget() {
  SearchSession s;
  Random random(8);
  s.SetMode(ExerciseMode::Words);
  QCOMPARE(s.BuildTurn(2, Pools{}, QStringList{"Ba-na-ne"}, random),
           CandidateResult::Status::Built);
  QCOMPARE(s.fields().size(), 10);
  for (int i = 1; i < 10; ++i)
    QVERIFY2(GermanCompare(s.fields()[i - 1], s.fields()[i]) <= 0,
             qPrintable(s.fields().join(',')));
  QVERIFY(s.fields().contains(s.target()));
  QVERIFY(s.fields().contains(QStringLiteral("Banane")));
}

// Each tick takes 100 from the bar. After 82 ticks 215 is left, so the full width is 8415. The
// next tick would leave 115, and the turn ends there instead of running down to zero.
void CandidatesTest::searchTimeRunsOutOnThe83rdTick() {
  SearchSession s;
  Random random(9);
  s.SetMode(ExerciseMode::Syllables);
  s.BuildTurn(2, AllLetters(), QStringList(), random);
  for (int tick = 1; tick <= 82; ++tick) {
    QCOMPARE(s.Tick(), SearchSession::Outcome::Running);
    QCOMPARE(s.barWidth(), kTimeBarFullTw - 100 * tick);
  }
  QCOMPARE(s.barWidth(), 215);
  QCOMPARE(s.Tick(), SearchSession::Outcome::TimeUp);
  // Running out of time counts as a wrong answer and sets the bar back to full width.
  QCOMPARE(s.barWidth(), kTimeBarFullTw);
  QCOMPARE(s.wrong(), 1);
  QCOMPARE(s.right(), 0);
}

void CandidatesTest::searchScoring() {
  SearchSession s;
  Random random(10);
  QCOMPARE(s.Answer(QStringLiteral("x")), SearchSession::Outcome::Ignored);  // idle
  QCOMPARE(s.wrong(), 0);
  // One vowel and one consonant: all ten fields are equal, and every one of them is right.
  s.SetMode(ExerciseMode::Syllables);
  s.BuildTurn(2, Pools{{"a"}, {"b"}}, QStringList(), random);
  s.Tick();
  // An answer is judged by its text and not by its field, so the last of ten equal "ab" fields is
  // as right as any other.
  QCOMPARE(s.Answer(s.fields().at(9)), SearchSession::Outcome::Right);
  QCOMPARE(s.barWidth(), kTimeBarFullTw);
  QCOMPARE(s.Answer(QStringLiteral("zz")), SearchSession::Outcome::Wrong);
  QCOMPARE(s.right(), 1);
  QCOMPARE(s.wrong(), 1);
  // Clearing the fields must not touch the score; only ResetCounters sets it back to zero.
  s.ClearFields();
  QCOMPARE(s.right(), 1);
  s.ResetCounters();
  QCOMPARE(s.right() + s.wrong(), 0);
}

// A failed build drops the mode set just before it back to None and leaves no fields or target, so
// nothing of a half-built turn can be answered.
void CandidatesTest::searchTurnFailureLeavesIdle() {
  SearchSession s;
  Random random(12);
  s.SetMode(ExerciseMode::Words);
  QCOMPARE(s.BuildTurn(2, Pools{}, QStringList{"Ei"}, random),
           CandidateResult::Status::NoUsableWord);
  QCOMPARE(s.mode(), ExerciseMode::None);
  QVERIFY(s.fields().isEmpty());
  QVERIFY(s.target().isEmpty());
}

// Tick returns true when the flash ends. With the hold set, the first tick leaves the text
// standing and the second removes it. The hold serves one flash only: the next FlashTarget, with
// no new SetFlashHold, ends at its first tick.
void CandidatesTest::glanceFlashEndsOnSecondTickWhenHeld() {
  GlanceSession g;
  Random random(13);
  g.SetFlashHold(true);
  g.SetMode(ExerciseMode::Words);
  g.BuildTurn(2, Pools{}, QStringList{"Ba-na-ne"}, random);
  QCOMPARE(g.fields().first(), QStringLiteral("Banane"));  // the word itself comes first
  QCOMPARE(g.flashText(), g.target());
  QVERIFY(!g.Tick());
  QCOMPARE(g.flashText(), g.target());
  QVERIFY(g.Tick());
  QVERIFY(g.flashText().isEmpty());
  QVERIFY(!g.target().isEmpty());  // still read back through the index
  // Not held: gone at the first tick.
  g.FlashTarget(random);
  QVERIFY(g.Tick());
  QVERIFY(g.flashText().isEmpty());
}

void CandidatesTest::glanceScoringAndRetry() {
  GlanceSession g;
  Random random(14);
  QCOMPARE(g.Judge(QString()), GlanceSession::Outcome::Ignored);
  g.SetMode(ExerciseMode::Words);
  g.BuildTurn(2, Pools{}, QStringList{"Ba-na-ne"}, random);
  g.Tick();
  const QString target = g.target();
  const QStringList fields = g.fields();
  QCOMPARE(g.Judge(target), GlanceSession::Outcome::Right);
  // The next index, wrapping from 9 to 0, is always another field. In Words mode the ten texts
  // differ, so it must be judged wrong.
  const QString other = fields.at((g.targetIndex() + 1) % 10);
  QCOMPARE(g.Judge(other), GlanceSession::Outcome::Wrong);
  // A retry flashes the same target over the same fields and sets the hold itself, so the second
  // look lasts one tick longer.
  g.Retry();
  QCOMPARE(g.flashText(), target);
  QVERIFY(g.flashHold());
  QCOMPARE(g.fields(), fields);
  g.ClearFields();
  QCOMPARE(g.mode(), ExerciseMode::None);
  QVERIFY(g.flashHold());  // clearing leaves the hold flag alone
  // Even the right text is ignored once the fields are cleared, because the mode is None.
  QCOMPARE(g.Judge(target), GlanceSession::Outcome::Ignored);
}

// No application object is created, so code that needs an event loop or a GUI cannot be tested in
// this program.
QTEST_APPLESS_MAIN(CandidatesTest)
#include "test_candidates.moc"
