// The word list loaded on its own thread before the windows exist: the store takes over exactly
// what a load of its own would have given, and remembers the bytes that were read.
#include <QDir>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "data/files.h"
#include "data/stores.h"
#include "support/datasupport.h"

using namespace tbx;

namespace {

// Enough lines out of order that the load is split into parts and sorted.
QByteArray ShuffledWords(int count) {
  QStringList words;
  for (int i = 0; i < count; ++i)
    words << QStringLiteral("Wort-%1").arg((i * 7919) % count) << QStringLiteral("Ä-pfel");
  return test::Cp1252Lines(words);
}

}  // namespace

class EarlyWordListTest : public QObject {
  Q_OBJECT
 private slots:
  void givesWhatTheStoreWouldLoad_data();
  void givesWhatTheStoreWouldLoad();
  void changeAfterTheReadComesInAtTheNextLook();
  void loadOfAnotherFolderIsNotTaken();
};

void EarlyWordListTest::givesWhatTheStoreWouldLoad_data() {
  QTest::addColumn<QByteArray>("bytes");  // the file, none when null
  QTest::newRow("small list") << QByteArray("Zug\r\nAu-to\r\nzäh-len\n");
  QTest::newRow("big list out of order") << ShuffledWords(60000);
  QTest::newRow("missing file") << QByteArray();
  QTest::newRow("binary file") << QByteArray("Au-to\r\n\0\r\n", 10);
}

void EarlyWordListTest::givesWhatTheStoreWouldLoad() {
  QFETCH(QByteArray, bytes);
  test::WorkDir dir;
  if (!bytes.isNull()) dir.Write(QString::fromLatin1(kWordListFile), bytes);

  WordListStore direct;
  const WordListLoad own = direct.Load();

  WordListStore store;
  store.TakeEarlyLoad(std::make_unique<EarlyWordListLoad>());
  QVERIFY(store.earlyLoad());
  // Nothing of the load reaches the store's list before the store takes it over.
  QVERIFY(store.words().isEmpty());
  QSignalSpy reset(&store, &WordListStore::reset);
  const WordListLoad early = store.Load();
  QCOMPARE(reset.count(), 1);
  QVERIFY(!store.earlyLoad());
  QCOMPARE(early.ok, own.ok);
  QCOMPARE(early.reason, own.reason);
  QCOMPARE(store.unreadable(), direct.unreadable());
  QCOMPARE(store.words().ToFileBytes(), direct.words().ToFileBytes());
  QCOMPARE(store.words().size(), direct.words().size());
  for (int i = 0; i < store.words().size(); ++i) {
    QCOMPARE(store.words().maskAt(i), direct.words().maskAt(i));
    QCOMPARE(store.words().firstByteAt(i), direct.words().firstByteAt(i));
  }
  // The stamp is of the bytes read: nothing counts as changed elsewhere.
  QSignalSpy elsewhere(&store, &WordListStore::changedElsewhere);
  QVERIFY(!store.Refresh());
  int row = -1;
  QVERIFY(store.Add(QStringLiteral("Dach"), &row).ok);
  QCOMPARE(elsewhere.count(), 0);
  QCOMPARE(store.words().bytesAt(row), QByteArrayView("Dach"));
}

void EarlyWordListTest::changeAfterTheReadComesInAtTheNextLook() {
  test::WorkDir dir;
  dir.Write(QString::fromLatin1(kWordListFile), test::Cp1252Lines({"Au-to", "Zug"}));
  auto early = std::make_unique<EarlyWordListLoad>();
  QVERIFY(early->Wait(-1));
  QCOMPARE(early->progress(), 1000);
  // Another program saves after the read, before the store takes the list over.
  dir.Write(QString::fromLatin1(kWordListFile), test::Cp1252Lines({"Au-to", "Dach", "Zug"}));
  WordListStore store;
  store.TakeEarlyLoad(std::move(early));
  QVERIFY(store.Load().ok);
  QCOMPARE(store.words().ToStringList(), QStringList({"Au-to", "Zug"}));
  QSignalSpy elsewhere(&store, &WordListStore::changedElsewhere);
  QVERIFY(store.Refresh());
  QCOMPARE(store.words().ToStringList(), QStringList({"Au-to", "Dach", "Zug"}));
  QCOMPARE(elsewhere.count(), 1);
}

void EarlyWordListTest::loadOfAnotherFolderIsNotTaken() {
  test::WorkDir first;
  first.Write(QString::fromLatin1(kWordListFile), test::Cp1252Lines({"Au-to"}));
  auto early = std::make_unique<EarlyWordListLoad>();
  test::WorkDir second;
  second.Write(QString::fromLatin1(kWordListFile), test::Cp1252Lines({"Zug"}));
  WordListStore store;
  store.TakeEarlyLoad(std::move(early));
  QVERIFY(store.Load().ok);
  QCOMPARE(store.words().ToStringList(), QStringList({"Zug"}));
}

QTEST_GUILESS_MAIN(EarlyWordListTest)
#include "test_earlywordlist.moc"
