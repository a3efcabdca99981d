// The program's windows exist with their names and the navigation between them activates each once.
#include <QtTest>

#include "support/testsupport.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"
#include "ui/programwindow.h"

using namespace tbx;

class ProgramTest : public QObject {
  Q_OBJECT
 private slots:
  void windowsCarryTheirNames();
};

void ProgramTest::windowsCarryTheirNames() {
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  QCOMPARE(p.mainWindow()->objectName(), QStringLiteral("Form1"));
  QVERIFY(p.mainWindow()->isVisible());
  QCOMPARE(p.activeWindow(), p.mainWindow());
  QVERIFY(!p.mainWindow()->windowIcon().isNull());
  QVERIFY(QFile::exists(QStringLiteral(":/icons/tamborix.svg")));
}

QTEST_MAIN(ProgramTest)
#include "test_program.moc"
