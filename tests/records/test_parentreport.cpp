// What the teacher's desk reads from the records: the figures week by week, the class overview
// with its trend, the three sentences of the parents' page, and the class and answer CSVs read
// back as a spreadsheet reads them.
#include <QDir>
#include <QtTest>

#include "data/records/database.h"
#include "data/records/parentreport.h"
#include "support/datasupport.h"
#include "tests/records/recordsfixture.h"

using namespace tbx;
using namespace tbx::records;

namespace {

const QDate kMonday(2026, 12, 14);
const QString kGlanceId = QString::fromLatin1(kGlance);
const QString kSearchId = QString::fromLatin1(kSearch);

QString DbPath() { return QDir::current().filePath(QString::fromLatin1(kDatabaseFile)); }

QDateTime At(const QDate& d, int hour = 9) { return QDateTime(d, QTime(hour, 0)); }

// `right` of `all` answers right, the right ones first.
QString Answers(int right, int all) { return QString(right, u'r') + QString(all - right, u'f'); }

}  // namespace

class ParentReportTest : public QObject {
  Q_OBJECT

 private slots:
  void weeksStartOnMonday();
  void classOverviewWithTrend();
  void threeSentences_data();
  void threeSentences();
  void classAndAnswersCsvReadAsASpreadsheet_data();
  void classAndAnswersCsvReadAsASpreadsheet();
};

void ParentReportTest::weeksStartOnMonday() {
  test::WorkDir dir;
  Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  // Monday and Wednesday of one week, Sunday and Monday of the next ones; a board in between.
  test::AddSession(db, "Anna", kGlanceId, At(kMonday.addDays(-7)), "rrff", {"ma"}, 2000, 300);
  test::AddSession(db, "Anna", kGlanceId, At(kMonday.addDays(-5)), "rrrr", {"ma"}, 1000, 200);
  test::AddSession(db, "Anna", kGlanceId, At(kMonday.addDays(-1)), "rf", {"ma"}, 3000, 400);
  test::AddSession(db, "Anna", kGlanceId, At(kMonday), "rrrf", {"ma"}, 1500, 250);
  test::AddSession(db, "Ben", kGlanceId, At(kMonday), "ffff");
  const QList<DayFigures> weeks = db.Weeks("Anna", kGlanceId, {kMonday.addDays(-7), kMonday});
  QCOMPARE(weeks.size(), 2);
  QCOMPARE(weeks[0].day, kMonday.addDays(-7));
  QCOMPARE(weeks[0].right, 7);  // 2 + 4 + 1: Sunday belongs to the week before
  QCOMPARE(weeks[0].wrong, 3);
  QCOMPARE(weeks[0].medianReactionMs, 2000);  // 1000 ×4, 2000 ×4, 3000 ×2
  QCOMPARE(weeks[0].medianFlashMs, 300);
  QCOMPARE(weeks[1].day, kMonday);
  QCOMPARE(weeks[1].shareRight, 0.75);
  QCOMPARE(weeks[1].medianReactionMs, 1500);
  // The period cuts by day, not by week.
  QCOMPARE(db.Weeks("Anna", kGlanceId, {kMonday.addDays(-1), kMonday}).first().right, 1);
}

