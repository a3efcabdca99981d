// Keys, focus mark and accessible cells of the syllable carpet.
#include "ui/exercises/carpet/carpetfield.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/kit/twips.h"

namespace tbx {

namespace {

constexpr int kSide = 5;  // cells per row and per column

QRect ToPixels(const QRect& tw) { return TwRect(tw.x(), tw.y(), tw.width(), tw.height()); }

}  // namespace

CarpetField::CarpetField(QWidget* window, const CarpetBoard& board, std::function<void(int)> press)
    : QWidget(window), board_(board), press_(std::move(press)) {
  widgets::InstallAccessibleFactory();
  setObjectName(QStringLiteral("Teppichfelder"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::TabFocus);
  setGeometry(ToPixels(CarpetBoard::CellRect(0))
                  .united(ToPixels(CarpetBoard::CellRect(CarpetBoard::kCells - 1))));
}

void CarpetField::SetFocusedCell(int k) {
  if (k < 0 || k >= CarpetBoard::kCells || k == cell_) return;
  update(partRect(cell_));
  cell_ = k;
  update(partRect(cell_));
  widgets::NotePartFocused(this, cell_);
}

void CarpetField::BoardChanged() {
  update();
  widgets::NotePartsChanged(this);
}

QString CarpetField::partsName() const {
  return QStringLiteral("Silbenteppich mit %1 Feldern").arg(CarpetBoard::kCells);
}

QString CarpetField::partName(int k) const {
  // Cell k stands in column k / 5 and row k % 5.
  const QString syllable = board_.cells().value(k);
  const QString place = QStringLiteral("Zeile %1, Spalte %2").arg(k % kSide + 1).arg(k / kSide + 1);
  if (syllable.isEmpty()) return QStringLiteral("Leeres Feld, ") + place;
  return QStringLiteral("Silbe %1, %2%3")
      .arg(syllable, place, board_.IsMarked(k) ? QStringLiteral(", gefunden") : QString());
}

QRect CarpetField::partRect(int k) const {
  return ToPixels(CarpetBoard::CellRect(k)).translated(-pos());
}

void CarpetField::PressPart(int k) {
  if (k < 0 || k >= CarpetBoard::kCells) return;
  SetFocusedCell(k);
  press_(k);
}

void CarpetField::paintEvent(QPaintEvent*) {
  if (!widgets::ShowsFocusMark(this)) return;
  QPainter p(this);
  widgets::PaintFocusMark(p, partRect(cell_));
}

void CarpetField::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  widgets::NotePartFocused(this, cell_);
}

void CarpetField::keyPressEvent(QKeyEvent* e) {
  widgets::NoteKeyUsed(this);
  const int column = cell_ / kSide;
  const int row = cell_ % kSide;
  int next = -1;
  switch (e->key()) {
    case Qt::Key_Left: next = column > 0 ? cell_ - kSide : -1; break;
    case Qt::Key_Right: next = column < kSide - 1 ? cell_ + kSide : -1; break;
    case Qt::Key_Up: next = row > 0 ? cell_ - 1 : -1; break;
    case Qt::Key_Down: next = row < kSide - 1 ? cell_ + 1 : -1; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!e->isAutoRepeat()) PressPart(cell_);
      e->accept();
      return;
    default: QWidget::keyPressEvent(e); return;
  }
  // At the carpet's edge the arrow leaves it for the tiles around.
  if (next < 0) {
    e->ignore();
    return;
  }
  SetFocusedCell(next);
  e->accept();
}

}  // namespace tbx
