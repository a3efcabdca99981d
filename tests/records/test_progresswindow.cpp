// The progress window over a small set of records: the chosen child's charts (their data), the
// missed targets, the last sessions, the exports, deleting with a confirmation, and no records.
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDir>
#include <QImage>
#include <QLineSeries>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QValueAxis>
#include <QtTest>

#include "data/exercisetable.h"
#include "support/testsupport.h"
#include "tests/records/recordsfixture.h"
#include "ui/progress/progresswindow.h"

using namespace tbx;
using namespace tbx::records;

namespace {

// A fixed day, handed to the window through SetToday, keeps the chosen periods and the dates
// expected below the same whenever the tests run.
const QDate kToday(2026, 12, 14);
const QDateTime kMorning(kToday, QTime(9, 0));

// Resolved against the current directory at each call, so the work folder of the test has to be in
// place first.
QString DbPath() { return QDir::current().filePath(QString::fromLatin1(kDatabaseFile)); }

// The series of a chart by name, as (day, value) pairs.
QList<QPair<QDate, int>> Points(QChartView* view, const QString& name) {
  // Stays empty when no series has the name, so a comparison with expected points fails instead of
  // passing unnoticed.
  QList<QPair<QDate, int>> out;
  for (QAbstractSeries* s : view->chart()->series()) {
    if (s->name() != name) continue;
    // x holds milliseconds since the epoch. Taking the date drops the time of day and qRound drops
    // the fraction, so tests can compare whole days and numbers. The cast is unchecked: a series
    // asked for by name has to be a QLineSeries.
    for (const QPointF& p : static_cast<QLineSeries*>(s)->points())
      out.append({QDateTime::fromMSecsSinceEpoch(qint64(p.x())).date(), qRound(p.y())});
  }
  return out;
}

QStringList SeriesNames(QChartView* view) {
  QStringList names;
  for (QAbstractSeries* s : view->chart()->series()) names << s->name();
  return names;
}

// Waits up to 60 seconds and returns the standard output. A program that cannot start gives an
// empty string, which makes the text checks of the callers fail.
QString Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class ProgressWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void chartsFollowTheChildAndThePeriod();
  void missedTargetsAndLastSessions();
  void anExerciseItDoesNotKnowIsListedButNotDrawn();
  void chartsReadAtAGlance();
  void escapeCloses();
  void csvExportOfTheChosenChild();
  void pdfReportIsOnePageForParents();
  void exportToAnUnwritablePlaceSaysSo();
  void weekByWeekTrend();
  void classOverviewInTheWindowAndAsCsv();
  void parentsPageIsOneA4PageWithItsChart();
  void childCopyHoldsEverythingRecorded();
  void deleteAsksNamingChildAndCount();
  void deleteWhileAnotherProgramWritesDeletesNothing();
  void withoutRecordsTheWindowSaysSo();

 private:
  // Members are destroyed in reverse order, the window first: it is built on the dialogs, and its
  // records lie in the folder.
  std::unique_ptr<test::WorkDir> dir_;
  std::unique_ptr<ScriptedDialogs> dialogs_;
  std::unique_ptr<ProgressWindow> window_;
  void Build();
};

void ProgressWindowTest::init() {
  dir_ = std::make_unique<test::WorkDir>();
  dialogs_ = std::make_unique<ScriptedDialogs>();
  // Local to init(), so this connection is gone before a test builds its window on the same file.
  Database db(QStringLiteral("fixture"));
  QVERIFY(db.OpenForWriting(DbPath()).ok());
  const QString glance = QString::fromLatin1(kGlance);
  // Anna: glance training on three days, faster and more often right; a carpet board today.
  test::AddSession(db, "Anna", glance, kMorning.addDays(-2), "rfff", {"Ho-se", "Sch-ne-cke"}, 2000,
                   400);
  test::AddSession(db, "Anna", glance, kMorning.addDays(-1), "rrrf", {"Ho-se", "Sch-ne-cke"}, 1500,
                   360);
  test::AddSession(db, "Anna", glance, kMorning, "rrrr", {"Ho-se"}, 1000, 320);
  const qint64 board = db.AddSession({"Anna", QString::fromLatin1(kCarpet), kMorning.addSecs(600)});
  // The board ends with no right or wrong answers but with 9 plus points and 1 minus point; the
  // chart turns these into 90 %.
  QVERIFY(db.EndSession(board, {kMorning.addSecs(700), 0, 0, 9, 1}));
  // Older than a week: only in "Alles".
  test::AddSession(db, "Anna", glance, kMorning.addDays(-20), "ffff", {"Li-mo"}, 3000, 500);
  test::AddSession(db, "Ben", QString::fromLatin1(kSearch), kMorning, "rf", {"Au-to"}, 1800);
}

