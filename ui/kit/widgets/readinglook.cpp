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
  if (options.extraLetterSpacing > 0)
    f.setLetterSpacing(QFont::PercentageSpacing, 100.0 + options.extraLetterSpacing);
  return f;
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
    point -= 0.5;
    f.setPointSizeF(point);
  }
  return f;
}

}  // namespace tbx
