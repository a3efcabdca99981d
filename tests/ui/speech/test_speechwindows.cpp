// Speech and feedback in the real windows: the main window reads its series, the search training
// is played by ear through its controls, memory cards speak, and in feedback mode the answers
// are shown inside the windows with the same counts and the same next turn as after the box.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "data/preferences/preferences.h"
#include "data/speech/speechoptions.h"
#include "data/syllableengine.h"
#include "data/wordlist.h"
#include "support/soundcheck.h"
#include "support/testsupport.h"
#include "ui/exercises/glance/glancetraining.h"
#include "ui/exercises/memory/syllablememory.h"
#include "ui/exercises/search/searchtraining.h"
#include "ui/feedback/answerfeedback.h"
#include "ui/main/mainwindow.h"
#include "ui/program.h"
#include "ui/speech/programspeech.h"
#include "ui/speech/speechsection.h"

using namespace tbx;

namespace {

struct Fixture {
  test::FakeAudioOutput output;  // outlives the program that plays on it
  test::Harness h;
  explicit Fixture(const QList<QPair<QString, bool>>& choices = {}) {
    h.dialogs.autoOk = true;
    h.Build();
    h.program->speech().UseOutput(&output);
    for (const auto& [key, on] : choices) h.program->preferences().SetValue(key, on);
    h.Start();
    h.dialogs.Clear();
    h.program->data().series.FillPools(PoolSource::AllLetters);
  }
  Program& p() { return *h.program; }
};

QLabel* Label(QWidget* w, const char* name) { return test::Find<QLabel>(w, name); }

// The answer field that shows `text`.
QLabel* FieldWith(QWidget* w, const QString& text, int first) {
  for (int k = first; k < first + 10; ++k) {
    QLabel* f = Label(w, qPrintable(QStringLiteral("Bezeichnung%1").arg(k)));
    if (f && f->text() == text) return f;
  }
  return nullptr;
}

}  // namespace

class SpeechWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void theMainWindowReadsItsSeries() {
    Fixture f({{kSpeechEnabled, true}, {kSpeechSyllables, true}});
    QLabel* display = Label(f.p().mainWindow(), "Bezeichnung1");
    QVERIFY(!display->text().trimmed().isEmpty());
    QTest::mouseClick(display, Qt::LeftButton);
    QTRY_COMPARE(f.output.played.size(), 1);
    QVERIFY(test::Measure(f.output.played[0]).peak > 0.3);
    QVERIFY(f.h.dialogs.unexpected.isEmpty());
  }

  void theMainWindowSaysTheLearningWordWithItsBreaks() {
    Fixture f({{kSpeechEnabled, true}, {kSpeechSyllables, true}});
    MainWindow* w = f.p().mainWindow();
    ProgramData& d = f.p().data();
    QVERIFY(d.wordStore.Replace({"Ba-na-ne", "Ap-fel-ku-chen", "Ti-ger"}).ok);
    QStringList letters;
    for (QChar c : QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüß")) letters << QString(c);
    DeriveLearningWords(letters, &d.learning);
    QTest::mouseClick(test::Find<QPushButton>(w, "Befehl3"), Qt::LeftButton);
    f.h.dialogs.Clear();
    QLabel* display = Label(w, "Bezeichnung1");
    const QString word = f.p().data().series.current().word;
    QVERIFY2(!word.isEmpty(), qPrintable(display->text()));
    QTest::mouseClick(display, Qt::LeftButton);
    QTRY_COMPARE(f.output.played.size(), 1);
    // One pause per syllable break of the learning word.
    QCOMPARE(test::Measure(f.output.played[0]).pausesMs.size(), word.count(QLatin1Char('-')));
  }

  void theMainWindowIsSilentUntilTurnedOn() {
    Fixture f;
    QTest::mouseClick(Label(f.p().mainWindow(), "Bezeichnung1"), Qt::LeftButton);
    QTest::qWait(0);
    QVERIFY(f.output.played.isEmpty());
  }

  void theSearchIsPlayedByEar() {
    Fixture f;
    SearchTraining* w = f.p().searchTraining();
    f.p().OpenSecondaryWindow(w);
    auto* toggle = test::Find<QCheckBox>(w, "Hoeren1");
    auto* again = test::Find<QPushButton>(w, "Hoeren2");
    QVERIFY(toggle->isVisible());
    QVERIFY(!again->isVisible());
    toggle->click();
    QTest::mouseClick(w->Bild3, Qt::LeftButton);
    const QString target = w->Bezeichnung11->text();
    QVERIFY(!target.isEmpty());
    // Heard, not seen: the button covers the target field.
    QTRY_COMPARE(f.output.played.size(), 1);
    QVERIFY(again->isVisible());
    QCOMPARE(w->childAt(w->Bezeichnung11->geometry().center()), again);
    QTest::mouseClick(again, Qt::LeftButton);
    QTRY_COMPARE(f.output.played.size(), 2);
    // Scored as in the seen variant.
    QTest::mouseClick(FieldWith(w, target, 1), Qt::LeftButton);
    QCOMPARE(w->Bezeichnung13->text(), QStringLiteral("1"));
    QCOMPARE(f.h.dialogs.records.size(), 1);
    QCOMPARE(f.h.dialogs.records[0].text, QStringLiteral("Richtig gelöst, weiter!"));
    // The next turn's target is heard at once.
    QTRY_COMPARE(f.output.played.size(), 3);
    // Remembered in tamborix.conf.
    Preferences again2;
    QVERIFY(SearchListening(again2));
  }

  void feedbackInTheSearchWindowGoesOnLikeTheBox() {
    Fixture f({{kSpeechFeedbackMode, true}});
    SearchTraining* w = f.p().searchTraining();
    f.p().OpenSecondaryWindow(w);
    QTest::mouseClick(w->Bild3, Qt::LeftButton);
    auto* timer = test::Find<QTimer>(w, "Zeit1");
    const QString target = w->Bezeichnung11->text();
    QLabel* right = FieldWith(w, target, 1);
    QTest::mouseClick(right, Qt::LeftButton);
    // No box: the counts, and once the feedback has ended the next turn and the running time
    // bar as after it.
    QVERIFY(f.h.dialogs.records.isEmpty());
    QCOMPARE(w->Bezeichnung13->text(), QStringLiteral("1"));
    auto* stars = w->findChild<StarCounter*>();
    QVERIFY(stars && stars->isVisible());
    QCOMPARE(stars->right(), 1);
    QVERIFY(stars->font().pointSize() >= 18);
    QVERIFY(w->findChild<AnswerGlow*>());
    QCOMPARE(f.output.played.size(), 1);  // the right sound
    QTRY_VERIFY_WITH_TIMEOUT(timer->isActive(), 5000);
    // A wrong answer: red, and counted.
    QLabel* wrong = nullptr;
    for (int k = 1; k <= 10 && !wrong; ++k) {
      QLabel* field = Label(w, qPrintable(QStringLiteral("Bezeichnung%1").arg(k)));
      if (field->text() != w->Bezeichnung11->text()) wrong = field;
    }
    QTest::mouseClick(wrong, Qt::LeftButton);
    QCOMPARE(w->Bezeichnung14->text(), QStringLiteral("1"));
    QCOMPARE(stars->wrong(), 1);
    QVERIFY(f.h.dialogs.records.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(timer->isActive(), 5000);
    // Time-out: counted wrong, no box.
    for (int tick = 0; tick < 83; ++tick) w->SearchTimerTick();
    QCOMPARE(w->Bezeichnung14->text(), QStringLiteral("2"));
    QVERIFY(f.h.dialogs.records.isEmpty());
  }

  void feedbackInTheGlanceWindowTakesTheBoxDefault() {
    Fixture f({{kSpeechFeedbackMode, true}, {kSpeechGlanceFeedback, true}});
    GlanceTraining* w = f.p().glanceTraining();
    f.p().OpenSecondaryWindow(w);
    QTest::mouseClick(w->Bild2, Qt::LeftButton);
    // A field that is not the target: wrong, and like "No" in the box, a new turn follows.
    QLabel* wrong = nullptr;
    const QString target = w->Bezeichnung2->text();
    for (int k = 4; k <= 13 && !wrong; ++k) {
      QLabel* field = Label(w, qPrintable(QStringLiteral("Bezeichnung%1").arg(k)));
      if (field->text() != target) wrong = field;
    }
    QVERIFY(wrong);
    QTest::mouseClick(wrong, Qt::LeftButton);
    QVERIFY(f.h.dialogs.records.isEmpty());
    QCOMPARE(Label(w, "Bezeichnung17")->text(), QStringLiteral("1"));
    // The target is spoken after the answer, its wrong sound first.
    QTRY_COMPARE(f.output.played.size(), 1);
    QVERIFY(f.output.played[0].durationMs() > speech::MakeTone(speech::Tone::kWrong).durationMs());
  }

  void theSettingsWindowHoldsTheSpeechSection() {
    Fixture f;
    f.output.problem = QStringLiteral("Keine Tonausgabe gefunden");
    QWidget* settings = f.p().window(WindowId::Settings);
    auto* section = settings->findChild<SpeechSection*>();
    QVERIFY(section);
    QTRY_VERIFY(section->note()->isVisibleTo(section));
    QCOMPARE(section->note()->text(), QStringLiteral("Keine Tonausgabe gefunden"));
    // One switch there turns the main window's reading on.
    test::Find<QCheckBox>(section, "speechEnabled")->click();
    QTest::mouseClick(Label(f.p().mainWindow(), "Bezeichnung1"), Qt::LeftButton);
    QVERIFY(f.h.dialogs.unexpected.isEmpty());
  }

  void memoryCardsSpeakWhenTurned() {
    Fixture f({{kSpeechMemoryCards, true}});
    SyllableMemory* w = f.p().syllableMemory();
    f.p().OpenSecondaryWindow(w);
    QTest::mouseClick(Label(w, "Bezeichnung1"), Qt::LeftButton);
    QVERIFY(!Label(w, "Bezeichnung1")->text().isEmpty());
    QTRY_COMPARE(f.output.played.size(), 1);
    QVERIFY(f.h.dialogs.unexpected.isEmpty());
  }
};

QTEST_MAIN(SpeechWindowsTest)
#include "test_speechwindows.moc"
