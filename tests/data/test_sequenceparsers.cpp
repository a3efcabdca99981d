// The rules of the word list window without widgets: both sequence parsers, the pool refill on
// closing, the statistics line, the code-page check and keeping a broken word file aside.
#include <QtTest>

#include "data/settings.h"
#include "data/wordlist.h"
#include "data/wordlistlogic.h"
#include "support/datasupport.h"

using namespace tbx;

// Runs fixed inputs through the word list rules and compares the outcome with exact expected
// values. A slot ending in _data fills a table, and Qt Test calls the slot of the same name
// without that ending once per row. The counting tests share one chain: a WordList is filled, a
// LearningWords bound to it is derived from elements, and the statistics counted from the texts
// must equal those of a FirstLetterIndex. That index is built by Rebuild and must be told of later
// edits.
class SequenceParsersTest : public QObject {
  Q_OBJECT
 private slots:
  void parsersSideBySide_data();
  void parsersSideBySide();
  void emptyTypedTextKeepsElements();
  void sequenceTextOfElements();
  void poolsByWholeEntry_data();
  void poolsByWholeEntry();
  void statisticsLabel_data();
  void statisticsLabel();
  void firstLetterIndexFollowsEdits();
  void firstLetterIndexTellsEmptyFromNulEntry();
  void unstorableCharacter_data();
  void unstorableCharacter();
  void unreadableFileIsKeptAside();
};

// stored is what ParseStoredSequence returns, typed is what ParseTypedSequence leaves in a list
// that held "kept" before. In these rows the stored parser skips capitals and keeps empty and
// repeated elements, while the typed parser turns capitals into small letters and drops both.
void SequenceParsersTest::parsersSideBySide_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("stored");
  QTest::addColumn<QStringList>("typed");
  // Both results are the element list, in German order.
  const QStringList help{"a", "dr", "e", "gl", "i", "k", "l", "o", "spr", "u"};
  QTest::newRow("help example") << "a-e-i-o-u-k-l-spr-dr-gl-" << help << help;
  QStringList noGl = help;
  noGl.removeOne("gl");
  // A hyphen closes an element, so the unclosed "gl" at the end is lost in both parsers.
  QTest::newRow("no final hyphen drops the last element")
      << "a-e-i-o-u-k-l-spr-dr-gl" << noGl << noGl;
  QTest::newRow("two hyphens in a row")
      << "a--b-" << QStringList{"", "a", "b"} << QStringList{"a", "b"};
  QTest::newRow("repeated element")
      << "a-b-a-" << QStringList{"a", "a", "b"} << QStringList{"a", "b"};
  // The stored parser skips A and B, but their hyphens still close an element, which leaves two
  // empty ones before "c".
  QTest::newRow("capitals") << "A-B-c-" << QStringList{"", "", "c"} << QStringList{"a", "b", "c"};
  QTest::newRow("only capitals") << "SCH-DR-" << QStringList{"", ""} << QStringList{"dr", "sch"};
  QTest::newRow("capital inside an element") << "sCh-" << QStringList{"sh"} << QStringList{"sch"};
  QTest::newRow("digits and blanks skipped")
      << " a1 -b 2-" << QStringList{"a", "b"} << QStringList{"a", "b"};
  QTest::newRow("only hyphens") << "---" << QStringList{"", "", ""} << QStringList{};
  QTest::newRow("umlauts and sharp s")
      << "ö-ß-Ä-ä-" << QStringList{"", "ä", "ö", "ß"} << QStringList{"ä", "ö", "ß"};
  QTest::newRow("typed capital umlaut equals small one")
      << "ä-Ä-" << QStringList{"", "ä"} << QStringList{"ä"};
  QTest::newRow("tail after last hyphen") << "ab-cd" << QStringList{"ab"} << QStringList{"ab"};
  QTest::newRow("no hyphen at all") << "abc" << QStringList{} << QStringList{};
  // An empty text leaves the typed list as it was, so "kept" survives; "---" above does clear it.
  QTest::newRow("empty text") << "" << QStringList{} << QStringList{"kept"};
  QStringList all = ParseSequenceString(DefaultSequenceString());
  QStringList sorted;
  for (const QString& e : all) InsertSorted(&sorted, e);
  QTest::newRow("default sequence") << DefaultSequenceString() << sorted << sorted;
}

void SequenceParsersTest::parsersSideBySide() {
  QFETCH(QString, text);
  QFETCH(QStringList, stored);
  QFETCH(QStringList, typed);
  QCOMPARE(ParseStoredSequence(text), stored);
  // The old entry shows that a text which is not empty replaces the list instead of adding to it.
  // The return value is true even for "---", where no element comes out.
  QStringList elements{"kept"};
  QCOMPARE(ParseTypedSequence(text, &elements), !text.isEmpty());
  QCOMPARE(elements, typed);
}

void SequenceParsersTest::emptyTypedTextKeepsElements() {
  QStringList elements{"", "a", "a"};
  QVERIFY(!ParseTypedSequence(QString(), &elements));
  QCOMPARE(elements, (QStringList{"", "a", "a"}));
}

