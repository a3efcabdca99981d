// Reads the main window's series aloud.
#include "ui/speech/seriesreader.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>

#include "data/preferences/preferences.h"
#include "data/speech/speechoptions.h"
#include "ui/speech/programspeech.h"

namespace tbx {

// Turns a left click on the display or the space bar into one call of Read(), which asks the
// callback for the series at that moment and hands it to ProgramSpeech, so no copy is kept here
// that could go stale. Follow() brings shortcut, cursor and tooltip in line with the preference,
// once at construction and again whenever its key changes.
SeriesReader::SeriesReader(QWidget* window, QLabel* display, ProgramSpeech& speech,
                           std::function<Series()> series)
    : QObject(window),
      display_(display),
      speech_(speech),
      series_(std::move(series)),
      space_(new QShortcut(QKeySequence(Qt::Key_Space), window)) {
  space_->setObjectName(QStringLiteral("speechSpace"));
  space_->setContext(Qt::WindowShortcut);
  connect(space_, &QShortcut::activated, this, &SeriesReader::Read);
  display_->installEventFilter(this);
  Follow();
  connect(&speech_.preferences(), &Preferences::changed, this, [this](const QString& key) {
    if (key == kSpeechEnabled) Follow();
  });
}

void SeriesReader::Follow() {
  const bool chosen = SpeechEnabled(speech_.preferences());
  // The sound is asked for only once reading aloud was chosen: until then the program opens no
  // device. Without sound the display says why it stays silent.
  QString problem;
  if (chosen) {
    speech::Speaker& speaker = speech_.speaker();
    if (!watchingSound_) {
      watchingSound_ = true;
      connect(&speaker, &speech::Speaker::problemChanged, this, &SeriesReader::Follow);
    }
    problem = speaker.Problem();
  }
  const bool on = chosen && problem.isEmpty();
  // A shortcut that is switched off leaves the key to the focused control.
  space_->setEnabled(on);
  display_->setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
  display_->setToolTip(on       ? QStringLiteral("Klicken oder Leertaste: vorlesen")
                       : chosen ? QStringLiteral("Vorlesen ohne Ton nicht möglich: %1").arg(problem)
                                : QString());
}

bool SeriesReader::Read() {
  const Series series = series_();
  return speech_.SaySeries(series.display, series.wordMode, series.learningWords);
}

bool SeriesReader::eventFilter(QObject* watched, QEvent* event) {
  if (watched == display_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Read();
  }
  // QObject's own filter returns false, so the click that started the reading still reaches the
  // label.
  return QObject::eventFilter(watched, event);
}

}  // namespace tbx
