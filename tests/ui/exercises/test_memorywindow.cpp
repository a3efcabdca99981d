// The memory window: layout, the user's name, cards turned by clicks, the finished board and exits.
#include <QLabel>
#include <QtTest>

#include "support/testsupport.h"
#include "ui/exercises/memory/syllablememory.h"
#include "ui/kit/twips.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"

using namespace tbx;

namespace {

// An open card whose partner is not yet found keeps this dark background too, so colour alone
// doesn't tell it from a face-down one; the text does.
const QColor kDarkBlue(0, 0, 128);
const QColor kLightBlue(0, 0, 255);

// Start-up boxes are answered automatically and their records cleared, so a test sees only the
// boxes it causes itself. After that autoOk is off, and a test that expects a box queues its
// answer with ExpectAnswer first. The memory window is fetched but not opened, so a test can look
// at it before or after activation.
struct Fixture {
  Fixture() {
    h.dialogs.autoOk = true;
    p = &h.Start();
    h.dialogs.Clear();
    h.dialogs.autoOk = false;
    w = p->syllableMemory();
  }
  void Open() { p->OpenSecondaryWindow(w); }
  // Valid for k from 1 to 18. Bezeichnung19 follows the same naming but is the label with the
  // user's name, not a card.
  QLabel* Card(int k) { return w->findChild<QLabel*>(QStringLiteral("Bezeichnung%1").arg(k)); }
  void ClickCard(int k) { QTest::mouseClick(Card(k), Qt::LeftButton); }
  void Click(const char* name) { QTest::mouseClick(test::Find<QWidget>(w, name), Qt::LeftButton); }
  // Reads the pairing from the live board, so tests work with whatever was dealt. A result is good
  // only until the next deal; 0 means no partner was found.
  int PartnerOf(int card) const {
    for (int k = 1; k <= 18; ++k) {
      if (k != card && w->board().pairId(k) == w->board().pairId(card)) return k;
    }
    return 0;
  }
  // Gives the lowest-numbered card that makes a sure mismatch with the given one. A fixed card
  // number could happen to be the partner and turn a mismatch test into a found pair.
  int StrangerTo(int card) const {
    for (int k = 1; k <= 18; ++k) {
      if (k != card && w->board().pairId(k) != w->board().pairId(card)) return k;
    }
    return 0;
  }
  // Face down in the plain look.
  bool IsPlainFaceDown(int k) {
    // All three checks are needed: a found pair leaves text, a light background and an italic font
    // behind, and a new deal has to undo each of them.
    QLabel* c = Card(k);
    return c->text().isEmpty() && c->palette().color(QPalette::Window) == kDarkBlue &&
           !c->font().italic();
  }

  test::Harness h;
  Program* p = nullptr;
  SyllableMemory* w = nullptr;
};

}  // namespace

// QtTest calls the private slots one after another, and each builds its own Fixture, so no deal or
// open card carries over from one test to the next.
class MemoryWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void layoutFollowsTheTable_data();
  void layoutFollowsTheTable();
  void activationShowsTheNameAndAFreshBoard();
  void mismatchedCardsStayOpenUntilTheNextClick();
  void doubleClickOnACardIsOneClick();
  void foundPairTurnsLightAndItalic();
  void ninthPairPraisesAndDealsAgain();
  void helpText();
  void reopeningMidBoardDealsAFreshBoard();
};

// Cards are numbered down the columns, six to a column, 2160 twips apart across and 840 down. Card
// 10 is the fourth card of the second column: left 120 + 2160 = 2280, top 1080 + 3 * 840 = 3600.
void MemoryWindowTest::layoutFollowsTheTable_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twips");
  QTest::newRow("Bild1") << "Bild1" << QRect(240, 240, 495, 495);
  QTest::newRow("Bezeichnung19") << "Bezeichnung19" << QRect(720, 240, 5055, 495);
  QTest::newRow("Bild3") << "Bild3" << QRect(5760, 240, 495, 495);
  QTest::newRow("Figur1") << "Figur1" << QRect(120, 120, 6255, 735);
  QTest::newRow("card 1, top left") << "Bezeichnung1" << QRect(120, 1080, 1935, 615);
  QTest::newRow("card 6, bottom left") << "Bezeichnung6" << QRect(120, 5280, 1935, 615);
  QTest::newRow("card 7, top middle") << "Bezeichnung7" << QRect(2280, 1080, 1935, 615);
  QTest::newRow("card 10") << "Bezeichnung10" << QRect(2280, 3600, 1935, 615);
  QTest::newRow("card 13, top right") << "Bezeichnung13" << QRect(4440, 1080, 1935, 615);
  QTest::newRow("card 17") << "Bezeichnung17" << QRect(4440, 4440, 1935, 615);
  QTest::newRow("card 18, bottom right") << "Bezeichnung18" << QRect(4440, 5280, 1935, 615);
}