// A hyphen follows each element instead of standing between them, so an empty element becomes a
// lone hyphen and the last element survives being parsed again.
void SequenceParsersTest::sequenceTextOfElements() {
  QCOMPARE(SequenceTextOf({"a", "sch", "u"}), QStringLiteral("a-sch-u-"));
  QCOMPARE(SequenceTextOf({"", "a", "a"}), QStringLiteral("-a-a-"));
  QCOMPARE(SequenceTextOf({}), QString());
  // What the typed parser makes of it again, for a list it could have produced itself.
  QStringList back;
  ParseTypedSequence(SequenceTextOf({"a", "ei", "sch"}), &back);
  QCOMPARE(back, (QStringList{"a", "ei", "sch"}));
}

// An entry is a vowel entry when the whole of it is an unbroken run in a, e, i, o, u, ä, ö, ü.
// "ei" is such a run; "au" is not, because other vowels stand between, and goes to the consonants.
void SequenceParsersTest::poolsByWholeEntry_data() {
  QTest::addColumn<QStringList>("elements");
  QTest::addColumn<QStringList>("vowels");
  QTest::addColumn<QStringList>("consonants");
  QTest::newRow("a ei au sch") << QStringList{"a", "au", "ei", "sch"} << QStringList{"a", "ei"}
                               << QStringList{"au", "sch"};
  QTest::newRow("runs inside the vowel string count")
      << QStringList{"ae", "io", "ou", "äö", "öü"} << QStringList{"ae", "io", "ou", "äö", "öü"}
      << QStringList{};
  QTest::newRow("pairs that are not runs") << QStringList{"eu", "ie", "ua", "aa"} << QStringList{}
                                           << QStringList{"eu", "ie", "ua", "aa"};
  QTest::newRow("empty entry is a vowel entry")
      << QStringList{"", "b"} << QStringList{""} << QStringList{"b"};
  QTest::newRow("first letter does not decide")
      << QStringList{"ab", "usch"} << QStringList{} << QStringList{"ab", "usch"};
  QTest::newRow("repeats stay") << QStringList{"a", "a", "b", "b"} << QStringList{"a", "a"}
                                << QStringList{"b", "b"};
  QTest::newRow("no elements") << QStringList{} << QStringList{} << QStringList{};
}

void SequenceParsersTest::poolsByWholeEntry() {
  QFETCH(QStringList, elements);
  QFETCH(QStringList, vowels);
  QFETCH(QStringList, consonants);
  Pools pools;
  // Old content in both pools shows that filling replaces them, also where a row expects an empty
  // pool.
  pools.vowels = QStringList{"old"};
  pools.consonants = QStringList{"old"};
  FillPoolsByWholeEntry(elements, &pools);
  QCOMPARE(pools.vowels, vowels);
  QCOMPARE(pools.consonants, consonants);
}

// Capital and small starts are counted independently, while vowel and consonant starts add up to
// the total. In the first row "Au-to" and "Ba-by" are capital, "Au-to" and "al-le" start with a
// vowel, which gives 2, 1, 1 and 2.
void SequenceParsersTest::statisticsLabel_data() {
  QTest::addColumn<QStringList>("learning");
  QTest::addColumn<QString>("text");
  QTest::newRow("Au-to Ba-by al-le")
      << QStringList{"Au-to", "Ba-by", "al-le"}
      << QStringLiteral(
             " 3 Wörter insgesamt:\r\r 2 mit großem Anfang, 1 mit kleinem Anfang;  1 "
             "mit Mitlautanfang,  2 mit Selbstlautanfang;");
  QTest::newRow("no learning words")
      << QStringList{}
      << QStringLiteral(
             " 0 Wörter insgesamt:\r\r 0 mit großem Anfang, 0 mit kleinem Anfang;  0 "
             "mit Mitlautanfang,  0 mit Selbstlautanfang;");
  QTest::newRow("capital umlaut is capital and vowel start")
      << QStringList{"Äp-fel"}
      << QStringLiteral(
             " 1 Wörter insgesamt:\r\r 1 mit großem Anfang, 0 mit kleinem Anfang;  0 "
             "mit Mitlautanfang,  1 mit Selbstlautanfang;");
  // A first character without case passes both tests, so three words give 3 capital and 3 small
  // starts.
  QTest::newRow("no case counts both, not a vowel is consonant")
      << QStringList{"ßa", "1a", "-a"}
      << QStringLiteral(
             " 3 Wörter insgesamt:\r\r 3 mit großem Anfang, 3 mit kleinem Anfang;  3 "
             "mit Mitlautanfang,  0 mit Selbstlautanfang;");
  QTest::newRow("empty entry counts as capital, small and vowel")
      << QStringList{""}
      << QStringLiteral(
             " 1 Wörter insgesamt:\r\r 1 mit großem Anfang, 1 mit kleinem Anfang;  0 "
             "mit Mitlautanfang,  1 mit Selbstlautanfang;");
}

