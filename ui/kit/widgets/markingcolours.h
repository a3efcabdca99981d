// The two colours of the syllable marking as a child reads them: dark enough on the field they are
// drawn on, and still two different colours for a reader who cannot tell red from green.
#pragma once

#include <QColor>
#include <utility>

namespace tbx {

// Contrast as the web's accessibility guidelines measure it: relative luminance of sRGB, and the
// ratio (lighter + 0.05) / (darker + 0.05), from 1 to 21.
qreal RelativeLuminance(const QColor& colour);
qreal ContrastRatio(const QColor& a, const QColor& b);

// How a colour looks to a reader without green-sensitive cones (deuteranopia, the common form of
// red-green blindness), by the linear-light matrix of Machado, Oliveira and Fernandes (2009).
QColor SimulateDeuteranopia(const QColor& colour);
// Distance of two colours in CIELAB (D65), the 1976 formula: about 2 is barely seen, tens are
// clearly different colours.
qreal ColourDifference(const QColor& a, const QColor& b);

// What a marking's text has to reach against its background.
inline constexpr qreal kMarkingMinContrast = 4.5;
// Two syllables side by side must look different, also under the deuteranopia simulation.
inline constexpr qreal kMarkingMinDifference = 20.0;

// The colour darkened (on a light background) or lightened (on a dark one) in linear light, hue
// kept, just far enough to reach the contrast; a colour that reaches it already stays as it is.
QColor ReadableOn(const QColor& colour, const QColor& background,
                  qreal contrast = kMarkingMinContrast);

// The teacher's pair as it is drawn on this background: each colour readable on it, and the two
// apart from each other for every reader. On a strongly coloured field (the cyan of the main
// window, the green flash) the pair is taken darker still, so that neither colour shimmers against
// the field or against the other.
std::pair<QColor, QColor> MarkingPairOn(const QColor& first, const QColor& second,
                                        const QColor& background);

// Where the pair is to be drawn on this background: the background itself, or, on a middle tone
// against which no two colours can both be readable and different (a saturated red or the blue
// of a selected row), a light plate under the marked text.
QColor MarkingGround(const QColor& background);

// The pair stays as the teacher chose it on this background.
bool PairReadableAsChosen(const QColor& first, const QColor& second, const QColor& background);

}  // namespace tbx
