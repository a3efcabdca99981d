// The carpet by keys and for screen readers: a see-through layer over the painted 5 x 5 cells
// that holds the focus, moves it from cell to cell with the arrow keys and answers with Enter or
// Space. The mouse goes through it to the window, as before.
#pragma once

#include <QWidget>
#include <functional>

#include "data/carpet.h"
#include "ui/kit/widgets/keyboardfocus.h"

namespace tbx {

class CarpetField : public QWidget, public widgets::PaintedParts {
  Q_OBJECT
 public:
  // `press` answers with cell k as a click on it would.
  CarpetField(QWidget* window, const CarpetBoard& board, std::function<void(int)> press);

  int focusedCell() const { return cell_; }
  void SetFocusedCell(int k);
  // The cells say something new (a new word, a cell found).
  void BoardChanged();

  QAccessible::Role partsRole() const override { return QAccessible::Table; }
  QString partsName() const override;
  int partCount() const override { return CarpetBoard::kCells; }
  QAccessible::Role partRole(int) const override { return QAccessible::Cell; }
  QString partName(int k) const override;
  QRect partRect(int k) const override;
  bool partChecked(int k) const override { return board_.IsMarked(k); }
  int focusedPart() const override { return cell_; }
  void PressPart(int k) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  const CarpetBoard& board_;
  std::function<void(int)> press_;
  int cell_ = 0;
};

}  // namespace tbx
