// The teacher's choices in tamborix.conf: defaults, round trip, broken values, unwritable file.
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include "data/preferences/preferences.h"
#include "support/datasupport.h"

using namespace tbx;

class PreferencesTest : public QObject {
  Q_OBJECT
 private slots:
  void defaultsWithoutFile();
  void roundTripThroughFile();
  void brokenValuesReadAsDefaults_data();
  void brokenValuesReadAsDefaults();
  void changedOnlyWhenValueChanges();
  void unwritableFileKeepsOldValue();
  void namesRoundTrip();
  void textsComeBackAsWritten_data();
  void textsComeBackAsWritten();
  void unstorableTextIsRefused_data();
  void unstorableTextIsRefused();
  void otherKeysSurviveARewrite_data();
  void otherKeysSurviveARewrite();
  void quickStepsReadBackAsSet();
};

// The file is written by the program and read by the toolkit's reader: every text a teacher can
// type comes back as it was, and what other programs keep in the file stays.
void PreferencesTest::textsComeBackAsWritten_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("plain") << "Andika";
  QTest::newRow("umlauts") << "Größe für Übungen";
  QTest::newRow("comma, semicolon, equals") << "Comic Sans MS, fett; a=b";
  QTest::newRow("quotes and backslash") << "\"C:\\Schule\"";
  QTest::newRow("blanks at the ends") << "  eingerückt ";
  QTest::newRow("at sign first") << "@Variant(nein)";
  QTest::newRow("line breaks and tab") << "Zeile\r\nzwei\tdrei";
  QTest::newRow("empty") << "";
}

void PreferencesTest::textsComeBackAsWritten() {
  QFETCH(QString, text);
  test::WorkDir dir;
  dir.Write("tamborix.conf", "[other]\nkept=\"x, y\"\nnumber=7\n");
  {
    Preferences prefs;
    QCOMPARE(prefs.SetValue(QStringLiteral("main/lastFontName"), text), std::nullopt);
    QCOMPARE(prefs.String(QStringLiteral("main/lastFontName")), text);
  }
  const QSettings file(QStringLiteral("tamborix.conf"), QSettings::IniFormat);
  QCOMPARE(file.value(QStringLiteral("main/lastFontName")).toString(), text);
  QCOMPARE(file.value(QStringLiteral("other/kept")).toString(), QStringLiteral("x, y"));
  QCOMPARE(file.value(QStringLiteral("other/number")).toInt(), 7);
  QCOMPARE(Preferences().String(QStringLiteral("main/lastFontName")), text);
}

void PreferencesTest::unstorableTextIsRefused_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("half a character pair") << QString(QChar(0xD800)) + "x";
  QTest::newRow("control character before a digit") << QString(QChar(0x0F)) + "2";
}

void PreferencesTest::unstorableTextIsRefused() {
  QFETCH(QString, text);
  test::WorkDir dir;
  dir.Write("tamborix.conf", "[main]\nlastFontName=Andika\n");
  Preferences prefs;
  const std::optional<QString> refused = prefs.SetValue(QStringLiteral("main/lastFontName"), text);
  QVERIFY(refused);
  QVERIFY2(refused->contains(QStringLiteral("nicht gespeichert werden")), qPrintable(*refused));
  QCOMPARE(prefs.String(QStringLiteral("main/lastFontName")), QStringLiteral("Andika"));
  QCOMPARE(dir.Read("tamborix.conf"), QByteArray("[main]\nlastFontName=Andika\n"));
}

namespace {

// "key=value" for every key the toolkit's reader can look up in the file (it also lists names
// with an empty part, "a/" or "a//b", which it then looks up as another key or as none).
QStringList ReadableKeys() {
  const QSettings file(QStringLiteral("tamborix.conf"), QSettings::IniFormat);
  QStringList out;
  for (const QString& k : file.allKeys()) {
    if (k.startsWith('/') || k.endsWith('/') || k.contains(QLatin1String("//"))) continue;
    out << k + QLatin1Char('=') + file.value(k).toString();
  }
  return out;
}

}  // namespace

