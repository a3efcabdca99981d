// Every exercise played by keys alone, as a child without a mouse plays it: arrow keys or Tab to
// move, Enter or Space to answer, Esc to leave; the focus mark shows only once a key was used;
// and what a screen reader reads of the windows.
#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

#include "data/syllableengine.h"
#include "support/testsupport.h"
#include "ui/exercises/carpet/carpetfield.h"
#include "ui/exercises/carpet/syllablecarpet.h"
#include "ui/exercises/glance/glancetraining.h"
#include "ui/exercises/memory/syllablememory.h"
#include "ui/exercises/search/searchtraining.h"
#include "ui/exercises/separation/separationtraining.h"
#include "ui/exercises/separation/wordbox.h"
#include "ui/kit/widgets/keyboardfocus.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"

using namespace tbx;

namespace {

struct Fixture {
  test::Harness h;
  Fixture() {
    h.dir.Write("TBXSILBE.LST", test::Cp1252Lines({"Ba-na-ne", "Au-to-mat", "Ro-se", "Ti-ger"}));
    h.dialogs.autoOk = true;
    h.Start();
    h.dialogs.Clear();
    h.program->data().series.FillPools(PoolSource::AllLetters);
  }
  Program& p() { return *h.program; }
  ProgramWindow* Open(ProgramWindow* w) {
    p().OpenSecondaryWindow(w);
    if (!QTest::qWaitForWindowActive(w)) qWarning("the window did not become active");
    return w;
  }
};

// A key as the toolkit delivers it: to the control with the focus, and from there up.
void Press(QWidget* window, int key) {
  QWidget* to = window->focusWidget() ? window->focusWidget() : window;
  QTest::keyClick(to, Qt::Key(key));
}

// Tab until the focus stands on `wanted`; false when it never comes.
bool TabTo(QWidget* window, const std::function<bool(QWidget*)>& wanted) {
  for (int k = 0; k < 60; ++k) {
    if (window->focusWidget() && wanted(window->focusWidget())) return true;
    Press(window, Qt::Key_Tab);
  }
  return false;
}

// The answer field of a timed training showing `text`.
std::function<bool(QWidget*)> FieldShowing(const QString& text) {
  return [text](QWidget* w) {
    auto* tile = qobject_cast<widgets::Tile*>(w);
    return tile && tile->objectName().startsWith(QLatin1String("Bezeichnung")) &&
           tile->text() == text;
  };
}

// Arrow keys from one carpet cell to another: cell k stands in column k / 5, row k % 5.
void WalkCarpet(QWidget* w, CarpetField* field, int to) {
  while (field->focusedCell() / 5 != to / 5)
    Press(w, field->focusedCell() / 5 < to / 5 ? Qt::Key_Right : Qt::Key_Left);
  while (field->focusedCell() % 5 != to % 5)
    Press(w, field->focusedCell() % 5 < to % 5 ? Qt::Key_Down : Qt::Key_Up);
}

QString Name(QObject* o) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
  return a ? a->text(QAccessible::Name) : QString();
}

bool Interactive(QAccessible::Role r) {
  switch (r) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Cell:
    case QAccessible::PageTab:
    case QAccessible::EditableText:
    case QAccessible::Table: return true;
    default: return false;
  }
}

// Every shown interactive element below `a` without a name, as "role at path".
void Unnamed(QAccessibleInterface* a, const QString& path, QStringList* out) {
  if (!a || !a->isValid() || a->state().invisible) return;
  if (Interactive(a->role()) && a->text(QAccessible::Name).trimmed().isEmpty())
    out->append(QStringLiteral("%1 (role %2)").arg(path).arg(int(a->role())));
  for (int i = 0; i < a->childCount(); ++i) {
    QAccessibleInterface* c = a->child(i);
    const QString name = c && c->object() ? c->object()->objectName() : QString::number(i);
    Unnamed(c, path + QLatin1Char('/') + name, out);
  }
}

}  // namespace

class KeyboardPlayTest : public QObject {
  Q_OBJECT
 private slots:
  void searchByKeys();
  void glanceByKeys();
  void separationByKeys();
  void carpetByKeys();
  void memoryByKeys();
  void escLeaves_data();
  void escLeaves();
  void everyControlHasAName_data();
  void everyControlHasAName();
};

