// Syllable marks a child can read: arcs below each syllable's real ink and inside their field, on
// screen and on paper, and colour pairs readable on every background the program draws them on.
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "support/datasupport.h"
#include "support/pdftools.h"
#include "ui/exercises/separation/wordbox.h"
#include "ui/kit/widgets/markingcolours.h"
#include "ui/kit/widgets/syllabletext.h"
#include "ui/kit/worksheet/worksheet.h"

using namespace tbx;

namespace {

// Words whose descenders and tails reach far below the line, next to ones that stay above it.
const QStringList kTrickyWords{"Xip", "Qiw", "Güy", "Löq", "Quüj", "Hüqu", "Ba-na-ne", "Pa-py"};

bool Dark(QRgb c) { return qGray(c) < 160; }

struct Drawn {
  QImage image;
  QList<SyllableBox> boxes;
};

Drawn Draw(const SyllableText& text, SyllableMarking marking, const QFont& font, qreal dpr,
           const QSizeF& size, const QRectF& rect, Qt::Alignment alignment, bool wrap = false) {
  QImage image((size * dpr).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(font);
  MarkingStyle style;
  style.marking = marking;
  // "Off" here is the same pieces drawn without marks: colours that are both the text's black.
  if (marking == SyllableMarking::Off) {
    style.marking = SyllableMarking::Colours;
    style.first = style.second = Qt::black;
  }
  Drawn d;
  d.boxes = PaintSyllableText(p, rect, alignment, wrap, text, style, Qt::black);
  p.end();
  d.image = image;
  return d;
}

// Device pixels of the glyphs (drawn without marks) that lie inside the arc's stroke box: ink the
// arc would cross. The box is taken a device pixel smaller, for the anti-aliased fringe.
int InkUnderArc(const QImage& plain, const QRectF& arc, qreal dpr) {
  int n = 0;
  const QRect r =
      QRectF(arc.topLeft() * dpr, arc.size() * dpr).toAlignedRect().adjusted(1, 1, -1, -1);
  for (int y = std::max(0, r.top()); y <= std::min(plain.height() - 1, r.bottom()); ++y)
    for (int x = std::max(0, r.left()); x <= std::min(plain.width() - 1, r.right()); ++x)
      n += Dark(plain.pixel(x, y));
  return n;
}

// Pixels that the marks added and that lie outside every reported arc: an arc drawn elsewhere
// than its geometry says.
int MarksOutsideArcs(const QImage& plain, const QImage& marked, const QList<SyllableBox>& boxes,
                     qreal dpr) {
  int n = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      if (std::abs(qGray(plain.pixel(x, y)) - qGray(marked.pixel(x, y))) < 100) continue;
      const QPointF at((x + 0.5) / dpr, (y + 0.5) / dpr);
      bool inside = false;
      for (const SyllableBox& b : boxes) inside |= b.arc.adjusted(-1, -1, 1, 1).contains(at);
      n += !inside;
    }
  return n;
}

// In each column where marks were added, the lowest ink of the unmarked page must stay above the
// highest added mark near that column (within a few columns, so that a descender that the arc
// would pass through is seen too). Counts the columns where it does not.
int CrossedColumns(const QImage& plain, const QImage& marked, int band) {
  const int w = plain.width();
  const int h = plain.height();
  int crossed = 0;
  std::vector<int> top(static_cast<std::size_t>(w), -1);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      if (std::abs(qGray(plain.pixel(x, y)) - qGray(marked.pixel(x, y))) > 100) {
        top[static_cast<std::size_t>(x)] = y;
        break;
      }
  for (int x = 0; x < w; ++x) {
    int arcTop = -1;
    for (int dx = -3; dx <= 3; ++dx) {
      const int c = x + dx;
      if (c < 0 || c >= w || top[static_cast<std::size_t>(c)] < 0) continue;
      const int t = top[static_cast<std::size_t>(c)];
      if (arcTop < 0 || t < arcTop) arcTop = t;
    }
    if (arcTop < 0) continue;
    bool ink = false;
    for (int y = arcTop; y < std::min(h, arcTop + band); ++y) ink |= Dark(plain.pixel(x, y));
    crossed += ink;
  }
  return crossed;
}

QFont Font(const QString& family, int points, bool bold = false) {
  QFont f(family);
  f.setPointSize(points);
  f.setBold(bold);
  return f;
}

}  // namespace

