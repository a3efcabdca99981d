// The stand-ins for the font names the windows ask for: each name reaches a face of its width and
// style, and the texts the windows lay out for those names fit their labels.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

#include "support/testsupport.h"
#include "ui/exercises/carpet/syllablecarpet.h"
#include "ui/exercises/glance/glancetraining.h"
#include "ui/exercises/memory/syllablememory.h"
#include "ui/exercises/search/searchtraining.h"
#include "ui/exercises/separation/separationtraining.h"
#include "ui/fonts/fontswindow.h"
#include "ui/info/infowindow.h"
#include "ui/kit/platform/fontsubstitutes.h"
#include "ui/kit/programwindow.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"
#include "ui/wordlist/wordlistwindow.h"

using namespace tbx;

namespace {

// The lines of a label that does not wrap, each of which must fit its width.
QStringList Lines(const QLabel* label) { return label->text().split(QLatin1Char('\n')); }

// Empty when every line of `label` fits inside it, else what is cut off.
QString Clipped(const QLabel* label) {
  const QFontMetrics fm(label->font());
  const QRect room = label->contentsRect();
  const QStringList lines = Lines(label);
  for (const QString& line : lines) {
    const int need = fm.horizontalAdvance(line);
    if (need > room.width()) {
      return QStringLiteral("%1: \"%2\" needs %3 px, has %4 (%5)")
          .arg(label->objectName(), line)
          .arg(need)
          .arg(room.width())
          .arg(QFontInfo(label->font()).family());
    }
  }
  const int height = int(lines.size()) * fm.lineSpacing();
  if (height > room.height() + 1) {
    return QStringLiteral("%1: %2 lines need %3 px, has %4 (%5)")
        .arg(label->objectName())
        .arg(lines.size())
        .arg(height)
        .arg(room.height())
        .arg(QFontInfo(label->font()).family());
  }
  return QString();
}

// Every window of the program, as a user first opens it.
QList<ProgramWindow*> Windows(Program& p) {
  return {p.mainWindow(),     p.wordListWindow(),     p.searchTraining(),
          p.glanceTraining(), p.separationTraining(), p.syllableCarpet(),
          p.syllableMemory(), p.fontsWindow(),        p.infoWindow()};
}

}  // namespace

class FontSubstitutesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void nameReachesStandIn_data();
  void nameReachesStandIn();
  void statisticsLineFitsWordListWindow();
  void labelsOfEveryWindowFitTheirTexts();
};

void FontSubstitutesTest::initTestCase() {
  // The Program installs the stand-ins; a test that asks for fonts before building one must too.
  InstallFontSubstitutes();
}

void FontSubstitutesTest::nameReachesStandIn_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<QString>("standIn");
  QTest::addColumn<bool>("fixedPitch");
  QTest::addColumn<bool>("serif");
  QTest::newRow("dialog font") << "MS Sans Serif"
                               << "DejaVu Sans Condensed" << false << false;
  QTest::newRow("Arial") << "Arial"
                         << "Liberation Sans" << false << false;
  QTest::newRow("Comic, upright") << "Comic Sans MS"
                                  << "Comic Neue" << false << false;
  QTest::newRow("Courier, fixed") << "Courier New"
                                  << "Liberation Mono" << true << false;
  QTest::newRow("Times, serif") << "Times New Roman"
                                << "Liberation Serif" << false << true;
  QTest::newRow("Verdana") << "Verdana"
                           << "DejaVu Sans" << false << false;
}

void FontSubstitutesTest::nameReachesStandIn() {
  QFETCH(QString, family);
  QFETCH(QString, standIn);
  QFETCH(bool, fixedPitch);
  QFETCH(bool, serif);
  if (QFontDatabase::families().contains(family)) QSKIP("the font itself is installed");
  QVERIFY2(QFontDatabase::families().contains(standIn),
           qPrintable(standIn + QStringLiteral(" is missing: run scripts/setup.sh")));
  QVERIFY(QFont::substitutes(family).contains(standIn, Qt::CaseInsensitive));

  QFont f(family);
  f.setPointSizeF(kWindowFontPoints);
  const QFontInfo info(f);
  QCOMPARE(info.family(), standIn);
  QVERIFY2(!info.italic(), "a slanted face stands in for an upright name");
  QCOMPARE(info.style(), QFont::StyleNormal);
  QCOMPARE(info.fixedPitch(), fixedPitch);
  // A serif name keeps its serifs and a sans name stays sans: Liberation Serif is the only serif
  // stand-in.
  QCOMPARE(info.family().contains(QLatin1String("Serif")), serif);
}

void FontSubstitutesTest::statisticsLineFitsWordListWindow() {
  test::Harness h;
  h.dialogs.autoOk = true;  // the start-up reports the files it had to create
  Program& p = h.Start();
  WordListWindow* form2 = p.wordListWindow();
  p.OpenSecondaryWindow(form2);
  auto* label = test::Find<QLabel>(form2, "Bezeichnung12");
  QVERIFY(label);
  // The built-in words give the longest statistics line the window shows as first opened.
  QVERIFY2(label->text().contains(QStringLiteral("mit Selbstlautanfang")),
           qPrintable(label->text()));
  QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("DejaVu Sans Condensed"));
  const QString clipped = Clipped(label);
  QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
}

void FontSubstitutesTest::labelsOfEveryWindowFitTheirTexts() {
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  QStringList clipped;
  for (ProgramWindow* w : Windows(p)) {
    if (w == p.infoWindow()) {
      p.ShowOnTop(w);
    } else if (w != p.mainWindow()) {
      p.OpenSecondaryWindow(w);
    }
    for (const QLabel* label : w->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
      const QString c = Clipped(label);
      if (!c.isEmpty()) clipped << w->objectName() + QLatin1Char(' ') + c;
    }
    if (w != p.mainWindow() && w != p.infoWindow()) p.ReturnToMainWindow(w);
  }
  QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(FontSubstitutesTest)
#include "test_fontsubstitutes.moc"
