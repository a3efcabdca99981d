// Sessions and turns recorded through the real windows, driven by their controls and read back
// from the database; the adaptive flash time of the glance training; the progress window
// reached from the main window; a folder that cannot take the records.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QToolButton>
#include <QtTest>

#include "data/preferences/preferences.h"
#include "data/records/database.h"
#include "data/records/recorder.h"
#include "data/syllableengine.h"
#include "support/testsupport.h"
#include "tests/records/recordsfixture.h"
#include "ui/exercises/glance/glancetraining.h"
#include "ui/exercises/search/searchtraining.h"
#include "ui/exercises/separation/separationtraining.h"
#include "ui/exercises/separation/wordbox.h"
#include "ui/kit/twips.h"
#include "ui/main/mainwindow.h"
#include "ui/progress/progressframe.h"
#include "ui/progress/progresswindow.h"
#include "ui/progress/recordssection.h"
#include "ui/settings/settingswindow.h"

using namespace tbx;
using namespace tbx::records;

namespace {

const QString kRight = QStringLiteral("Gut gemacht, weiter so!\r");

QString DbPath() { return QDir::current().filePath(QString::fromLatin1(kDatabaseFile)); }

// A started program, the child's name set, no box left from start-up.
struct Fixture {
  explicit Fixture(const QStringList& words = {}) {
    if (!words.isEmpty()) {
      h.dir.Write("TBXSILBE.INI", test::Cp1252Lines({"ABC", "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-"}));
      h.dir.Write("TBXSILBE.LST", test::Cp1252Lines(words));
    }
    h.dir.Write("tamborix.conf", "[records]\nenabled=true\n");
    h.dialogs.autoOk = true;
    h.Start();
    h.dialogs.Clear();
    h.dialogs.autoOk = false;
    h.program->data().series.FillPools(PoolSource::AllLetters);
    h.program->data().state.SetUserName(QStringLiteral("Mia"));
  }
  Program& p() { return *h.program; }
  void Click(QWidget* w, const char* name) {
    QTest::mouseClick(test::Find<QWidget>(w, name), Qt::LeftButton);
  }
  // The answer field showing the target (right) or another text (wrong).
  QWidget* GlanceField(bool right) {
    GlanceTraining* w = p().glanceTraining();
    for (int k = 4; k <= 13; ++k) {
      auto* f = w->findChild<QLabel*>(QStringLiteral("Bezeichnung%1").arg(k));
      if ((f->text() == w->session().target()) == right) return f;
    }
    return nullptr;
  }
  void AnswerGlance(bool right) {
    h.dialogs.ExpectAnswer(right ? Answer::Ok : Answer::No);
    QTest::mouseClick(GlanceField(right), Qt::LeftButton);
  }
  // Everything handed to the writer is committed.
  void Flush() {
    if (Recorder* r = p().recorder()) r->Flush();
  }
  QList<Session> Sessions() {
    Flush();
    Database db(QStringLiteral("check"));
    if (!db.OpenForReading(DbPath()).ok()) return {};
    return db.Sessions(QString());
  }
  QList<Turn> Turns(qint64 session) {
    Database db(QStringLiteral("check"));
    if (!db.OpenForReading(DbPath()).ok()) return {};
    return db.Turns(session);
  }
  test::Harness h;
};

}  // namespace

class RecordingWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void glanceSessionWithItsTurns();
  void searchTimeRunningOutIsAWrongTurn();
  void separationKeepsPlusAndMinusPoints();
  void programEndingClosesTheRunningSession();
  void adaptiveFlashIsOffAndInFreeSpace();
  void adaptiveFlashStaircaseThroughTheWindow();
  void progressWindowFromTheMainWindowsMenu();
  void withoutItsModuleTheProgressWindowSaysSo();
  void damagedFileIsSetAsideWithOneMessage();
  void unwritableFolderSaysSoOnceAndExercisesGoOn();
  void recordsTurnedOffWriteNothingUntilTurnedOn_data();
  void recordsTurnedOffWriteNothingUntilTurnedOn();
};

