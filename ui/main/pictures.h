// The main window's names for its tiles and shapes.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "ui/kit/widgets/shape.h"
#include "ui/kit/widgets/tile.h"

namespace tbx {

// The main window's tiles and shapes are the program's one tile and one shape.
using Tile = widgets::Tile;
using Figure = widgets::Shape;

// Where the hover caption stands against its tile.
enum class CaptionPlacement { Left, Right };

}  // namespace tbx