void ParentReportTest::classOverviewWithTrend() {
  test::WorkDir dir;
  Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  // Each child: one session 5 weeks before its last, one in the last week; the last one's date
  // differs per child, so that the four weeks are the child's own.
  struct Child {
    const char* name;
    QDate last;
    int earlier;  // right of 20, five weeks before
    int recent;   // right of 20, on the last day
    Trend trend;
  };
  const Child children[] = {
      {"Ömer", kMonday, 10, 16, Trend::Better},
      {"anna", kMonday.addDays(-40), 15, 15, Trend::Same},
      {"Ben", kMonday.addDays(-3), 18, 12, Trend::Worse},
  };
  for (const Child& c : children) {
    test::AddSession(db, c.name, kSearchId, At(c.last.addDays(-35)), Answers(c.earlier, 20));
    test::AddSession(db, c.name, kSearchId, At(c.last, 10), Answers(c.recent, 20));
  }
  // Too few answers to tell: no arrow. A board's points count as its answers.
  test::AddSession(db, "Cleo", kSearchId, At(kMonday.addDays(-30)), "rrff");
  const qint64 board = db.AddSession({"Cleo", QString::fromLatin1(kCarpet), At(kMonday)});
  QVERIFY(db.EndSession(board, {At(kMonday, 10), 0, 0, 9, 3}));

  // A child of the class list who has not practised yet.
  QVERIFY(db.AddChild(QStringLiteral("Dora")));
  const QList<ChildOverview> overview = db.ClassOverview();
  QStringList names;
  for (const ChildOverview& c : overview) names << c.child;
  // German order, without regard to case.
  QCOMPARE(names, QStringList({"anna", "Ben", "Cleo", "Dora", "Ömer"}));
  QCOMPARE(overview.at(3).sessions, 0);
  QVERIFY(!overview.at(3).lastSession.isValid());
  for (const Child& c : children) {
    const ChildOverview& got = overview.at(names.indexOf(QString::fromUtf8(c.name)));
    QCOMPARE(got.sessions, 2);
    QCOMPARE(got.lastSession, At(c.last, 10));
    QCOMPARE(got.recentRight, c.recent);
    QCOMPARE(got.earlierRight, c.earlier);
    QCOMPARE(got.trend, c.trend);
  }
  const ChildOverview& cleo = overview.at(2);
  QCOMPARE(cleo.recentRight, 9);
  QCOMPARE(cleo.earlierRight + cleo.earlierWrong, 4);
  QCOMPARE(cleo.trend, Trend::Unknown);
  QCOMPARE(TrendText(cleo.trend), QString());
}

void ParentReportTest::threeSentences_data() {
  // One session a day, the last one today; each answer's target runs through `targets`.
  QTest::addColumn<QStringList>("answers");
  QTest::addColumn<QList<int>>("reactionMs");
  QTest::addColumn<QStringList>("targets");
  QTest::addColumn<QStringList>("sentences");
  const QStringList five = {"Ma-ma", "Ho-se", "Sch-ne-cke", "Sch-ne-cke", "Spr-in-gen"};
  QTest::newRow("better and faster")
      << QStringList{"rfffrrrfrf", "rfffrrrfrf", "rrfrrrrrrr", "rrfrrrrrrr"}
      << QList<int>{2000, 2000, 1000, 1200} << five
      << QStringList{
             "Im Blicktraining hat Anna sich verbessert: Zuerst waren 50 % der Antworten richtig, "
             "zuletzt 90 %.",
             "Anna antwortet schneller: im Blicktraining dauerte eine Antwort zuerst 2,0 "
             "Sekunden, zuletzt 1,1 Sekunden.",
             "Als Nächstes lohnt es sich, „Sch-ne-cke“, „Ho-se“ und „Spr-in-gen“ zu üben: Sie "
             "waren am häufigsten falsch."};
  QTest::newRow("steady and all right")
      << QStringList{"rrrrrrrrrr", "rrrrrrrrrr"} << QList<int>{1500, 1500} << five
      << QStringList{"Am sichersten ist Anna im Blicktraining: 100 % der Antworten waren richtig.",
                     "Anna hat an 2 Tagen geübt: 2 Übungen mit 20 Antworten.",
                     "Als Nächstes darf es schwerer werden, zum Beispiel mit mehr Lauten oder "
                     "einer kürzeren Blickzeit."};
  QTest::newRow("one short session")
      << QStringList{"rrf"} << QList<int>{1500} << QStringList{"Ma-ma", "Ho-se", "Ho-se"}
      << QStringList{
             "Anna hat mit dem Üben angefangen; für einen Vergleich sind es noch zu wenige "
             "Antworten.",
             "Anna hat an einem Tag geübt: 1 Übung mit 3 Antworten.",
             "Als Nächstes lohnt es sich, „Ho-se“ zu üben: Das war am häufigsten falsch."};
}

