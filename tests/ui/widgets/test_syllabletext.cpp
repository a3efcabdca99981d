// Syllables made visible: where the syllables lie in a text, and the pixels the marking paints.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "support/datasupport.h"
#include "support/imagetools.h"
#include "ui/kit/widgets/syllabletext.h"

using namespace tbx;

namespace {

using Spans = QList<std::pair<int, int>>;

// The image is measured in device pixels but the boxes in logical ones, so a box must go through
// Columns before it is used to look into the image.
struct Rendered {
  QImage image;
  QList<SyllableBox> boxes;
};

// Draws the text left-aligned in black on white, at the given size and device pixel ratio.
Rendered Render(const SyllableText& text, SyllableMarking marking, int pointSize, qreal dpr,
                const QString& family = QStringLiteral("Courier New")) {
  QFont font(family);
  font.setPointSize(pointSize);
  const QFontMetricsF fm(font);
  // The extra 40 and 20 are margins of 20 left and right and 10 above and below, taken off again
  // for the text rectangle. The second line height leaves room for arcs under the text.
  const QSizeF size(fm.horizontalAdvance(text.text) + 40, fm.lineSpacing() * 2 + 20);
  QImage image((size * dpr).toSize(), QImage::Format_RGB32);
  // Must be set before the painter is created: it then draws in logical units, and the same code
  // fills 2 x 2 device pixels per unit at a ratio of 2.
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(font);
  MarkingStyle style;
  style.marking = marking;
  Rendered r;
  r.boxes = PaintSyllableText(p, QRectF(QPointF(20, 10), size - QSizeF(40, 20)), Qt::AlignLeft,
                              false, text, style, Qt::black);
  // Painting ends before the image is handed on, so the copy in the result is complete.
  p.end();
  r.image = image;
  return r;
}

enum class Ink { None, Blue, Red, Dark };

// Judges by clear thresholds, because smoothing blends the glyph edges with the white ground. Pure
// blue (0, 0, 255) is Blue, while a pale edge such as (150, 150, 255) fits no kind and counts as
// None. The gap between 110 and 120 keeps Dark and the two colours apart.
Ink Classify(QRgb c) {
  const int r = qRed(c), g = qGreen(c), b = qBlue(c);
  if (r > 200 && g > 200 && b > 200) return Ink::None;
  if (b > 120 && r < 110 && g < 110) return Ink::Blue;
  if (r > 120 && b < 110 && g < 110) return Ink::Red;
  if (r < 110 && g < 110 && b < 110) return Ink::Dark;
  return Ink::None;  // light anti-aliased edges say nothing
}

// Device pixel columns a logical x range covers.
std::pair<int, int> Columns(const QRectF& box, qreal dpr) {
  // Rounds inwards, so that a column shared with the neighbouring syllable is left out. A box from
  // 33.4 to 50.6 at a ratio of 2 gives 66.8 and 101.2, hence columns 67 up to but not including
  // 101.
  return {static_cast<int>(std::ceil(box.left() * dpr)),
          static_cast<int>(std::floor(box.right() * dpr))};
}

// Counts inked pixels of each kind in a column range.
QMap<Ink, int> Count(const QImage& image, std::pair<int, int> cols) {
  // Reading a kind that never occurred yields 0, as the map's operator[] adds a zero entry, so
  // callers can ask for any kind without checking first.
  QMap<Ink, int> n;
  for (int x = cols.first; x < cols.second; ++x)
    for (int y = 0; y < image.height(); ++y) ++n[Classify(image.pixel(x, y))];
  return n;
}

}  // namespace

// The tests climb in layers: how a text is split, what the paint function draws from it, and then
// the label and the card overlay that take their marking from the preferences.
class SyllableTextTest : public QObject {
  Q_OBJECT
 private slots:
  void syllablesOfTexts_data();
  void syllablesOfTexts();
  void prefixIsNotMarked();
  void coloursAlternateAtTheSyllablesColumns_data();
  void coloursAlternateAtTheSyllablesColumns();
  void seriesOfGroupsAlternatesAcrossGroups();
  void oneArcPerSyllable_data();
  void oneArcPerSyllable();
  void offPaintsPlainText();
  void wrapsAtBlanks();
  void labelWithoutSyllablesPaintsLikeQLabel();
  void labelPaintsColours();
  void labelFollowsTheSettings();
  void cardGetsOneArcWithArcsOnly_data();
  void cardGetsOneArcWithArcsOnly();
};

