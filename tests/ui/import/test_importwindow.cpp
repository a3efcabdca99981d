// The window "Wörter übernehmen" over a word list of its own: counts, refused characters,
// edited suggestions, one save, and nothing changed on a refused file, a failed save or cancel.
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include "data/wordimport.h"
#include "data/wordlist.h"
#include "support/testseams.h"
#include "support/testsupport.h"
#include "ui/import/importwindow.h"
#include "ui/kit/platform/importentry.h"

using namespace tbx;

namespace {

// The word list with its file, as the word list window hands it over.
struct Host : WordImportHost {
  // Public, so tests can fill it beforehand and inspect it after the window has handed over its
  // words.
  WordList list;
  // Counts the calls, failed ones included. A value of 1 shows that all words came in one batch
  // and not one by one.
  int saves = 0;
  bool failSave = false;
  const WordList& importTarget() const override { return list; }
  // The simulated failure returns before the list or the file is touched. Its text must turn up in
  // the window's message. Otherwise the words go through the real saving code into the work
  // folder.
  BulkAddResult AddImportedWords(const QStringList& words) override {
    ++saves;
    if (failSave) return BulkAddResult{false, QStringLiteral("Datenträger voll"), 0};
    return AddWordsAndSave(words, QStringLiteral("TBXSILBE.LST"), &list);
  }
};

struct Fixture {
  // Declared first, so it exists before the window and outlives it. The tests pass bare file
  // names, which are looked up in this folder.
  test::WorkDir dir;
  ScriptedDialogs dialogs;
  Host host;
  // Keeps working with the host and dialogs given here, so both are declared before it and
  // destroyed after it.
  ImportWindow window{host, dialogs};
  Fixture() {
    // Messages are confirmed without a scripted answer; the tests look at the records afterwards.
    dialogs.autoOk = true;
    // Given out of order on purpose: after an import the list is expected sorted.
    host.list.Assign({"Ba-na-ne", "Au-to"});
  }
  QString Counts() { return test::Find<QLabel>(&window, "Zaehler")->text(); }
  import::ImportModel* Model(){return qobject_cast<import::ImportModel*>(
      test::Find<QTableView>(&window, "Tabelle")->model());
}
};  // namespace

}  // namespace

class ImportWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void showsNewWordsWithSuggestions();
  void takesEditedWordsWithOneSave();
  void refusesEditsTheListCannotHold();
  void failedSaveKeepsEverything();
  void refusedFilesAddNothing_data();
  void refusedFilesAddNothing();
  void cancelChangesNothing();
  void cancelWhileReading();
  void dropTakesOneLocalFile();
  void marksGuessesAndNamesTheWordsAlreadyThere();
};

void ImportWindowTest::showsNewWordsWithSuggestions() {
  Fixture f;
  // Five lines, each with its role: Zucker and Radio are new, Banane is in the list as Ba-na-ne,
  // Łódź cannot be stored, and the second Zucker repeats the first. This gives 2 new, 2 present
  // and 1 refused.
  f.dir.Write("liste.txt", QStringLiteral("Zucker\nBanane\nŁódź\nRadio\nZucker\n").toUtf8());
  QVERIFY(f.window.OpenFile("liste.txt"));
  QCOMPARE(f.Model()->words(), QStringList({"Zucker", "Radio"}));
  QCOMPARE(f.Model()->syllables(), QStringList({"Zu-cker", "Ra-di-o"}));
  QCOMPARE(f.Counts(), QStringLiteral("Neu: 2    Schon vorhanden: 2    Abgelehnt: 1"));
  auto* refused = test::Find<QListWidget>(&f.window, "Abgelehnt");
  QCOMPARE(refused->count(), 1);
  QCOMPARE(refused->item(0)->text(),
           QStringLiteral("Łódź: Zeichen Ł (U+0141) kann nicht gespeichert werden"));
  QVERIFY(test::Find<QLabel>(&f.window, "Datei")->text().contains(QStringLiteral("UTF-8")));
  QVERIFY(f.dialogs.records.isEmpty());
}