void ProgressWindowTest::cleanup() {
  window_.reset();
  // The message may be built even when the check passes, so the conditional keeps [0] from
  // reaching into an empty list.
  QVERIFY2(dialogs_->unexpected.isEmpty(),
           qPrintable(dialogs_->unexpected.isEmpty() ? QString() : dialogs_->unexpected[0].text));
  dialogs_.reset();
  dir_.reset();
}

void ProgressWindowTest::Build() {
  window_ = std::make_unique<ProgressWindow>(*dialogs_, DbPath());
  window_->SetToday(kToday);
  // Shown, so that the pages of its tabs are laid out and their buttons take clicks.
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void ProgressWindowTest::chartsFollowTheChildAndThePeriod() {
  Build();
  QCOMPARE(window_->KindWahl->count(), 2);
  QCOMPARE(window_->child(), QStringLiteral("Anna"));
  QCOMPARE(window_->Zeitraum->currentText(), QStringLiteral("Letzte 7 Tage"));
  QCOMPARE(SeriesNames(window_->AnteilRichtig), QStringList({"Blicktraining", "Silbenteppich"}));
  using Day = QPair<QDate, int>;
  // The share is right answers over turns per day: "rfff" gives 25, "rrrf" 75 and "rrrr" 100. The
  // session of 20 days ago lies outside the seven days and must not appear.
  QCOMPARE(Points(window_->AnteilRichtig, "Blicktraining"),
           QList<Day>({{kToday.addDays(-2), 25}, {kToday.addDays(-1), 75}, {kToday, 100}}));
  QCOMPARE(Points(window_->AnteilRichtig, "Silbenteppich"), QList<Day>({{kToday, 90}}));
  QCOMPARE(Points(window_->Reaktionszeit, "Blicktraining: Reaktion"),
           QList<Day>({{kToday.addDays(-2), 2000}, {kToday.addDays(-1), 1500}, {kToday, 1000}}));
  QCOMPARE(Points(window_->Reaktionszeit, "Blickzeit"),
           QList<Day>({{kToday.addDays(-2), 400}, {kToday.addDays(-1), 360}, {kToday, 320}}));

  window_->Zeitraum->setCurrentIndex(2);  // Alles
  // With the whole time chosen, the oldest session comes first, and its "ffff" gives 0 %.
  QCOMPARE(Points(window_->AnteilRichtig, "Blicktraining").first(), Day(kToday.addDays(-20), 0));

  window_->KindWahl->setCurrentText(QStringLiteral("Ben"));
  QCOMPARE(SeriesNames(window_->AnteilRichtig), QStringList({"Silbensuche"}));
  // Ben's search session was added without a flash time, so there is no "Blickzeit" series beside
  // the reaction.
  QCOMPARE(SeriesNames(window_->Reaktionszeit), QStringList({"Silbensuche: Reaktion"}));
}

// Today's points inside the plot, round ticks with units, a legend with every name whole and one
// colour for each line.
void ProgressWindowTest::chartsReadAtAGlance() {
  Build();
  for (int period : {0, 1, 2}) {
    window_->Zeitraum->setCurrentIndex(period);
    for (QChartView* view : {window_->AnteilRichtig, window_->Reaktionszeit}) {
      const QChart* chart = view->chart();
      const auto* x = qobject_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).value(0));
      const auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
      QVERIFY(x && y);
      const QDateTime noon(kToday, QTime(12, 0));
      QVERIFY2(x->min() < noon && noon < x->max(), qPrintable(x->max().toString()));
      // Whole days or whole weeks between the ticks.
      const qint64 tick = x->min().daysTo(x->max()) / (x->tickCount() - 1);
      QCOMPARE(x->min().daysTo(x->max()) % (x->tickCount() - 1), 0);
      QVERIFY(tick == 1 || tick % 7 == 0);
      QCOMPARE(x->min().time(), QTime(0, 0));
      const qreal step = (y->max() - y->min()) / (y->tickCount() - 1);
      QCOMPARE(y->min(), 0.0);
      QVERIFY2(QList<qreal>({20, 25, 50, 100, 200, 250, 500, 1000}).contains(step),
               qPrintable(QString::number(step)));
      QVERIFY(y->labelFormat().endsWith(view == window_->AnteilRichtig ? "%%" : " ms"));
      QVERIFY(!chart->legend()->isVisible());
    }
  }
  window_->Zeitraum->setCurrentIndex(0);
  QSet<QRgb> colours;
  for (QAbstractSeries* s : window_->Reaktionszeit->chart()->series()) {
    // Whole, and never broken inside a name.
    QVERIFY2(window_->LegendeZeit->text().contains(
                 QString(s->name()).replace(u' ', QStringLiteral("&nbsp;"))),
             qPrintable(s->name()));
    colours.insert(static_cast<QLineSeries*>(s)->pen().color().rgb());
  }
  QCOMPARE(colours.size(), window_->Reaktionszeit->chart()->series().size());
  QVERIFY(window_->LegendeAnteil->wordWrap());
  QVERIFY(window_->LegendeAnteil->text().contains(QStringLiteral("Silbenteppich")));
}

