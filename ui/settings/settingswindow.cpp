// Puts the settings panel into a program window that stands over the main window.
#include "ui/settings/settingswindow.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/kit/windowhost.h"
#include "ui/kit/worksheet/worksheetactions.h"
#include "ui/settings/settingspanel.h"
#include "ui/speech/programspeech.h"
#include "ui/speech/speechsection.h"

namespace tbx {

SettingsWindow::SettingsWindow(WindowHost& host)
    : ProgramWindow(host, QStringLiteral("Einstellungen"), QStringLiteral("Einstellungen"), 9000,
                    7200) {
  ProgramData& d = host.data();
  panel_ = new SettingsPanel(d.preferences, host.dialogs());
  // Later features add sections; the window keeps its size and scrolls.
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(panel_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  // "Schließen" stays below the sections, in sight however far they scroll.
  QWidget* buttons = panel_->TakeButtonRow();
  buttons->setParent(this);
  buttons->setContentsMargins(8, 4, 8, 8);
  layout->addWidget(buttons);
  panel_->SetCloseAction([this] { this->host().Return(this); });

  worksheets_ = std::make_unique<WorksheetActions>(
      d.preferences, host.dialogs(), [&host] { return CurrentWorksheet(host.data()); }, this);
  panel_->SetWorksheetActions([this] { worksheets_->SavePdf(); },
                              [this] { worksheets_->Preview(); });
  AddSection(SpeechSection::kTitle, new SpeechSection(d.preferences, &host.speech().speaker()));
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    host().Return(this);
    return;
  }
  ProgramWindow::keyPressEvent(event);
}

void SettingsWindow::AddSection(const QString& title, QWidget* section) {
  panel_->AddSection(title, section);
}

}  // namespace tbx