void KeyboardPlayTest::searchByKeys() {
  Fixture f;
  SearchTraining* w = f.p().searchTraining();
  f.Open(w);
  // The keys start on the syllables' start tile; nothing is marked before a key was used.
  QCOMPARE(w->focusWidget(), w->Bild3);
  QVERIFY(!widgets::ShowsFocusMark(w->Bild3));
  const QImage before = w->Bild3->grab().toImage();
  Press(w, Qt::Key_Space);
  QVERIFY(w->session().mode() == ExerciseMode::Syllables);
  QVERIFY(widgets::ShowsFocusMark(w->Bild3));
  QVERIFY(w->Bild3->grab().toImage() != before);
  // Down from the tiles lands in the answers.
  Press(w, Qt::Key_Down);
  QVERIFY(w->focusWidget()->objectName().startsWith(QLatin1String("Bezeichnung")));
  QVERIFY(TabTo(w, FieldShowing(w->session().target())));
  Press(w, Qt::Key_Return);
  QCOMPARE(w->session().right(), 1);
  QCOMPARE(w->session().wrong(), 0);
}

void KeyboardPlayTest::glanceByKeys() {
  Fixture f;
  GlanceTraining* w = f.p().glanceTraining();
  f.Open(w);
  QCOMPARE(w->focusWidget(), w->Bild2);
  Press(w, Qt::Key_Return);
  const QString target = w->session().target();
  QVERIFY(!target.isEmpty());
  QVERIFY(TabTo(w, FieldShowing(target)));
  Press(w, Qt::Key_Space);
  QCOMPARE(w->session().right(), 1);
}

void KeyboardPlayTest::separationByKeys() {
  Fixture f;
  SeparationTraining* w = f.p().separationTraining();
  f.Open(w);
  auto* box = test::Find<WordBox>(w, "Bild2");
  QCOMPARE(w->focusWidget(), box);
  const QString solution = w->board().solution();
  QString letters = solution;
  letters.remove(QLatin1Char('-'));
  QCOMPARE(box->partCount(), letters.size() - 1);
  QCOMPARE(box->partName(1), QStringLiteral("Trennstelle nach ") + letters.left(2));
  // Each hyphen of the solution: Right to its gap, Enter to cut.
  int gap = 0;
  int letter = 0;
  for (QChar c : solution) {
    if (c == QLatin1Char('-')) {
      const int wanted = letter - 1;
      while (gap < wanted) {
        Press(w, Qt::Key_Right);
        ++gap;
      }
      QCOMPARE(box->focusedGap(), wanted);
      Press(w, Qt::Key_Return);
      QVERIFY(box->partChecked(wanted));
      continue;
    }
    ++letter;
  }
  QVERIFY(w->board().IsSolved());
  QCOMPARE(w->board().points(), int(solution.count(QLatin1Char('-'))));
  QCOMPARE(w->board().minusPoints(), 0);
  // Enter once more goes on to the next word, as the bar below does.
  QVERIFY(w->continueFlag());
  Press(w, Qt::Key_Return);
  QVERIFY(!w->continueFlag());
  QVERIFY(!w->board().IsSolved());
}