void ImportWindowTest::takesEditedWordsWithOneSave() {
  Fixture f;
  f.dir.Write("liste.txt", test::Cp1252Lines({"Zucker", "Öfen", "Ofen"}));
  QVERIFY(f.window.OpenFile("liste.txt"));
  QVERIFY(test::Find<QLabel>(&f.window, "Datei")->text().contains(QStringLiteral("1252")));
  // Column 1 holds the editable split. Row 0 is Zucker, whose suggestion Zu-cker is replaced by
  // the user's own.
  QVERIFY(f.Model()->setData(f.Model()->index(0, 1), QStringLiteral("Zuc-ker"), Qt::EditRole));
  // Made equal to another row by an edit: taken once.
  QVERIFY(f.Model()->setData(f.Model()->index(2, 1), QStringLiteral("Ö-fen"), Qt::EditRole));
  test::Find<QPushButton>(&f.window, "Uebernehmen")->click();
  QCOMPARE(f.host.saves, 1);
  QCOMPARE(f.window.result(), int(QDialog::Accepted));
  // Three rows are taken but two words arrive: Ofen was edited to Ö-fen and so equals the row of
  // Öfen. Ö sorts with O, before Z.
  const QStringList expected{"Au-to", "Ba-na-ne", "Ö-fen", "Zuc-ker"};
  QCOMPARE(f.host.list.ToStringList(), expected);
  QCOMPARE(f.dir.Read("TBXSILBE.LST"), test::Cp1252Lines(expected));
}

void ImportWindowTest::refusesEditsTheListCannotHold() {
  Fixture f;
  f.dir.Write("liste.txt", QByteArray("Zucker\n"));
  QVERIFY(f.window.OpenFile("liste.txt"));
  // Four kinds of bad input: nothing at all, a space inside, a letter the file cannot store and a
  // hyphen at the start. A refused edit returns false and leaves the earlier split in place.
  for (const QString& bad :
       {QString(), QStringLiteral("Zu cker"), QStringLiteral("Łó-dź"), QStringLiteral("-Zucker")}) {
    QVERIFY2(!f.Model()->setData(f.Model()->index(0, 1), bad, Qt::EditRole), qPrintable(bad));
  }
  QCOMPARE(f.Model()->syllables(), QStringList({"Zu-cker"}));
}

void ImportWindowTest::failedSaveKeepsEverything() {
  Fixture f;
  f.host.failSave = true;
  f.dir.Write("liste.txt", QByteArray("Zucker\n"));
  QVERIFY(f.window.OpenFile("liste.txt"));
  test::Find<QPushButton>(&f.window, "Uebernehmen")->click();
  QCOMPARE(f.dialogs.records.size(), 1);
  QVERIFY(f.dialogs.records.front().text.contains(QStringLiteral("Datenträger voll")));
  // The list still has its two words and the window keeps its row and an enabled button, so the
  // user can try again without opening the file once more.
  QCOMPARE(f.host.list.size(), 2);
  QCOMPARE(f.Model()->syllables(), QStringList({"Zu-cker"}));
  QVERIFY(test::Find<QPushButton>(&f.window, "Uebernehmen")->isEnabled());
  QVERIFY(!f.dir.Exists("TBXSILBE.LST"));
}

void ImportWindowTest::refusedFilesAddNothing_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("message");
  // The length is given because the bytes contain zeros, and a plain string constructor would stop
  // at the first: 8 bytes, then 4, then 4 make 16.
  QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                          << QStringLiteral("keinen Text");
  QTest::newRow("empty") << QByteArray() << QStringLiteral("enthält keine Wörter");
  QTest::newRow("numbers only") << QByteArray("1\n2\n3\n") << QStringLiteral("keine Wörter");
}

void ImportWindowTest::refusedFilesAddNothing() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, message);
  Fixture f;
  f.dir.Write("datei.txt", bytes);
  QVERIFY(!f.window.OpenFile("datei.txt"));
  QCOMPARE(f.dialogs.records.size(), 1);
  QVERIFY2(f.dialogs.records.front().text.contains(message),
           qPrintable(f.dialogs.records.front().text));
  // Without a usable word there is nothing to take over, so the button stays off and the host is
  // not called.
  QVERIFY(!test::Find<QPushButton>(&f.window, "Uebernehmen")->isEnabled());
  QCOMPARE(f.host.saves, 0);
}

void ImportWindowTest::cancelChangesNothing() {
  Fixture f;
  f.dir.Write("liste.txt", QByteArray("Zucker\n"));
  QVERIFY(f.window.OpenFile("liste.txt"));
  test::Find<QPushButton>(&f.window, "Abbrechen")->click();
  QCOMPARE(f.window.result(), int(QDialog::Rejected));
  QCOMPARE(f.host.saves, 0);
  QCOMPARE(f.host.list.size(), 2);
}

