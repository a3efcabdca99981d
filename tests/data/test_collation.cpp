// German order of the sorted lists and the simple case mapping.
#include <QCollator>
#include <QtTest>
#include <algorithm>

#include "data/collation.h"
#include "data/fontlist.h"
#include "data/keycode.h"
#include "data/wordlist.h"

using namespace tbx;

namespace {

// German ordering is checked from several sides: single pairs with a known result, whole lists
// against Qt's own collator, and random texts against their sort keys. The keys tie these
// together, since direct comparison and shortened keys must agree with the full key. Texts come
// both as QString and as code page bytes, and both forms must give the same key. The simple case
// mapping is checked apart from the order.
int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// The yardstick for SortGerman. Case and punctuation are ignored, so many words compare equal, and
// a stable sort keeps those in list order. Without that the whole-list comparison could fail on
// ties.
QStringList SortedByQt(QStringList list) {
  QCollator c(QLocale(QLocale::German, QLocale::Germany));
  c.setCaseSensitivity(Qt::CaseInsensitive);
  c.setIgnorePunctuation(true);
  std::stable_sort(list.begin(), list.end(),
                   [&](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
  return list;
}

}  // namespace

class CollationTest : public QObject {
  Q_OBJECT
 private slots:
  void ordersAsGermanReaders_data();
  void ordersAsGermanReaders();
  void agreesWithQtCollator_data();
  void agreesWithQtCollator();
  void byteKeyEqualsTextKey();
  void directComparisonAndPrefixFollowTheKeys();
  void caseTiesKeepInsertionOrder();
  void foreignCharactersStillSort();
  void simpleCaseMappingKeepsLength();
  void shortCodeSortsAsTheKeys_data();
  void shortCodeSortsAsTheKeys();
};

void CollationTest::ordersAsGermanReaders_data() {
  QTest::addColumn<QString>("a");
  QTest::addColumn<QString>("b");
  QTest::addColumn<int>("sign");
  // Without hyphens and case this is "abbau" against "aber", decided by "b" before "e" at the
  // third letter.
  QTest::newRow("hyphens do not count") << "Ab-bau"
                                        << "a-ber" << -1;
  QTest::newRow("hyphen against none") << "Ab-bau"
                                       << "Abbau" << 0;
  QTest::newRow("case ignored") << "auto"
                                << "AUTO" << 0;
  QTest::newRow("umlaut with its base letter") << "Ärger"
                                               << "Bahn" << -1;
  QTest::newRow("umlaut after the plain letter") << "Apfel"
                                                 << "Äpfel" << -1;
  // The base letters come first: "apfel" is the beginning of "apfels" and so is smaller. The
  // umlaut counts only when the base letters are equal, as in the row above.
  QTest::newRow("umlaut only a second level") << "Äpfel"
                                              << "Apfels" << -1;
  QTest::newRow("o umlaut inside the o words") << "Ofen"
                                               << "Öl" << -1;
  QTest::newRow("u umlaut before a later u word") << "Übel"
                                                  << "Ufer" << -1;
  QTest::newRow("umlaut not after z") << "Zebra"
                                      << "übel" << 1;
  // "Maße" compares as "masse", which is the beginning of "massen".
  QTest::newRow("sharp s as ss") << "Maße"
                                 << "Massen" << -1;
  QTest::newRow("ss before sharp s") << "Masse"
                                     << "Maße" << -1;
  // "mass" against "mast" is settled at the fourth letter.
  QTest::newRow("sharp s after s") << "Maß"
                                   << "Mast" << -1;
  QTest::newRow("digits before letters") << "9"
                                         << "a" << -1;
  QTest::newRow("other characters before digits") << "!"
                                                  << "0" << -1;
  QTest::newRow("shorter first") << "Mull"
                                 << "Muller" << -1;
  QTest::newRow("accent with its base letter") << "Café"
                                               << "Cafes" << -1;
  QTest::newRow("empty first") << ""
                               << "a" << -1;
}

void CollationTest::ordersAsGermanReaders() {
  QFETCH(QString, a);
  QFETCH(QString, b);
  QFETCH(int, sign);
  QCOMPARE(Sign(GermanCompare(a, b)), sign);
  // Swapped arguments must give the opposite sign, and 0 must stay 0; sorting relies on this.
  QCOMPARE(Sign(GermanCompare(b, a)), -sign);
}

void CollationTest::agreesWithQtCollator_data() {
  QTest::addColumn<QStringList>("words");
  QTest::newRow("built-in words") << BuiltInWords();
  // "Mueller" and "Müller" stand side by side here to show that "ü" sorts as "u" and not as "ue".
  QTest::newRow("umlauts") << QStringList{
      "Zebra", "Öl",   "Ofen",  "Übel",   "Ufer",    "Äpfel", "Apfels", "Bahn",   "Ärger",
      "ölig",  "Ösen", "Masse", "Massen", "Maßband", "Mull",  "Müller", "Muller", "Mueller"};
}

void CollationTest::agreesWithQtCollator() {
  QFETCH(QStringList, words);
  QStringList ours = words;
  SortGerman(&ours);
  QCOMPARE(ours, SortedByQt(words));
}

void CollationTest::byteKeyEqualsTextKey() {
  QByteArray all;
  // NUL is left out; the other 255 byte values go into one text, so any byte treated differently
  // from its decoded character changes the key.
  for (int b = 1; b < 256; ++b) all.append(char(b));
  const QString text = DecodeCp1252(all);
  QCOMPARE(GermanSortKey(QByteArrayView(all)), GermanSortKey(text));
  QCOMPARE(GermanSortKey(QStringLiteral("Groß-bri-tan-ni-en")),
           GermanSortKey(QByteArrayView("Gro\xDF-bri-tan-ni-en")));
}

void CollationTest::caseTiesKeepInsertionOrder() {
  QStringList list{"abc", "ABC", "Ab-c", "aBc"};
  SortGerman(&list);
  QCOMPARE(list, (QStringList{"abc", "ABC", "Ab-c", "aBc"}));
  WordList words;
  // An inserted word goes behind the entries equal to it, and an exact repeat is kept as an entry
  // of its own.
  for (const QString& w : {"Kuh-stall", "kuh-stall", "KUH-STALL", "Kuh-stall"}) words.Insert(w);
  QCOMPARE(words.ToStringList(), (QStringList{"Kuh-stall", "kuh-stall", "KUH-STALL", "Kuh-stall"}));
}

// Only the empty text and "Arial" have a fixed place here. For characters outside the code page it
// is enough that they come after these, that none is lost and that a text equals itself.
void CollationTest::foreignCharactersStillSort() {
  QStringList list{"Łódź", "Lodz", "東京", "Arial", ""};
  SortGerman(&list);
  QCOMPARE(list.first(), QString());
  QCOMPARE(list.at(1), QStringLiteral("Arial"));
  QCOMPARE(list.size(), 5);
  QVERIFY(GermanCompare("Łódź", "Łódź") == 0);
}

void CollationTest::simpleCaseMappingKeepsLength() {
  // "ß" stays as it is: the full mapping to "SS" would make seven characters out of six and shift
  // positions in the word.
  QCOMPARE(ToUpperSimple("straße"), QStringLiteral("STRAßE"));
  QCOMPARE(ToUpperSimple("äöü-ÿ"), QStringLiteral("ÄÖÜ-Ÿ"));
  QCOMPARE(ToLowerSimple("ÄÖÜ GROSS"), QStringLiteral("äöü gross"));
  QCOMPARE(ToLowerSimple(QString()), QString());
}

// The full keys decide what is right: CompareGerman must give their order without building them,
// and a shortened key must equal the start of the full one.
void CollationTest::directComparisonAndPrefixFollowTheKeys() {
  // Texts from a small alphabet, so that pairs share long beginnings and differ in case,
  // hyphens, umlauts, "ß" against "ss" and length: every way two keys can compare.
  const QByteArray alphabet(
      "aAsS-\xE4\xC4\xDF\xE9"
      "e0",
      11);
  std::uint64_t state = 7;
  auto next = [&state](int n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The upper bits are used because the low bits of such a generator repeat after short periods.
    return int((state >> 33) % std::uint64_t(n));
  };
  auto text = [&] {
    QByteArray t;
    for (int k = next(24); k > 0; --k) t += alphabet.at(next(int(alphabet.size())));
    return t;
  };
  for (int i = 0; i < 20000; ++i) {
    const QByteArray a = text();
    // In one pair of three, b begins with the whole of a, so the comparison has to run to the end
    // of a before it can decide.
    const QByteArray b = i % 3 ? text() : a + text();
    const QByteArray ka = GermanSortKey(QByteArrayView(a));
    const QByteArray kb = GermanSortKey(QByteArrayView(b));
    const int expected = ka < kb ? -1 : (kb < ka ? 1 : 0);
    QCOMPARE(CompareGerman(a, b), expected);
    QCOMPARE(CompareGerman(b, a), -expected);
    // The larger limit equals the buffer size. The smaller one cuts many keys short, while a key
    // below the limit must come back whole with its own length.
    for (std::size_t limit : {std::size_t(3), std::size_t(16)}) {
      unsigned char prefix[16];
      const std::size_t len = WriteGermanSortKeyPrefix(a, prefix, limit);
      QCOMPARE(QByteArray(reinterpret_cast<const char*>(prefix), qsizetype(len)),
               ka.left(qsizetype(limit)));
    }
  }
}

// Words on which a short code could go wrong: ties in the first letters, marks alone, "ß" and
// "æ" (two weights each, also as the first letters), accents and other characters whose codes
// carry extra bits, one-letter and empty keys, and words far longer than the code.
QList<QByteArray> CodeTrickyWords() {
  QList<QByteArray> words{"",
                          "-",
                          "a",
                          "A",
                          "\xE4",
                          "\xC4",
                          "a-",
                          "ab",
                          "\xE4"
                          "b",
                          "Bar",
                          "B\xE4r",
                          "bar",
                          "Barren",
                          "Ma\xDF",
                          "Mass",
                          "Mas-se",
                          "Ma-\xDF"
                          "e",
                          "\xDF",
                          "\xDF"
                          "a",
                          "ssa",
                          "\xC6on",
                          "aeon",
                          "Ab-bau",
                          "a-ber",
                          "\xE9-clair",
                          "Eclair",
                          "\xE8"
                          "clair",
                          "3D-Druck",
                          "3d",
                          "A&O",
                          "'s",
                          "\xFEorn",
                          "\xB5m",
                          "zz",
                          "Z\xFC-ge"};
  const QByteArray head("Kraft-fahr-zeug-haft-pflicht-ver-si-che-rungs-");
  for (const QByteArray& tail :
       {QByteArray(""), QByteArray("bei-trag"), QByteArray("bei-tr\xE4-ge"), QByteArray("Bei-trag"),
        QByteArray("bei-tr\xE0g"), QByteArray("bei-trag-\xDF"), QByteArray("bei-trag-ss")}) {
    words.append(head + tail);
    words.append(head + head + tail);
  }
  return words;
}

void CollationTest::shortCodeSortsAsTheKeys_data() {
  QTest::addColumn<int>("counts");
  QTest::newRow("code from no counts") << 0;
  QTest::newRow("code from the words themselves") << 1;
  QTest::newRow("code from one word counted often") << 2;
}

void CollationTest::shortCodeSortsAsTheKeys() {
  // Any code must sort as the keys do: by the lead first, then by the bits, and where those
  // tie with a whole code, the keys are equal.
  QFETCH(int, counts);
  QList<QByteArray> words = CodeTrickyWords();
  const QList<QByteArray> tricky = words;
  const QByteArray alphabet(
      "aAsS-\xE4\xC4\xDF\xE9\xFE"
      "e0 ",
      13);
  std::uint64_t state = 11;
  auto next = [&state](int n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return int((state >> 33) % std::uint64_t(n));
  };
  for (int i = 0; i < 3000; ++i) {
    QByteArray t = i % 4 ? QByteArray() : tricky.at(next(int(tricky.size())));
    for (int k = next(40); k > 0; --k) t += alphabet.at(next(int(alphabet.size())));
    words.append(t);
  }
  KeyCode::Counts c;
  if (counts == 1)
    for (const QByteArray& w : words) KeyCode::Count(w, &c);
  if (counts == 2)
    for (int i = 0; i < 1000; ++i) KeyCode::Count("zzz\xFE", &c);
  const KeyCode code(c);
  auto check = [&code](const QByteArray& a, const QByteArray& b) {
    const int keys =
        Sign(GermanSortKey(QByteArrayView(a)).compare(GermanSortKey(QByteArrayView(b))));
    const KeyCode::Bits x = code.Encode(a);
    const KeyCode::Bits y = code.Encode(b);
    QCOMPARE(x.lead, KeyCode::Lead(a));
    if (x.lead != y.lead) {
      QCOMPARE(x.lead < y.lead ? -1 : 1, keys);
    } else if (x.high != y.high || x.low != y.low) {
      const bool less = x.high != y.high ? x.high < y.high : x.low < y.low;
      QCOMPARE(less ? -1 : 1, keys);
    } else {
      QCOMPARE(x.whole, y.whole);
      if (x.whole) QCOMPARE(keys, 0);
    }
  };
  for (const QByteArray& a : tricky) {
    for (const QByteArray& b : tricky) {
      check(a, b);
      if (QTest::currentTestFailed()) return;
    }
  }
  for (int i = 0; i < 30000; ++i) {
    const QByteArray& a = words.at(next(int(words.size())));
    const QByteArray& b = words.at(next(int(words.size())));
    check(a, b);
    check(a, a + b.left(next(3)));
    if (QTest::currentTestFailed()) return;
  }
}

QTEST_GUILESS_MAIN(CollationTest)
#include "test_collation.moc"
