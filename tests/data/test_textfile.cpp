// Reading and writing the program's Windows-1252 files: line ends, broken files, failed writes.
#include <sys/stat.h>

#include <QStringDecoder>
#include <QtTest>

#include "data/textfile.h"
#include "support/datasupport.h"

using namespace tbx;

// Most tests here pair a slot with a slot of the same name plus "_data", which fills a table; Qt
// Test then runs the test once per row. The reading tests put raw bytes into a WorkDir and compare
// what ReadTextLines makes of them, the writing tests go the other way and compare the bytes left
// on disk. The code page tests in between need no file, as they call DecodeCp1252 and EncodeCp1252
// directly.
class TextFileTest : public QObject {
  Q_OBJECT
 private slots:
  void readsLinesTolerantly_data();
  void readsLinesTolerantly();
  void brokenFileIsFailedWithReason_data();
  void brokenFileIsFailedWithReason();
  void missingFileIsMissing();
  void everyByteRoundTrips();
  void decodingAgreesWithQt();
  void writesEveryLineWithCrLf();
  void unstorableLineIsRefusedAndFileKept_data();
  void unstorableLineIsRefusedAndFileKept();
  void failedWriteHasReasonAndKeepsTarget_data();
  void failedWriteHasReasonAndKeepsTarget();
};

void TextFileTest::readsLinesTolerantly_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("crlf") << QByteArray("Au-to\r\nZie-ge\r\n") << QStringList{"Au-to", "Zie-ge"};
  QTest::newRow("lf only") << QByteArray("Au-to\nZie-ge\n") << QStringList{"Au-to", "Zie-ge"};
  QTest::newRow("no final line end")
      << QByteArray("Au-to\r\nZie-ge") << QStringList{"Au-to", "Zie-ge"};
  QTest::newRow("mixed ends") << QByteArray("a\nb\r\nc") << QStringList{"a", "b", "c"};
  QTest::newRow("empty file") << QByteArray() << QStringList{};
  // One CR LF ends one empty line, so the result has one entry, whereas a file of zero bytes has
  // none.
  QTest::newRow("one line end only") << QByteArray("\r\n") << QStringList{""};
  QTest::newRow("blank line kept") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
  QTest::newRow("cr closing the file") << QByteArray("a\r\nb\r") << QStringList{"a", "b"};
  // A CR is dropped only as part of a line end or as the last byte of the file. Of the two CRs
  // before the LF one belongs to the line end, so "a\rb\r" is left.
  QTest::newRow("cr inside a line kept") << QByteArray("a\rb\r\r\n") << QStringList{"a\rb\r"};
  QTest::newRow("blanks and commas kept")
      << QByteArray(" Comic Sans MS ,\"x\"\r\n") << QStringList{" Comic Sans MS ,\"x\""};
  QTest::newRow("umlauts in cp1252")
      << QByteArray("\xE4\xF6\xFC\xDF\xC4\xD6\xDC\r\n\x80\r\n") << QStringList{"äöüßÄÖÜ", "€"};
  QTest::newRow("carriage return survives a rewrite")
      << QByteArray("a\r\r\n") << QStringList{"a\r"};
  // The limit leaves the line end out: kMaxLineLength letters plus CR LF still pass, one letter
  // more is a broken file.
  QTest::newRow("longest line accepted") << QByteArray(kMaxLineLength, 'x') + "\r\n"
                                         << QStringList{QString(kMaxLineLength, 'x')};
}

void TextFileTest::readsLinesTolerantly() {
  QFETCH(QByteArray, bytes);
  QFETCH(QStringList, lines);
  test::WorkDir dir;
  dir.Write("f.txt", bytes);
  const ReadResult r = ReadTextLines(dir.path() + "/f.txt");
  QCOMPARE(r.status, ReadResult::Status::Ok);
  QCOMPARE(r.lines, lines);
  QVERIFY(r.reason.isEmpty());
}

