// The picture tiles of the main window, its outline shapes and the small list model of its hidden
// lists.
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QSvgRenderer;

namespace tbx {

// Where the hover caption stands against its tile.
enum class CaptionPlacement { Left, Right };

// A picture box showing one 32 x 32 icon on the grey of the tile band. It reports the pointer
// moving over it (for the caption) and clicks.
class Tile : public QWidget {
  Q_OBJECT
 public:
  Tile(QWidget* parent, const QString& name, const QString& caption, CaptionPlacement placement,
       const QString& iconPath);
  ~Tile() override;

  QString caption() const { return caption_; }
  CaptionPlacement placement() const { return placement_; }
  QString iconPath() const { return iconPath_; }
  // The icon could be read and drawn.
  bool HasIcon() const;

 signals:
  void hovered();
  void clicked();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QString caption_;
  CaptionPlacement placement_;
  QString iconPath_;
  std::unique_ptr<QSvgRenderer> renderer_;
  bool pressed_ = false;
};

// A rectangle shape: filled or outlined. Shapes take no mouse input, so the pointer over a shape
// counts as over the window background.
class Figure : public QWidget {
  Q_OBJECT
 public:
  // An invalid fill colour draws the outline only.
  Figure(QWidget* parent, const QString& name, const QColor& border, const QColor& fill = QColor(),
         int borderWidth = 1);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor border_;
  QColor fill_;
  int borderWidth_;
};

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
