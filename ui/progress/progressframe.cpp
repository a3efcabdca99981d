// The progress window as one of the program's windows: opened from the main window, back to it
// with its close button, the records read again each time it comes up.
#include "ui/progress/progressframe.h"

#include <QDir>
#include <QVBoxLayout>

#include "data/programdata.h"
#include "data/records/records.h"
#include "ui/kit/windowhost.h"
#include "ui/progress/progresswindow.h"

namespace tbx {

ProgressFrame::ProgressFrame(WindowHost& host)
    : ProgramWindow(host, QStringLiteral("Fortschritt"), QStringLiteral("Tamborix: Fortschritt"),
                    16500, 10800) {
  // The data folder is the current directory for the whole run.
  view_ = new ProgressWindow(
      host.dialogs(), QDir::current().filePath(QString::fromLatin1(records::kDatabaseFile)), this);
  const Preferences& preferences = host.data().preferences;
  view_->csvForm = [&preferences] {
    return preferences.Bool(records::kCsvCommasKey, false) ? records::CsvForm::Commas
                                                           : records::CsvForm::Semicolons;
  };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  connect(view_, &ProgressWindow::closeRequested, this, &ProgressFrame::CloseRequested);
}

void ProgressFrame::Activated() { view_->Reload(); }

}  // namespace tbx
