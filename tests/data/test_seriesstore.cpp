// The series store: sheets built in one go, collected lines, word mode's two dead ends, the
// signals, and a data folder read the way the start-up reads it.
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include "data/series/seriesstore.h"
#include "data/series/startup.h"
#include "support/datasupport.h"

using namespace tbx;

namespace {

// A store over its own learning words, as the worksheet command holds one.
struct Fixture {
  explicit Fixture(const QStringList& list = {}, const QStringList& elements = {}) {
    words.Assign(list);
    DeriveLearningWords(elements, &learning);
    series.FillPools(PoolSource::AllLetters);
  }
  void Set(void (*change)(SeriesOptions*)) {
    SeriesOptions o = series.options();
    change(&o);
    series.SetOptions(o);
  }
  WordList words;
  LearningWords learning{&words};
  Random random{7};
  SeriesStore series{learning, random};
};

}  // namespace

class SeriesStoreTest : public QObject {
  Q_OBJECT
 private slots:
  void syllableSheetIsNumberedAndInCapitals();
  void wordSheetKeepsEachLinesLearningWord();
  void wordModeWithoutMatchingWordKeepsSheetAndSeries();
  void wordModeWithoutLearningWordsFallsBackToSyllables();
  void collectedLinesCountOnFromTheSheet();
  void optionsAreAnnouncedOnlyWhenChanged();
  void poolsFromTheSequenceFollowTheElements();
  void folderIsReadWithoutWriting();
};

void SeriesStoreTest::syllableSheetIsNumberedAndInCapitals() {
  Fixture f;
  f.Set([](SeriesOptions* o) {
    o->textCase = TextCase::Small;
    o->sounds = 3;
    o->groups = 2;
    o->numbering = true;
    o->capitals = true;
    o->sheetLines = 101;
  });
  QList<int> told;
  QCOMPARE(f.series.BuildSheet([&told](int line) { told << line; }), SeriesStore::Outcome::Built);
  const QList<ListLine>& sheet = f.series.sheet();
  QCOMPARE(sheet.size(), 101);
  QCOMPARE(told.size(), 101);
  QCOMPARE(told.last(), 101);
  QCOMPARE(sheet[0].prefix, QStringLiteral("01 "));
  QCOMPARE(sheet[99].prefix, QStringLiteral("00 "));
  QCOMPARE(sheet[100].prefix, QStringLiteral("01 "));
  for (const ListLine& l : sheet) {
    QVERIFY(l.word.isEmpty());
    QVERIFY2(QRegularExpression("^[A-ZÄÖÜß]{3} [A-ZÄÖÜß]{3} $").match(l.series).hasMatch(),
             qPrintable(l.series));
  }
  // The display ends with the last series built, without its number.
  QCOMPARE(f.series.current().series, sheet.last().series);
  QCOMPARE(f.series.SheetTexts().first(), sheet.first().prefix + sheet.first().series);
}

void SeriesStoreTest::wordSheetKeepsEachLinesLearningWord() {
  Fixture f({"Ba-na-ne", "Ti-ger"}, {"a", "b", "e", "g", "i", "n", "r", "t"});
  f.Set([](SeriesOptions* o) {
    o->groups = 3;
    o->capitals = true;
  });
  f.series.SetMode(SeriesMode::Words);
  QCOMPARE(f.series.BuildSheet(), SeriesStore::Outcome::Built);
  QCOMPARE(f.series.sheetSize(), 20);
  for (const ListLine& l : f.series.sheet()) {
    QVERIFY2(l.word == "Ba-na-ne" || l.word == "Ti-ger", qPrintable(l.word));
    QVERIFY(l.prefix.isEmpty());
    QVERIFY(l.series.startsWith(l.word.toUpper().remove('-') + ' '));
    QCOMPARE(l.series.count(' '), 2);
  }
  QCOMPARE(f.series.modeLabel(), QStringLiteral(" 2 Wörter"));
  QCOMPARE(f.series.candidateRows()->size(), size_t(2));
}

void SeriesStoreTest::wordModeWithoutMatchingWordKeepsSheetAndSeries() {
  Fixture f({"ba-na-ne"}, {"a", "b", "e", "n"});
  f.series.Generate();
  const ListLine shown = f.series.current();
  const QList<ListLine> kept{{QString(), QStringLiteral("Ka "), QString()}};
  f.series.SetSheet(kept);
  f.series.SetMode(SeriesMode::Words);
  QSignalSpy series(&f.series, &SeriesStore::seriesChanged);
  QSignalSpy sheet(&f.series, &SeriesStore::sheetChanged);
  // The start options want capitals; the only word is small.
  QCOMPARE(f.series.Generate(), SeriesStore::Outcome::NoCandidates);
  QCOMPARE(f.series.BuildSheet(), SeriesStore::Outcome::NoCandidates);
  QCOMPARE(f.series.sheet(), kept);
  QCOMPARE(f.series.current(), shown);
  QCOMPARE(f.series.mode(), SeriesMode::Words);
  QCOMPARE(f.series.modeLabel(), QStringLiteral(" 0 Wörter"));
  QCOMPARE(series.count(), 0);
  QCOMPARE(sheet.count(), 0);
}

