// Without any printer the default-printer seam refuses the document with a reason for the user.
#include <QPrinterInfo>
#include <QtTest>

#include "ui/platform/qtprinter.h"

using namespace tbx;

class NoPrinterTest : public QObject {
  Q_OBJECT
 private slots:
  void noPrinterIsReported();
};

void NoPrinterTest::noPrinterIsReported() {
  QVERIFY(QPrinterInfo::defaultPrinter().isNull());
  QtPrinter printer;
  QString reason;
  QVERIFY(!printer.BeginDocument(&reason));
  QCOMPARE(reason, QStringLiteral("Es ist kein Drucker eingerichtet."));
  // Nothing was begun, so nothing can be sent.
  printer.PrintLine(4, QStringLiteral("ba"));
  QVERIFY(!printer.EndDocument(&reason));
}

int main(int argc, char** argv) {
  // A print service that does not exist: the machine's own printers stay out of this test.
  qputenv("CUPS_SERVER", QByteArray("/nonexistent/tamborix-test/cups.sock"));
  qunsetenv("PRINTER");
  qunsetenv("LPDEST");
  QApplication app(argc, argv);
  NoPrinterTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_noprinter.moc"
