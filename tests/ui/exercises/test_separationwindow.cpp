// The separation window: its layout, the word box with its fonts, clicks, aids, messages and exits.
#include <QLabel>
#include <QtTest>

#include "support/testsupport.h"
#include "ui/exercises/separation/separationtraining.h"
#include "ui/exercises/separation/wordbox.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/kit/twips.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"

using namespace tbx;

namespace {

// The bar Bezeichnung1 shows kWorking while breaks are still to be found and kSolved once the word
// is done.
const QString kWorking = QStringLiteral("Klicke mit der Maus auf die Trennstellen!");
const QString kSolved = QStringLiteral("Richtig gelöst, klicke hier zum Weitermachen ...");
// Box texts end in a carriage return, and the recording dialogs keep it, so comparisons include
// it. The real message box in the last test shows a line feed instead.
const QString kOutside = QStringLiteral("Du musst im Wort klicken!\r");
const QString kRefill = QStringLiteral(
    "Du hast schon alle Wörter bearbeitet.\rDie Reihe beginnt wieder von vorn ...\r");

// A started program whose word list is `words`, with no box left over from the start-up.
struct Fixture {
  // The three files are written before h.Start(), so the program finds them when it starts. The
  // window is fetched but not opened, which lets a test change settings before the first showing.
  explicit Fixture(const QStringList& words) {
    h.dir.Write("TBXSILBE.INI", test::Cp1252Lines({"ABC", "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-"}));
    h.dir.Write("TBXSILBE.LST", test::Cp1252Lines(words));
    h.dir.Write("TBXSILBE.OUT", test::Cp1252Lines({"Arial", "Courier New"}));
    p = &h.Start();
    // The start-up is quiet, so every box a test sees comes from the exercise window.
    if (!h.dialogs.records.isEmpty()) qFatal("start-up showed a box");
    w = p->separationTraining();
  }
  // Opening goes through the program rather than w->show(), because that path also hides the main
  // window and draws the first word.
  void Open() { p->OpenSecondaryWindow(w); }
  QLabel* Label(const char* name) { return test::Find<QLabel>(w, name); }
  WordBox* Box() { return test::Find<WordBox>(w, "Bild2"); }
  QWidget* Cursor() { return test::Find<QWidget>(w, "Linie1"); }
  // A press in the word box at x twips.
  void PressAt(int xTw) { QTest::mousePress(Box(), Qt::LeftButton, {}, QPoint(Tw(xTw), 20)); }
  // A press in the gap after character i of the attempt.
  void PressAfter(int i) {
    // Index i counts characters of the attempt, hyphens already set included, and needs a
    // following entry in the list. After the first click on "Banane" the attempt is "Ba-nane", so
    // the gap behind the second "a" is i = 4, no longer 3.
    const auto& x = w->board().letterPositions();
    // The middle between two neighbouring letter positions is a gap whatever the font's letter
    // widths are, so no pixel values are tied to one font.
    PressAt((x[std::size_t(i)] + x[std::size_t(i + 1)]) / 2);
  }
  void Click(const char* name) { QTest::mouseClick(test::Find<QWidget>(w, name), Qt::LeftButton); }
  // Joins title and text of the recorded boxes, oldest first, so one comparison checks wording,
  // number and order together.
  QStringList Texts() const {
    QStringList t;
    for (const DialogRecord& r : h.dialogs.records) t << r.title + QStringLiteral(": ") + r.text;
    return t;
  }

  test::Harness h;
  // p and w are borrowed from the harness and the program. Nothing here deletes them, and they are
  // of use only while h lives.
  Program* p = nullptr;
  SeparationTraining* w = nullptr;
};

}  // namespace

// Each test, and each data row, builds its own program with its own word list, so points, fonts
// and drawn words do not carry over between tests.
class SeparationWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void layoutFollowsTheTable_data();
  void layoutFollowsTheTable();
  void activationStartsAFreshWord();
  void chosenFontReachesTheWordBoxBeforeTheFirstShowing();
  void bananaSolvedByTwoClicksInTheBox();
  void clickOutsideTheWordIsRefused();
  void aidsCostMinusPoints();
  void helpText();
  void refillMessageAfterTheLastWord();
  void noWordToWorkOn_data();
  void noWordToWorkOn();
  void cursorFollowsTheMouse();
  void exitAndReopenStartsAgainAtZero();
  void realMessageBoxClosingKeepsTheWord();
};

