// The separation attempt: hyphens clicked in and out, points, aids and drawing words from the pool.
#include <QtTest>

#include "data/random.h"
#include "data/separation.h"
#include "data/wordlist.h"

using namespace tbx;

namespace {

// Every character measures 200 twips, so letter i of an unhyphenated attempt starts at 400 + 600 i.
SeparationBoard Board(const QString& word) {
  SeparationBoard b;
  // The width function is set before the word, so that the letter positions come from it.
  b.SetCharWidth([](QChar) { return 200; });
  b.SetWord(word);
  return b;
}

WordList List(const QStringList& words) {
  WordList l;
  l.Assign(words);
  return l;
}

}  // namespace

// Sets or draws a word, clicks at horizontal positions in twips and follows the attempt, the
// points and the minus points. A click is mapped to a character by the left edges, which move
// whenever a hyphen goes in or out, so later clicks in a test are worked out from the attempt as
// it then stands. Words are drawn from a pool of positions in the word list; it is used up, then
// refilled from the list passed with the draw.
class SeparationBoardTest : public QObject {
  Q_OBJECT
 private slots:
  void bananaIsSolvedByTwoClicks();
  void clickPlaces_data();
  void clickPlaces();
  void positionsFollowTheMeasuredWidths();
  void removingAHyphenCostsAMinusPoint();
  void wordWithoutHyphensNeedsInsertAndRemove();
  void solvedWordEarnsAgainOnlyWhenSolvedAgain();
  void syllableCountAndSolutionAids();
  void aidsDoNothingWithoutAWord();
  void poolIsDrawnEmptyThenRefilledOnce();
  void longWordsAreNeverDrawn();
  void listWithoutDrawableWordGivesNoWord_data();
  void listWithoutDrawableWordGivesNoWord();
  void stuckGeneratorStillEndsEveryDraw();
  void changedListIsDrawnAfresh();
};

void SeparationBoardTest::bananaIsSolvedByTwoClicks() {
  SeparationBoard b = Board(QStringLiteral("Ba-na-ne"));
  QCOMPARE(b.attempt(), QStringLiteral("Banane"));
  QCOMPARE(b.letterPositions(), (std::vector<int>{400, 1000, 1600, 2200, 2800, 3400}));
  // The gap after the first "a" (its left edge at 1000).
  QCOMPARE(b.ClickAt(1400), SeparationBoard::Click::Inserted);
  QCOMPARE(b.attempt(), QStringLiteral("Ba-nane"));
  QVERIFY(!b.IsSolved());
  // The hyphen pushed the rest right: the second "a" now starts at 2800.
  QCOMPARE(b.letterPositions().at(4), 2800);
  QCOMPARE(b.ClickAt(3000), SeparationBoard::Click::Inserted);
  QCOMPARE(b.attempt(), QStringLiteral("Ba-na-ne"));
  QVERIFY(b.IsSolved());
  QVERIFY(b.SolvedByLastClick());
  // Solving earns one point for each hyphen of the solution: 2 here, 1 for "Ba-na" and none for
  // "Jo".
  QCOMPARE(b.points(), 2);
  QCOMPARE(b.minusPoints(), 0);
}

