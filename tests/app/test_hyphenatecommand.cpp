// "tamborix --hyphenate": words in, words with their breaks out, line for line.
#include <QProcess>
#include <QtTest>

#include "app/hyphenatecommand.h"
#include "data/hyphenation/syllabifier.h"
#include "support/datasupport.h"

using namespace tbx;

// Checks the breaking of text lines at two levels. The table test hands raw bytes to
// cli::HyphenateLines with a fresh Syllabifier and compares the bytes that come back, so line
// ends, encoding and a byte order mark count as much as the breaks. The process test starts the
// built program in a work folder that holds a word list, feeds it through standard input and
// checks output and exit code together.
class HyphenateCommandTest : public QObject {
  Q_OBJECT
 private slots:
  void linesInLinesOut_data();
  void linesInLinesOut();
  void runsWithoutWindowAndLearnsFromTheList();
};

void HyphenateCommandTest::linesInLinesOut_data() {
  QTest::addColumn<QByteArray>("input");
  QTest::addColumn<QByteArray>("output");
  QTest::newRow("words in order") << QByteArray("Banane\nZucker\nHaust\xc3\xbcr\n")
                                  << QByteArray("Ba-na-ne\nZu-cker\nHaus-t\xc3\xbcr\n");
  QTest::newRow("no final line end") << QByteArray("Abend") << QByteArray("A-bend\n");
  QTest::newRow("CR LF lines") << QByteArray("Ofen\r\nRadio\r\n") << QByteArray("O-fen\nRa-di-o\n");
  QTest::newRow("byte order mark") << QByteArray(
                                          "\xef\xbb\xbf\xc3\xbc"
                                          "ber\n")
                                   << QByteArray("\xc3\xbc-ber\n");
  QTest::newRow("lines that are no words kept") << QByteArray("\n  \n42\nzwei Worte\nLunge\n")
                                                << QByteArray("\n  \n42\nzwei Worte\nLun-ge\n");
  QTest::newRow("not UTF-8 kept byte for byte")
      << QByteArray("T\xfcr\nFenster\n") << QByteArray("T\xfcr\nFens-ter\n");
  QTest::newRow("empty input") << QByteArray() << QByteArray();
  QTest::newRow("punctuation outside the word")
      << QByteArray("Banane.\n\"Zucker\",\n(Ofen)\n...\n")
      << QByteArray("Ba-na-ne.\n\"Zu-cker\",\n(O-fen)\n...\n");
  QTest::newRow("soft hyphen ignored") << QByteArray("Ba\xc2\xadnane\nHaus\xc2\xadt\xc3\xbcr\n")
                                       << QByteArray("Ba-na-ne\nHaus-t\xc3\xbcr\n");
  const QByteArray longLine = QByteArray("Banane ").repeated(20);
  QTest::newRow("line too long for a word kept") << QByteArray("Ofen\n" + longLine + "\r\nOfen\n")
                                                 << QByteArray("O-fen\n" + longLine + "\nO-fen\n");
  const QByteArray longWord = QByteArray("Banane").repeated(100);
  QTest::newRow("letters too many for a word kept")
      << QByteArray(longWord + "\nRose") << QByteArray(longWord + "\nRo-se\n");
}

void HyphenateCommandTest::linesInLinesOut() {
  QFETCH(QByteArray, input);
  QFETCH(QByteArray, output);
  Syllabifier s;
  QCOMPARE(cli::HyphenateLines(input, s), output);
}

void HyphenateCommandTest::runsWithoutWindowAndLearnsFromTheList() {
  test::WorkDir dir;
  // The teacher splits this name her own way; the command follows her list.
  dir.Write(QStringLiteral("TBXSILBE.LST"), test::Cp1252Lines({QStringLiteral("Mi-cha-el")}));
  QProcess p;
  p.setWorkingDirectory(dir.path());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  p.setProcessEnvironment(env);
  // The program lands beside the tests in the build folder.
  p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tamborix"),
          {QStringLiteral("--hyphenate")});
  QVERIFY(p.waitForStarted());
  p.write("michael\nMichaelstag\nK\xc3\xa4se!\n");
  p.closeWriteChannel();
  QVERIFY(p.waitForFinished(60000));
  QCOMPARE(p.exitStatus(), QProcess::NormalExit);
  QCOMPARE(p.exitCode(), 0);
  // Punctuation stays outside the word it follows.
  QCOMPARE(p.readAllStandardOutput(), QByteArray("mi-cha-el\nMi-cha-els-tag\nK\xc3\xa4-se!\n"));
}

QTEST_GUILESS_MAIN(HyphenateCommandTest)
#include "test_hyphenatecommand.moc"
