// Suggested reading syllables: the rule classes a reader splits differently from a typesetter,
// the teacher's list as knowledge, and the rate on the reference table of tests/data/hyphenation.
#include <QFile>
#include <QMap>
#include <QtTest>

#include "data/hyphenation/syllabifier.h"
#include "data/wordlist.h"

using namespace tbx;

namespace {

// Takes words written with their correct breaks, strips the hyphens and checks that Syllabifier
// puts them back in the same places. That is why many tables here hold only the expected form: the
// input is made from it. Tests of the plain behaviour share one Syllabifier built in initTestCase,
// while those that teach it words or leave out the patterns build their own. ReadReference
// supplies the big table for a rate that must not fall and for the comparison of HyphenateAll with
// single calls.
QString Unbroken(QString w) { return w.remove(u'-'); }

// One line of the reference table; ruleClass serves only to group the tally and to label a wrong
// result.
struct Reference {
  QString ruleClass;
  QString word;  // with its reading syllables
};

// Needs TBX_SOURCE_DIR set to the root of the sources. A file that cannot be opened gives an empty
// list and no error here; referenceTable turns that into a failure by asking for more than 400
// rows.
QList<Reference> ReadReference() {
  QFile f(qEnvironmentVariable("TBX_SOURCE_DIR") +
          QStringLiteral("/tests/data/hyphenation/reading_syllables.txt"));
  QList<Reference> rows;
  if (!f.open(QIODevice::ReadOnly)) return rows;
  for (const QByteArray& raw : f.readAll().split('\n')) {
    // Trimming also takes off the \r that splitting at \n leaves behind in a file with Windows
    // line ends.
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    // Only the first blank divides: a line "ck Zu-cker" has it at 2, so left(2) is "ck" and mid(3)
    // is "Zu-cker". Without a blank the index is -1, and both left(-1) and mid(0) give the whole
    // line.
    const qsizetype blank = line.indexOf(u' ');
    rows.append({line.left(blank), line.mid(blank + 1)});
  }
  return rows;
}

}  // namespace

class SyllabifierTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void splitsAsReadersAreTaught_data();
  void splitsAsReadersAreTaught();
  void keepsWhatIsNotAWord_data();
  void keepsWhatIsNotAWord();
  void keepsLettersAndCase();
  void teachersListWins_data();
  void teachersListWins();
  void unsplitEntriesOfSeveralSyllablesTeachNothing();
  void rulesAloneWithoutPatterns_data();
  void rulesAloneWithoutPatterns();
  void allCoresAgreeWithOne();
  void referenceTable();
  void builtInWords();

 private:
  // Built once, before the first test. The tests only ask it for results and never give it known
  // words, so their order does not matter.
  std::unique_ptr<Syllabifier> syllabifier_;
};

// Qt Test runs this before the other slots and skips them if it fails.
void SyllabifierTest::initTestCase() {
  // The reading started in the background is the one the suggester then uses.
  Syllabifier::PreloadDefaultPatterns();
  // Asking a second time must do no harm, whether or not the first reading is finished.
  Syllabifier::PreloadDefaultPatterns();
  syllabifier_ = std::make_unique<Syllabifier>();
  // Without the patterns the later tests would measure the rules alone, so stop here and show the
  // path that was tried.
  QVERIFY2(syllabifier_->hasPatterns(), qPrintable(Syllabifier::DefaultPatternPath()));
}

