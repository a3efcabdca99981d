// The syllable carpet: the target and its distractors, the alphabetical cut, the cells and clicks.
#include <QtTest>

#include "data/carpet.h"
#include "data/random.h"
#include "data/wordlist.h"

using namespace tbx;

namespace {

// A carpet of 25 cells is laid from a word list and then clicked through. Drawing goes from the
// list to a pool, from the pool to one target word and 25 distractor words, and from their
// syllables to the cells. RefillPool comes before NextWord, and both are given the word list on
// each call. Cases that need a known board skip the drawing with LayCarpet or SetBoard and then
// look at the cells or the clicks.
WordList List(const QStringList& words) {
  WordList l;
  l.Assign(words);
  return l;
}

// n different words of `syllables` syllables each: "Ka-ba", "Kb-bb", ... with distinct pieces.
QStringList Words(int n, int syllables) {
  QStringList out;
  for (int i = 0; i < n; ++i) {
    QStringList pieces;
    for (int s = 0; s < syllables; ++s) {
      // The first letter stands for the place in the word and the other two for the word number in
      // base 26, so no piece occurs twice. Number 27 with two syllables gives "abb-bbb". The
      // letters stay within a to z up to 676 words.
      pieces << QString(QChar('a' + s)) + QChar('a' + i / 26) + QChar('a' + i % 26);
    }
    out << pieces.join(QLatin1Char('-'));
  }
  return out;
}

// Cells are laid in random order, so both sides are sorted before comparing. Plain character order
// will do, and repeated texts still count.
QStringList Sorted(QStringList l) {
  l.sort();
  return l;
}

}  // namespace

// Where a case has random draws, its checks hold for any draw: sizes, sets and membership, not
// positions. Fixed words or cells are used where an exact result is expected.
class CarpetBoardTest : public QObject {
  Q_OBJECT
 private slots:
  void syllablesAndSpelling();
  void distractorCountFollowsTheTarget_data();
  void distractorCountFollowsTheTarget();
  void alphabeticalCutKeepsTheLastSyllables();
  void targetLeavesThePoolDistractorsStay();
  void smallListsStillGiveAFullCarpet_data();
  void smallListsStillGiveAFullCarpet();
  void latePassTakesDistractorsFromTheWholeList();
  void emptyListGivesNoCarpet();
  void changedListIsDrawnAfresh();
  void stuckGeneratorStillPicksDifferentWords();
  void cellHitTesting_data();
  void cellHitTesting();
  void cellGeometry();
  void clicksFollowTheSyllableOrder();
  void equalTextIsAcceptedCaseIsNot();
};

void CarpetBoardTest::syllablesAndSpelling() {
  QCOMPARE(SyllablesOf(QStringLiteral("Au-to-mat")), (QStringList{"Au", "to", "mat"}));
  QCOMPARE(SyllablesOf(QStringLiteral("Jo")), (QStringList{"Jo"}));
  // A blank follows each character, hyphens and the last letter included, so the result ends in a
  // blank.
  QCOMPARE(SpelledOut(QStringLiteral("Ba-na-ne")), QStringLiteral("B a - n a - n e "));
  QCOMPARE(SpelledOut(QString()), QString());
}

void CarpetBoardTest::distractorCountFollowsTheTarget_data() {
  QTest::addColumn<int>("syllables");
  QTest::newRow("two syllables") << 2;
  QTest::newRow("five syllables") << 5;
}

// Target and distractor syllables share the 25 cells: 23 distractors beside a word of two
// syllables, 20 beside one of five. The number of distractor words stays at 25 in both cases, more
// than the cells can show. Sixty words keep the pool large enough for all 20 rounds.
void CarpetBoardTest::distractorCountFollowsTheTarget() {
  QFETCH(int, syllables);
  const WordList words = List(Words(60, syllables));
  CarpetBoard b;
  Random r(11);
  b.RefillPool(words);
  for (int round = 0; round < 20; ++round) {
    QVERIFY(b.NextWord(words, r));
    QCOMPARE(b.distractorCount(), 25 - syllables);
    QCOMPARE(b.cells().size(), 25);
    QCOMPARE(b.targetSyllables(), SyllablesOf(b.word()));
    // 25 different words other than the target.
    QCOMPARE(b.distractorWords().size(), 25);
    QCOMPARE(QSet<QString>(b.distractorWords().begin(), b.distractorWords().end()).size(), 25);
    QVERIFY(!b.distractorWords().contains(b.word()));
    for (const QString& s : b.targetSyllables()) QVERIFY(b.cells().contains(s));
  }
}

