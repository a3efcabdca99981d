// The program font list of TBXSILBE.OUT and its built-in names.
#include <QtTest>

#include "data/fontlist.h"
#include "support/datasupport.h"

using namespace tbx;

// Each loading row puts a file, a folder or nothing at the list's path, loads it and compares both
// the names and whether a failure was reported. The saving test writes a list twice, the second
// time with a name that must be refused, and checks the bytes left on disk.
class FontListTest : public QObject {
  Q_OBJECT
 private slots:
  void loads_data();
  void loads();
  void saveWritesSortedAndRefusesForeignNames();
};

void FontListTest::loads_data() {
  QTest::addColumn<QByteArray>("bytes");  // null: no file
  QTest::addColumn<bool>("folder");
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<bool>("failed");
  const QStringList builtIn{"Arial", "Comic Sans MS", "Courier New", "MS Sans Serif", "Verdana"};
  QTest::newRow("missing file") << QByteArray() << false << builtIn << false;
  // An empty array is not a null one, so this row does write a file, of no bytes.
  QTest::newRow("empty file") << QByteArray("") << false << builtIn << false;
  QTest::newRow("sorted whatever the file order")
      << QByteArray("Verdana\r\n\xC4gypten Sans\r\nComic Sans MS\r\narial\r\n") << false
      << QStringList{"\u00C4gypten Sans", "arial", "Comic Sans MS", "Verdana"} << false;
  QTest::newRow("lf only without final end")
      << QByteArray("Times New Roman\nCourier New") << false
      << QStringList{"Courier New", "Times New Roman"} << false;
  // The length is passed because the NUL would end the literal: 5 + 2 + 1 + 2 = 10 bytes.
  QTest::newRow("nul byte") << QByteArray("Arial\r\n\0\r\n", 10) << false << builtIn << true;
  QTest::newRow("directory in place of the file") << QByteArray() << true << builtIn << true;
}

void FontListTest::loads() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, folder);
  QFETCH(QStringList, names);
  QFETCH(bool, failed);
  test::WorkDir dir;
  if (folder) QVERIFY(QDir(dir.path()).mkdir("TBXSILBE.OUT"));
  if (!bytes.isNull()) dir.Write("TBXSILBE.OUT", bytes);
  const FontListLoad r = LoadFontList(dir.path() + "/TBXSILBE.OUT");
  QCOMPARE(r.names, names);
  QCOMPARE(!r.failure.isEmpty(), failed);
  // Falling back to the built-in names must not create the file, nor may loading rewrite an
  // existing one.
  if (bytes.isNull() && !folder) QVERIFY(!dir.Exists("TBXSILBE.OUT"));
  if (!bytes.isNull()) QCOMPARE(dir.Read("TBXSILBE.OUT"), bytes);
}

void FontListTest::saveWritesSortedAndRefusesForeignNames() {
  test::WorkDir dir;
  const QString path = dir.path() + "/TBXSILBE.OUT";
  QVERIFY(SaveFontList(path, {"Verdana", "Arial", "Comic Sans MS"}).ok);
  QCOMPARE(dir.Read("TBXSILBE.OUT"), QByteArray("Arial\r\nComic Sans MS\r\nVerdana\r\n"));
  const WriteResult r = SaveFontList(path, QStringList{"Arial", "Noto Sans 日本語"});
  QVERIFY(!r.ok);
  QVERIFY(r.reason.contains("TBXSILBE.OUT"));
  // The refused save leaves the earlier list byte for byte in place.
  QCOMPARE(dir.Read("TBXSILBE.OUT"), QByteArray("Arial\r\nComic Sans MS\r\nVerdana\r\n"));
  QCOMPARE(BuiltInFontNames().size(), 5);
}

QTEST_GUILESS_MAIN(FontListTest)
#include "test_fontlist.moc"