void ImportWindowTest::cancelWhileReading() {
  Fixture f;
  QStringList many;
  for (int i = 0; i < 30000; ++i) {
    QString w = QStringLiteral("Wort");
    // Writes i in base 26 with the lowest digit first, so all 30000 words differ: 0 gives Wort, 26
    // gives Wortab and 27 gives Wortbb. Without this they would count as duplicates.
    for (int k = i; k > 0; k /= 26) w += QChar(u'a' + k % 26);
    many << w;
  }
  f.dir.Write("viele.txt", many.join(u'\n').toUtf8());
  // The click arrives while the window hands control to the event loop between chunks.
  QTimer::singleShot(0, test::Find<QPushButton>(&f.window, "Abbrechen"), &QPushButton::click);
  // A cancelled reading returns false like a refused file, and the words read up to then are not
  // left in the model.
  QVERIFY(!f.window.OpenFile("viele.txt"));
  QCOMPARE(f.window.result(), int(QDialog::Rejected));
  QCOMPARE(f.Model()->rowCount(), 0);
  QCOMPARE(f.host.saves, 0);
}

void ImportWindowTest::dropTakesOneLocalFile() {
  test::WorkDir dir;
  dir.Write("a.txt", QByteArray("Haus\n"));
  dir.Write("b.txt", QByteArray("Maus\n"));
  // An absolute path is needed for a file address. It is built from the current folder, which is
  // the work folder while dir lives.
  const QUrl a = QUrl::fromLocalFile(QDir::current().absoluteFilePath("a.txt"));
  const QUrl b = QUrl::fromLocalFile(QDir::current().absoluteFilePath("b.txt"));
  QMimeData one;
  one.setUrls({a});
  QCOMPARE(DroppedImportFile(&one), a.toLocalFile());
  QMimeData two;
  // Two files are refused as a whole; the first is not taken in place of both.
  two.setUrls({a, b});
  QVERIFY(DroppedImportFile(&two).isEmpty());
  QMimeData web;
  web.setUrls({QUrl(QStringLiteral("https://example.invalid/liste.txt"))});
  QVERIFY(DroppedImportFile(&web).isEmpty());
  QMimeData folder;
  // A folder is local too, so being local is not enough: the address must lead to a file.
  folder.setUrls({QUrl::fromLocalFile(dir.path())});
  QVERIFY(DroppedImportFile(&folder).isEmpty());
  QMimeData text;
  text.setText(QStringLiteral("Haus"));
  QVERIFY(DroppedImportFile(&text).isEmpty());
  // A missing payload is a permitted argument and gives an empty path, as the other refused drops
  // do.
  QVERIFY(DroppedImportFile(nullptr).isEmpty());
}

void ImportWindowTest::marksGuessesAndNamesTheWordsAlreadyThere() {
  Fixture f;
  f.dir.Write("liste.txt", QStringLiteral("Tankinhalt\nZucker\nBanane\nAuto\nBanane\n").toUtf8());
  QVERIFY(f.window.OpenFile("liste.txt"));
  import::ImportModel* m = f.Model();
  QCOMPARE(m->words(), QStringList({"Tankinhalt", "Zucker"}));
  // The seam of the stems is a guess and stands out; the plain split does not.
  QVERIFY(m->isGuess(0));
  QVERIFY(m->data(m->index(0, 1), Qt::BackgroundRole).isValid());
  QVERIFY(!m->isGuess(1));
  QVERIFY(!m->data(m->index(1, 1), Qt::BackgroundRole).isValid());
  auto* unsure = test::Find<QLabel>(&f.window, "Unsicher");
  QVERIFY(!unsure->isHidden());
  QVERIFY(unsure->text().endsWith(QStringLiteral(": 1")));
  // Each word already there once, by name.
  QCOMPARE(test::Find<QLabel>(&f.window, "Vorhanden")->text(),
           QStringLiteral("Schon vorhanden: Banane, Auto"));
  // The teacher's correction is no guess any more.
  QVERIFY(m->setData(m->index(0, 1), QStringLiteral("Tank-in-halt"), Qt::EditRole));
  QVERIFY(!m->isGuess(0));
}

QTEST_MAIN(ImportWindowTest)
#include "test_importwindow.moc"