// Positions and sizes are in twips and go through TwRect before the comparison, so the table does
// not depend on the pixel size.
void SeparationWindowTest::layoutFollowsTheTable_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twips");
  QTest::newRow("Bild1") << "Bild1" << QRect(240, 240, 495, 495);
  QTest::newRow("Bild6") << "Bild6" << QRect(960, 240, 495, 495);
  QTest::newRow("Bild7") << "Bild7" << QRect(1680, 240, 495, 495);
  QTest::newRow("Bild4") << "Bild4" << QRect(2400, 240, 495, 495);
  QTest::newRow("Bezeichnung5") << "Bezeichnung5" << QRect(2900, 360, 375, 255);
  QTest::newRow("Bild5") << "Bild5" << QRect(3480, 240, 495, 495);
  QTest::newRow("Bezeichnung6") << "Bezeichnung6" << QRect(3980, 360, 375, 255);
  QTest::newRow("Bezeichnung4") << "Bezeichnung4" << QRect(6120, 240, 4815, 495);
  QTest::newRow("Figur1") << "Figur1" << QRect(120, 120, 10935, 735);
  QTest::newRow("Bild2") << "Bild2" << QRect(120, 1080, 10935, 1095);
  // The bar begins at 2160 while the word box reaches down to 1080 + 1095 = 2175. The overlap of
  // 15 twips, one pixel, belongs to the expected layout.
  QTest::newRow("Bezeichnung1") << "Bezeichnung1" << QRect(120, 2160, 10935, 495);
}