void TextFileTest::brokenFileIsFailedWithReason_data() {
  QTest::addColumn<QByteArray>("bytes");
  // The length is given because the bytes hold a NUL: 7 for the first line and 8 for the second.
  // From the pointer alone the array would stop after "Zie" and the row would be good text.
  QTest::newRow("nul byte") << QByteArray("Au-to\r\nZie\0ge\r\n", 15);
  QTest::newRow("binary bytes") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
  QTest::newRow("5 MB line") << QByteArray(5 * 1024 * 1024, 'a') + "\r\n";
  // The first line is good, yet the test expects no lines at all: one bad line fails the file as a
  // whole.
  QTest::newRow("line one too long") << "ok\r\n" + QByteArray(kMaxLineLength + 1, 'a');
}

void TextFileTest::brokenFileIsFailedWithReason() {
  QFETCH(QByteArray, bytes);
  test::WorkDir dir;
  dir.Write("TBXSILBE.LST", bytes);
  const ReadResult r = ReadTextLines(dir.path() + "/TBXSILBE.LST");
  QCOMPARE(r.status, ReadResult::Status::Failed);
  QVERIFY(r.lines.isEmpty());
  QVERIFY2(r.reason.contains("TBXSILBE.LST"), qPrintable(r.reason));
  // Reading must leave the broken file as it is, byte for byte.
  QCOMPARE(dir.Read("TBXSILBE.LST"), bytes);
}

void TextFileTest::missingFileIsMissing() {
  test::WorkDir dir;
  const ReadResult missing = ReadTextLines(dir.path() + "/TBXSILBE.INI");
  QCOMPARE(missing.status, ReadResult::Status::Missing);
  QVERIFY(missing.lines.isEmpty());

  // A directory where the file should be exists, so it is a failure, not a missing file.
  QVERIFY(QDir(dir.path()).mkdir("TBXSILBE.INI"));
  const ReadResult folder = ReadTextLines(dir.path() + "/TBXSILBE.INI");
  QCOMPARE(folder.status, ReadResult::Status::Failed);
  QVERIFY(folder.reason.contains("Ordner"));

  // Reading a pipe would wait for a writer that never comes.
  const QString pipe = dir.path() + "/TBXSILBE.OUT";
  // Checked first, because without a pipe the next line would see a missing file instead of a
  // failure.
  QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QCOMPARE(ReadTextLines(pipe).status, ReadResult::Status::Failed);
}

// Takes all 256 byte values through decoding and encoding, so no two bytes may share a character.
void TextFileTest::everyByteRoundTrips() {
  QByteArray all;
  // Byte b lands at index b, so a position in the decoded text is also the byte value it came
  // from.
  for (int b = 0; b < 256; ++b) all.append(char(b));
  const QString text = DecodeCp1252(all);
  QCOMPARE(text.size(), 256);
  QVERIFY(FitsCodePage(text));
  QByteArray back;
  QVERIFY(EncodeCp1252(text, &back));
  QCOMPARE(back, all);
  // Byte 0x80 is the euro sign, not the control character with the same number.
  QCOMPARE(text.at(0x80), QChar(0x20AC));
  QCOMPARE(text.at(0x9F), QChar(0x0178));
  // Windows-1252 gives these five bytes no character. They decode to the control character of the
  // same number, which keeps them distinct and lets them be encoded again.
  for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) QCOMPARE(text.at(b).unicode(), char16_t(b));
}

void TextFileTest::decodingAgreesWithQt() {
  QStringDecoder decoder("windows-1252");
  QStringEncoder encoder("windows-1252");
  if (!decoder.isValid() || !encoder.isValid()) QSKIP("Qt was built without this code page");
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  const QString ours = DecodeCp1252(all);
  QCOMPARE(ours, decoder.decode(all));
  // encode() returns a proxy that does its work when it is converted to a QByteArray. The
  // conversion has to come before hasError(), which reports on work already done.
  QCOMPARE(QByteArray(encoder.encode(ours)), all);
  QVERIFY(!encoder.hasError());
}