void MemoryWindowTest::layoutFollowsTheTable() {
  QFETCH(QString, name);
  QFETCH(QRect, twips);
  Fixture f;
  QCOMPARE(f.w->objectName(), QStringLiteral("memo"));
  QCOMPARE(f.w->windowTitle(), QStringLiteral("Tamborix: Silbenmemory"));
  QCOMPARE(f.w->size(), QSize(Tw(6495), Tw(6030)));
  QWidget* c = f.w->findChild<QWidget*>(name);
  QVERIFY(c);
  // The QRect only carries four twip numbers; TwRect turns them into the pixel geometry that the
  // widget reports relative to its parent.
  QCOMPARE(c->geometry(), TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void MemoryWindowTest::activationShowsTheNameAndAFreshBoard() {
  Fixture f;
  f.Open();
  QCOMPARE(test::Find<QLabel>(f.w, "Bezeichnung19")->text(), f.p->mainWindow()->UserName());
  QVERIFY(f.w->board().IsDealt());
  for (int k = 1; k <= 18; ++k) {
    QVERIFY(f.IsPlainFaceDown(k));
    QCOMPARE(f.Card(k)->font().pointSize(), 24);
    QVERIFY(f.Card(k)->font().bold());
    QCOMPARE(f.Card(k)->palette().color(QPalette::WindowText), QColor(Qt::white));
  }
  QVERIFY(f.h.dialogs.records.isEmpty());
}

void MemoryWindowTest::mismatchedCardsStayOpenUntilTheNextClick() {
  Fixture f;
  f.Open();
  const int a = 2;
  // The stranger is looked up after Open, because opening the window is what deals the board.
  const int b = f.StrangerTo(a);
  f.ClickCard(a);
  QCOMPARE(f.Card(a)->text(), f.w->board().syllable(a));
  f.ClickCard(a);  // the open card again
  QCOMPARE(f.Card(a)->text(), f.w->board().syllable(a));
  f.ClickCard(b);
  QCOMPARE(f.Card(b)->text(), f.w->board().syllable(b));
  QCOMPARE(f.Card(a)->text(), f.w->board().syllable(a));
  // The next click hides both and opens the clicked card, here one of the two.
  f.ClickCard(b);
  QVERIFY(f.IsPlainFaceDown(a));
  QCOMPARE(f.Card(b)->text(), f.w->board().syllable(b));
  // The third click did two things: it closed the old pair and began a new move with b as its
  // first card.
  QCOMPARE(f.w->board().firstCard(), b);
}

void MemoryWindowTest::doubleClickOnACardIsOneClick() {
  Fixture f;
  f.Open();
  const int a = 3;
  const int b = f.StrangerTo(a);
  f.ClickCard(a);
  // Through the window system, as a real double click arrives: press, release, press (which the
  // toolkit also reports as a double click), release.
  QTest::mouseDClick(f.w->windowHandle(), Qt::LeftButton, {},
                     f.Card(b)->mapTo(f.w, f.Card(b)->rect().center()));
  // The child sees the mismatched pair: the second press did not hide it again.
  QCOMPARE(f.Card(a)->text(), f.w->board().syllable(a));
  QCOMPARE(f.Card(b)->text(), f.w->board().syllable(b));
  // Had the second press counted as a click of its own, it would have closed the pair and begun a
  // new move, leaving b as the first card.
  QCOMPARE(f.w->board().firstCard(), a);
  QCOMPARE(f.w->board().secondCard(), b);
}

void MemoryWindowTest::foundPairTurnsLightAndItalic() {
  Fixture f;
  f.Open();
  const int a = 5;
  const int p = f.PartnerOf(a);
  f.ClickCard(a);
  f.ClickCard(p);
  for (int k : {a, p}) {
    QCOMPARE(f.Card(k)->text(), f.w->board().syllable(k));
    QCOMPARE(f.Card(k)->palette().color(QPalette::Window), kLightBlue);
    QVERIFY(f.Card(k)->font().italic());
  }
  // A mismatch next, then a click on the found card: both stay open.
  const auto pick = [&](auto ok) {
    // Counts up from card 1 past the found pair and the cards that ok refuses. The loop has no
    // upper bound, so ok must accept at least one of the other 16 cards.
    int k = 1;
    while (k == a || k == p || !ok(k)) ++k;
    return k;
  };
  const int c = pick([](int) { return true; });
  // Refuses c and its partner, which still leaves 14 cards to choose from.
  const int d =
      pick([&](int k) { return k != c && f.w->board().pairId(k) != f.w->board().pairId(c); });
  f.ClickCard(c);
  f.ClickCard(d);
  // A click on a face-down or open card would close the mismatch here; a click on a found card is
  // ignored and leaves it standing.
  f.ClickCard(a);
  QCOMPARE(f.Card(c)->text(), f.w->board().syllable(c));
  QCOMPARE(f.Card(d)->text(), f.w->board().syllable(d));
  QVERIFY(f.Card(a)->font().italic());
}

void MemoryWindowTest::ninthPairPraisesAndDealsAgain() {
  Fixture f;
  f.Open();
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  QStringList lightWhileOpen;
  // Runs while the praise is on screen. The texts have to be collected here, because by the time
  // the last click returns the board has been dealt again.
  f.h.dialogs.whileOpen = [&](const DialogRecord&) {
    for (int k = 1; k <= 18; ++k) {
      if (f.Card(k)->palette().color(QPalette::Window) == kLightBlue)
        lightWhileOpen << f.Card(k)->text();
    }
  };
  // Nine rounds finish the board only if each pair has one card among 1 to 9 and the other among
  // 10 to 18. A pair lying wholly within 1 to 9 would be clicked twice and another pair left
  // unfound.
  for (int k = 1; k <= 9; ++k) {
    f.ClickCard(k);
    f.ClickCard(f.PartnerOf(k));
  }
  QCOMPARE(f.h.dialogs.records.size(), 1);
  QCOMPARE(f.h.dialogs.records.first().text, QStringLiteral("Prima, du hast es geschafft!\r"));
  QCOMPARE(f.h.dialogs.records.first().title, QStringLiteral("Memory"));
  QCOMPARE(f.h.dialogs.records.first().buttons, Buttons::Ok);
  QCOMPARE(f.h.dialogs.records.first().icon, Icon::None);
  // The finished board stood open while the message was shown.
  QCOMPARE(lightWhileOpen.size(), 18);
  for (int k = 1; k <= 18; ++k) QVERIFY(f.IsPlainFaceDown(k));
  QVERIFY(f.w->board().IsDealt());
  QVERIFY(!f.w->board().IsStarted());
  // The new board plays from the start.
  f.ClickCard(1);
  QCOMPARE(f.Card(1)->text(), f.w->board().syllable(1));
  // The first card of a move shows its syllable but stays dark; light blue is kept for found
  // pairs.
  QCOMPARE(f.Card(1)->palette().color(QPalette::Window), kDarkBlue);
}

void MemoryWindowTest::helpText() {
  Fixture f;
  f.Open();
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  f.Click("Bild3");
  QCOMPARE(f.h.dialogs.records.size(), 1);
  QCOMPARE(f.h.dialogs.records.first().text,
           QStringLiteral("Immer zwei Felder bilden ein Silbenpaar, klicke\r"
                          "die Einzelfelder an und suche so Silbenpaare!"));
  QCOMPARE(f.h.dialogs.records.first().title, QStringLiteral("TBX-Silbenmemory"));
  QCOMPARE(f.h.dialogs.records.first().icon, Icon::None);
}

void MemoryWindowTest::reopeningMidBoardDealsAFreshBoard() {
  Fixture f;
  f.Open();
  f.ClickCard(1);
  f.ClickCard(f.PartnerOf(1));
  // The board is now left half played: one pair is found and card 2 is open, unless card 2
  // happened to be the partner of card 1.
  f.ClickCard(2);
  f.Click("Bild1");
  QVERIFY(!f.w->isVisible());
  QVERIFY(f.p->mainWindow()->isVisible());
  // Leaving discards the deal at once, so the next opening has to deal anew and can't resume the
  // old board.
  QVERIFY(!f.w->board().IsDealt());
  f.Open();
  QVERIFY(f.w->board().IsDealt());
  for (int k = 1; k <= 18; ++k) QVERIFY(f.IsPlainFaceDown(k));
  // The card left open before is forgotten: a click starts a new move.
  f.ClickCard(3);
  QCOMPARE(f.w->board().firstCard(), 3);
  QCOMPARE(f.w->board().secondCard(), 0);
  QVERIFY(f.IsPlainFaceDown(2));
  // The frame's close leaves the same way.
  QVERIFY(!f.w->close());
  // The close event was refused, as close() returned false, yet the window is hidden and the main
  // window is back, just as after the exit tile.
  QVERIFY(!f.w->isVisible());
  QVERIFY(f.p->mainWindow()->isVisible());
}

// Supplies a main() with the QApplication that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(MemoryWindowTest)
#include "test_memorywindow.moc"
