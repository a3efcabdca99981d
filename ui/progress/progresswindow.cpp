// The progress window "Fortschritt": per child, how each exercise went over the days, the
// targets most often missed and the last sessions; exports for the teacher and for parents.
#include "ui/progress/progresswindow.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QCloseEvent>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineSeries>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtCharts/QChartView>

#include "data/exercisetable.h"
#include "data/records/parentreport.h"
#include "data/textfile.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/progress/parentspage.h"

namespace tbx {

namespace {

// Shows one child's practice records as charts and lists and turns them into CSV, PDF or a
// deletion. Reload() opens the database, refills the list of children and ends in ShowChild(),
// which a change of child or period also triggers; from there the charts, missed targets and
// sessions are filled for the same child() and period(). A null db_ stands for no open database,
// after a close or a failed opening; it leaves the views empty and the exports and the deletion
// without effect. Exports are built in memory first and reach the disk through SaveWhole().
const QString kTitle = QStringLiteral("Fortschritt");
constexpr int kMissedShown = 12;
constexpr int kSessionsShown = 30;

QColor ExerciseColour(const ExerciseInfo& exercise) { return QColor::fromRgb(exercise.colour); }

// The x value is local noon in milliseconds since the epoch, the unit QDateTimeAxis works in.
// SetAxes() builds its range from the same hour; changing one without the other shifts the points
// against the ticks.
qreal DayX(const QDate& d) { return qreal(QDateTime(d, QTime(12, 0)).toMSecsSinceEpoch()); }

// A week's point stands in its middle, Thursday noon, under the week's tick from Monday.
qreal WeekX(const QDate& monday) { return DayX(monday.addDays(3)); }

// The glance training's flash time has a colour no exercise has: black, dashed.
const QColor kFlashColour(0, 0, 0);

QChartView* MakeChartView(QWidget* parent, const char* name, const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  // The chart's own legend cuts long names; the label below the chart wraps instead.
  chart->legend()->hide();
  chart->setMargins(QMargins(4, 4, 4, 4));
  auto* view = new QChartView(chart, parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(380, 260);
  return view;
}

// The chart's series as a legend that wraps: a stroke of each line's colour and style, its name.
QString LegendText(const QChart* chart) {
  QStringList entries;
  for (const QAbstractSeries* s : chart->series()) {
    const auto* line = static_cast<const QLineSeries*>(s);
    const bool dashed = line->pen().style() != Qt::SolidLine;
    entries << QStringLiteral("<span style=\"color:%1\"><b>%2</b></span>&nbsp;%3")
                   .arg(line->pen().color().name(),
                        dashed ? QStringLiteral("- - -") : QStringLiteral("———"),
                        // An entry wraps as a whole, never inside its name.
                        line->name().toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;")));
  }
  return entries.join(QStringLiteral(" &nbsp; &nbsp; "));
}

// The time axis: whole days (up to two weeks) or whole weeks from a Monday, always reaching to
// today so that today's points sit inside the plot, never on its edge.
void SetTimeAxis(QChart* chart, QDateTimeAxis* x, QDate from, QDate to, const QDate& today,
                 bool weekly) {
  if (!to.isValid() || to < today) to = today;
  if (!from.isValid() || from > to) from = to;
  const qint64 days = from.daysTo(to) + 1;
  if (days <= 14 && !weekly) {
    x->setRange(from.startOfDay(), to.addDays(1).startOfDay());
    x->setTickCount(int(days) + 1);
    x->setFormat(QStringLiteral("dd.MM."));
    x->setTitleText(QStringLiteral("Tag"));
  } else {
    const QDate monday = from.addDays(1 - from.dayOfWeek());
    qint64 weeks = (monday.daysTo(to) + 7) / 7;
    // At most about eight labels: a tick every `step` weeks.
    const qint64 step = (weeks + 7) / 8;
    weeks = (weeks + step - 1) / step * step;
    x->setRange(monday.startOfDay(), monday.addDays(7 * weeks).startOfDay());
    x->setTickCount(int(weeks / step) + 1);
    x->setFormat(weeks * 7 > 366 ? QStringLiteral("dd.MM.yy") : QStringLiteral("dd.MM."));
    x->setTitleText(step == 1 ? QStringLiteral("Woche (ab Montag)")
                              : QStringLiteral("Wochen (ab Montag)"));
  }
  Q_UNUSED(chart);
}

// The smallest round step (1, 2, 2.5 or 5 times a power of ten) that covers `max` in at most
// six steps.
int RoundStep(int max) {
  for (int scale = 10;; scale *= 10) {
    for (int factor : {10, 20, 25, 50}) {
      const int step = factor * scale / 10;
      if (qint64(step) * 6 >= max) return step;
    }
  }
}

// Time axis below, value axis on the left, shared by every series of the chart; `maxY` is
// rounded up to a round step, and the labels carry `unit`.
void SetAxes(QChart* chart, const records::Period& span, const QDate& today, bool weekly, int maxY,
             const QString& unit, const QString& yTitle) {
  for (QAbstractAxis* a : chart->axes()) {
    chart->removeAxis(a);
    delete a;
  }
  auto* x = new QDateTimeAxis;
  SetTimeAxis(chart, x, span.from, span.to, today, weekly);
  auto* y = new QValueAxis;
  const int step = RoundStep(std::max(1, maxY));
  const int steps = std::max(1, (maxY + step - 1) / step);
  y->setRange(0, qreal(step) * steps);
  y->setTickCount(steps + 1);
  y->setLabelFormat(QStringLiteral("%d ") + unit);
  y->setTitleText(yTitle);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* s : chart->series()) {
    s->attachAxis(x);
    s->attachAxis(y);
  }
}

QLineSeries* AddLine(QChart* chart, const QString& name, const QColor& colour,
                     Qt::PenStyle style = Qt::SolidLine) {
  auto* s = new QLineSeries;
  s->setName(name);
  QPen pen(colour);
  pen.setWidth(2);
  pen.setStyle(style);
  s->setPen(pen);
  // A line needs two points to be seen; the markers keep an exercise with a single day of records
  // visible.
  s->setPointsVisible(true);
  chart->addSeries(s);
  return s;
}

// "1 Übung", "2 Übungen".
QString Count(int n, const QString& one, const QString& many) {
  return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

QString Settings(const records::Session& s) {
  QStringList parts;
  if (!s.start.mode.isEmpty()) parts << s.start.mode;
  if (s.start.sounds > 0) parts << QStringLiteral("%1 Laute").arg(s.start.sounds);
  if (s.start.speed > 0)
    parts << (s.start.exercise == QLatin1String(records::kGlance)
                  ? QStringLiteral("Blickzeit %1 ms").arg(10 * s.start.speed)
                  : QStringLiteral("Zeitbalken %1").arg(s.start.speed));
  if (!s.start.sequence.isEmpty()) parts << QStringLiteral("Folge „%1“").arg(s.start.sequence);
  return parts.join(QStringLiteral(", "));
}

}  // namespace

ProgressWindow::ProgressWindow(Dialogs& dialogs, const QString& databasePath, QWidget* parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::Window), dialogs_(dialogs), path_(databasePath) {
  // On its own it is the window; inside the program's window frame it is that frame's content.
  setObjectName(parent ? QStringLiteral("FortschrittAnsicht") : QStringLiteral("Fortschritt"));
  setWindowTitle(QStringLiteral("Tamborix: Fortschritt"));
  today_ = QDate::currentDate();

  KindWahl = new QComboBox(this);
  KindWahl->setObjectName(QStringLiteral("KindWahl"));
  KindWahl->setMinimumContentsLength(16);
  Zeitraum = new QComboBox(this);
  Zeitraum->setObjectName(QStringLiteral("Zeitraum"));
  Zeitraum->addItems(
      {QStringLiteral("Letzte 7 Tage"), QStringLiteral("Letzte 30 Tage"), QStringLiteral("Alles")});
  Einteilung = new QComboBox(this);
  Einteilung->setObjectName(QStringLiteral("Einteilung"));
  Einteilung->addItems({QStringLiteral("je Tag"), QStringLiteral("je Woche")});
  Einteilung->setToolTip(QStringLiteral("Punkte der Verläufe je Tag oder je Woche"));
  CsvExport = new QPushButton(QStringLiteral("CSV exportieren …"), this);
  CsvExport->setObjectName(QStringLiteral("CsvExport"));
  PdfBericht = new QPushButton(QStringLiteral("PDF-Bericht …"), this);
  PdfBericht->setObjectName(QStringLiteral("PdfBericht"));
  ElternSeite = new QPushButton(QStringLiteral("Seite für die Eltern …"), this);
  ElternSeite->setObjectName(QStringLiteral("ElternSeite"));
  KindKopie = new QPushButton(QStringLiteral("Daten dieses Kindes exportieren …"), this);
  KindKopie->setObjectName(QStringLiteral("KindKopie"));
  KindKopie->setToolTip(
      QStringLiteral("Alle Aufzeichnungen des Kindes als CSV und die Seite für die Eltern als "
                     "PDF, zum Beispiel wenn Eltern eine Kopie erbitten"));
  Loeschen = new QPushButton(QStringLiteral("Aufzeichnungen löschen …"), this);
  Loeschen->setObjectName(QStringLiteral("Loeschen"));
  Schliessen = new QPushButton(QStringLiteral("Schließen"), this);
  Schliessen->setObjectName(QStringLiteral("Schliessen"));
  Hinweis = new QLabel(this);
  Hinweis->setObjectName(QStringLiteral("Hinweis"));
  Hinweis->setWordWrap(true);
  AnteilRichtig =
      MakeChartView(this, "AnteilRichtig", QStringLiteral("Anteil richtiger Antworten"));
  Reaktionszeit =
      MakeChartView(this, "Reaktionszeit", QStringLiteral("Reaktionszeit und Blickzeit (Median)"));
  Verfehlt = new QListWidget(this);
  Verfehlt->setObjectName(QStringLiteral("Verfehlt"));
  LetzteSitzungen = new QTableWidget(0, 6, this);
  LetzteSitzungen->setObjectName(QStringLiteral("LetzteSitzungen"));
  LetzteSitzungen->setHorizontalHeaderLabels(
      {QStringLiteral("Beginn"), QStringLiteral("Übung"), QStringLiteral("Minuten"),
       QStringLiteral("Richtig"), QStringLiteral("Falsch"), QStringLiteral("Einstellungen")});
  LetzteSitzungen->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LetzteSitzungen->setSelectionBehavior(QAbstractItemView::SelectRows);
  LetzteSitzungen->verticalHeader()->hide();
  LetzteSitzungen->horizontalHeader()->setStretchLastSection(true);

  Klasse = new QTableWidget(0, 6, this);
  Klasse->setObjectName(QStringLiteral("Klasse"));
  Klasse->setHorizontalHeaderLabels(
      {QStringLiteral("Kind"), QStringLiteral("Übungen"), QStringLiteral("Letzte Übung"),
       QStringLiteral("Richtig (letzte 4 Wochen)"), QStringLiteral("Richtig (4 Wochen davor)"),
       QStringLiteral("Trend")});
  Klasse->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Klasse->setSelectionBehavior(QAbstractItemView::SelectRows);
  Klasse->verticalHeader()->hide();
  Klasse->horizontalHeader()->setStretchLastSection(true);
  KlasseCsv = new QPushButton(QStringLiteral("Klasse als CSV …"), this);
  KlasseCsv->setObjectName(QStringLiteral("KlasseCsv"));

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Kind:"), this));
  top->addWidget(KindWahl);
  top->addWidget(new QLabel(QStringLiteral("Zeitraum:"), this));
  top->addWidget(Zeitraum);
  top->addWidget(Einteilung);
  top->addStretch(1);
  top->addWidget(Schliessen);
  auto* actions = new QHBoxLayout;
  actions->addWidget(CsvExport);
  actions->addWidget(PdfBericht);
  actions->addWidget(ElternSeite);
  actions->addWidget(KindKopie);
  actions->addStretch(1);
  actions->addWidget(Loeschen);
  LegendeAnteil = new QLabel(this);
  LegendeAnteil->setObjectName(QStringLiteral("LegendeAnteil"));
  LegendeZeit = new QLabel(this);
  LegendeZeit->setObjectName(QStringLiteral("LegendeZeit"));
  auto* charts = new QHBoxLayout;
  for (auto [view, legend] :
       {std::pair{AnteilRichtig, LegendeAnteil}, std::pair{Reaktionszeit, LegendeZeit}}) {
    legend->setWordWrap(true);
    legend->setTextFormat(Qt::RichText);
    auto* box = new QVBoxLayout;
    box->addWidget(view, 1);
    box->addWidget(legend);
    charts->addLayout(box);
  }
  auto* missed = new QVBoxLayout;
  missed->addWidget(new QLabel(QStringLiteral("Am häufigsten verfehlt:"), this));
  missed->addWidget(Verfehlt);
  auto* sessions = new QVBoxLayout;
  sessions->addWidget(new QLabel(QStringLiteral("Letzte Übungen:"), this));
  sessions->addWidget(LetzteSitzungen);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(missed, 1);
  bottom->addLayout(sessions, 3);
  auto* childPage = new QWidget(this);
  auto* childLayout = new QVBoxLayout(childPage);
  childLayout->addLayout(actions);
  childLayout->addLayout(charts, 3);
  childLayout->addLayout(bottom, 2);
  auto* classPage = new QWidget(this);
  auto* classLayout = new QVBoxLayout(classPage);
  auto* classActions = new QHBoxLayout;
  classActions->addWidget(
      new QLabel(
          QStringLiteral("Der Trend vergleicht die letzten vier Wochen bis zur letzten Übung eines "
                         "Kindes mit den vier Wochen davor. Ein Doppelklick zeigt das Kind."),
          this),
      1);
  classActions->addWidget(KlasseCsv);
  classLayout->addLayout(classActions);
  classLayout->addWidget(Klasse);
  Ansicht = new QTabWidget(this);
  Ansicht->setObjectName(QStringLiteral("Ansicht"));
  Ansicht->addTab(childPage, QStringLiteral("Ein Kind"));
  Ansicht->addTab(classPage, QStringLiteral("Die Klasse"));
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addWidget(Hinweis);
  all->addWidget(Ansicht, 1);
  resize(1100, 720);

  askSavePath = [this](const QString& title, const QString& suggested, const QString& filter) {
    return QFileDialog::getSaveFileName(this, title, suggested, filter);
  };
  askFolder = [this](const QString& title) {
    return QFileDialog::getExistingDirectory(this, title);
  };
  connect(KindWahl, &QComboBox::currentIndexChanged, this, &ProgressWindow::ShowChild);
  connect(Zeitraum, &QComboBox::currentIndexChanged, this, &ProgressWindow::ShowChild);
  connect(Einteilung, &QComboBox::currentIndexChanged, this, &ProgressWindow::FillCharts);
  connect(ElternSeite, &QPushButton::clicked, this, &ProgressWindow::AskParentsPage);
  connect(KindKopie, &QPushButton::clicked, this, &ProgressWindow::AskChildCopy);
  connect(KlasseCsv, &QPushButton::clicked, this, &ProgressWindow::AskClassCsv);
  // The class is read when its page is looked at: a child's charts need none of it.
  connect(Ansicht, &QTabWidget::currentChanged, this, &ProgressWindow::FillClass);
  connect(Klasse, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    if (const QTableWidgetItem* item = Klasse->item(row, 0)) {
      KindWahl->setCurrentText(item->text());
      Ansicht->setCurrentIndex(0);
    }
  });
  connect(CsvExport, &QPushButton::clicked, this, &ProgressWindow::AskCsv);
  connect(PdfBericht, &QPushButton::clicked, this, &ProgressWindow::AskPdf);
  connect(Loeschen, &QPushButton::clicked, this, &ProgressWindow::DeleteChild);
  connect(Schliessen, &QPushButton::clicked, this, [this] {
    if (isWindow())
      close();
    else
      emit closeRequested();
  });
  Reload();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Inside the program's frame the frame reads the records as it comes up.
  if (isWindow()) Reload();
}

void ProgressWindow::keyPressEvent(QKeyEvent* e) {
  // Esc leaves the window as its close button does.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    Schliessen->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

void ProgressWindow::closeEvent(QCloseEvent* e) {
  // Hidden, not destroyed, like the other windows; the connection is let go meanwhile.
  e->accept();
  // showEvent() opens the database again through Reload(), so the connection is missing only while
  // the window is closed.
  db_.reset();
  emit closeRequested();
}

void ProgressWindow::SetToday(const QDate& today) {
  today_ = today;
  ShowChild();
}

// Both ends belong to the period, which is why 7 days go back only 6: with the 10th as today_, the
// range runs from the 4th to the 10th.
records::Period ProgressWindow::period() const {
  switch (Zeitraum->currentIndex()) {
    case 0: return {today_.addDays(-6), today_};
    case 1: return {today_.addDays(-29), today_};
    default: break;
  }
  // "Alles" reaches over the child's own records. Without a child, a database or a valid span it
  // shrinks to today, so callers get valid dates in each case.
  if (db_ && !child().isEmpty()) {
    records::Period span = db_->Span(child());
    if (span.from.isValid()) return span;
  }
  return {today_, today_};
}

QString ProgressWindow::PeriodText() const {
  const records::Period p = period();
  return QStringLiteral("%1 bis %2")
      .arg(p.from.toString(QStringLiteral("dd.MM.yyyy")),
           p.to.toString(QStringLiteral("dd.MM.yyyy")));
}

namespace {

// Which file the path names now: a file set aside and started afresh is another one.
QPair<quint64, quint64> FileIdentity(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {0, 0};
  return {quint64(st.st_dev), quint64(st.st_ino)};
}

}  // namespace

void ProgressWindow::Reload() {
  const QString chosen = KindWahl->currentText();
  // An open connection sees every later commit of the exercises; opening again (and checking a
  // file of a few years' records whole) is needed only for another file under the name.
  const QPair<quint64, quint64> identity = FileIdentity(path_);
  records::OpenResult open;
  if (!db_ || !db_->isOpen() || identity != dbIdentity_ || identity.second == 0) {
    db_ =
        std::make_unique<records::Database>(QStringLiteral("tbx-progress-%1").arg(quintptr(this)));
    open = db_->OpenForReading(path_, true);
    dbIdentity_ = identity;
  }
  QStringList children;
  if (open.ok()) {
    children = db_->Children();
    Hinweis->setText(children.isEmpty()
                         ? QStringLiteral("Es sind noch keine Übungen aufgezeichnet.")
                         : QString());
  } else {
    db_.reset();
    Hinweis->setText(open.status == records::OpenResult::Status::Missing
                         ? QStringLiteral("Es sind noch keine Übungen aufgezeichnet.")
                         : QString(open.message).replace(QLatin1Char('\r'), QLatin1Char(' ')));
  }
  Hinweis->setVisible(!Hinweis->text().isEmpty());
  {
    const QSignalBlocker block(KindWahl);
    KindWahl->clear();
    KindWahl->addItems(children);
    const int keep = KindWahl->findText(chosen);
    KindWahl->setCurrentIndex(keep >= 0 ? keep : (children.isEmpty() ? -1 : 0));
  }
  const bool any = !children.isEmpty();
  for (QPushButton* b : {CsvExport, PdfBericht, ElternSeite, KindKopie, Loeschen, KlasseCsv})
    b->setEnabled(any);
  class_.clear();
  ShowChild();
  FillClass();
}

// Each fill clears its own widget before it looks for data, so nothing of the previous child
// remains when the new choice has no records.
void ProgressWindow::ShowChild() {
  FillCharts();
  FillMissed();
  FillSessions();
}

void ProgressWindow::FillCharts() {
  QChart* share = AnteilRichtig->chart();
  QChart* times = Reaktionszeit->chart();
  share->removeAllSeries();
  times->removeAllSeries();
  const records::Period p = period();
  const bool weekly = Einteilung->currentIndex() == 1;
  const auto x = weekly ? &WeekX : &DayX;
  int maxMs = 0;
  if (db_ && !child().isEmpty()) {
    for (const ExerciseInfo& exercise : Exercises()) {
      const QString id = QString::fromLatin1(exercise.recordId);
      const QList<records::DayFigures> days =
          weekly ? db_->Weeks(child(), id, p) : db_->Days(child(), id, p);
      if (days.isEmpty()) continue;
      const QColor colour = ExerciseColour(exercise);
      const QString name = ExerciseName(exercise);
      // Gathered first and handed over whole: a chart redraws its line at every single point
      // appended, which years of days make slow.
      QList<QPointF> right;
      QList<QPointF> reaction;
      QList<QPointF> flash;
      for (const records::DayFigures& d : days) {
        if (d.right + d.wrong > 0) right.append({x(d.day), 100.0 * d.shareRight});
        if (d.medianReactionMs >= 0) {
          reaction.append({x(d.day), qreal(d.medianReactionMs)});
          maxMs = std::max(maxMs, d.medianReactionMs);
        }
        if (d.medianFlashMs >= 0) {
          flash.append({x(d.day), qreal(d.medianFlashMs)});
          maxMs = std::max(maxMs, d.medianFlashMs);
        }
      }
      if (!right.isEmpty()) AddLine(share, name, colour)->replace(right);
      if (!reaction.isEmpty())
        AddLine(times, name + QStringLiteral(": Reaktion"), colour)->replace(reaction);
      if (!flash.isEmpty())
        AddLine(times, QStringLiteral("Blickzeit"), kFlashColour, Qt::DashLine)->replace(flash);
    }
  }
  SetAxes(share, p, today_, weekly, 100, QStringLiteral("%%"), QStringLiteral("richtig"));
  SetAxes(times, p, today_, weekly, std::max(500, maxMs), QStringLiteral("ms"),
          QStringLiteral("Median"));
  LegendeAnteil->setText(LegendText(share));
  LegendeZeit->setText(LegendText(times));
}

void ProgressWindow::FillMissed() {
  Verfehlt->clear();
  if (!db_ || child().isEmpty()) return;
  for (const records::Missed& m : db_->MostMissed(child(), QString(), period(), kMissedShown))
    Verfehlt->addItem(
        QStringLiteral("%1 – %2 von %3 falsch").arg(m.target).arg(m.misses).arg(m.tries));
}

void ProgressWindow::FillSessions() {
  LetzteSitzungen->setRowCount(0);
  if (!db_ || child().isEmpty()) return;
  const QList<records::Session> sessions = db_->SessionsIn(child(), period(), kSessionsShown);
  LetzteSitzungen->setRowCount(int(sessions.size()));
  for (int r = 0; r < sessions.size(); ++r) {
    const records::Session& s = sessions.at(r);
    const bool points = s.plus >= 0;
    const QStringList cells = {
        s.start.started.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
        records::ExerciseName(s.start.exercise),
        s.ended.isValid() ? QString::number((s.start.started.secsTo(s.ended) + 30) / 60)
                          : QStringLiteral("?"),
        // The boards' plus and minus points are their right and wrong answers.
        QString::number(points ? s.plus : s.right), QString::number(points ? s.minus : s.wrong),
        Settings(s)};
    for (int c = 0; c < cells.size(); ++c)
      LetzteSitzungen->setItem(r, c, new QTableWidgetItem(cells.at(c)));
  }
  LetzteSitzungen->resizeColumnsToContents();
  LetzteSitzungen->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
}

void ProgressWindow::AskCsv() {
  const QString path =
      askSavePath(QStringLiteral("Aufzeichnungen als CSV speichern"),
                  child() + QStringLiteral(".csv"), QStringLiteral("CSV-Dateien (*.csv)"));
  // An empty path is the answer for Cancel and ends the export without a message.
  if (!path.isEmpty()) ExportCsv(path);
}

void ProgressWindow::AskPdf() {
  const QString path =
      askSavePath(QStringLiteral("Bericht als PDF speichern"),
                  QStringLiteral("Fortschritt %1.pdf").arg(child()), QStringLiteral("PDF (*.pdf)"));
  if (!path.isEmpty()) ExportPdf(path);
}

namespace {

bool SaveWhole(Dialogs& dialogs, const QString& path, const QByteArray& bytes) {
  const WriteResult written = WriteFileBytes(path, bytes);
  if (written.ok) return true;
  dialogs.Message(QStringLiteral("Die Datei %1 konnte nicht gespeichert werden:\r%2")
                      .arg(QDir::toNativeSeparators(path), written.cause),
                  kTitle, Buttons::Ok, Icon::None, Answer::Ok);
  return false;
}

}  // namespace

bool ProgressWindow::ExportCsv(const QString& path) {
  if (!db_ || child().isEmpty()) return false;
  const records::Period p = period();
  QList<records::Session> sessions;
  for (const records::Session& s : db_->Sessions(child()))
    if (p.Contains(s.start.started.date())) sessions << s;
  if (!SaveWhole(dialogs_, path, records::SessionsCsv(sessions, csvForm()))) return false;
  dialogs_.Message(
      QStringLiteral("Die Aufzeichnungen wurden als '%1' gespeichert (%2).")
          .arg(QDir::toNativeSeparators(path),
               Count(int(sessions.size()), QStringLiteral("Übung"), QStringLiteral("Übungen"))),
      kTitle, Buttons::Ok, Icon::None, Answer::Ok);
  return true;
}

bool ProgressWindow::ExportPdf(const QString& path) {
  if (!db_ || child().isEmpty()) return false;
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setResolution(150);
    pdf.setTitle(QStringLiteral("Fortschritt von %1").arg(child()));
    pdf.setCreator(QStringLiteral("Tamborix"));
    QPainter painter(&pdf);
    const QRect page = painter.viewport();
    const int w = page.width();
    int y = 0;
    auto text = [&](const QString& s, double points, bool bold = false) {
      QFont f(QStringLiteral("Arial"));
      f.setPointSizeF(points);
      f.setBold(bold);
      painter.setFont(f);
      const QRect r = painter.boundingRect(QRect(0, y, w, page.height()), Qt::TextWordWrap, s);
      painter.drawText(r, Qt::TextWordWrap, s);
      y = r.bottom() + int(points * 0.6);
    };
    text(QStringLiteral("Fortschritt von %1").arg(child()), 18, true);
    text(QStringLiteral("Zeitraum: %1").arg(PeriodText()), 11);
    const records::Period p = period();
    for (const ExerciseInfo& exercise : Exercises()) {
      const QString id = QString::fromLatin1(exercise.recordId);
      int sessions = 0;
      for (const records::Session& s : db_->Sessions(child()))
        if (s.start.exercise == id && p.Contains(s.start.started.date())) ++sessions;
      if (sessions == 0) continue;
      int right = 0;
      int wrong = 0;
      for (const records::DayFigures& d : db_->Days(child(), id, p)) {
        right += d.right;
        wrong += d.wrong;
      }
      const int share =
          right + wrong > 0 ? (100 * right + (right + wrong) / 2) / (right + wrong) : 0;
      text(QStringLiteral("%1: %2, %3 % richtig (%4 richtig, %5 falsch)")
               .arg(ExerciseName(exercise))
               .arg(Count(sessions, QStringLiteral("Übung"), QStringLiteral("Übungen")))
               .arg(share)
               .arg(right)
               .arg(wrong),
           10);
    }
    y += 20;
    // Both charts side by side, as in the window, at a size that reads on paper.
    const int chartW = (w - 20) / 2;
    const int chartH = chartW * 3 / 4;
    int legendH = 0;
    for (int k = 0; k < 2; ++k) {
      QChartView* view = k == 0 ? AnteilRichtig : Reaktionszeit;
      const QSize old = view->size();
      view->resize(480, 360);
      view->chart()->resize(view->size());
      view->render(&painter, QRectF(k * (chartW + 20), y, chartW, chartH),
                   QRect(QPoint(0, 0), view->size()));
      view->resize(old);
      // The legend wraps below its chart, at the chart's scale.
      QLabel* legend = k == 0 ? LegendeAnteil : LegendeZeit;
      const QSize oldLegend = legend->size();
      legend->resize(480, legend->heightForWidth(480));
      painter.save();
      painter.translate(k * (chartW + 20), y + chartH + 4);
      painter.scale(qreal(chartW) / 480, qreal(chartW) / 480);
      legend->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
      legendH = std::max(legendH, int(legend->height() * qreal(chartW) / 480));
      painter.restore();
      legend->resize(oldLegend);
    }
    y += chartH + legendH + 30;
    text(QStringLiteral("Am häufigsten verfehlt:"), 12, true);
    const QList<records::Missed> missed = db_->MostMissed(child(), QString(), p, kMissedShown);
    if (missed.isEmpty()) text(QStringLiteral("keine"), 10);
    QStringList lines;
    for (const records::Missed& m : missed)
      lines << QStringLiteral("%1 (%2 von %3 falsch)").arg(m.target).arg(m.misses).arg(m.tries);
    if (!lines.isEmpty()) text(lines.join(QStringLiteral(",  ")), 10);
    painter.end();
  }
  if (!SaveWhole(dialogs_, path, bytes)) return false;
  dialogs_.Message(QStringLiteral("Der Bericht wurde als '%1' gespeichert (1 Seite).")
                       .arg(QDir::toNativeSeparators(path)),
                   kTitle, Buttons::Ok, Icon::None, Answer::Ok);
  return true;
}

void ProgressWindow::FillClass() {
  if (Ansicht->currentIndex() != 1) return;
  if (class_.isEmpty() && db_) class_ = db_->ClassOverview();
  Klasse->setRowCount(int(class_.size()));
  auto percent = [](int right, int wrong) {
    const int share = records::SharePercent(right, wrong);
    return share < 0 ? QStringLiteral("–") : QStringLiteral("%1 %").arg(share);
  };
  for (int r = 0; r < class_.size(); ++r) {
    const records::ChildOverview& c = class_.at(r);
    const QStringList cells = {c.child,
                               QString::number(c.sessions),
                               c.lastSession.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
                               percent(c.recentRight, c.recentWrong),
                               percent(c.earlierRight, c.earlierWrong),
                               c.trend == records::Trend::Unknown
                                   ? QStringLiteral("– (zu wenige Antworten)")
                                   : records::TrendText(c.trend)};
    for (int col = 0; col < cells.size(); ++col) {
      auto* item = new QTableWidgetItem(cells.at(col));
      if (col > 0 && col < 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Klasse->setItem(r, col, item);
    }
  }
  Klasse->resizeColumnsToContents();
}

void ProgressWindow::AskParentsPage() {
  const QString path = askSavePath(QStringLiteral("Seite für die Eltern als PDF speichern"),
                                   QStringLiteral("%1 – Elternseite.pdf").arg(child()),
                                   QStringLiteral("PDF (*.pdf)"));
  if (!path.isEmpty()) ExportParentsPage(path);
}

void ProgressWindow::AskChildCopy() {
  const QString folder =
      askFolder(QStringLiteral("Ordner für die Daten von %1 wählen").arg(child()));
  if (!folder.isEmpty()) ExportChildCopy(folder);
}

void ProgressWindow::AskClassCsv() {
  const QString path =
      askSavePath(QStringLiteral("Klassenübersicht als CSV speichern"),
                  QStringLiteral("Klasse.csv"), QStringLiteral("CSV-Dateien (*.csv)"));
  if (!path.isEmpty()) ExportClassCsv(path);
}

bool ProgressWindow::ExportParentsPage(const QString& path) {
  if (!db_ || child().isEmpty()) return false;
  const records::ParentReport report = records::BuildParentReport(*db_, child(), period());
  if (!SaveWhole(dialogs_, path, ParentsPagePdf(report, today_))) return false;
  dialogs_.Message(QStringLiteral("Die Seite für die Eltern wurde als '%1' gespeichert (1 Seite).")
                       .arg(QDir::toNativeSeparators(path)),
                   kTitle, Buttons::Ok, Icon::None, Answer::Ok);
  return true;
}

bool ProgressWindow::ExportChildCopy(const QString& folder) {
  if (!db_ || child().isEmpty()) return false;
  const ChildCopy copy = WriteChildCopy(*db_, child(), folder, csvForm(), today_);
  if (!copy.ok()) {
    dialogs_.Message(copy.error, kTitle, Buttons::Ok, Icon::None, Answer::Ok);
    return false;
  }
  QStringList names;
  for (const QString& f : copy.files) names << QFileInfo(f).fileName();
  dialogs_.Message(
      QStringLiteral("Die Daten von „%1“ wurden im Ordner '%2' gespeichert:\r%3")
          .arg(child(), QDir::toNativeSeparators(folder), names.join(QLatin1Char('\r'))),
      kTitle, Buttons::Ok, Icon::None, Answer::Ok);
  return true;
}

bool ProgressWindow::ExportClassCsv(const QString& path) {
  if (!db_) return false;
  if (class_.isEmpty()) class_ = db_->ClassOverview();
  if (!SaveWhole(dialogs_, path, records::ClassCsv(class_, csvForm()))) return false;
  dialogs_.Message(
      QStringLiteral("Die Klassenübersicht wurde als '%1' gespeichert (%2).")
          .arg(QDir::toNativeSeparators(path),
               Count(int(class_.size()), QStringLiteral("Kind"), QStringLiteral("Kinder"))),
      kTitle, Buttons::Ok, Icon::None, Answer::Ok);
  return true;
}

void ProgressWindow::DeleteChild() {
  if (!db_ || child().isEmpty()) return;
  const QString name = child();
  const int count = db_->CountSessions(name);
  const Answer a = dialogs_.Message(
      (count == 1 ? QStringLiteral("Soll die aufgezeichnete Übung von „%2“ gelöscht werden?\r"
                                   "Das lässt sich nicht rückgängig machen.")
                  : QStringLiteral("Sollen alle %1 aufgezeichneten Übungen von „%2“ gelöscht "
                                   "werden?\rDas lässt sich nicht rückgängig machen."))
          .arg(count)
          .arg(name),
      kTitle, Buttons::YesNo, Icon::Question, Answer::No);
  if (a != Answer::Yes) return;
  const int removed = db_->DeleteChild(name);
  if (removed < 0) {
    dialogs_.Message(
        QStringLiteral("Die Aufzeichnungen von „%1“ konnten nicht gelöscht werden:\r%2")
            .arg(name, db_->lastError()),
        kTitle, Buttons::Ok, Icon::None, Answer::Ok);
    return;
  }
  Reload();
}

}  // namespace tbx
