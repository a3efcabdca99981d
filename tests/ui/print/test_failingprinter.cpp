// A default printer that is out of order refuses the document with a reason instead of taking a
// job that would never come out. Uses a stopped PDF queue of its own as this process's default.
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "ui/kit/platform/qtprinter.h"

using namespace tbx;

namespace {

const QString kQueue = QStringLiteral("TamborixGestoert");

bool Run(const QString& tool, const QStringList& args, QString* output = nullptr) {
  const QString exe = QStandardPaths::findExecutable(tool);
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  if (exe.isEmpty()) return false;
  p.start(exe, args);
  const bool ok =
      p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (output) *output = QString::fromUtf8(p.readAll());
  return ok;
}

}  // namespace

class FailingPrinterTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void stoppedPrinterIsReported();
  void cleanupTestCase();

 private:
  bool made_ = false;
};

void FailingPrinterTest::initTestCase() {
  QString out;
  if (!Run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &out) ||
      !out.contains(QStringLiteral("scheduler is running")))
    QSKIP("No print service runs here (lpstat -r); scripts/print-service.sh starts one.");
  const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
  if (!QFile::exists(ppd))
    QSKIP("The PDF printer driver is not installed (printer-driver-cups-pdf).");
  if (!Run(QStringLiteral("lpadmin"),
           {QStringLiteral("-p"), kQueue, QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
            QStringLiteral("-P"), ppd},
           &out))
    QSKIP(qPrintable(QStringLiteral("No right to add a test printer: %1").arg(out.trimmed())));
  made_ = true;
  // Stopped: the queue is out of order until someone starts it again.
  QVERIFY2(Run(QStringLiteral("cupsdisable"), {kQueue}, &out), qPrintable(out));
  // The stopped queue becomes the default of this process only.
  qputenv("LPDEST", kQueue.toUtf8());
  qunsetenv("PRINTER");
}

void FailingPrinterTest::stoppedPrinterIsReported() {
  QTRY_COMPARE(QPrinterInfo::defaultPrinter().printerName(), kQueue);
  QtPrinter printer;
  QString reason;
  QVERIFY(!printer.BeginDocument(&reason));
  QVERIFY2(reason.contains(kQueue), qPrintable(reason));
  QVERIFY(!printer.EndDocument(&reason));
  QString jobs;
  Run(QStringLiteral("lpstat"), {QStringLiteral("-o"), kQueue}, &jobs);
  QCOMPARE(jobs.trimmed(), QString());
}

void FailingPrinterTest::cleanupTestCase() {
  if (made_) Run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), kQueue});
}

QTEST_MAIN(FailingPrinterTest)
#include "test_failingprinter.moc"