void SyllableTextTest::syllablesOfTexts_data() {
  QTest::addColumn<SyllableText>("text");
  QTest::addColumn<QString>("plain");
  QTest::addColumn<QStringList>("syllables");
  QTest::newRow("hyphenated") << SyllableText::FromHyphenated("Ba-na-ne") << "Banane"
                              << QStringList{"Ba", "na", "ne"};
  // Hyphens at the start, at the end or doubled must not produce empty syllables, nor remain in
  // the shown text.
  QTest::newRow("stray hyphens") << SyllableText::FromHyphenated("-Au--to-") << "Auto"
                                 << QStringList{"Au", "to"};
  QTest::newRow("one syllable") << SyllableText::FromHyphenated("Bett") << "Bett"
                                << QStringList{"Bett"};
  // The blank at the end stays in the text but opens no further syllable.
  QTest::newRow("groups") << SyllableText::FromGroups("Bak tol ") << "Bak tol "
                          << QStringList{"Bak", "tol"};
  // The breaks of the hyphenated word are applied by position: Ba-na-ne cuts after 2 and 4
  // letters, so Bapane becomes Ba, pa, ne although its letters differ.
  QTest::newRow("variants keep the breaks")
      << SyllableText::FromWordSeries("Banane Bapane Banene", "Ba-na-ne") << "Banane Bapane Banene"
      << QStringList{"Ba", "na", "ne", "Ba", "pa", "ne", "Ba", "ne", "ne"};
  // A beginning is cut only as far as it reaches. Ti-ger breaks after 2 letters, so T and Ti stay
  // whole, Tig gives Ti and g, and Tige gives Ti and ge.
  QTest::newRow("beginnings") << SyllableText::FromWordSeries("T Ti Tig Tige Tiger ", "Ti-ger")
                              << "T Ti Tig Tige Tiger "
                              << QStringList{"T", "Ti", "Ti", "g", "Ti", "ge", "Ti", "ger"};
  // Upper and lower case play no part: the break after one letter in E-sel also holds for ESEL.
  QTest::newRow("capitals") << SyllableText::FromWordSeries("ESEL", "E-sel") << "ESEL"
                            << QStringList{"E", "SEL"};
  QTest::newRow("empty") << SyllableText::FromGroups("") << "" << QStringList{};
}

void SyllableTextTest::syllablesOfTexts() {
  QFETCH(SyllableText, text);
  QFETCH(QString, plain);
  QFETCH(QStringList, syllables);
  QCOMPARE(text.text, plain);
  QCOMPARE(text.SyllableStrings(), syllables);
}

void SyllableTextTest::prefixIsNotMarked() {
  const SyllableText t = SyllableText::FromGroups("Bak tol").WithPrefix("01 ");
  // The prefix pushes the syllables along: Bak now starts at index 3 instead of 0. Spans left in
  // their old place would pick out "01 " rather than the syllable.
  QCOMPARE(t.text, QStringLiteral("01 Bak tol"));
  QCOMPARE(t.SyllableStrings(), (QStringList{"Bak", "tol"}));
  // A prefix must not turn a series of groups into one whose colours start afresh with each word.
  QCOMPARE(t.restartEachWord, false);
}

void SyllableTextTest::coloursAlternateAtTheSyllablesColumns_data() {
  QTest::addColumn<int>("pointSize");
  QTest::addColumn<qreal>("dpr");
  QTest::addColumn<QString>("family");
  // Three sizes at two pixel ratios make six rows. The Andika row adds a font whose letters differ
  // in width, where the columns of a syllable cannot come from a fixed letter width.
  for (const int size : {10, 24, 48}) {
    for (const qreal dpr : {1.0, 2.0}) {
      QTest::addRow("%d pt, %gx", size, dpr) << size << dpr << QStringLiteral("Courier New");
    }
  }
  QTest::newRow("Andika 10 pt, 2x") << 10 << 2.0 << QStringLiteral("Andika");
}

