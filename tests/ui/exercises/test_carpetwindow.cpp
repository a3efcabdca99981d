// The carpet window: layout, the painted cells, clicks on the surface, the tiles and small lists.
#include <QLabel>
#include <QtTest>

#include "support/testsupport.h"
#include "ui/exercises/carpet/syllablecarpet.h"
#include "ui/kit/twips.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"

using namespace tbx;

namespace {

const QColor kCyan(0, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

// Starts a program on the given words and fetches the carpet window, which stays unopened until
// Open, so a test can script dialogs or look at the layout first.
struct Fixture {
  explicit Fixture(const QStringList& words) {
    h.dir.Write("TBXSILBE.INI", test::Cp1252Lines({"ABC", "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-"}));
    h.dir.Write("TBXSILBE.LST", test::Cp1252Lines(words));
    h.dir.Write("TBXSILBE.OUT", test::Cp1252Lines({"Arial", "Courier New"}));
    p = &h.Start();
    // The start-up is quiet, so every box a test sees comes from the exercise window.
    if (!h.dialogs.records.isEmpty()) qFatal("start-up showed a box");
    w = p->syllableCarpet();
  }
  void Open() { p->OpenSecondaryWindow(w); }
  QLabel* Label(const char* name) { return test::Find<QLabel>(w, name); }
  void Click(const char* name) { QTest::mouseClick(test::Find<QWidget>(w, name), Qt::LeftButton); }
  // A press on the window surface at (x, y) twips.
  void PressAt(int xTw, int yTw, Qt::MouseButton button = Qt::LeftButton) {
    // Mouse events take pixels while the tests think in twips, so both coordinates go through Tw;
    // press and release land on the same point.
    QTest::mousePress(w, button, {}, QPoint(Tw(xTw), Tw(yTw)));
    QTest::mouseRelease(w, button, {}, QPoint(Tw(xTw), Tw(yTw)));
  }
  void PressCell(int k) {
    const QRect r = CarpetBoard::CellRect(k);
    // Low in the cell, clear of any text.
    PressAt(r.x() + 1000, r.y() + 900);
  }
  // The first cell that shows `text` and is not in `besides`.
  int CellShowing(const QString& text) const {
    // Gives -1 when no cell shows the text, and the first match when several do. Callers pass a
    // syllable of the current word, read from the board just before.
    return static_cast<int>(w->board().cells().indexOf(text));
  }
  // The painted colour of cell k, sampled where no text lies.
  QColor ColourOf(int k) {
    // Grabbing renders the window afresh, so the colour reflects the board's present state. The
    // sample lies 100 twips inside the lower right corner, far from the syllable, which starts
    // near the upper left.
    const QImage img = w->grab().toImage();
    const QRect r = CarpetBoard::CellRect(k);
    return img.pixelColor(Tw(r.right() - 100), Tw(r.bottom() - 100));
  }

  test::Harness h;
  Program* p = nullptr;
  SyllableCarpet* w = nullptr;
};

// Builds thirty distinct words of two syllables: i = 0 gives "Woa-rta0" and i = 26 gives
// "Woa-rta26". The letter repeats after 26 words, so the number at the end is what keeps the words
// apart.
QStringList ThirtyWords() {
  QStringList words;
  for (int i = 0; i < 30; ++i)
    words << QStringLiteral("Wo%1-rt%1").arg(QChar('a' + i % 26)) + QString::number(i);
  return words;
}

}  // namespace

// Each test builds its own Fixture, so pools, marks and recorded boxes do not carry over from one
// to the next.
class CarpetWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void layoutFollowsTheTable_data();
  void layoutFollowsTheTable();
  void activationLaysOutAWord();
  void cellColoursFormACheckerboard();
  void rightCellTurnsYellowWrongCellChangesNothing();
  void lastSyllableConfirmsAndLaysTheNextWord();
  void pencilTilesShowTheWordAndWhatIsLeft();
  void skipTileAbandonsTheWord();
  void smallListsStillGiveACarpet_data();
  void smallListsStillGiveACarpet();
  void emptyListIsToldAndStaysQuiet();
  void exitReturnsToTheMainWindow();
};