void ProgressWindowTest::escapeCloses() {
  QWidget frame;
  ProgressWindow view(*dialogs_, DbPath(), &frame);
  QSignalSpy closing(&view, &ProgressWindow::closeRequested);
  QTest::keyClick(&view, Qt::Key_Escape);
  QCOMPARE(closing.size(), 1);
}

void ProgressWindowTest::missedTargetsAndLastSessions() {
  Build();
  QStringList missed;
  for (int k = 0; k < window_->Verfehlt->count(); ++k) missed << window_->Verfehlt->item(k)->text();
  // "rfff" and "rrrf" over Ho-se, Sch-ne-cke in turn: Sch-ne-cke missed three times of four.
  QCOMPARE(missed, QStringList({"Sch-ne-cke – 3 von 4 falsch", "Ho-se – 1 von 8 falsch"}));
  QTableWidget* t = window_->LetzteSitzungen;
  QCOMPARE(t->rowCount(), 4);
  QCOMPARE(t->item(0, 1)->text(), QStringLiteral("Silbenteppich"));
  // The board's plus and minus points are its right and wrong answers, as plain numbers.
  QCOMPARE(t->item(0, 3)->text(), QStringLiteral("9"));
  QCOMPARE(t->item(0, 4)->text(), QStringLiteral("1"));
  QCOMPARE(t->item(1, 0)->text(), QStringLiteral("14.12.2026 09:00"));
  QCOMPARE(t->item(1, 3)->text(), QStringLiteral("4"));
  QVERIFY(t->item(1, 5)->text().contains(QStringLiteral("Blickzeit 250 ms")));
  window_->Zeitraum->setCurrentIndex(2);
  QCOMPARE(t->rowCount(), 5);
}

void ProgressWindowTest::anExerciseItDoesNotKnowIsListedButNotDrawn() {
  {
    // What a newer program may have recorded beside a memory board of this one.
    Database db(QStringLiteral("newer"));
    QVERIFY(db.OpenForWriting(DbPath()).ok());
    test::AddSession(db, "Cleo", QStringLiteral("hoeren"), kMorning, "rf");
    test::AddSession(db, "Cleo", QString::fromLatin1(kMemory), kMorning.addSecs(600), "rr");
  }
  Build();
  window_->KindWahl->setCurrentText(QStringLiteral("Cleo"));
  QCOMPARE(SeriesNames(window_->AnteilRichtig), QStringList({"Silbenmemory"}));
  const auto* memory = static_cast<QLineSeries*>(window_->AnteilRichtig->chart()->series().at(0));
  QCOMPARE(memory->pen().color(), QColor::fromRgb(Exercise(ExerciseId::Memory).colour));
  QTableWidget* t = window_->LetzteSitzungen;
  QCOMPARE(t->rowCount(), 2);
  QCOMPARE(t->item(0, 1)->text(), QStringLiteral("Silbenmemory"));
  QCOMPARE(t->item(1, 1)->text(), QStringLiteral("hoeren"));  // as stored, nothing made up
}

