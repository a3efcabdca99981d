// The speech and feedback part of the settings window.
#include "ui/speech/speechsection.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "data/preferences/preferences.h"
#include "data/speech/speaker.h"
#include "data/speech/speechoptions.h"

namespace tbx {

namespace {

// The section sits in a scrolled window: a wheel turned to scroll past the slider must not change
// the tempo on the way. Only a slider the teacher clicked or tabbed to takes the wheel.
class TempoSlider : public QSlider {
 public:
  using QSlider::QSlider;

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (!hasFocus()) {
      // An ignored wheel event travels on to the parent widget, so the scrolled window moves
      // instead of the tempo.
      event->ignore();
      return;
    }
    QSlider::wheelEvent(event);
  }
};

}  // namespace

// Works in a fixed order: build the controls, fill them from the preferences with Load(), then
// connect their signals. The speaker is held in a QPointer, because it may be destroyed while the
// section still lives.
SpeechSection::SpeechSection(Preferences& preferences, speech::Speaker* speaker, QWidget* parent)
    : QWidget(parent), preferences_(preferences), speaker_(speaker) {
  setObjectName(QStringLiteral("Sprachausgabe"));
  auto* layout = new QVBoxLayout(this);

  enabled_ = new QCheckBox(
      QStringLiteral(
          "Hauptfenster: Silben und Wörter vorlesen (Klick auf die Anzeige oder Leertaste)"),
      this);
  enabled_->setObjectName(QStringLiteral("speechEnabled"));
  layout->addWidget(enabled_);

  auto* rateRow = new QHBoxLayout;
  rateRow->addWidget(new QLabel(QStringLiteral("Sprechtempo:  langsam"), this));
  rate_ = new TempoSlider(Qt::Horizontal, this);
  // StrongFocus takes the focus by click or Tab but not by wheel. With wheel focus, Qt would focus
  // the slider before delivering the event, and the hasFocus() test in TempoSlider would let the
  // turn through.
  rate_->setFocusPolicy(Qt::StrongFocus);
  rate_->setObjectName(QStringLiteral("speechRate"));
  // The range must stand before Load() sets the value, since a slider clamps a value to the range
  // in force at that moment.
  rate_->setRange(kSlowestSpeechRate, kFastestSpeechRate);
  rate_->setSingleStep(10);
  rate_->setPageStep(20);
  rateRow->addWidget(rate_, 1);
  rateRow->addWidget(new QLabel(QStringLiteral("schnell"), this));
  layout->addLayout(rateRow);

  auto* styleRow = new QHBoxLayout;
  wholeWords_ = new QRadioButton(QStringLiteral("ganze Wörter"), this);
  wholeWords_->setObjectName(QStringLiteral("speechWholeWords"));
  syllables_ = new QRadioButton(QStringLiteral("Silbe für Silbe (Ba – na – ne)"), this);
  syllables_->setObjectName(QStringLiteral("speechSyllables"));
  // The group is exclusive: checking one button unchecks the other, so Load() only has to check
  // the right one.
  auto* styles = new QButtonGroup(this);
  styles->addButton(wholeWords_);
  styles->addButton(syllables_);
  styleRow->addWidget(wholeWords_);
  styleRow->addWidget(syllables_);
  styleRow->addStretch(1);
  layout->addLayout(styleRow);

  glance_ = new QCheckBox(QStringLiteral("Silbenblick: nach der Antwort das Ziel vorlesen"), this);
  glance_->setObjectName(QStringLiteral("speechGlance"));
  layout->addWidget(glance_);
  memory_ = new QCheckBox(QStringLiteral("Silbenmemory: aufgedeckte Karten vorlesen"), this);
  memory_->setObjectName(QStringLiteral("speechMemory"));
  layout->addWidget(memory_);
  feedback_ = new QCheckBox(
      QStringLiteral("Rückmeldung im Übungsfenster (Farbe, Ton, Sterne) statt Meldungsfenster"),
      this);
  feedback_->setObjectName(QStringLiteral("feedbackMode"));
  layout->addWidget(feedback_);

  auto* sampleRow = new QHBoxLayout;
  sample_ = new QPushButton(QStringLiteral("Probe hören"), this);
  sample_->setObjectName(QStringLiteral("speechSample"));
  sampleRow->addWidget(sample_);
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("speechNote"));
  note_->setStyleSheet(QStringLiteral("color: #a00000;"));
  note_->hide();
  sampleRow->addWidget(note_, 1);
  layout->addLayout(sampleRow);
  writeError_ = new QLabel(this);
  writeError_->setObjectName(QStringLiteral("speechWriteError"));
  writeError_->setWordWrap(true);
  writeError_->setStyleSheet(QStringLiteral("color: #a00000;"));
  writeError_->hide();
  layout->addWidget(writeError_);

  // Filled before the signals are connected, so opening the section writes nothing to the
  // preferences.
  Load();
  connect(enabled_, &QCheckBox::toggled, this, [this](bool on) { Store(kSpeechEnabled, on); });
  connect(rate_, &QSlider::valueChanged, this, [this](int value) { Store(kSpeechRate, value); });
  // One connection covers both radio buttons: choosing whole words unchecks this one, which stores
  // false.
  connect(syllables_, &QRadioButton::toggled, this,
          [this](bool on) { Store(kSpeechSyllables, on); });
  connect(glance_, &QCheckBox::toggled, this,
          [this](bool on) { Store(kSpeechGlanceFeedback, on); });
  connect(memory_, &QCheckBox::toggled, this, [this](bool on) { Store(kSpeechMemoryCards, on); });
  connect(feedback_, &QCheckBox::toggled, this,
          [this](bool on) { Store(kSpeechFeedbackMode, on); });
  // Keeps the controls right when a setting is changed elsewhere. A write from Store() can come
  // back through here too, and loading_ stops that round from writing again.
  connect(&preferences_, &Preferences::changed, this, [this](const QString& key) {
    if (key.startsWith(QLatin1String("speech/"))) Load();
  });
  if (speaker_) {
    connect(sample_, &QPushButton::clicked, this, [this] {
      // The button outlives the speaker if the speaker is destroyed first; the QPointer is null by
      // then.
      if (!speaker_) return;
      // Tempo and style are read at the click, so the sample uses the settings stored at that
      // moment, not those from when the section was built.
      speaker_->SetRate(SpeechRate(preferences_));
      speaker_->SetStyle(SpeakSyllables(preferences_) ? speech::SpeechStyle::kSyllables
                                                      : speech::SpeechStyle::kWholeWords);
      speaker_->Speak(QStringLiteral("Ba-na-ne"));
    });
    connect(speaker_, &speech::Speaker::problemChanged, this, &SpeechSection::ShowProblem);
    // The signal reports only later changes, so a problem that already exists has to be asked for
    // once.
    ShowProblem(speaker_->Problem());
  } else {
    sample_->setEnabled(false);
  }
}

