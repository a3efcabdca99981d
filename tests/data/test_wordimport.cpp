// Word lists from files: encodings, words from lists and running text, duplicates, characters
// the list cannot store, and adding them all with one save.
#include <QDir>
#include <QtTest>

#include "data/wordimport.h"
#include "data/wordlist.h"
#include "support/datasupport.h"

using namespace tbx;

namespace {

// Puts the byte order mark first and then splits each UTF-16 unit by shifting, so the result does
// not depend on the byte order of the machine. "B", U+0042, becomes 42 00 in little endian and 00
// 42 in big endian.
QByteArray Utf16(const QString& text, bool littleEndian) {
  QByteArray out = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
  for (QChar c : text) {
    const char hi = char(c.unicode() >> 8);
    const char lo = char(c.unicode() & 0xFF);
    out.append(littleEndian ? lo : hi).append(littleEndian ? hi : lo);
  }
  return out;
}

}  // namespace

// The tests follow an import through its stages. DecodeImportBytes turns bytes into text or
// refuses them, ExtractWords cuts the text into words, SortImportWords holds these against the
// list, and AddWordsAndSave adds the words and writes the file.
class WordImportTest : public QObject {
  Q_OBJECT
 private slots:
  void detectsEncoding_data();
  void detectsEncoding();
  void refusesWhatIsNoText_data();
  void refusesWhatIsNoText();
  void readsFilesAndRefusesMissingOnes();
  void takesWordsFromListsAndText_data();
  void takesWordsFromListsAndText();
  void sortsNewDuplicateAndRefused();
  void addsAllWithOneSave();
  void failedSaveChangesNothing();
};

void WordImportTest::detectsEncoding_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<int>("encoding");
  // Each word has a letter outside ASCII. Plain ASCII has the same bytes in UTF-8 and
  // Windows-1252, so it could not tell the two apart.
  const QString text = QStringLiteral("Bär\r\nÖfen\r\nStraße\r\n");
  QTest::newRow("UTF-8") << text.toUtf8() << int(ImportText::Encoding::Utf8);
  QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8()
                                  << int(ImportText::Encoding::Utf8Bom);
  QTest::newRow("UTF-16 little endian") << Utf16(text, true) << int(ImportText::Encoding::Utf16LE);
  QTest::newRow("UTF-16 big endian") << Utf16(text, false) << int(ImportText::Encoding::Utf16BE);
  // Without a mark the bytes themselves must decide: E4 followed by "r", as in "Bär", is not valid
  // UTF-8.
  QTest::newRow("Windows-1252") << test::Cp1252Lines({"Bär", "Öfen", "Straße"})
                                << int(ImportText::Encoding::Windows1252);
}

void WordImportTest::detectsEncoding() {
  QFETCH(QByteArray, bytes);
  QFETCH(int, encoding);
  const ImportText t = DecodeImportBytes(bytes);
  QVERIFY2(t.ok, qPrintable(t.problem));
  QCOMPARE(int(t.encoding), encoding);
  QCOMPARE(ExtractWords(t.text), QStringList({"Bär", "Öfen", "Straße"}));
}

void WordImportTest::refusesWhatIsNoText_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20);
  // The length is counted by hand, 5 bytes for "Haus" and its line end and 6 for the rest, since
  // the literal would otherwise end at the NUL.
  QTest::newRow("NUL inside a word list") << QByteArray("Haus\nBa\0um\n", 11);
  QTest::newRow("control characters") << QByteArray("\x01\x02\x03\x04Haus\x05\x06");
  // Two bytes of mark leave five, which is two whole units and half of a third.
  QTest::newRow("UTF-16 with an odd byte") << QByteArray("\xFF\xFEH\0a\0u", 7);
  // The mark settles the encoding, so a bad byte after it is an error. There must be no second try
  // as Windows-1252, which would read "Tür".
  QTest::newRow("UTF-8 mark, then no UTF-8") << QByteArray("\xEF\xBB\xBFT\xFCr");
}

void WordImportTest::refusesWhatIsNoText() {
  QFETCH(QByteArray, bytes);
  const ImportText t = DecodeImportBytes(bytes);
  QVERIFY(!t.ok);
  QVERIFY(!t.problem.isEmpty());
  QVERIFY(t.problem.contains(QStringLiteral("nichts übernommen")));
  QVERIFY(t.text.isEmpty());
}

void WordImportTest::readsFilesAndRefusesMissingOnes() {
  test::WorkDir dir;
  dir.Write(QStringLiteral("leer.txt"), QByteArray());
  // The bare name finds the file only while the WorkDir's folder is the current directory.
  const ImportText empty = ReadImportFile(QStringLiteral("leer.txt"));
  // An empty file is good text without words, not a failure.
  QVERIFY(empty.ok);
  QVERIFY(ExtractWords(empty.text).isEmpty());
  const ImportText missing = ReadImportFile(QStringLiteral("fehlt.txt"));
  QVERIFY(!missing.ok);
  QVERIFY(missing.problem.contains(QStringLiteral("fehlt.txt")));
  QDir().mkdir(QStringLiteral("ordner"));
  QVERIFY(!ReadImportFile(QStringLiteral("ordner")).ok);
}