void CarpetBoardTest::alphabeticalCutKeepsTheLastSyllables() {
  // 25 two-syllable distractor words give 50 syllables; a three-syllable target leaves room for 22.
  QStringList distractors;
  for (int i = 0; i < 22; ++i) distractors << QStringLiteral("zz%1-aa%1").arg(QChar('a' + i));
  // German order: "Öl" sorts with "ol", "Mo" and "mu" without regard to case, all before "zz".
  distractors << "Öl-ab"
              << "Mo-ac"
              << "mu-ad";
  CarpetBoard b;
  Random r(2);
  // LayCarpet takes the words as given and needs randomness only through the index function made
  // from r.
  b.LayCarpet(QStringLiteral("Ba-na-ne"), distractors, IndicesOf(r));
  QStringList expected;
  // All 22 free cells go to the "zz" pieces. In plain character order "Öl" would come after "zz"
  // and push one of them out.
  for (int i = 0; i < 22; ++i) expected << QStringLiteral("zz%1").arg(QChar('a' + i));
  expected << "Ba"
           << "na"
           << "ne";
  QCOMPARE(Sorted(b.cells()), Sorted(expected));

  // Three "zz" fewer: the alphabetically last of the rest come in, a capital "M" among them.
  for (int i = 0; i < 3; ++i) distractors.replace(i, QStringLiteral("ab-ac"));
  b.LayCarpet(QStringLiteral("Ba-na-ne"), distractors, IndicesOf(r));
  expected = QStringList{"Mo", "mu", "Öl", "Ba", "na", "ne"};
  for (int i = 3; i < 22; ++i) expected << QStringLiteral("zz%1").arg(QChar('a' + i));
  QCOMPARE(Sorted(b.cells()), Sorted(expected));
}

void CarpetBoardTest::targetLeavesThePoolDistractorsStay() {
  const WordList words = List(Words(30, 2));
  CarpetBoard b;
  Random r(4);
  b.RefillPool(words);
  QVERIFY(b.NextWord(words, r));
  // One word has gone from 30, the target. The 25 distractors are read from the pool but not
  // removed, so each can still become a target in the same pass.
  QCOMPARE(b.pool().size(), 29);
  QVERIFY(!b.pool().Words(words).contains(b.word()));
  for (const QString& w : b.distractorWords()) QVERIFY(b.pool().Words(words).contains(w));
  // A pass uses every word once as the target, then the pool is refilled silently.
  QSet<QString> targets{b.word()};
  for (int i = 1; i < 30; ++i) {
    QVERIFY(b.NextWord(words, r));
    targets.insert(b.word());
  }
  // Thirty different targets in 30 rounds show that none came up twice before the pool was empty.
  QCOMPARE(targets.size(), 30);
  QVERIFY(b.pool().isEmpty());
  QVERIFY(b.NextWord(words, r));
  // The pool was refilled to 30 and the new target taken out within the same call.
  QCOMPARE(b.pool().size(), 29);
}

void CarpetBoardTest::smallListsStillGiveAFullCarpet_data() {
  QTest::addColumn<QStringList>("words");
  QTest::newRow("one word") << QStringList{"Ba-na-ne"};
  QTest::newRow("two words") << QStringList{"Ba-na-ne", "O-pa"};
  QTest::newRow("the same word twice") << QStringList{"Kuh-stall", "Kuh-stall"};
  // Twenty-five words leave 24 others, so one distractor has to repeat; with 26 words the 25
  // others are just enough.
  QTest::newRow("twenty-five words") << Words(25, 2);
  QTest::newRow("twenty-six words") << Words(26, 3);
}

void CarpetBoardTest::smallListsStillGiveAFullCarpet() {
  QFETCH(QStringList, words);
  const WordList list = List(words);
  CarpetBoard b;
  Random r(9);
  b.RefillPool(list);
  // Two rounds more than two full passes, so the refill of an empty pool is crossed twice even
  // with the longer lists.
  for (int round = 0; round < 2 * words.size() + 2; ++round) {
    QVERIFY(b.NextWord(list, r));
    QCOMPARE(b.cells().size(), 25);
    QCOMPARE(b.distractorWords().size(), 25);
    const QSet<QString> distinct(b.distractorWords().begin(), b.distractorWords().end());
    // Taking the target's text out of the set also removes a second entry with the same text. For
    // "Kuh-stall" listed twice nothing is left, and the target has to serve as its own distractor.
    const QSet<QString> others =
        QSet<QString>(words.begin(), words.end()) - QSet<QString>{b.word()};
    // Every other word of the list, and repeats only as far as the list is too small.
    QCOMPARE(distinct, others.isEmpty() ? QSet<QString>{b.word()} : others);
    for (const QString& s : b.targetSyllables()) QVERIFY(b.cells().contains(s));
  }
}

