// The section "Aufzeichnungen" of the settings window: whether the exercises are recorded, and
// the way to the progress window.
#include "ui/progress/recordssection.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/kit/platform/dialogs.h"

namespace tbx {

RecordsSection::RecordsSection(Preferences& preferences, Dialogs& dialogs,
                               std::function<void()> openProgress, QWidget* parent)
    : QWidget(parent), preferences_(preferences), dialogs_(dialogs) {
  setObjectName(QStringLiteral("Aufzeichnungen"));
  aufzeichnen = new QCheckBox(
      QStringLiteral("Jede Übung mit ihren Antworten unter dem Namen des Kindes aufzeichnen"),
      this);
  aufzeichnen->setObjectName(QStringLiteral("aufzeichnen"));
  auto* where = new QLabel(QStringLiteral("Die Aufzeichnungen stehen in tamborix.sqlite im "
                                          "Ordner der Wörterliste."),
                           this);
  where->setWordWrap(true);
  fortschritt = new QPushButton(QStringLiteral("Fortschritt …"), this);
  fortschritt->setObjectName(QStringLiteral("fortschritt"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(aufzeichnen);
  layout->addWidget(where);
  layout->addWidget(fortschritt, 0, Qt::AlignLeft);

  connect(aufzeichnen, &QCheckBox::toggled, this, [this](bool on) {
    if (const std::optional<QString> error = preferences_.SetValue(kRecordsEnabled, on))
      dialogs_.Message(*error + u'\r', QStringLiteral("Einstellungen"));
    ShowPreferences();
  });
  fortschritt->setEnabled(bool(openProgress));
  connect(fortschritt, &QPushButton::clicked, this, [openProgress] {
    if (openProgress) openProgress();
  });
  connect(&preferences_, &Preferences::changed, this, [this](const QString& key) {
    if (key == kRecordsEnabled) ShowPreferences();
  });
  ShowPreferences();
}

void RecordsSection::ShowPreferences() {
  const QSignalBlocker block(aufzeichnen);
  aufzeichnen->setChecked(RecordsEnabled(preferences_));
}

}  // namespace tbx