void SyllableTextTest::coloursAlternateAtTheSyllablesColumns() {
  QFETCH(int, pointSize);
  QFETCH(qreal, dpr);
  QFETCH(QString, family);
  const Rendered r = Render(SyllableText::FromHyphenated("Ba-na-ne"), SyllableMarking::Colours,
                            pointSize, dpr, family);
  // A failed comparison leaves the test here, so the loop never indexes a box that is missing.
  QCOMPARE(r.boxes.size(), 3);
  const QList<Ink> expected{Ink::Blue, Ink::Red, Ink::Blue};
  for (int i = 0; i < 3; ++i) {
    const QMap<Ink, int> n = Count(r.image, Columns(r.boxes[i].glyphs, dpr));
    const Ink other = expected[i] == Ink::Blue ? Ink::Red : Ink::Blue;
    // A few clear pixels are enough, since at 10 points much of a thin stroke is smoothed into
    // colours that Classify ignores.
    QVERIFY2(n[expected[i]] > 3, qPrintable(QStringLiteral("syllable %1 lacks its colour").arg(i)));
    // The other colour must be missing altogether, which can be asked only because Columns leaves
    // out the shared edges.
    QVERIFY2(n[other] == 0, qPrintable(QStringLiteral("syllable %1 has the other colour").arg(i)));
    // The text was drawn with black as its colour, so a dark pixel would mean letters that the
    // marking failed to recolour.
    QCOMPARE(n[Ink::Dark], 0);
  }
}

void SyllableTextTest::seriesOfGroupsAlternatesAcrossGroups() {
  const Rendered r =
      Render(SyllableText::FromGroups("Bak Tol Mus"), SyllableMarking::Colours, 24, 1.0);
  QCOMPARE(r.boxes.size(), 3);
  QVERIFY(Count(r.image, Columns(r.boxes[0].glyphs, 1))[Ink::Blue] > 3);
  QVERIFY(Count(r.image, Columns(r.boxes[1].glyphs, 1))[Ink::Red] > 3);
  QVERIFY(Count(r.image, Columns(r.boxes[2].glyphs, 1))[Ink::Blue] > 3);
  // Words of a word series start blue again.
  const Rendered w =
      Render(SyllableText::FromWordSeries("Esel Esel", "E-sel"), SyllableMarking::Colours, 24, 1);
  // Two words of two syllables each, so index 2 is the E that begins the second word.
  QCOMPARE(w.boxes.size(), 4);
  QVERIFY(Count(w.image, Columns(w.boxes[2].glyphs, 1))[Ink::Blue] > 3);
  QCOMPARE(Count(w.image, Columns(w.boxes[2].glyphs, 1))[Ink::Red], 0);
}

void SyllableTextTest::oneArcPerSyllable_data() {
  QTest::addColumn<QString>("word");
  QTest::addColumn<int>("pointSize");
  QTest::addColumn<qreal>("dpr");
  QTest::addColumn<int>("arcs");
  QTest::newRow("three, 10 pt") << "Ba-na-ne" << 10 << 1.0 << 3;
  QTest::newRow("three, 10 pt 2x") << "Ba-na-ne" << 10 << 2.0 << 3;
  QTest::newRow("four, 48 pt") << "Ba-de-wan-ne" << 48 << 1.0 << 4;
  QTest::newRow("one") << "Bett" << 24 << 2.0 << 1;
  // The narrowest case: the arcs under single letters must still be told apart and not run
  // together into one.
  QTest::newRow("one-letter syllables") << "E-i-e-r" << 24 << 1.0 << 4;
}

