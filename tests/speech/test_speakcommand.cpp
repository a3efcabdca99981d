// The --speak command: what it writes is speech of a plausible length with a pause for every
// syllable break, and every wrong call ends with a German message and exit code 2.
#include <QCommandLineParser>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include "app/speakcommand.h"
#include "speech/wavfile.h"
#include "support/soundcheck.h"
#include "support/testsupport.h"

using namespace tbx;

namespace {

// Checks the speak command in two ways: inside the test process through Run, and as a separate
// program where the error text, the exit code or the environment matters. Run gives back the
// command's own result, and -1 when the options do not parse, so a parse failure matches neither
// success (0) nor "not this command" (nullopt). Sound files are read back by ReadBack and judged
// by test::Measure. File names are relative, so a test has to create its WorkDir before it runs
// anything; a started program inherits that directory.
std::optional<int> Run(const QStringList& arguments) {
  QCommandLineParser parser;
  cli::AddSpeakOptions(parser);
  if (!parser.parse(QStringList{QStringLiteral("tamborix")} + arguments)) return -1;
  return cli::RunSpeakCommand(parser);
}

// A file that cannot be opened or decoded comes back with sample rate 0, which the comparison with
// 22050 then rejects.
speech::Pcm ReadBack(const QString& name) {
  QFile file(name);
  speech::Pcm pcm;
  if (!file.open(QIODevice::ReadOnly) || !speech::ReadWav(file.readAll(), &pcm)) pcm.sampleRate = 0;
  return pcm;
}

}  // namespace

class SpeakCommandTest : public QObject {
  Q_OBJECT

 private slots:
  // With syllables on, hyphens and spaces both count as breaks: "Ti-ger Au-to" has two hyphens and
  // one space, hence 3 pauses. Without it only the space between the words remains, hence 1.
  void writesSpeechWithAPausePerBreak_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("syllables");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<int>("syllableCount");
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
    // Scales the limits for the loud time: the 3 syllables of "Ba-na-ne" must give 300 to 4500 ms.
    QFETCH(int, syllableCount);
    test::WorkDir dir;
    QStringList arguments{"--speak", text, "--wav", "out.wav"};
    if (syllables) arguments << "--syllables";
    QCOMPARE(Run(arguments), std::optional<int>(0));
    const speech::Pcm pcm = ReadBack("out.wav");
    QCOMPARE(pcm.sampleRate, 22050);
    const test::SoundShape shape = test::Measure(pcm);
    QVERIFY2(shape.peak > 0.3, qPrintable(QString::number(shape.peak)));
    // Slow speech for children: no syllable is said in under a tenth of a second, none takes
    // more than a second and a half.
    QVERIFY2(shape.loudMs >= 100 * syllableCount && shape.loudMs <= 1500 * syllableCount,
             qPrintable(QString::number(shape.loudMs)));
    // Measure leaves out silence before the first and after the last sound, and gaps under 150 ms.
    // A pause that is too short therefore shows up here as a wrong count.
    QCOMPARE(shape.pausesMs.size(), pauses);
    for (qint64 pause : shape.pausesMs) QVERIFY(pause >= 150);
  }

  // The order matters: slow.wav has to be made before the conf file exists, so that it is spoken
  // at the default rate. The second run finds the file in the working directory.
  void followsTheRateInTheConfFile() {
    test::WorkDir dir;
    QCOMPARE(Run({"--speak", "Ba-na-ne", "--wav", "slow.wav"}), std::optional<int>(0));
    dir.Write("tamborix.conf", "[speech]\nrate=240\n");
    QCOMPARE(Run({"--speak", "Ba-na-ne", "--wav", "fast.wav"}), std::optional<int>(0));
    const qint64 slow = test::Measure(ReadBack("slow.wav")).loudMs;
    const qint64 fast = test::Measure(ReadBack("fast.wav")).loudMs;
    // Fast speech must take less than two thirds of the slow time, written without a division:
    // with 1500 ms slow, 1000 ms fast still fails and 990 ms passes.
    QVERIFY2(fast * 3 < slow * 2, qPrintable(QStringLiteral("%1 %2").arg(fast).arg(slow)));
  }

  // No value, rather than an exit code, tells the caller that the command line asks for something
  // else.
  void otherOptionsAreNotThisCommand() { QCOMPARE(Run({}), std::nullopt); }

  // Through the program itself, without a display: the message and the code a caller sees.
  void refusesWrongCallsInGerman_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file") << QStringList{"--speak", "Ba-na-ne"} << "--speak braucht --wav";
    QTest::newRow("no text") << QStringList{"--wav", "x.wav"} << "gehören zu --speak";
    // The text is not an empty string, but only a hyphen and spaces: without a syllable to say it
    // must be refused just the same.
    QTest::newRow("empty text") << QStringList{"--speak", " - ", "--wav", "x.wav"}
                                << "Der Text zum Sprechen ist leer.";
    QTest::newRow("folder missing")
        << QStringList{"--speak", "Ba-na-ne", "--wav", "fehlt/x.wav"} << "kann nicht angelegt";
  }
  void refusesWrongCallsInGerman() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    test::WorkDir dir;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three variables go: an inherited platform choice such as "offscreen" would let a
    // graphical start succeed and hide that the command needed one.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TBX_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(err.contains(message), qPrintable(err));
    QVERIFY(!dir.Exists("x.wav"));
  }

  void missingVoiceDataIsNamed() {
    test::WorkDir dir;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An empty voice data folder where the voice library looks first.
    QVERIFY(QDir(dir.path()).mkdir("espeak-ng-data"));
    // The variable names the parent of espeak-ng-data, not that folder itself.
    environment.insert("ESPEAK_DATA_PATH", dir.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TBX_PROGRAM), {"--speak", "Ba-na-ne", "--wav", "x.wav"});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 2);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // The message must come first, so output of the voice library ahead of it fails the test too.
    QVERIFY2(err.startsWith("Die Sprachdaten fehlen"), qPrintable(err));
    QVERIFY(!dir.Exists("x.wav"));
  }

  void writesWithoutADisplay() {
    test::WorkDir dir;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TBX_PROGRAM),
                  {"--speak", "Ba-na-ne", "--wav", "banane.wav", "--syllables"});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    // Three syllables have two breaks, which also shows that --syllables works as the last
    // argument.
    QCOMPARE(test::Measure(ReadBack("banane.wav")).pausesMs.size(), 2);
  }
};

QTEST_GUILESS_MAIN(SpeakCommandTest)
#include "test_speakcommand.moc"
