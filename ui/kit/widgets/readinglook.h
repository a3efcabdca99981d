// How the reading fields look to the child with the teacher's reading options: the font and its
// letter spacing, and a light background in place of the design's strong colours. With the
// options at their defaults every function hands back what it was given.
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

#include "data/preferences/readingoptions.h"

namespace tbx {

// The light backgrounds. Black text reaches about 20:1 on the cream and 18:1 on the blue; the
// blue takes the place of the carpet's red cells, so that neighbouring cells stay apart.
inline const QColor kLightReading(255, 250, 235);      // #fffaeb, for cyan, green, pale yellow
inline const QColor kLightReadingBlue(230, 240, 255);  // #e6f0ff, for the carpet's red cells
// The search target's red text, darkened to read on the light background (about 7:1).
inline const QColor kLightReadingRed(176, 0, 0);  // #b00000

struct ReadingLook {
  ReadingOptions options;

  static ReadingLook FromPreferences(const class Preferences& preferences);
  bool IsDefault() const { return options.IsDefault(); }

  // The font of a reading field whose design font is `design`: the chosen family, with the
  // letters spread by the chosen percentage.
  QFont Font(const QFont& design) const;
  // The background that stands where the design has `design`: light colours in place of the
  // strong ones; white, grey and dark colours stay.
  QColor Background(const QColor& design) const;
  // The text colour on that background: a colour too light for it is darkened.
  QColor Text(const QColor& design) const;
};

// `font` made smaller, half a point at a time, until `text` on one line fits `box` (never below
// 8 points); `font` itself when it fits already. What has to fit is the ink of the letters where
// the line stands, centred in the box as a label puts it or at its top (`top`), with a sixteenth
// of the height free above and below it. Fonts made for young readers have tall lines with much
// room above and below the letters, which may overhang.
QFont FittedFont(const QFont& font, const QString& text, const QSize& box, bool top = false);

// Adds the reading option's letter spacing to font (0: none), the same room after every letter.
void SpreadLetters(QFont& font, int extraPercent);

}  // namespace tbx