// Names another program or a damaged file put into tamborix.conf come back from the rewrite of
// one choice as they were read, each with its value.
void PreferencesTest::otherKeysSurviveARewrite_data() {
  QTest::addColumn<QByteArray>("file");
  static const char nulInName[] = "[other]\na%00b=1\nc\0d=2\n";
  QTest::newRow("NUL byte in a name") << QByteArray(nulInName, sizeof nulInName - 1);
  QTest::newRow("comma first in a name") << QByteArray("[other]\n%2Cfirst=1\n");
  QTest::newRow("blank, umlaut, Latin letter beyond")
      << QByteArray("[other]\nmein%20Wert=1\nGr%F6%DFe=2\n%U0101x=3\n");
  QTest::newRow("comma in a group's name") << QByteArray("[%2Cx]\na=1\n");
  QTest::newRow("group named General") << QByteArray("[%General]\nb=2\n[General]\na=1\n");
  QTest::newRow("group named general") << QByteArray("[%general]\nb=2\n");
  QTest::newRow("name with an empty part") << QByteArray("[other]\na=1\na/=2\n//b=3\n");
}

void PreferencesTest::otherKeysSurviveARewrite() {
  QFETCH(QByteArray, file);
  test::WorkDir dir;
  dir.Write("tamborix.conf", file);
  QStringList expected = ReadableKeys();
  QVERIFY(!expected.isEmpty());
  QCOMPARE(Preferences().SetValue(Preferences::kLastFontSize, 24), std::nullopt);
  expected << QStringLiteral("main/lastFontSize=24");
  expected.sort();
  QStringList after = ReadableKeys();
  after.sort();
  QCOMPARE(after, expected);
}

// The reader notices a changed file by its size and time: steps of a slider rewrite the file
// quickly, often at the same size ("12" after "14"), and each must read back as set.
void PreferencesTest::quickStepsReadBackAsSet() {
  // In memory, where there is such a file system, a rewrite takes well under a millisecond.
  const QString shm = QStringLiteral("/dev/shm");
  const QString base = QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
  QTemporaryDir dir(base + QStringLiteral("/tbxprefs-XXXXXX"));
  QVERIFY(dir.isValid());
  Preferences prefs(dir.filePath(QStringLiteral("tamborix.conf")));
  for (int i = 0; i < 200; ++i) {
    const int size = i % 2 == 0 ? 12 : 14;
    QCOMPARE(prefs.SetValue(Preferences::kLastFontSize, size), std::nullopt);
    QCOMPARE(prefs.LastFontSize(), size);
  }
}

void PreferencesTest::defaultsWithoutFile() {
  test::WorkDir dir;
  // Created after the work folder, since the default path is resolved inside it.
  Preferences p;
  QCOMPARE(p.path(), QDir(dir.path()).filePath("tamborix.conf"));
  QCOMPARE(p.Marking(), SyllableMarking::Off);
  QCOMPARE(p.Layout(), WorksheetLayout::Classic);
  QCOMPARE(p.FirstColour(), QStringLiteral("#0000ff"));
  QCOMPARE(p.SecondColour(), QStringLiteral("#ff0000"));
  QCOMPARE(p.RestoreFont(), false);
  QCOMPARE(p.LastFontSize(), 0);
  // Reading alone never creates the file.
  QVERIFY(!dir.Exists("tamborix.conf"));
}

void PreferencesTest::roundTripThroughFile() {
  test::WorkDir dir;
  {
    Preferences p;
    QVERIFY(!p.SetMarking(SyllableMarking::Arcs));
    QVERIFY(!p.SetLayout(WorksheetLayout::Children));
    // Colours are accepted in capitals and read back in small letters.
    QVERIFY(!p.SetValue(Preferences::kFirstColour, QStringLiteral("#00AA00")));
    QVERIFY(!p.SetValue(Preferences::kRestoreFont, true));
    QVERIFY(!p.SetValue(Preferences::kLastFontName, QStringLiteral("Andika")));
    QVERIFY(!p.SetValue(Preferences::kLastFontSize, 36));
    // A key without a constant of its own, whose value goes beyond plain ASCII.
    QVERIFY(!p.SetValue(QStringLiteral("speech/voice"), QStringLiteral("de+f3 äöü")));
  }
  const QByteArray file = dir.Read("tamborix.conf");
  QVERIFY2(file.contains("[syllables]"), file.constData());
  QVERIFY(file.contains("marking=arcs"));
  // A second object has to get everything from the file, as the first one is gone by now.
  Preferences q;
  QCOMPARE(q.Marking(), SyllableMarking::Arcs);
  QCOMPARE(q.Layout(), WorksheetLayout::Children);
  QCOMPARE(q.FirstColour(), QStringLiteral("#00aa00"));
  QCOMPARE(q.SecondColour(), QStringLiteral("#ff0000"));
  QCOMPARE(q.RestoreFont(), true);
  QCOMPARE(q.LastFontName(), QStringLiteral("Andika"));
  QCOMPARE(q.LastFontSize(), 36);
  QCOMPARE(q.String(QStringLiteral("speech/voice")), QStringLiteral("de+f3 äöü"));
  QVERIFY(!q.Remove(Preferences::kMarking));
  // A new object proves that the removal reached the file.
  QCOMPARE(Preferences().Marking(), SyllableMarking::Off);
}

