// The listening variant of the search training.
#include "ui/speech/listeningcontrols.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "data/preferences/preferences.h"
#include "data/speech/speechoptions.h"
#include "ui/speech/programspeech.h"

namespace tbx {

ListeningControls::ListeningControls(ProgramSpeech& speech, QWidget* parent)
    : QWidget(parent),
      speech_(speech),
      toggle_(new QCheckBox(QStringLiteral("Ziel nur hören"), this)),
      again_(new QPushButton(QStringLiteral("noch einmal hören"), this)) {
  setObjectName(QStringLiteral("Hoeren"));
  toggle_->setObjectName(QStringLiteral("Hoeren1"));
  again_->setObjectName(QStringLiteral("Hoeren2"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(toggle_);
  layout->addWidget(again_);
  layout->addStretch(1);
  toggle_->setChecked(SearchListening(speech_.preferences()));
  connect(toggle_, &QCheckBox::toggled, this, [this](bool on) {
    // A file that cannot be written leaves the choice for this run; the window still works.
    speech_.preferences().SetValue(kSpeechSearchListening, on);
    Refresh();
    if (on && !target_.isEmpty()) speech_.SayTarget(target_);
    emit listeningChanged(on);
  });
  connect(again_, &QPushButton::clicked, this, [this] {
    if (listening()) speech_.SayTarget(target_);
  });
  Refresh();
}

bool ListeningControls::listening() const { return toggle_->isChecked(); }

void ListeningControls::SetTarget(const QString& target) {
  target_ = target;
  Refresh();
  if (listening()) speech_.SayTarget(target_);
}

void ListeningControls::ClearTarget() {
  target_.clear();
  Refresh();
}

void ListeningControls::Refresh() { again_->setEnabled(listening() && !target_.isEmpty()); }

}  // namespace tbx
