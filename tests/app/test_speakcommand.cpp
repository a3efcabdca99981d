// tamborix --speak, run as a person or a script runs it, without a display: what it writes is
// speech of a plausible length with a pause for every syllable break, and every wrong call ends
// with a German message and exit code 2.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "data/speech/wavfile.h"
#include "support/soundcheck.h"

using namespace tbx;

namespace {

// Starts the built program with --speak in a fresh temporary folder per test and judges it from
// outside, by exit code, error text and the WAV file left behind. Run does the starting and hands
// back a Result; ReadBack loads the file, and test::Measure turns it into loudness, loud time and
// pauses. Sound is thus checked by ranges and pause counts, not sample by sample. The refusal
// tests use the same path and also check that no x.wav was left in the folder.
struct Result {
  // Stays -1 when the program did not start, ran too long or crashed, so such a run matches
  // neither the expected 0 nor the expected 2.
  int exitCode = -1;
  QString err;
};

Result Run(const QString& folder, const QStringList& arguments,
           const QProcessEnvironment& extra = {}) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Without a display the xcb platform cannot come up, so creating a window application ends in an
  // abort. That is no normal exit, and Run then reports -1.
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.insert("QT_QPA_PLATFORM", "xcb");  // a window would abort here
  // Inserted last, so a test's own values win over the inherited ones and those set above.
  for (const QString& key : extra.keys()) environment.insert(key, extra.value(key));
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(folder);
  program.start(QCoreApplication::applicationDirPath() + "/tamborix", arguments);
  Result result;
  // waitForFinished also returns false when the program could not be started. The error text stays
  // empty on this path.
  if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit) {
    program.kill();
    return result;
  }
  result.exitCode = program.exitCode();
  result.err = QString::fromUtf8(program.readAllStandardError());
  return result;
}

speech::Pcm ReadBack(const QString& path) {
  QFile file(path);
  speech::Pcm pcm;
  // A sample rate of 0 marks a file that could not be opened or parsed; the comparison with 22050
  // then fails.
  if (!file.open(QIODevice::ReadOnly) || !speech::ReadWav(file.readAll(), &pcm)) pcm.sampleRate = 0;
  return pcm;
}

}  // namespace

class SpeakCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void writesSpeechWithAPausePerBreak_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("syllables");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<int>("syllableCount");
    // Pauses count the gaps inside the speech, none after the end. Three syllables have two gaps;
    // "Ti-ger Au-to" has one in each word and one between them, three in all, but spoken in whole
    // words only the one between them remains.
    QTest::newRow("whole word") << "Ba-na-ne" << false << 0 << 3;
    QTest::newRow("three syllables") << "Ba-na-ne" << true << 2 << 3;
    QTest::newRow("four syllables") << "Ap-fel-ku-chen" << true << 3 << 4;
    QTest::newRow("two words, syllables") << "Ti-ger Au-to" << true << 3 << 4;
    QTest::newRow("two words, whole") << "Ti-ger Au-to" << false << 1 << 4;
    QTest::newRow("a sound alone") << "sch" << true << 0 << 1;
    QTest::newRow("umlauts") << "Mäd-chen Ö-fen" << true << 3 << 4;
  }
  void writesSpeechWithAPausePerBreak() {
    QFETCH(QString, text);
    QFETCH(bool, syllables);
    QFETCH(int, pauses);
    QFETCH(int, syllableCount);
    QTemporaryDir dir;
    // The relative name is resolved against the working folder that Run sets, which is why the
    // file is read back from dir.
    QStringList arguments{"--speak", text, "--wav", "out.wav"};
    if (syllables) arguments << "--syllables";
    const Result result = Run(dir.path(), arguments);
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    const speech::Pcm pcm = ReadBack(dir.filePath("out.wav"));
    QCOMPARE(pcm.sampleRate, 22050);
    const test::SoundShape shape = test::Measure(pcm);
    QVERIFY2(shape.peak > 0.3, qPrintable(QString::number(shape.peak)));
    // Slow speech for children: no syllable is said in under a tenth of a second, none takes
    // more than a second and a half.
    QVERIFY2(shape.loudMs >= 100 * syllableCount && shape.loudMs <= 1500 * syllableCount,
             qPrintable(QString::number(shape.loudMs)));
    QCOMPARE(shape.pausesMs.size(), pauses);
    for (qint64 pause : shape.pausesMs) QVERIFY(pause >= 150);
  }

  void followsTheRateInTheConfFile() {
    QTemporaryDir dir;
    // This first run has no conf file in its folder and so gives the default rate to compare with.
    QCOMPARE(Run(dir.path(), {"--speak", "Ba-na-ne", "--wav", "slow.wav"}).exitCode, 0);
    QFile conf(dir.filePath("tamborix.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[speech]\nrate=240\n");
    // Closing writes the buffered text to disk before the second run reads it.
    conf.close();
    QCOMPARE(Run(dir.path(), {"--speak", "Ba-na-ne", "--wav", "fast.wav"}).exitCode, 0);
    const qint64 slow = test::Measure(ReadBack(dir.filePath("slow.wav"))).loudMs;
    const qint64 fast = test::Measure(ReadBack(dir.filePath("fast.wav"))).loudMs;
    // Whole-number form of "fast takes less than two thirds of slow": with 1500 ms slow, fast must
    // stay under 1000 ms.
    QVERIFY2(fast * 3 < slow * 2, qPrintable(QStringLiteral("%1 %2").arg(fast).arg(slow)));
  }

  void refusesWrongCallsInGerman_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file") << QStringList{"--speak", "Ba-na-ne"} << "--speak braucht --wav";
    QTest::newRow("no text") << QStringList{"--wav", "x.wav"} << "gehören zu --speak";
    // The argument itself is not empty, but spaces and a break mark leave nothing to say, so it is
    // refused like an empty text.
    QTest::newRow("empty text") << QStringList{"--speak", " - ", "--wav", "x.wav"}
                                << "Der Text zum Sprechen ist leer.";
    // Nothing creates the folder "fehlt", so the file cannot be opened for writing; the program is
    // expected to report this and not to make the folder.
    QTest::newRow("folder missing")
        << QStringList{"--speak", "Ba-na-ne", "--wav", "fehlt/x.wav"} << "kann nicht angelegt";
  }
  void refusesWrongCallsInGerman() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const Result result = Run(dir.path(), arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(!QFile::exists(dir.filePath("x.wav")));
  }

  // Input is bounded, and what a message repeats of it is short and cannot steer the terminal.
  void longOrOddInputIsRefusedWithAShortQuote() {
    QTemporaryDir dir;
    const QString tooLong = QString("Ba-na-ne ").repeated(1200);
    Result result = Run(dir.path(), {"--speak", tooLong, "--wav", "x.wav"});
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains("höchstens 10000"), qPrintable(result.err));
    QVERIFY2(result.err.size() < 300, qPrintable(result.err));
    QVERIFY(!QFile::exists(dir.filePath("x.wav")));
    // Control characters of the input are shown written out, never sent to the terminal.
    result = Run(dir.path(), {"--speak", "\x1b[2J\a" + tooLong, "--wav", "x.wav"});
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains("\\x1b[2J\\x07"), qPrintable(result.err));
    QVERIFY(!result.err.contains(QChar(0x1b)) && !result.err.contains(QChar(7)));
    // Up to the limit is taken.
    const QString atLimit = "Ba-na-ne" + QString(10000 - 8, ' ');
    QCOMPARE(Run(dir.path(), {"--speak", atLimit, "--wav", "ok.wav"}).exitCode, 0);
  }

  void missingVoiceDataIsNamed() {
    QTemporaryDir dir;
    // An empty voice data folder where the voice library looks first.
    QVERIFY(QDir(dir.path()).mkdir("espeak-ng-data"));
    QProcessEnvironment extra;
    // The variable names the folder that contains espeak-ng-data, not that folder itself. The data
    // folder exists but is empty, so the voice cannot load.
    extra.insert("ESPEAK_DATA_PATH", dir.path());
    const Result result = Run(dir.path(), {"--speak", "Ba-na-ne", "--wav", "x.wav"}, extra);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains("Die Sprachdaten fehlen"), qPrintable(result.err));
    QVERIFY(!QFile::exists(dir.filePath("x.wav")));
  }
};

QTEST_GUILESS_MAIN(SpeakCommandTest)
#include "test_speakcommand.moc"
