// The listening variant of the search training. A check box "Ziel nur hören" on the window,
// remembered in tamborix.conf; while it is on, "noch einmal hören" covers the target field, so
// the child hears the target instead of seeing it. The target field keeps its text underneath,
// so the answer is checked exactly as before, and no control of the window moves.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tbx {

class ProgramSpeech;

class ListeningControls : public QObject {
  Q_OBJECT
 public:
  // The check box stands at `toggleArea` of `window`; the button covers `target`.
  ListeningControls(ProgramSpeech& speech, QWidget* window, QLabel* target,
                    const QRect& toggleArea);

  // On, and the target can be heard: without sound the target stays in sight.
  bool listening() const;
  // Asks the sound device and the voice whether the target can be heard; without them the check
  // box is greyed out and says why. Follows what the voice reports later.
  void CheckSound();
  // The target shows in the field until the next one (the time ran out).
  void Reveal();
  // A new target was shown in the target field (empty: no turn runs); heard at once when
  // listening.
  void SetTarget(const QString& target);

  QCheckBox* toggle() const { return toggle_; }
  QPushButton* again() const { return again_; }

 signals:
  void listeningChanged(bool listening);

 private:
  void Refresh();

  ProgramSpeech& speech_;
  QLabel* target_;
  QCheckBox* toggle_;   // "Ziel nur hören"
  QPushButton* again_;  // "noch einmal hören", over the target field
  QString text_;
  QString soundProblem_;
  bool chosen_ = false;  // what the child or teacher chose, kept while there is no sound
  bool soundChecked_ = false;
  bool revealed_ = false;
};

}  // namespace tbx
