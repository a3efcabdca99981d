// Taking the teacher's words back from a damaged word list: the lines that can be read go
// through the import window, the others are shown there and left out, and the damaged file is
// kept byte for byte.
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "data/files.h"
#include "data/wordimport.h"
#include "support/testsupport.h"
#include "ui/import/importwindow.h"
#include "ui/program.h"
#include "ui/wordlist/wordlistwindow.h"

using namespace tbx;

namespace {

const QByteArray kGood = QByteArrayLiteral("Ba-na-ne\r\nAu-to\r\n");
const QByteArray kTail = QByteArrayLiteral("H\xe4u-ser\r\n");  // "Häu-ser" in Windows-1252

}  // namespace

class DamagedListTest : public QObject {
  Q_OBJECT
 private slots:
  void readableLinesOfferedBadOnesNamed_data();
  void readableLinesOfferedBadOnesNamed();
  void wordsComeBackAndTheDamagedFileStays();
  void nothingOfferedForAHealthyList();
};

void DamagedListTest::readableLinesOfferedBadOnesNamed_data() {
  QTest::addColumn<QByteArray>("bad");
  QTest::addColumn<QString>("named");
  QTest::newRow("NUL byte") << QByteArray("Kat\0ze\r\n", 8)
                            << QStringLiteral("Zeile 3: enthält ein Nullzeichen (Kat\\x00ze)");
  QTest::newRow("line over 4096 characters")
      << QByteArray(5000, 'a') + "\r\n"
      << QStringLiteral("Zeile 3: länger als 4096 Zeichen (") + QString(40, u'a') +
             QStringLiteral("…)");
  QTest::newRow("binary content")
      << QByteArrayLiteral("\x7f\x45LF\x02\x01\x01\r\n")
      << QStringLiteral("Zeile 3: enthält Steuerzeichen (\\x7fELF\\x02\\x01\\x01)");
}

void DamagedListTest::readableLinesOfferedBadOnesNamed() {
  QFETCH(QByteArray, bad);
  QFETCH(QString, named);
  test::WorkDir dir;
  dir.Write(QStringLiteral("list"), kGood + bad + kTail);
  const ImportText text = ReadDamagedWordList(dir.path() + "/list");
  QVERIFY(text.ok);
  QCOMPARE(ExtractWords(text.text), QStringList({"Ba-na-ne", "Au-to", "Häu-ser"}));
  QCOMPARE(text.badLines, QStringList({named}));
}

void DamagedListTest::wordsComeBackAndTheDamagedFileStays() {
  test::Harness h;
  const QByteArray damaged = kGood + QByteArray("Kat\0ze\r\n", 8) + kTail;
  h.dir.Write(QString::fromLatin1(kWordListFile), damaged);
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  WordListWindow* w = p.wordListWindow();
  p.OpenSecondaryWindow(w);
  const QString path = p.DamagedWordList();
  QCOMPARE(path, h.dir.path() + "/" + kWordListFile);

  QStringList shownBad;
  QString counts;
  QTimer taker;
  taker.setInterval(5);
  QObject::connect(&taker, &QTimer::timeout, [&] {
    auto* import = w->findChild<ImportWindow*>();
    auto* take = import ? test::Find<QPushButton>(import, "Uebernehmen") : nullptr;
    if (!take || !take->isEnabled()) return;
    taker.stop();
    auto* bad = test::Find<QListWidget>(import, "Abgelehnt");
    for (int i = 0; i < bad->count(); ++i) shownBad << bad->item(i)->text();
    counts = test::Find<QLabel>(import, "Zaehler")->text();
    take->click();
  });
  taker.start();
  test::ModalGuard guard(20000);
  QVERIFY(p.ImportDamagedWords(path, w));
  QVERIFY(guard.closed.isEmpty());
  QCOMPARE(shownBad, QStringList({"Zeile 3: enthält ein Nullzeichen (Kat\\x00ze)"}));
  QVERIFY2(counts.endsWith("Unlesbare Zeilen: 1"), qPrintable(counts));

  const QStringList words = p.data().words().ToStringList();
  for (const QString& word : {"Ba-na-ne", "Au-to", "Häu-ser"})
    QVERIFY2(words.contains(word), qPrintable(word));
  // The save set the damaged file aside, as it stood; the list is whole again.
  QCOMPARE(h.dir.Read(QString::fromLatin1(kWordListFile) + ".BAK"), damaged);
  QVERIFY(!p.data().wordStore.unreadable());
  QCOMPARE(p.DamagedWordList(), path + ".BAK");
}

void DamagedListTest::nothingOfferedForAHealthyList() {
  test::Harness h;
  h.dir.Write(QString::fromLatin1(kWordListFile), kGood);
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  QCOMPARE(p.DamagedWordList(), QString());
}

QTEST_MAIN(DamagedListTest)
#include "test_damagedlist.moc"
