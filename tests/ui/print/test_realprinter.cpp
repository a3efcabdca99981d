// A syllable list printed on the system's default printer, by the printer seam and by the main
// window, reaches the print service and comes out as a PDF of the expected number of pages. Runs
// only where the default printer is a PDF queue, so that no paper is ever used;
// scripts/print-service.sh sets one up. Where TBX_REQUIRE_PRINTER is set (CI), a missing print
// service fails the test instead of skipping it.
#include <QCheckBox>
#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include "support/testsupport.h"
#include "ui/fonts/fontswindow.h"
#include "ui/kit/platform/qtprinter.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"

using namespace tbx;

namespace {

QString Run(const QString& tool, const QStringList& args, bool* ok = nullptr) {
  const QString exe = QStandardPaths::findExecutable(tool);
  QProcess p;
  if (!exe.isEmpty()) p.start(exe, args);
  const bool finished = !exe.isEmpty() && p.waitForFinished(30000) && p.exitCode() == 0;
  if (ok) *ok = finished;
  return QString::fromUtf8(p.readAllStandardOutput());
}

QSet<int> CompletedJobs(const QString& queue) {
  QSet<int> ids;
  const QString out =
      Run(QStringLiteral("lpstat"),
          {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue});
  const QRegularExpression re(
      QStringLiteral("^%1-(\\d+)\\s").arg(QRegularExpression::escape(queue)),
      QRegularExpression::MultilineOption);
  for (auto it = re.globalMatch(out); it.hasNext();) ids.insert(it.next().captured(1).toInt());
  return ids;
}

// The folders the PDF queue may write to: its configured output folders for this user, then the
// package's defaults.
QStringList PdfFolders() {
  const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
  const QString home = QDir::homePath();
  QStringList folders;
  QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
  if (conf.open(QIODevice::ReadOnly)) {
    const QRegularExpression key(QStringLiteral("^(Out|AnonDirName)\\s+(\\S.*)$"));
    for (const QByteArray& raw : conf.readAll().split('\n')) {
      const auto m = key.match(QString::fromUtf8(raw).trimmed());
      if (!m.hasMatch()) continue;
      QString folder = m.captured(2).trimmed();
      folder.replace(QStringLiteral("${HOME}"), home).replace(QStringLiteral("${USER}"), user);
      folders << folder;
    }
  }
  folders << QStringLiteral("/var/spool/cups-pdf/%1").arg(user) << home + QStringLiteral("/PDF")
          << QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
  folders.removeDuplicates();
  return folders;
}

// The queue names every file after its job ("...-job_12.pdf" or "job_12-....pdf").
QString PdfOfJob(int job) {
  const QRegularExpression name(QStringLiteral("job_%1(\\D|$)").arg(job));
  for (const QString& folder : PdfFolders()) {
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    for (const QFileInfo& f : files)
      if (name.match(f.fileName()).hasMatch()) return f.absoluteFilePath();
  }
  return QString();
}

int PageCount(const QString& pdf) {
  bool ok = false;
  const QString info = Run(QStringLiteral("pdfinfo"), {pdf}, &ok);
  const auto m =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
          .match(info);
  return ok && m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace

#define SKIP_OR_FAIL(why)                                             \
  do {                                                                \
    if (qEnvironmentVariableIsSet("TBX_REQUIRE_PRINTER")) QFAIL(why); \
    QSKIP(why);                                                       \
  } while (false)

class RealPrinterTest : public QObject {
  Q_OBJECT
 private slots:
  void linesComeOutAsPdfPages();
  void syllableListOfTheMainWindowIsPrinted();

 private:
  // Empty when the default printer is a PDF queue of a running print service, else why not.
  QString PdfQueueMissing();
  // Waits for the first job after `before` to complete and its PDF to appear.
  void WaitForPdf(const QSet<int>& before, QString* pdf);

  QString queue_;
};

QString RealPrinterTest::PdfQueueMissing() {
  bool ok = false;
  const QString scheduler = Run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &ok);
  if (!ok || !scheduler.contains(QStringLiteral("scheduler is running")))
    return QStringLiteral(
        "No print service runs here (lpstat -r); scripts/print-service.sh "
        "starts one.");
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull())
    return QStringLiteral(
        "The print service has no default printer; "
        "scripts/print-service.sh adds a PDF queue.");
  queue_ = info.printerName();
  const QString device = Run(QStringLiteral("lpstat"), {QStringLiteral("-v"), queue_});
  if (!device.contains(QStringLiteral("cups-pdf:")))
    return QStringLiteral(
               "The default printer %1 is not a PDF queue, and nothing is printed on "
               "paper; scripts/print-service.sh makes a PDF queue the default.")
        .arg(queue_);
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
    return QStringLiteral("pdfinfo is missing (Debian package poppler-utils).");
  return QString();
}