void PreferencesTest::brokenValuesReadAsDefaults_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::newRow("unknown words") << QByteArray(
      "[syllables]\nmarking=rainbow\nfirstColour=blue\n[worksheet]\nlayout=fancy\n"
      "[main]\nrestoreFont=maybe\nlastFontSize=big\n");
  // The length is given because the third byte is NUL and would otherwise end the literal.
  QTest::newRow("strange bytes") << QByteArray(
      "\xff\xfe\x00[syllables\nmarking\n=\x80\x81\n[main]restoreFont==1\n", 40);
  // The colour has five digits instead of six, so it is as unusable as the empty entries.
  QTest::newRow("empty values") << QByteArray(
      "[syllables]\nmarking=\nfirstColour=#12345\n[main]\nrestoreFont=\n");
}

void PreferencesTest::brokenValuesReadAsDefaults() {
  QFETCH(QByteArray, file);
  test::WorkDir dir;
  dir.Write("tamborix.conf", file);
  Preferences p;
  QCOMPARE(p.Marking(), SyllableMarking::Off);
  QCOMPARE(p.Layout(), WorksheetLayout::Classic);
  QCOMPARE(p.FirstColour(), QStringLiteral("#0000ff"));
  // A plain QVariant conversion would read the word "maybe" as true, so only recognised words may
  // count.
  QCOMPARE(p.RestoreFont(), false);
  QCOMPARE(p.LastFontSize(), 0);
}

void PreferencesTest::changedOnlyWhenValueChanges() {
  test::WorkDir dir;
  Preferences p;
  QSignalSpy spy(&p, &Preferences::changed);
  QVERIFY(!p.SetMarking(SyllableMarking::Colours));
  QVERIFY(!p.SetMarking(SyllableMarking::Colours));
  // Removing a key that was not set succeeds without a signal, so the single one counted comes
  // from the first setter.
  QVERIFY(!p.Remove(Preferences::kLayout));
  QCOMPARE(spy.count(), 1);
  QCOMPARE(spy.at(0).at(0).toString(), Preferences::kMarking);
}

void PreferencesTest::unwritableFileKeepsOldValue() {
  test::WorkDir dir;
  // A regular file where the folder should be: nothing can be written below it, even as root.
  dir.Write("blocked", "x");
  Preferences p(QDir(dir.path()).filePath("blocked/tamborix.conf"));
  QSignalSpy spy(&p, &Preferences::changed);
  // The setter must report the failed write and go back to the old value, without a signal, so
  // that memory and file do not drift apart.
  const std::optional<QString> error = p.SetMarking(SyllableMarking::Arcs);
  QVERIFY(error);
  QVERIFY2(error->startsWith("Die Einstellungen konnten nicht"), qPrintable(*error));
  QCOMPARE(p.Marking(), SyllableMarking::Off);
  QCOMPARE(spy.count(), 0);
  QCOMPARE(dir.Read("blocked"), QByteArray("x"));
}

void PreferencesTest::namesRoundTrip() {
  for (auto m : {SyllableMarking::Off, SyllableMarking::Colours, SyllableMarking::Arcs}) {
    QCOMPARE(MarkingFromName(MarkingName(m)), m);
  }
  // Names are matched with their case, and an unknown one gives an empty optional instead of a
  // default.
  QVERIFY(!MarkingFromName("Colours"));
  for (auto l : {WorksheetLayout::Classic, WorksheetLayout::Children}) {
    QCOMPARE(LayoutFromName(LayoutName(l)), l);
  }
}

QTEST_GUILESS_MAIN(PreferencesTest)
#include "test_preferences.moc"
