// The speech and feedback part of the settings window: what the teacher turns on, how fast the
// voice speaks, and, when sound cannot be played, why.
#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace tbx {

class Preferences;

namespace speech {
class Speaker;
}

class SpeechSection : public QWidget {
  Q_OBJECT
 public:
  // The title the section carries in the settings window.
  inline static const QString kTitle = QStringLiteral("Sprache und Rückmeldung");

  // `speaker` may be null (then the sample button is disabled and no reason is shown).
  SpeechSection(Preferences& preferences, speech::Speaker* speaker, QWidget* parent = nullptr);

  // The one line that says why the program stays silent; hidden while sound works.
  QLabel* note() const { return note_; }

 private:
  void Load();
  void Store(const QString& key, const QVariant& value);
  void ShowProblem(const QString& problem);

  Preferences& preferences_;
  QPointer<speech::Speaker> speaker_;
  QCheckBox* enabled_;
  QSlider* rate_;
  QRadioButton* wholeWords_;
  QRadioButton* syllables_;
  QCheckBox* glance_;
  QCheckBox* memory_;
  QCheckBox* feedback_;
  QPushButton* sample_;
  QLabel* note_;
  QLabel* writeError_;
  bool loading_ = false;
};

}  // namespace tbx