// The row name states the rule, the value the result; the input is the value without its hyphens.
void SyllabifierTest::splitsAsReadersAreTaught_data() {
  QTest::addColumn<QString>("expected");
  QTest::newRow("lone vowel at the start") << "A-bend";
  QTest::newRow("lone vowel, umlaut") << "ü-ber";
  QTest::newRow("lone vowel before ck") << "E-cke";
  QTest::newRow("lone vowels between syllables") << "Ra-di-o";
  QTest::newRow("vowels that are no sound together") << "Be-du-i-ne";
  QTest::newRow("a third vowel after a diphthong") << "Feu-er";
  QTest::newRow("ck opens the next syllable") << "Zu-cker";
  QTest::newRow("ck after a long vowel pair") << "Tre-cker";
  QTest::newRow("sch stays whole") << "Ta-sche";
  QTest::newRow("ch stays whole") << "Kü-che";
  QTest::newRow("ph stays whole") << "Stro-phe";
  QTest::newRow("qu stays whole") << "be-quem";
  QTest::newRow("st between vowels") << "Fens-ter";
  QTest::newRow("ng between vowels") << "Lun-ge";
  QTest::newRow("st at the end") << "Angst";
  QTest::newRow("ng at the end") << "jung";
  QTest::newRow("tion") << "Na-ti-on";
  QTest::newRow("tial") << "Po-ten-ti-al";
  QTest::newRow("compound of two") << "Haus-tür";
  QTest::newRow("compound with ck") << "Nackt-schne-cken";
  QTest::newRow("y is a vowel") << "Ba-by";
  QTest::newRow("y before a vowel is none") << "Yo-ga";
  QTest::newRow("one syllable") << "Stuhl";
  QTest::newRow("one letter") << "O";
  QTest::newRow("hyphen kept, parts split") << "E-Mail-Fa-mi-li-e";
}

void SyllabifierTest::splitsAsReadersAreTaught() {
  QFETCH(QString, expected);
  QCOMPARE(syllabifier_->Hyphenate(Unbroken(expected)), expected);
  // Already split: nothing more is added.
  QCOMPARE(syllabifier_->Hyphenate(expected), expected);
}

// Several of these contain "Banane", which is split when it stands alone. The extra blank, hyphen
// or exclamation mark is what must make the whole text come back unchanged.
void SyllabifierTest::keepsWhatIsNotAWord_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("empty") << "";
  QTest::newRow("blank") << " ";
  QTest::newRow("number") << "1234";
  QTest::newRow("word with a digit") << "Haus2";
  QTest::newRow("two words") << "Haus Tür";
  QTest::newRow("surrounding blank") << " Banane";
  QTest::newRow("leading hyphen") << "-Banane";
  QTest::newRow("double hyphen") << "Ba--nane";
  QTest::newRow("punctuation") << "Banane!";
}

void SyllabifierTest::keepsWhatIsNotAWord() {
  QFETCH(QString, text);
  QCOMPARE(syllabifier_->Hyphenate(text), text);
}

void SyllabifierTest::keepsLettersAndCase() {
  // The breaks do not depend on case, and the letters come back as they were given.
  QCOMPARE(syllabifier_->Hyphenate(QStringLiteral("BANANE")), QStringLiteral("BA-NA-NE"));
  QCOMPARE(syllabifier_->Hyphenate(QStringLiteral("Straße")), QStringLiteral("Stra-ße"));
  // An apostrophe is kept where it stands and never counts as a syllable.
  QCOMPARE(syllabifier_->Hyphenate(QStringLiteral("geht's")), QStringLiteral("geht's"));
  // A combining accent stays with its letter.
  QCOMPARE(syllabifier_->Hyphenate(QStringLiteral("Ca\u0301fe")), QStringLiteral("Ca\u0301-fe"));
  QCOMPARE(syllabifier_->Hyphenate(QStringLiteral("Rose\u0301")), QStringLiteral("Ro-se\u0301"));
  // Words far longer than any German word are still split, not refused.
  const QString longWord = QStringLiteral("Banane").repeated(200);
  // Three syllables 200 times make 600, and 600 syllables have 599 breaks between them.
  QCOMPARE(syllabifier_->Hyphenate(longWord).count(u'-'), 599);
}

