// The word box of the separation window: the attempt drawn letter by letter, and the cutting
// cursor.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "ui/kit/widgets/shape.h"
#include "ui/kit/widgets/syllabletext.h"

namespace tbx {

class WordBox : public QWidget {
  Q_OBJECT
 public:
  explicit WordBox(QWidget* parent);

  // Draws `text` with character i at (x[i], 100) twips; an empty text clears the box.
  void ShowLetters(const QString& text, const std::vector<int>& xTw);
  void ClearBox() { ShowLetters(QString(), {}); }
  // Marks the syllables between the hyphens of the shown text until the next ShowLetters: only a
  // solved word, so that the marking never gives the answer away.
  void ShowMarked(const MarkingStyle& style);
  const QString& shownText() const { return text_; }
  // The arcs' strokes as last painted, in pixels of the box.
  const QList<QRectF>& arcs() const { return arcs_; }

  // The cutting cursor Linie1: both ends at x (twips in the box).
  void MoveCursor(int xTw);
  int cursorX() const { return cursorX_; }
  void SetCursorVisible(bool visible);

 signals:
  // Any mouse button pressed at x (twips in the box).
  void pressedAt(int xTw);
  void movedTo(int xTw);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  widgets::Shape* Linie1;  // the cutting cursor, a red line 2 pixels wide from y 0 to 1080
  QString text_;
  std::vector<int> x_;
  MarkingStyle marking_;
  QList<QRectF> arcs_;
  int cursorX_ = 0;
};

}  // namespace tbx
