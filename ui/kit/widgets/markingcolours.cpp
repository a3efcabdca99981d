// Contrast, colour-blindness simulation and the darkening of the marking's colours.
#include "ui/kit/widgets/markingcolours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tbx {

namespace {

using Linear = std::array<qreal, 3>;

qreal ToLinear(qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

qreal FromLinear(qreal v) {
  v = std::clamp<qreal>(v, 0.0, 1.0);
  return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

Linear LinearOf(const QColor& c) {
  const QColor rgb = c.toRgb();
  return {ToLinear(rgb.redF()), ToLinear(rgb.greenF()), ToLinear(rgb.blueF())};
}

// Rounded down to the 8 bits a colour is drawn in, so that darkening never rounds back up.
QColor FromLinearDown(const Linear& v) {
  const auto channel = [](qreal x) {
    return std::clamp(static_cast<int>(std::floor(FromLinear(x) * 255.0 + 1e-9)), 0, 255);
  };
  return QColor(channel(v[0]), channel(v[1]), channel(v[2]));
}

QColor FromLinearUp(const Linear& v) {
  const auto channel = [](qreal x) {
    return std::clamp(static_cast<int>(std::ceil(FromLinear(x) * 255.0 - 1e-9)), 0, 255);
  };
  return QColor(channel(v[0]), channel(v[1]), channel(v[2]));
}

qreal Luminance(const Linear& v) { return 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2]; }

struct Lab {
  qreal l, a, b;
};

Lab LabOf(const QColor& c) {
  const Linear v = LinearOf(c);
  const qreal x = (0.4124 * v[0] + 0.3576 * v[1] + 0.1805 * v[2]) / 0.95047;
  const qreal y = 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
  const qreal z = (0.0193 * v[0] + 0.1192 * v[1] + 0.9505 * v[2]) / 1.08883;
  const auto f = [](qreal t) {
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
  };
  const qreal fx = f(x), fy = f(y), fz = f(z);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// A background counts as strongly coloured when its channels lie far apart (HSV saturation) and
// it is bright: the fields where pure colours shimmer.
bool StronglyColoured(const QColor& background) {
  const QColor hsv = background.toHsv();
  return hsv.hsvSaturationF() > 0.5 && hsv.valueF() > 0.6;
}

bool Distinct(const QColor& a, const QColor& b) {
  return ColourDifference(a, b) >= kMarkingMinDifference &&
         ColourDifference(SimulateDeuteranopia(a), SimulateDeuteranopia(b)) >=
             kMarkingMinDifference;
}

// The stronger demand on strongly coloured fields, the guidelines' enhanced level.
constexpr qreal kCalmContrast = 7.0;

}  // namespace

qreal RelativeLuminance(const QColor& colour) { return Luminance(LinearOf(colour)); }

qreal ContrastRatio(const QColor& a, const QColor& b) {
  const qreal la = RelativeLuminance(a);
  const qreal lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor SimulateDeuteranopia(const QColor& colour) {
  static constexpr qreal m[3][3] = {{0.367322, 0.860646, -0.227968},
                                    {0.280085, 0.672501, 0.047413},
                                    {-0.011820, 0.042940, 0.968881}};
  const Linear v = LinearOf(colour);
  Linear out{};
  for (int i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  const auto channel = [](qreal x) { return qRound(FromLinear(x) * 255.0); };
  return QColor(channel(out[0]), channel(out[1]), channel(out[2]));
}

qreal ColourDifference(const QColor& a, const QColor& b) {
  const Lab x = LabOf(a);
  const Lab y = LabOf(b);
  return std::hypot(x.l - y.l, x.a - y.a, x.b - y.b);
}

QColor ReadableOn(const QColor& colour, const QColor& background, qreal contrast) {
  const QColor c = colour.toRgb();
  if (ContrastRatio(c, background) >= contrast) return c;
  const qreal lb = RelativeLuminance(background);
  const Linear v = LinearOf(c);
  const qreal lc = Luminance(v);
  // Black reaches more against this background than white does: go darker, else lighter.
  const bool darker = (lb + 0.05) / 0.05 >= 1.05 / (lb + 0.05);
  QColor out = c;
  if (darker) {
    // A margin above the aim keeps the result there after rounding to 8 bits.
    const qreal target = std::max<qreal>(0.0, (lb + 0.05) / (contrast + 0.02) - 0.05);
    const qreal f = lc > 0 ? target / lc : 0.0;
    out = FromLinearDown({v[0] * f, v[1] * f, v[2] * f});
    // The colour was already as dark as it can get without black.
    for (int i = 0; i < 255 && ContrastRatio(out, background) < contrast && out != Qt::black; ++i)
      out = QColor(std::max(0, out.red() - 1), std::max(0, out.green() - 1),
                   std::max(0, out.blue() - 1));
  } else {
    const qreal target = std::min<qreal>(1.0, (contrast + 0.02) * (lb + 0.05) - 0.05);
    const qreal t = lc < 1.0 ? std::clamp<qreal>((target - lc) / (1.0 - lc), 0.0, 1.0) : 0.0;
    out = FromLinearUp({v[0] + t * (1 - v[0]), v[1] + t * (1 - v[1]), v[2] + t * (1 - v[2])});
    for (int i = 0; i < 255 && ContrastRatio(out, background) < contrast && out != Qt::white; ++i)
      out = QColor(std::min(255, out.red() + 1), std::min(255, out.green() + 1),
                   std::min(255, out.blue() + 1));
  }
  return out;
}

std::pair<QColor, QColor> MarkingPairOn(const QColor& first, const QColor& second,
                                        const QColor& background) {
  const qreal contrast = StronglyColoured(background) ? kCalmContrast : kMarkingMinContrast;
  QColor a = ReadableOn(first, background, contrast);
  QColor b = ReadableOn(second, background, contrast);
  if (Distinct(a, b)) return {a, b};
  // Too alike for some reader: the one that looks darker to a red-green blind reader is taken
  // darker still (or lighter on a dark field), step by step, until lightness tells them apart.
  const bool darken = RelativeLuminance(background) > 0.18;
  const bool moveFirst =
      (LabOf(SimulateDeuteranopia(a)).l < LabOf(SimulateDeuteranopia(b)).l) == darken;
  QColor& moved = moveFirst ? a : b;
  const QColor target = darken ? QColor(Qt::black) : QColor(Qt::white);
  const QColor start = moved;
  for (int step = 1; step <= 20 && !Distinct(a, b); ++step) {
    const qreal t = step / 20.0;
    moved = QColor::fromRgbF(start.redF() + t * (target.redF() - start.redF()),
                             start.greenF() + t * (target.greenF() - start.greenF()),
                             start.blueF() + t * (target.blueF() - start.blueF()));
  }
  return {a, b};
}

QColor MarkingGround(const QColor& background) {
  // Two readable colours need twice the room of one: black or white has to reach about 9:1.
  constexpr qreal kRoom = 9.0;
  if (ContrastRatio(Qt::black, background) >= kRoom ||
      ContrastRatio(Qt::white, background) >= kRoom)
    return background.toRgb();
  return QColor(Qt::white);
}

bool PairReadableAsChosen(const QColor& first, const QColor& second, const QColor& background) {
  const auto [a, b] = MarkingPairOn(first, second, background);
  return a == first.toRgb() && b == second.toRgb();
}

}  // namespace tbx