void CarpetBoardTest::latePassTakesDistractorsFromTheWholeList() {
  const QStringList all = Words(40, 2);
  const WordList words = List(all);
  CarpetBoard b;
  Random r(6);
  b.RefillPool(words);
  while (b.pool().size() > 24) QVERIFY(b.NextWord(words, r));
  // The pool now holds 24 words and shrinks to 19 over these rounds. It cannot supply 25
  // distractors, yet there must still be 25 different ones, so the rest has to come from words
  // already used as targets.
  for (int i = 0; i < 5; ++i) {
    QVERIFY(b.NextWord(words, r));
    const QSet<QString> distinct(b.distractorWords().begin(), b.distractorWords().end());
    QCOMPARE(distinct.size(), 25);
    QVERIFY(!distinct.contains(b.word()));
    for (const QString& w : distinct) QVERIFY(all.contains(w));
  }
}

// Without words NextWord returns false and there is no target, but the board keeps its 25 cells,
// so code that paints or reads them by index stays in range. A click then finds nothing to match.
void CarpetBoardTest::emptyListGivesNoCarpet() {
  CarpetBoard b;
  Random r(1);
  const WordList empty;
  b.RefillPool(empty);
  QVERIFY(!b.NextWord(empty, r));
  QVERIFY(!b.HasWord());
  QCOMPARE(b.cells().size(), 25);
  QVERIFY(b.targetSyllables().isEmpty());
  QCOMPARE(b.ClickCell(0), CarpetBoard::Click::Ignored);
}

void CarpetBoardTest::changedListIsDrawnAfresh() {
  CarpetBoard b;
  Random r(3);
  // The list of 40 is a temporary that ends with this statement. The pool filled from it does not
  // fit the shorter list passed next, so NextWord must start a new pool of two and take one word.
  b.RefillPool(List(Words(40, 2)));
  const WordList shorter = List({"Zie-ge", "O-pa"});
  QVERIFY(b.NextWord(shorter, r));
  QVERIFY(b.word() == QLatin1String("Zie-ge") || b.word() == QLatin1String("O-pa"));
  QCOMPARE(b.pool().size(), 1);
}

void CarpetBoardTest::stuckGeneratorStillPicksDifferentWords() {
  const WordList words = List(Words(30, 2));
  CarpetBoard b;
  b.RefillPool(words);
  // NextWord also accepts a plain index function. This one always returns 0, so drawing again
  // until a new word turns up would never end; the distractors must be picked without relying on
  // luck.
  QVERIFY(b.NextWord(words, [](int) { return 0; }));
  QCOMPARE(b.word(), words.at(0));
  const QSet<QString> distinct(b.distractorWords().begin(), b.distractorWords().end());
  QCOMPARE(distinct.size(), 25);
  QCOMPARE(b.cells().size(), 25);
}

void CarpetBoardTest::cellHitTesting_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  QTest::addColumn<int>("cell");
  // x - 100 is -1 here, and integer division by 2000 would round that to column 0. The borders
  // therefore have to be checked before dividing.
  QTest::newRow("left border") << 99 << 1500 << -1;
  QTest::newRow("left edge of the carpet") << 100 << 1000 << 0;
  QTest::newRow("above the carpet") << 500 << 999 << -1;
  QTest::newRow("last twip of the first cell") << 2099 << 1999 << 0;
  QTest::newRow("first twip of the cell below") << 2099 << 2000 << 1;
  // Cells are numbered down the columns: 5 * ((x - 100) / 2000) + (y - 1000) / 1000. Here that is
  // 5 * 1 + 0 = 5.
  QTest::newRow("first twip of the next column") << 2100 << 1999 << 5;
  QTest::newRow("bottom right cell") << 10099 << 5999 << 24;
  QTest::newRow("right border") << 10100 << 5999 << -1;
  QTest::newRow("below the carpet") << 10099 << 6000 << -1;
  QTest::newRow("on the instruction bar") << 5000 << 6300 << -1;
  // The offsets 5000 and 2500 give column 2 and row 2, so 5 * 2 + 2 = 12.
  QTest::newRow("middle of cell 12") << 5100 << 3500 << 12;
}

