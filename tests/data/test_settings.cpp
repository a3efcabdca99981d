// The syllable sequences of TBXSILBE.INI: loading, creating, broken files, parsing.
#include <QtTest>

#include "data/settings.h"
#include "support/datasupport.h"

using namespace tbx;

// Puts settings files into a WorkDir, runs LoadSettings or SaveSettings on them and compares
// status, reason, contents and the bytes left on disk. Sequences holds two lists in which names[i]
// belongs to strings[i], and the file stores such a pair as two lines. The status is Created,
// Loaded or Failed, and a reason can come with the first two as well. The last tests turn sequence
// strings into elements, in text order or, through ParseFirstSequence, sorted.
class SettingsTest : public QObject {
  Q_OBJECT
 private slots:
  void missingFileIsCreatedWithDefault();
  void missingFileThatCannotBeCreated();
  void loadsPairs_data();
  void loadsPairs();
  void unreadableFileIsNeverOverwritten_data();
  void unreadableFileIsNeverOverwritten();
  void oddLineKeepsEverythingOnRewrite();
  void saveRefusesForeignText();
  void parsesSequence_data();
  void parsesSequence();
  void firstSequenceGivesSortedElements();
};

void SettingsTest::missingFileIsCreatedWithDefault() {
  test::WorkDir dir;
  Sequences s;
  s.names = QStringList{"alt"};
  s.strings = QStringList{"x-"};
  const SettingsLoad r = LoadSettings(dir.path() + "/TBXSILBE.INI", &s);
  QCOMPARE(r.status, SettingsLoad::Status::Created);
  QVERIFY(r.reason.isEmpty());
  QCOMPARE(s.names, QStringList{"ABC"});
  QCOMPARE(s.strings, QStringList{DefaultSequenceString()});
  // 29 elements of one letter and a hyphen give 58 characters, and "qu-" gives 3 more.
  QCOMPARE(DefaultSequenceString().size(), 61);
  QCOMPARE(
      dir.Read("TBXSILBE.INI"),
      QByteArray(
          "ABC\r\na-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-qu-r-s-t-u-v-w-x-y-z-\xE4-\xF6-\xFC-\xDF-\r\n"));
  QCOMPARE(MissingSettingsMessage(), QStringLiteral("Fehlende INI-Datei wurde erzeugt.\r"));
}

// The folder does not exist, so the default cannot be written. The status is still Created and the
// default is ready for use; a caller can tell this case from a real creation by the reason, which
// is empty when the file was written.
void SettingsTest::missingFileThatCannotBeCreated() {
  test::WorkDir dir;
  Sequences s;
  const SettingsLoad r = LoadSettings(dir.path() + "/gone/TBXSILBE.INI", &s);
  QCOMPARE(r.status, SettingsLoad::Status::Created);
  QVERIFY(r.reason.contains("TBXSILBE.INI"));
  QCOMPARE(s.names, QStringList{"ABC"});
  QCOMPARE(s.strings, QStringList{DefaultSequenceString()});
}

void SettingsTest::loadsPairs_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QStringList>("strings");
  QTest::addColumn<bool>("noted");
  QTest::newRow("two sequences") << QByteArray("ABC\r\na-b-c-\r\nV\r\na-e-i-o-u-\r\n")
                                 << QStringList{"ABC", "V"} << QStringList{"a-b-c-", "a-e-i-o-u-"}
                                 << false;
  // An existing empty file loads as no sequences at all; the default is not put in.
  QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{} << false;
  QTest::newRow("same name twice") << QByteArray("A\r\na-\r\nA\r\nb-\r\n") << QStringList{"A", "A"}
                                   << QStringList{"a-", "b-"} << false;
  QTest::newRow("names with blanks and commas")
      << QByteArray("Erste Reihe, neu\r\na-\r\n") << QStringList{"Erste Reihe, neu"}
      << QStringList{"a-"} << false;
  QTest::newRow("lf only, no final end")
      << QByteArray("ABC\na-b-\nV\na-") << QStringList{"ABC", "V"} << QStringList{"a-b-", "a-"}
      << false;
  // Three lines make one and a half pairs: "Neu" gets an empty string so that both lists stay
  // equal in length, and a reason is given although the file loads.
  QTest::newRow("odd number of lines")
      << QByteArray("ABC\r\na-b-\r\nNeu\r\n") << QStringList{"ABC", "Neu"}
      << QStringList{"a-b-", ""} << true;
}

void SettingsTest::loadsPairs() {
  QFETCH(QByteArray, bytes);
  QFETCH(QStringList, names);
  QFETCH(QStringList, strings);
  QFETCH(bool, noted);
  test::WorkDir dir;
  dir.Write("TBXSILBE.INI", bytes);
  Sequences s;
  // The old pair must be gone after loading, even for the empty file.
  s.names = QStringList{"alt"};
  s.strings = QStringList{"x-"};
  const SettingsLoad r = LoadSettings(dir.path() + "/TBXSILBE.INI", &s);
  QCOMPARE(r.status, SettingsLoad::Status::Loaded);
  QCOMPARE(s.names, names);
  QCOMPARE(s.strings, strings);
  QCOMPARE(s.size(), int(names.size()));
  QCOMPARE(!r.reason.isEmpty(), noted);
  QCOMPARE(dir.Read("TBXSILBE.INI"), bytes);
}

