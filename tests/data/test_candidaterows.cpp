// The word-series filter reads only the first byte of each learning word: for every first
// character of the code page it must decide as the character itself would.
#include <QtTest>

#include "data/textfile.h"
#include "data/wordcandidates.h"
#include "data/wordlist.h"

using namespace tbx;

class CandidateRowsTest : public QObject {
  Q_OBJECT
 private slots:
  void everyFirstCharacterDecidesAsItsLetter_data();
  void everyFirstCharacterDecidesAsItsLetter();
  void rowsArePositionsInTheLearningWords();
  void firstBytesFollowInsertAndRemove();
  void sharedRowsFollowEveryChange();
};

void CandidateRowsTest::everyFirstCharacterDecidesAsItsLetter_data() {
  QTest::addColumn<int>("textCase");
  QTest::addColumn<int>("start");
  for (int c : {1, 2, 3}) {
    for (int s : {1, 2, 3}) {
      QTest::addRow("Textanfang %d, Erstbuchstabe %d", c, s) << c << s;
    }
  }
}

void CandidateRowsTest::everyFirstCharacterDecidesAsItsLetter() {
  QFETCH(int, textCase);
  QFETCH(int, start);
  // One word per byte of the code page (line ends and NUL cannot stand in a word), plus the
  // empty entry, which has no first character at all.
  QStringList words{QString()};
  for (int b = 1; b < 256; ++b) {
    if (b == '\n' || b == '\r') continue;
    const char byte = char(b);
    words << DecodeCp1252(QByteArrayView(&byte, 1)) + QStringLiteral("a-b");
  }
  WordList list;
  list.Assign(words);
  LearningWords learning(&list);
  // Elements holding every character of the words: all of them are learning words.
  QString all = QStringLiteral("ab");
  for (const QString& w : words) {
    if (!w.isEmpty()) all += w.at(0).toLower();
  }
  DeriveLearningWords(QStringList{all}, &learning);
  QCOMPARE(learning.size(), list.size());

  SeriesOptions o;
  o.textCase = TextCase(textCase);
  o.start = StartClass(start);
  const QString vowels = QStringLiteral("AEIOUÄÖÜaeiouäöü");
  std::vector<int> expected;
  for (int i = 0; i < learning.size(); ++i) {
    const QString w = learning.at(i);
    const bool empty = w.isEmpty();
    const QChar c = empty ? QChar() : w.at(0);
    const bool equalsLower = empty || c == c.toLower();
    const bool equalsUpper = empty || c == c.toUpper();
    const bool vowel = empty || vowels.contains(c);
    if (o.textCase == TextCase::Capital && equalsLower) continue;
    if (o.textCase == TextCase::Small && equalsUpper) continue;
    if (o.start == StartClass::Consonant && vowel) continue;
    if (o.start == StartClass::Vowel && !vowel) continue;
    expected.push_back(i);
  }
  QCOMPARE(WordCandidateRows(o, learning), expected);
}

void CandidateRowsTest::rowsArePositionsInTheLearningWords() {
  WordList list;
  list.Assign({"Äp-fel", "über", "Ba-by", "Zie-ge", "e-lend", "Ufer"});
  LearningWords learning(&list);
  // "Ba-by" lacks its "y": the rows count learning words, not words of the list.
  DeriveLearningWords(QStringList{"äpfelübrzigndabu"}, &learning);
  QCOMPARE(learning.ToStringList(), (QStringList{"Äp-fel", "e-lend", "über", "Ufer", "Zie-ge"}));
  SeriesOptions capitalVowel;
  capitalVowel.textCase = TextCase::Capital;
  capitalVowel.start = StartClass::Vowel;
  QCOMPARE(WordCandidateRows(capitalVowel, learning), (std::vector<int>{0, 3}));
  SeriesOptions smallAny;
  smallAny.textCase = TextCase::Small;
  smallAny.start = StartClass::Mixed;
  QCOMPARE(WordCandidateRows(smallAny, learning), (std::vector<int>{1, 2}));
}

void CandidateRowsTest::firstBytesFollowInsertAndRemove() {
  // The first bytes are kept beside the entries; a change of the list must move them along.
  WordList list;
  list.Assign({"Ba-by", "zag-haft"});
  list.Insert(QStringLiteral("Äp-fel"));  // sorts first
  list.Insert(QStringLiteral("o-ben"));   // between
  list.RemoveAt(list.IndexOf(QStringLiteral("Ba-by")));
  LearningWords learning(&list);
  DeriveLearningWords(QStringList{"abcdefghijklmnopqrstuvwxyzäöüß"}, &learning);
  QCOMPARE(learning.ToStringList(), (QStringList{"Äp-fel", "o-ben", "zag-haft"}));
  SeriesOptions capital;
  capital.textCase = TextCase::Capital;
  capital.start = StartClass::Mixed;
  QCOMPARE(WordCandidateRows(capital, learning), (std::vector<int>{0}));
  SeriesOptions smallConsonant;
  smallConsonant.textCase = TextCase::Small;
  smallConsonant.start = StartClass::Consonant;
  QCOMPARE(WordCandidateRows(smallConsonant, learning), (std::vector<int>{2}));
}

void CandidateRowsTest::sharedRowsFollowEveryChange() {
  // Kept from call to call: any change of the words, the learning words or the filter must
  // show in the next call, and an unchanged state must give the very same rows.
  WordList list;
  list.Assign({"Ba-na-ne", "Au-to", "e-lend", "Zie-ge"});
  LearningWords learning(&list);
  const QStringList letters{"abcdefghijklmnopqrstuvwxyz"};
  DeriveLearningWords(letters, &learning);
  SeriesOptions capitals;
  capitals.textCase = TextCase::Capital;
  capitals.start = StartClass::Mixed;
  const auto first = SharedWordCandidateRows(capitals, learning);
  QCOMPARE(*first, WordCandidateRows(capitals, learning));
  QCOMPARE(SharedWordCandidateRows(capitals, learning).get(), first.get());

  SeriesOptions vowels;
  vowels.textCase = TextCase::Mixed;
  vowels.start = StartClass::Vowel;
  QCOMPARE(*SharedWordCandidateRows(vowels, learning), (std::vector<int>{0, 2}));

  list.Insert("Ap-fel");  // the learning words not derived again: their rows still point here
  DeriveLearningWords(letters, &learning);
  QCOMPARE(*SharedWordCandidateRows(vowels, learning), (std::vector<int>{0, 1, 3}));
  DeriveLearningWords(QStringList{"zieg"}, &learning);
  QCOMPARE(*SharedWordCandidateRows(vowels, learning), std::vector<int>{});
  QCOMPARE(*SharedWordCandidateRows(capitals, learning), (std::vector<int>{0}));

  // Another list of learning words over another word list.
  WordList other;
  other.Assign({"Ei-er", "Ofen"});
  LearningWords otherLearning(&other);
  DeriveLearningWords(letters, &otherLearning);
  QCOMPARE(*SharedWordCandidateRows(capitals, otherLearning), (std::vector<int>{0, 1}));
}

QTEST_GUILESS_MAIN(CandidateRowsTest)

#include "test_candidaterows.moc"