class SyllableMarksTest : public QObject {
  Q_OBJECT
 private slots:
  void contrastFigures();
  void pairsOnEveryBackground_data();
  void pairsOnEveryBackground();
  void arcsRunBelowTheSyllablesInk_data();
  void arcsRunBelowTheSyllablesInk();
  void arcsStayInsideTheirField_data();
  void arcsStayInsideTheirField();
  void wordBoxArcsBelowInkAndInsideTheBox();
  void cardArcStaysOnTheCard_data();
  void cardArcStaysOnTheCard();
  void answerFieldShowsTheWordsSyllables_data();
  void answerFieldShowsTheWordsSyllables();
  void sheetArcsCrossNoInk_data();
  void sheetArcsCrossNoInk();
};

void SyllableMarksTest::contrastFigures() {
  // Figures the guidelines give: black on white 21:1, pure red on white 4:1.
  QCOMPARE(qRound(ContrastRatio(Qt::black, Qt::white)), 21);
  QVERIFY(qAbs(ContrastRatio(QColor(255, 0, 0), Qt::white) - 4.0) < 0.01);
  QVERIFY(qAbs(ContrastRatio(QColor(255, 0, 0), QColor(0, 255, 255)) - 3.19) < 0.01);
  // Red and green look alike without green-sensitive cones; red and blue do not.
  QVERIFY(ColourDifference(SimulateDeuteranopia(QColor(200, 0, 0)),
                           SimulateDeuteranopia(QColor(0, 136, 0))) < 10);
  QVERIFY(ColourDifference(SimulateDeuteranopia(Qt::red), SimulateDeuteranopia(Qt::blue)) > 100);
  // A colour that reads already is left alone; one that does not is only as dark as needed.
  QCOMPARE(ReadableOn(QColor(0, 0, 128), Qt::white), QColor(0, 0, 128));
  const QColor red = ReadableOn(QColor(255, 0, 0), Qt::white);
  QVERIFY(ContrastRatio(red, Qt::white) >= kMarkingMinContrast);
  QVERIFY(ContrastRatio(red, Qt::white) < kMarkingMinContrast + 0.1);
  QCOMPARE(red.green(), 0);
  QCOMPARE(red.blue(), 0);
}

void SyllableMarksTest::pairsOnEveryBackground_data() {
  QTest::addColumn<QColor>("first");
  QTest::addColumn<QColor>("second");
  QTest::addColumn<QColor>("background");
  const QList<std::pair<const char*, QColor>> backgrounds{
      {"main window cyan", QColor(0, 255, 255)}, {"search pale yellow", QColor(255, 255, 224)},
      {"glance green", QColor(0, 255, 0)},       {"white paper", QColor(Qt::white)},
      {"light grey", QColor(224, 224, 224)},     {"light cream", QColor(250, 246, 232)},
      {"light blue", QColor(225, 240, 255)},     {"carpet red", QColor(255, 0, 0)},
      {"selected row", QColor(48, 140, 198)},    {"dark field", QColor(0, 0, 128)}};
  const QList<std::tuple<const char*, QColor, QColor>> pairs{
      {"blue and red", QColor(0, 0, 255), QColor(255, 0, 0)},
      {"green and red", QColor(0, 160, 0), QColor(220, 0, 0)},
      {"orange and green", QColor(255, 128, 0), QColor(0, 200, 0)},
      {"yellow and light blue", QColor(255, 255, 0), QColor(128, 200, 255)},
      {"one colour twice", QColor(0, 0, 200), QColor(0, 0, 200)}};
  for (const auto& [bgName, bg] : backgrounds)
    for (const auto& [pairName, a, b] : pairs)
      QTest::addRow("%s on %s", pairName, bgName) << a << b << bg;
}

