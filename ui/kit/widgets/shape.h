// The one shape of the program: a filled and/or outlined rectangle, or a line.
#pragma once

#include <QColor>
#include <QWidget>

namespace tbx::widgets {

// Shapes lie on the window's background and take no mouse input: the pointer over a shape counts
// as over what lies beneath.
class Shape : public QWidget {
  Q_OBJECT
 public:
  // An invalid fill draws the outline only; an invalid border draws the fill only.
  Shape(QWidget* parent, const QString& name, const QColor& border, const QColor& fill = QColor(),
        int borderWidth = 1);

  QColor fill() const { return fill_; }
  // A new fill colour, painted at once.
  void SetFill(const QColor& fill);
  QColor border() const { return border_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor border_;
  QColor fill_;
  int borderWidth_;
};

}  // namespace tbx::widgets