void ProgressWindowTest::csvExportOfTheChosenChild() {
  Build();
  QString asked;
  const QString target = QDir::current().filePath(QStringLiteral("anna.csv"));
  window_->askSavePath = [&](const QString&, const QString& suggested, const QString&) {
    asked = suggested;
    return target;
  };
  dialogs_->ExpectAnswer(Answer::Ok);
  QTest::mouseClick(window_->CsvExport, Qt::LeftButton);
  QCOMPARE(asked, QStringLiteral("Anna.csv"));
  // Confirmed as a worksheet's saving is.
  QCOMPARE(dialogs_->records.size(), 1);
  QCOMPARE(dialogs_->records[0].text,
           QStringLiteral("Die Aufzeichnungen wurden als '%1' gespeichert (4 Übungen).")
               .arg(QDir::toNativeSeparators(target)));
  const QByteArray bytes = dir_->Read(QStringLiteral("anna.csv"));
  QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
  const QStringList lines =
      QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 5);  // the header and the four sessions of the last seven days
  for (qsizetype k = 1; k < lines.size(); ++k)
    QVERIFY(lines[k].startsWith(QStringLiteral("Anna;")));
}

void ProgressWindowTest::pdfReportIsOnePageForParents() {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    QSKIP("pdftotext (poppler-utils) is not installed");
  Build();
  const QString target = QDir::current().filePath(QStringLiteral("anna.pdf"));
  window_->askSavePath = [&](const QString&, const QString&, const QString&) { return target; };
  dialogs_->ExpectAnswer(Answer::Ok);
  QTest::mouseClick(window_->PdfBericht, Qt::LeftButton);
  QVERIFY(QFileInfo::exists(target));
  QCOMPARE(dialogs_->records.size(), 1);
  QCOMPARE(dialogs_->records[0].text,
           QStringLiteral("Der Bericht wurde als '%1' gespeichert (1 Seite).")
               .arg(QDir::toNativeSeparators(target)));
  QVERIFY(Run(QStringLiteral("pdfinfo"), {target}).contains(QRegularExpression("Pages:\\s+1\\n")));
  const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), target, "-"});
  QVERIFY2(text.contains(QStringLiteral("Fortschritt von Anna")), qPrintable(text));
  QVERIFY(text.contains(QStringLiteral("Zeitraum: 08.12.2026 bis 14.12.2026")));
  QVERIFY(text.contains(QStringLiteral("Blicktraining: 3 Übungen, 67 % richtig")));
  QVERIFY(text.contains(QStringLiteral("Sch-ne-cke (3 von 4 falsch)")));
  QVERIFY(text.contains(QStringLiteral("Anteil richtiger Antworten")));
  // One session is one, not "1 Übungen"; the legend is printed whole below its chart.
  QVERIFY2(text.contains(QStringLiteral("Silbenteppich: 1 Übung, 90 % richtig")), qPrintable(text));
  QVERIFY2(text.contains(QStringLiteral("Blicktraining: Reaktion")), qPrintable(text));
}

// Per week: the share right and the median reaction time of each week, at the week's middle,
// inside the plot for every period.
void ProgressWindowTest::weekByWeekTrend() {
  Build();
  window_->Einteilung->setCurrentIndex(1);
  window_->Zeitraum->setCurrentIndex(2);  // Alles
  using Day = QPair<QDate, int>;
  // Weeks from Monday 23.11., 7.12. (Saturday and Sunday) and 14.12. (today), each drawn on its
  // Thursday.
  QCOMPARE(Points(window_->AnteilRichtig, "Blicktraining"),
           QList<Day>(
               {{QDate(2026, 11, 26), 0}, {QDate(2026, 12, 10), 50}, {QDate(2026, 12, 17), 100}}));
  QCOMPARE(
      Points(window_->Reaktionszeit, "Blicktraining: Reaktion"),
      QList<Day>(
          {{QDate(2026, 11, 26), 3000}, {QDate(2026, 12, 10), 1750}, {QDate(2026, 12, 17), 1000}}));
  for (int period : {0, 1, 2}) {
    window_->Zeitraum->setCurrentIndex(period);
    for (QChartView* view : {window_->AnteilRichtig, window_->Reaktionszeit}) {
      const auto* x = qobject_cast<QDateTimeAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
      QVERIFY(x);
      QCOMPARE(x->min().date().dayOfWeek(), 1);
      QCOMPARE(x->min().daysTo(x->max()) % 7, 0);
      for (QAbstractSeries* s : view->chart()->series())
        for (const QPointF& p : static_cast<QLineSeries*>(s)->points())
          QVERIFY2(x->min().toMSecsSinceEpoch() < p.x() && p.x() < x->max().toMSecsSinceEpoch(),
                   qPrintable(s->name()));
    }
  }
}