void TextFileTest::writesEveryLineWithCrLf() {
  test::WorkDir dir;
  const QString path = dir.path() + "/f.txt";
  QVERIFY(WriteTextLines(path, {"ABC", "a-ä-ß-", ""}).ok);
  // The empty third string is a line of its own, so the content ends in two CR LF.
  QCOMPARE(dir.Read("f.txt"), QByteArray("ABC\r\na-\xE4-\xDF-\r\n\r\n"));
  // Writing no lines over the existing file empties it; the file itself must stay.
  QVERIFY(WriteTextLines(path, {}).ok);
  QVERIFY(dir.Exists("f.txt"));
  QCOMPARE(dir.Read("f.txt"), QByteArray());
}

void TextFileTest::unstorableLineIsRefusedAndFileKept_data() {
  QTest::addColumn<QString>("line");
  QTest::newRow("polish letter") << QStringLiteral("Łódź");
  // Byte 0x80 is taken by the euro sign, so U+0080 cannot be stored, while U+0081 can.
  QTest::newRow("c1 control without a byte") << QString(QChar(0x0080));
  QTest::newRow("emoji") << QStringLiteral("Ball\U0001F3C0");
  QTest::newRow("capital sharp s") << QString(QChar(0x1E9E));
  // From here on the rows fit the code page and fail only as a line of a file, so they pass by the
  // EncodeCp1252 check at the end of the test.
  QTest::newRow("nul character") << QStringLiteral("Au") + QChar(0) + QStringLiteral("to");
  QTest::newRow("line feed") << QStringLiteral("Au\nto");
  QTest::newRow("line too long") << QString(kMaxLineLength + 1, 'a');
}

void TextFileTest::unstorableLineIsRefusedAndFileKept() {
  QFETCH(QString, line);
  test::WorkDir dir;
  dir.Write("f.txt", "old\r\n");
  QVERIFY(!FitsFileLine(line));
  // The storable line comes first, so a writer that stored lines until it met the bad one would be
  // noticed.
  const WriteResult r = WriteTextLines(dir.path() + "/f.txt", {"first", line});
  QVERIFY(!r.ok);
  QVERIFY2(r.reason.contains("f.txt"), qPrintable(r.reason));
  QCOMPARE(dir.Read("f.txt"), QByteArray("old\r\n"));
  if (!FitsCodePage(line)) {
    // A failed encoding must not touch its output; the marker text would show a cleared or
    // half-filled result.
    QByteArray out = "untouched";
    QVERIFY(!EncodeCp1252(line, &out));
    QCOMPARE(out, QByteArray("untouched"));
  }
}

void TextFileTest::failedWriteHasReasonAndKeepsTarget_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("folderInPlace");
  QTest::newRow("directory in place of the file") << "TBXSILBE.LST" << true;
  QTest::newRow("folder that does not exist") << "missing/TBXSILBE.LST" << false;
}

void TextFileTest::failedWriteHasReasonAndKeepsTarget() {
  QFETCH(QString, name);
  QFETCH(bool, folderInPlace);
  test::WorkDir dir;
  if (folderInPlace) {
    // Creates the folder with a subfolder in it. The checks at the end look for both, so a write
    // that cleared the folder would show.
    QVERIFY(QDir(dir.path()).mkpath(name + "/inside"));
  }
  const QString path = dir.path() + "/" + name;
  const WriteResult r = WriteTextLines(path, {"Au-to"});
  QVERIFY(!r.ok);
  // The reason gives the bare file name: "missing/TBXSILBE.LST" has to produce the same beginning
  // as the name without a folder.
  QVERIFY2(r.reason.startsWith("Die Datei TBXSILBE.LST kann nicht gespeichert werden"),
           qPrintable(r.reason));
  // The byte writer must refuse the same target. It runs before the checks on disk, so these cover
  // both writers.
  QVERIFY(!WriteFileBytes(path, "x\r\n").ok);
  if (folderInPlace) {
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(QFileInfo(path + "/inside").isDir());
  } else {
    QVERIFY(!QFileInfo::exists(path));
  }
}

QTEST_GUILESS_MAIN(TextFileTest)
#include "test_textfile.moc"