void RecordingWindowsTest::glanceSessionWithItsTurns() {
  Fixture f;
  GlanceTraining* w = f.p().glanceTraining();
  f.p().OpenSecondaryWindow(w);
  // Set before the start tile, since the session records the settings it was started with; it
  // comes back below as sounds and as the target's length of 3.
  w->HBildlauf2->setValue(3);
  f.Click(w, "Bild2");
  f.AnswerGlance(true);
  f.AnswerGlance(false);
  f.Click(w, "Bild1");
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
  QVERIFY(f.h.dialogs.AllAnswersUsed());

  const QList<Session> sessions = f.Sessions();
  QCOMPARE(sessions.size(), 1);
  const Session& s = sessions.first();
  QCOMPARE(s.start.child, QStringLiteral("Mia"));
  QCOMPARE(s.start.exercise, QStringLiteral("glance"));
  QCOMPARE(s.start.sounds, 3);
  QCOMPARE(s.start.speed, 25);
  QCOMPARE(s.start.mode, QStringLiteral("Silben"));
  QCOMPARE(s.right, 1);
  QCOMPARE(s.wrong, 1);
  QVERIFY(s.ended.isValid());
  const QList<Turn> turns = f.Turns(s.id);
  // This also guards the indexing below: a failed comparison leaves the test at once.
  QCOMPARE(turns.size(), 2);
  QVERIFY(turns[0].right);
  QCOMPARE(turns[0].answer, turns[0].target);
  QCOMPARE(turns[0].target.size(), 3);
  QVERIFY(!turns[1].right);
  QVERIFY(turns[1].answer != turns[1].target);
  // The slider counts in steps of 10 ms, so its value of 25 is recorded as 250.
  QCOMPARE(turns[0].flashMs, 250);
  QVERIFY(turns[0].reactionMs >= 0);

  // Each start tile is a session of its own; the stop tile ends it.
  f.p().OpenSecondaryWindow(w);
  f.Click(w, "Bild2");
  f.Click(w, "Bild3");
  QCOMPARE(f.Sessions().size(), 2);
  QVERIFY(f.Sessions().first().ended.isValid());
}

void RecordingWindowsTest::searchTimeRunningOutIsAWrongTurn() {
  Fixture f;
  SearchTraining* w = f.p().searchTraining();
  f.p().OpenSecondaryWindow(w);
  f.Click(w, "Bild3");
  // The time bar runs out: the window says so and counts it wrong.
  f.h.dialogs.autoOk = true;
  // Calls the tick directly instead of waiting for real time. The limit of 1000 ends the loop if
  // the time never runs out, and the check after it then fails.
  for (int tick = 0; tick < 1000 && w->session().wrong() == 0; ++tick) w->SearchTimerTick();
  f.h.dialogs.autoOk = false;
  QCOMPARE(w->session().wrong(), 1);
  f.Click(w, "Bild1");
  const QList<Session> sessions = f.Sessions();
  QCOMPARE(sessions.size(), 1);
  QCOMPARE(sessions[0].start.exercise, QStringLiteral("search"));
  QCOMPARE(sessions[0].start.speed, w->HBildlauf2->value());
  const QList<Turn> turns = f.Turns(sessions[0].id);
  QVERIFY(!turns.isEmpty());
  // Nobody clicked, so the turn has an empty answer and counts as wrong. A search shows no flash,
  // hence the 0 below.
  QCOMPARE(turns[0].answer, QString());
  QVERIFY(!turns[0].right);
  QCOMPARE(turns[0].flashMs, 0);
}

void RecordingWindowsTest::separationKeepsPlusAndMinusPoints() {
  // With a single word in the list, the board's word and the places to click are known.
  Fixture f({"Ba-na-ne"});
  SeparationTraining* w = f.p().separationTraining();
  f.p().OpenSecondaryWindow(w);
  f.Click(w, "Bild6");  // the syllable count costs a minus point
  auto* box = test::Find<WordBox>(w, "Bild2");
  // After "Ba", then after "Ba-na" (the first hyphen is part of the attempt by then).
  for (int i : {1, 4}) {
    // Fetched anew in each round, because the hyphen set by the first press shifts the letters: in
    // "Banane" index 1 is the first a, in "Ba-nane" index 4 is the second. The press falls halfway
    // between that letter and the next.
    const auto& x = w->board().letterPositions();
    QTest::mousePress(box, Qt::LeftButton, {},
                      QPoint(Tw((x[std::size_t(i)] + x[std::size_t(i + 1)]) / 2), 20));
  }
  // One point for each of the two hyphens; the minus point is counted apart and checked in the
  // database below.
  QCOMPARE(w->board().points(), 2);
  f.Click(w, "Bild1");
  const QList<Session> sessions = f.Sessions();
  QCOMPARE(sessions.size(), 1);
  QCOMPARE(sessions[0].start.exercise, QStringLiteral("separation"));
  QCOMPARE(sessions[0].plus, 2);
  QCOMPARE(sessions[0].minus, 1);
  const QList<Turn> turns = f.Turns(sessions[0].id);
  QVERIFY(!turns.isEmpty());
  QCOMPARE(turns.last().target, QStringLiteral("Ba-na-ne"));
  QVERIFY(turns.last().right);
}