void ParentReportTest::threeSentences() {
  QFETCH(QStringList, answers);
  QFETCH(QList<int>, reactionMs);
  QFETCH(QStringList, targets);
  QFETCH(QStringList, sentences);
  test::WorkDir dir;
  Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  for (qsizetype k = 0; k < answers.size(); ++k) {
    test::AddSession(db, "Anna", kGlanceId, At(kMonday.addDays(k - answers.size() + 1)),
                     answers.at(k), targets, reactionMs.at(k), 300);
  }
  const ParentReport r = BuildParentReport(db, "Anna", {kMonday.addDays(-13), kMonday});
  QCOMPARE(r.sentences, sentences);
  QCOMPARE(r.exercises.size(), 1);
  QCOMPARE(r.chart.size(), 1);
  QCOMPARE(r.chart.first().points.size(), answers.size());  // 14 days: one point a day
  QCOMPARE(r.step, ParentReport::Step::Day);
  // Longer periods: a point a week, then a point a month, each the sum of its days.
  const ParentReport weeks = BuildParentReport(db, "Anna", {kMonday.addDays(-14), kMonday});
  QCOMPARE(weeks.step, ParentReport::Step::Week);
  const ParentReport months = BuildParentReport(db, "Anna", {kMonday.addDays(-200), kMonday});
  QCOMPARE(months.step, ParentReport::Step::Month);
  QCOMPARE(months.chart.first().points.size(), 1);
  QCOMPARE(months.chart.first().points.first().day, QDate(2026, 12, 1));
  int right = 0;
  int all = 0;
  for (const QString& a : answers) {
    right += int(a.count(u'r'));
    all += int(a.size());
  }
  QCOMPARE(months.chart.first().points.first().right, right);
  QCOMPARE(months.chart.first().points.first().shareRight, double(right) / all);
  QCOMPARE(weeks.chart.first().points.last().day, kMonday);
}

void ParentReportTest::classAndAnswersCsvReadAsASpreadsheet_data() {
  QTest::addColumn<int>("form");
  QTest::addColumn<QChar>("separator");
  QTest::addColumn<bool>("bom");
  QTest::newRow("German spreadsheet") << int(CsvForm::Semicolons) << QChar(u';') << true;
  QTest::newRow("commas") << int(CsvForm::Commas) << QChar(u',') << false;
}

void ParentReportTest::classAndAnswersCsvReadAsASpreadsheet() {
  QFETCH(int, form);
  QFETCH(QChar, separator);
  QFETCH(bool, bom);
  test::WorkDir dir;
  Database db(QStringLiteral("w"));
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  const QString name = QStringLiteral("Müller; Jan, \"Jü\"");
  test::AddSession(db, name, kGlanceId, At(kMonday), "rf", {"Öl-ka-nne", "=Sum-me"}, 1234, 250);
  test::AddSession(db, "Zoë", kSearchId, At(kMonday.addDays(-1)), "r");

  bool marked = !bom;
  const QList<QStringList> cls =
      test::ReadCsv(ClassCsv(db.ClassOverview(), CsvForm(form)), separator, &marked);
  QCOMPARE(marked, bom);
  QCOMPARE(cls.size(), 3);
  QCOMPARE(cls[0], (QStringList{"Kind", "Übungen", "Letzte Übung", "Richtig letzte 4 Wochen (%)",
                                "Richtig 4 Wochen davor (%)", "Trend"}));
  QCOMPARE(cls[1], (QStringList{name, "1", "2026-12-14 09:00:00", "50", "", ""}));
  QCOMPARE(cls[2].first(), QStringLiteral("Zoë"));

  const QList<QStringList> answers =
      test::ReadCsv(AnswersCsv(db.Answers(name), CsvForm(form)), separator, &marked);
  QCOMPARE(marked, bom);
  QCOMPARE(answers.size(), 3);
  QCOMPARE(answers[0].size(), 8);
  QCOMPARE(answers[1], (QStringList{"Blicktraining", "2026-12-14 09:00:00", "2026-12-14 09:00:01",
                                    "Öl-ka-nne", "Öl-ka-nne", "ja", "1234", "250"}));
  // A leading sign would make the spreadsheet compute a formula from a child's answer.
  QCOMPARE(answers[2].mid(3, 3), (QStringList{"'=Sum-me", "xx", "nein"}));
}

QTEST_GUILESS_MAIN(ParentReportTest)
#include "test_parentreport.moc"
