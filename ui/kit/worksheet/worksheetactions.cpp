// Saving and previewing worksheets from the windows, with German questions and messages.
#include "ui/kit/worksheet/worksheetactions.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>

#include "ui/kit/platform/dialogs.h"

namespace tbx {

namespace {
const QString kSaveTitle = QStringLiteral("Als PDF speichern");
}

WorksheetActions::WorksheetActions(Preferences& preferences, Dialogs& dialogs,
                                   std::function<Worksheet()> sheet, QWidget* parent)
    : preferences_(preferences), dialogs_(dialogs), sheet_(std::move(sheet)), parent_(parent) {
  // Neither dialog blocks the program: the child's exercise windows stay usable meanwhile.
  choosePath_ = [this](const QString& suggestion, std::function<void(const QString&)> chosen) {
    auto* dialog =
        new QFileDialog(parent_, kSaveTitle, suggestion, QStringLiteral("PDF-Dateien (*.pdf)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Taken once the dialog is gone: a message about the saved file must not open over it, where
    // the Enter that closes the message would save a second time.
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, chosen] {
      const QString path = dialog->selectedFiles().value(0);
      chosen(path);
    });
    dialog->show();
  };
  runPreview_ = [](QWidget* preview) { preview->show(); };
}

WorksheetStyle WorksheetActions::Style() const {
  if (style_) return style_();
  WorksheetStyle style;
  style.layout = preferences_.Layout();
  style.marking = MarkingStyle::FromPreferences(preferences_);
  return style;
}

void WorksheetActions::SavePdf() {
  const Worksheet sheet = sheet_();
  if (sheet.lines.isEmpty() && !sheet.designed) {
    dialogs_.Message(QStringLiteral("Die Liste ist leer."), kSaveTitle);
    return;
  }
  choosePath_(QDir::current().filePath(QStringLiteral("Silbenliste.pdf")),
              [this, sheet](const QString& path) { Write(sheet, path); });
}

void WorksheetActions::Write(const Worksheet& sheet, QString path) {
  if (path.isEmpty()) return;
  if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
  const WorksheetWrite written = WriteWorksheetPdf(path, sheet, Style());
  if (!written.error.isEmpty()) {
    dialogs_.Message(
        QStringLiteral("Das Arbeitsblatt wurde nicht gespeichert.\r%1\r").arg(written.error),
        kSaveTitle);
    return;
  }
  dialogs_.Message(
      QStringLiteral("Das Arbeitsblatt wurde als '%1' gespeichert (%2 %3).")
          .arg(QDir::toNativeSeparators(path))
          .arg(written.pages)
          .arg(written.pages == 1 ? QStringLiteral("Seite") : QStringLiteral("Seiten")),
      kSaveTitle);
}

void WorksheetActions::Preview() {
  const Worksheet sheet = sheet_();
  if (sheet.lines.isEmpty() && !sheet.designed) {
    dialogs_.Message(QStringLiteral("Die Liste ist leer."), QStringLiteral("Druckvorschau"));
    return;
  }
  QPrintPreviewDialog* preview = CreateWorksheetPreview(parent_, sheet, Style());
  runPreview_(preview);
}

}  // namespace tbx
