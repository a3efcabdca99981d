// Controls shared by the separation, carpet and memory windows: clickable labels, picture tiles
// and outline frames placed in twips.
#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QString>

namespace tbx::boards {

// A label that reports a click (button released over it) like a tile does.
class BoardLabel : public QLabel {
  Q_OBJECT
 public:
  BoardLabel(const QString& name, QWidget* parent);
  void SetColours(const QColor& text, const QColor& background);
  // Face name, size in points and weight; italic stays as it is.
  void SetFont(const QString& family, qreal points, bool bold);
  // A single black border, whatever the text colour.
  void SetBorder(bool single);
  bool HasBorder() const { return border_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool pressed_ = false;
  bool border_ = false;
};

// A 495 x 495 picture tile showing a 32 x 32 icon from the resources.
class BoardTile : public BoardLabel {
  Q_OBJECT
 public:
  BoardTile(const QString& name, const QString& iconPath, QWidget* parent);
  const QString& iconPath() const { return iconPath_; }

 private:
  QString iconPath_;
};

// An outline rectangle; lies behind the other controls and lets clicks through.
class BoardOutline : public QFrame {
  Q_OBJECT
 public:
  BoardOutline(const QString& name, QWidget* parent);
};

// The light grey client area of the exercise windows.
QColor WindowGrey();
// The form font of the exercise windows, for labels the layout gives no face.
QString FormFontFamily();

}  // namespace tbx::boards
