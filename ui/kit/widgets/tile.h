// The one clickable control of the program: picture tiles, answer fields, cards and caption
// labels. It works from the mouse, from the keyboard (Tab, then Space or Enter) and for screen
// readers (its caption is its accessible name and its tooltip).
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

namespace tbx::widgets {

// A 32 x 32 icon from an SVG of the resources, at the screen's resolution; transparent when the
// file cannot be read (`ok` tells).
QPixmap IconPixmap(const QString& iconPath, bool* ok = nullptr);

class Tile : public QLabel {
  Q_OBJECT
 public:
  // `caption` says what the tile does; a tile that only shows text may leave it empty.
  Tile(QWidget* parent, const QString& name, const QString& caption = QString(),
       const QString& iconPath = QString());

  QString caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // A 32 x 32 icon drawn from an SVG of the resources, sharp on dense screens.
  void SetIcon(const QString& iconPath);
  QString iconPath() const { return iconPath_; }
  // The icon could be read and drawn.
  bool HasIcon() const { return hasIcon_; }

  // Text colour and background; an invalid background leaves the tile transparent.
  void SetColours(const QColor& text, const QColor& background);
  // Face, size in points and weight; italic stays as it is.
  void SetFontFace(const QString& family, qreal points, bool bold = false);
  // A single black border, whatever the text colour.
  void SetBorder(bool single);
  bool HasBorder() const { return border_; }

 signals:
  // A left press and release over the tile, or Space / Enter while it has the focus. The second
  // press of a double click does not count again.
  void clicked();
  // The pointer moved over the tile (no button needed).
  void hovered();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QString caption_;
  QString iconPath_;
  bool hasIcon_ = false;
  bool pressed_ = false;
  bool border_ = false;
};

}  // namespace tbx::widgets
