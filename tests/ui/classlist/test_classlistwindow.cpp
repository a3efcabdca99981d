// The class list in the windows: the name box completes from it and asks before a new child is
// made, the section of "Einstellungen" keeps it by keyboard, and each child's choices come back
// with its name while "Einstellungen je Kind" is on.
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

#include "data/records/database.h"
#include "data/sharedfile.h"
#include "tests/records/recordsfixture.h"
#include "tests/ui/main/mainwindowtesting.h"
#include "ui/classlist/childchoices.h"
#include "ui/classlist/classlist.h"
#include "ui/classlist/classlistsection.h"
#include "ui/exercises/glance/glancetraining.h"
#include "ui/progress/recordssection.h"

using namespace tbx;
using namespace tbx::test;

namespace {

const QString kDb = QString::fromLatin1(records::kDatabaseFile);
const QDateTime kMonday(QDate(2026, 12, 14), QTime(9, 0));

// A folder where records are switched on and the class list holds `children`, each with
// `sessions` sessions of the search training.
void WriteClass(Harness& h, const QStringList& children, int sessions = 0) {
  h.dir.Write(Preferences::kFileName, "[records]\nenabled=true\n");
  records::Database db(QStringLiteral("fixture"));
  QVERIFY(db.OpenForWriting(QDir(h.dir.path()).filePath(kDb)).ok());
  for (const QString& child : children) {
    QVERIFY(db.AddChild(child));
    for (int k = 0; k < sessions; ++k)
      test::AddSession(db, child, QString::fromLatin1(records::kSearch), kMonday.addDays(k), "rf");
  }
}

QStringList ListedChildren(Harness& h) {
  records::Database db(QStringLiteral("check"));
  if (!db.OpenForReading(QDir(h.dir.path()).filePath(kDb)).ok()) return {};
  return db.ClassList();
}

ClassListSection* Section(Harness& h) {
  h.program->Open(WindowId::Settings);
  return h.program->window(WindowId::Settings)->findChild<ClassListSection*>();
}

void GiveName(Harness& h, const QString& name) {
  h.dialogs.ExpectInput(name);
  Click(h, "Bild13");
}

}  // namespace

class ClassListWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void nameBoxAsksOnceForANewChild_data();
  void nameBoxAsksOnceForANewChild();
  void sectionKeepsTheListByKeyboard();
  void sectionWithRecordsOffMakesNoFile();
  void listOutOfReach_data();
  void listOutOfReach();
  void busyFileRefusesTheChangeAndSaysSo();
  void childChoicesFollowTheName_data();
  void childChoicesFollowTheName();
};

void ClassListWindowTest::nameBoxAsksOnceForANewChild_data() {
  QTest::addColumn<bool>("recording");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("asked");
  QTest::addColumn<bool>("yes");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QStringList>("listed");
  const QString guest = SharedState::kGuest;
  QTest::newRow("records off: the plain box")
      << false << "Lena" << false << false << "Lena" << QStringList();
  QTest::newRow("known name: no question")
      << true << "Anna" << false << false << "Anna" << QStringList{"Anna", "Ömer"};
  QTest::newRow("new name, Ja: the child joins the list")
      << true << "Lena" << true << true << "Lena" << QStringList{"Anna", "Lena", "Ömer"};
  QTest::newRow("new name, Nein: nothing made, the old name stays")
      << true << "Lena" << true << false << guest << QStringList{"Anna", "Ömer"};
  QTest::newRow("another spelling is a new name")
      << true << "anna" << true << false << guest << QStringList{"Anna", "Ömer"};
}

void ClassListWindowTest::nameBoxAsksOnceForANewChild() {
  QFETCH(bool, recording);
  QFETCH(QString, typed);
  QFETCH(bool, asked);
  QFETCH(bool, yes);
  QFETCH(QString, name);
  QFETCH(QStringList, listed);
  Harness h;
  WriteQuietFiles(h);
  if (recording) WriteClass(h, {"Ömer", "Anna"});
  h.Start();
  h.dialogs.Clear();
  h.dialogs.ExpectInput(typed);
  if (asked) h.dialogs.ExpectAnswer(yes ? Answer::Yes : Answer::No);
  Click(h, "Bild13");
  QVERIFY(h.dialogs.unexpected.isEmpty());
  QVERIFY(h.dialogs.AllAnswersUsed());
  QCOMPARE(h.dialogs.records.size(), asked ? 2 : 1);
  // The box of old: its prompt, its title, no default text.
  const DialogRecord& box = h.dialogs.records.first();
  QCOMPARE(box.kind, DialogRecord::Kind::Input);
  QCOMPARE(box.text, QStringLiteral("Benutzername:"));
  QCOMPARE(box.title, QStringLiteral("TBX-Tamborix"));
  QCOMPARE(box.defaultText, QString());
  QCOMPARE(box.completions, recording ? QStringList({"Anna", "Ömer"}) : QStringList());
  if (asked) {
    const DialogRecord& question = h.dialogs.records.at(1);
    QVERIFY(question.text.startsWith(
        QStringLiteral("„%1“ steht noch nicht in der Klassenliste.").arg(typed)));
    QCOMPARE(question.buttons, Buttons::YesNo);
    QCOMPARE(question.icon, Icon::Question);
    QCOMPARE(question.defaultButton, Answer::No);
  }
  QCOMPARE(h.program->mainWindow()->UserName(), name);
  QCOMPARE(ListedChildren(h), listed);
  // Without records no file is made for the list.
  QCOMPARE(QFile::exists(QDir(h.dir.path()).filePath(kDb)), recording);
}

