// Controls the search and glance trainings share: clickable labels and tiles, plain shapes.
#pragma once

#include <QScrollBar>

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QWidget>

namespace tbx {

// A label that reports a click (press and release over it), as answer fields and tiles need.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(QWidget* parent) : QLabel(parent) {}

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool pressed_ = false;
};

// A rectangle drawn on the window: filled, outlined or both (an invalid colour draws nothing).
class ShapeBox : public QWidget {
  Q_OBJECT
 public:
  ShapeBox(QWidget* parent, const QColor& fill, const QColor& border);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor fill_;
  QColor border_;
};

// Builds a control with its design name, placed in twips.
ClickLabel* MakeTile(QWidget* parent, const char* name, const QString& iconPath, int left, int top);
QLabel* MakePicture(QWidget* parent, const char* name, const QString& iconPath, int left, int top);
// A horizontal slider whose arrows and trough both move it by `step`.
QScrollBar* MakeSlider(QWidget* parent, const char* name, int left, int top, int width, int height,
                       int minimum, int maximum, int step, int value);
template <typename T>
T* Named(T* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}
// Text and background colours of a label; an invalid background leaves it transparent.
void Colour(QLabel* label, const QColor& text, const QColor& background);
QFont PointFont(const QString& family, double points);

inline const QColor kLightGrey(224, 224, 224);
inline const QColor kLightYellow(255, 255, 224);
inline const QColor kLightCyan(0, 255, 255);
inline const QColor kLightGreen(0, 255, 0);
inline const QColor kDarkBlue(0, 0, 128);
inline const QColor kRed(255, 0, 0);

}  // namespace tbx