void SeparationBoardTest::clickPlaces_data() {
  QTest::addColumn<int>("before");  // a click made first (0: none)
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("result");
  QTest::addColumn<QString>("attempt");

  using C = SeparationBoard::Click;
  // Banane: B 400, a 1000, n 1600, a 2200, n 2800, e 3400.
  QTest::newRow("left of the word") << 0 << 0 << int(C::Outside) << "Banane";
  // A click belongs to the character whose left edge lies before it, up to and including the next
  // left edge. So 400 is still outside and 401 belongs to the B.
  QTest::newRow("on the first letter's left edge") << 0 << 400 << int(C::Outside) << "Banane";
  QTest::newRow("just right of the first edge") << 0 << 401 << int(C::Inserted) << "B-anane";
  QTest::newRow("on a letter") << 0 << 1100 << int(C::Inserted) << "Ba-nane";
  QTest::newRow("in the gap after it") << 0 << 1599 << int(C::Inserted) << "Ba-nane";
  QTest::newRow("on the next letter's left edge") << 0 << 1600 << int(C::Inserted) << "Ba-nane";
  // The edge at 3400 still belongs to the n before it; beyond it a hyphen would stand behind the
  // word, so nothing is inserted.
  QTest::newRow("on the last letter's left edge") << 0 << 3400 << int(C::Inserted) << "Banan-e";
  QTest::newRow("right of the last letter's left edge") << 0 << 3401 << int(C::Outside) << "Banane";
  QTest::newRow("far right") << 0 << 10000 << int(C::Outside) << "Banane";
  // After "Ba-nane": a 1000, - 1600, n 2200.
  QTest::newRow("on the hyphen") << 1400 << 1700 << int(C::Removed) << "Banane";
  // The edge rule holds for hyphens too: everything from 1601 to 2200 belongs to the hyphen and
  // takes it out.
  QTest::newRow("in the gap after the hyphen") << 1400 << 2200 << int(C::Removed) << "Banane";
  QTest::newRow("on the letter before the hyphen")
      << 1400 << 1300 << int(C::Unchanged) << "Ba-nane";
  // 2300 lies between the n at 2200 and the a at 2800, so the new hyphen follows the n.
  QTest::newRow("after the letter behind the hyphen")
      << 1400 << 2300 << int(C::Inserted) << "Ba-n-ane";
}

void SeparationBoardTest::clickPlaces() {
  QFETCH(int, before);
  QFETCH(int, x);
  QFETCH(int, result);
  QFETCH(QString, attempt);
  SeparationBoard b = Board(QStringLiteral("Ba-na-ne"));
  if (before) QCOMPARE(b.ClickAt(before), SeparationBoard::Click::Inserted);
  // Compared as int, the type of the data column, so the enum itself needs no registration with
  // the meta-object system.
  QCOMPARE(int(b.ClickAt(x)), result);
  QCOMPARE(b.attempt(), attempt);
  QCOMPARE(b.minusPoints(), result == int(SeparationBoard::Click::Removed) ? 1 : 0);
  // Hyphens have a position as well, so there is one for each character of the attempt.
  QCOMPARE(b.letterPositions().size(), std::size_t(attempt.size()));
}

void SeparationBoardTest::positionsFollowTheMeasuredWidths() {
  SeparationBoard b;
  b.SetCharWidth([](QChar c) {
    return c == QLatin1Char('W') ? 300 : c == QLatin1Char('-') ? 90 : 150;
  });
  b.SetWord(QStringLiteral("Wa-ld"));
  // Each step is the character's width plus a gap of 400: 400 + 300 + 400 = 1100, then 1100 + 150
  // + 400 = 1650.
  QCOMPARE(b.letterPositions(), (std::vector<int>{400, 1100, 1650, 2200}));
  b.ClickAt(1200);
  QCOMPARE(b.attempt(), QStringLiteral("Wa-ld"));
  // The hyphen is measured like a letter.
  QCOMPARE(b.letterPositions(), (std::vector<int>{400, 1100, 1650, 2140, 2690}));
  QVERIFY(b.IsSolved());
}

void SeparationBoardTest::removingAHyphenCostsAMinusPoint() {
  SeparationBoard b = Board(QStringLiteral("Ba-na-ne"));
  b.ClickAt(500);  // B-anane, a wrong place: free
  QCOMPARE(b.minusPoints(), 0);
  // In "B-anane" the hyphen starts at 1000, so 1100 hits it.
  b.ClickAt(1100);  // on the wrong hyphen
  QCOMPARE(b.attempt(), QStringLiteral("Banane"));
  QCOMPARE(b.minusPoints(), 1);
  b.ClickAt(1400);  // Ba-nane, a right place
  b.ClickAt(1700);  // taking a right hyphen out costs the same
  QCOMPARE(b.attempt(), QStringLiteral("Banane"));
  QCOMPARE(b.minusPoints(), 2);
  // A right hyphen earns nothing by itself; points come only with the solved word.
  QCOMPARE(b.points(), 0);
}