void ProgressWindowTest::classOverviewInTheWindowAndAsCsv() {
  Build();
  window_->Ansicht->setCurrentIndex(1);
  QTableWidget* t = window_->Klasse;
  QCOMPARE(t->rowCount(), 2);
  QCOMPARE(t->item(0, 0)->text(), QStringLiteral("Anna"));
  QCOMPARE(t->item(0, 1)->text(), QStringLiteral("5"));
  QCOMPARE(t->item(0, 2)->text(), QStringLiteral("14.12.2026 09:10"));
  QCOMPARE(t->item(1, 0)->text(), QStringLiteral("Ben"));
  const QString target = QDir::current().filePath(QStringLiteral("klasse.csv"));
  window_->askSavePath = [&](const QString&, const QString&, const QString&) { return target; };
  dialogs_->ExpectAnswer(Answer::Ok);
  QTest::mouseClick(window_->KlasseCsv, Qt::LeftButton);
  QCOMPARE(dialogs_->records.size(), 1);
  QCOMPARE(dialogs_->records[0].text,
           QStringLiteral("Die Klassenübersicht wurde als '%1' gespeichert (2 Kinder).")
               .arg(QDir::toNativeSeparators(target)));
  bool bom = false;
  const QList<QStringList> rows =
      test::ReadCsv(dir_->Read(QStringLiteral("klasse.csv")), u';', &bom);
  QVERIFY(bom);
  QCOMPARE(rows.size(), 3);
  QCOMPARE(rows[1].mid(0, 3), (QStringList{"Anna", "5", "2026-12-14 09:10:00"}));
  // A double click shows that child.
  const QPoint ben = t->visualItemRect(t->item(1, 0)).center();
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, ben);
  QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, ben);
  QCOMPARE(window_->child(), QStringLiteral("Ben"));
  QCOMPARE(window_->Ansicht->currentIndex(), 0);
}

namespace {

// The pixels of a page rendered at 50 dpi that are close to `colour`.
int PixelsLike(const QImage& page, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
              std::abs(c.blue() - colour.blue()) <
          60)
        ++n;
    }
  return n;
}

QImage RenderedPage(const QString& pdf) {
  const QString stem = QFileInfo(pdf).absolutePath() + QStringLiteral("/seite");
  QProcess p;
  p.start(QStringLiteral("pdftoppm"),
          {"-r", "50", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, stem});
  p.waitForFinished(60000);
  return QImage(stem + QStringLiteral(".png"));
}

}  // namespace

void ProgressWindowTest::parentsPageIsOneA4PageWithItsChart() {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    QSKIP("pdftoppm (poppler-utils) is not installed");
  Build();
  const QString target = QDir::current().filePath(QStringLiteral("eltern.pdf"));
  QString suggested;
  window_->askSavePath = [&](const QString&, const QString& name, const QString&) {
    suggested = name;
    return target;
  };
  dialogs_->ExpectAnswer(Answer::Ok);
  QTest::mouseClick(window_->ElternSeite, Qt::LeftButton);
  QCOMPARE(suggested, QStringLiteral("Anna – Elternseite.pdf"));
  QCOMPARE(dialogs_->records.size(), 1);
  QCOMPARE(dialogs_->records[0].text,
           QStringLiteral("Die Seite für die Eltern wurde als '%1' gespeichert (1 Seite).")
               .arg(QDir::toNativeSeparators(target)));
  const QString info = Run(QStringLiteral("pdfinfo"), {target});
  QVERIFY(info.contains(QRegularExpression("Pages:\\s+1\\n")));
  QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts")),
           qPrintable(info));
  // Unwrapped, so that a sentence reads as one line whatever the page's width.
  QString text = Run(QStringLiteral("pdftotext"), {target, "-"});
  text.replace(u'\n', u' ');
  for (const QString& part :
       {QStringLiteral("Wie Anna übt"),
        QStringLiteral("Zeitraum: 08.12.2026 bis 14.12.2026 · 3 Übungstage · 4 Übungen"),
        QStringLiteral("Auf einen Blick"),
        QStringLiteral(
            "Am sichersten ist Anna im Silbenteppich: 90 % der Antworten waren richtig."),
        QStringLiteral("Als Nächstes lohnt es sich, „Sch-ne-cke“ und „Ho-se“ zu üben"),
        QStringLiteral("Anteil richtiger Antworten je Tag"), QStringLiteral("Entwicklung"),
        QStringLiteral("Erstellt am 14.12.2026")})
    QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n") + text));
  // The chart draws each exercise in its colour: the glance training's line and points.
  const QImage page = RenderedPage(target);
  QVERIFY(!page.isNull());
  QVERIFY2(qAbs(page.width() - 413) <= 1, qPrintable(QString::number(page.width())));  // A4, 50 dpi
  const int glance = PixelsLike(page, QColor::fromRgb(Exercise(ExerciseId::Glance).colour));
  QVERIFY2(glance > 80, qPrintable(QString::number(glance)));
  QVERIFY(PixelsLike(page, QColor::fromRgb(Exercise(ExerciseId::Carpet).colour)) > 10);
  QCOMPARE(PixelsLike(page, QColor::fromRgb(Exercise(ExerciseId::Search).colour)), 0);
}

