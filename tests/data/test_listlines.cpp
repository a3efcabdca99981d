// A syllable list built in one go for a worksheet: line makeup, numbering, capitals, word mode.
#include <QtTest>

#include "data/worksheet/listlines.h"
#include "support/datasupport.h"

using namespace tbx;

// Builds whole worksheet lists from fixed random seeds and checks each line's parts: number
// prefix, series and the learning word behind it. Syllable lines draw on the pools, word lines on
// the learning words, and word mode falls back to the pools when there are no learning words at
// all. The last test loads the same sources from a folder, first empty and then filled.
class ListLinesTest : public QObject {
  Q_OBJECT
 private slots:
  void syllableLinesNumberedAndInCapitals();
  void wordLinesKeepTheirLearningWord();
  void wordModeWithoutMatchingWordGivesNoLines();
  void wordModeWithoutLearningWordsBuildsPseudoWords();
  void sourcesAreReadWithoutWriting();
};

void ListLinesTest::syllableLinesNumberedAndInCapitals() {
  Pools pools;
  FillPoolsAllLetters(&pools);
  WordList words;
  // The learning words are given the address of the word list, so the list is declared first and
  // destroyed last.
  LearningWords learning(&words);
  Random random(7);
  SeriesOptions options;
  options.textCase = TextCase::Small;
  options.sounds = 3;
  options.groups = 2;
  options.capitals = true;
  const ListBuild b = BuildListLines(101, false, options, true, pools, learning, random);
  QCOMPARE(b.status, ListBuild::Status::Built);
  QCOMPARE(b.lines.size(), 101);
  QCOMPARE(b.lines[0].prefix, QStringLiteral("01 "));
  QCOMPARE(b.lines[99].prefix, QStringLiteral("00 "));
  QCOMPARE(b.lines[100].prefix, QStringLiteral("01 "));
  for (const ListLine& l : b.lines) {
    QVERIFY(l.word.isEmpty());
    // Three sounds and two groups give two blocks of three capitals, each with its own blank, also
    // at the end.
    QVERIFY2(QRegularExpression("^[A-ZÄÖÜß]{3} [A-ZÄÖÜß]{3} $").match(l.series).hasMatch(),
             qPrintable(l.series));
    QCOMPARE(l.text(), l.prefix + l.series);
  }
}

void ListLinesTest::wordLinesKeepTheirLearningWord() {
  WordList words;
  words.Assign({"Ba-na-ne", "Ti-ger"});
  LearningWords learning(&words);
  // These letters cover both words: a, b, e, n for the first and e, g, i, r, t for the second.
  DeriveLearningWords(QStringList{"a", "b", "e", "g", "i", "n", "r", "t"}, &learning);
  Pools pools;
  Random random(3);
  SeriesOptions options;
  options.groups = 3;
  options.capitals = true;
  const ListBuild b = BuildListLines(20, true, options, false, pools, learning, random);
  QCOMPARE(b.lines.size(), 20);
  for (const ListLine& l : b.lines) {
    QVERIFY2(l.word == "Ba-na-ne" || l.word == "Ti-ger", qPrintable(l.word));
    QVERIFY(l.prefix.isEmpty());
    QVERIFY(l.series.startsWith(l.word.toUpper().remove('-') + ' '));
    // Three groups give two blanks here, while a syllable line has one blank for each group.
    QCOMPARE(l.series.count(' '), 2);
  }
}

void ListLinesTest::wordModeWithoutMatchingWordGivesNoLines() {
  WordList words;
  words.Assign({"ba-na-ne"});
  LearningWords learning(&words);
  DeriveLearningWords(QStringList{"a", "b", "e", "n"}, &learning);
  Pools pools;
  Random random(1);
  // The letters do cover the word, so learning words exist and no pseudo-words step in; the
  // lower-case word is then ruled out by the options.
  const ListBuild b = BuildListLines(5, true, SeriesOptions{}, false, pools, learning, random);
  QCOMPARE(b.status, ListBuild::Status::NoCandidates);  // the start options want capitals
  QVERIFY(b.lines.isEmpty());
}

void ListLinesTest::wordModeWithoutLearningWordsBuildsPseudoWords() {
  WordList words;
  LearningWords learning(&words);
  Pools pools;
  FillPoolsAllLetters(&pools);
  Random random(1);
  const ListBuild b = BuildListLines(4, true, SeriesOptions{}, false, pools, learning, random);
  QCOMPARE(b.status, ListBuild::Status::Built);
  QCOMPARE(b.lines.size(), 4);
  for (const ListLine& l : b.lines) {
    QVERIFY(l.word.isEmpty());
    QCOMPARE(l.series.size(), 3);  // one group of two sounds and its blank
  }
}

void ListLinesTest::sourcesAreReadWithoutWriting() {
  test::WorkDir dir;
  {
    ListSources s;
    LoadListSources(dir.path(), &s);
    QCOMPARE(s.sequences.names, QStringList{"ABC"});
    QCOMPARE(s.pools.vowels.size(), 8);
    QVERIFY(s.learning.isEmpty());  // the built-in stand-in, as after the start-up
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  }
  dir.Write("TBXSILBE.LST", test::Cp1252Lines({"Ba-na-ne", "Zü-ge"}));
  // Lines alternate between a sequence's name and its letters. The first one, a, b, e, n, covers
  // only the first word; the other word needs the second sequence.
  dir.Write("TBXSILBE.INI", test::Cp1252Lines({"Erste", "a-b-e-n-", "Zweite", "z-ü-g-e-"}));
  ListSources s;
  LoadListSources(dir.path(), &s);
  QCOMPARE(s.learning.ToStringList(), QStringList{"Ba-na-ne"});  // the first sequence counts
  QVERIFY(s.settingsProblem.isEmpty());
}

QTEST_GUILESS_MAIN(ListLinesTest)
#include "test_listlines.moc"
