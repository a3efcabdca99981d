// With every option of the settings on, what belongs to the teacher or counts the answers stays
// out of what the child reads and answers in: the star counter, "Zeit anpassen" and "Ziel nur
// hören" lie outside the target and flash fields, the answer grids, the cards and the carpet;
// the child's name keeps its line; and every control lies inside its window. Also run at twice
// the scale.
#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QtTest>

#include "data/carpet.h"
#include "data/preferences/preferences.h"
#include "data/preferences/readingoptions.h"
#include "data/speech/speechoptions.h"
#include "support/soundcheck.h"
#include "support/testsupport.h"
#include "ui/exercises/carpet/syllablecarpet.h"
#include "ui/exercises/glance/glancetraining.h"
#include "ui/exercises/memory/syllablememory.h"
#include "ui/exercises/search/searchtraining.h"
#include "ui/exercises/separation/separationtraining.h"
#include "ui/feedback/answerfeedback.h"
#include "ui/kit/twips.h"
#include "ui/program.h"
#include "ui/speech/programspeech.h"

using namespace tbx;

namespace {

struct Fixture {
  test::FakeAudioOutput output;  // outlives the program that plays on it
  test::Harness h;
  Fixture() {
    h.dialogs.autoOk = true;
    h.Build();
    h.program->speech().UseOutput(&output);
    Preferences& p = h.program->preferences();
    // Every switch of "Einstellungen" on.
    p.SetMarking(SyllableMarking::Arcs);
    p.SetLayout(WorksheetLayout::Children);
    p.SetValue(Preferences::kRestoreFont, true);
    for (const QString& key : {kSpeechEnabled, kSpeechSyllables, kSpeechGlanceFeedback,
                               kSpeechMemoryCards, kSpeechFeedbackMode, kSpeechSearchListening})
      p.SetValue(key, true);
    p.SetValue(kReadingLetterSpacing, kMaxExtraLetterSpacing);
    p.SetValue(kReadingFont, ReadingFontName(ReadingFont::OpenDyslexic));
    p.SetValue(kReadingLightBackground, true);
    h.Start();
    h.dialogs.Clear();
    h.program->data().series.FillPools(PoolSource::AllLetters);
  }
};

// Where the ink of a label's text lies, from its alignment and its font, in its parent.
QRect TextArea(const QLabel* label) {
  const QFontMetrics fm(label->font());
  const QRect box = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                        QSize(fm.horizontalAdvance(label->text()), fm.height()),
                                        label->contentsRect());
  return box.translated(label->pos());
}

QRect Geometry(QWidget* w, const char* name) {
  auto* child = test::Find<QWidget>(w, name);
  return child ? child->geometry() : QRect();
}

// The rectangle spanned by the named controls: an answer grid, a board of cards.
QRect Spanned(QWidget* w, const QString& prefix, int first, int last) {
  QRect r;
  for (int k = first; k <= last; ++k)
    r = r.united(w->findChild<QWidget*>(prefix + QString::number(k))->geometry());
  return r;
}

}  // namespace

