// The listening variant of the search training: a switch on the window, remembered in
// tamborix.conf, and "noch einmal hören" to hear the target again.
#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace tbx {

class ProgramSpeech;

class ListeningControls : public QWidget {
  Q_OBJECT
 public:
  ListeningControls(ProgramSpeech& speech, QWidget* parent = nullptr);

  bool listening() const;
  // The target the child is to find; heard at once when listening.
  void SetTarget(const QString& target);
  // No turn is running: nothing to hear again.
  void ClearTarget();

  QCheckBox* toggle() const { return toggle_; }
  QPushButton* again() const { return again_; }

 signals:
  // The child switched between seeing and hearing the target.
  void listeningChanged(bool listening);

 private:
  void Refresh();

  ProgramSpeech& speech_;
  QCheckBox* toggle_;   // "Ziel nur hören"
  QPushButton* again_;  // "noch einmal hören"
  QString target_;
};

}  // namespace tbx
