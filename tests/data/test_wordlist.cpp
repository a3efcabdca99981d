// The word list: built-in words, loading and saving TBXSILBE.LST, editing, learning words and
// their statistics.
#include <QtTest>
#include <algorithm>
#include <set>
#include <utility>

#include "data/collation.h"
#include "data/fontlist.h"
#include "data/random.h"
#include "data/wordlist.h"
#include "support/datasupport.h"

using namespace tbx;

namespace {

// Sorts its own copy, so the caller's list keeps its order.
QStringList Sorted(QStringList list) {
  SortGerman(&list);
  return list;
}

// Words that share long beginnings, differ in case, marks and hyphens only, or repeat: every tie
// the order has to settle, in numbers large enough to be loaded in parallel parts.
QStringList TieHeavyWords(int count) {
  const QStringList stems{"Kraft-fahr-zeug", "kraft-fahr", "Haus-tür", "Haus-tu-er",
                          "Häus-chen",       "haus",       "Maß-band", "Mass-band",
                          "Ma-ße",           "Strau-ße",   "Stra-ße",  "e-ben",
                          "Ä-pfel",          "Ap-fel",     "Öl"};
  const QStringList tails{"", "-lein", "s", "-e", "-ä", "-a", "ß", "-SS", "-zeu-ge"};
  // The fixed seed makes calls with the same count return the same words.
  // roomMadeBesideTheListIsTakenOver relies on this when it fills two lists by separate calls and
  // compares them.
  Random random(12);
  QStringList words;
  for (int i = 0; i < count; ++i) {
    QString w = stems.at(random.Index(int(stems.size())));
    // Index(3) gives 0, 1 or 2, so a word is a bare stem or a stem with one or two tails. About
    // one word in fifty also gets a number.
    for (int k = random.Index(3); k > 0; --k) w += tails.at(random.Index(int(tails.size())));
    if (random.Index(50) == 0) w += QString::number(random.Index(100));
    words.append(w);
  }
  return words;
}

// Compounds, inflected and prefixed forms as German lists have them: most words share their
// first twelve key bytes with another, many are the same word in another case or repeated.
QList<QByteArray> GermanShapedWords(int count) {
  const QList<QByteArray> stems{"Haus",
                                "T\xFCr",
                                "Ma\xDF",
                                "Stra-\xDF"
                                "e",
                                "B\xE4-cker",
                                "Ap-fel",
                                "\xD6l",
                                "Kraft",
                                "Fahr",
                                "Zeug",
                                "Schiff",
                                "Fahrt",
                                "Ge-sell",
                                "schaft",
                                "Ver-si",
                                "che-rung",
                                "Haft",
                                "Pflicht",
                                "Bau",
                                "Stel-le",
                                "Ar-beit",
                                "Schu-le",
                                "Mus-ter",
                                "M\xFC-ller"};
  const QList<QByteArray> ends{"", "", "-en", "-e", "s", "-er", "-ung", "-chen", "-\xE4r", "-ss"};
  const QList<QByteArray> prefixes{"", "", "", "ver-", "be-", "auf-", "\xFC-ber-", "Ge-"};
  Random random(31);
  QList<QByteArray> words;
  while (words.size() < count) {
    QByteArray w = prefixes.at(random.Index(int(prefixes.size())));
    for (int k = 1 + random.Index(3); k > 0; --k) {
      if (!w.isEmpty() && !w.endsWith('-')) w += '-';
      w += stems.at(random.Index(int(stems.size())));
    }
    w += ends.at(random.Index(int(ends.size())));
    // Nouns and verbs of one spelling, and a few shouted.
    const int shape = random.Index(8);
    if (shape == 0) w = w.toLower();
    if (shape == 1) w = w.toUpper();
    words.append(w);
    // Forms of the word just made, as lists keep them side by side.
    if (random.Index(3) == 0) words.append(w + "-en");
  }
  return words;
}

// Builds the expected statistics text, in which CR breaks the lines. Each arg() fills the lowest
// marker left, so the numbers must be passed in the order of the markers.
QString Stats(int n, int capital, int small, int consonant, int vowel) {
  return QStringLiteral(
             " %1 Wörter insgesamt:     \r\r %2 mit großem Anfang,\r"
             " %3 mit kleinem Anfang;\r\r %4 mit Mitlautanfang,\r"
             " %5 mit Selbstlautanfang;\r\r")
      .arg(n)
      .arg(capital)
      .arg(small)
      .arg(consonant)
      .arg(vowel);
}

}  // namespace

class WordListTest : public QObject {
  Q_OBJECT
 private slots:
  void builtInListIsAsListed();
  void loadsFile_data();
  void loadsFile();
  void bigFileLoadsAsSortedOneByOne_data();
  void bigFileLoadsAsSortedOneByOne();
  void longSharedBeginningsKeepTheOrderOfWholeKeys();
  void unorderedFileLoadsInTheOrderOfWholeKeys_data();
  void unorderedFileLoadsInTheOrderOfWholeKeys();
  void unusableFileGivesBuiltInListAndWritesNothing_data();
  void unusableFileGivesBuiltInListAndWritesNothing();
  void saveWritesSortedCrLfAndRoundTrips();
  void failedSaveHasReasonAndKeepsFile();
  void editingKeepsSortedOrder();
  void filePiecesAreTheFileBytes_data();
  void filePiecesAreTheFileBytes();
  void roomMadeBesideTheListIsTakenOver();
  void insertRefusesTextOutsideCodePage();
  void indexOfFindsExactSpelling();
  void learningWords_data();
  void learningWords();
  void learningWordsOfBuiltInList();
  void statistics_data();
  void statistics();
  void repairMessage();
};