void CarpetBoardTest::cellHitTesting() {
  QFETCH(int, x);
  QFETCH(int, y);
  QFETCH(int, cell);
  QCOMPARE(CarpetBoard::CellAt(x, y), cell);
}

void CarpetBoardTest::cellGeometry() {
  QCOMPARE(CarpetBoard::CellRect(0), QRect(100, 1000, 2000, 1000));
  // Cell 1 lies below cell 0, not beside it; the next column starts with cell 5. Painting and hit
  // testing must share this numbering.
  QCOMPARE(CarpetBoard::CellRect(1), QRect(100, 2000, 2000, 1000));
  QCOMPARE(CarpetBoard::CellRect(5), QRect(2100, 1000, 2000, 1000));
  QCOMPARE(CarpetBoard::CellRect(24), QRect(8100, 5000, 2000, 1000));
  // Column c and row r from 1: (2000c - 1800, 1000r + 300).
  QCOMPARE(CarpetBoard::TextOrigin(0), QPoint(200, 1300));
  // Cell 24 is column 5, row 5: 10000 - 1800 = 8200 and 5000 + 300 = 5300.
  QCOMPARE(CarpetBoard::TextOrigin(24), QPoint(8200, 5300));
}

void CarpetBoardTest::clicksFollowTheSyllableOrder() {
  QStringList cells(25, QStringLiteral("xx"));
  cells[3] = "Ba";
  cells[7] = "na";
  cells[20] = "ne";
  CarpetBoard b;
  b.SetBoard(QStringLiteral("Ba-na-ne"), cells);
  QCOMPARE(b.distractorCount(), 22);
  // "na" belongs to the word but is not due before "Ba", so the click changes nothing, not even
  // the mark.
  QCOMPARE(b.ClickCell(7), CarpetBoard::Click::Ignored);
  QCOMPARE(b.ClickAt(5000, 6100), CarpetBoard::Click::Ignored);
  QVERIFY(!b.IsMarked(7));
  // The middle of cell 3 is about (1099, 4499), which ClickAt has to turn back into cell 3.
  const QPoint inCell3 = CarpetBoard::CellRect(3).center();
  QCOMPARE(b.ClickAt(inCell3.x(), inCell3.y()), CarpetBoard::Click::Found);
  QVERIFY(b.IsMarked(3));
  // Found syllables leave the front of the list, so its first entry is the one due next.
  QCOMPARE(b.targetSyllables(), (QStringList{"na", "ne"}));
  QCOMPARE(b.ClickCell(7), CarpetBoard::Click::Found);
  QCOMPARE(b.ClickCell(20), CarpetBoard::Click::Solved);
  QVERIFY(b.targetSyllables().isEmpty());
  // Once the word is solved no syllable is due, and further clicks are ignored.
  QCOMPARE(b.ClickCell(3), CarpetBoard::Click::Ignored);
}

void CarpetBoardTest::equalTextIsAcceptedCaseIsNot() {
  QStringList cells(25, QStringLiteral("xx"));
  cells[0] = "ma";
  cells[1] = "Ma";
  cells[2] = "ma";  // a distractor with the same text
  CarpetBoard b;
  b.SetBoard(QStringLiteral("Ma-ma"), cells);
  QCOMPARE(b.ClickCell(0), CarpetBoard::Click::Ignored);
  QCOMPARE(b.ClickCell(1), CarpetBoard::Click::Found);
  // Either "ma" cell would do for the second syllable; the text decides, not which cell was laid
  // for the target.
  QCOMPARE(b.ClickCell(2), CarpetBoard::Click::Solved);
  QVERIFY(b.IsMarked(2));
  // The early click on cell 0 left no mark behind, although its text was due later.
  QVERIFY(!b.IsMarked(0));

  // A yellow cell still shows its text and is accepted again.
  cells[2] = "xx";
  b.SetBoard(QStringLiteral("Ma-Ma"), cells);
  QCOMPARE(b.ClickCell(1), CarpetBoard::Click::Found);
  QCOMPARE(b.ClickCell(1), CarpetBoard::Click::Solved);
}

QTEST_APPLESS_MAIN(CarpetBoardTest)
#include "test_carpetboard.moc"
