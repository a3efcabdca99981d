// The class list in the records database: adding, renaming (with the records and settings going
// along), removing with or without the records, and the list begun from an older file's sessions.
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "data/records/database.h"
#include "support/datasupport.h"
#include "tests/records/recordsfixture.h"

using namespace tbx;
using namespace tbx::records;

namespace {

QString DbPath() { return QDir::current().filePath(QString::fromLatin1(kDatabaseFile)); }

const QDateTime kMonday(QDate(2026, 12, 14), QTime(9, 0));
const QString kSearchId = QString::fromLatin1(kSearch);

// A file as the program wrote it before the class list: the second schema, with sessions.
void WriteSecondSchemaFile(const QStringList& children) {
  {
    QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v2"));
    old.setDatabaseName(DbPath());
    QVERIFY(old.open());
    QSqlQuery q(old);
    for (const char* sql :
         {"CREATE TABLE sessions (id INTEGER PRIMARY KEY, child TEXT NOT NULL, exercise TEXT NOT "
          "NULL, started INTEGER NOT NULL, ended INTEGER, sounds INTEGER NOT NULL DEFAULT 0, speed "
          "INTEGER NOT NULL DEFAULT 0, mode TEXT NOT NULL DEFAULT '', sequence TEXT NOT NULL "
          "DEFAULT '', right_count INTEGER NOT NULL DEFAULT 0, wrong_count INTEGER NOT NULL "
          "DEFAULT 0, plus_points INTEGER, minus_points INTEGER)",
          "CREATE TABLE turns (id INTEGER PRIMARY KEY, session INTEGER NOT NULL REFERENCES "
          "sessions(id) ON DELETE CASCADE, at INTEGER NOT NULL, target TEXT NOT NULL, answer TEXT "
          "NOT NULL, is_right INTEGER NOT NULL, reaction_ms INTEGER, flash_ms INTEGER NOT NULL "
          "DEFAULT 0)",
          "PRAGMA user_version = 2"})
      QVERIFY2(q.exec(QString::fromLatin1(sql)), sql);
    for (const QString& child : children) {
      q.prepare(
          QStringLiteral("INSERT INTO sessions (child, exercise, started, right_count) "
                         "VALUES (?, 'search', 1765000000000, 1)"));
      q.addBindValue(child);
      QVERIFY(q.exec());
    }
    q.finish();
    old.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("v2"));
}

QByteArray FileBytes() {
  QFile file(DbPath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ClassListTest : public QObject {
  Q_OBJECT

 private slots:
  void addedNamesComeBackInGermanOrderOnce();
  void renamingKeepsRecordsAndSettings();
  void renamingOntoAListedNameIsRefusedOrJoins();
  void removingKeepsRecordsUnlessTheyAreDeletedToo();
  void settingsOnlyForListedChildren();
  void olderFileWithSessionsGetsItsList_data();
  void olderFileWithSessionsGetsItsList();
};

void ClassListTest::addedNamesComeBackInGermanOrderOnce() {
  test::WorkDir dir;
  Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  QVERIFY(db.ClassList().isEmpty());
  for (const char* name : {"Zoe", "Özlem", "anna", "Ben", "Ben"})
    QVERIFY2(db.AddChild(QString::fromUtf8(name)), qPrintable(db.lastError()));
  QCOMPARE(db.ClassList(), QStringList({"anna", "Ben", "Özlem", "Zoe"}));
  QVERIFY(db.InClassList(QStringLiteral("Özlem")));
  // The name is kept as typed: another spelling is another child.
  QVERIFY(!db.InClassList(QStringLiteral("Anna")));
  QVERIFY(!db.InClassList(QStringLiteral("Ben ")));
  // Sessions alone make no child of the list (the guest's, for one).
  test::AddSession(db, QStringLiteral("Freund und Gast"), kSearchId, kMonday, "rf");
  QCOMPARE(db.ClassList().size(), 4);
}

void ClassListTest::renamingKeepsRecordsAndSettings() {
  test::WorkDir dir;
  Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  QVERIFY(db.AddChild(QStringLiteral("Jonas")));
  QVERIFY(db.SetChildSettings(QStringLiteral("Jonas"), {{"marking", "arcs"}}));
  test::AddSession(db, QStringLiteral("Jonas"), kSearchId, kMonday, "rrf");
  test::AddSession(db, QStringLiteral("Jonas"), kSearchId, kMonday.addDays(1), "f");
  QCOMPARE(db.RenameChild(QStringLiteral("Jonas"), QStringLiteral("Jonas M.")),
           Database::RenameOutcome::Renamed);
  QCOMPARE(db.ClassList(), QStringList({"Jonas M."}));
  QCOMPARE(db.CountSessions(QStringLiteral("Jonas")), 0);
  QCOMPARE(db.CountSessions(QStringLiteral("Jonas M.")), 2);
  QCOMPARE(db.ChildSettings(QStringLiteral("Jonas M.")).value("marking"), QStringLiteral("arcs"));
  QVERIFY(db.ChildSettings(QStringLiteral("Jonas")).isEmpty());
  // A name that has records but left the list comes back with its new name.
  test::AddSession(db, QStringLiteral("Mia"), kSearchId, kMonday, "r");
  QCOMPARE(db.RenameChild(QStringLiteral("Mia"), QStringLiteral("Mia K.")),
           Database::RenameOutcome::Renamed);
  QCOMPARE(db.ClassList(), QStringList({"Jonas M.", "Mia K."}));
  // A name with neither makes nobody.
  QCOMPARE(db.RenameChild(QStringLiteral("Niemand"), QStringLiteral("Jemand")),
           Database::RenameOutcome::Renamed);
  QCOMPARE(db.ClassList(), QStringList({"Jonas M.", "Mia K."}));
}

void ClassListTest::renamingOntoAListedNameIsRefusedOrJoins() {
  test::WorkDir dir;
  Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  for (const char* name : {"Lena", "Lenna"}) {
    QVERIFY(db.AddChild(QString::fromLatin1(name)));
    test::AddSession(db, QString::fromLatin1(name), kSearchId, kMonday, "rf");
  }
  QVERIFY(db.SetChildSettings(QStringLiteral("Lena"), {{"marking", "colours"}}));
  QVERIFY(db.SetChildSettings(QStringLiteral("Lenna"), {{"marking", "arcs"}}));
  QCOMPARE(db.RenameChild(QStringLiteral("Lenna"), QStringLiteral("Lena")),
           Database::RenameOutcome::Taken);
  QVERIFY(db.lastError().contains(QStringLiteral("„Lena“ steht schon")));
  QCOMPARE(db.ClassList(), QStringList({"Lena", "Lenna"}));
  QCOMPARE(db.CountSessions(QStringLiteral("Lenna")), 1);
  // The typo's records join the child's; the child keeps its own settings.
  QCOMPARE(db.RenameChild(QStringLiteral("Lenna"), QStringLiteral("Lena"), true),
           Database::RenameOutcome::Renamed);
  QCOMPARE(db.ClassList(), QStringList({"Lena"}));
  QCOMPARE(db.CountSessions(QStringLiteral("Lena")), 2);
  QCOMPARE(db.ChildSettings(QStringLiteral("Lena")).value("marking"), QStringLiteral("colours"));
  QCOMPARE(test::Peek(DbPath(), QStringLiteral("SELECT COUNT(*) FROM child_settings")).toInt(), 1);
}

void ClassListTest::removingKeepsRecordsUnlessTheyAreDeletedToo() {
  test::WorkDir dir;
  Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  const QString kept = QStringLiteral("Paula");
  const QString gone = QStringLiteral("Bengt Ögür Quast");
  for (const QString& name : {kept, gone}) {
    QVERIFY(db.AddChild(name));
    QVERIFY(db.SetChildSettings(name, {{"sequence", "Laute 1"}}));
    for (int k = 0; k < 20; ++k)
      test::AddSession(db, name, kSearchId, kMonday.addDays(k), "rrfr", {name});
  }
  QVERIFY(db.RemoveFromClassList(kept));
  QCOMPARE(db.ClassList(), QStringList({gone}));
  QCOMPARE(db.CountSessions(kept), 20);
  QVERIFY(db.ChildSettings(kept).isEmpty());
  // Deleting the records takes the name out of the list as well, down to the file's bytes.
  QCOMPARE(db.DeleteChild(gone), 20);
  QVERIFY(db.ClassList().isEmpty());
  QCOMPARE(test::Peek(DbPath(), QStringLiteral("SELECT COUNT(*) FROM child_settings")).toInt(), 0);
  const QByteArray bytes = FileBytes();
  QVERIFY(!bytes.isEmpty());
  QVERIFY(!bytes.contains("Bengt"));
  QVERIFY(!bytes.contains("Quast"));
}

void ClassListTest::settingsOnlyForListedChildren() {
  test::WorkDir dir;
  Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  QVERIFY(!db.SetChildSettings(QStringLiteral("Tim"), {{"marking", "arcs"}}));
  QVERIFY(db.lastError().contains(QStringLiteral("nicht in der Klassenliste")));
  QCOMPARE(test::Peek(DbPath(), QStringLiteral("SELECT COUNT(*) FROM child_settings")).toInt(), 0);
  QVERIFY(db.AddChild(QStringLiteral("Tim")));
  QVERIFY(db.SetChildSettings(QStringLiteral("Tim"), {{"marking", "arcs"}, {"flashMs", "250"}}));
  // A later value replaces the earlier one; the others stay.
  QVERIFY(db.SetChildSettings(QStringLiteral("Tim"), {{"marking", "off"}}));
  const QMap<QString, QString> expected{{"marking", "off"}, {"flashMs", "250"}};
  QCOMPARE(db.ChildSettings(QStringLiteral("Tim")), expected);
}

void ClassListTest::olderFileWithSessionsGetsItsList_data() {
  QTest::addColumn<bool>("forWriting");
  QTest::newRow("opened for the exercises: upgraded") << true;
  QTest::newRow("opened by the progress window: left as it is") << false;
}

void ClassListTest::olderFileWithSessionsGetsItsList() {
  QFETCH(bool, forWriting);
  test::WorkDir dir;
  WriteSecondSchemaFile({"Zoe", "Ömer", "Zoe", "anna"});
  Database db(QStringLiteral("w"));
  if (forWriting) {
    QVERIFY(db.OpenForWriting(DbPath()).ok());
    QCOMPARE(db.schemaVersion(), kSchemaVersion);
    QCOMPARE(db.ClassList(), QStringList({"anna", "Ömer", "Zoe"}));
    QCOMPARE(db.CountSessions(QStringLiteral("Zoe")), 2);
  } else {
    QVERIFY(db.OpenForReading(DbPath(), true).ok());
    QCOMPARE(db.schemaVersion(), 2);
    QVERIFY(db.ClassList().isEmpty());
  }
  // Deleting a child works on either, and leaves the rest.
  QCOMPARE(db.DeleteChild(QStringLiteral("Zoe")), 2);
  QCOMPARE(db.Children(), QStringList({"anna", "Ömer"}));
  if (forWriting) QCOMPARE(db.ClassList(), QStringList({"anna", "Ömer"}));
}

QTEST_GUILESS_MAIN(ClassListTest)
#include "test_classlist.moc"