void SyllableTextTest::oneArcPerSyllable() {
  QFETCH(QString, word);
  QFETCH(int, pointSize);
  QFETCH(qreal, dpr);
  QFETCH(int, arcs);
  const SyllableText t = SyllableText::FromHyphenated(word);
  const Rendered plain = Render(t, SyllableMarking::Off, pointSize, dpr);
  const Rendered marked = Render(t, SyllableMarking::Arcs, pointSize, dpr);
  // Both images have the same size and differ only by the arcs, so each unbroken run of changed
  // columns is one arc. Neighbouring arcs therefore have to leave an unchanged column between
  // them.
  QCOMPARE(test::DifferingColumnRuns(plain.image, marked.image), arcs);
  // The arcs are in the text colour and grow with the font: deeper at 48 than at 10 points.
  int lowest = 0;
  for (int y = 0; y < marked.image.height(); ++y)
    for (int x = 0; x < marked.image.width(); ++x)
      if (marked.image.pixel(x, y) != plain.image.pixel(x, y)) {
        // The arc's smoothed edges are grey and count as None, so the test rules out the two
        // marking colours instead of demanding dark pixels.
        QVERIFY(Classify(marked.image.pixel(x, y)) != Ink::Blue);
        QVERIFY(Classify(marked.image.pixel(x, y)) != Ink::Red);
        // Rows are visited from top to bottom, so the last assignment leaves the lowest changed
        // row, in device pixels.
        lowest = y;
      }
  const QFontMetricsF fm(QFont("Courier New", pointSize));
  // The arc lies below the baseline (top margin 10) and no deeper than the line allows.
  QVERIFY(lowest > (10 + fm.ascent()) * dpr);
  // With an ascent of 20, a line spacing of 27 and a ratio of 1, the baseline is at 30 and the arc
  // must end above 10 + 27 + 6 = 43.
  QVERIFY(lowest < (10 + fm.lineSpacing() + fm.ascent() * 0.3) * dpr);
}

void SyllableTextTest::offPaintsPlainText() {
  const SyllableText t = SyllableText::FromHyphenated("Ba-na-ne");
  const Rendered marked = Render(t, SyllableMarking::Off, 24, 1);
  // Approaches plain text from the other side: colours are switched on here, but the text has no
  // syllables to colour. Both ways must give the same pixels.
  const Rendered plain = Render(SyllableText::Plain("Banane"), SyllableMarking::Colours, 24, 1);
  QCOMPARE(marked.image, plain.image);
  QVERIFY(marked.boxes.isEmpty());
}

void SyllableTextTest::wrapsAtBlanks() {
  QImage image(200, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  QFont font("Courier New");
  font.setPointSize(24);
  p.setFont(font);
  const QFontMetricsF fm(font);
  const SyllableText t = SyllableText::FromGroups("Bakel Tomuk Rafen");
  MarkingStyle style;
  style.marking = SyllableMarking::Arcs;
  // One unit too narrow for the first two words side by side, so each of the three words has to
  // take a line of its own.
  const qreal width = fm.horizontalAdvance("Bakel Tomuk") - 1;
  const QList<SyllableBox> boxes =
      PaintSyllableText(p, QRectF(0, 0, width, 400), Qt::AlignLeft, true, t, style, Qt::black);
  QCOMPARE(boxes.size(), 3);
  QCOMPARE(boxes[0].glyphs.top(), 0.0);
  QVERIFY(boxes[1].glyphs.top() > boxes[0].glyphs.top());
  QVERIFY(boxes[2].glyphs.top() > boxes[1].glyphs.top());
  // The blank at which the line broke is not carried over, or the second word would start one
  // blank further right.
  QCOMPARE(boxes[1].glyphs.left(), 0.0);
  // Three lines with the gap between lines counted only twice, because nothing follows the last
  // one.
  QVERIFY(SyllableTextHeight(p, width, true, t) > 3 * fm.lineSpacing() - fm.leading());
}

void SyllableTextTest::labelWithoutSyllablesPaintsLikeQLabel() {
  QLabel reference;
  SyllableLabel label;
  // Both labels get identical settings through the base class, so any difference in the pictures
  // comes from the painting alone.
  for (QLabel* l : {&reference, static_cast<QLabel*>(&label)}) {
    l->resize(300, 80);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(
        "QLabel { color: rgb(0,0,128); background-color: rgb(0,255,255); border: 1px "
        "solid black; }");
    l->setFont(QFont("Courier New", 24));
  }
  MarkingStyle style;
  style.marking = SyllableMarking::Colours;
  label.SetMarking(style);
  // Marking and syllables are in place before the new text arrives, so there really is something
  // for setText to drop.
  label.SetSyllables(SyllableText::FromGroups("Ba ko"));
  // Text written straight into the label drops the marking rather than mark the wrong letters.
  label.setText("Mu si");
  reference.setText("Mu si");
  QCOMPARE(label.grab().toImage(), reference.grab().toImage());
}

void SyllableTextTest::labelPaintsColours() {
  SyllableLabel label;
  label.resize(300, 80);
  label.setAlignment(Qt::AlignCenter);
  label.setStyleSheet("QLabel { color: rgb(0,0,128); background-color: rgb(0,255,255); }");
  label.setFont(QFont("Courier New", 24));
  MarkingStyle style;
  style.marking = SyllableMarking::Colours;
  label.SetMarking(style);
  label.SetSyllables(SyllableText::FromHyphenated("Ba-na-ne"));
  const QImage image = label.grab().toImage();
  // The colours as they read on the label's own field.
  const MarkingStyle shown = style.On(QColor(0, 255, 255));
  int blue = 0, red = 0, cyan = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (c == shown.first.rgb()) ++blue;
      if (c == shown.second.rgb()) ++red;
      if (c == qRgb(0, 255, 255)) ++cyan;
    }
  QVERIFY(blue > 20);
  QVERIFY(red > 10);
  QVERIFY(cyan > image.width() * image.height() / 2);  // the background stays
}

