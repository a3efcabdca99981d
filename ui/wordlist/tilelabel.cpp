// A click is a left press and release on the same label, as on a button.
#include "ui/wordlist/tilelabel.h"

#include <QMouseEvent>

namespace tbx::wordlist {

void TileLabel::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  QLabel::mousePressEvent(e);
}

void TileLabel::mouseReleaseEvent(QMouseEvent* e) {
  const bool click =
      pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(e);
  if (click) emit clicked();
}

}  // namespace tbx::wordlist
