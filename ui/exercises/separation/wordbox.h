// The word box of the separation window: the attempt drawn letter by letter, and the cutting
// cursor.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "ui/kit/widgets/keyboardfocus.h"
#include "ui/kit/widgets/shape.h"
#include "ui/kit/widgets/syllabletext.h"

namespace tbx {

class WordBox : public QWidget, public widgets::PaintedParts {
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

  // By keys (Left, Right) the child stands on one of the gaps between two letters; Enter or
  // Space there answers as a click on that gap would (keyPressedAt).
  int focusedGap() const { return gap_; }
  void SetFocusedGap(int gap);
  // Where a click sets or takes out the hyphen of gap g (twips in the box), or -1.
  int GapClickX(int gap) const;

  // The gaps are the parts a screen reader reaches: "Trennstelle nach Ba", checked when cut.
  QAccessible::Role partsRole() const override { return QAccessible::Grouping; }
  QString partsName() const override;
  int partCount() const override;
  QAccessible::Role partRole(int) const override { return QAccessible::CheckBox; }
  QString partName(int gap) const override;
  QRect partRect(int gap) const override;
  bool partChecked(int gap) const override;
  int focusedPart() const override { return gap_; }
  void PressPart(int gap) override;

 signals:
  // Any mouse button pressed at x (twips in the box).
  void pressedAt(int xTw);
  void movedTo(int xTw);
  // Enter or Space on the gap whose click lies at x (twips in the box); -1 without a word.
  void keyPressedAt(int xTw);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  // Index in the shown text of the letter right after gap g, or -1.
  int LetterAfterGap(int gap) const;
  void PaintGapMark(QPainter& p);

  widgets::Shape* Linie1;  // the cutting cursor, a red line 2 pixels wide from y 0 to 1080
  QString text_;
  std::vector<int> x_;
  MarkingStyle marking_;
  QList<QRectF> arcs_;
  int cursorX_ = 0;
  int gap_ = 0;
};

}  // namespace tbx