void SeriesStoreTest::wordModeWithoutLearningWordsFallsBackToSyllables() {
  Fixture f;
  f.series.SetMode(SeriesMode::Words);
  QSignalSpy mode(&f.series, &SeriesStore::modeChanged);
  f.Set([](SeriesOptions* o) { o->sheetLines = 4; });
  QCOMPARE(f.series.BuildSheet(), SeriesStore::Outcome::Built);
  QCOMPARE(mode.count(), 1);
  QCOMPARE(f.series.mode(), SeriesMode::Syllables);
  QCOMPARE(f.series.modeLabel(), QStringLiteral("Silben"));
  QCOMPARE(f.series.sheetSize(), 4);
  for (const ListLine& l : f.series.sheet()) {
    QVERIFY(l.word.isEmpty());
    QCOMPARE(l.series.size(), 3);  // one group of two sounds and its blank
  }
}

void SeriesStoreTest::collectedLinesCountOnFromTheSheet() {
  Fixture f({"Pa-pa"}, {"a", "p"});
  f.Set([](SeriesOptions* o) { o->numbering = true; });
  QList<ListLine> lines;
  for (int i = 0; i < 98; ++i) lines.append({QString(), QStringLiteral("Ba "), QString()});
  f.series.SetSheet(lines);
  f.series.SetMode(SeriesMode::Words);
  QSignalSpy sheet(&f.series, &SeriesStore::sheetChanged);
  for (int i = 0; i < 3; ++i) {
    f.series.Generate();
    f.series.CollectCurrent();
  }
  QCOMPARE(sheet.count(), 3);
  QCOMPARE(sheet.last().at(0).toInt(), 1);
  const QList<ListLine>& s = f.series.sheet();
  QCOMPARE(s[98].prefix, QStringLiteral("99 "));
  QCOMPARE(s[99].prefix, QStringLiteral("00 "));
  QCOMPARE(s[100].prefix, QStringLiteral("01 "));
  // A collected word series keeps its word for the worksheet.
  QCOMPARE(s[100].word, QStringLiteral("Pa-pa"));
  QCOMPARE(s[100].series, QStringLiteral("Papa"));
}

void SeriesStoreTest::optionsAreAnnouncedOnlyWhenChanged() {
  Fixture f;
  QSignalSpy options(&f.series, &SeriesStore::optionsChanged);
  QSignalSpy series(&f.series, &SeriesStore::seriesChanged);
  f.series.SetOptions(f.series.options());
  QCOMPARE(options.count(), 0);
  f.Set([](SeriesOptions* o) { o->groups = 4; });
  QCOMPARE(options.count(), 1);
  QCOMPARE(options.last().at(0).value<SeriesOptions>().groups, 4);
  // Choosing builds nothing; every series is announced, also a repeat of the text before.
  QCOMPARE(series.count(), 0);
  f.series.SetPools(Pools{{"a"}, {"b"}});
  f.series.Generate();
  f.series.Generate();
  QCOMPARE(series.count(), 2);
  QCOMPARE(f.series.current().series, QStringLiteral("Ba Ba Ba Ba "));
}

void SeriesStoreTest::poolsFromTheSequenceFollowTheElements() {
  Fixture f;
  const QStringList* vowels = &f.series.pools().vowels;
  QSignalSpy pools(&f.series, &SeriesStore::poolsChanged);
  f.series.SetElements({"a", "b", "ei", "sch", ""});
  f.series.FillPools(PoolSource::Sequence);
  QCOMPARE(pools.count(), 1);
  QCOMPARE(f.series.options().pools, PoolSource::Sequence);
  QCOMPARE(f.series.pools().vowels, (QStringList{"a", "ei", ""}));
  QCOMPARE(f.series.pools().consonants, (QStringList{"b", "sch"}));
  // Views keep a pointer to the lists.
  QCOMPARE(&f.series.pools().vowels, vowels);
}

void SeriesStoreTest::folderIsReadWithoutWriting() {
  test::WorkDir dir;
  {
    FolderSources folder(dir.path());
    Random random(1);
    SeriesStore series(folder.learning(), random);
    const StartupLoad load = LoadForStart(folder, series);
    QVERIFY(!load.words.ok);
    QCOMPARE(folder.sequences().names, QStringList{"ABC"});
    QCOMPARE(series.pools().vowels.size(), 8);
    QCOMPARE(series.elements().size(), 30);
    QVERIFY(folder.learning().isEmpty());  // the built-in stand-in, as after the start-up
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  }
  dir.Write("TBXSILBE.LST", test::Cp1252Lines({"Ba-na-ne", "Zü-ge"}));
  dir.Write("TBXSILBE.INI", test::Cp1252Lines({"Erste", "a-b-e-n-", "Zweite", "z-ü-g-e-"}));
  FolderSources folder(dir.path());
  Random random(1);
  SeriesStore series(folder.learning(), random);
  const StartupLoad load = LoadForStart(folder, series);
  QVERIFY(load.words.ok);
  QCOMPARE(load.settings.status, SettingsLoad::Status::Loaded);
  QCOMPARE(series.elements(), (QStringList{"a", "b", "e", "n"}));  // the first sequence counts
  QCOMPARE(folder.learning().ToStringList(), QStringList{"Ba-na-ne"});
}

QTEST_GUILESS_MAIN(SeriesStoreTest)
#include "test_seriesstore.moc"