void RecordingWindowsTest::programEndingClosesTheRunningSession() {
  Fixture f({"Ba-na-ne"});
  SeparationTraining* w = f.p().separationTraining();
  f.p().OpenSecondaryWindow(w);
  f.Click(w, "Bezeichnung4");  // the solution costs a minus point
  // No stop tile is clicked, so closing the session and writing its points is left to the end of
  // the program. From here on Fixture's p() and Sessions() must not be used, since they reach
  // through the program; the database is therefore opened directly.
  f.h.program.reset();         // the program ends with the board open
  Database db(QStringLiteral("check"));
  QVERIFY(db.OpenForReading(DbPath()).ok());
  const QList<Session> sessions = db.Sessions(QString());
  QCOMPARE(sessions.size(), 1);
  QVERIFY(sessions[0].ended.isValid());
  QCOMPARE(sessions[0].minus, 1);
  QCOMPARE(sessions[0].plus, 0);
}

void RecordingWindowsTest::adaptiveFlashIsOffAndInFreeSpace() {
  Fixture f;
  GlanceTraining* w = f.p().glanceTraining();
  QCheckBox* adapt = test::Find<QCheckBox>(w, "ZeitAnpassen");
  QVERIFY(adapt);
  QVERIFY(!adapt->isChecked());
  QVERIFY(w->rect().contains(adapt->geometry()));
  // It covers no control of the window (the frames of the strip and the area excepted). On the
  // instruction line it stands at the free end, clear of the instruction's text.
  for (QWidget* other : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (other == adapt || other->objectName().startsWith(QLatin1String("Figur"))) continue;
    if (other == w->Bezeichnung18) continue;
    QVERIFY2(!other->geometry().intersects(adapt->geometry()), qPrintable(other->objectName()));
  }
  // Off, three right answers leave the flash time as it was.
  f.p().OpenSecondaryWindow(w);
  const QFontMetrics fm(w->Bezeichnung18->font());
  QVERIFY(!w->Bezeichnung18->text().isEmpty());
  QVERIFY(w->Bezeichnung18->x() + w->Bezeichnung18->contentsRect().left() +
              fm.horizontalAdvance(w->Bezeichnung18->text()) <
          adapt->x());
  f.Click(w, "Bild2");
  for (int k = 0; k < 3; ++k) f.AnswerGlance(true);
  QCOMPARE(w->HBildlauf1->value(), 25);
}

void RecordingWindowsTest::adaptiveFlashStaircaseThroughTheWindow() {
  Fixture f;
  GlanceTraining* w = f.p().glanceTraining();
  f.p().OpenSecondaryWindow(w);
  QTest::mouseClick(test::Find<QCheckBox>(w, "ZeitAnpassen"), Qt::LeftButton);
  f.Click(w, "Bild2");
  const QString answers = QStringLiteral("rrrfrrr");
  // Three right: 22.5 becomes 23. The wrong one: 27.6 becomes 28 and the run starts over. Three
  // more right: 25.2 becomes 25.
  const QList<int> values{25, 25, 23, 28, 28, 28, 25};
  for (int k = 0; k < answers.size(); ++k) {
    f.AnswerGlance(answers[k] == QLatin1Char('r'));
    // Slider, label and timer are checked after each answer, because all three have to follow the
    // step. The appended 0 turns slider steps into milliseconds: 23 reads "230 Millisekunden" and
    // gives an interval of 230.
    QCOMPARE(w->HBildlauf1->value(), values[k]);
    QCOMPARE(test::Find<QLabel>(w, "Bezeichnung1")->text(),
             QString::number(values[k]) + QStringLiteral("0 Millisekunden"));
    QCOMPARE(w->Zeit1->interval(), 10 * values[k]);
  }
  f.Click(w, "Bild1");
  // Each turn keeps the flash time it was shown with.
  const QList<Session> sessions = f.Sessions();
  QCOMPARE(sessions.size(), 1);
  QList<int> flashes;
  for (const Turn& t : f.Turns(sessions[0].id)) flashes << t.flashMs;
  // One answer behind the slider: the third turn was still shown with 250 and only the fourth with
  // 230. The last step to 25 comes after the last answer, so no turn has it.
  QCOMPARE(flashes, QList<int>({250, 250, 250, 230, 280, 280, 280}));
}