// Each row gives the teacher's list and the result wanted with it; the word to split need not be
// in the list itself, as the compounds and endings show.
void SyllabifierTest::teachersListWins_data() {
  QTest::addColumn<QStringList>("list");
  QTest::addColumn<QString>("expected");
  QTest::newRow("word as the list has it") << QStringList{"Kas-ta-nie"} << "Kas-ta-nie";
  QTest::newRow("other case of a listed word") << QStringList{"Kas-ta-nie"} << "kas-ta-nie";
  QTest::newRow("compound of listed words")
      << QStringList{"Kas-ta-nie", "Baum"} << "Kas-ta-nie-baum";
  QTest::newRow("listed word and a linking s") << QStringList{"Ge-burt", "Tag"} << "Ge-burts-tag";
  QTest::newRow("listed word and plural n") << QStringList{"Ba-na-ne"} << "Ba-na-nen";
  QTest::newRow("listed part and an unknown part")
      << QStringList{"Kas-ta-nie"} << "Kas-ta-nie-holz";
  QTest::newRow("short listed word inside another is no part") << QStringList{"Rat"} << "Rat-te";
}

void SyllabifierTest::teachersListWins() {
  QFETCH(QStringList, list);
  QFETCH(QString, expected);
  // A Syllabifier of its own, since words taught to the shared one would still count in the tests
  // that follow.
  Syllabifier s;
  KnownWords known;
  known.AddAll(list);
  s.SetKnownWords(std::move(known));
  QCOMPARE(s.Hyphenate(Unbroken(expected)), expected);
}

// An entry without breaks is taken as knowledge only if it has one syllable. Otherwise "Banane",
// typed without hyphens, would teach that the word must not be split.
void SyllabifierTest::unsplitEntriesOfSeveralSyllablesTeachNothing() {
  KnownWords known;
  known.AddAll(QStringList{"Banane", "Haus", "", "Ba na", "12"});
  QCOMPARE(known.size(), 1);  // "Haus" alone: one syllable, written without breaks
  Syllabifier s;
  s.SetKnownWords(std::move(known));
  // The dropped entry leaves the word to the usual splitting.
  QCOMPARE(s.Hyphenate(QStringLiteral("Banane")), QStringLiteral("Ba-na-ne"));
  WordList list;
  list.Insert(QStringLiteral("Zie-ge"));
  KnownWords fromList;
  fromList.AddAll(list);
  // Words also arrive straight from a WordList; "Zie-ge" has its break and therefore counts.
  QCOMPARE(fromList.size(), 1);
}

void SyllabifierTest::rulesAloneWithoutPatterns_data() {
  QTest::addColumn<QString>("expected");
  QTest::newRow("open syllables") << "Ba-na-ne";
  QTest::newRow("double consonant") << "Mut-ter";
  QTest::newRow("ck") << "Zu-cker";
  QTest::newRow("sch") << "Fla-sche";
  QTest::newRow("st") << "Fens-ter";
  QTest::newRow("lone vowel") << "O-fen";
  QTest::newRow("hiatus") << "Ra-di-o";
  QTest::newRow("diphthong") << "Ei-mer";
}

void SyllabifierTest::rulesAloneWithoutPatterns() {
  QFETCH(QString, expected);
  // The null path gives a Syllabifier without patterns, which the next line confirms. The braces
  // matter: with round brackets this would declare a function.
  Syllabifier s{QString()};
  QVERIFY(!s.hasPatterns());
  QCOMPARE(s.Hyphenate(Unbroken(expected)), expected);
}

