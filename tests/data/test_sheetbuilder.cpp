// The material of designed worksheets: drawn only from the chosen sounds and learning words, the
// same for the same seed, with the key, the gaps and the card pairs matching what is printed.
#include <QtTest>

#include "data/preferences/preferences.h"
#include "data/worksheet/sheetbuilder.h"
#include "support/datasupport.h"

using namespace tbx;

namespace {

// "Mali" reads with the sounds m, a, l, i, o; "Sofa" needs s and f as well.
SheetSources Sources() {
  SheetSources s;
  s.sequences.names = {"ABC", "Mali"};
  s.sequences.strings = {DefaultSequenceString(), "m-a-l-i-o-"};
  s.words.Assign(
      {"Ma-li", "Lo-li-ma", "Mo-la", "Ma-ma", "Lo-la", "Sofa", "So-fa", "Ball", "Limo", "Li-mo"});
  s.wordsUsable = true;
  return s;
}

SheetChoices Mali(SheetTask task, bool words = true) {
  SheetChoices c;
  c.task = task;
  c.sequence = "Mali";
  c.words = words;
  c.lines = 8;
  c.seed = 42;
  return c;
}

// Every letter of the texts, in lower case.
QString Letters(const QStringList& texts) {
  QString all;
  for (const QString& t : texts)
    for (QChar ch : t)
      if (ch.isLetter()) all += ch.toLower();
  return all;
}

QStringList Texts(const SheetContent& c) {
  QStringList t;
  for (const SheetText& l : c.lines) t << l.text;
  for (const GapWord& g : c.gaps) t << g.syllables;
  t << c.choices << c.cards;
  for (const auto& row : c.carpet)
    for (const CarpetCell& cell : row) t << cell.syllable;
  return t;
}

const QStringList kMaliWords{"Ma-li", "Lo-li-ma", "Mo-la", "Ma-ma", "Lo-la", "Li-mo", "Limo"};

}  // namespace

class SheetBuilderTest : public QObject {
  Q_OBJECT
 private slots:
  void onlyTheChosenSoundsAndWords_data();
  void onlyTheChosenSoundsAndWords();
  void sameSeedSameSheet_data();
  void sameSeedSameSheet();
  void splittingKeepsTheBreaksOfTheWords();
  void gapsOfferExactlyTheMissingSyllables();
  void memoryHasEveryCardTwice();
  void carpetHasConsonantRowsAndVowelColumns();
  void readingMarksEverySyllable();
  void refusesWithGermanReason_data();
  void refusesWithGermanReason();
  void choicesSurviveTheConfFile();
};

void SheetBuilderTest::onlyTheChosenSoundsAndWords_data() {
  QTest::addColumn<int>("task");
  QTest::addColumn<bool>("words");
  for (SheetTask t : {SheetTask::Reading, SheetTask::Splitting, SheetTask::Carpet,
                      SheetTask::Memory, SheetTask::Gaps}) {
    QTest::addRow("%s, words", qPrintable(TaskName(t))) << int(t) << true;
    QTest::addRow("%s, pseudo-words", qPrintable(TaskName(t))) << int(t) << false;
  }
}

void SheetBuilderTest::onlyTheChosenSoundsAndWords() {
  QFETCH(int, task);
  QFETCH(bool, words);
  SheetChoices c = Mali(SheetTask(task), words);
  c.sounds = 3;
  c.groups = 3;
  const SheetBuild b = BuildSheet(c, Sources());
  QVERIFY2(b.error.isEmpty(), qPrintable(b.error));
  const QString letters = Letters(Texts(b.content));
  QVERIFY(!letters.isEmpty());
  // The variants of a word series exchange a letter for any other of its class, on purpose.
  if (SheetTask(task) == SheetTask::Reading && words) return;
  for (QChar ch : letters) QVERIFY2(QStringLiteral("malio").contains(ch), qPrintable(letters));
  if (words && SheetTask(task) != SheetTask::Carpet && SheetTask(task) != SheetTask::Reading) {
    // Words come whole from the learning words: "Sofa" and "Ball" need other sounds.
    for (const SheetText& l : b.content.lines) {
      QStringList parts;
      for (const auto& [x, y] : l.syllables) parts << l.text.mid(x, y - x);
      QVERIFY2(kMaliWords.contains(parts.join('-')), qPrintable(l.text));
    }
  }
}

