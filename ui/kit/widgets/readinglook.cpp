// The reading options applied to fonts and colours.
#include "ui/kit/widgets/readinglook.h"

#include <QFontMetricsF>

#include "data/preferences/preferences.h"
#include "ui/kit/widgets/palette.h"

namespace tbx {

namespace {

constexpr qreal kSmallestFittedPoint = 8.0;

}  // namespace

ReadingLook ReadingLook::FromPreferences(const Preferences& preferences) {
  return ReadingLook{ReadingOptions::FromPreferences(preferences)};
}

QFont ReadingLook::Font(const QFont& design) const {
  QFont f = design;
  const QString family = ReadingFontFamily(options.font);
  if (!family.isEmpty()) f.setFamily(family);
  SpreadLetters(f, options.extraLetterSpacing);
  return f;
}

void SpreadLetters(QFont& font, int extraPercent) {
  if (extraPercent <= 0) {
    // Only spacing set here is taken back: an untouched font stays exactly as it was.
    if (font.letterSpacingType() == QFont::AbsoluteSpacing)
      font.setLetterSpacing(QFont::PercentageSpacing, 100.0);
    return;
  }
  // The same room after every letter, a share of the font's average letter: a percentage of each
  // glyph's own advance would give "m" three times the room of "i" and tear "ein" into "e in".
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.0);
  font.setLetterSpacing(QFont::AbsoluteSpacing,
                        QFontMetricsF(font).averageCharWidth() * extraPercent / 100.0);
}

QColor ReadingLook::Background(const QColor& design) const {
  if (!options.lightBackground) return design;
  if (design == palette::kRed) return kLightReadingBlue;
  if (design == palette::kCyan || design == palette::kGreen || design == palette::kPaperYellow)
    return kLightReading;
  return design;
}

QColor ReadingLook::Text(const QColor& design) const {
  if (!options.lightBackground) return design;
  return design == palette::kRed ? kLightReadingRed : design;
}

QFont FittedFont(const QFont& font, const QString& text, const QSize& box, bool top) {
  QFont f = font;
  if (text.isEmpty() || box.isEmpty()) return f;
  qreal point = f.pointSizeF();
  if (point <= 0) return f;
  // A sixteenth of the height stays free above and below the letters, so that they never touch
  // the field's edge.
  const qreal margin = box.height() / 16.0;
  while (point > kSmallestFittedPoint) {
    const QFontMetricsF fm(f);
    const qreal baseline = (top ? 0.0 : (box.height() - fm.height()) / 2) + fm.ascent();
    const QRectF ink = fm.tightBoundingRect(text).translated(0, baseline);
    if (fm.horizontalAdvance(text) <= box.width() && ink.top() >= margin &&
        ink.bottom() <= box.height() - margin)
      break;
    const qreal before = point;
    point -= 0.5;
    f.setPointSizeF(point);
    // Spacing in pixels shrinks with the letters, so the text keeps its look.
    if (f.letterSpacingType() == QFont::AbsoluteSpacing)
      f.setLetterSpacing(QFont::AbsoluteSpacing, f.letterSpacing() * point / before);
  }
  return f;
}

}  // namespace tbx
