// The progress window "Fortschritt": per child, how each exercise went over the days, the
// targets most often missed and the last sessions; exports for the teacher and for parents.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <memory>

#include "data/records/database.h"

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace tbx {

class Dialogs;

class ProgressWindow : public QWidget {
  Q_OBJECT
 public:
  // Asks where to save a file: title, suggested name, filter → path, or empty for Cancel.
  using SavePathQuestion =
      std::function<QString(const QString& title, const QString& suggested, const QString& filter)>;

  // Without a parent it is a window of its own; with one, the content of that window.
  ProgressWindow(Dialogs& dialogs, const QString& databasePath, QWidget* parent = nullptr);
  ~ProgressWindow() override;

  // Reads the records again (each time the window is shown) and keeps the chosen child.
  void Reload();
  // The period the window shows: the last 7 or 30 days up to `today`, or everything.
  void SetToday(const QDate& today);
  records::Period period() const;
  QString child() const { return KindWahl->currentText(); }

  // The buttons' work; tests call them directly as well.
  bool ExportCsv(const QString& path);
  bool ExportPdf(const QString& path);
  void DeleteChild();

  SavePathQuestion askSavePath;
  // The form of the CSV export, asked at each export (the teacher's setting).
  std::function<records::CsvForm()> csvForm = [] { return records::CsvForm::Semicolons; };

  QComboBox* KindWahl;            // the child whose records are shown
  QComboBox* Zeitraum;            // last 7 days, last 30 days, everything
  QPushButton* CsvExport;         // the child's sessions as CSV
  QPushButton* PdfBericht;        // a one-page report for parents
  QPushButton* Loeschen;          // delete the child's records after a confirmation
  QPushButton* Schliessen;        // close the window
  QLabel* Hinweis;                // why there is nothing to show
  QChartView* AnteilRichtig;      // share of right answers per exercise and day
  QChartView* Reaktionszeit;      // median reaction time and flash time per day
  QLabel* LegendeAnteil;          // the share chart's legend, wrapped below it
  QLabel* LegendeZeit;            // the time chart's legend, wrapped below it
  QListWidget* Verfehlt;          // the targets most often missed
  QTableWidget* LetzteSitzungen;  // the last sessions

 signals:
  void closeRequested();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void ShowChild();
  void FillCharts();
  void FillMissed();
  void FillSessions();
  void AskCsv();
  void AskPdf();
  QString PeriodText() const;

  Dialogs& dialogs_;
  QString path_;
  std::unique_ptr<records::Database> db_;
  QDate today_;
};

}  // namespace tbx
