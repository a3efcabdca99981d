// Reads the main window's series aloud: a click on the series display, or the space bar while the
// window is active. Only while the teacher turned reading aloud on: otherwise the space bar keeps
// pressing the focused button, as it always did.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QShortcut;
class QWidget;

namespace tbx {

class ProgramSpeech;

class SeriesReader : public QObject {
  Q_OBJECT
 public:
  struct Series {
    QString display;  // the text of the series display
    bool wordMode = false;
    QStringList learningWords;  // hyphenated
  };
  // `display` is the series display of `window`; `series` tells what it shows when asked.
  SeriesReader(QWidget* window, QLabel* display, ProgramSpeech& speech,
               std::function<Series()> series);

  // Says what the display shows now; false when reading aloud is off or there is nothing.
  bool Read();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow();

  QLabel* display_;
  ProgramSpeech& speech_;
  std::function<Series()> series_;
  QShortcut* space_;
  bool watchingSound_ = false;
};

}  // namespace tbx