void SheetBuilderTest::sameSeedSameSheet_data() { onlyTheChosenSoundsAndWords_data(); }

void SheetBuilderTest::sameSeedSameSheet() {
  QFETCH(int, task);
  QFETCH(bool, words);
  SheetChoices c = Mali(SheetTask(task), words);
  c.lines = 30;
  const SheetContent first = BuildSheet(c, Sources()).content;
  QCOMPARE(Texts(BuildSheet(c, Sources()).content), Texts(first));
  if (SheetTask(task) == SheetTask::Carpet) return;  // the carpet has nothing to draw
  c.seed = 43;
  QVERIFY(Texts(BuildSheet(c, Sources()).content) != Texts(first));
}

void SheetBuilderTest::splittingKeepsTheBreaksOfTheWords() {
  const SheetContent c = BuildSheet(Mali(SheetTask::Splitting), Sources()).content;
  QCOMPARE(c.count(), 8);
  QSet<QString> seen;
  for (const SheetText& l : c.lines) {
    QVERIFY(l.syllables.size() >= 2);  // a word of one syllable has nothing to split
    QCOMPARE(l.syllables.first().first, 0);
    QCOMPARE(l.syllables.last().second, int(l.text.size()));
    seen.insert(l.text);
  }
  // Six words of two syllables or more for eight lines: all six before any repeats.
  QCOMPARE(seen.size(), 6);
}

void SheetBuilderTest::gapsOfferExactlyTheMissingSyllables() {
  const SheetContent c = BuildSheet(Mali(SheetTask::Gaps), Sources()).content;
  QCOMPARE(c.gaps.size(), 8);
  QStringList missing;
  for (const GapWord& g : c.gaps) {
    QVERIFY(g.missing >= 0 && g.missing < g.syllables.size());
    QVERIFY(kMaliWords.contains(g.syllables.join('-')));
    missing << g.syllables.at(g.missing);
  }
  QStringList choices = c.choices;
  missing.sort();
  choices.sort();
  QCOMPARE(choices, missing);
}

void SheetBuilderTest::memoryHasEveryCardTwice() {
  SheetChoices choices = Mali(SheetTask::Memory);
  choices.lines = 50;  // more pairs than the words have syllables
  const SheetContent c = BuildSheet(choices, Sources()).content;
  QMap<QString, int> counts;
  for (const QString& card : c.cards) ++counts[card];
  for (auto it = counts.begin(); it != counts.end(); ++it) QCOMPARE(it.value(), 2);
  // Every syllable of the fitting words, "Limo" of one syllable too; "Ma" and "ma" are two cards.
  QCOMPARE(QSet<QString>(c.cards.begin(), c.cards.end()),
           (QSet<QString>{"Ma", "li", "Lo", "ma", "Mo", "la", "Li", "mo", "Limo"}));
  QCOMPARE(c.count(), 9);
  choices.lines = 3;
  QCOMPARE(BuildSheet(choices, Sources()).content.cards.size(), 6);
}

