// The series is read aloud on a click and on the space bar, only while reading aloud is on; off,
// the space bar presses the focused button as before.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "data/preferences/preferences.h"
#include "data/speech/speechoptions.h"
#include "support/soundcheck.h"
#include "support/testsupport.h"
#include "ui/speech/programspeech.h"
#include "ui/speech/seriesreader.h"

using namespace tbx;

class SeriesReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void clickAndSpaceReadTheSeries() {
    test::WorkDir dir;
    Preferences preferences;
    test::FakeAudioOutput output;
    ProgramSpeech speech(preferences, &output);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* display = new QLabel(QStringLiteral("Banane Bunane"), &window);
    auto* next = new QPushButton(QStringLiteral("Weiter"), &window);
    layout->addWidget(display);
    layout->addWidget(next);
    QSignalSpy pressed(next, &QPushButton::clicked);
    SeriesReader reader(&window, display, speech, [&] {
      return SeriesReader::Series{display->text(), true, {"Ba-na-ne"}};
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    next->setFocus();

    // Off: the space bar is the button's, a click on the display says nothing.
    QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(pressed.size(), 1);
    QTest::mouseClick(display, Qt::LeftButton);
    QTest::qWait(0);
    QVERIFY(output.played.isEmpty());

    preferences.SetValue(kSpeechEnabled, true);
    QTest::mouseClick(display, Qt::LeftButton);
    QTRY_COMPARE(output.played.size(), 1);
    QTest::keyClick(next, Qt::Key_Space);
    QTRY_COMPARE(output.played.size(), 2);
    QCOMPARE(pressed.size(), 1);
    // Off again: the button has its key back.
    preferences.SetValue(kSpeechEnabled, false);
    QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(pressed.size(), 2);
  }

  // Reading aloud chosen on a machine without sound: the display says why it stays silent and
  // the space bar stays the focused button's.
  void withoutSoundTheDisplaySaysWhy() {
    test::WorkDir dir;
    Preferences preferences;
    preferences.SetValue(kSpeechEnabled, true);
    test::FakeAudioOutput output;
    output.problem = QStringLiteral("Keine Tonausgabe gefunden");
    ProgramSpeech speech(preferences, &output);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* display = new QLabel(QStringLiteral("la le li"), &window);
    auto* next = new QPushButton(QStringLiteral("Weiter"), &window);
    layout->addWidget(display);
    layout->addWidget(next);
    QSignalSpy pressed(next, &QPushButton::clicked);
    SeriesReader reader(&window, display, speech, [&] {
      return SeriesReader::Series{display->text(), false, {}};
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    next->setFocus();
    QCOMPARE(display->toolTip(),
             QStringLiteral("Vorlesen ohne Ton nicht möglich: Keine Tonausgabe gefunden"));
    QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(pressed.size(), 1);
    QVERIFY(output.played.isEmpty());
  }
};

QTEST_MAIN(SeriesReaderTest)
#include "test_seriesreader.moc"
