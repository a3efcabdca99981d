// The candidate words of a word series: the main window's filters on the learning words.
#include <QtTest>

#include "data/settings.h"
#include "data/wordcandidates.h"

using namespace tbx;

class WordCandidatesTest : public QObject {
  Q_OBJECT
 private slots:
  void filters_data();
  void filters();
};

void WordCandidatesTest::filters_data() {
  QTest::addColumn<int>("textCase");
  QTest::addColumn<int>("start");
  QTest::addColumn<QStringList>("expected");
  QTest::newRow("gemischt and gemischt keep all")
      << 3 << 3 << QStringList({"al-le", "Ära", "Au-to", "bit-ten", "ßig", "Ti-ger"});
  QTest::newRow("groß and Selbstlaut") << 1 << 2 << QStringList({"Ära", "Au-to"});
  QTest::newRow("klein and Mitlaut") << 2 << 1 << QStringList({"bit-ten"});
  QTest::newRow("groß and Mitlaut") << 1 << 1 << QStringList({"Ti-ger"});
  QTest::newRow("klein and gemischt") << 2 << 3 << QStringList({"al-le", "bit-ten"});
}

void WordCandidatesTest::filters() {
  QFETCH(int, textCase);
  QFETCH(int, start);
  QFETCH(QStringList, expected);
  WordList words;
  words.Assign({"Au-to", "Ti-ger", "al-le", "bit-ten", "ßig", "Ära"});
  LearningWords learning(&words);
  DeriveLearningWords(ParseSequenceString(QStringLiteral("a-b-e-g-i-l-n-o-r-t-u-ß-ä-")), &learning);
  SeriesOptions o;
  o.textCase = static_cast<TextCase>(textCase);
  o.start = static_cast<StartClass>(start);
  // "ß" has no capital: it fails both "groß" and "klein" and counts as a consonant start.
  QCOMPARE(WordCandidates(o, learning), expected);
}

QTEST_GUILESS_MAIN(WordCandidatesTest)
#include "test_wordcandidates.moc"
