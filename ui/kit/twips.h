// Geometry in twips, as the window tables give it: 15 twips are one device-independent pixel.
#pragma once

#include <QRect>
#include <QWidget>
#include <QtMath>

namespace tbx {

inline int Tw(int twips) { return qRound(twips / 15.0); }
inline QRect TwRect(int left, int top, int width, int height) {
  return QRect(Tw(left), Tw(top), Tw(width), Tw(height));
}
inline void PlaceTw(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(TwRect(left, top, width, height));
}
inline void MoveTw(QWidget* w, int left, int top) { w->move(Tw(left), Tw(top)); }
// The Left of a widget in twips, for the parked-area tests (Left 9720 = parked).
inline int LeftTw(const QWidget* w) { return qRound(w->x() * 15.0); }
inline int TopTw(const QWidget* w) { return qRound(w->y() * 15.0); }

}  // namespace tbx
