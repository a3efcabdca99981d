// The suggestions on the hand-written list of reading syllables (tests/data/hyphenation/
// school_syllables.txt), kind by kind, and the rate below which they have regressed. The
// rate per kind is printed so that a change shows where it helps and where it hurts.
#include <QFile>
#include <QMap>
#include <QtTest>

#include "data/hyphenation/syllabifier.h"

using namespace tbx;

class SchoolSyllablesTest : public QObject {
  Q_OBJECT
 private slots:
  void rateOnTheSchoolList();
  void guessesAreMarked_data();
  void guessesAreMarked();
};

void SchoolSyllablesTest::rateOnTheSchoolList() {
  QFile f(qEnvironmentVariable("TBX_SOURCE_DIR") +
          QStringLiteral("/tests/data/hyphenation/school_syllables.txt"));
  QVERIFY(f.open(QIODevice::ReadOnly));
  const Syllabifier s;
  QMap<QString, QPair<int, int>> byKind;  // right, all
  int right = 0;
  int all = 0;
  QStringList wrong;
  for (const QByteArray& raw : f.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QString kind = line.section(u' ', 0, 0);
    const QString expected = line.section(u' ', 1);
    const QString got = s.Hyphenate(QString(expected).remove(u'-'));
    auto& k = byKind[kind];
    ++k.second;
    ++all;
    if (got == expected) {
      ++k.first;
      ++right;
    } else {
      wrong << QStringLiteral("%1: %2 (expected %3)").arg(kind, got, expected);
    }
  }
  for (auto it = byKind.cbegin(); it != byKind.cend(); ++it) {
    qInfo("%-14s %4d/%4d  %5.1f %%", qPrintable(it.key()), it->first, it->second,
          100.0 * it->first / it->second);
  }
  qInfo("%-14s %4d/%4d  %5.1f %%", "all", right, all, 100.0 * right / all);
  for (const QString& w : wrong) qInfo("%s", qPrintable(w));
  QVERIFY(all >= 2000);
  QVERIFY2(right * 100 >= all * 97, qPrintable(QString::number(right)));
}

void SchoolSyllablesTest::guessesAreMarked_data() {
  QTest::addColumn<QString>("word");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<bool>("guess");
  QTest::newRow("patterns and rules agree") << "Banane"
                                            << "Ba-na-ne" << false;
  QTest::newRow("listed loanword") << "Team"
                                   << "Team" << false;
  QTest::newRow("seam from the stems") << "Tankinhalt"
                                       << "Tank-in-halt" << true;
  QTest::newRow("final vowel takes the consonant") << "Aale"
                                                   << "Aa-le" << true;
  QTest::newRow("particle before a vowel") << "darauf"
                                           << "da-rauf" << false;
}

void SchoolSyllablesTest::guessesAreMarked() {
  QFETCH(QString, word);
  QFETCH(QString, expected);
  QFETCH(bool, guess);
  const Syllabifier s;
  bool guessed = !guess;
  QCOMPARE(s.Hyphenate(word, &guessed), expected);
  QCOMPARE(guessed, guess);
}

QTEST_GUILESS_MAIN(SchoolSyllablesTest)
#include "test_schoolsyllables.moc"
