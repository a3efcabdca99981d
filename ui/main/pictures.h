// The main window's names for its tiles and shapes, and the small list model of its hidden lists.
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/widgets/shape.h"
#include "ui/widgets/tile.h"

namespace tbx {

// The main window's tiles and shapes are the program's one tile and one shape.
using Tile = widgets::Tile;
using Figure = widgets::Shape;

// Where the hover caption stands against its tile.
enum class CaptionPlacement { Left, Right };

// A read-only list model over a string list that lives elsewhere (the program data). Refresh()
// after the list was changed.
class LiveListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  LiveListModel(QObject* parent, const QStringList* list);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  void Refresh();

 private:
  const QStringList* list_;
};

}  // namespace tbx
