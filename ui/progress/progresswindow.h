// The progress window "Fortschritt": per child, how each exercise went over the days, the
// targets most often missed and the last sessions; exports for the teacher and for parents.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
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

  // Reads the records again (each time the window is shown) and keeps the chosen child. Callable
  // by name, for the program that has the window from a module.
  Q_INVOKABLE void Reload();
  // The period the window shows: the last 7 or 30 days up to `today`, or everything.
  void SetToday(const QDate& today);
  records::Period period() const;
  QString child() const { return KindWahl->currentText(); }

  // The buttons' work; tests call them directly as well.
  bool ExportCsv(const QString& path);
  bool ExportPdf(const QString& path);
  // The one page for the child's parents over the chosen period.
  bool ExportParentsPage(const QString& path);
  // Everything recorded of the child (sessions, answers, the parents' page) into `folder`.
  bool ExportChildCopy(const QString& folder);
  // The class overview, one row per child.
  bool ExportClassCsv(const QString& path);
  void DeleteChild();

  SavePathQuestion askSavePath;
  // Asks for a folder: title → path, or empty for Cancel.
  std::function<QString(const QString& title)> askFolder;
  // The form of the CSV export, asked at each export (the teacher's setting).
  std::function<records::CsvForm()> csvForm = [] { return records::CsvForm::Semicolons; };

  QComboBox* KindWahl;            // the child whose records are shown
  QComboBox* Zeitraum;            // last 7 days, last 30 days, everything
  QComboBox* Einteilung;          // the charts' points per day or per week
  QTabWidget* Ansicht;            // one child, or the whole class
  QPushButton* CsvExport;         // the child's sessions as CSV
  QPushButton* PdfBericht;        // a one-page report of the window's figures
  QPushButton* ElternSeite;       // the one page for the child's parents
  QPushButton* KindKopie;         // all of the child's data as CSV and PDF, for a parent
  QPushButton* Loeschen;          // delete the child's records after a confirmation
  QPushButton* Schliessen;        // close the window
  QLabel* Hinweis;                // why there is nothing to show
  QChartView* AnteilRichtig;      // share of right answers per exercise and day
  QChartView* Reaktionszeit;      // median reaction time and flash time per day
  QLabel* LegendeAnteil;          // the share chart's legend, wrapped below it
  QLabel* LegendeZeit;            // the time chart's legend, wrapped below it
  QListWidget* Verfehlt;          // the targets most often missed
  QTableWidget* LetzteSitzungen;  // the last sessions
  QTableWidget* Klasse;           // every child: sessions, last session, trend
  QPushButton* KlasseCsv;         // the class overview as CSV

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
  void FillClass();
  void AskCsv();
  void AskPdf();
  void AskParentsPage();
  void AskChildCopy();
  void AskClassCsv();
  QString PeriodText() const;

  Dialogs& dialogs_;
  QString path_;
  std::unique_ptr<records::Database> db_;
  QPair<quint64, quint64> dbIdentity_;  // device and inode of the file db_ has open
  QDate today_;
  QList<records::ChildOverview> class_;
};

}  // namespace tbx
