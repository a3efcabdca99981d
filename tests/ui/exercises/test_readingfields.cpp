// The reading options on the fields a child reads: with them on, each field shows the chosen
// font, the spread letters and the light background; turned off again, or never chosen, each
// field looks exactly as the window made it.
#include <QLabel>
#include <QtTest>

#include "data/preferences/preferences.h"
#include "data/preferences/readingoptions.h"
#include "support/testsupport.h"
#include "ui/exercises/carpet/syllablecarpet.h"
#include "ui/exercises/glance/glancetraining.h"
#include "ui/exercises/memory/syllablememory.h"
#include "ui/exercises/search/searchtraining.h"
#include "ui/exercises/separation/separationtraining.h"
#include "ui/kit/widgets/readinglook.h"
#include "ui/kit/widgets/shape.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"

using namespace tbx;

namespace {

// What a field shows: its font and the colour behind its text.
struct Look {
  QFont font;
  QColor background;
  QColor text;
  bool operator==(const Look& o) const {
    return font == o.font && font.letterSpacing() == o.font.letterSpacing() &&
           font.letterSpacingType() == o.font.letterSpacingType() && background == o.background &&
           text == o.text;
  }
};

ProgramWindow* Window(Program& p, const QString& name) {
  if (name == "main") return p.mainWindow();
  if (name == "search") return p.searchTraining();
  if (name == "glance") return p.glanceTraining();
  if (name == "separation") return p.separationTraining();
  if (name == "carpet") return p.syllableCarpet();
  return p.syllableMemory();
}

// The carpet's cells are painted: "cell0" and "cell1" stand for an even and an odd one.
Look LookOf(ProgramWindow* w, const QString& field) {
  if (auto* carpet = qobject_cast<SyllableCarpet*>(w)) {
    const int k = field.mid(4).toInt();
    return {carpet->CellFont(k), carpet->CellColour(k), {}};
  }
  auto* widget = w->findChild<QWidget*>(field);
  if (!widget) return {};
  if (auto* shape = qobject_cast<widgets::Shape*>(widget)) return {{}, shape->fill(), {}};
  // The series field takes its colours from a style sheet: what it paints counts.
  const QImage image = widget->grab().toImage();
  return {widget->font(), image.pixelColor(4, 4), widget->palette().color(QPalette::WindowText)};
}

void SetAll(Preferences& p, int spacing, ReadingFont font, bool light) {
  p.SetValue(kReadingLetterSpacing, spacing);
  p.SetValue(kReadingFont, ReadingFontName(font));
  p.SetValue(kReadingLightBackground, light);
}

}  // namespace

class ReadingFieldsTest : public QObject {
  Q_OBJECT
 private slots:
  void optionsReachEveryReadingField_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("fontChanges");  // the series field keeps the font chosen for it
    QTest::addColumn<bool>("spacingShows");
    QTest::addColumn<QColor>("light");  // invalid: the field keeps its colour
    const QColor keeps;
    QTest::newRow("series field") << "main"
                                  << "Bezeichnung1" << false << true << kLightReading;
    QTest::newRow("search target") << "search"
                                   << "Bezeichnung11" << true << true << kLightReading;
    QTest::newRow("search target's field") << "search"
                                           << "Figur3" << false << false << kLightReading;
    QTest::newRow("search candidate") << "search"
                                      << "Bezeichnung7" << true << true << keeps;
    QTest::newRow("glance field") << "glance"
                                  << "Bezeichnung2" << true << true << kLightReading;
    QTest::newRow("glance field's frame") << "glance"
                                          << "Figur3" << false << false << kLightReading;
    QTest::newRow("glance candidate") << "glance"
                                      << "Bezeichnung13" << true << true << keeps;
    QTest::newRow("separation word") << "separation"
                                     << "Bild2" << true << true << kLightReading;
    QTest::newRow("carpet even cell") << "carpet"
                                      << "cell0" << true << true << kLightReading;
    QTest::newRow("carpet odd cell") << "carpet"
                                     << "cell1" << true << true << kLightReadingBlue;
    QTest::newRow("memory card") << "memory"
                                 << "Bezeichnung5" << true << true << keeps;
  }
  void optionsReachEveryReadingField() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(bool, fontChanges);
    QFETCH(bool, spacingShows);
    QFETCH(QColor, light);
    test::Harness h;
    h.dialogs.autoOk = true;
    h.Start();
    h.program->data().series.FillPools(PoolSource::AllLetters);
    Preferences& prefs = h.program->preferences();
    ProgramWindow* w = Window(*h.program, window);
    if (window != "main") h.program->OpenSecondaryWindow(w);
    const Look design = LookOf(w, field);
    QVERIFY(design.background.isValid());

    for (ReadingFont font : {ReadingFont::OpenDyslexic, ReadingFont::Andika}) {
      SetAll(prefs, 50, font, true);
      const Look on = LookOf(w, field);
      if (fontChanges) QCOMPARE(on.font.family(), ReadingFontFamily(font));
      if (!fontChanges && spacingShows) QCOMPARE(on.font.family(), design.font.family());
      if (spacingShows) {
        // Half an average letter after every letter, whatever the letter.
        QCOMPARE(on.font.letterSpacingType(), QFont::AbsoluteSpacing);
        QFont plain = on.font;
        plain.setLetterSpacing(QFont::AbsoluteSpacing, 0.0);
        QVERIFY(on.font.letterSpacing() > 0.3 * QFontMetricsF(plain).averageCharWidth());
      }
      QCOMPARE(on.background, light.isValid() ? light : design.background);
    }
    // Dark text stays; only a text too light for the cream is darkened.
    if (field == "Bezeichnung11") QCOMPARE(LookOf(w, field).text, kLightReadingRed);

    SetAll(prefs, 0, ReadingFont::Design, false);
    const Look off = LookOf(w, field);
    QCOMPARE(off.background, design.background);
    QCOMPARE(off.text, design.text);
    if (window != "main") QVERIFY(off == design);
    // The series field may carry its spacing at the neutral 100 %, which draws the same.
    QCOMPARE(off.font.family(), design.font.family());
    QCOMPARE(off.font.pointSizeF(), design.font.pointSizeF());
    QVERIFY(h.dialogs.unexpected.isEmpty());
  }

  // Letters spread or drawn wider may not leave their field: the font shrinks to fit.
  void wideLettersStayInTheirField() {
    test::Harness h;
    h.dialogs.autoOk = true;
    h.Start();
    h.program->data().series.FillPools(PoolSource::AllLetters);
    SetAll(h.program->preferences(), 50, ReadingFont::OpenDyslexic, true);
    SearchTraining* w = h.program->searchTraining();
    h.program->OpenSecondaryWindow(w);
    w->HBildlauf1->setValue(w->HBildlauf1->maximum());
    QTest::mouseClick(w->Bild3, Qt::LeftButton);
    for (const char* name : {"Bezeichnung1", "Bezeichnung5", "Bezeichnung10", "Bezeichnung11"}) {
      auto* label = test::Find<QLabel>(w, name);
      QVERIFY(!label->text().isEmpty());
      const QFontMetricsF fm(label->font());
      QVERIFY2(fm.horizontalAdvance(label->text()) <= label->contentsRect().width(),
               qPrintable(QStringLiteral("%1: %2 in %3 pixels")
                              .arg(name, label->text())
                              .arg(label->contentsRect().width())));
      QCOMPARE(label->font().family(), QStringLiteral("OpenDyslexic"));
    }
  }
};

QTEST_MAIN(ReadingFieldsTest)
#include "test_readingfields.moc"