void SyllableTextTest::labelFollowsTheSettings() {
  test::WorkDir dir;
  Preferences prefs;
  SyllableLabel label;
  FollowMarking(prefs, &label);
  QCOMPARE(label.marking().marking, SyllableMarking::Off);
  QVERIFY(!prefs.SetMarking(SyllableMarking::Arcs));
  // The label has already changed when the setter returns, with no event loop run in between.
  QCOMPARE(label.marking().marking, SyllableMarking::Arcs);
  QVERIFY(!prefs.SetValue(Preferences::kSecondColour, QStringLiteral("#00ff00")));
  // The preference is stored as text, and the label receives it as a finished colour.
  QCOMPARE(label.marking().second, QColor(0, 255, 0));
}

void SyllableTextTest::cardGetsOneArcWithArcsOnly_data() {
  QTest::addColumn<SyllableMarking>("marking");
  QTest::addColumn<int>("arcs");
  QTest::newRow("arcs") << SyllableMarking::Arcs << 1;
  // Colours are for running text: a card keeps its own look with them and reacts to arcs only.
  QTest::newRow("colours") << SyllableMarking::Colours << 0;
  QTest::newRow("off") << SyllableMarking::Off << 0;
}

void SyllableTextTest::cardGetsOneArcWithArcsOnly() {
  QFETCH(SyllableMarking, marking);
  QFETCH(int, arcs);
  test::WorkDir dir;
  Preferences prefs;
  QLabel card("ba");
  card.resize(130, 41);
  card.setAlignment(Qt::AlignCenter);
  card.setFont(QFont("MS Sans Serif", 24));
  card.setStyleSheet("QLabel { color: white; background-color: rgb(0,0,128); }");
  const QImage plain = card.grab().toImage();
  new SyllableArcOverlay(&card, prefs);
  // The first picture was taken before the overlay existed, so this proves that merely adding it
  // changes no pixel.
  QCOMPARE(card.grab().toImage(), plain);  // off by default: the card as it was
  QVERIFY(!prefs.SetMarking(marking));
  QCOMPARE(test::DifferingColumnRuns(plain, card.grab().toImage()), arcs);
  card.setText(QString());  // face down: no arc
  // The comparison label needs neither font nor alignment, since without text only its size and
  // style sheet show.
  QLabel empty;
  empty.resize(130, 41);
  empty.setStyleSheet(card.styleSheet());
  // The overlay is still on the card and may be set to arcs, yet it has to follow the card's text
  // and draw nothing when that is empty.
  QCOMPARE(card.grab().toImage(), empty.grab().toImage());
}

QTEST_MAIN(SyllableTextTest)
#include "test_syllabletext.moc"