// Pins the built-in words by their counts instead of a second copy of the list; an added, lost or
// misspelt entry is likely to change one of the numbers.
void WordListTest::builtInListIsAsListed() {
  const QStringList& w = BuiltInWords();
  QCOMPARE(w.size(), 204);
  QCOMPARE(w.first(), QStringLiteral("a-ber"));
  QCOMPARE(w.at(7), QStringLiteral("Ba-by"));
  QCOMPARE(w.last(), QStringLiteral("Zun-ge"));
  // 204 entries but 201 different ones: the three words counted next are in the list twice, and
  // the repeats belong to it.
  QCOMPARE(QSet<QString>(w.begin(), w.end()).size(), 201);
  QCOMPARE(w.count("In-sel-strand"), 2);
  QCOMPARE(w.count("Kuh-stall"), 2);
  QCOMPARE(w.count("Vul-kan"), 2);
  int capital = 0, vowel = 0, shortest = 100, longest = 0;
  std::map<int, int> syllables;
  QString initials;
  for (const QString& e : w) {
    if (e.at(0).isUpper()) ++capital;
    if (QStringLiteral("AEIOUaeiou").contains(e.at(0))) ++vowel;
    // Hyphens separate syllables, so there is one syllable more than hyphens:
    // "Kraft-fahr-zeug-steu-er" has 4 hyphens and counts as 5.
    ++syllables[int(e.count('-')) + 1];
    const int letters = int(e.size() - e.count('-'));
    shortest = std::min(shortest, letters);
    longest = std::max(longest, letters);
    const QChar initial = e.at(0).toUpper();
    // A letter is added only when it differs from the last one added. The result A to Z therefore
    // shows that the entries are grouped by first letter, in the order of the alphabet, and that
    // no letter is without a word.
    if (!initials.endsWith(initial)) initials += initial;
  }
  QCOMPARE(initials, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  QCOMPARE(capital, 120);
  QCOMPARE(vowel, 39);
  // 119 + 37 + 25 + 23 = 204, so no entry has a single syllable or more than five.
  QCOMPARE(syllables, (std::map<int, int>{{2, 119}, {3, 37}, {4, 25}, {5, 23}}));
  QCOMPARE(shortest, 3);
  QCOMPARE(longest, 19);
  QVERIFY(w.contains("Kraft-fahr-zeug-steu-er"));
  QVERIFY(w.contains("qua-li-täts-be-wusst"));
  QVERIFY(w.contains("Groß-bri-tan-ni-en"));
}

void WordListTest::loadsFile_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QStringList>("words");
  QTest::newRow("sorted on loading")
      << QByteArray("Zie-ge\r\nAu-to\r\n") << QStringList{"Au-to", "Zie-ge"};
  QTest::newRow("empty file is an empty list") << QByteArray() << QStringList{};
  QTest::newRow("lf only") << QByteArray("Zie-ge\nAu-to\n") << QStringList{"Au-to", "Zie-ge"};
  QTest::newRow("no final line end")
      << QByteArray("Zie-ge\r\nAu-to") << QStringList{"Au-to", "Zie-ge"};
  QTest::newRow("duplicates kept") << QByteArray("Vul-kan\r\nAu-to\r\nVul-kan\r\n")
                                   << QStringList{"Au-to", "Vul-kan", "Vul-kan"};
  QTest::newRow("umlauts from cp1252") << QByteArray("z\xE4h-len\r\nZie-ge\r\nZa-ge\r\n")
                                       << QStringList{"Za-ge", "zäh-len", "Zie-ge"};
  // Split as every other file of the program is (see the text file tests).
  QTest::newRow("cr closing the file")
      << QByteArray("Zie-ge\r\nAu-to\r") << QStringList{"Au-to", "Zie-ge"};
  QTest::newRow("cr inside a line kept, one before lf dropped")
      << QByteArray("Zug\r\na\rb\r\r\n") << QStringList{"a\rb\r", "Zug"};
  QTest::newRow("blank line kept") << QByteArray("b\r\n\r\na\n") << QStringList{"", "a", "b"};
}

void WordListTest::loadsFile() {
  QFETCH(QByteArray, bytes);
  QFETCH(QStringList, words);
  test::WorkDir dir;
  dir.Write("TBXSILBE.LST", bytes);
  WordList list;
  // An entry from before the load, which must be gone afterwards: loading replaces the list and
  // does not add to it.
  list.Insert("alt");
  const WordListLoad r = LoadWordList(dir.path() + "/TBXSILBE.LST", &list);
  QVERIFY(r.ok);
  QCOMPARE(list.ToStringList(), words);
  // Sorting happens in memory only; the file keeps its order and line ends until a save.
  QCOMPARE(dir.Read("TBXSILBE.LST"), bytes);
}

void WordListTest::bigFileLoadsAsSortedOneByOne_data() {
  QTest::addColumn<int>("layout");
  QTest::newRow("file in random order") << 0;
  QTest::newRow("file in German order") << 1;
  // Each half in order, so that the parts the load is split into are in order by themselves.
  QTest::newRow("file in German order twice over") << 2;
}