void RecordingWindowsTest::progressWindowFromTheMainWindowsMenu() {
  Fixture f;
  GlanceTraining* glance = f.p().glanceTraining();
  f.p().OpenSecondaryWindow(glance);
  f.Click(glance, "Bild2");
  f.AnswerGlance(true);
  f.Click(glance, "Bild1");
  f.Flush();

  MainWindow* main = f.p().mainWindow();
  QCOMPARE(main->contextMenuPolicy(), Qt::ActionsContextMenu);
  QAction* open = main->findChild<QAction*>(QStringLiteral("FortschrittOeffnen"));
  QVERIFY(open);
  QCOMPARE(open->text(), QStringLiteral("Fortschritt …"));
  open->trigger();
  auto* frame = static_cast<ProgressFrame*>(f.p().window(WindowId::Progress));
  QVERIFY(frame->isVisible());
  QVERIFY(!main->isVisible());
  QCOMPARE(frame->objectName(), QStringLiteral("Fortschritt"));
  QCOMPARE(frame->view()->KindWahl->currentText(), QStringLiteral("Mia"));
  QCOMPARE(frame->view()->LetzteSitzungen->rowCount(), 1);
  QTest::mouseClick(frame->view()->Schliessen, Qt::LeftButton);
  QVERIFY(!frame->isVisible());
  QVERIFY(main->isVisible());
  // Without a right click: the button beside the cog, while recording is on.
  auto* button = test::Find<QToolButton>(main, "FortschrittKnopf");
  QVERIFY(button->isVisible());
  QVERIFY(!button->geometry().intersects(test::Find<QWidget>(main, "Einstellungen")->geometry()));
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(frame->isVisible());
  QTest::keyClick(frame->view(), Qt::Key_Escape);
  QVERIFY(main->isVisible());
}

void RecordingWindowsTest::withoutItsModuleTheProgressWindowSaysSo() {
  const char* const installed = ProgressFrame::moduleName;
  ProgressFrame::moduleName = "fortschrittfehlt";
  Fixture f;
  MainWindow* main = f.p().mainWindow();
  QAction* open = main->findChild<QAction*>(QStringLiteral("FortschrittOeffnen"));
  QVERIFY(open);
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  open->trigger();
  ProgressFrame::moduleName = installed;
  QCOMPARE(f.h.dialogs.records.size(), 1);
  const QString text = f.h.dialogs.records[0].text;
  QVERIFY2(text.startsWith(QStringLiteral("Das Fenster „Fortschritt“ kann nicht geöffnet werden.")),
           qPrintable(text));
  QVERIFY2(text.contains(QStringLiteral("libtbxfortschrittfehlt.so fehlt")), qPrintable(text));
  QVERIFY(main->isVisible());
  QVERIFY(!f.p().window(WindowId::Progress)->isVisible());
  // The rest of the program goes on: an exercise still opens and is recorded.
  GlanceTraining* glance = f.p().glanceTraining();
  f.p().OpenSecondaryWindow(glance);
  f.Click(glance, "Bild2");
  f.AnswerGlance(true);
  f.Click(glance, "Bild1");
  QCOMPARE(f.Sessions().size(), 1);
  // Opened again, it says so again instead of showing an empty window.
  const qsizetype before = f.h.dialogs.records.size();
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  f.p().Open(WindowId::Progress);
  QCOMPARE(f.h.dialogs.records.size(), before + 1);
  QCOMPARE(f.h.dialogs.records.last().text, text);
  QVERIFY(main->isVisible());
}

void RecordingWindowsTest::damagedFileIsSetAsideWithOneMessage() {
  Fixture f;
  // Not a database at all. It is written after the start of the program and before the first
  // session.
  f.h.dir.Write(QString::fromLatin1(kDatabaseFile), "keine Datenbank");
  GlanceTraining* w = f.p().glanceTraining();
  f.p().OpenSecondaryWindow(w);
  // The message belongs to the click that starts the session, so it is queued here and not at the
  // start of the program.
  f.h.dialogs.ExpectAnswer(Answer::Ok);
  f.Click(w, "Bild2");
  QCOMPARE(f.h.dialogs.records.size(), 1);
  QVERIFY(f.h.dialogs.records[0].text.startsWith(
      QStringLiteral("Die Datei mit den Übungsergebnissen war beschädigt.\rSie wurde in "
                     "tamborix-beschaedigt-")));
  f.AnswerGlance(true);
  f.Click(w, "Bild1");
  // Recording goes on in a new file, and the same session that met the damage is kept in it.
  QCOMPARE(f.Sessions().size(), 1);
  const QStringList aside =
      QDir::current().entryList({QStringLiteral("tamborix-beschaedigt-*.sqlite")}, QDir::Files);
  QCOMPARE(aside.size(), 1);
  // The damaged file was moved aside with its content untouched, byte for byte.
  QCOMPARE(f.h.dir.Read(aside.first()), QByteArray("keine Datenbank"));
  QVERIFY(f.h.dialogs.unexpected.isEmpty());
}