void SeparationBoardTest::wordWithoutHyphensNeedsInsertAndRemove() {
  SeparationBoard b = Board(QStringLiteral("Jo"));
  QCOMPARE(b.attempt(), b.solution());
  // The attempt equals the solution from the start, but no click has brought that about, so it
  // does not count as solved by one.
  QVERIFY(!b.SolvedByLastClick());
  QCOMPARE(b.ClickAt(500), SeparationBoard::Click::Inserted);
  QVERIFY(!b.IsSolved());
  // "J-o" has its hyphen at 1000; taking it out restores the solution at the price of a minus
  // point.
  QCOMPARE(b.ClickAt(1100), SeparationBoard::Click::Removed);
  QVERIFY(b.SolvedByLastClick());
  QCOMPARE(b.points(), 0);
  QCOMPARE(b.minusPoints(), 1);
}

void SeparationBoardTest::solvedWordEarnsAgainOnlyWhenSolvedAgain() {
  SeparationBoard b = Board(QStringLiteral("Ba-na"));
  b.ClickAt(1400);
  QCOMPARE(b.points(), 1);
  // On the letter before the hyphen: the word stays solved but earns nothing more.
  QCOMPARE(b.ClickAt(1300), SeparationBoard::Click::Unchanged);
  QVERIFY(b.IsSolved());
  QVERIFY(!b.SolvedByLastClick());
  QCOMPARE(b.points(), 1);
  // A hyphen in and out again solves it a second time.
  b.ClickAt(500);
  QVERIFY(!b.IsSolved());
  b.ClickAt(1100);
  QVERIFY(b.SolvedByLastClick());
  QCOMPARE(b.points(), 2);
  QCOMPARE(b.minusPoints(), 1);
}

void SeparationBoardTest::syllableCountAndSolutionAids() {
  SeparationBoard b = Board(QStringLiteral("Ba-na-ne"));
  QCOMPARE(b.SyllableCountAid(), QStringLiteral("'Banane' hat 3 Silben "));
  QCOMPARE(b.SyllableCountAid(), QStringLiteral("'Banane' hat 3 Silben "));
  // Each call costs a minus point, also when the same aid is asked for twice; the solution aid
  // then makes it three.
  QCOMPARE(b.minusPoints(), 2);
  QCOMPARE(b.SolutionAid(), QStringLiteral("Ba-na-ne "));
  QCOMPARE(b.minusPoints(), 3);
  // The aid only returns the text and leaves the attempt as it was.
  QCOMPARE(b.attempt(), QStringLiteral("Banane"));

  SeparationBoard one = Board(QStringLiteral("Jo"));
  QCOMPARE(one.SyllableCountAid(), QStringLiteral("'Jo' hat 1 Silben "));
}

void SeparationBoardTest::aidsDoNothingWithoutAWord() {
  SeparationBoard b;
  Random r(1);
  QCOMPARE(b.NextWord(WordList(), r), SeparationBoard::Draw::NoWord);
  QVERIFY(b.SyllableCountAid().isEmpty());
  QVERIFY(b.SolutionAid().isEmpty());
  QCOMPARE(b.ClickAt(500), SeparationBoard::Click::Outside);
  // Without a word the aids are free.
  QCOMPARE(b.minusPoints(), 0);
}

void SeparationBoardTest::poolIsDrawnEmptyThenRefilledOnce() {
  const WordList words = List({"Au-to", "Ba-na-ne", "O-pa"});
  SeparationBoard b;
  Random r(7);
  b.RefillPool(words);
  QCOMPARE(b.pool().Words(words), (QStringList{"Au-to", "Ba-na-ne", "O-pa"}));
  QStringList seen;
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(b.NextWord(words, r), SeparationBoard::Draw::Drawn);
    seen << b.solution();
  }
  seen.sort();
  QCOMPARE(seen, (QStringList{"Au-to", "Ba-na-ne", "O-pa"}));
  QCOMPARE(b.NextWord(words, r), SeparationBoard::Draw::DrawnAfterRefill);
  // The refill brings back three words and the same draw takes one of them.
  QCOMPARE(b.pool().size(), 2);
  QCOMPARE(b.NextWord(words, r), SeparationBoard::Draw::Drawn);
}