void WordListTest::bigFileLoadsAsSortedOneByOne() {
  // Big enough that the load is split into parts: the parts' seams must not show in the order.
  QFETCH(int, layout);
  QStringList words = TieHeavyWords(150000);
  if (layout == 1) words = Sorted(words);
  // Gives 300000 words, each at least twice. Equal words then come from both halves, so merging
  // has to settle ties across the seam.
  if (layout == 2) words = Sorted(words) + Sorted(words);  // split in an even number of parts
  const QStringList expected = Sorted(words);
  QByteArray bytes;
  for (int i = 0; i < words.size(); ++i) {
    // Each line is made with CR LF at its end, which the cuts by two bytes below rely on.
    bytes += test::Cp1252Lines({words.at(i)});
    // Both halves byte for byte the same in the last layout, so that the middle is a seam.
    if (layout != 2 && i % 7 == 0) {
      bytes.chop(2);  // LF-only ends among CR LF ones
      bytes += '\n';
    }
  }
  // The last index, 149999, is no multiple of 7, so the last line still ends in CR LF and just
  // these two bytes go. After a bare LF the cut would take a letter as well.
  if (layout != 2) bytes.chop(2);  // and no final line end
  test::WorkDir dir;
  dir.Write("TBXSILBE.LST", bytes);
  WordList list;
  QVERIFY(LoadWordList(dir.path() + "/TBXSILBE.LST", &list).ok);
  QCOMPARE(list.size(), int(expected.size()));
  for (int i = 0; i < list.size(); ++i) {
    // Compared by hand so that a failure names the row and both words.
    if (list.at(i) != expected.at(i))
      QFAIL(qPrintable(
          QStringLiteral("row %1: %2, expected %3").arg(i).arg(list.at(i), expected.at(i))));
    // The mask must belong to the entry now in this row, so it has to move along when the entries
    // are sorted.
    QCOMPARE(list.maskAt(i), LetterMask(expected.at(i)));
  }
  // What is read back is what was there, in list order.
  QCOMPARE(list.ToFileBytes(), test::Cp1252Lines(expected));
}

void WordListTest::longSharedBeginningsKeepTheOrderOfWholeKeys() {
  // German lists share long beginnings: compounds on one head that differ only after dozens of
  // key bytes, in marks alone, in case alone, or not at all. The order is the whole keys' and,
  // among equal keys, the file's.
  const QStringList heads{"Kraft-fahr-zeug-haft-pflicht-ver-si-che-rungs-",
                          "kraft-fahr-zeug-haft-pflicht-ver-si-che-rungs-",
                          "Kraft-fahr-zeug-haft-pflicht-ver-sì-che-rungs-",
                          "Haus-tür-",
                          "Haus-tur-",
                          "Do-nau-dampf-schiff-fahrts-ge-sell-schafts-ka-pi-tä-ne-"};
  const QStringList tails{"",       "bei-trag", "bei-trä-ge", "Bei-trag", "bei-trag-s",
                          "schein", "schein-ß", "schein-ss",  "-ä",       "-a"};
  Random random(7);
  QStringList words;
  for (int i = 0; i < 120000; ++i) {
    QString w;
    for (int k = 1 + random.Index(3); k > 0; --k) w += heads.at(random.Index(int(heads.size())));
    w += tails.at(random.Index(int(tails.size())));
    words.append(w);
  }
  QByteArray bytes = test::Cp1252Lines(words);
  // The reference: every whole key made once, sorted stably.
  std::vector<std::pair<QByteArray, int>> keyed;
  for (int i = 0; i < words.size(); ++i) keyed.emplace_back(GermanSortKey(words.at(i)), i);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList expected;
  for (const auto& [key, i] : keyed) expected.append(words.at(i));
  test::WorkDir dir;
  dir.Write("TBXSILBE.LST", bytes);
  WordList list;
  QVERIFY(LoadWordList(dir.path() + "/TBXSILBE.LST", &list).ok);
  QCOMPARE(list.ToFileBytes(), test::Cp1252Lines(expected));
  // The same from lines handed over in that order.
  WordList assigned;
  assigned.Assign(words);
  QCOMPARE(assigned.ToFileBytes(), test::Cp1252Lines(expected));
}