// A parent's request for a copy: every session and every answer of the child, of all time, and
// the parents' page, in one folder.
void ProgressWindowTest::childCopyHoldsEverythingRecorded() {
  Build();
  QVERIFY(QDir::current().mkdir(QStringLiteral("kopie")));
  const QString folder = QDir::current().filePath(QStringLiteral("kopie"));
  window_->askFolder = [&](const QString&) { return folder; };
  dialogs_->ExpectAnswer(Answer::Ok);
  QTest::mouseClick(window_->KindKopie, Qt::LeftButton);
  QCOMPARE(dialogs_->records.size(), 1);
  QCOMPARE(dialogs_->records[0].text,
           QStringLiteral("Die Daten von „Anna“ wurden im Ordner '%1' gespeichert:\r"
                          "Anna – Übungen.csv\rAnna – Antworten.csv\rAnna – Elternseite.pdf")
               .arg(QDir::toNativeSeparators(folder)));
  const QDir copy(folder);
  const QList<QStringList> sessions =
      test::ReadCsv(dir_->Read(QStringLiteral("kopie/Anna – Übungen.csv")), u';');
  QCOMPARE(sessions.size(), 1 + 5);  // older than the window's week as well
  const QList<QStringList> answers =
      test::ReadCsv(dir_->Read(QStringLiteral("kopie/Anna – Antworten.csv")), u';');
  QCOMPARE(answers.size(), 1 + 16);
  for (qsizetype k = 1; k < sessions.size(); ++k)
    QCOMPARE(sessions[k].first(), QStringLiteral("Anna"));
  QVERIFY(copy.exists(QStringLiteral("Anna – Elternseite.pdf")));
  QCOMPARE(copy.entryList(QDir::Files).size(), 3);
}

void ProgressWindowTest::exportToAnUnwritablePlaceSaysSo() {
  Build();
  // The folder "fehlt" does not exist in the fresh work folder, so the file cannot be created
  // there.
  const QString target = QDir::current().filePath(QStringLiteral("fehlt/anna.csv"));
  dialogs_->ExpectAnswer(Answer::Ok);
  QVERIFY(!window_->ExportCsv(target));
  QCOMPARE(dialogs_->records.size(), 1);
  // Only the beginning is compared, because the reason that follows the colon is not fixed here.
  QVERIFY(dialogs_->records[0].text.startsWith(
      QStringLiteral("Die Datei %1 konnte nicht gespeichert werden:\r")
          .arg(QDir::toNativeSeparators(target))));
  QCOMPARE(dialogs_->records[0].title, QStringLiteral("Fortschritt"));
}

