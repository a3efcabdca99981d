// The import in the word list window: its entry points, the words added with one save and one
// reset of the views, a dropped file, and "Wort eingeben" with the suggestion switched on or off.
#include <QDir>
#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include "data/files.h"
#include "data/settings.h"
#include "data/stores.h"
#include "support/testseams.h"
#include "support/testsupport.h"
#include "ui/import/importwindow.h"
#include "ui/import/suggestonadd.h"
#include "ui/program.h"
#include "ui/wordlist/wordlistwindow.h"

using namespace tbx;

namespace {

struct Form {
  test::Harness h;
  WordListWindow* w = nullptr;
  QListView* words = nullptr;
  // ImportWords does not return until the import window is closed, so the click has to come from a
  // timer that runs inside that window's event loop.
  QTimer taker;  // clicks "Übernehmen" once the import window has its words

  Form() {
    // Both files are written before Start, so that the program loads them.
    h.dir.Write(QString::fromLatin1(kWordListFile), test::Cp1252Lines({"Au-to", "Ba-na-ne"}));
    // The letters in the second line cover z, u, c, k, e and r. The import test later expects
    // Zu-cker among the learning words.
    h.dir.Write(
        QString::fromLatin1(kSettingsFile),
        test::Cp1252Lines({QStringLiteral("ABC"), QStringLiteral("a-b-n-e-u-t-o-z-c-k-r-")}));
    h.dialogs.autoOk = true;
    Program& p = h.Start();
    // Start-up messages are dropped so that the counts in the tests begin at zero. autoOk stays on
    // here.
    h.dialogs.Clear();
    w = p.wordListWindow();
    p.OpenSecondaryWindow(w);
    words = test::Find<QListView>(w, "Liste3");
    taker.setInterval(5);
    QObject::connect(&taker, &QTimer::timeout, [this] {
      // The import window is looked for at each tick, since it does not exist when the timer
      // starts and is a child of the word list window once open.
      auto* import = w->findChild<ImportWindow*>();
      auto* take = import ? test::Find<QPushButton>(import, "Uebernehmen") : nullptr;
      if (take && take->isEnabled()) {
        // Stopped before the click, because the click may run an event loop of its own and a
        // further tick would press the button again.
        taker.stop();
        take->click();
      }
    });
  }
  // Reads through the view's model, so it shows what the user sees and not the store behind it.
  QStringList Rows() const {
    QStringList out;
    for (int i = 0; i < words->model()->rowCount(); ++i) {
      out << words->model()->index(i, 0).data().toString();
    }
    return out;
  }
};

}  // namespace

class WordListImportTest : public QObject {
  Q_OBJECT
 private slots:
  void entryPointsMoveNothing();
  void importAddsWithOneSaveAndOneReset();
  void droppedFileIsImported();
  void addWordAsBeforeWhenSwitchedOff();
  void addWordOffersTheSplitWhenSwitchedOn();
  void aCorrectedSplitWinsNextTime();
};

void WordListImportTest::entryPointsMoveNothing() {
  Form f;
  auto* button = test::Find<QPushButton>(f.w, "WoerterUebernehmen");
  QVERIFY(button);
  QCOMPARE(button->text(), QStringLiteral("Wörter übernehmen …"));
  QVERIFY(button->isVisible());
  // It lies on the statistics band and touches no other control.
  for (QWidget* other : f.w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (other == button || !other->isVisible()) continue;
    const QString name = other->objectName();
    if (name == "Bezeichnung12" || name.startsWith("Figur")) continue;
    QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(name));
  }
  QVERIFY(f.w->rect().contains(button->geometry()));
  QCOMPARE(f.words->contextMenuPolicy(), Qt::CustomContextMenu);
  QVERIFY(f.w->acceptDrops());
  // Without a desktop no file is chosen, and nothing happens.
  button->click();
  QCOMPARE(f.Rows(), QStringList({"Au-to", "Ba-na-ne"}));
}

