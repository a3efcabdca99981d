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

ProgressFrame::ProgressFrame(WindowHost& host, const MakeView& make)
    : ProgramWindow(host, QStringLiteral("Fortschritt"), QStringLiteral("Tamborix: Fortschritt"),
                    16500, 10800) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The data folder is the current directory for the whole run.
  view_ =
      make(host.dialogs(), QDir::current().filePath(QString::fromLatin1(records::kDatabaseFile)),
           this, &problem_);
  if (!view_) return;
  const Preferences& preferences = host.data().preferences;
  view_->csvForm = [&preferences] {
    return preferences.Bool(records::kCsvCommasKey, false) ? records::CsvForm::Commas
                                                           : records::CsvForm::Semicolons;
  };
  layout->addWidget(view_);
  // By name: the window's own code is in the module, and the program names none of it, so that
  // its libraries stay out of the program's start.
  connect(view_, SIGNAL(closeRequested()), this, SLOT(ViewClosed()));
}

void ProgressFrame::Activated() {
  if (view_) QMetaObject::invokeMethod(view_, "Reload");
}

}  // namespace tbx