class ChildFieldTest : public QObject {
  Q_OBJECT
 private slots:
  void teachersThingsStayOutOfTheChildsField_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("search") << "search";
    QTest::newRow("glance") << "glance";
    QTest::newRow("separation") << "separation";
    QTest::newRow("carpet") << "carpet";
    QTest::newRow("memory") << "memory";
  }
  void teachersThingsStayOutOfTheChildsField() {
    QFETCH(QString, window);
    Fixture f;
    Program& p = *f.h.program;
    ProgramWindow* w = nullptr;
    QList<QRect> childs;     // what the child reads and answers in
    QList<QWidget*> others;  // counters and teacher's controls
    if (window == "search") {
      SearchTraining* s = p.searchTraining();
      w = s;
      p.OpenSecondaryWindow(w);
      QTest::mouseClick(s->Bild3, Qt::LeftButton);
      childs << Geometry(w, "Figur3") << Spanned(w, "Bezeichnung", 1, 10);
      others << test::Find<QWidget>(w, "Hoeren1");
    } else if (window == "glance") {
      GlanceTraining* g = p.glanceTraining();
      w = g;
      g->ZeitAnpassen->setChecked(true);
      p.OpenSecondaryWindow(w);
      QTest::mouseClick(g->Bild2, Qt::LeftButton);
      childs << Geometry(w, "Figur3") << Spanned(w, "Bezeichnung", 4, 13);
      others << g->ZeitAnpassen;
      // The check box sits at the free end of the instruction line, clear of its text.
      QVERIFY(!TextArea(g->Bezeichnung18).intersects(g->ZeitAnpassen->geometry()));
    } else if (window == "separation") {
      w = p.separationTraining();
      p.OpenSecondaryWindow(w);
      childs << Geometry(w, "Bild2");
    } else if (window == "carpet") {
      w = p.syllableCarpet();
      p.OpenSecondaryWindow(w);
      QRect carpet;
      for (int k = 0; k < CarpetBoard::kCells; ++k) {
        const QRect tw = CarpetBoard::CellRect(k);
        carpet = carpet.united(TwRect(tw.x(), tw.y(), tw.width(), tw.height()));
      }
      childs << carpet << Geometry(w, "Bezeichnung1");
    } else {
      w = p.syllableMemory();
      p.OpenSecondaryWindow(w);
      childs << Spanned(w, "Bezeichnung", 1, 18);
      // The child's name keeps its line, centred between the close and help tiles.
      auto* name = test::Find<QLabel>(w, "Bezeichnung19");
      QCOMPARE(name->geometry(), TwRect(720, 240, 5055, 495));
      QCOMPARE(name->alignment(), Qt::AlignCenter);
      const QRect text = TextArea(name);
      QVERIFY(name->geometry().contains(text));
      QVERIFY(!text.intersects(Geometry(w, "Bild1")));
      QVERIFY(!text.intersects(Geometry(w, "Bild3")));
      childs << text;
    }
    auto* stars = w->findChild<StarCounter*>();
    if (window != "separation") {
      QVERIFY(stars && stars->isVisible());
      others << stars;
    }
    for (QWidget* o : others) {
      QVERIFY(o->isVisible());
      for (const QRect& c : childs)
        QVERIFY2(!o->geometry().intersects(c), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                              .arg(o->objectName())
                                                              .arg(o->x())
                                                              .arg(o->y())
                                                              .arg(o->width())
                                                              .arg(o->height())));
    }
    // The stars share their place with their frame only.
    if (stars) {
      for (QWidget* sibling : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling == stars || !sibling->isVisible() ||
            sibling->objectName() == QLatin1String("Sternband") ||
            sibling->objectName() == QLatin1String("Antwortleuchten"))
          continue;
        QVERIFY2(!sibling->geometry().intersects(stars->geometry()),
                 qPrintable(sibling->objectName()));
      }
    }
    // Nothing is cut off by the window's edge.
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!child->isVisible() || child->isWindow()) continue;
      QVERIFY2(w->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    QVERIFY(f.h.dialogs.unexpected.isEmpty());
  }

  // The band of the stars is there only while feedback is shown in the window: the design's
  // window keeps its size otherwise.
  void theWindowGrowsOnlyWithTheStars_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("widthTw");
    QTest::addColumn<int>("heightTw");
    QTest::newRow("search") << "search" << 9120 << 5295;
    QTest::newRow("glance") << "glance" << 9150 << 5310;
    QTest::newRow("memory") << "memory" << 6495 << 6030;
  }
  void theWindowGrowsOnlyWithTheStars() {
    QFETCH(QString, window);
    QFETCH(int, widthTw);
    QFETCH(int, heightTw);
    Fixture f;
    Program& p = *f.h.program;
    ProgramWindow* w = window == "search"   ? static_cast<ProgramWindow*>(p.searchTraining())
                       : window == "glance" ? static_cast<ProgramWindow*>(p.glanceTraining())
                                            : static_cast<ProgramWindow*>(p.syllableMemory());
    const QSize design(Tw(widthTw), Tw(heightTw));
    QCOMPARE(w->width(), design.width());
    QVERIFY(w->height() > design.height());
    p.preferences().SetValue(kSpeechFeedbackMode, false);
    QCOMPARE(w->size(), design);
    QVERIFY(!w->findChild<StarCounter*>()->isVisible());
  }
};

QTEST_MAIN(ChildFieldTest)
#include "test_childfield.moc"