void ClassListWindowTest::sectionKeepsTheListByKeyboard() {
  Harness h;
  WriteQuietFiles(h);
  WriteClass(h, {"Jonas", "Mia"}, 2);
  h.Start();
  h.dialogs.Clear();
  GiveName(h, "Jonas");
  ClassListSection* section = Section(h);
  QVERIFY(section);
  QVERIFY(section->isVisible());
  QVERIFY(!section->hinweis->isVisible());
  QListWidget* list = section->kinder;
  QCOMPARE(list->count(), 2);
  list->setFocus();

  // Einfg adds, with the blanks around the name left off.
  h.dialogs.ExpectInput(QStringLiteral("  Paula "));
  QTest::keyClick(list, Qt::Key_Insert);
  QCOMPARE(h.dialogs.records.last().text, QStringLiteral("Name des Kindes:"));
  QCOMPARE(ListedChildren(h), QStringList({"Jonas", "Mia", "Paula"}));
  QCOMPARE(list->currentItem()->text(), QStringLiteral("Paula"));

  // F2 renames; the child in the main window follows, and its records keep together.
  list->setCurrentRow(0);
  h.dialogs.ExpectInput(QStringLiteral("Jonas M."));
  QTest::keyClick(list, Qt::Key_F2);
  QCOMPARE(h.dialogs.records.last().defaultText, QStringLiteral("Jonas"));
  QCOMPARE(ListedChildren(h), QStringList({"Jonas M.", "Mia", "Paula"}));
  QCOMPARE(h.program->mainWindow()->UserName(), QStringLiteral("Jonas M."));
  QCOMPARE(h.program->classList().CountSessions(QStringLiteral("Jonas M.")), 2);

  // Renaming onto a listed name asks whether the records go together; Nein changes nothing.
  list->setCurrentRow(2);
  h.dialogs.ExpectInput(QStringLiteral("Mia"));
  h.dialogs.ExpectAnswer(Answer::No);
  QTest::keyClick(list, Qt::Key_F2);
  QCOMPARE(h.dialogs.records.last().defaultButton, Answer::No);
  QCOMPARE(ListedChildren(h), QStringList({"Jonas M.", "Mia", "Paula"}));

  // Entf asks twice, Nein the default both times: first the name, then its records.
  // `records` Cancel: no second question is due.
  bool questionsAreYesNoWithNo = true;
  const auto remove = [&](const QString& child, Answer name, Answer records) -> qsizetype {
    list->setCurrentItem(list->findItems(child, Qt::MatchExactly).value(0));
    h.dialogs.ExpectAnswer(name);
    if (name == Answer::Yes && records != Answer::Cancel) h.dialogs.ExpectAnswer(records);
    const qsizetype before = h.dialogs.records.size();
    QTest::keyClick(list, Qt::Key_Delete);
    for (qsizetype k = before; k < h.dialogs.records.size(); ++k) {
      const DialogRecord& r = h.dialogs.records.at(k);
      questionsAreYesNoWithNo = questionsAreYesNoWithNo && r.buttons == Buttons::YesNo &&
                                r.icon == Icon::Question && r.defaultButton == Answer::No;
    }
    return h.dialogs.records.size() - before;
  };
  QCOMPARE(remove("Mia", Answer::No, Answer::No), 1);
  QCOMPARE(ListedChildren(h), QStringList({"Jonas M.", "Mia", "Paula"}));
  QCOMPARE(remove("Mia", Answer::Yes, Answer::No), 2);
  QVERIFY(h.dialogs.records.last().text.contains(QStringLiteral("(2 Übungen)")));
  QCOMPARE(ListedChildren(h), QStringList({"Jonas M.", "Paula"}));
  QCOMPARE(h.program->classList().CountSessions(QStringLiteral("Mia")), 2);
  // The child named in the main window leaves the list: the guest is named again.
  QCOMPARE(remove("Jonas M.", Answer::Yes, Answer::Yes), 2);
  QCOMPARE(h.program->classList().CountSessions(QStringLiteral("Jonas M.")), 0);
  QCOMPARE(h.program->mainWindow()->UserName(), SharedState::kGuest);
  // Paula has no records: one question only.
  QCOMPARE(remove("Paula", Answer::Yes, Answer::Cancel), 1);
  QVERIFY(ListedChildren(h).isEmpty());
  QCOMPARE(list->count(), 0);
  QVERIFY(!section->entfernen->isEnabled());
  QVERIFY(questionsAreYesNoWithNo);
  QVERIFY(h.dialogs.unexpected.isEmpty());
  QVERIFY(h.dialogs.AllAnswersUsed());
}

