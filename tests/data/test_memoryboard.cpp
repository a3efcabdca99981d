// The memory board: the syllable inventory, dealing nine pairs, and every step of a move.
#include <QtTest>

#include "data/memoryboard.h"
#include "data/random.h"

using namespace tbx;

namespace {

// Plays the board through its public calls: deal, click cards, compare the reported move with the
// state left behind. Cards run from 1 to 18; 1 to 9 carry their own number as pair id, and 10 to
// 18 carry the same nine ids in mixed order. A click opens a first card, then completes a pair or
// leaves a mismatch open until a later click. The seeds are fixed, so each board is the same on
// every run.
MemoryBoard Dealt(std::uint64_t seed) {
  MemoryBoard b;
  Random r(seed);
  b.Deal(r);
  return b;
}

// Scans for the other card with the same pair id; 0, which is no card number, means there is none.
int PartnerOf(const MemoryBoard& b, int card) {
  for (int k = 1; k <= MemoryBoard::kCards; ++k) {
    if (k != card && b.pairId(k) == b.pairId(card)) return k;
  }
  return 0;
}

// A card in play that is neither `card` nor its partner.
int StrangerTo(const MemoryBoard& b, int card) {
  // Found marks count only on a started board, because a newly dealt one may still carry those of
  // the game before until its first click.
  for (int k = 1; k <= MemoryBoard::kCards; ++k) {
    if (k != card && b.pairId(k) != b.pairId(card) && !(b.IsStarted() && b.IsFound(k))) return k;
  }
  return 0;
}

// A failed check returns from this helper only, so a caller that loops has to ask whether the test
// has failed.
void CheckInvariants(const MemoryBoard& b) {
  QVERIFY(b.IsDealt());
  const QString& inventory = MemoryBoard::SyllableInventory();
  QSet<QString> syllables;
  QList<int> partners;
  for (int k = 1; k <= 9; ++k) {
    QCOMPARE(b.pairId(k), k);
    const QString s = b.syllable(k);
    QCOMPARE(s.size(), 2);
    QVERIFY2(s == s.toLower(), qPrintable(s));
    const qsizetype at = inventory.indexOf(s);
    // Syllables sit at even offsets from 2 on. A blank pair would be found at 0 and a missing one
    // at -1, so both fail here.
    QVERIFY2(at >= 2 && at % 2 == 0, qPrintable(s));
    syllables.insert(s);
  }
  QCOMPARE(syllables.size(), 9);
  for (int k = 10; k <= 18; ++k) {
    partners << b.pairId(k);
    QCOMPARE(b.syllable(k), b.syllable(b.pairId(k)));
  }
  std::sort(partners.begin(), partners.end());
  // Sorted, the second half must hold each id from 1 to 9 exactly once, so every card has one
  // partner.
  QCOMPARE(partners, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace

class MemoryBoardTest : public QObject {
  Q_OBJECT
 private slots:
  void inventoryHoldsTheEightyTwoSyllables();
  void boardsKeepTheirInvariants();
  void everySyllableTurnsUp();
  void stuckGeneratorStillDealsNinePairs();
  void firstClickStartsTheBoard();
  void sameCardTwiceStaysTheFirstCard();
  void mismatchStaysOpenUntilTheNextClick_data();
  void mismatchStaysOpenUntilTheNextClick();
  void foundPairIsLockedAndLight();
  void ninthPairFinishesTheBoard();
  void resetShowsAFreshBoard();
  void clicksWithoutABoardAreIgnored();
};

// The length is 82 syllables of two letters plus two blanks at either end: 164 + 4 = 168.
void MemoryBoardTest::inventoryHoldsTheEightyTwoSyllables() {
  const QString& s = MemoryBoard::SyllableInventory();
  QCOMPARE(s.size(), 168);
  QVERIFY(s.startsWith(QStringLiteral("  ba")));
  QVERIFY(s.endsWith(QStringLiteral("zuxaxy  ")));
  // Syllable j (from 1) starts at position 2j + 1 (from 1).
  QCOMPARE(s.mid(2 * 1, 2), QStringLiteral("ba"));
  QCOMPARE(s.mid(2 * 6, 2), QStringLiteral("da"));
  QCOMPARE(s.mid(2 * 80, 2), QStringLiteral("zu"));
  QCOMPARE(s.mid(2 * 82, 2), QStringLiteral("xy"));
}

void MemoryBoardTest::boardsKeepTheirInvariants() {
  Random r(20261222);
  MemoryBoard b;
  for (int round = 0; round < 500; ++round) {
    // The same board is dealt over and over without being cleared, so a deal must leave nothing of
    // the previous one behind.
    b.Deal(r);
    CheckInvariants(b);
    if (QTest::currentTestFailed()) return;
  }
}

void MemoryBoardTest::everySyllableTurnsUp() {
  Random r(42);
  MemoryBoard b;
  QSet<QString> seen;
  // 400 boards of nine syllables are 3600 draws, about 44 for each of the 82, and the last two of
  // the inventory must be among them.
  for (int round = 0; round < 400; ++round) {
    b.Deal(r);
    for (int k = 1; k <= 9; ++k) seen.insert(b.syllable(k));
  }
  QCOMPARE(seen.size(), 82);
  QVERIFY(seen.contains(QStringLiteral("xa")));
  QVERIFY(seen.contains(QStringLiteral("xy")));
}

void MemoryBoardTest::stuckGeneratorStillDealsNinePairs() {
  // Index 1 always: every position drawn is even and every partner number is the same.
  MemoryBoard b;
  // Drawing again until something new comes up would never end with this generator, so the deal
  // has to move on by itself from a syllable or partner already used.
  b.Deal([](int) { return 1; });
  CheckInvariants(b);
  QCOMPARE(b.syllable(1), QStringLiteral("ba"));
  QCOMPARE(b.syllable(2), QStringLiteral("be"));
}

void MemoryBoardTest::firstClickStartsTheBoard() {
  MemoryBoard b = Dealt(1);
  QVERIFY(!b.IsStarted());
  for (int k = 1; k <= 18; ++k) QVERIFY(b.text(k).isEmpty());
  // Set to the opposite of the expected value, to prove that the click writes it.
  bool hidden = true;
  QCOMPARE(b.CardClicked(4, &hidden), MemoryBoard::Move::First);
  QVERIFY(!hidden);
  QVERIFY(b.IsStarted());
  QCOMPARE(b.firstCard(), 4);
  QCOMPARE(b.secondCard(), 0);
  QCOMPARE(b.text(4), b.syllable(4));
}

void MemoryBoardTest::sameCardTwiceStaysTheFirstCard() {
  MemoryBoard b = Dealt(2);
  b.CardClicked(3);
  QCOMPARE(b.CardClicked(3), MemoryBoard::Move::Same);
  QCOMPARE(b.firstCard(), 3);
  QCOMPARE(b.secondCard(), 0);
  QVERIFY(b.IsFaceUp(3));
  QCOMPARE(b.CardClicked(PartnerOf(b, 3)), MemoryBoard::Move::Pair);
}

void MemoryBoardTest::mismatchStaysOpenUntilTheNextClick_data() {
  QTest::addColumn<QString>("next");  // which card is clicked after the mismatch
  QTest::newRow("a found card") << "found";
  QTest::newRow("the first open card") << "first";
  QTest::newRow("the second open card") << "second";
  QTest::newRow("a third card") << "third";
}

void MemoryBoardTest::mismatchStaysOpenUntilTheNextClick() {
  QFETCH(QString, next);
  MemoryBoard b = Dealt(3);
  // A found pair first, so that there is a found card to click.
  const int f = 1;
  b.CardClicked(f);
  QCOMPARE(b.CardClicked(PartnerOf(b, f)), MemoryBoard::Move::Pair);
  const int first = 2;
  // With the pair of card 1 already found, the scan skips 1 and 2 and returns card 3.
  int second = StrangerTo(b, first);
  QVERIFY(second != f && second != PartnerOf(b, f));
  b.CardClicked(first);
  QCOMPARE(b.CardClicked(second), MemoryBoard::Move::Mismatch);
  QVERIFY(b.IsFaceUp(first) && b.IsFaceUp(second));
  QCOMPARE(b.firstCard(), first);
  QCOMPARE(b.secondCard(), second);

  bool hidden = false;
  if (next == "found") {
    // A found card does not count as the next click: both open cards stay up and nothing is
    // reported as hidden.
    QCOMPARE(b.CardClicked(f, &hidden), MemoryBoard::Move::Ignored);
    QVERIFY(!hidden);
    QVERIFY(b.IsFaceUp(first) && b.IsFaceUp(second));
    QCOMPARE(b.secondCard(), second);
    return;
  }
  int clicked = first;
  if (next == "second") clicked = second;
  if (next == "third") {
    // Card 1 is found and 2 and 3 are open, so this stops at card 4; the partner of card 1 lies
    // above 9.
    clicked = 1;
    while (clicked == first || clicked == second || b.IsFound(clicked)) ++clicked;
  }
  QCOMPARE(b.CardClicked(clicked, &hidden), MemoryBoard::Move::First);
  QVERIFY(hidden);
  QCOMPARE(b.firstCard(), clicked);
  QCOMPARE(b.secondCard(), 0);
  // Both cards of the mismatch are turned down, except one that was clicked itself: it stays up as
  // the new first card.
  for (int k : {first, second}) QCOMPARE(b.IsFaceUp(k), k == clicked);
  QVERIFY(b.IsFaceUp(f));
}

void MemoryBoardTest::foundPairIsLockedAndLight() {
  MemoryBoard b = Dealt(4);
  const int p = PartnerOf(b, 7);
  b.CardClicked(p);
  QCOMPARE(b.CardClicked(7), MemoryBoard::Move::Pair);
  QVERIFY(b.IsFound(7) && b.IsFound(p));
  QVERIFY(b.ShowsFound(7) && b.ShowsFound(p));
  QCOMPARE(b.text(7), b.syllable(7));
  // A completed pair leaves no card open, so the next click starts a new move.
  QCOMPARE(b.firstCard(), 0);
  QCOMPARE(b.CardClicked(7), MemoryBoard::Move::Ignored);
  QCOMPARE(b.firstCard(), 0);
}

void MemoryBoardTest::ninthPairFinishesTheBoard() {
  MemoryBoard b = Dealt(5);
  for (int k = 1; k <= 9; ++k) {
    b.CardClicked(k);
    // Cards 1 to 9 belong to different pairs, so each round clears one pair and only the ninth
    // ends the game.
    QCOMPARE(b.CardClicked(PartnerOf(b, k)),
             k == 9 ? MemoryBoard::Move::Finished : MemoryBoard::Move::Pair);
  }
  for (int k = 1; k <= 18; ++k) QVERIFY(b.ShowsFound(k));
}

void MemoryBoardTest::resetShowsAFreshBoard() {
  MemoryBoard b = Dealt(6);
  for (int k = 1; k <= 9; ++k) {
    b.CardClicked(k);
    b.CardClicked(PartnerOf(b, k));
  }
  b.ResetCards();
  Random r(7);
  b.Deal(r);
  CheckInvariants(b);
  QVERIFY(!b.IsStarted());
  for (int k = 1; k <= 18; ++k) {
    QVERIFY(b.text(k).isEmpty());
    // What is shown as found is already gone here, before the first click clears the found marks
    // themselves.
    QVERIFY(!b.ShowsFound(k));
  }
  // The first click puts every card back in play.
  QCOMPARE(b.CardClicked(1), MemoryBoard::Move::First);
  for (int k = 1; k <= 18; ++k) QVERIFY(!b.IsFound(k));
}

void MemoryBoardTest::clicksWithoutABoardAreIgnored() {
  MemoryBoard b = Dealt(8);
  // Numbers outside 1 to 18 are ignored even while a board is dealt.
  QCOMPARE(b.CardClicked(0), MemoryBoard::Move::Ignored);
  QCOMPARE(b.CardClicked(19), MemoryBoard::Move::Ignored);
  b.Clear();
  QVERIFY(!b.IsDealt());
  QCOMPARE(b.CardClicked(1), MemoryBoard::Move::Ignored);
}

QTEST_APPLESS_MAIN(MemoryBoardTest)
#include "test_memoryboard.moc"
