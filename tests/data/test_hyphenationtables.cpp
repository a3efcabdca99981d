// The tables compiled at build time split every word exactly as libhyphen splits it with the
// same pattern file, before any reading rule: on the words of the stem dictionary, the
// compounds written out in the patterns' own first level, and the school list of this folder.
// libhyphen is linked into this test alone.
#include <hyphen.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <cstdlib>
#include <vector>

#include "data/hyphenation/syllabifier.h"
#include "data/hyphenation/tables.h"
#include "data/leakchecker.h"

using namespace tbx;

namespace {

// Lower-case Latin-1 words of three letters or more.
void AddWord(const QString& word, QSet<QByteArray>* words) {
  static const QRegularExpression letters(QStringLiteral("^[a-zßàáâäçèéêëíîïñóôöúûü]{3,60}$"));
  const QString lower = word.toLower();
  if (letters.match(lower).hasMatch()) words->insert(lower.toLatin1());
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Split(const QByteArray& w, const std::vector<bool>& after) {
  QString out;
  for (qsizetype i = 0; i < w.size(); ++i) {
    out += QChar(uchar(w[i]));
    if (i + 1 < w.size() && after[std::size_t(i)]) out += u'-';
  }
  return out;
}

}  // namespace

class HyphenationTablesTest : public QObject {
  Q_OBJECT
 private slots:
  void splitsAsLibhyphen();
  void refusesDamagedTables_data();
  void refusesDamagedTables();
};

void HyphenationTablesTest::splitsAsLibhyphen() {
  const hyphenation::Tables& tables = hyphenation::BuiltInTables();
  QVERIFY(tables.ok);
  QSet<QByteArray> words;
  const QStringList stems =
      QString::fromUtf8(ReadAll(QStringLiteral(TBX_STEM_DICTIONARY))).split(u'\n');
  for (const QString& line : stems) AddWord(line.section(u'/', 0, 0).trimmed(), &words);
  const QStringList patterns =
      QString::fromLatin1(ReadAll(QStringLiteral(TBX_HYPHEN_PATTERNS))).split(u'\n');
  static const QRegularExpression digits(QStringLiteral("[0-9.]"));
  for (const QString& line : patterns) {
    if (line.trimmed() == u"NEXTLEVEL") break;
    AddWord(QString(line.trimmed()).remove(digits), &words);
  }
  const QStringList school =
      QString::fromUtf8(ReadAll(qEnvironmentVariable("TBX_SOURCE_DIR") +
                                QStringLiteral("/tests/data/hyphenation/school_syllables.txt")))
          .split(u'\n');
  for (const QString& line : school) AddWord(line.section(u' ', 1).remove(u'-'), &words);
  QVERIFY2(words.size() > 100000, qPrintable(QString::number(words.size())));

  // libhyphen loses about a kilobyte of its own while it reads the patterns; the sanitizer builds'
  // leak checker is told so, for this call alone.
#ifdef TBX_LEAK_CHECKER
  __lsan_disable();
#endif
  HyphenDict* dict = hnj_hyphen_load(TBX_HYPHEN_PATTERNS);
#ifdef TBX_LEAK_CHECKER
  __lsan_enable();
#endif
  QVERIFY(dict);
  int differ = 0;
  QStringList examples;
  for (const QByteArray& w : words) {
    const int n = int(w.size());
    std::vector<char> hyphens(std::size_t(n) + 5, '0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    hnj_hyphen_hyphenate3(dict, w.constData(), n, hyphens.data(), nullptr, &rep, &pos, &cut, 1, 1,
                          1, 1);
    if (rep) {
      for (int i = 0; i < n; ++i) std::free(rep[i]);
      std::free(rep);
    }
    std::free(pos);
    std::free(cut);
    std::vector<bool> theirs(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) theirs[std::size_t(i)] = hyphens[std::size_t(i)] & 1;

    std::unique_ptr<bool[]> breaks(new bool[std::size_t(n) + 1]);
    hyphenation::PatternBreaks(tables, std::string_view(w.constData(), std::size_t(n)),
                               breaks.get());
    std::vector<bool> ours(static_cast<std::size_t>(n));
    for (int i = 0; i + 1 < n; ++i) ours[std::size_t(i)] = breaks[std::size_t(i) + 1];
    if (Split(w, ours) != Split(w, theirs)) {
      if (++differ <= 20) examples << Split(w, ours) + QStringLiteral(" / ") + Split(w, theirs);
    }
  }
  hnj_hyphen_free(dict);
  QVERIFY2(differ == 0, qPrintable(QString::number(differ) + u'\n' + examples.join(u'\n')));
}

void HyphenationTablesTest::refusesDamagedTables_data() {
  QTest::addColumn<int>("keep");  // bytes of the real tables kept, -1 for a changed magic
  QTest::newRow("empty") << 0;
  QTest::newRow("header only") << 24;
  QTest::newRow("cut in the first level") << 4000;
  QTest::newRow("cut before the stems") << -2;
  QTest::newRow("other format") << -1;
}

void HyphenationTablesTest::refusesDamagedTables() {
  QFETCH(int, keep);
  // The real tables, copied so that they can be cut or changed.
  const hyphenation::Tables& real = hyphenation::BuiltInTables();
  QVERIFY(real.ok);
  QFile bin(QStringLiteral(TBX_TABLES_BIN));
  QVERIFY(bin.open(QIODevice::ReadOnly));
  QByteArray bytes = bin.readAll();
  QVERIFY(hyphenation::Tables::Read(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                    std::size_t(bytes.size()))
              .ok);
  if (keep == -1) {
    bytes[0] = 'X';
  } else if (keep == -2) {
    bytes.truncate(bytes.size() * 3 / 4);
  } else {
    bytes.truncate(keep);
  }
  // QByteArray's data is aligned for the 32-bit words the tables are made of.
  const hyphenation::Tables t = hyphenation::Tables::Read(
      reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()));
  QVERIFY(!t.ok);
  bool breaks[7];
  hyphenation::PatternBreaks(t, "banane", breaks);  // no tables: no breaks, and no crash
  for (bool b : breaks) QVERIFY(!b);
}

QTEST_GUILESS_MAIN(HyphenationTablesTest)
#include "test_hyphenationtables.moc"