void WordListTest::unorderedFileLoadsInTheOrderOfWholeKeys_data() {
  QTest::addColumn<QList<QByteArray>>("words");  // Windows-1252
  QTest::addColumn<int>("copies");               // of each word, shuffled among the others
  const QList<QByteArray> umlauts{"B\xE4r",    "Bar",     "bar",       "B\xE4-ren",
                                  "Bar-ren",   "b\xE4r",  "\xC4p-fel", "Ap-fel",
                                  "\xE4p-fel", "Ap-fels", "\xD6l",     "Ofen"};
  const QList<QByteArray> sharpS{"Ma\xDF",
                                 "Mass",
                                 "Mas-se",
                                 "Ma-\xDF"
                                 "e",
                                 "mas-se",
                                 "MASS",
                                 "\xDF",
                                 "ss",
                                 "\xDF-a",
                                 "Stra-\xDF"
                                 "e",
                                 "Stras-se"};
  const QList<QByteArray> cases{"Weg", "weg", "WEG", "wEg", "We-ge", "we-gen", "Wege"};
  const QList<QByteArray> hyphens{"Ab-bau",    "a-ber", "Abbau", "ab-bau",
                                  "A-b-b-a-u", "-",     "",      "--a"};
  const QByteArray head("Kraft-fahr-zeug-haft-pflicht-ver-si-che-rungs-");
  QList<QByteArray> longTies;
  for (const QByteArray& tail :
       {QByteArray("bei-trag"), QByteArray("bei-tr\xE4-ge"), QByteArray("Bei-trag"),
        QByteArray("bei-tr\xE0g"), QByteArray("bei-trag-\xDF"), QByteArray("bei-trag-ss"),
        QByteArray()})
    longTies << head + tail << (head + tail).toUpper() << head + head + tail;
  const QList<QByteArray> others{"3D-Druck", "3d",   "A&O",     "'s",    "\xE9-clair", "Eclair",
                                 "\xC6on",   "aeon", "\xFEorn", "\xB5m", "Zz",         "z\xFC-ge"};
  for (const auto& [name, words] :
       {std::pair{"umlauts with their base letters", umlauts}, std::pair{"sharp s as ss", sharpS},
        std::pair{"capitals ignored", cases}, std::pair{"hyphens ignored", hyphens},
        std::pair{"long beginnings differing late or in marks", longTies},
        std::pair{"digits, signs, accents, letters of two weights", others}}) {
    QTest::newRow(name) << words << 1;
    // Many times over, in parallel parts: long runs of equal keys must keep the file's order.
    QTest::newRow(qPrintable(QString::fromLatin1(name) + " in equal runs")) << words << 4000;
  }
  QTest::newRow("German-shaped list of 200000 words") << GermanShapedWords(200000) << 1;
}

void WordListTest::unorderedFileLoadsInTheOrderOfWholeKeys() {
  QFETCH(QList<QByteArray>, words);
  QFETCH(int, copies);
  Random random(21);
  QList<QByteArray> lines;
  for (int c = 0; c < copies; ++c) lines += words;
  for (qsizetype i = lines.size() - 1; i > 0; --i) lines.swapItemsAt(i, random.Index(int(i + 1)));
  // Out of order from the first two lines on, so that the load sorts.
  lines.prepend("a");
  lines.prepend("zz");
  // The reference: every whole key made once, sorted stably.
  std::vector<std::pair<QByteArray, qsizetype>> keyed;
  for (qsizetype i = 0; i < lines.size(); ++i)
    keyed.emplace_back(GermanSortKey(QByteArrayView(lines.at(i))), i);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QByteArray expected;
  for (const auto& [key, i] : keyed) expected += lines.at(i) + "\r\n";
  test::WorkDir dir;
  dir.Write("TBXSILBE.LST", lines.join("\r\n") + "\r\n");
  WordList list;
  QVERIFY(LoadWordList(dir.path() + "/TBXSILBE.LST", &list).ok);
  QCOMPARE(list.ToFileBytes(), expected);
  for (int i = 0; i < list.size(); i += 97) QCOMPARE(list.maskAt(i), LetterMask(list.at(i)));
  // The same from lines handed over in memory.
  std::vector<QByteArrayView> views(lines.begin(), lines.end());
  WordList assigned;
  assigned.AssignLines(views);
  QCOMPARE(assigned.ToFileBytes(), expected);
}

void WordListTest::unusableFileGivesBuiltInListAndWritesNothing_data() {
  QTest::addColumn<QByteArray>("bytes");  // written as the file unless null
  QTest::addColumn<bool>("folder");
  QTest::newRow("missing file") << QByteArray() << false;
  QTest::newRow("directory in place of the file") << QByteArray() << true;
  // The 20 bytes are 7 and 8 for the good lines and 5 for the last one, whose NUL would end the
  // literal early without a given length.
  QTest::newRow("nul byte after good lines")
      << QByteArray("Au-to\r\nZie-ge\r\nx\0y\r\n", 20) << false;
  QTest::newRow("5 MB line after good lines")
      << "Au-to\r\n" + QByteArray(5 * 1024 * 1024, 'a') << false;
  // Files big enough to be read in parts: the fault sits in the last of them.
  const QByteArray big = QByteArray("Ba-na-ne\r\n").repeated(200000);
  // The good part is 200000 lines of 10 bytes, about 2 MB, so many good words have been read by
  // the time the fault is found; none of them may reach the list.
  QTest::newRow("nul byte at the end of a big file") << big + QByteArray("x\0y", 3) << false;
  QTest::newRow("long line at the end of a big file")
      << big + QByteArray(kMaxLineLength + 1, 'a') + "\r\n"
      << false;
  // Out of order from its first lines on: sorted before its entries are made.
  const QByteArray shuffled = QByteArray("Zug\r\nAu-to\r\n").repeated(100000);
  QTest::newRow("long line at the end of a big file out of order")
      << shuffled + QByteArray(kMaxLineLength + 1, 'a') + "\r\n"
      << false;
}

