// Building controls from a window's table: name, twips rectangle and look in one row.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QScrollBar>
#include <QString>
#include <cstddef>

#include "ui/kit/twips.h"
#include "ui/kit/widgets/shape.h"
#include "ui/kit/widgets/tile.h"

namespace tbx::widgets {

// One picture tile of a window's table. The standard tile is 495 x 495 twips.
struct TileRow {
  const char* name;
  int left;
  int top;
  const char* icon;     // resource path of the SVG
  const char* caption;  // what the tile does, for the keyboard and screen readers (UTF-8)
  int width = 495;
  int height = 495;
};

// One shape of a window's table.
struct ShapeRow {
  const char* name;
  int left;
  int top;
  int width;
  int height;
  QColor border;
  QColor fill = QColor();
  int borderWidth = 1;
};

Tile* MakeTile(QWidget* parent, const TileRow& row);
Shape* MakeShape(QWidget* parent, const ShapeRow& row);
// A picture that only shows its icon: no action, not in the Tab order.
QLabel* MakePicture(QWidget* parent, const TileRow& row);
// A plain label with its design name, placed in twips.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const QString& text = QString());
// A horizontal slider whose arrows and trough both move it by `step`.
QScrollBar* MakeSlider(QWidget* parent, const char* name, int left, int top, int width, int height,
                       int minimum, int maximum, int step, int value);
// Text and background colours of a label; an invalid background leaves it transparent.
void SetColours(QWidget* w, const QColor& text, const QColor& background);
QFont PointFont(const QString& family, qreal points, bool bold = false);

// A table row bound to the member that keeps the control, so a window's constructor is its table.
template <class W>
struct TileAt {
  Tile* W::*member;
  TileRow row;
};
template <class W>
struct ShapeAt {
  Shape* W::*member;
  ShapeRow row;
};

template <class W, std::size_t N>
void MakeTiles(W* window, const TileAt<W> (&rows)[N]) {
  for (const TileAt<W>& r : rows) window->*r.member = MakeTile(window, r.row);
}
template <class W, std::size_t N>
void MakeShapes(W* window, const ShapeAt<W> (&rows)[N]) {
  for (const ShapeAt<W>& r : rows) window->*r.member = MakeShape(window, r.row);
}

}  // namespace tbx::widgets
