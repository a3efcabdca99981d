// Puts the settings panel into a program window that stands over the main window.
#include "ui/settings/settingswindow.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/settings/settingspanel.h"
#include "ui/speech/programspeech.h"
#include "ui/speech/speechsection.h"
#include "ui/windowhost.h"
#include "ui/worksheet/worksheetactions.h"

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
  panel_->SetCloseAction([this] { this->host().Return(this); });

  worksheets_ = std::make_unique<WorksheetActions>(
      d.preferences, host.dialogs(), [&host] { return CurrentWorksheet(host.data()); }, this);
  panel_->SetWorksheetActions([this] { worksheets_->SavePdf(); },
                              [this] { worksheets_->Preview(); });
  AddSection(SpeechSection::kTitle, new SpeechSection(d.preferences, &host.speech().speaker()));
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::AddSection(const QString& title, QWidget* section) {
  panel_->AddSection(title, section);
}

}  // namespace tbx