// Splits the whole table, prints the rate of each class and the words that went wrong, and fails
// below 95 percent. The limit is compared in whole numbers: of 500 rows 475 right would pass
// (47500 against 47500) and 474 would not.
void SyllabifierTest::referenceTable() {
  const QList<Reference> rows = ReadReference();
  // An unreadable table gives no rows, and 0 >= 0 would then pass the limit at the end.
  QVERIFY(rows.size() > 400);
  QMap<QString, QPair<int, int>> byClass;  // right, all
  int right = 0;
  QStringList wrong;
  for (const Reference& r : rows) {
    const QString got = syllabifier_->Hyphenate(Unbroken(r.word));
    // The first word of a class creates its pair with both counts at 0.
    auto& c = byClass[r.ruleClass];
    ++c.second;
    if (got == r.word) {
      ++c.first;
      ++right;
    } else {
      // One arg call with three texts fills the places in a single pass, so a percent sign inside
      // a text is not taken for a place.
      wrong << QStringLiteral("%1: %2 (expected %3)").arg(r.ruleClass, got, r.word);
    }
  }
  for (auto it = byClass.cbegin(); it != byClass.cend(); ++it) {
    qInfo("%-14s %3d/%3d  %5.1f %%", qPrintable(it.key()), it->first, it->second,
          100.0 * it->first / it->second);
  }
  qInfo("%-14s %3d/%3d  %5.1f %%", "all", right, int(rows.size()), 100.0 * right / rows.size());
  for (const QString& w : wrong) qInfo("%s", qPrintable(w));
  // For comparison: the rules alone, as when the patterns are not installed.
  Syllabifier rulesOnly{QString()};
  int rulesRight = 0;
  // Each comparison adds 1 or 0. This rate is only printed; no limit hangs on it.
  for (const Reference& r : rows) rulesRight += rulesOnly.Hyphenate(Unbroken(r.word)) == r.word;
  qInfo("%-14s %3d/%3d  %5.1f %%", "rules alone", rulesRight, int(rows.size()),
        100.0 * rulesRight / rows.size());
  // The rate the suggestions reached when this table was written; falling below is a regression.
  QVERIFY2(right * 100 >= rows.size() * 95, qPrintable(wrong.join(u'\n')));
}

// HyphenateAll must give the same results as single calls, in the same order. The reference words
// are doubled until there are at least 20000, enough to be worth sharing out: 450 words would
// become 28800 after six doublings.
void SyllabifierTest::allCoresAgreeWithOne() {
  QStringList words;
  for (const Reference& r : ReadReference()) words << Unbroken(r.word);
  while (words.size() < 20000) words += words;
  // Two entries that are not words, to show that they keep their places in the result as well.
  words << QStringLiteral("kein Wort") << QString();
  const QStringList together = syllabifier_->HyphenateAll(words);
  // Checked first, so that at(i) in the loop stays within the result.
  QCOMPARE(together.size(), words.size());
  for (qsizetype i = 0; i < words.size(); ++i) {
    QCOMPARE(together.at(i), syllabifier_->Hyphenate(words.at(i)));
  }
  // The range includes its start and excludes its end: 3 to 5 means entries 3 and 4, the same as
  // mid(3, 2). Equal bounds give an empty list.
  QCOMPARE(syllabifier_->HyphenateAll(words, 3, 5), together.mid(3, 2));
  QVERIFY(syllabifier_->HyphenateAll(words, 7, 7).isEmpty());
}

// The program's own 201 words were split by other hands than the rules above: a check that
// the rules were not only fitted to the table of this folder.
void SyllabifierTest::builtInWords() {
  QStringList words = BuiltInWords();
  // A word listed twice would otherwise count twice in the rate.
  words.removeDuplicates();
  int right = 0;
  QStringList wrong;
  for (const QString& w : words) {
    const QString got = syllabifier_->Hyphenate(Unbroken(w));
    if (got == w) {
      ++right;
    } else {
      wrong << QStringLiteral("%1 (expected %2)").arg(got, w);
    }
  }
  qInfo("built-in words %3d/%3d  %5.1f %%", right, int(words.size()), 100.0 * right / words.size());
  for (const QString& w : wrong) qInfo("%s", qPrintable(w));
  // With 200 different words, at least 194 must come out right.
  QVERIFY2(right * 100 >= words.size() * 97, qPrintable(wrong.join(u'\n')));
}

QTEST_GUILESS_MAIN(SyllabifierTest)
#include "test_syllabifier.moc"