void ClassListWindowTest::sectionWithRecordsOffMakesNoFile() {
  Harness h;
  WriteQuietFiles(h);
  h.Start();
  ClassListSection* section = Section(h);
  QVERIFY(section);
  QVERIFY(section->hinweis->isVisible());
  for (QWidget* w : {static_cast<QWidget*>(section->kinder), static_cast<QWidget*>(section->jeKind),
                     static_cast<QWidget*>(section->hinzufuegen)})
    QVERIFY(!w->isEnabled());
  QTest::keyClick(section->kinder, Qt::Key_Insert);
  QVERIFY(h.dialogs.records.isEmpty());
  QVERIFY(!QFile::exists(QDir(h.dir.path()).filePath(kDb)));
  // Switched on, the list is there at once.
  auto* records = h.program->window(WindowId::Settings)->findChild<RecordsSection*>();
  QVERIFY(records);
  records->aufzeichnen->click();
  QVERIFY(!section->hinweis->isVisible());
  QVERIFY(section->hinzufuegen->isEnabled());
  QVERIFY(section->jeKind->isEnabled());
}

void ClassListWindowTest::listOutOfReach_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("listed");  // a fresh list is there after all
  QTest::addColumn<QString>("told");
  QTest::newRow("written by a newer program: the plain box") << "newer" << false << "";
  QTest::newRow("damaged: set aside, said, and a fresh list")
      << "damaged" << true << "war beschädigt";
}

void ClassListWindowTest::listOutOfReach() {
  QFETCH(QString, file);
  QFETCH(bool, listed);
  QFETCH(QString, told);
  Harness h;
  WriteQuietFiles(h);
  WriteClass(h, {"Anna"});
  const QString path = QDir(h.dir.path()).filePath(kDb);
  if (file == QLatin1String("newer")) {
    test::Peek(path, QStringLiteral("PRAGMA user_version = 9"));
  } else {
    h.dir.Write(kDb, "Ba-na-ne\r\nAu-to\r\n");
  }
  h.Start();
  h.dialogs.Clear();
  h.dialogs.ExpectInput(QStringLiteral("Lena"));
  if (listed) {
    h.dialogs.ExpectAnswer(Answer::Ok);  // the file set aside
    h.dialogs.ExpectAnswer(Answer::No);  // "Lena" into the list?
  }
  Click(h, "Bild13");
  QVERIFY(h.dialogs.unexpected.isEmpty());
  QVERIFY(h.dialogs.AllAnswersUsed());
  QStringList texts;
  for (const DialogRecord& r : h.dialogs.records) texts << r.text;
  if (told.isEmpty()) {
    // Nobody can be added to a file this program must not change: the name is taken as typed.
    QCOMPARE(texts, QStringList({"Benutzername:"}));
    QCOMPARE(h.program->mainWindow()->UserName(), QStringLiteral("Lena"));
    ClassListSection* section = Section(h);
    QVERIFY(section->hinweis->text().contains(QStringLiteral("neueren Version")));
    QVERIFY(!section->hinzufuegen->isEnabled());
  } else {
    QCOMPARE(texts.size(), 3);
    QVERIFY2(texts.at(0).contains(told), qPrintable(texts.at(0)));
    QCOMPARE(texts.at(1), QStringLiteral("Benutzername:"));
    QCOMPARE(h.dialogs.records.at(1).completions, QStringList());
    QCOMPARE(h.program->mainWindow()->UserName(), SharedState::kGuest);
  }
}

