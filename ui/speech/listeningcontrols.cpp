// The listening variant of the search training.
#include "ui/speech/listeningcontrols.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "data/preferences/preferences.h"
#include "data/speech/speechoptions.h"
#include "ui/speech/programspeech.h"

namespace tbx {

ListeningControls::ListeningControls(ProgramSpeech& speech, QWidget* window, QLabel* target,
                                     const QRect& toggleArea)
    : QObject(window),
      speech_(speech),
      target_(target),
      toggle_(new QCheckBox(QStringLiteral("Ziel nur hören"), window)),
      again_(new QPushButton(QStringLiteral("noch einmal hören"), window)) {
  toggle_->setObjectName(QStringLiteral("Hoeren1"));
  again_->setObjectName(QStringLiteral("Hoeren2"));
  toggle_->setGeometry(toggleArea);
  toggle_->setFocusPolicy(Qt::NoFocus);
  QFont big = again_->font();
  big.setPointSize(20);
  big.setBold(true);
  again_->setFont(big);
  again_->setGeometry(target_->geometry());
  again_->setFocusPolicy(Qt::NoFocus);
  chosen_ = SearchListening(speech_.preferences());
  toggle_->setChecked(chosen_);
  connect(toggle_, &QCheckBox::toggled, this, [this](bool on) {
    chosen_ = on;
    // A file that cannot be written leaves the choice for this run; the window still works.
    speech_.preferences().SetValue(kSpeechSearchListening, on);
    Refresh();
    if (on && !text_.isEmpty()) speech_.SayTarget(text_);
    emit listeningChanged(on);
  });
  connect(again_, &QPushButton::clicked, this, [this] {
    if (listening()) speech_.SayTarget(text_);
  });
  Refresh();
  toggle_->show();
}

bool ListeningControls::listening() const {
  return toggle_->isChecked() && soundProblem_.isEmpty();
}

void ListeningControls::CheckSound() {
  speech::Speaker& speaker = speech_.speaker();
  if (!soundChecked_) {
    soundChecked_ = true;
    connect(&speaker, &speech::Speaker::problemChanged, this, [this](const QString& problem) {
      soundProblem_ = problem;
      Refresh();
    });
  }
  soundProblem_ = speaker.Problem();
  Refresh();
}

void ListeningControls::Reveal() {
  revealed_ = true;
  Refresh();
}

void ListeningControls::SetTarget(const QString& target) {
  text_ = target;
  revealed_ = false;
  Refresh();
  if (listening()) speech_.SayTarget(text_);
}

void ListeningControls::Refresh() {
  {
    // Without sound the box shows what happens, not what was chosen for a machine with sound.
    const QSignalBlocker quiet(toggle_);
    toggle_->setChecked(chosen_ && soundProblem_.isEmpty());
  }
  again_->setGeometry(target_->geometry());
  again_->setVisible(listening() && !revealed_);
  toggle_->setEnabled(soundProblem_.isEmpty());
  toggle_->setToolTip(soundProblem_.isEmpty()
                          ? QString()
                          : QStringLiteral("Ohne Ton nicht möglich: %1").arg(soundProblem_));
  again_->setEnabled(!text_.isEmpty());
  if (listening()) again_->raise();
  toggle_->raise();
}

}  // namespace tbx