void SequenceParsersTest::statisticsLabel() {
  QFETCH(QStringList, learning);
  QFETCH(QString, text);
  WordList words;
  words.Assign(learning);
  LearningWords derived(&words);
  // Elements that let every test word through.
  DeriveLearningWords({QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüß1")}, &derived);
  // If a word were filtered out, the counts below would no longer test the row as written.
  QCOMPARE(derived.size(), learning.size());
  QCOMPARE(StatisticsLabelText(words, derived), text);
  FirstLetterIndex index;
  index.Rebuild(words);
  QCOMPARE(index.StatisticsText(derived), text);
}

// Rebuild runs once, before the edits; after that Inserted and Removed alone keep the index in
// step. A missed or misplaced edit shows up against the label counted afresh from the texts.
void SequenceParsersTest::firstLetterIndexFollowsEdits() {
  WordList words;
  words.Assign({"Au-to", "Ba-by", "al-le", "O-pa"});
  FirstLetterIndex index;
  index.Rebuild(words);
  LearningWords learning(&words);
  const QStringList elements{"a", "b", "e", "l", "o", "p", "t", "u", "y"};
  for (const QString& w :
       {QStringLiteral("Ei-le"), QStringLiteral("e-bel"), QStringLiteral("Zaun")}) {
    index.Inserted(words, words.Insert(w));
  }
  // The index is told before the list changes, because IndexOf can find the word only while it is
  // still there.
  index.Removed(words.IndexOf("Ba-by"));
  words.RemoveAt(words.IndexOf("Ba-by"));
  QCOMPARE(index.size(), words.size());
  DeriveLearningWords(elements, &learning);
  QCOMPARE(index.StatisticsText(learning), StatisticsLabelText(words, learning));
}

void SequenceParsersTest::firstLetterIndexTellsEmptyFromNulEntry() {
  // The index reads the list's first bytes, where an empty entry and one that starts with the
  // byte 0 look alike; the statistics must still class them as the texts do.
  WordList words;
  // The first entry has no first character, the second has the character 0. The label counts an
  // empty entry as a vowel start and the other as a consonant start, so mixing them up would shift
  // those counts.
  words.Assign({QString(), QString(QChar(0)) + QStringLiteral("ab"), QStringLiteral("Ei"),
                QStringLiteral("ab")});
  LearningWords learning(&words);
  DeriveLearningWords({QString(QChar(0)), QStringLiteral("a"), QStringLiteral("b"),
                       QStringLiteral("e"), QStringLiteral("i")},
                      &learning);
  // All four entries must be learning words, or the comparison would pass without touching the two
  // that matter.
  QCOMPARE(learning.size(), 4);
  FirstLetterIndex index;
  index.Rebuild(words);
  QCOMPARE(index.StatisticsText(learning), StatisticsLabelText(words, learning));
}

void SequenceParsersTest::unstorableCharacter_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("bad");
  QTest::newRow("plain word") << "Ba-na-ne"
                              << "";
  QTest::newRow("umlauts and euro fit") << "Grö-ße €"
                                        << "";
  QTest::newRow("Polish letter") << "Łódź"
                                 << "Ł";
  // In UTF-16 the emoji takes two code units. Both have to come back together, as half a pair is
  // no character.
  QTest::newRow("emoji is one character") << "a-😀-b"
                                          << "😀";
}

void SequenceParsersTest::unstorableCharacter() {
  QFETCH(QString, text);
  QFETCH(QString, bad);
  QCOMPARE(FirstUnstorableCharacter(text), bad);
}

// A missing file counts as success, an unreadable one is moved to .BAK, and an existing .BAK makes
// the call fail with both files unchanged.
void SequenceParsersTest::unreadableFileIsKeptAside() {
  test::WorkDir dir;
  const QString path = dir.path() + "/TBXSILBE.LST";
  // Nothing there: nothing to keep.
  QVERIFY(SetAsideUnreadableFile(path).ok);
  QVERIFY(!dir.Exists("TBXSILBE.LST.BAK"));

  // The length is given because the text contains a zero byte; without it the array would end
  // after "Au-to". 5 + 1 + 6 + 2 bytes make 14.
  dir.Write("TBXSILBE.LST", QByteArray("Au-to\0kaputt\r\n", 14));
  QVERIFY(SetAsideUnreadableFile(path).ok);
  QVERIFY(!dir.Exists("TBXSILBE.LST"));
  QCOMPARE(dir.Read("TBXSILBE.LST.BAK"), QByteArray("Au-to\0kaputt\r\n", 14));

  // An earlier backup is never replaced.
  dir.Write("TBXSILBE.LST", QByteArray("zweiter\0Fehler", 14));
  const WriteResult r = SetAsideUnreadableFile(path);
  QVERIFY(!r.ok);
  QVERIFY(r.reason.contains("TBXSILBE.LST.BAK"));
  QCOMPARE(dir.Read("TBXSILBE.LST"), QByteArray("zweiter\0Fehler", 14));
  QCOMPARE(dir.Read("TBXSILBE.LST.BAK"), QByteArray("Au-to\0kaputt\r\n", 14));
}

QTEST_MAIN(SequenceParsersTest)
#include "test_sequenceparsers.moc"