void SyllableMarksTest::pairsOnEveryBackground() {
  QFETCH(QColor, first);
  QFETCH(QColor, second);
  QFETCH(QColor, background);
  // The fields of the program are light enough to draw on; a middle tone gets a light plate.
  const QColor ground = MarkingGround(background);
  if (ContrastRatio(Qt::black, background) > 10) QCOMPARE(ground, background);
  background = ground;
  const auto [a, b] = MarkingPairOn(first, second, background);
  QVERIFY2(
      ContrastRatio(a, background) >= kMarkingMinContrast,
      qPrintable(QStringLiteral("first %1: %2").arg(a.name()).arg(ContrastRatio(a, background))));
  QVERIFY2(
      ContrastRatio(b, background) >= kMarkingMinContrast,
      qPrintable(QStringLiteral("second %1: %2").arg(b.name()).arg(ContrastRatio(b, background))));
  QVERIFY2(ColourDifference(a, b) >= kMarkingMinDifference, qPrintable(a.name() + b.name()));
  QVERIFY2(
      ColourDifference(SimulateDeuteranopia(a), SimulateDeuteranopia(b)) >= kMarkingMinDifference,
      qPrintable(a.name() + b.name()));
  // Hue is kept: darkening never turns a red into another colour.
  if (a != first && first.hsvSaturation() > 100 && a.hsvSaturation() > 100)
    QVERIFY(qAbs(a.hsvHue() - first.hsvHue()) <= 6 || qAbs(a.hsvHue() - first.hsvHue()) >= 354);
  // What the settings say: a pair that reads as chosen is drawn as chosen.
  QCOMPARE(PairReadableAsChosen(first, second, background), a == first && b == second);
}

void SyllableMarksTest::arcsRunBelowTheSyllablesInk_data() {
  QTest::addColumn<QFont>("font");
  QTest::addColumn<qreal>("dpr");
  for (const char* family : {"Courier New", "MS Sans Serif", "Arial", "Andika", "OpenDyslexic"})
    for (const int size : {10, 24, 48})
      for (const qreal dpr : {1.0, 2.0})
        QTest::addRow("%s %d pt %gx", family, size, dpr) << Font(family, size) << dpr;
  QTest::newRow("Courier New bold 32 pt spaced") << [] {
    QFont f = Font("Courier New", 32, true);
    f.setLetterSpacing(QFont::PercentageSpacing, 150);
    return f;
  }() << 1.0;
}

void SyllableMarksTest::arcsRunBelowTheSyllablesInk() {
  QFETCH(QFont, font);
  QFETCH(qreal, dpr);
  const QFontMetricsF fm(font);
  for (const QString& word : kTrickyWords) {
    const SyllableText text = SyllableText::FromHyphenated(word);
    const QSizeF size(fm.horizontalAdvance(text.text) + 40, fm.lineSpacing() * 3);
    const QRectF rect(20, 10, size.width() - 40, size.height() - 20);
    const Drawn plain = Draw(text, SyllableMarking::Off, font, dpr, size, rect, Qt::AlignTop);
    const Drawn marked = Draw(text, SyllableMarking::Arcs, font, dpr, size, rect, Qt::AlignTop);
    QCOMPARE(marked.boxes.size(), text.syllables.size());
    for (const SyllableBox& box : marked.boxes) {
      const QString what = QStringLiteral("%1, syllable %2").arg(word).arg(box.index);
      QVERIFY2(!box.arc.isEmpty(), qPrintable(what));
      // The outline's lowest point is above the arc, and so is every pixel of the glyphs.
      QVERIFY2(box.arc.top() > box.ink.bottom(), qPrintable(what));
      QVERIFY2(InkUnderArc(plain.image, box.arc, dpr) == 0, qPrintable(what));
      QVERIFY2(box.arc.left() >= box.glyphs.left() && box.arc.right() <= box.glyphs.right() + 1,
               qPrintable(what));
    }
    QCOMPARE(MarksOutsideArcs(plain.image, marked.image, marked.boxes, dpr), 0);
    // The arcs hug their own syllable: not deeper than the font's descent plus the arc itself.
    for (const SyllableBox& box : marked.boxes)
      QVERIFY(box.arc.top() - box.ink.bottom() < fm.height() * 0.12 + 2);
  }
}