void ClassListWindowTest::busyFileRefusesTheChangeAndSaysSo() {
  Harness h;
  WriteQuietFiles(h);
  WriteClass(h, {"Anna"});
  h.Start();
  h.program->classList().SetLockWait(50);
  ClassListSection* section = Section(h);
  QCOMPARE(section->kinder->count(), 1);
  h.dialogs.Clear();
  // Another program writes the records for longer than the teacher is kept waiting.
  SaveLock other(QDir(h.dir.path()).filePath(kDb));
  QCOMPARE(other.Acquire(0), SaveLock::Outcome::Held);
  h.dialogs.ExpectInput(QStringLiteral("Paula"));
  h.dialogs.ExpectAnswer(Answer::Ok);
  section->AddChild();
  h.dialogs.ExpectInput(QStringLiteral("Lena"));
  h.dialogs.ExpectAnswer(Answer::Yes);
  h.dialogs.ExpectAnswer(Answer::Ok);
  Click(h, "Bild13");
  QVERIFY(h.dialogs.unexpected.isEmpty());
  QVERIFY(h.dialogs.AllAnswersUsed());
  for (int k : {1, 4})
    QVERIFY2(h.dialogs.records.at(k).text.contains(QStringLiteral("gerade nicht geändert")),
             qPrintable(h.dialogs.records.at(k).text));
  QCOMPARE(h.program->mainWindow()->UserName(), SharedState::kGuest);
  other.Release();
  QCOMPARE(ListedChildren(h), QStringList({"Anna"}));
  QCOMPARE(section->kinder->count(), 1);
}

void ClassListWindowTest::childChoicesFollowTheName_data() {
  QTest::addColumn<bool>("perChild");
  QTest::newRow("Einstellungen je Kind on") << true;
  QTest::newRow("off: nothing read or written") << false;
}

void ClassListWindowTest::childChoicesFollowTheName() {
  QFETCH(bool, perChild);
  Harness h;
  WriteQuietFiles(h, {"Au-to", "Ba-na-ne", "al-le", "Ti-ger", "O-pa"},
                  {"ABC", "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-qu-r-s-t-u-v-w-x-y-z-ä-ö-ü-ß-",
                   "Laute 2", "a-e-i-o-u-m-l-"});
  WriteClass(h, {"Anna", "Ben"});
  h.Start();
  h.dialogs.Clear();
  Preferences& prefs = h.program->preferences();
  if (perChild) {
    ClassListSection* section = Section(h);
    QVERIFY(section->jeKind->isEnabled());
    section->jeKind->click();
    h.program->Return(h.program->window(WindowId::Settings));
  }
  QCOMPARE(ChildSettingsOn(prefs), perChild);
  ProgramData& data = h.program->data();
  QScrollBar* flash = h.program->glanceTraining()->HBildlauf1;
  QScrollBar* size = Control<QScrollBar>(h, "HBildlauf2");
  const auto choose = [&](int sequence, SyllableMarking marking, int flashUnits, int points) {
    ChooseSequence(&data, sequence);
    QVERIFY(!prefs.SetMarking(marking));
    flash->setValue(flashUnits);
    size->setValue(points);
  };
  const auto expect = [&](int sequence, SyllableMarking marking, int flashUnits, int points) {
    QCOMPARE(data.state.selectedSequence(), sequence);
    QCOMPARE(prefs.Marking(), marking);
    QCOMPARE(flash->value(), flashUnits);
    QCOMPARE(size->value(), points);
  };

  GiveName(h, "Anna");
  choose(1, SyllableMarking::Arcs, 30, 20);
  // Ben has nothing of his own yet: he goes on with what stands, which is kept for him.
  GiveName(h, "Ben");
  expect(1, SyllableMarking::Arcs, 30, 20);
  choose(0, SyllableMarking::Colours, 15, 36);
  GiveName(h, "Anna");
  if (perChild) {
    expect(1, SyllableMarking::Arcs, 30, 20);
    GiveName(h, "Ben");
    expect(0, SyllableMarking::Colours, 15, 36);
    // A slider comes to rest before its time is written down.
    flash->setValue(40);
    h.program->childChoices().Flush();
    QCOMPARE(h.program->classList().Settings(QStringLiteral("Ben")).value("flashMs"),
             QStringLiteral("400"));
    QCOMPARE(h.program->classList().Settings(QStringLiteral("Anna")).value("sequence"),
             QStringLiteral("Laute 2"));
  } else {
    expect(0, SyllableMarking::Colours, 15, 36);
    QCOMPARE(test::Peek(QDir(h.dir.path()).filePath(kDb),
                        QStringLiteral("SELECT COUNT(*) FROM child_settings"))
                 .toInt(),
             0);
  }
  // The children's names stay out of tamborix.conf, which travels with the word lists.
  const QByteArray conf = h.dir.Read(Preferences::kFileName);
  QVERIFY(!conf.contains("Anna"));
  QVERIFY(!conf.contains("Ben"));
  QVERIFY(h.dialogs.unexpected.isEmpty());
}

QTEST_MAIN(ClassListWindowTest)
#include "test_classlistwindow.moc"