void CarpetWindowTest::layoutFollowsTheTable_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twips");
  QTest::newRow("Bild1") << "Bild1" << QRect(120, 120, 495, 495);
  QTest::newRow("Bild3") << "Bild3" << QRect(720, 120, 495, 495);
  QTest::newRow("Bezeichnung1") << "Bezeichnung1" << QRect(1320, 120, 7575, 495);
  QTest::newRow("Bild4") << "Bild4" << QRect(9000, 120, 495, 495);
  QTest::newRow("Bild2") << "Bild2" << QRect(9600, 120, 495, 495);
  QTest::newRow("Bezeichnung3") << "Bezeichnung3" << QRect(120, 6240, 9975, 255);
}

void CarpetWindowTest::layoutFollowsTheTable() {
  QFETCH(QString, name);
  QFETCH(QRect, twips);
  // The window is measured without being opened, so the geometry has to be in place from
  // construction on.
  Fixture f(ThirtyWords());
  QCOMPARE(f.w->objectName(), QStringLiteral("Form6"));
  QCOMPARE(f.w->windowTitle(), QStringLiteral("Tamborix: Silbenteppich"));
  QCOMPARE(f.w->size(), QSize(Tw(10230), Tw(6570)));
  QCOMPARE(f.w->font().pointSize(), 24);
  QVERIFY(f.w->font().bold());
  QWidget* c = f.w->findChild<QWidget*>(name);
  QVERIFY(c);
  QCOMPARE(c->geometry(), TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
  // Controls named "Bild" are picture tiles and need a pixmap; the "Bezeichnung" rows hold text
  // and are checked for geometry alone.
  if (name.startsWith(QLatin1String("Bild"))) {
    QVERIFY(!qobject_cast<QLabel*>(c)->pixmap().isNull());
  }
}

void CarpetWindowTest::activationLaysOutAWord() {
  Fixture f(ThirtyWords());
  f.Open();
  const CarpetBoard& b = f.w->board();
  QVERIFY(b.HasWord());
  QCOMPARE(b.cells().size(), 25);
  // The board keeps the word with its hyphens, while the label spells it without them: "Ba-na-ne"
  // is shown as "B a n a n e ".
  QString letters = b.word();
  letters.remove(QLatin1Char('-'));
  QCOMPARE(f.Label("Bezeichnung1")->text(), SpelledOut(letters));
  QCOMPARE(f.Label("Bezeichnung1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  QLabel* instruction = f.Label("Bezeichnung3");
  QCOMPARE(
      instruction->text(),
      QStringLiteral("Klicke die zusammengehörenden Silben in der richtigen Reihenfolge an ..."));
  QCOMPARE(instruction->palette().color(QPalette::Window), QColor(0, 0, 128));
  QCOMPARE(instruction->palette().color(QPalette::WindowText), QColor(Qt::white));
  // The word on the carpet has left the pool: 30 words less 1 drawn leaves 29.
  QCOMPARE(b.pool().size(), 29);
  QVERIFY(f.h.dialogs.records.isEmpty());
}

void CarpetWindowTest::cellColoursFormACheckerboard() {
  Fixture f(ThirtyWords());
  f.Open();
  // Even cells are cyan and odd cells red in this sample: 0, 6 and 24 against 1 and 5. Nothing is
  // marked yet, so no yellow can disturb the pattern.
  QCOMPARE(f.ColourOf(0), kCyan);
  QCOMPARE(f.ColourOf(1), kRed);
  QCOMPARE(f.ColourOf(5), kRed);
  QCOMPARE(f.ColourOf(6), kCyan);
  QCOMPARE(f.ColourOf(24), kCyan);
  // The grey border around the carpet.
  const QImage img = f.w->grab().toImage();
  // The window is 10230 twips wide, so x = 50 and x = 10150 fall into the narrow strips left and
  // right of the cells.
  QCOMPARE(img.pixelColor(Tw(50), Tw(3000)), QColor(224, 224, 224));
  QCOMPARE(img.pixelColor(Tw(10150), Tw(3000)), QColor(224, 224, 224));
  // The syllable is painted in black from 100 right of and 300 below the cell's corner.
  bool ink = false;
  // Scans the area of the first cell's text until one pure black pixel turns up; which syllable is
  // drawn is random, so no exact position can be expected.
  for (int x = Tw(200); x < Tw(2000) && !ink; ++x) {
    for (int y = Tw(1300); y < Tw(2000) && !ink; ++y)
      ink = img.pixelColor(x, y) == QColor(Qt::black);
  }
  QVERIFY(ink);
  // The strip left of the text must hold no black pixel, which pins the left margin: ink found
  // above could otherwise start at the cell's very edge.
  for (int x = Tw(100); x < Tw(195); ++x) QVERIFY(img.pixelColor(x, Tw(1500)) != QColor(Qt::black));
}

void CarpetWindowTest::rightCellTurnsYellowWrongCellChangesNothing() {
  Fixture f(ThirtyWords());
  f.Open();
  // The first target syllable is the one awaited next. It is copied, because the list shrinks with
  // each right press.
  const QString expected = f.w->board().targetSyllables().first();
  int wrong = 0;
  while (f.w->board().cells().at(wrong) == expected) ++wrong;
  f.PressCell(wrong);
  QCOMPARE(f.w->board().targetSyllables().first(), expected);
  QVERIFY(!f.w->board().IsMarked(wrong));
  // Clicks beside, above and below the carpet are ignored as well.
  f.PressAt(50, 3000);
  f.PressAt(5000, 900);
  f.PressAt(5000, 6100);
  QCOMPARE(f.w->board().targetSyllables().first(), expected);
  const int right = f.CellShowing(expected);
  // The press uses the right button and a point 100 twips below the cell's top edge, so neither
  // the button nor the height within the cell may matter.
  f.PressAt(CarpetBoard::CellRect(right).x() + 1500, CarpetBoard::CellRect(right).y() + 100,
            Qt::RightButton);
  QVERIFY(f.w->board().IsMarked(right));
  QCOMPARE(f.ColourOf(right), kYellow);
  // A right press takes one syllable off the targets: a word of two syllables has one left.
  QCOMPARE(f.w->board().targetSyllables().size(), SyllablesOf(f.w->board().word()).size() - 1);
  // Uncovered again, the window paints the same carpet.
  f.w->hide();
  f.w->show();
  QCOMPARE(f.ColourOf(right), kYellow);
  QVERIFY(f.h.dialogs.records.isEmpty());
}

void CarpetWindowTest::lastSyllableConfirmsAndLaysTheNextWord() {
  Fixture f(ThirtyWords());
  f.Open();
  const QString first = f.w->board().word();
  // The box opens inside the last PressCell below, so its answer must be in the script before the
  // loop starts.
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  // The loop needs this copy: right presses shorten the board's own list, and the last one
  // replaces it with the syllables of the next word.
  const QStringList syllables = f.w->board().targetSyllables();
  for (const QString& s : syllables) f.PressCell(f.CellShowing(s));
  QCOMPARE(f.h.dialogs.records.size(), 1);
  QCOMPARE(f.h.dialogs.records.first().text,
           QStringLiteral("Richtig gelöst, weiter zum nächsten Wort ...\r"));
  QCOMPARE(f.h.dialogs.records.first().title, QStringLiteral("Silbenteppich"));
  QCOMPARE(f.h.dialogs.records.first().buttons, Buttons::Ok);
  QCOMPARE(f.h.dialogs.records.first().icon, Icon::None);
  QVERIFY(f.w->board().word() != first);
  // Two words have been drawn, one on opening and one after the solved word, so 30 - 2 = 28
  // remain.
  QCOMPARE(f.w->board().pool().size(), 28);
  for (int k = 0; k < 25; ++k) QVERIFY(!f.w->board().IsMarked(k));
  QCOMPARE(f.ColourOf(0), kCyan);
}

void CarpetWindowTest::pencilTilesShowTheWordAndWhatIsLeft() {
  Fixture f({"Ba-na-ne", "O-pa"});
  f.Open();
  while (f.w->board().word() != QLatin1String("Ba-na-ne")) f.Click("Bild3");
  QCOMPARE(f.Label("Bezeichnung1")->text(), QStringLiteral("B a n a n e "));
  f.Click("Bild4");
  // This tile shows the hyphens as well, and the whole word even when some syllables are already
  // found, as the last check repeats after two presses.
  QCOMPARE(f.Label("Bezeichnung1")->text(), QStringLiteral("B a - n a - n e "));
  f.PressCell(f.CellShowing(QStringLiteral("Ba")));
  f.PressCell(f.CellShowing(QStringLiteral("na")));
  f.Click("Bild2");
  // With "Ba" and "na" found, "ne" is all that is left to spell.
  QCOMPARE(f.Label("Bezeichnung1")->text(), QStringLiteral("n e "));
  f.Click("Bild4");
  QCOMPARE(f.Label("Bezeichnung1")->text(), QStringLiteral("B a - n a - n e "));
}

void CarpetWindowTest::skipTileAbandonsTheWord() {
  Fixture f(ThirtyWords());
  f.Open();
  QSet<QString> targets{f.w->board().word()};
  for (int i = 1; i < 30; ++i) {
    f.Click("Bild3");
    QVERIFY(!f.w->board().pool().Words(f.p->data().words()).contains(f.w->board().word()));
    targets.insert(f.w->board().word());
  }
  // Every word once, none put back; then the pool is refilled without a message.
  QCOMPARE(targets.size(), 30);
  f.Click("Bild3");
  QCOMPARE(f.w->board().pool().size(), 29);
  QVERIFY(f.h.dialogs.records.isEmpty());
}

void CarpetWindowTest::smallListsStillGiveACarpet_data() {
  QTest::addColumn<QStringList>("words");
  QTest::newRow("one word") << QStringList{"Ba-na-ne"};
  QTest::newRow("three words") << QStringList{"Ba-na-ne", "Ma-ma", "O-pa"};
}

void CarpetWindowTest::smallListsStillGiveACarpet() {
  QFETCH(QStringList, words);
  Fixture f(words);
  f.Open();
  // Four rounds outlast both lists, so the pool has to refill during play; with a single word that
  // happens after each solved carpet.
  for (int round = 0; round < 4; ++round) {
    QCOMPARE(f.w->board().cells().size(), 25);
    f.h.dialogs.ExpectAnswer(Answer::Ok);
    const QStringList syllables = f.w->board().targetSyllables();
    for (const QString& s : syllables) f.PressCell(f.CellShowing(s));
    QCOMPARE(f.h.dialogs.records.size(), round + 1);
  }
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

void CarpetWindowTest::emptyListIsToldAndStaysQuiet() {
  Fixture f({});
  // Set after the fixture is built, so a box during start-up would still stop the run. The message
  // is recorded even though it is answered automatically.
  f.h.dialogs.autoOk = true;
  f.Open();
  QCOMPARE(f.h.dialogs.records.size(), 1);
  QCOMPARE(f.h.dialogs.records.first().text,
           QStringLiteral("In der Wörterliste steht kein Wort.\r"));
  QCOMPARE(f.h.dialogs.records.first().title, QStringLiteral("Silbenteppich"));
  QCOMPARE(f.Label("Bezeichnung1")->text(), QString());
  // Without a word, a press on a cell and both pencil tiles must do nothing: no text, no yellow
  // cell and no further box.
  f.PressCell(0);
  f.Click("Bild2");
  f.Click("Bild4");
  QCOMPARE(f.Label("Bezeichnung1")->text(), QString());
  QCOMPARE(f.ColourOf(0), kCyan);
  QCOMPARE(f.h.dialogs.records.size(), 1);
  // Skipping tries to draw a word again, so the message comes a second time.
  f.Click("Bild3");
  QCOMPARE(f.h.dialogs.records.size(), 2);
  f.Click("Bild1");
  QVERIFY(f.p->mainWindow()->isVisible());
}

void CarpetWindowTest::exitReturnsToTheMainWindow() {
  Fixture f(ThirtyWords());
  f.Open();
  f.Click("Bild3");
  QCOMPARE(f.w->board().pool().size(), 28);
  f.Click("Bild1");
  QVERIFY(!f.w->isVisible());
  QVERIFY(f.p->mainWindow()->isVisible());
  // Every opening refills the pool and starts with a new word.
  f.Open();
  QCOMPARE(f.w->board().pool().size(), 29);
  // close() returns false when the window refuses the close event. The window is hidden instead
  // and the main window comes back, just as with the exit tile.
  QVERIFY(!f.w->close());
  QVERIFY(!f.w->isVisible());
  QVERIFY(f.p->mainWindow()->isVisible());
}

QTEST_MAIN(CarpetWindowTest)
#include "test_carpetwindow.moc"
