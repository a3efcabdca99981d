// The section "Aufzeichnungen" of the settings window: whether the exercises are recorded, and
// the way to the progress window.
#include "ui/progress/recordssection.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/records/records.h"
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
  // A check box does not wrap: the long half of the explanation goes on a line of its own, so the
  // settings window never needs a sideways scroll bar.
  csvKommas =
      new QCheckBox(QStringLiteral("CSV-Dateien mit Kommas statt Semikolons schreiben"), this);
  csvKommas->setObjectName(QStringLiteral("csvKommas"));
  auto* csvHint = new QLabel(
      QStringLiteral("Ohne BOM, für Tabellenprogramme ohne deutsche Einstellung."), this);
  csvHint->setWordWrap(true);
  csvHint->setContentsMargins(20, 0, 0, 0);
  fortschritt = new QPushButton(QStringLiteral("Fortschritt …"), this);
  fortschritt->setObjectName(QStringLiteral("fortschritt"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(aufzeichnen);
  layout->addWidget(where);
  layout->addWidget(csvKommas);
  layout->addWidget(csvHint);
  layout->addWidget(fortschritt, 0, Qt::AlignLeft);

  connect(aufzeichnen, &QCheckBox::toggled, this, [this](bool on) {
    if (const std::optional<QString> error = preferences_.SetValue(kRecordsEnabled, on))
      dialogs_.Message(*error + u'\r', QStringLiteral("Einstellungen"));
    ShowPreferences();
  });
  connect(csvKommas, &QCheckBox::toggled, this, [this](bool on) {
    if (const std::optional<QString> error = preferences_.SetValue(records::kCsvCommasKey, on))
      dialogs_.Message(*error + u'\r', QStringLiteral("Einstellungen"));
    ShowPreferences();
  });
  fortschritt->setEnabled(bool(openProgress));
  connect(fortschritt, &QPushButton::clicked, this, [openProgress] {
    if (openProgress) openProgress();
  });
  connect(&preferences_, &Preferences::changed, this, [this](const QString& key) {
    if (key == kRecordsEnabled || key == records::kCsvCommasKey) ShowPreferences();
  });
  ShowPreferences();
}

void RecordsSection::ShowPreferences() {
  const QSignalBlocker block(aufzeichnen);
  const QSignalBlocker blockCsv(csvKommas);
  aufzeichnen->setChecked(RecordsEnabled(preferences_));
  csvKommas->setChecked(preferences_.Bool(records::kCsvCommasKey, false));
}

}  // namespace tbx