void SettingsTest::unreadableFileIsNeverOverwritten_data() {
  QTest::addColumn<QByteArray>("bytes");  // null: a directory stands in place of the file
  QTest::newRow("nul byte") << QByteArray("ABC\r\na-\0b-\r\n", 12);
  QTest::newRow("5 MB line") << "ABC\r\n" + QByteArray(5 * 1024 * 1024, 'a') + "\r\n";
  QTest::newRow("directory") << QByteArray();
}

void SettingsTest::unreadableFileIsNeverOverwritten() {
  QFETCH(QByteArray, bytes);
  test::WorkDir dir;
  // Tests for null and not for empty, since an empty file is a readable one.
  if (bytes.isNull()) {
    QVERIFY(QDir(dir.path()).mkdir("TBXSILBE.INI"));
  } else {
    dir.Write("TBXSILBE.INI", bytes);
  }
  Sequences s;
  const SettingsLoad r = LoadSettings(dir.path() + "/TBXSILBE.INI", &s);
  QCOMPARE(r.status, SettingsLoad::Status::Failed);
  QVERIFY(r.reason.contains("TBXSILBE.INI"));
  // Nothing is half loaded, and no default takes the place of the content that could not be read.
  QCOMPARE(s.names.size(), s.strings.size());
  QVERIFY(s.names.isEmpty());
  if (bytes.isNull()) {
    QVERIFY(QFileInfo(dir.path() + "/TBXSILBE.INI").isDir());
  } else {
    QCOMPARE(dir.Read("TBXSILBE.INI"), bytes);
  }
}

// The three lines load as two pairs, the second with an empty string. Saving writes that string as
// an empty line, so the file then has four lines and loads without a reason.
void SettingsTest::oddLineKeepsEverythingOnRewrite() {
  test::WorkDir dir;
  const QString path = dir.path() + "/TBXSILBE.INI";
  dir.Write("TBXSILBE.INI", "ABC\r\na-b-\r\nNeu");
  Sequences s;
  LoadSettings(path, &s);
  QVERIFY(SaveSettings(path, s).ok);
  QCOMPARE(dir.Read("TBXSILBE.INI"), QByteArray("ABC\r\na-b-\r\nNeu\r\n\r\n"));
  Sequences again;
  const SettingsLoad r = LoadSettings(path, &again);
  QVERIFY(r.reason.isEmpty());
  QCOMPARE(again.names, s.names);
  QCOMPARE(again.strings, s.strings);
}

// One name with a character that cannot be stored stops the whole save. The file keeps its old
// bytes, and the valid pair "ABC" is not written alone.
void SettingsTest::saveRefusesForeignText() {
  test::WorkDir dir;
  dir.Write("TBXSILBE.INI", "ABC\r\na-\r\n");
  Sequences s;
  s.names = QStringList{"ABC", "Łukasz"};
  s.strings = QStringList{"a-", "a-"};
  const WriteResult r = SaveSettings(dir.path() + "/TBXSILBE.INI", s);
  QVERIFY(!r.ok);
  QVERIFY(!r.reason.isEmpty());
  QCOMPARE(dir.Read("TBXSILBE.INI"), QByteArray("ABC\r\na-\r\n"));
}

// Empty elements are dropped here, so "s ch-1-äu-" gives "sch", nothing for the skipped 1, and
// "äu".
void SettingsTest::parsesSequence_data() {
  QTest::addColumn<QString>("sequence");
  QTest::addColumn<QStringList>("elements");
  QTest::newRow("empty text between hyphens, tail without hyphen")
      << "a-b--qu-x" << QStringList{"a", "b", "qu"};
  QTest::newRow("capital skipped") << "A-b-" << QStringList{"b"};
  QTest::newRow("empty") << "" << QStringList{};
  QTest::newRow("blanks and digits skipped") << "s ch-1-äu-" << QStringList{"sch", "äu"};
  QTest::newRow("last element lost without final hyphen") << "a-e-i" << QStringList{"a", "e"};
  QTest::newRow("default has 30 elements in order")
      << DefaultSequenceString()
      << QStringList{"a", "b",  "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
                     "p", "qu", "r", "s", "t", "u", "v", "w", "x", "y", "z", "ä", "ö", "ü", "ß"};
}

void SettingsTest::parsesSequence() {
  QFETCH(QString, sequence);
  QFETCH(QStringList, elements);
  QCOMPARE(ParseSequenceString(sequence), elements);
}

// With no sequence at all the old elements are still cleared. With two, only the first is parsed;
// "ä" sorts right behind "a" and "ß" behind "sch", not after the plain letters as their character
// codes would have it.
void SettingsTest::firstSequenceGivesSortedElements() {
  Sequences s;
  QStringList elements{"alt"};
  ParseFirstSequence(s, &elements);
  QVERIFY(elements.isEmpty());

  s.names = QStringList{"ABC", "V"};
  s.strings = QStringList{"ü-sch-a-ß-s-ä-b-", "a-e-i-o-u-"};
  ParseFirstSequence(s, &elements);
  QCOMPARE(elements, (QStringList{"a", "ä", "b", "s", "sch", "ß", "ü"}));

  s.strings = QStringList{DefaultSequenceString()};
  ParseFirstSequence(s, &elements);
  QCOMPARE(elements.size(), 30);
  QCOMPARE(elements.mid(0, 3), (QStringList{"a", "ä", "b"}));

  QStringList list;
  // Case is ignored in the order, and a new entry goes behind its equals: b, then b B, then a b B,
  // then a b B b. Repeats are kept.
  for (const QString& e : {"b", "B", "a", "b"}) InsertSorted(&list, e);
  QCOMPARE(list, (QStringList{"a", "b", "B", "b"}));
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "test_settings.moc"
