// The settings for the child's eyes.
#include "ui/settings/readingsection.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "data/preferences/preferences.h"
#include "data/preferences/readingoptions.h"
#include "ui/kit/platform/dialogs.h"

namespace tbx {

namespace {

// The section sits in a scrolled window: a wheel turned to scroll past the slider must not
// spread the letters on the way.
class SpacingSlider : public QSlider {
 public:
  using QSlider::QSlider;

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (!hasFocus()) {
      event->ignore();
      return;
    }
    QSlider::wheelEvent(event);
  }
};

QString SpacingText(int percent) { return QStringLiteral("+%1 %").arg(percent); }

}  // namespace

ReadingSection::ReadingSection(Preferences& preferences, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), preferences_(preferences), dialogs_(dialogs) {
  setObjectName(QStringLiteral("Lesehilfen"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* spacingRow = new QHBoxLayout;
  spacingRow->addWidget(new QLabel(QStringLiteral("Buchstabenabstand in den Lesefeldern:"), this));
  spacing_ = new SpacingSlider(Qt::Horizontal, this);
  spacing_->setObjectName(QStringLiteral("readingSpacing"));
  spacing_->setFocusPolicy(Qt::StrongFocus);
  spacing_->setRange(0, kMaxExtraLetterSpacing);
  spacing_->setSingleStep(5);
  spacing_->setPageStep(10);
  spacing_->setTickInterval(10);
  spacing_->setTickPosition(QSlider::TicksBelow);
  spacing_->setAccessibleName(QStringLiteral("Buchstabenabstand"));
  // The value stands right beside the slider, in sight however wide other sections make the
  // window's content.
  spacing_->setMinimumWidth(160);
  spacing_->setMaximumWidth(240);
  spacingRow->addWidget(spacing_, 1);
  spacingValue_ = new QLabel(this);
  spacingValue_->setObjectName(QStringLiteral("readingSpacingValue"));
  spacingValue_->setMinimumWidth(spacingValue_->fontMetrics().horizontalAdvance(SpacingText(50)) +
                                 4);
  spacingRow->addWidget(spacingValue_);
  spacingRow->addStretch(1);
  layout->addLayout(spacingRow);

  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(new QLabel(QStringLiteral("Schrift der Übungen:"), this));
  fonts_ = new QButtonGroup(this);
  const auto radio = [&](QRadioButton*& member, const char* name, const QString& text,
                         ReadingFont font) {
    member = new QRadioButton(text, this);
    member->setObjectName(QLatin1String(name));
    fonts_->addButton(member, static_cast<int>(font));
    fontRow->addWidget(member);
    const QString family = ReadingFontFamily(font);
    // A font the machine lacks would show as some other one: it cannot be chosen.
    if (!family.isEmpty() && !QFontDatabase::hasFamily(family)) {
      member->setEnabled(false);
      member->setToolTip(QStringLiteral("Die Schrift %1 ist nicht installiert.").arg(family));
    }
  };
  radio(fontDesign_, "readingFontDesign", QStringLiteral("wie bisher"), ReadingFont::Design);
  radio(fontAndika_, "readingFontAndika", QStringLiteral("Andika"), ReadingFont::Andika);
  radio(fontOpenDyslexic_, "readingFontOpenDyslexic", QStringLiteral("OpenDyslexic"),
        ReadingFont::OpenDyslexic);
  fontRow->addStretch(1);
  layout->addLayout(fontRow);

  light_ = new QCheckBox(
      QStringLiteral("Heller Hintergrund statt Türkis, Grün und Rot in den Lesefeldern"), this);
  light_->setObjectName(QStringLiteral("readingLight"));
  layout->addWidget(light_);

  Load();
  connect(spacing_, &QSlider::valueChanged, this, [this](int value) {
    spacingValue_->setText(SpacingText(value));
    Store(kReadingLetterSpacing, value);
  });
  connect(fonts_, &QButtonGroup::idClicked, this,
          [this](int id) { Store(kReadingFont, ReadingFontName(static_cast<ReadingFont>(id))); });
  connect(light_, &QCheckBox::toggled, this,
          [this](bool on) { Store(kReadingLightBackground, on); });
  connect(&preferences_, &Preferences::changed, this, [this](const QString& key) {
    if (ReadingOptions::IsReadingKey(key)) Load();
  });
}

void ReadingSection::Load() {
  loading_ = true;
  const ReadingOptions o = ReadingOptions::FromPreferences(preferences_);
  spacing_->setValue(o.extraLetterSpacing);
  spacingValue_->setText(SpacingText(o.extraLetterSpacing));
  fonts_->button(static_cast<int>(o.font))->setChecked(true);
  light_->setChecked(o.lightBackground);
  loading_ = false;
}

void ReadingSection::Store(const QString& key, const QVariant& value) {
  if (loading_) return;
  if (const std::optional<QString> error = preferences_.SetValue(key, value)) {
    dialogs_.Message(*error + u'\r', QStringLiteral("Einstellungen"));
    // The controls show what is in force, which is still the old value.
    Load();
  }
}

}  // namespace tbx