void RecordingWindowsTest::unwritableFolderSaysSoOnceAndExercisesGoOn() {
  Fixture f;
  GlanceTraining* w = f.p().glanceTraining();
  f.p().OpenSecondaryWindow(w);
  // Without write permission no file can be created in the folder, so the database cannot come
  // into being.
  QFile::setPermissions(f.h.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  {
    // Holds for this block only; the permissions are given back after it has ended.
    test::ObeyPermissions asTeacher;
    f.h.dialogs.ExpectAnswer(Answer::Ok);
    f.Click(w, "Bild2");
    QCOMPARE(f.h.dialogs.records.size(), 1);
    QCOMPARE(f.h.dialogs.records[0].title, QStringLiteral("Aufzeichnungen"));
    QVERIFY(f.h.dialogs.records[0].text.contains(QStringLiteral("nicht aufgezeichnet")));
    f.AnswerGlance(true);
    // The exercise still counts the right answer although nothing is recorded.
    QCOMPARE(test::Find<QLabel>(w, "Bezeichnung16")->text(), QStringLiteral("1"));
    // The next session says nothing again.
    f.Click(w, "Bild3");
    f.Click(w, "Bild2");
    QCOMPARE(f.h.dialogs.records.size(), 2);  // the box of the right answer
    QVERIFY(f.h.dialogs.unexpected.isEmpty());
    QVERIFY(f.p().recorder() == nullptr);
  }
  // The folder becomes writable again, so that it can be cleared away with its content after the
  // test.
  QFile::setPermissions(f.h.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QVERIFY(!QFileInfo::exists(DbPath()));
}

void RecordingWindowsTest::recordsTurnedOffWriteNothingUntilTurnedOn_data() {
  QTest::addColumn<bool>("turnedOff");
  QTest::newRow("turned off by the teacher") << true;
  // Nothing is recorded of a child before a teacher asks for it.
  QTest::newRow("a fresh folder") << false;
}

void RecordingWindowsTest::recordsTurnedOffWriteNothingUntilTurnedOn() {
  QFETCH(bool, turnedOff);
  test::Harness h;
  if (turnedOff) {
    Preferences preferences;
    QVERIFY(!preferences.SetValue(kRecordsEnabled, false));
  }
  h.dialogs.autoOk = true;
  h.Start();
  h.program->data().series.FillPools(PoolSource::AllLetters);
  GlanceTraining* w = h.program->glanceTraining();
  h.program->OpenSecondaryWindow(w);
  QTest::mouseClick(test::Find<QWidget>(w, "Bild2"), Qt::LeftButton);
  QTest::mouseClick(test::Find<QWidget>(w, "Bild1"), Qt::LeftButton);
  QVERIFY(h.program->recorder() == nullptr);
  QVERIFY(!QFileInfo::exists(DbPath()));
  // With recording off the main window shows nothing of the records.
  auto* progress = test::Find<QToolButton>(h.program->mainWindow(), "FortschrittKnopf");
  QVERIFY(progress->isHidden());
  // Turned on again in the settings, the next session is recorded.
  SettingsWindow* settings = static_cast<SettingsWindow*>(h.program->window(WindowId::Settings));
  auto* section = test::Find<RecordsSection>(settings, "Aufzeichnungen");
  QVERIFY(section);
  QVERIFY(!section->aufzeichnen->isChecked());
  QTest::mouseClick(section->aufzeichnen, Qt::LeftButton);
  QVERIFY(RecordsEnabled(h.program->data().preferences));
  QVERIFY(!progress->isHidden());
  h.program->OpenSecondaryWindow(w);
  QTest::mouseClick(test::Find<QWidget>(w, "Bild2"), Qt::LeftButton);
  QTest::mouseClick(test::Find<QWidget>(w, "Bild1"), Qt::LeftButton);
  QVERIFY(h.program->recorder() != nullptr);
  h.program->recorder()->Flush();
  Database db(QStringLiteral("check"));
  QVERIFY(db.OpenForReading(DbPath()).ok());
  QCOMPARE(db.CountSessions(QStringLiteral("Freund und Gast")), 1);
}

QTEST_MAIN(RecordingWindowsTest)
#include "test_recordingwindows.moc"
