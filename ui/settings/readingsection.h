// The part of the settings window for the child's eyes: letter spacing of the reading fields, the
// font of the exercises and a light background. Every change is stored at once.
#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSlider;

namespace tbx {

class Dialogs;
class Preferences;

class ReadingSection : public QWidget {
  Q_OBJECT
 public:
  inline static const QString kTitle = QStringLiteral("Für die Augen des Kindes");

  ReadingSection(Preferences& preferences, Dialogs& dialogs, QWidget* parent = nullptr);

 private:
  void Load();
  void Store(const QString& key, const QVariant& value);

  Preferences& preferences_;
  Dialogs& dialogs_;
  QSlider* spacing_;      // extra letter spacing, 0 to 50 %
  QLabel* spacingValue_;  // "+20 %"
  QButtonGroup* fonts_;
  QRadioButton* fontDesign_;        // each field keeps its font
  QRadioButton* fontAndika_;        // Andika
  QRadioButton* fontOpenDyslexic_;  // OpenDyslexic
  QCheckBox* light_;                // light background in the reading fields
  bool loading_ = false;
};

}  // namespace tbx