void SpeechSection::Load() {
  // Setting a control emits the same signals as a click by the teacher. While this flag is set,
  // Store() ignores them, so a reload never writes back, not even a tempo the slider had to clamp.
  loading_ = true;
  enabled_->setChecked(SpeechEnabled(preferences_));
  rate_->setValue(SpeechRate(preferences_));
  (SpeakSyllables(preferences_) ? syllables_ : wholeWords_)->setChecked(true);
  glance_->setChecked(SpeakGlanceFeedback(preferences_));
  memory_->setChecked(SpeakMemoryCards(preferences_));
  feedback_->setChecked(FeedbackMode(preferences_));
  loading_ = false;
}

// Called for a single changed control with its preference key. SetValue() gives back an error text
// on failure and nothing on success, so each attempt either shows a message or hides the one from
// an earlier failure.
void SpeechSection::Store(const QString& key, const QVariant& value) {
  if (loading_) return;
  const std::optional<QString> error = preferences_.SetValue(key, value);
  writeError_->setVisible(error.has_value());
  if (error) {
    writeError_->setText(*error);
    // The controls show what is in force, which is still the old value.
    Load();
  }
}

void SpeechSection::ShowProblem(const QString& problem) {
  note_->setText(problem);
  note_->setVisible(!problem.isEmpty());
  // What only speaks cannot be chosen without sound, and says why; the choices stay stored for
  // a machine that has it. The feedback in the window still shows its colours and stars.
  const bool sound = problem.isEmpty();
  const QString why = sound ? QString() : QStringLiteral("Ohne Ton nicht möglich: %1").arg(problem);
  for (QWidget* w : std::initializer_list<QWidget*>{enabled_, rate_, wholeWords_, syllables_,
                                                    glance_, memory_, sample_}) {
    w->setEnabled(sound);
    w->setToolTip(why);
  }
  feedback_->setToolTip(
      sound ? QString() : QStringLiteral("Ohne Ton nur mit Farbe und Sternen: %1").arg(problem));
}

}  // namespace tbx
