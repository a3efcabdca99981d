// The listening search and the sound: without an output it cannot be chosen and says why, the
// target shows when the time runs out, and a session by ear is recorded as "Hören".
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "data/preferences/preferences.h"
#include "data/speech/speechoptions.h"
#include "support/soundcheck.h"
#include "support/testsupport.h"
#include "ui/exercises/search/searchtraining.h"
#include "ui/program.h"
#include "ui/speech/programspeech.h"

using namespace tbx;

namespace {

struct Fixture {
  test::FakeAudioOutput output;
  test::Harness h;
  explicit Fixture(const QString& problem) {
    output.problem = problem;
    h.dialogs.autoOk = true;
    h.Build();
    h.program->speech().UseOutput(&output);
    h.program->preferences().SetValue(kSpeechSearchListening, true);
    h.Start();
    h.dialogs.Clear();
    h.program->data().series.FillPools(PoolSource::AllLetters);
  }
};

}  // namespace

class SearchListeningTest : public QObject {
  Q_OBJECT
 private slots:
  void soundDecidesTheVariant_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("mode");
    QTest::newRow("with sound") << QString() << "Hören";
    QTest::newRow("no sound output") << "Keine Tonausgabe gefunden"
                                     << "Silben";
  }
  void soundDecidesTheVariant() {
    QFETCH(QString, problem);
    QFETCH(QString, mode);
    Fixture f(problem);
    SearchTraining* w = f.h.program->searchTraining();
    QList<records::SessionStart> starts;
    connect(w, &ExerciseWindow::sessionStarted, this,
            [&starts](const records::SessionStart& s) { starts << s; });
    f.h.program->OpenSecondaryWindow(w);
    auto* toggle = test::Find<QCheckBox>(w, "Hoeren1");
    auto* again = test::Find<QPushButton>(w, "Hoeren2");
    QCOMPARE(toggle->isEnabled(), problem.isEmpty());
    // Without sound the box does not claim to be on, and the choice stays stored.
    QCOMPARE(toggle->isChecked(), problem.isEmpty());
    QVERIFY(SearchListening(f.h.program->preferences()));
    if (!problem.isEmpty()) QVERIFY(toggle->toolTip().contains(problem));
    QTest::mouseClick(w->Bild3, Qt::LeftButton);
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts.first().mode, mode);
    // Without sound the target is in sight; with it the button covers it until the time is up.
    QCOMPARE(again->isVisible(), problem.isEmpty());
    const QString target = w->Bezeichnung11->text();
    bool targetInSight = false;
    f.h.dialogs.whileOpen = [&](const DialogRecord&) {
      targetInSight = !again->isVisible() && w->Bezeichnung11->text() == target;
    };
    for (int tick = 0; tick < 200 && f.h.dialogs.records.isEmpty(); ++tick) w->SearchTimerTick();
    QCOMPARE(f.h.dialogs.records.size(), 1);
    QCOMPARE(f.h.dialogs.records.first().text, QStringLiteral("Die Zeit ist abgelaufen!\r\r"));
    QVERIFY(targetInSight);
  }
};

QTEST_MAIN(SearchListeningTest)
#include "test_searchlistening.moc"