void SheetBuilderTest::carpetHasConsonantRowsAndVowelColumns() {
  SheetChoices choices = Mali(SheetTask::Carpet);
  SheetContent c = BuildSheet(choices, Sources()).content;
  // In the order of the sequence's elements.
  QCOMPARE(c.carpetRows, (QStringList{"l", "m"}));
  QCOMPARE(c.carpetCols, (QStringList{"a", "i", "o"}));
  QCOMPARE(c.carpet.size(), 2);
  QCOMPARE(c.carpet[1][2], (CarpetCell{"Mo", true}));
  choices.openClosed = true;
  c = BuildSheet(choices, Sources()).content;
  // Each consonant's open row, then its closed one.
  QCOMPARE(c.carpet.size(), 4);
  QCOMPARE(c.carpet[1][0], (CarpetCell{"Al", false}));
  QCOMPARE(c.carpet[2][0], (CarpetCell{"Ma", true}));
  QCOMPARE(c.carpet[3][1], (CarpetCell{"Im", false}));
  choices.lines = 1;
  QCOMPARE(BuildSheet(choices, Sources()).content.carpetRows, QStringList{"l"});
}

void SheetBuilderTest::readingMarksEverySyllable() {
  SheetChoices c = Mali(SheetTask::Reading, false);
  c.groups = 3;
  c.sounds = 2;
  for (const SheetText& l : BuildSheet(c, Sources()).content.lines) {
    QCOMPARE(l.syllables.size(), 3);
    QVERIFY(!l.restartEachWord);
    for (const auto& [x, y] : l.syllables) QCOMPARE(y - x, 2);
  }
  c.words = true;
  c.groups = 2;  // the word and one variant, each split like the word
  for (const SheetText& l : BuildSheet(c, Sources()).content.lines) {
    const QStringList words = l.text.split(' ', Qt::SkipEmptyParts);
    QCOMPARE(words.size(), 2);
    int inFirst = 0;
    for (const auto& [x, y] : l.syllables) inFirst += y <= words[0].size();
    QCOMPARE(l.syllables.size(), 2 * inFirst);
  }
}

void SheetBuilderTest::refusesWithGermanReason_data() {
  QTest::addColumn<QString>("sequence");
  QTest::addColumn<int>("task");
  QTest::addColumn<bool>("wordsUsable");
  QTest::addColumn<QString>("reason");
  QTest::newRow("unknown sequence")
      << "Mala" << int(SheetTask::Reading) << true << "„Mala“ gibt es nicht";
  QTest::newRow("word list unreadable")
      << "Mali" << int(SheetTask::Splitting) << false << "kein passendes Wort";
  QTest::newRow("sequence without vowels")
      << "Nur" << int(SheetTask::Carpet) << true << "braucht Selbstlaute";
}

void SheetBuilderTest::refusesWithGermanReason() {
  QFETCH(QString, sequence);
  QFETCH(int, task);
  QFETCH(bool, wordsUsable);
  QFETCH(QString, reason);
  SheetSources s = Sources();
  s.sequences.names << "Nur";
  s.sequences.strings << "m-l-";
  s.wordsUsable = wordsUsable;
  SheetChoices c = Mali(SheetTask(task));
  c.sequence = sequence;
  const SheetBuild b = BuildSheet(c, s);
  QVERIFY2(b.error.contains(reason), qPrintable(b.error));
  QCOMPARE(b.content.count(), 0);
}

void SheetBuilderTest::choicesSurviveTheConfFile() {
  test::WorkDir dir;
  SheetChoices c = Mali(SheetTask::Gaps);
  c.sounds = 5;
  c.groups = 4;
  c.title = "Silben mit M und L";
  {
    Preferences p;
    QCOMPARE(SaveSheetChoices(p, c), std::nullopt);
  }
  Preferences p;
  SheetChoices back = LoadSheetChoices(p);
  back.seed = c.seed;  // each opening draws anew
  QCOMPARE(back, c);
  // A hand-edited file with values out of range reads as the defaults.
  dir.Write("tamborix.conf", "[designer]\ntask=rechnen\nlines=500\nsounds=1\n");
  Preferences edited;
  const SheetChoices d = LoadSheetChoices(edited);
  QCOMPARE(d.task, SheetTask::Reading);
  QCOMPARE(d.lines, 20);
  QCOMPARE(d.sounds, 2);
}

QTEST_GUILESS_MAIN(SheetBuilderTest)
#include "test_sheetbuilder.moc"