void WordListTest::unusableFileGivesBuiltInListAndWritesNothing() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, folder);
  test::WorkDir dir;
  if (folder) QVERIFY(QDir(dir.path()).mkdir("TBXSILBE.LST"));
  if (!bytes.isNull()) dir.Write("TBXSILBE.LST", bytes);
  WordList list;
  list.Insert("alt");
  const WordListLoad r = LoadWordList(dir.path() + "/TBXSILBE.LST", &list);
  QVERIFY(!r.ok);
  QVERIFY(!r.reason.isEmpty());
  // Never a mixture: exactly the built-in entries, sorted.
  QCOMPARE(list.ToStringList(), Sorted(BuiltInWords()));
  // The entry from before must be gone after a failed load too.
  QCOMPARE(list.IndexOf("alt"), -1);
  // The load itself repairs nothing on disk: a folder stays a folder, a missing file stays
  // missing, and a broken file keeps its bytes.
  if (folder) {
    QVERIFY(QFileInfo(dir.path() + "/TBXSILBE.LST").isDir());
  } else if (bytes.isNull()) {
    QVERIFY(!dir.Exists("TBXSILBE.LST"));
  } else {
    QCOMPARE(dir.Read("TBXSILBE.LST"), bytes);
  }
}

void WordListTest::saveWritesSortedCrLfAndRoundTrips() {
  test::WorkDir dir;
  WordList list;
  for (const QString& w : {"Zie-ge", "äh-nlich", "Au-to", "Groß-bri-tan-ni-en"}) list.Insert(w);
  QVERIFY(SaveWordList(dir.path() + "/TBXSILBE.LST", list).ok);
  // "ä" sorts as "a", so "ah" comes before "au", although the byte E4 is higher than that of any
  // plain letter.
  QCOMPARE(dir.Read("TBXSILBE.LST"),
           QByteArray("\xE4h-nlich\r\nAu-to\r\nGro\xDF-bri-tan-ni-en\r\nZie-ge\r\n"));
  WordList back;
  QVERIFY(LoadWordList(dir.path() + "/TBXSILBE.LST", &back).ok);
  QCOMPARE(back.ToStringList(), list.ToStringList());
  // An empty list is saved as zero bytes over the old content, and such a file loads as an empty
  // list again.
  WordList empty;
  QVERIFY(SaveWordList(dir.path() + "/TBXSILBE.LST", empty).ok);
  QCOMPARE(dir.Read("TBXSILBE.LST"), QByteArray());
}

void WordListTest::failedSaveHasReasonAndKeepsFile() {
  test::WorkDir dir;
  QVERIFY(QDir(dir.path()).mkdir("TBXSILBE.LST"));
  WordList list;
  list.Insert("Au-to");
  const WriteResult r = SaveWordList(dir.path() + "/TBXSILBE.LST", list);
  QVERIFY(!r.ok);
  QVERIFY(r.reason.contains("TBXSILBE.LST"));
  QVERIFY(QFileInfo(dir.path() + "/TBXSILBE.LST").isDir());

  // Entries that would make the file unreadable at the next start are refused, file kept.
  test::WorkDir other;
  other.Write("TBXSILBE.LST", "Au-to\r\n");
  for (const QString& bad :
       {QString(kMaxLineLength + 1, 'a'), QStringLiteral("a\nb"), QStringLiteral("a") + QChar(0)}) {
    WordList withBad;
    withBad.Insert("Au-to");
    // Insert takes these entries, as it turns down only text outside the code page; the save has
    // to stop them. Written out, the line feed would come back as two entries, and the NUL or the
    // long line would make the next load fall back to the built-in words.
    QVERIFY(withBad.Insert(bad) >= 0);
    const WriteResult refused = SaveWordList(other.path() + "/TBXSILBE.LST", withBad);
    QVERIFY(!refused.ok);
    QVERIFY2(refused.reason.startsWith("Die Datei TBXSILBE.LST wurde nicht gespeichert"),
             qPrintable(refused.reason));
    QCOMPARE(other.Read("TBXSILBE.LST"), QByteArray("Au-to\r\n"));
  }
}

void WordListTest::editingKeepsSortedOrder() {
  // Random inserts and removals against a plain list kept sorted the slow way; enough removals
  // to make the list reclaim the space of removed entries several times.
  Random random(7);
  WordList list;
  QStringList model;
  const QStringList syllables{"ba", "Be", "ä", "Ö", "ß", "qu", "-", "mo", "Sch", "ü", "x", "Ab"};
  for (int step = 0; step < 3000; ++step) {
    // Two draws in three insert and one removes, so the list grows by about one entry in three
    // steps, to roughly 1000 after 3000.
    if (model.isEmpty() || random.Index(3) > 0) {
      QString w;
      for (int k = random.Index(4) + 1; k > 0; --k) w += syllables.at(random.Index(12));
      const int at = list.Insert(w);
      // Looks for the place behind the entries that sort before the word or equal to it. Words
      // that tie therefore stay in the order they were inserted, and Insert must return this very
      // position.
      int expected = 0;
      while (expected < model.size() && GermanCompare(model.at(expected), w) <= 0) ++expected;
      QCOMPARE(at, expected);
      model.insert(expected, w);
    } else {
      const int i = random.Index(int(model.size()));
      list.RemoveAt(i);
      model.removeAt(i);
    }
    QCOMPARE(list.size(), model.size());
  }
  QCOMPARE(list.ToStringList(), model);
  // Removing most entries makes the list reclaim their space; what is left must be intact.
  const std::size_t before = list.MemoryBytes();
  while (model.size() > 10) {
    const int i = random.Index(int(model.size()));
    list.RemoveAt(i);
    model.removeAt(i);
  }
  QVERIFY(list.MemoryBytes() < before);
  QCOMPARE(list.ToStringList(), model);
  list.Insert("Zwi-schen-stand");
  model.insert(
      [&] {
        int at = 0;
        while (at < model.size() && GermanCompare(model.at(at), "Zwi-schen-stand") <= 0) ++at;
        return at;
      }(),
      "Zwi-schen-stand");
  QCOMPARE(list.ToStringList(), model);
  for (int i = 0; i < list.size(); ++i) QCOMPARE(list.maskAt(i), LetterMask(model.at(i)));
  // Loading the same words in their insertion order gives the same list.
  WordList assigned;
  // Assign builds the list in one go; it must come to the same order as the many single inserts.
  assigned.Assign(model);
  QCOMPARE(assigned.ToStringList(), model);
  QVERIFY(list.MemoryBytes() > 0);
  // Positions just outside the list, -1 and size(), are ignored by RemoveAt, and at() answers
  // size() with an empty string. Callers can thus pass "nothing selected" without harm to the
  // list.
  list.RemoveAt(-1);
  list.RemoveAt(list.size());
  QCOMPARE(list.size(), model.size());
  QCOMPARE(list.at(list.size()), QString());
  list.Clear();
  QVERIFY(list.isEmpty());
}