void WordListImportTest::importAddsWithOneSaveAndOneReset() {
  Form f;
  f.h.dir.Write("neu.txt", QStringLiteral("Zucker\nBanane\nOfen\nZucker\n").toUtf8());
  // Connected before the import, so it catches every reset during it. One reset for two added
  // words shows that they went in as a batch.
  QSignalSpy resets(&f.h.program->data().wordStore, &WordListStore::reset);
  f.taker.start();
  f.w->ImportWords(QDir::current().absoluteFilePath("neu.txt"));
  QCOMPARE(resets.count(), 1);
  // Four lines bring two new words: Banane is already there as Ba-na-ne and the second Zucker is a
  // repeat. The suggested splits are taken as they stand.
  const QStringList expected{"Au-to", "Ba-na-ne", "O-fen", "Zu-cker"};
  QCOMPARE(f.Rows(), expected);
  QCOMPARE(f.h.dir.Read(QString::fromLatin1(kWordListFile)), test::Cp1252Lines(expected));
  // The learning words were derived with the new words.
  QVERIFY(f.h.program->data().learning.ToStringList().contains(QStringLiteral("Zu-cker")));
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

void WordListImportTest::droppedFileIsImported() {
  Form f;
  f.h.dir.Write("drop.txt", QByteArray("Zucker\n"));
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QDir::current().absoluteFilePath("drop.txt"))});
  // The events are sent by hand, in the order of a real drag: a drop follows an enter that was
  // accepted. The payload must outlive both, as the events keep just a pointer to it.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(f.w, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(f.w, &drop);
  // Starting the timer after the drop works because the import window opens later, from the event
  // loop. If the drop opened it directly, sendEvent would wait with no timer running to press the
  // button.
  f.taker.start();
  QTRY_COMPARE(f.Rows(), QStringList({"Au-to", "Ba-na-ne", "Zu-cker"}));
}

void WordListImportTest::addWordAsBeforeWhenSwitchedOff() {
  Form f;
  // The typed word is scripted before AddWord, which shows the input box and waits for it.
  f.h.dialogs.ExpectInput(QStringLiteral("Zucker"));
  f.w->AddWord();
  QCOMPARE(f.Rows(), QStringList({"Au-to", "Ba-na-ne", "Zucker"}));
  QCOMPARE(f.h.dialogs.records.size(), 1);  // the input box alone
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

void WordListImportTest::addWordOffersTheSplitWhenSwitchedOn() {
  Form f;
  {
    QSettings conf(QStringLiteral("tamborix.conf"), QSettings::IniFormat);
    conf.setValue(kSuggestOnAddKey, true);
  }
  f.h.dialogs.ExpectInput(QStringLiteral("Zucker"));
  f.h.dialogs.ExpectEdit(Answer::Yes);
  f.w->AddWord();
  QCOMPARE(f.h.dialogs.records.size(), 2);
  QCOMPARE(f.h.dialogs.records.at(1).text, QStringLiteral("Zu-cker übernehmen?"));
  QCOMPARE(f.h.dialogs.records.at(1).kind, DialogRecord::Kind::EditQuestion);
  QCOMPARE(f.h.dialogs.records.at(1).defaultText, QStringLiteral("Zu-cker"));
  QCOMPARE(f.Rows(), QStringList({"Au-to", "Ba-na-ne", "Zu-cker"}));
  // Abbrechen adds nothing.
  f.h.dialogs.ExpectInput(QStringLiteral("Ofen"));
  f.h.dialogs.ExpectEdit(Answer::Cancel);
  f.w->AddWord();
  QCOMPARE(f.Rows(), QStringList({"Au-to", "Ba-na-ne", "Zu-cker"}));
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

void WordListImportTest::aCorrectedSplitWinsNextTime() {
  Form f;
  {
    QSettings conf(QStringLiteral("tamborix.conf"), QSettings::IniFormat);
    conf.setValue(kSuggestOnAddKey, true);
  }
  f.h.dialogs.ExpectInput(QStringLiteral("Zucker"));
  f.h.dialogs.ExpectEdit(Answer::Yes, QStringLiteral("Zuck-er"));
  f.w->AddWord();
  QCOMPARE(f.Rows(), QStringList({"Au-to", "Ba-na-ne", "Zuck-er"}));
  QCOMPARE(f.h.dir.Read(QString::fromLatin1(kWordListFile)),
           test::Cp1252Lines({"Au-to", "Ba-na-ne", "Zuck-er"}));
  // A compound of it is offered the way the teacher split it.
  f.h.dialogs.ExpectInput(QStringLiteral("Zuckerdose"));
  f.h.dialogs.ExpectEdit(Answer::Yes);
  f.w->AddWord();
  QCOMPARE(f.h.dialogs.records.last().defaultText, QStringLiteral("Zuck-er-do-se"));
  QCOMPARE(f.Rows(), QStringList({"Au-to", "Ba-na-ne", "Zuck-er", "Zuck-er-do-se"}));
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

QTEST_MAIN(WordListImportTest)
#include "test_wordlistimport.moc"