void SeparationBoardTest::longWordsAreNeverDrawn() {
  // 13 characters with the hyphens, and exactly 12.
  const WordList words = List({"Fe-ri-en-haus", "Frosch-laich", "O-pa"});
  SeparationBoard b;
  Random r(3);
  b.RefillPool(words);
  QSet<QString> seen;
  int refills = 0;
  for (int i = 0; i < 60; ++i) {
    if (b.NextWord(words, r) == SeparationBoard::Draw::DrawnAfterRefill) ++refills;
    seen.insert(b.solution());
  }
  QCOMPARE(seen, (QSet<QString>{"Frosch-laich", "O-pa"}));
  // Each pass offers the two short words once.
  QCOMPARE(refills, 29);
}

void SeparationBoardTest::listWithoutDrawableWordGivesNoWord_data() {
  QTest::addColumn<QStringList>("words");
  QTest::newRow("empty list") << QStringList();
  QTest::newRow("only long words") << QStringList{"Fe-ri-en-haus", "Kraft-fahr-zeug-steu-er"};
}

void SeparationBoardTest::listWithoutDrawableWordGivesNoWord() {
  QFETCH(QStringList, words);
  const WordList list = List(words);
  // The board starts with a word, to show that a failed draw takes it away along with its attempt
  // and positions.
  SeparationBoard b = Board(QStringLiteral("Ba-na"));
  Random r(5);
  b.RefillPool(list);
  QCOMPARE(b.NextWord(list, r), SeparationBoard::Draw::NoWord);
  QVERIFY(!b.HasWord());
  QVERIFY(b.attempt().isEmpty());
  QVERIFY(b.letterPositions().empty());
  QCOMPARE(b.NextWord(list, r), SeparationBoard::Draw::NoWord);
}

void SeparationBoardTest::stuckGeneratorStillEndsEveryDraw() {
  const WordList words = List({"Au-to", "Fe-ri-en-haus", "Ti-ger"});
  SeparationBoard b;
  // Always picks the front of the pool. Once "Au-to" is gone the word that is too long stands
  // there, so it has to be dropped or passed over for the draw to end.
  const DrawIndex first = [](int) { return 0; };
  b.RefillPool(words);
  QCOMPARE(b.NextWord(words, first), SeparationBoard::Draw::Drawn);
  QCOMPARE(b.solution(), QStringLiteral("Au-to"));
  QCOMPARE(b.NextWord(words, first), SeparationBoard::Draw::Drawn);
  QCOMPARE(b.solution(), QStringLiteral("Ti-ger"));
  QCOMPARE(b.NextWord(words, first), SeparationBoard::Draw::DrawnAfterRefill);
  QCOMPARE(b.solution(), QStringLiteral("Au-to"));
}

void SeparationBoardTest::changedListIsDrawnAfresh() {
  SeparationBoard b;
  Random r(8);
  b.RefillPool(List({"Au-to", "Ba-na-ne", "O-pa", "Ti-ger"}));
  // The pool's positions no longer fit a shorter list: it is refilled from the list as it is now.
  const WordList shorter = List({"Zie-ge"});
  // Reported as a plain draw although the pool was filled anew, because it had not been used up.
  QCOMPARE(b.NextWord(shorter, r), SeparationBoard::Draw::Drawn);
  QCOMPARE(b.solution(), QStringLiteral("Zie-ge"));
  // The new pool held the list's only word, and the draw has taken it.
  QVERIFY(b.pool().isEmpty());
}

QTEST_APPLESS_MAIN(SeparationBoardTest)
#include "test_separationboard.moc"