void WordListTest::filePiecesAreTheFileBytes_data() {
  QTest::addColumn<QByteArray>("file");  // loaded first; empty: the list starts empty
  QTest::addColumn<int>("edits");        // random inserts and removals after loading
  QTest::addColumn<bool>("adopt");       // the file bytes are taken over before the edits
  QTest::addColumn<int>("maxPieces");    // of the whole list after all; 0: any number
  QTest::addColumn<bool>("shrink");      // then all but ten removed: their space is reclaimed
  // The file is in list order with CR LF ends, so its bytes can be saved as they are, in one
  // piece. The rows with another order or with bare line ends set no limit on the pieces.
  QTest::newRow("sorted file") << QByteArray("Au-to\r\nBa-na-ne\r\nZie-ge\r\n") << 0 << false << 1
                               << false;
  QTest::newRow("other order") << QByteArray("Zie-ge\r\nAu-to\r\nBa-na-ne\r\n") << 0 << false << 0
                               << false;
  QTest::newRow("bare line ends, last line without")
      << QByteArray("Au-to\nBa-na-ne\nZie-ge") << 0 << false << 0 << false;
  QTest::newRow("bare line ends, edited")
      << QByteArray("Zie-ge\nAu-to\r\nBa-na-ne\nOb-st\r\nMaus") << 300 << false << 0 << false;
  // Empty entries sort before "Au-to", so this file too is in order and must come out as one
  // piece.
  QTest::newRow("empty lines") << QByteArray("\r\n\r\nAu-to\r\n") << 0 << false << 1 << false;
  QTest::newRow("edited") << QByteArray() << 600 << false << 0 << false;
  QTest::newRow("edited, space reclaimed") << QByteArray() << 3000 << false << 0 << true;
  // One insert: the part before, the new word, the part after.
  QTest::newRow("taken over, one insert")
      << QByteArray("Zie-ge\r\nAu-to\r\nBa-na-ne\r\n") << 1 << true << 3 << false;
  QTest::newRow("taken over, edited")
      << QByteArray("Zie-ge\nAu-to\nBa-na-ne\n") << 80 << true << 0 << false;
}

// AppendFilePieces describes the file as views on bytes held elsewhere, and ToFileBytes builds it
// as one array; the test holds one against the other. It does so after each edit, then for the
// whole list, for each way to split it in two, and once more after the bytes have been taken over.
void WordListTest::filePiecesAreTheFileBytes() {
  QFETCH(QByteArray, file);
  QFETCH(int, edits);
  QFETCH(bool, adopt);
  QFETCH(int, maxPieces);
  QFETCH(bool, shrink);
  test::WorkDir dir;
  WordList list;
  if (!file.isEmpty()) {
    dir.Write("TBXSILBE.LST", file);
    QVERIFY(LoadWordList(dir.path() + "/TBXSILBE.LST", &list).ok);
  }
  // The bytes handed over are made from the same list just before, so that they match its entries
  // in number and order.
  if (adopt) list.AdoptFileBytes(list.ToFileBytes());
  const auto joined = [](const std::vector<QByteArrayView>& pieces) {
    QByteArray out;
    for (const QByteArrayView p : pieces) out.append(p);
    return out;
  };
  // Every save asks for the pieces after the change before: they follow each edit.
  const auto piecesAreFile = [&] {
    // The pieces are fetched anew for each check: a view owns no bytes, and an edit may move or
    // free those it points to.
    std::vector<QByteArrayView> pieces;
    list.AppendFilePieces(0, list.size(), &pieces);
    return joined(pieces) == list.ToFileBytes();
  };
  Random random(3);
  const QStringList syllables{"ba", "Be", "ä", "ß", "-", "mo", "Sch"};
  for (int step = 0; step < edits; ++step) {
    if (list.isEmpty() || random.Index(3) > 0) {
      QString w;
      for (int k = random.Index(3) + 1; k > 0; --k) w += syllables.at(random.Index(7));
      list.Insert(w);
    } else {
      list.RemoveAt(random.Index(list.size()));
    }
    QVERIFY2(piecesAreFile(), qPrintable(QStringLiteral("after edit %1").arg(step)));
  }
  // Checked after each removal, since any of them may be the one that makes the list reclaim space
  // and move its bytes.
  while (shrink && list.size() > 10) {
    list.RemoveAt(random.Index(list.size()));
    QVERIFY(piecesAreFile());
  }
  const QByteArray expected = list.ToFileBytes();
  std::vector<QByteArrayView> whole;
  list.AppendFilePieces(0, list.size(), &whole);
  QCOMPARE(joined(whole), expected);
  if (maxPieces > 0)
    QVERIFY2(int(whole.size()) <= maxPieces, qPrintable(QString::number(whole.size())));
  // Split anywhere, the two parts make the file; out-of-range bounds are clamped.
  for (int at = 0; at <= list.size(); ++at) {
    std::vector<QByteArrayView> parts;
    list.AppendFilePieces(-1, at, &parts);
    list.AppendFilePieces(at, list.size() + 1, &parts);
    QCOMPARE(joined(parts), expected);
  }
  // The same words after the file bytes are taken over, in one piece.
  const QStringList words = list.ToStringList();
  list.AdoptFileBytes(list.ToFileBytes());
  QCOMPARE(list.ToStringList(), words);
  std::vector<QByteArrayView> adopted;
  list.AppendFilePieces(0, list.size(), &adopted);
  QCOMPARE(joined(adopted), expected);
  // At most one instead of exactly one, so that an empty list may give no piece.
  QVERIFY(adopted.size() <= 1);
}