void SyllableMarksTest::arcsStayInsideTheirField_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<int>("points");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<QSizeF>("field");
  QTest::addColumn<bool>("wrap");
  const QList<std::tuple<const char*, const char*, int, bool, QSizeF, bool>> fields{
      {"main window series", "Courier New", 24, false, QSizeF(607, 215), true},
      {"search target above the time bar", "MS Sans Serif", 24, false, QSizeF(545, 46), false},
      {"glance target", "MS Sans Serif", 24, false, QSizeF(529, 41), false},
      {"memory card", "MS Sans Serif", 24, true, QSizeF(127, 39), false},
      {"settings sample", "Courier New", 24, false, QSizeF(300, 62), false}};
  for (const auto& [name, family, points, bold, field, wrap] : fields)
    for (const char* other : {"", "Andika", "OpenDyslexic"})
      QTest::addRow("%s%s%s", name, *other ? " in " : "", other)
          << QString::fromLatin1(*other ? other : family) << points << bold << field << wrap;
}

void SyllableMarksTest::arcsStayInsideTheirField() {
  QFETCH(QString, family);
  QFETCH(int, points);
  QFETCH(bool, bold);
  QFETCH(QSizeF, field);
  QFETCH(bool, wrap);
  const QFont font = Font(family, points, bold);
  for (const qreal dpr : {1.0, 2.0}) {
    for (const QString& word : kTrickyWords) {
      const SyllableText text = SyllableText::FromHyphenated(word);
      const QRectF rect(QPointF(0, 0), field);
      const Drawn d =
          Draw(text, SyllableMarking::Arcs, font, dpr, field, rect, Qt::AlignCenter, wrap);
      QVERIFY(!d.boxes.isEmpty());
      for (const SyllableBox& box : d.boxes) {
        const QString what =
            QStringLiteral("%1 at %2x, syllable %3").arg(word).arg(dpr).arg(box.index);
        QVERIFY2(box.arc.bottom() <= rect.bottom() + 0.01, qPrintable(what));
        QVERIFY2(box.ink.top() >= rect.top() - 0.5, qPrintable(what));
        QVERIFY2(box.arc.top() > box.ink.bottom(), qPrintable(what));
      }
    }
  }
}

void SyllableMarksTest::wordBoxArcsBelowInkAndInsideTheBox() {
  for (const QString& family : {QStringLiteral("Courier New"), QStringLiteral("OpenDyslexic")}) {
    WordBox box(nullptr);
    box.resize(730, 73);
    QFont f = box.font();
    f.setFamily(family);
    box.setFont(f);
    box.SetCursorVisible(false);
    const QString word = QStringLiteral("Quüj-Hüqu-Xip");
    std::vector<int> x;
    for (int i = 0; i < word.size(); ++i) x.push_back(300 + 420 * i);
    box.ShowLetters(word, x);
    const QImage plain = box.grab().toImage();
    MarkingStyle style;
    style.marking = SyllableMarking::Arcs;
    box.ShowMarked(style);
    const QImage marked = box.grab().toImage();
    QCOMPARE(box.arcs().size(), 3);
    for (const QRectF& arc : box.arcs()) {
      QVERIFY2(arc.bottom() <= box.height() && arc.top() > 0, qPrintable(family));
      // Where the letters did not have to rise, the unmarked box shows their ink at its place.
      if (plain.copy(0, 0, plain.width(), 20) == marked.copy(0, 0, marked.width(), 20))
        QVERIFY2(InkUnderArc(plain, arc, 1.0) == 0, qPrintable(family));
    }
  }
}