void WordImportTest::takesWordsFromListsAndText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("words");
  QTest::newRow("one a line") << "Banane\nZucker\n\nHaus\n"
                              << QStringList{"Banane", "Zucker", "Haus"};
  // Digits, quotes, the dash and other punctuation separate words, but an apostrophe between
  // letters does not, so "sagt's" stays whole.
  QTest::newRow("running text") << "Der Hund, 3 Katzen und 12 Mäuse: „Hallo!“ – sagt's."
                                << QStringList{"Der",   "Hund",  "Katzen", "und",
                                               "Mäuse", "Hallo", "sagt's"};
  QTest::newRow("inner hyphens kept, outer dropped")
      << "Baden-Württemberg -Anfang Ende- Ba-na-ne"
      << QStringList{"Baden-Württemberg", "Anfang", "Ende", "Ba-na-ne"};
  QTest::newRow("numbers split words") << "abc123def 4711" << QStringList{"abc", "def"};
  // Extracting does not look at the code page; such a word is refused later, by SortImportWords.
  QTest::newRow("letters outside the code page stay words")
      << "Łódź Straße" << QStringList{"Łódź", "Straße"};
  QTest::newRow("tabs and semicolons") << "Ofen;Tür\tTisch" << QStringList{"Ofen", "Tür", "Tisch"};
}

void WordImportTest::takesWordsFromListsAndText() {
  QFETCH(QString, text);
  QFETCH(QStringList, words);
  QCOMPARE(ExtractWords(text), words);
}

void WordImportTest::sortsNewDuplicateAndRefused() {
  WordList list;
  list.Assign({"Ba-na-ne", "Au-to"});
  const ImportWords r = SortImportWords(
      {"Banane", "auto", "Zucker", "Zucker", "Łódź", "Ba-na-ne", "Tür", "Zu-cker"}, list);
  // "auto" is new beside "Au-to": adding a word compares case as well.
  QCOMPARE(r.accepted, QStringList({"auto", "Zucker", "Tür"}));
  // "Banane" and "Ba-na-ne" match the list's entry once hyphens are left out, and the second
  // "Zucker" and "Zu-cker" match a word accepted earlier in the same run. With 3 accepted and 1
  // refused that makes all 8.
  QCOMPARE(r.duplicates, 4);
  QCOMPARE(r.refused.size(), 1);
  QCOMPARE(r.refused.front().word, QStringLiteral("Łódź"));
  // The first character that does not fit is reported; "ź" would not fit either.
  QCOMPARE(r.refused.front().character, QStringLiteral("Ł"));
  QCOMPARE(NameCharacter(QStringLiteral("Ł")), QStringLiteral("Ł (U+0141)"));
  // This character takes two QChars, but it has to be named by its one code point and not by the
  // halves.
  QCOMPARE(NameCharacter(QStringLiteral("\U0001F600")), QStringLiteral("\U0001F600 (U+1F600)"));
}

void WordImportTest::addsAllWithOneSave() {
  test::WorkDir dir;
  WordList list;
  list.Assign({"Zie-ge", "Au-to"});
  const BulkAddResult r =
      AddWordsAndSave({"Ba-na-ne", "Äp-fel", "au-to"}, QStringLiteral("TBXSILBE.LST"), &list);
  QVERIFY2(r.ok, qPrintable(r.reason));
  QCOMPARE(r.added, 3);
  // Sorted as the list sorts; a new word after an old one that sorts equal.
  const QStringList expected{"Äp-fel", "Au-to", "au-to", "Ba-na-ne", "Zie-ge"};
  QCOMPARE(list.ToStringList(), expected);
  // The file holds the whole list, the old words included, in the order the list has in memory.
  QCOMPARE(dir.Read(QStringLiteral("TBXSILBE.LST")), test::Cp1252Lines(expected));
}

void WordImportTest::failedSaveChangesNothing() {
  test::WorkDir dir;
  QDir().mkdir(QStringLiteral("TBXSILBE.LST"));  // a folder where the file should be
  WordList list;
  list.Assign({"Au-to"});
  const BulkAddResult r = AddWordsAndSave({"Ba-na-ne"}, QStringLiteral("TBXSILBE.LST"), &list);
  QVERIFY(!r.ok);
  QVERIFY(!r.reason.isEmpty());
  // The new word must not stay in memory after a failed save, or list and file would differ.
  QCOMPARE(list.ToStringList(), QStringList({"Au-to"}));
  // Words the file cannot hold are refused before anything is written.
  QVERIFY(!AddWordsAndSave({"Łódź"}, QStringLiteral("neu.LST"), &list).ok);
  QVERIFY(!dir.Exists(QStringLiteral("neu.LST")));
}

QTEST_GUILESS_MAIN(WordImportTest)
#include "test_wordimport.moc"