void SeparationWindowTest::layoutFollowsTheTable() {
  QFETCH(QString, name);
  QFETCH(QRect, twips);
  Fixture f({"Ba-na-ne"});
  QCOMPARE(f.w->objectName(), QStringLiteral("Form5"));
  QCOMPARE(f.w->windowTitle(), QStringLiteral("Tamborix: Silbentrennung"));
  QCOMPARE(f.w->size(), QSize(Tw(11160), Tw(2790)));
  QWidget* c = f.w->findChild<QWidget*>(name);
  QVERIFY(c);
  QCOMPARE(c->geometry(), TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
  // The other Bild widgets are labels that must carry a picture. Bild2 is the word box, so it is
  // left out.
  if (name.startsWith(QLatin1String("Bild")) && name != QLatin1String("Bild2")) {
    QVERIFY(!qobject_cast<QLabel*>(c)->pixmap().isNull());
  }
}

void SeparationWindowTest::activationStartsAFreshWord() {
  Fixture f({"Ba-na-ne"});
  f.Open();
  QVERIFY(f.w->isVisible());
  QVERIFY(!f.p->mainWindow()->isVisible());
  QCOMPARE(f.Label("Bezeichnung5")->text(), QStringLiteral("0"));
  QCOMPARE(f.Label("Bezeichnung6")->text(), QStringLiteral("0"));
  QCOMPARE(f.Label("Bezeichnung4")->text(), QString());
  QLabel* bar = f.Label("Bezeichnung1");
  QCOMPARE(bar->text(), kWorking);
  QCOMPARE(bar->palette().color(QPalette::WindowText), QColor(Qt::white));
  QCOMPARE(bar->palette().color(QPalette::Window), QColor(0, 0, 128));
  QCOMPARE(f.Box()->shownText(), QStringLiteral("Banane"));
  // The word is painted at 32 points but its letter spacing is measured at 24, see measuringFont()
  // below. The two sizes are separate and both are fixed by this test.
  QCOMPARE(f.Box()->font().pointSize(), 32);
  QVERIFY(f.Box()->font().bold());
  QCOMPARE(f.Box()->palette().color(QPalette::Window), QColor(255, 255, 224));
  QCOMPARE(f.Box()->palette().color(QPalette::WindowText), QColor(0, 0, 192));
  QCOMPARE(f.w->measuringFont().pointSize(), 24);
  QVERIFY(f.w->measuringFont().bold());
  QCOMPARE(f.w->board().letterPositions().front(), 400);
  // The measured gaps: each letter's width in the 24-point font plus 400.
  const QFontMetricsF m(f.w->measuringFont());
  // The advance is in pixels and is multiplied by 15 to get twips. A "B" 20 pixels wide would put
  // the second letter at 400 + 300 + 400 = 1100. The first 400 is the left margin, the last one
  // the gap.
  QCOMPARE(f.w->board().letterPositions()[1],
           400 + qRound(m.horizontalAdvance(QStringLiteral("B")) * 15) + 400);
  QVERIFY(!f.w->continueFlag());
  QVERIFY(f.h.dialogs.records.isEmpty());
}

void SeparationWindowTest::chosenFontReachesTheWordBoxBeforeTheFirstShowing() {
  Fixture f({"Ba-na-ne"});
  // The window must still be unloaded here, or the test would only repeat the later case of a font
  // chosen while it is open.
  QVERIFY(!f.w->IsLoaded());
  f.p->ApplySyllableFont(QStringLiteral("Arial"));
  f.Open();
  // family() returns the name that was asked for, so the check holds on a machine without that
  // font.
  QCOMPARE(f.Box()->font().family(), QStringLiteral("Arial"));
  QCOMPARE(f.Box()->font().pointSize(), 32);
  QCOMPARE(f.w->measuringFont().family(), QStringLiteral("Arial"));
  // Chosen while the window is open: the box shows it at once, the measure follows on activation.
  f.p->ApplySyllableFont(QStringLiteral("Courier New"));
  QCOMPARE(f.Box()->font().family(), QStringLiteral("Courier New"));
  // Leaving and opening again is what triggers the new activation. Without it the measuring font
  // would still be Arial.
  f.p->ReturnToMainWindow(f.w);
  f.Open();
  QCOMPARE(f.w->measuringFont().family(), QStringLiteral("Courier New"));
}

void SeparationWindowTest::bananaSolvedByTwoClicksInTheBox() {
  Fixture f({"Ba-na-ne"});
  f.Open();
  // In "Banane" this is the gap between the first "a" and the "n".
  f.PressAfter(1);
  QCOMPARE(f.Box()->shownText(), QStringLiteral("Ba-nane"));
  // One of two breaks is set, so the word is not solved and the bar must not invite the child to
  // go on.
  QCOMPARE(f.Label("Bezeichnung1")->text(), kWorking);
  // The hyphen just set moved the later letters up by one: B0 a1 -2 n3 a4 n5 e6. Index 4 is
  // therefore the second break.
  f.PressAfter(4);
  QCOMPARE(f.Box()->shownText(), QStringLiteral("Ba-na-ne"));
  // Each right break earns one plus point, so "Ba-na-ne" gives two.
  QCOMPARE(f.Label("Bezeichnung5")->text(), QStringLiteral("2"));
  QCOMPARE(f.Label("Bezeichnung6")->text(), QStringLiteral("0"));
  QLabel* bar = f.Label("Bezeichnung1");
  QCOMPARE(bar->text(), kSolved);
  QCOMPARE(bar->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  QCOMPARE(bar->palette().color(QPalette::Window), QColor(0, 255, 0));
  // isHidden() asks whether the line itself was hidden, whatever the state of its parents, so it
  // fits the check after the bar was clicked as well.
  QVERIFY(f.Cursor()->isHidden());
  QVERIFY(f.w->continueFlag());
  // The bar brings the next word (the only word again, after the refill message).
  f.h.dialogs.autoOk = true;
  // The list has one word, so asking for the next one empties it and raises the refill box. autoOk
  // answers that box.
  f.Click("Bezeichnung1");
  QCOMPARE(f.Texts(), QStringList{QStringLiteral("Silbentrennung: ") + kRefill});
  QCOMPARE(bar->text(), kWorking);
  QVERIFY(!f.Cursor()->isHidden());
  QCOMPARE(f.Box()->shownText(), QStringLiteral("Banane"));
  // Points belong to the whole visit, not to the word, so the next word starts with the two
  // already earned.
  QCOMPARE(f.Label("Bezeichnung5")->text(), QStringLiteral("2"));
  // While working, the bar does nothing.
  f.Click("Bezeichnung1");
  QCOMPARE(f.h.dialogs.records.size(), 1);
  QCOMPARE(f.Box()->shownText(), QStringLiteral("Banane"));
}

// A press beside the word is a slip and no wrong answer: it raises a box, leaves the attempt alone
// and costs nothing.
void SeparationWindowTest::clickOutsideTheWordIsRefused() {
  Fixture f({"Ba-na-ne"});
  f.Open();
  // One answer is queued for each of the two presses below, since both raise a box.
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  // The first letter stands at 400, so 150 is left of the word. The next press lies 30 twips
  // beyond the last letter position.
  f.PressAt(150);
  f.PressAt(f.w->board().letterPositions().back() + 30);
  QCOMPARE(f.Texts(), (QStringList{"Trennstelle: " + kOutside, "Trennstelle: " + kOutside}));
  QCOMPARE(f.h.dialogs.records.first().buttons, Buttons::Ok);
  QCOMPARE(f.h.dialogs.records.first().icon, Icon::None);
  QCOMPARE(f.Box()->shownText(), QStringLiteral("Banane"));
  QCOMPARE(f.Label("Bezeichnung6")->text(), QStringLiteral("0"));
}

void SeparationWindowTest::aidsCostMinusPoints() {
  Fixture f({"Ba-na-ne"});
  f.Open();
  f.Click("Bild6");
  // The hint counts syllables, one more than the hyphens: "Ba-na-ne" has two hyphens and three
  // syllables.
  QCOMPARE(f.Label("Bezeichnung4")->text(), QStringLiteral("'Banane' hat 3 Silben "));
  QCOMPARE(f.Label("Bezeichnung6")->text(), QStringLiteral("1"));
  // Asking for the same hint again is charged again, although the text stays the same.
  f.Click("Bild6");
  QCOMPARE(f.Label("Bezeichnung6")->text(), QStringLiteral("2"));
  // The label that shows the hint is itself the button for the solution, which costs its own
  // point: 2 + 1 = 3.
  f.Click("Bezeichnung4");
  QCOMPARE(f.Label("Bezeichnung4")->text(), QStringLiteral("Ba-na-ne "));
  QCOMPARE(f.Label("Bezeichnung6")->text(), QStringLiteral("3"));
  // A removed hyphen costs the same.
  f.PressAfter(1);
  // The attempt is now "Ba-nane" with the hyphen at index 2. A press just right of that position
  // hits the hyphen and takes it out, even though it was a right one, and the minus points go from
  // 3 to 4.
  f.PressAt(f.w->board().letterPositions()[2] + 30);
  QCOMPARE(f.Box()->shownText(), QStringLiteral("Banane"));
  QCOMPARE(f.Label("Bezeichnung6")->text(), QStringLiteral("4"));
  QVERIFY(f.h.dialogs.records.isEmpty());

  // The empty hint label shows the solution too.
  Fixture g({"O-pa"});
  g.Open();
  QCOMPARE(g.Label("Bezeichnung4")->text(), QString());
  // The count hint is no precondition: the solution can be asked for first and then costs one
  // point, not two.
  g.Click("Bezeichnung4");
  QCOMPARE(g.Label("Bezeichnung4")->text(), QStringLiteral("O-pa "));
  QCOMPARE(g.Label("Bezeichnung6")->text(), QStringLiteral("1"));
}

void SeparationWindowTest::helpText() {
  Fixture f({"Ba-na-ne"});
  f.Open();
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  f.Click("Bild7");
  QCOMPARE(f.h.dialogs.records.size(), 1);
  const DialogRecord& r = f.h.dialogs.records.first();
  QCOMPARE(r.title, QStringLiteral("Trennstellen"));
  QCOMPARE(r.text, QStringLiteral("Du kannst auf das Fragezeichen klicken, dann\r"
                                  "wird dir die Zahl der Trennungen angezeigt.\r"
                                  "Wenn du dann noch auf diesen Text klickst,\r"
                                  "so wird dir auch die komplette Lösung gezeigt.\r"
                                  "Das kostet dich aber immer einen Minuspunkt.\r"));
  QCOMPARE(r.buttons, Buttons::Ok);
  QCOMPARE(r.icon, Icon::None);
  // Reading the help is free. Only the aids it describes cost points.
  QCOMPARE(f.Label("Bezeichnung6")->text(), QStringLiteral("0"));
}

void SeparationWindowTest::refillMessageAfterTheLastWord() {
  // Two short words and one too long: a pass shows the two, then the refill message once.
  Fixture f({"Au-to", "O-pa", "Fe-ri-en-haus"});
  f.Open();
  // The order in which words are drawn is left open, so the solutions are collected here and
  // sorted before they are compared.
  QStringList seen{f.w->board().solution()};
  f.Click("Bezeichnung4");  // the solution aid does not solve the word
  QVERIFY(!f.w->continueFlag());
  // Solve by the word's own breaks, left to right: the attempt then agrees with the solution up to
  // each next break.
  auto solve = [&f] {
    const QString solution = f.w->board().solution();
    for (int i = 0; i < solution.size(); ++i) {
      // A hyphen at i in the solution means a press after character i - 1. "Au-to" has it at 2, so
      // the press goes after index 1, the "u". Going from right to left would break this, as the
      // attempt would still lack the earlier hyphens.
      if (solution.at(i) == QLatin1Char('-')) f.PressAfter(i - 1);
    }
    QVERIFY(f.w->board().IsSolved());
  };
  solve();
  f.Click("Bezeichnung1");
  seen << f.w->board().solution();
  // There is no message between the two words. The refill box may come only when both have been
  // shown.
  QVERIFY(f.h.dialogs.records.isEmpty());
  seen.sort();
  // "Fe-ri-en-haus" has 10 letters and 3 hyphens, 13 characters in all, and so is passed over.
  QCOMPARE(seen, (QStringList{"Au-to", "O-pa"}));
  solve();
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  f.Click("Bezeichnung1");
  QCOMPARE(f.Texts(), QStringList{QStringLiteral("Silbentrennung: ") + kRefill});
  // After the refill either short word may come first, so the test asks only that it is one of the
  // two.
  QVERIFY(seen.contains(f.w->board().solution()));
  QVERIFY(!f.w->continueFlag());
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

void SeparationWindowTest::noWordToWorkOn_data() {
  QTest::addColumn<QStringList>("words");
  QTest::newRow("empty word list") << QStringList();
  // The list is not empty here, yet no word in it can be drawn. The window has to treat this like
  // an empty list instead of searching on.
  QTest::newRow("only words of 13 characters or more") << QStringList{"Fe-ri-en-haus"};
}

void SeparationWindowTest::noWordToWorkOn() {
  QFETCH(QStringList, words);
  Fixture f(words);
  f.h.dialogs.autoOk = true;
  f.Open();
  QCOMPARE(f.h.dialogs.records.size(), 1);
  QCOMPARE(f.h.dialogs.records.first().title, QStringLiteral("Silbentrennung"));
  QCOMPARE(f.h.dialogs.records.first().text,
           QStringLiteral("In der Wörterliste steht kein Wort,\rdas du hier trennen kannst.\r"));
  QCOMPARE(f.Box()->shownText(), QString());
  QCOMPARE(f.Label("Bezeichnung1")->text(), QStringLiteral("Keine Wörter zum Trennen vorhanden."));
  // Clicks and aids do nothing and cost nothing.
  f.PressAt(400);
  f.PressAt(2000);
  f.Click("Bild6");
  f.Click("Bezeichnung4");
  QCOMPARE(f.Label("Bezeichnung6")->text(), QStringLiteral("0"));
  QCOMPARE(f.h.dialogs.records.size(), 1);
  // The bar tries again: a word added meanwhile is taken.
  int row = -1;
  QVERIFY(f.p->data().wordStore.Add(QStringLiteral("O-pa"), &row).ok);
  f.Click("Bezeichnung1");
  QCOMPARE(f.Box()->shownText(), QStringLiteral("Opa"));
  QCOMPARE(f.Label("Bezeichnung1")->text(), kWorking);
  f.Click("Bild1");
  QVERIFY(f.p->mainWindow()->isVisible());
  QVERIFY(!f.w->isVisible());
}

void SeparationWindowTest::cursorFollowsTheMouse() {
  Fixture f({"Ba-na-ne"});
  f.Open();
  QWidget* line = f.Cursor();
  // The box is 10935 twips wide, so a line at 11000 is out of sight until the mouse first moves
  // over the box.
  QCOMPARE(f.Box()->cursorX(), 11000);
  QCOMPARE(line->x(), Tw(11000));
  QCOMPARE(line->width(), 2);
  QCOMPARE(line->height(), Tw(1080));
  QCOMPARE(line->palette().color(QPalette::Window), QColor(255, 0, 0));
  QTest::mouseMove(f.Box(), QPoint(Tw(3000), 30));
  // The move may arrive only through the event loop, so the check waits for it. The line's x is in
  // the coordinates of the word box.
  QTRY_COMPARE(line->x(), Tw(3000));
  QCOMPARE(line->y(), 0);
}

void SeparationWindowTest::exitAndReopenStartsAgainAtZero() {
  Fixture f({"Ba-na-ne", "O-pa"});
  f.Open();
  f.Click("Bild6");
  QCOMPARE(f.Label("Bezeichnung6")->text(), QStringLiteral("1"));
  f.Click("Bild1");
  QVERIFY(!f.w->isVisible());
  QVERIFY(f.p->mainWindow()->isVisible());
  // Leaving drops the words not yet shown, so the next visit fills the pool again from the whole
  // list.
  QVERIFY(f.w->board().pool().isEmpty());
  f.Open();
  QCOMPARE(f.Label("Bezeichnung6")->text(), QStringLiteral("0"));
  QCOMPARE(f.Label("Bezeichnung4")->text(), QString());
  // Of the two words one is drawn on opening, which leaves one in the pool.
  QCOMPARE(f.w->board().pool().size(), 1);
  // The frame's close returns the same way.
  QVERIFY(!f.w->close());
  QVERIFY(!f.w->isVisible());
  QVERIFY(f.p->mainWindow()->isVisible());
  QVERIFY(f.h.dialogs.records.isEmpty());
}

void SeparationWindowTest::realMessageBoxClosingKeepsTheWord() {
  test::WorkDir dir;
  dir.Write("TBXSILBE.INI", test::Cp1252Lines({"ABC", "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-"}));
  dir.Write("TBXSILBE.LST", test::Cp1252Lines({"Ba-na-ne"}));
  dir.Write("TBXSILBE.OUT", test::Cp1252Lines({"Arial", "Courier New"}));
  // The real dialogs are used because a modal box takes the activation away from the window and
  // gives it back, which the recording ones do not do.
  QtDialogs real;
  RecordingPrinter printer;
  // Closes every box, those of the start-up included, shortly after it opens.
  test::ModalGuard guard(150);
  Program p(real, printer);
  // An empty handler keeps the program from ending the test application.
  p.onQuit = [] {};
  p.Start();
  SeparationTraining* w = p.separationTraining();
  p.OpenSecondaryWindow(w);
  QTest::mouseClick(test::Find<QWidget>(w, "Bild6"), Qt::LeftButton);
  // 1400 twips has to fall behind the "a" in the default font. The "Ba-nane" checked at the end
  // depends on it.
  QTest::mousePress(test::Find<WordBox>(w, "Bild2"), Qt::LeftButton, {}, QPoint(Tw(1400), 20));
  // Forgets the boxes closed so far, so the list then holds just the one raised by the next press.
  guard.closed.clear();
  QTest::mousePress(test::Find<WordBox>(w, "Bild2"), Qt::LeftButton, {}, QPoint(Tw(150), 20));
  QCOMPARE(guard.closed, QStringList{QStringLiteral("Du musst im Wort klicken!\n")});
  // The window system hands the activation back to the window; that is no new start.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(w, &activate);
  QCoreApplication::processEvents();
  // A new start would set the minus points to 0 and show "Banane" again. The 1 from the hint and
  // the hyphen show that the word went on.
  QCOMPARE(test::Find<QLabel>(w, "Bezeichnung6")->text(), QStringLiteral("1"));
  QCOMPARE(test::Find<WordBox>(w, "Bild2")->shownText(), QStringLiteral("Ba-nane"));
  p.ReturnToMainWindow(w);
}

QTEST_MAIN(SeparationWindowTest)
#include "test_separationwindow.moc"
