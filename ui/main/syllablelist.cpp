// The syllable list panel of the main window: building, collecting, clearing, copying, printing
// and saving the list.
#include "data/syllablelist.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "data/collation.h"
#include "data/files.h"
#include "data/textfile.h"
#include "data/wordseries.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/kit/platform/printer.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/widgets/settingsentry.h"
#include "ui/kit/widgets/syllabledelegate.h"
#include "ui/kit/windowhost.h"
#include "ui/kit/worksheet/worksheet.h"
#include "ui/main/mainwindow.h"

namespace tbx {

namespace {
// Builds the syllable list, shows it and passes it on to the clipboard, the printer or a file. The
// lines themselves live in the sheet of the shared state: building, collecting and clearing change
// that sheet, and its change signal brings Liste1 up to date. New lines are read from Bezeichnung1
// after GenerateSeries has written a series there. Copying, printing and saving read the sheet,
// not the widget. Whether the panel is open is recorded only by where Liste1 stands, so
// BuildListPanel must have created the widgets before the other methods run.
constexpr int kListLeft = 120;
constexpr int kListTop = 960;
constexpr int kProgressLeft = 720;
constexpr int kProgressTop = 2280;
// Printed lines start after the width of four characters.
constexpr int kPrintColumn = 4;
}  // namespace

void MainWindow::BuildListPanel() {
  Liste1 = new QListWidget(this);
  Liste1->setObjectName(QStringLiteral("Liste1"));
  Liste1->setAccessibleName(QStringLiteral("Silbenliste"));
  QFont listFont(QStringLiteral("Courier New"));
  listFont.setPointSizeF(13.5);
  Liste1->setFont(listFont);
  Liste1->setStyleSheet(
      QStringLiteral("QListWidget { background-color: %1; }").arg(palette::kPaperYellow.name()));
  Liste1->setUniformItemSizes(true);
  // The rows show their syllables as the series display does.
  auto* rows = new SyllableItemDelegate(Liste1, [this](const QModelIndex& index) {
    const QList<ListLine>& sheet = series().sheet();
    return index.row() < sheet.size() ? LineSyllables(sheet.at(index.row())) : SyllableText();
  });
  Liste1->setItemDelegate(rows);
  FollowMarking(host().data().preferences, rows);
  PlaceTw(Liste1, kParkedLeft, kListTop, 9135, 6645);
  // Worksheets of the list: as PDF or in a preview, in the layout chosen in the settings.
  worksheets_ = std::make_unique<WorksheetActions>(
      host().data().preferences, host().dialogs(),
      [this] { return CurrentWorksheet(host().data()); }, this);
  auto* savePdf = new QAction(QStringLiteral("Als PDF speichern …"), Liste1);
  savePdf->setObjectName(QStringLiteral("AlsPdfSpeichern"));
  connect(savePdf, &QAction::triggered, this, [this] { worksheets_->SavePdf(); });
  auto* preview = new QAction(QStringLiteral("Druckvorschau …"), Liste1);
  preview->setObjectName(QStringLiteral("Druckvorschau"));
  connect(preview, &QAction::triggered, this, [this] { worksheets_->Preview(); });
  auto* designer = new QAction(QStringLiteral("Arbeitsblatt gestalten …"), Liste1);
  designer->setObjectName(QStringLiteral("ListeArbeitsblattGestalten"));
  connect(designer, &QAction::triggered, this, [this] { host().Open(WindowId::Designer); });
  SetContextMenu(Liste1, {savePdf, preview, designer});

  Bild19 = new QLabel(this);
  Bild19->setObjectName(QStringLiteral("Bild19"));
  Bild19->setTextFormat(Qt::PlainText);
  Bild19->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont progressFont(QStringLiteral("MS Sans Serif"));
  progressFont.setPointSize(18);
  Bild19->setFont(progressFont);
  Bild19->setStyleSheet(
      QStringLiteral("QLabel { background-color: %1; color: %2; border: 1px solid black; }")
          .arg(palette::kPaperYellow.name(), palette::kRed.name()));
  PlaceTw(Bild19, kParkedLeft, kProgressTop, 7935, 1455);
}

// The left edge serves as the open flag. Moving Liste1 to a position other than kListLeft makes
// the panel count as closed.
bool MainWindow::IsSyllableListShown() const { return LeftTw(Liste1) == kListLeft; }

QStringList MainWindow::SyllableListLines() const { return host().data().series.SheetTexts(); }

void MainWindow::ShowSheet(int appended) {
  const QList<ListLine>& sheet = series().sheet();
  if (appended > 0) {
    for (qsizetype i = sheet.size() - appended; i < sheet.size(); ++i)
      Liste1->addItem(sheet.at(i).text());
    return;
  }
  Liste1->clear();
  Liste1->addItems(SyllableListLines());
}

void MainWindow::ShowListPanel() {
  MoveTw(Liste1, kListLeft, kListTop);
  Liste1->raise();
  // An open fonts panel stays above the list, and the hover caption goes above both, so the order
  // of these raises matters.
  if (LeftTw(Bild16) != kParkedLeft) Bild16->raise();
  Bezeichnung9->raise();
}

void MainWindow::ParkListPanel() { MoveTw(Liste1, kParkedLeft, kListTop); }

void MainWindow::SetProgressText(const QString& text) {
  // The leading carriage return of the progress text stands as an empty first line.
  QString shown = text;
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  Bild19->setText(shown);
  // The build takes no input, so the box is painted at once rather than by the event loop.
  if (Bild19->isVisible()) Bild19->repaint();
}

void MainWindow::ShowLineCount(int value) { Bezeichnung8->setText(QString::number(value)); }

bool MainWindow::FillSyllableList() {
  SetProgressText(QString());
  MoveTw(Bild19, kProgressLeft, kProgressTop);
  Bild19->raise();
  const SeriesStore::Outcome built = series().BuildSheet([this](int line) {
    SetProgressText(QStringLiteral("\r Geduld, die Liste wird jetzt erstellt: Zeile %1").arg(line));
  });
  // Word mode without a matching word: the message is shown once, and the list stays as it was
  // instead of filling up with copies of the old display.
  if (built == SeriesStore::Outcome::NoCandidates) {
    host().dialogs().Message(NoCandidatesMessage(), QStringLiteral("Wörterliste"));
    MoveTw(Bild19, kParkedLeft, kProgressTop);
    return false;
  }
  MoveTw(Bild19, kParkedLeft, kProgressTop);
  ShowListPanel();
  if (Liste1->count() > 0) {
    Liste1->setCurrentRow(Liste1->count() - 1);
    Liste1->scrollToBottom();
  }
  return true;
}

// Works as a toggle: an open panel is only closed, and the next call builds a new list. After a
// failed build the panel stays parked, because it is shown only once all lines exist.
void MainWindow::BuildSyllableList() {
  if (IsSyllableListShown()) {
    ParkListPanel();
    return;
  }
  FillSyllableList();
}

void MainWindow::CollectSeries() {
  if (IsSyllableListShown()) {
    ParkListPanel();
    return;
  }
  ShowListPanel();
  series().CollectCurrent();
  Liste1->scrollToBottom();
  GenerateSeries();
}

void MainWindow::ClearSyllableList() {
  Dialogs& dialogs = host().dialogs();
  if (series().sheetSize() == 0) {
    dialogs.Message(QStringLiteral("Die Liste ist leer."), QStringLiteral("Liste löschen"));
    return;
  }
  if (dialogs.Message(QStringLiteral("Liste mit Silben löschen?"),
                      QStringLiteral("Tamborix: Löschen"), Buttons::YesNo, Icon::Question,
                      Answer::No) == Answer::Yes) {
    series().ClearSheet();
  }
}

void MainWindow::CopyListToClipboard() {
  Dialogs& dialogs = host().dialogs();
  if (!IsSyllableListShown()) {
    dialogs.Message(QStringLiteral("Die Liste muss sichtbar sein!\r\r"),
                    QStringLiteral("Silbenablage"));
    return;
  }
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(ClipboardText(SyllableListLines()));
  dialogs.Message(QStringLiteral("Liste wurde in Ablage kopiert."),
                  QStringLiteral("Liste kopieren"));
}

void MainWindow::PrintSyllableList() {
  if (host().PrinterLockCheck()) return;
  if (series().sheetSize() == 0 && !FillSyllableList()) return;
  Dialogs& dialogs = host().dialogs();
  if (dialogs.Message(
          QStringLiteral("Liste mit Silben ausdrucken?\r(  Pro Zeile 32 Textzeichen  )\r"),
          QStringLiteral("Tamborix: Drucken"), Buttons::YesNo, Icon::Question,
          Answer::No) != Answer::Yes) {
    return;
  }
  const QStringList lines = SyllableListLines();
  if (lines.isEmpty()) return;  // a list of no lines (n = 0 cannot be chosen) prints nothing
  const int width = PrintWidth(lines.first());
  Printer& printer = host().printer();
  const QString title = QStringLiteral("Liste drucken");
  const auto failed = [&dialogs, &title](const QString& reason) {
    dialogs.Message(QStringLiteral("Die Liste konnte nicht gedruckt werden.\r%1\r").arg(reason),
                    title);
  };
  QString reason;
  if (!printer.BeginDocument(&reason)) {
    failed(reason);
    return;
  }
  printer.SetFont(QStringLiteral("Courier New"), 24);
  printer.PrintLine(0, QString());
  for (const QString& line : lines) {
    printer.PrintLine(0, QString());
    printer.PrintLine(kPrintColumn, line.left(width));
  }
  if (!printer.EndDocument(&reason)) {
    failed(reason);
    return;
  }
  dialogs.Message(QStringLiteral("Liste wird gedruckt ..."), title);
}

void MainWindow::SaveSyllableList() {
  Dialogs& dialogs = host().dialogs();
  const QString title = QStringLiteral("Liste speichern");
  if (series().sheetSize() == 0) {
    dialogs.Message(QStringLiteral("Die Liste ist leer."), title);
    return;
  }
  if (dialogs.Message(QStringLiteral("Liste mit Silben speichern?"),
                      QStringLiteral("Tamborix: Speichern"), Buttons::YesNo, Icon::Question,
                      Answer::No) != Answer::Yes) {
    return;
  }
  const WriteResult written = SaveSyllableSheet(SyllableListLines());
  if (!written.ok) {
    dialogs.Message(written.reason, title);
    return;
  }
  dialogs.Message(QStringLiteral("Liste wurde als 'TBXSILBE.TXT' gespeichert."), title);
}

}  // namespace tbx