void SyllableMarksTest::cardArcStaysOnTheCard_data() {
  QTest::addColumn<QString>("syllable");
  QTest::addColumn<qreal>("scale");
  for (const char* s : {"py", "gu", "jö", "Qu", "ba"})
    for (const qreal scale : {1.0, 2.0}) QTest::addRow("%s %gx", s, scale) << s << scale;
}

void SyllableMarksTest::cardArcStaysOnTheCard() {
  QFETCH(QString, syllable);
  QFETCH(qreal, scale);
  test::WorkDir dir;
  Preferences prefs;
  QVERIFY(!prefs.SetMarking(SyllableMarking::Arcs));
  // A memory card: white bold text on navy, a black frame one pixel wide.
  QLabel card(syllable);
  card.resize(129, 41);
  card.setAlignment(Qt::AlignCenter);
  card.setFont(Font("MS Sans Serif", 24, true));
  card.setContentsMargins(1, 1, 1, 1);
  card.setStyleSheet("QLabel { color: white; background-color: rgb(0,0,128); }");
  new SyllableArcOverlay(&card, prefs);
  const QImage image = card.grab().toImage().scaled(card.size() * scale);
  // The lowest white pixel lies inside the card's frame, and the text's top is not cut either.
  int lowest = -1, highest = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) > 160) {
        if (highest < 0) highest = y;
        lowest = y;
      }
  QVERIFY(lowest >= 0);
  QVERIFY2(lowest < image.height() - scale, qPrintable(QString::number(lowest)));
  QVERIFY(highest > 0);
  // Under the syllable there is a run of card colour between its ink and its arc.
  bool gap = false;
  const int middle = image.width() / 2;
  for (int x = middle - 4 * int(scale); x <= middle + 4 * int(scale) && !gap; ++x) {
    int state = 0;  // 0 before ink, 1 in ink, 2 in the gap below it, 3 in the arc
    for (int y = 0; y < image.height(); ++y) {
      const bool white = qGray(image.pixel(x, y)) > 160;
      if (state == 0 && white) state = 1;
      if (state == 1 && !white) state = 2;
      if (state == 2 && white) state = 3;
    }
    gap |= state == 3;
  }
  QVERIFY2(gap, "no arc below the ink in the card's middle");
}

void SyllableMarksTest::answerFieldShowsTheWordsSyllables_data() {
  QTest::addColumn<SyllableMarking>("marking");
  QTest::addColumn<QString>("word");  // the learning word; empty for a pseudo-word string
  QTest::newRow("colours") << SyllableMarking::Colours << "Py-ja-ma";
  QTest::newRow("arcs") << SyllableMarking::Arcs << "Py-ja-ma";
  QTest::newRow("pseudo-word, colours") << SyllableMarking::Colours << "";
  QTest::newRow("pseudo-word, arcs") << SyllableMarking::Arcs << "";
}

void SyllableMarksTest::answerFieldShowsTheWordsSyllables() {
  QFETCH(SyllableMarking, marking);
  QFETCH(QString, word);
  test::WorkDir dir;
  Preferences prefs;
  // An answer field of the search training: black on grey, 18 points, 33 pixels high.
  QLabel field(QStringLiteral("Pyjämo"));
  field.resize(193, 33);
  field.setAlignment(Qt::AlignCenter);
  field.setFont(Font("MS Sans Serif", 18));
  field.setStyleSheet("QLabel { color: black; background-color: rgb(224,224,224); }");
  const QImage plain = field.grab().toImage();
  new SyllableArcOverlay(&field, prefs, [word](const QString& text) {
    return word.isEmpty() ? SyllableText::Plain(text) : SyllableText::FromWordSeries(text, word);
  });
  QVERIFY(!prefs.SetMarking(marking));
  const QImage marked = field.grab().toImage();
  if (word.isEmpty()) {
    QCOMPARE(marked, plain);  // no breaks known: the field as it always was
    return;
  }
  if (marking == SyllableMarking::Colours) {
    const MarkingStyle shown = MarkingStyle::FromPreferences(prefs).On(QColor(224, 224, 224));
    int second = 0;
    for (int y = 0; y < marked.height(); ++y)
      for (int x = 0; x < marked.width(); ++x) second += marked.pixel(x, y) == shown.second.rgb();
    QVERIFY(second > 10);  // "jä"
    return;
  }
  // Three arcs, the lowest ink of the field above its bottom edge.
  int lowest = -1;
  for (int y = 0; y < marked.height(); ++y)
    for (int x = 0; x < marked.width(); ++x)
      if (Dark(marked.pixel(x, y))) lowest = y;
  QVERIFY(lowest > marked.height() / 2);
  QVERIFY(lowest < marked.height() - 1);
  int runs = 0;
  bool inRun = false;
  for (int x = 0; x < marked.width(); ++x) {
    bool arc = false;
    for (int y = marked.height() - 9; y < marked.height(); ++y) arc |= Dark(marked.pixel(x, y));
    runs += arc && !inRun;
    inRun = arc;
  }
  QCOMPARE(runs, 3);
}