void WordListTest::roomMadeBesideTheListIsTakenOver() {
  WordList list;
  list.Assign(TieHeavyWords(5000));
  list.AdoptFileBytes(list.ToFileBytes());  // exactly as big as it must be
  QVERIFY(!list.HasRoom(1, 10));
  // MakeRoom returns the new room as a value and TakeRoom puts it into the list. Between the two
  // HasRoom checks with the same arguments nothing else happens, so the change from false to true
  // is due to this step.
  list.TakeRoom(list.MakeRoom(1, 10));
  QVERIFY(list.HasRoom(1, 10));
  WordList plain;
  plain.Assign(TieHeavyWords(5000));
  // The plain list gets no room beforehand. Position, words and file bytes must still be the same,
  // because room is a matter of storage and not of content.
  QCOMPARE(list.Insert("Mit-te"), plain.Insert("Mit-te"));
  QCOMPARE(list.ToStringList(), plain.ToStringList());
  QCOMPARE(list.ToFileBytes(), plain.ToFileBytes());
  // The word together with the file content after it.
  WordList adopting;
  adopting.Assign(TieHeavyWords(5000));
  WordList expected;
  expected.Assign(TieHeavyWords(5000));
  const int at = expected.Insert("Zwi-schen");
  // The bytes passed along must already contain the new word. They come from a list that got the
  // word by a normal Insert, which also supplies the expected position.
  QCOMPARE(adopting.InsertWithFileBytes("Zwi-schen", expected.ToFileBytes()), at);
  QCOMPARE(adopting.ToStringList(), expected.ToStringList());
  std::vector<QByteArrayView> pieces;
  adopting.AppendFilePieces(0, adopting.size(), &pieces);
  // With a plain insert the new word may lie apart from its neighbours; here the bytes passed in
  // are the whole file, so there is one piece without a seam.
  QCOMPARE(pieces.size(), size_t(1));
  QCOMPARE(pieces.front(), QByteArrayView(expected.ToFileBytes()));
  for (int i = 0; i < expected.size(); ++i) QCOMPARE(adopting.maskAt(i), expected.maskAt(i));
}

void WordListTest::insertRefusesTextOutsideCodePage() {
  WordList list;
  list.Insert("Au-to");
  // -1 means that nothing was inserted, as "Ł" and "ź" have no byte in Windows-1252. A successful
  // Insert returns the position, counted from 0.
  QCOMPARE(list.Insert("Łódź"), -1);
  QCOMPARE(list.ToStringList(), QStringList{"Au-to"});
  QCOMPARE(list.IndexOf("Łódź"), -1);
}

void WordListTest::indexOfFindsExactSpelling() {
  WordList list;
  for (const QString& w : {"ab-c", "Abc", "ABC", "abd"}) list.Insert(w);
  // The first three entries differ only in case and hyphens and stand side by side at 0 to 2.
  // IndexOf has to tell them apart by exact spelling, so "abc" is not found although three entries
  // resemble it.
  QCOMPARE(list.IndexOf("ABC"), 2);
  QCOMPARE(list.IndexOf("ab-c"), 0);
  QCOMPARE(list.IndexOf("abc"), -1);
  QCOMPARE(list.IndexOf("abd"), 3);
  QCOMPARE(list.IndexOf(""), -1);
}