void RealPrinterTest::WaitForPdf(const QSet<int>& before, QString* pdf) {
  // The service converts the job in the background; a slow machine may take a while.
  int job = 0;
  QTRY_VERIFY_WITH_TIMEOUT(
      [&] {
        for (int id : CompletedJobs(queue_))
          if (!before.contains(id)) job = qMax(job, id);
        return job != 0;
      }(),
      180000);
  QTRY_VERIFY_WITH_TIMEOUT(!(*pdf = PdfOfJob(job)).isEmpty(), 60000);
}

void RealPrinterTest::linesComeOutAsPdfPages() {
  const QString missing = PdfQueueMissing();
  if (!missing.isEmpty()) SKIP_OR_FAIL(qPrintable(missing));
  const QSet<int> before = CompletedJobs(queue_);

  // The syllable list's document: one empty line, then an empty line and the line, indented by
  // four characters, for each of its 40 lines.
  QtPrinter printer;
  printer.SetDocumentName(QStringLiteral("Tamborix Silbenliste"));
  QString reason;
  QVERIFY2(printer.BeginDocument(&reason), qPrintable(reason));
  printer.SetFont(QStringLiteral("Courier New"), 24);
  const int perPage = printer.LinesPerPage();
  QVERIFY2(perPage >= 20 && perPage <= 35, qPrintable(QString::number(perPage)));
  printer.PrintLine(0, QString());
  const int listLines = 40;
  for (int i = 1; i <= listLines; ++i) {
    printer.PrintLine(0, QString());
    printer.PrintLine(4, QStringLiteral("%1 ba be bi bo bu").arg(i, 2, 10, QLatin1Char('0')));
  }
  QVERIFY2(printer.EndDocument(&reason), qPrintable(reason));
  const int printedLines = 1 + 2 * listLines;
  qInfo("%d lines at %d lines per page on %s", printedLines, perPage, qPrintable(queue_));

  QString pdf;
  WaitForPdf(before, &pdf);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(PageCount(pdf), (printedLines + perPage - 1) / perPage);
  QFile::remove(pdf);
}

void RealPrinterTest::syllableListOfTheMainWindowIsPrinted() {
  const QString missing = PdfQueueMissing();
  if (!missing.isEmpty()) SKIP_OR_FAIL(qPrintable(missing));
  test::WorkDir dir;
  // Lines per page of the same font on the same paper, measured on a PDF file.
  int perPage = 0;
  {
    auto probe = QtPrinter::ForPdf(dir.path() + QStringLiteral("/probe.pdf"));
    QString reason;
    QVERIFY2(probe->BeginDocument(&reason), qPrintable(reason));
    probe->SetFont(QStringLiteral("Courier New"), 24);
    perPage = probe->LinesPerPage();
    QVERIFY(probe->EndDocument(&reason));
  }
  const QSet<int> before = CompletedJobs(queue_);

  QtPrinter printer;
  ScriptedDialogs dialogs;
  dialogs.autoOk = true;  // the start-up's messages about missing files
  Program program(dialogs, printer);
  program.onQuit = [] {};
  program.Start();
  auto* lock = test::Find<QCheckBox>(program.fontsWindow(), "Kontroll1");
  auto* count = test::Find<QScrollBar>(program.mainWindow(), "HBildlauf1");
  auto* tile = test::Find<QWidget>(program.mainWindow(), "Bild8");
  QVERIFY(lock && count && tile);
  lock->setChecked(false);
  count->setValue(40);
  dialogs.Clear();
  dialogs.autoOk = false;
  dialogs.ExpectAnswer(Answer::Yes);  // "Liste mit Silben ausdrucken?"
  dialogs.ExpectAnswer(Answer::Ok);   // "Liste wird gedruckt ..."
  QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
  QCOMPARE(dialogs.records.size(), 2);
  QCOMPARE(dialogs.records.last().text, QStringLiteral("Liste wird gedruckt ..."));
  QVERIFY(dialogs.unexpected.isEmpty());

  QString pdf;
  WaitForPdf(before, &pdf);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(PageCount(pdf), (1 + 2 * 40 + perPage - 1) / perPage);
  QFile::remove(pdf);
}

QTEST_MAIN(RealPrinterTest)
#include "test_realprinter.moc"