void SyllableMarksTest::sheetArcsCrossNoInk_data() {
  QTest::addColumn<WorksheetLayout>("layout");
  QTest::addColumn<QString>("font");
  QTest::addColumn<int>("points");
  QTest::newRow("children's sheet") << WorksheetLayout::Children << QString() << 0;
  QTest::newRow("classic sheet") << WorksheetLayout::Classic << QString() << 0;
  QTest::newRow("designed, Andika 48") << WorksheetLayout::Children << "Andika" << 48;
  QTest::newRow("designed, OpenDyslexic 16") << WorksheetLayout::Children << "OpenDyslexic" << 16;
}

void SyllableMarksTest::sheetArcsCrossNoInk() {
  QFETCH(WorksheetLayout, layout);
  QFETCH(QString, font);
  QFETCH(int, points);
  QTemporaryDir dir;
  Worksheet sheet;
  sheet.childName = QStringLiteral("Lena");
  sheet.date = QDate(2026, 3, 1);
  if (points > 0) {
    SheetContent content;
    content.task = SheetTask::Reading;
    for (const QString& w : kTrickyWords) content.lines.append(SheetText::Hyphenated(w));
    sheet.designed = content;
  } else {
    for (const QString& w : kTrickyWords)
      sheet.lines.append(SyllableText::FromHyphenated(w).WithPrefix(QStringLiteral("01 ")));
  }
  WorksheetStyle style;
  style.layout = layout;
  style.font = font;
  style.pointSize = points;
  const QString plainPdf = dir.filePath("plain.pdf");
  const QString markedPdf = dir.filePath("marked.pdf");
  // The unmarked page draws the same pieces, in black "colours", so that only the arcs differ.
  style.marking.marking = SyllableMarking::Colours;
  style.marking.first = style.marking.second = Qt::black;
  QVERIFY(WriteWorksheetPdf(plainPdf, sheet, style).error.isEmpty());
  style.marking.marking = SyllableMarking::Arcs;
  QVERIFY(WriteWorksheetPdf(markedPdf, sheet, style).error.isEmpty());
  const int dpi = 150;
  const QImage plain = test::PdfPageImage(plainPdf, 1, dpi);
  const QImage marked = test::PdfPageImage(markedPdf, 1, dpi);
  if (plain.isNull()) QSKIP("pdftoppm is missing");
  QCOMPARE(marked.size(), plain.size());
  // Arcs were drawn at all: columns where the pages differ.
  int differing = 0;
  for (int x = 0; x < plain.width(); ++x)
    for (int y = 0; y < plain.height(); ++y)
      if (std::abs(qGray(plain.pixel(x, y)) - qGray(marked.pixel(x, y))) > 100) {
        ++differing;
        break;
      }
  QVERIFY(differing > 50);
  // Below the top of each arc, as far as a stroke reaches, the unmarked page has no ink.
  QCOMPARE(CrossedColumns(plain, marked, dpi / 40), 0);
}

QTEST_MAIN(SyllableMarksTest)
#include "test_syllablemarks.moc"
