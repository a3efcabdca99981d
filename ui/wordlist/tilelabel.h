// A label that reports a click, for the picture tiles and their caption labels.
#pragma once

#include <QLabel>

namespace tbx::wordlist {

class TileLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool pressed_ = false;
};

}  // namespace tbx::wordlist
