// The exercise windows reached from the main window: its tiles, its user name and its chosen font.
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "support/testsupport.h"
#include "ui/exercises/carpet/syllablecarpet.h"
#include "ui/exercises/memory/syllablememory.h"
#include "ui/exercises/separation/separationtraining.h"
#include "ui/exercises/separation/wordbox.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"

using namespace tbx;

namespace {

// A program started on files that make a quiet start, with two fonts to choose from.
Program& QuietStart(test::Harness& h) {
  // The files are written before Start because the harness builds the program there, and they have
  // to be in the directory by then.
  h.dir.Write("TBXSILBE.INI",
              test::Cp1252Lines({"ABC", "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-qu-r-s-t-u-v-w-x-y-z-"}));
  h.dir.Write("TBXSILBE.LST", test::Cp1252Lines({"Au-to", "Ba-na-ne", "O-pa", "Ti-ger"}));
  h.dir.Write("TBXSILBE.OUT", test::Cp1252Lines({"Courier New", "Arial"}));
  Program& p = h.Start();
  return p;
}

// QVERIFY2 returns from this helper alone, so after a missing control the test is marked failed
// but the caller's next lines still run.
void ClickOn(QWidget* window, const char* name) {
  QWidget* w = test::Find<QWidget>(window, name);
  QVERIFY2(w, name);
  QTest::mouseClick(w, Qt::LeftButton);
}

}  // namespace

class BoardsWiringTest : public QObject {
  Q_OBJECT
 private slots:
  void tilesOpenTheWindows_data();
  void tilesOpenTheWindows();
  void userNameReachesTheMemory();
  void chosenFontReachesTheWordBox();
};

void BoardsWiringTest::tilesOpenTheWindows_data() {
  QTest::addColumn<QString>("tile");
  QTest::addColumn<QString>("window");
  // Each row pairs a tile of the main window with the object name of the window it must open.
  QTest::newRow("Silbentrennung") << "Bild15"
                                  << "Form5";
  QTest::newRow("Silbenteppich") << "Bild18"
                                 << "Form6";
  QTest::newRow("Silbenmemory") << "Bild17"
                                << "memo";
}

void BoardsWiringTest::tilesOpenTheWindows() {
  QFETCH(QString, tile);
  QFETCH(QString, window);
  test::Harness h;
  Program& p = QuietStart(h);
  QVERIFY(h.dialogs.records.isEmpty());
  ClickOn(p.mainWindow(), tile.toLatin1().constData());
  ProgramWindow* w = p.activeWindow();
  QCOMPARE(w->objectName(), window);
  QVERIFY(w->isVisible());
  QVERIFY(!p.mainWindow()->isVisible());
  // A window that opened without preparing its board would still pass the visibility checks, so
  // the board belonging to this row is asked as well.
  if (window == QLatin1String("Form5")) QVERIFY(p.separationTraining()->board().HasWord());
  if (window == QLatin1String("Form6")) QVERIFY(p.syllableCarpet()->board().HasWord());
  if (window == QLatin1String("memo")) QVERIFY(p.syllableMemory()->board().IsDealt());
  ClickOn(w, "Bild1");
  QVERIFY(!w->isVisible());
  QVERIFY(p.mainWindow()->isVisible());
  QCOMPARE(p.activeWindow(), p.mainWindow());
  QVERIFY(h.dialogs.unexpected.isEmpty());
}

// Opens the memory twice, first under the default name and then after a new one is typed, which
// shows that the label follows the name on reopening rather than being set once.
void BoardsWiringTest::userNameReachesTheMemory() {
  test::Harness h;
  Program& p = QuietStart(h);
  ClickOn(p.mainWindow(), "Bild17");
  QCOMPARE(test::Find<QLabel>(p.syllableMemory(), "Bezeichnung19")->text(),
           QStringLiteral("Freund und Gast"));
  ClickOn(p.syllableMemory(), "Bild1");
  // The text has to be queued before the click, because the input box is answered from the script
  // while the click is still being handled.
  h.dialogs.ExpectInput(QStringLiteral("Lena"));
  ClickOn(p.mainWindow(), "Bild13");
  ClickOn(p.mainWindow(), "Bild17");
  QCOMPARE(test::Find<QLabel>(p.syllableMemory(), "Bezeichnung19")->text(), QStringLiteral("Lena"));
  QVERIFY(h.dialogs.unexpected.isEmpty());
}

void BoardsWiringTest::chosenFontReachesTheWordBox() {
  test::Harness h;
  Program& p = QuietStart(h);
  // Opening the fonts panel applies the alphabetically first font, before Form5 was ever shown.
  ClickOn(p.mainWindow(), "Bild10");
  WordBox* box = test::Find<WordBox>(p.separationTraining(), "Bild2");
  QCOMPARE(box->font().family(), QStringLiteral("Arial"));
  auto* fonts = test::Find<QListWidget>(p.mainWindow(), "Liste4");
  const QList<QListWidgetItem*> courier =
      fonts->findItems(QStringLiteral("Courier New"), Qt::MatchExactly);
  // Ends the test on an empty result, so first() below is not called on an empty list.
  QCOMPARE(courier.size(), 1);
  fonts->setCurrentItem(courier.first());
  // Form5 is still hidden here: the choice in the list reaches its word box at once, without
  // waiting for the window to open.
  QCOMPARE(box->font().family(), QStringLiteral("Courier New"));
  ClickOn(p.mainWindow(), "Bild15");
  QCOMPARE(box->font().family(), QStringLiteral("Courier New"));
  QCOMPARE(box->font().pointSize(), 32);
  // The measuring font has its own accessor, so it is checked besides the box's font; the two have
  // to name the same family.
  QCOMPARE(p.separationTraining()->measuringFont().family(), QStringLiteral("Courier New"));
  // The carpet and the memory keep their own fonts.
  ClickOn(p.separationTraining(), "Bild1");
  QCOMPARE(p.syllableCarpet()->font().family(), QStringLiteral("MS Sans Serif"));
  QVERIFY(h.dialogs.unexpected.isEmpty());
}

QTEST_MAIN(BoardsWiringTest)
#include "test_boardswiring.moc"