void KeyboardPlayTest::carpetByKeys() {
  Fixture f;
  SyllableCarpet* w = f.p().syllableCarpet();
  QSignalSpy answered(w, &ExerciseWindow::turnAnswered);
  f.Open(w);
  auto* field = test::Find<CarpetField>(w, "Teppichfelder");
  QCOMPARE(w->focusWidget(), field);
  // The mark stands on the cell the keys are on, and only once a key was used.
  const auto markedCorner = [w, field] {
    const QRect cell = field->partRect(field->focusedCell()).translated(field->pos());
    const QImage shot = w->grab().toImage();
    return shot.pixelColor(cell.topLeft() + QPoint(1, cell.height() / 2)) == QColor(Qt::black) &&
           shot.pixelColor(cell.topLeft() + QPoint(4, cell.height() / 2)) == QColor(0xff, 0xd8, 0);
  };
  QVERIFY(!markedCorner());
  Press(w, Qt::Key_Down);
  QCOMPARE(field->focusedCell(), 1);
  QVERIFY(markedCorner());
  const QStringList syllables = w->board().targetSyllables();
  QVERIFY(!syllables.isEmpty());
  for (const QString& s : syllables) {
    int cell = -1;
    for (int k = 0; k < CarpetBoard::kCells && cell < 0; ++k)
      if (w->board().cells().at(k) == s && !w->board().IsMarked(k)) cell = k;
    WalkCarpet(w, field, cell);
    QCOMPARE(field->focusedCell(), cell);
    QCOMPARE(field->partName(cell).left(6 + s.size()), QStringLiteral("Silbe ") + s);
    Press(w, Qt::Key_Space);
  }
  QCOMPARE(answered.count(), syllables.size());
  for (const QVariantList& turn : answered) QVERIFY(turn.at(0).value<records::Turn>().right);
  // Solved: the box was answered and the next word lies on the carpet.
  QVERIFY(!w->board().targetSyllables().isEmpty());
  // The arrow at the carpet's top edge leaves it for the tiles above.
  WalkCarpet(w, field, 0);
  Press(w, Qt::Key_Up);
  QVERIFY(w->focusWidget() != field);
}

void KeyboardPlayTest::memoryByKeys() {
  Fixture f;
  SyllableMemory* w = f.p().syllableMemory();
  f.Open(w);
  QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("Bezeichnung1"));
  QCOMPARE(Name(w->focusWidget()), QStringLiteral("Karte 1, verdeckt"));
  // The partner of card 1, found by the cards' syllables; reached by arrows over the grid of
  // three columns of six.
  int partner = 2;
  while (w->board().syllable(partner) != w->board().syllable(1)) ++partner;
  Press(w, Qt::Key_Return);
  QCOMPARE(Name(w->focusWidget()),
           QStringLiteral("Karte 1, aufgedeckt: Silbe ") + w->board().syllable(1));
  for (int c = 0; c < (partner - 1) / 6; ++c) Press(w, Qt::Key_Right);
  for (int r = 0; r < (partner - 1) % 6; ++r) Press(w, Qt::Key_Down);
  QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("Bezeichnung%1").arg(partner));
  Press(w, Qt::Key_Space);
  QVERIFY(w->board().IsFound(1));
  QVERIFY(w->board().IsFound(partner));
  QVERIFY(Name(w->focusWidget()).contains(QStringLiteral("gefunden")));
}

void KeyboardPlayTest::escLeaves_data() {
  QTest::addColumn<int>("exercise");
  QTest::newRow("search") << 0;
  QTest::newRow("glance") << 1;
  QTest::newRow("separation") << 2;
  QTest::newRow("carpet") << 3;
  QTest::newRow("memory") << 4;
}

namespace {
ProgramWindow* Exercise(Program& p, int k) {
  switch (k) {
    case 0: return p.searchTraining();
    case 1: return p.glanceTraining();
    case 2: return p.separationTraining();
    case 3: return p.syllableCarpet();
    default: return p.syllableMemory();
  }
}
}  // namespace

void KeyboardPlayTest::escLeaves() {
  QFETCH(int, exercise);
  Fixture f;
  ProgramWindow* w = f.Open(Exercise(f.p(), exercise));
  // Leaving from a control that is not the start, as a child would after playing.
  Press(w, Qt::Key_Tab);
  Press(w, Qt::Key_Escape);
  QVERIFY(!w->isVisible());
  QVERIFY(f.p().mainWindow()->isVisible());
}

void KeyboardPlayTest::everyControlHasAName_data() { escLeaves_data(); }

void KeyboardPlayTest::everyControlHasAName() {
  QFETCH(int, exercise);
  Fixture f;
  ProgramWindow* w = f.Open(Exercise(f.p(), exercise));
  QStringList unnamed;
  Unnamed(QAccessible::queryAccessibleInterface(w), w->objectName(), &unnamed);
  QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

QTEST_MAIN(KeyboardPlayTest)
#include "test_keyboardplay.moc"