void WordListTest::learningWords_data() {
  QTest::addColumn<QStringList>("elements");
  QTest::addColumn<QStringList>("words");
  QTest::addColumn<QStringList>("learning");
  const QStringList three{"al-le", "Ba-by", "a-ber"};
  // "Ba-by" fails for its "y" and "a-ber" for its "r"; one letter that the elements lack is
  // enough.
  QTest::newRow("capital counts as small, missing letters fail")
      << QStringList{"a", "b", "e", "l"} << three << QStringList{"al-le"};
  QTest::newRow("no elements, no learning words") << QStringList{} << three << QStringList{};
  // The element "sch" allows "s", "c" and "h" one by one: "Hals" uses two of them, and "Lachs" has
  // them in another order.
  QTest::newRow("letter groups allow their letters anywhere")
      << QStringList{"sch", "a", "l"} << QStringList{"Hals", "Schal", "schal-l", "Lachs"}
      << QStringList{"Hals", "Lachs", "Schal", "schal-l"};
  QTest::newRow("capital umlaut as small umlaut")
      << QStringList{"ä", "p", "f", "e", "l"} << QStringList{"Äp-fel", "Ap-fel"}
      << QStringList{"Äp-fel"};
  // "é" does not stand for "e", so "Ca-fe" fails here, and "Ca1" fails for its digit.
  QTest::newRow("character outside the letters must be in the elements")
      << QStringList{"caf", "é"} << QStringList{"Ca-fé", "Ca-fe", "Ca1"} << QStringList{"Ca-fé"};
  QTest::newRow("character outside the letters without it")
      << QStringList{"caf", "e"} << QStringList{"Ca-fé", "Ca-fe"} << QStringList{"Ca-fe"};
  // Capitals are made small in the words but not in the elements, so the element "A" allows
  // neither "A" nor "a".
  QTest::newRow("elements are matched exactly")
      << QStringList{"A", "U", "T", "O"} << QStringList{"Au-to", "AUTO"} << QStringList{};
  // A hyphen needs no element, so entries without a letter have nothing that could be missing.
  QTest::newRow("entries without letters pass")
      << QStringList{} << QStringList{"-", "", "a"} << QStringList{"-", ""};
}

void WordListTest::learningWords() {
  QFETCH(QStringList, elements);
  QFETCH(QStringList, words);
  QFETCH(QStringList, learning);
  WordList list;
  list.Assign(words);
  // Gets the address of the list, so it is declared after it and destroyed before it.
  LearningWords lw(&list);
  // A first run with other elements, whose result must not show after the second: deriving starts
  // afresh.
  DeriveLearningWords({"x"}, &lw);
  DeriveLearningWords(elements, &lw);
  QCOMPARE(lw.ToStringList(), learning);
  // A learning word is tied to its entry by index, so the entry at that index must be the same
  // word.
  for (int i = 0; i < lw.size(); ++i) QCOMPARE(list.at(lw.wordIndex(i)), lw.at(i));
}

void WordListTest::learningWordsOfBuiltInList() {
  WordList list;
  list.Assign(BuiltInWords());
  LearningWords lw(&list);
  DeriveLearningWords(QStringList{"a", "u", "t", "o"}, &lw);
  QCOMPARE(lw.ToStringList(), (QStringList{"Au-to"}));
  // The whole alphabet with umlauts, where "q" is covered only through "qu". No word may be
  // filtered out.
  DeriveLearningWords(
      QStringList{"a", "b",  "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
                  "p", "qu", "r", "s", "t", "u", "v", "w", "x", "y", "z", "ä", "ö", "ü", "ß"},
      &lw);
  QCOMPARE(lw.size(), 204);
  // Both pairs add up to the total: 120 + 84 by case and 165 + 39 by first sound. The 120 and the
  // 39 are also what builtInListIsAsListed counts by itself.
  QCOMPARE(LearningWordStatisticsText(lw), Stats(204, 120, 84, 165, 39));
}

void WordListTest::statistics_data() {
  QTest::addColumn<QStringList>("words");
  QTest::addColumn<QString>("text");
  QTest::newRow("empty list") << QStringList{} << Stats(0, 0, 0, 0, 0);
  // "Au-to" and "Ba-by" begin with a capital, "Au-to" and "al-le" with a vowel.
  QTest::newRow("three words") << QStringList{"Au-to", "Ba-by", "al-le"} << Stats(3, 2, 1, 1, 2);
  QTest::newRow("capital umlaut") << QStringList{"Äp-fel"} << Stats(1, 1, 0, 0, 1);
  // "ß" and "1" have no case, so each word counts as capital and as small, giving 2 and 2 for two
  // words. Both count as consonant starts.
  QTest::newRow("no case counts twice") << QStringList{"ßa", "1a"} << Stats(2, 2, 2, 2, 0);
}

void WordListTest::statistics() {
  QFETCH(QStringList, words);
  QFETCH(QString, text);
  WordList list;
  list.Assign(words);
  LearningWords lw(&list);
  // The elements cover the letters of all rows, so that the statistics see each word; the next
  // line checks this.
  DeriveLearningWords({"a", "ä", "b", "e", "l", "p", "f", "ß", "1", "u", "t", "o", "y"}, &lw);
  QCOMPARE(lw.size(), words.size());
  QCOMPARE(LearningWordStatisticsText(lw), text);
}

void WordListTest::repairMessage() {
  QCOMPARE(WordListRepairMessage(),
           QStringLiteral("Die Wörterliste enthielt einen\rFehler und wurde neu erstellt.\r\r"));
}

QTEST_GUILESS_MAIN(WordListTest)
#include "test_wordlist.moc"
