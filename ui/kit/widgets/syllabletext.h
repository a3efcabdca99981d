// Syllables made visible: a text with its syllables, painted plain, in alternating colours or
// with an arc under each syllable, the same way on screen and on paper.
#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>
#include <utility>

#include "data/preferences/preferences.h"

class QFontMetricsF;
class QPainter;

namespace tbx {

// A line of text and where its syllables stand in it. Characters outside every syllable (blanks,
// line numbers) are drawn in the text colour and get no arc.
struct SyllableText {
  QString text;
  QList<std::pair<int, int>> syllables;  // [begin, end) in text, ascending, not overlapping
  // Colours start again with the first colour at every word (a blank between two syllables).
  // A series of pseudo-words alternates through the whole line instead: each group is one
  // syllable, and restarting would paint them all in the first colour.
  bool restartEachWord = true;

  // No syllables known: drawn as plain text whatever the marking.
  static SyllableText Plain(const QString& text);
  // "Ba-na-ne": the text "Banane" with the syllables "Ba", "na", "ne".
  static SyllableText FromHyphenated(const QString& word);
  // "Ba-na-ne" as it stands, hyphens kept as unmarked text between the syllables.
  static SyllableText AroundHyphens(const QString& word);
  // A series of pseudo-words: every group between blanks is one syllable.
  static SyllableText FromGroups(const QString& series);
  // A word series: every word between blanks gets the breaks of the hyphenated learning word
  // at the same positions, so variants and beginnings ("T Ti Tig") split like the word itself.
  static SyllableText FromWordSeries(const QString& series, const QString& hyphenatedWord);
  // The same syllables behind a prefix that is not marked ("01 ").
  SyllableText WithPrefix(const QString& prefix) const;
  // The syllables as texts, in order.
  QStringList SyllableStrings() const;

  bool operator==(const SyllableText&) const = default;
};

// The marking as the teacher chose it.
struct MarkingStyle {
  SyllableMarking marking = SyllableMarking::Off;
  QColor first = QColor(0, 0, 255);
  QColor second = QColor(255, 0, 0);

  static MarkingStyle FromPreferences(const Preferences& preferences);
  // The pair as it is drawn on this background: darkened there where the teacher's colours
  // would be too faint or too alike (see MarkingPairOn); an invalid background changes nothing.
  MarkingStyle On(const QColor& background) const;
};

// Where each syllable landed, in the painter's coordinates: for tests and for hit areas.
struct SyllableBox {
  QRectF glyphs;  // the advance width of the syllable, from the line's top to its bottom
  int index = 0;  // which syllable of the text
  QRectF ink;     // the outlines of the syllable's glyphs as drawn
  QRectF arc;     // the arc's stroke; empty without arcs
};

// The ink of text drawn with the painter's font and its letter spacing on a baseline at y = 0:
// the bounds of the shaped glyphs' outlines, not the font's ascent and descent. Empty for blanks.
QRectF SyllableInk(QPainter& painter, const QString& text);

// Paints the text into rect with the painter's font, wrapping at blanks when wrap is set (a word
// longer than the width stands alone on its line), aligned as alignment says. textColour is the
// colour of everything that is not coloured by the marking; arcs are drawn in it too, each below
// its own syllable's ink. Arcs that would reach below rect move the text up and, if that is not
// enough, draw it a little smaller. Colours are drawn as given: pass style.On(background).
// Returns the boxes of the syllables drawn.
QList<SyllableBox> PaintSyllableText(QPainter& painter, const QRectF& rect, Qt::Alignment alignment,
                                     bool wrap, const SyllableText& text, const MarkingStyle& style,
                                     const QColor& textColour);

// The height PaintSyllableText needs for the text at this width with the painter's font, room
// for the arcs under its syllables included.
qreal SyllableTextHeight(QPainter& painter, qreal width, bool wrap, const SyllableText& text);

// For windows that place letters one by one: the colour of character i, and the arc under a
// syllable from x0 to x1 on the baseline, exactly as PaintSyllableText draws them. The arc runs
// below the ink of `syllable` in the painter's font; without it, below the font's descent.
// Returns the arc's stroke.
QColor CharacterColour(const SyllableText& text, int i, const MarkingStyle& style,
                       const QColor& textColour);
QRectF PaintSyllableArc(QPainter& painter, const QFontMetricsF& fm, qreal x0, qreal x1,
                        qreal baseline, const QColor& colour, const QString& syllable = QString());
// How far below a syllable's lowest ink its arc reaches, stroke included, in this font.
qreal ArcReach(const QFontMetricsF& fm);

// A label that shows its syllables. With the marking off, or when its text was set without
// syllables (QLabel::setText), it paints exactly as a QLabel does.
class SyllableLabel : public QLabel {
  Q_OBJECT
 public:
  explicit SyllableLabel(QWidget* parent = nullptr);

  // Sets the label's text too.
  void SetSyllables(const SyllableText& text);
  const SyllableText& syllables() const { return syllables_; }
  void SetMarking(const MarkingStyle& style);
  const MarkingStyle& marking() const { return style_; }
  // Pixels at the bottom of the label that marks must leave free, where something else of the
  // window lies over the label (the search target's time bar).
  void SetMarkClearance(int pixels);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SyllableText syllables_;
  MarkingStyle style_;
  int markClearance_ = 0;
};

// An arc under the whole text of a label that shows one syllable (a memory card), drawn over the
// label while the teacher chose arcs, below the syllable's ink and inside the label: where the arc
// would not fit, the text is drawn again higher or a little smaller. Colours are left out: one
// syllable has nothing to alternate, and its own colour keeps the card readable.
//
// With syllablesOf given, the overlay marks a label whose text has several syllables (an answer
// field), in colours or with arcs as the teacher chose: syllablesOf tells the syllables of the
// label's text now, and a text it gives none for stays as the label drew it.
class SyllableArcOverlay : public QWidget {
  Q_OBJECT
 public:
  using SyllablesOf = std::function<SyllableText(const QString&)>;
  SyllableArcOverlay(QLabel* label, Preferences& preferences, SyllablesOf syllablesOf = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* label_;
  Preferences& preferences_;
  SyllablesOf syllablesOf_;
};

// Gives the label the marking stored now and again whenever the teacher changes it.
void FollowMarking(Preferences& preferences, SyllableLabel* label);

}  // namespace tbx
