// What the main window says for the series on display.
#include <QtTest>

#include "data/speech/seriesspeech.h"

using namespace tbx::speech;

// Feeds SeriesSpeechText a displayed series, the mode and a small word list, and compares the text
// to be spoken. Outside word mode each group is said with its breaks; in word mode the series is
// reduced to the one word it is built on.
class SeriesSpeechTest : public QObject {
  Q_OBJECT

 private slots:
  void saysWhatTheSeriesShows_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("wordMode");
    QTest::addColumn<QString>("said");
    QTest::newRow("syllable groups") << "Kabil Tomsa " << false << "Ka-bil Tom-sa";
    QTest::newRow("growing shape") << "Ka Kab Kabo" << false << "Ka Kab Ka-bo";
    // The question mark stands for no series, so the result is empty and nothing is said.
    QTest::newRow("nothing yet") << "?" << false << "";
    QTest::newRow("empty") << "  " << true << "";
    QTest::newRow("word series: the base word") << "Banane Bunane Banone" << true << "Ba-na-ne";
    QTest::newRow("capitals") << "BANANE BANAME" << true << "Ba-na-ne";
    // "Ti" is in the list too and comes earlier in the series, yet the longer "Tiger" is the word
    // being built.
    QTest::newRow("beginnings growing") << "T Ti Tig Tige Tiger " << true << "Ti-ger";
    QTest::newRow("beginnings shrinking") << "Tiger Tige Tig Ti T " << true << "Ti-ger";
    // Both are listed, so the first one shown decides. "Ho-se" stands before "Ro-se" in the list
    // below, which shows that list order does not.
    QTest::newRow("a variant that is a word too") << "Rose Hose" << true << "Ro-se";
    QTest::newRow("not in the list") << "Xylo" << true << "Xylo";
  }
  void saysWhatTheSeriesShows() {
    QFETCH(QString, display);
    QFETCH(bool, wordMode);
    QFETCH(QString, said);
    const QStringList words{"Ba-na-ne", "Ti-ger", "Ho-se", "Ro-se", "Ti"};
    QCOMPARE(SeriesSpeechText(display, wordMode, words), said);
  }
};

QTEST_APPLESS_MAIN(SeriesSpeechTest)
#include "test_seriesspeech.moc"
