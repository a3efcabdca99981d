// The child's reading options in tamborix.conf: off without a file, kept across a restart, and a
// value a hand-edited file breaks reads as its default.
#include <QtTest>

#include "data/preferences/preferences.h"
#include "data/preferences/readingoptions.h"
#include "support/datasupport.h"

using namespace tbx;

class ReadingOptionsTest : public QObject {
  Q_OBJECT
 private slots:
  void offWithoutFile() {
    test::WorkDir dir;
    const ReadingOptions o = ReadingOptions::FromPreferences(Preferences());
    QVERIFY(o.IsDefault());
    QCOMPARE(o.extraLetterSpacing, 0);
    QCOMPARE(o.font, ReadingFont::Design);
    QVERIFY(!o.lightBackground);
  }

  void keptAcrossARestart_data() {
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QString>("font");
    QTest::addColumn<bool>("light");
    QTest::newRow("everything on") << 50 << "opendyslexic" << true;
    QTest::newRow("Andika only") << 0 << "andika" << false;
    QTest::newRow("spacing only") << 15 << "design" << false;
    QTest::newRow("light only") << 0 << "design" << true;
  }
  void keptAcrossARestart() {
    QFETCH(int, spacing);
    QFETCH(QString, font);
    QFETCH(bool, light);
    test::WorkDir dir;
    {
      Preferences prefs;
      QCOMPARE(prefs.SetValue(kReadingLetterSpacing, spacing), std::nullopt);
      QCOMPARE(prefs.SetValue(kReadingFont, font), std::nullopt);
      QCOMPARE(prefs.SetValue(kReadingLightBackground, light), std::nullopt);
    }
    const ReadingOptions o = ReadingOptions::FromPreferences(Preferences());
    QCOMPARE(o.extraLetterSpacing, spacing);
    QCOMPARE(ReadingFontName(o.font), font);
    QCOMPARE(o.lightBackground, light);
    QCOMPARE(o.IsDefault(), spacing == 0 && font == "design" && !light);
  }

  void brokenValuesReadAsDefaults_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("spacing beyond the range") << QByteArray("[reading]\nletterSpacing=51\n");
    QTest::newRow("negative spacing") << QByteArray("[reading]\nletterSpacing=-10\n");
    QTest::newRow("spacing not a number") << QByteArray("[reading]\nletterSpacing=weit\n");
    QTest::newRow("unknown font") << QByteArray("[reading]\nfont=Comic Sans MS\n");
    QTest::newRow("font name in other case") << QByteArray("[reading]\nfont=Andika\n");
    QTest::newRow("light neither true nor false") << QByteArray("[reading]\nlightBackground=1\n");
  }
  void brokenValuesReadAsDefaults() {
    QFETCH(QByteArray, file);
    test::WorkDir dir;
    dir.Write("tamborix.conf", file);
    QVERIFY(ReadingOptions::FromPreferences(Preferences()).IsDefault());
  }

  void fontNamesRoundTrip() {
    for (ReadingFont f : {ReadingFont::Design, ReadingFont::Andika, ReadingFont::OpenDyslexic})
      QCOMPARE(ReadingFontFromName(ReadingFontName(f)), f);
    QCOMPARE(ReadingFontFamily(ReadingFont::Design), QString());
    QCOMPARE(ReadingFontFamily(ReadingFont::OpenDyslexic), QStringLiteral("OpenDyslexic"));
  }
};

QTEST_MAIN(ReadingOptionsTest)
#include "test_readingoptions.moc"