void ProgressWindowTest::deleteAsksNamingChildAndCount() {
  Build();
  // First round: the answer No has to leave both children in the list.
  dialogs_->ExpectAnswer(Answer::No);
  QTest::mouseClick(window_->Loeschen, Qt::LeftButton);
  QCOMPARE(dialogs_->records.size(), 1);
  const DialogRecord& ask = dialogs_->records[0];
  // The count is 5 although the chosen period shows four sessions: deleting takes in the one from
  // 20 days ago too.
  QCOMPARE(ask.text, QStringLiteral("Sollen alle 5 aufgezeichneten Übungen von „Anna“ gelöscht "
                                    "werden?\rDas lässt sich nicht rückgängig machen."));
  QCOMPARE(ask.buttons, Buttons::YesNo);
  QCOMPARE(ask.icon, Icon::Question);
  QCOMPARE(ask.defaultButton, Answer::No);
  QCOMPARE(window_->KindWahl->count(), 2);

  dialogs_->ExpectAnswer(Answer::Yes);
  QTest::mouseClick(window_->Loeschen, Qt::LeftButton);
  QCOMPARE(window_->KindWahl->count(), 1);
  QCOMPARE(window_->child(), QStringLiteral("Ben"));
  // A connection of its own reads the file, so this checks what was really deleted and not just
  // what the window shows. Ben's session has to survive.
  Database db(QStringLiteral("check"));
  QVERIFY(db.OpenForReading(DbPath()).ok());
  QCOMPARE(db.CountSessions(QStringLiteral("Anna")), 0);
  QCOMPARE(db.CountSessions(QStringLiteral("Ben")), 1);
}

void ProgressWindowTest::deleteWhileAnotherProgramWritesDeletesNothing() {
  Build();
  // Another program keeps the records' lock (and keeps it young) for longer than the wait.
  QProcess other;
  other.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tbx_recordchild"),
              {QDir::currentPath(), QStringLiteral("hold")});
  QVERIFY(other.waitForStarted(30000));
  QVERIFY(other.waitForReadyRead(30000));
  // Clicking before this line arrives could let the deletion get in ahead of the other program's
  // lock.
  QCOMPARE(other.readLine().trimmed(), QByteArray("held"));
  // Two boxes follow from one click: Yes to the question, then Ok to the message that the deletion
  // failed.
  dialogs_->ExpectAnswer(Answer::Yes);
  dialogs_->ExpectAnswer(Answer::Ok);
  QTest::mouseClick(window_->Loeschen, Qt::LeftButton);
  // Closing its input lets the other program end. This has to come after the click, which waits
  // for the lock and gives up while it is still held.
  other.closeWriteChannel();
  QVERIFY(other.waitForFinished(30000));
  QCOMPARE(dialogs_->records.size(), 2);
  QCOMPARE(dialogs_->records[1].text,
           QStringLiteral("Die Aufzeichnungen von „Anna“ konnten nicht gelöscht werden:\r"
                          "Die Datei tamborix.sqlite kann nicht gespeichert werden: ein anderes "
                          "Programm auf dem Rechner \"%1\" speichert sie gerade und hat sie länger "
                          "als 6 Sekunden gesperrt.\rBitte gleich noch einmal versuchen.")
               .arg(QSysInfo::machineHostName()));
  // The window shows what is still on disk.
  QCOMPARE(window_->KindWahl->count(), 2);
  QCOMPARE(window_->child(), QStringLiteral("Anna"));
  Database db(QStringLiteral("check"));
  QVERIFY(db.OpenForReading(DbPath()).ok());
  QCOMPARE(db.CountSessions(QStringLiteral("Anna")), 5);
}

void ProgressWindowTest::withoutRecordsTheWindowSaysSo() {
  window_.reset();
  QVERIFY(QFile::remove(DbPath()));
  // SQLite may keep these side files next to the database. They need not exist, so the results are
  // not checked.
  QFile::remove(DbPath() + QStringLiteral("-wal"));
  QFile::remove(DbPath() + QStringLiteral("-shm"));
  Build();
  QCOMPARE(window_->KindWahl->count(), 0);
  QCOMPARE(window_->Hinweis->text(), QStringLiteral("Es sind noch keine Übungen aufgezeichnet."));
  QVERIFY(!window_->CsvExport->isEnabled());
  QVERIFY(!window_->PdfBericht->isEnabled());
  QVERIFY(!window_->Loeschen->isEnabled());
  QVERIFY(window_->AnteilRichtig->chart()->series().isEmpty());
  // Looking at the progress must not create a database: the file is still absent after the window
  // was built.
  QVERIFY(!QFileInfo::exists(DbPath()));
}

// The window and its charts are widgets and need the application object with a GUI that this macro
// sets up.
QTEST_MAIN(ProgressWindowTest)
#include "test_progresswindow.moc"
