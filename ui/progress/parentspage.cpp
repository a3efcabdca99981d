// The page for a child's parents, painted with plain QPainter calls so that the window and the
// command line (which has no chart widgets) print the very same page.
#include "ui/progress/parentspage.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include "data/exercisetable.h"
#include "data/textfile.h"

namespace tbx {

namespace {

using records::DayFigures;
using records::ParentReport;

const QColor kInk(0x20, 0x20, 0x20);
const QColor kGrey(0x70, 0x70, 0x70);
const QColor kGrid(0xD8, 0xD8, 0xD8);
const QColor kBox(0xF2, 0xF5, 0xF8);

QString Day(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QString Number(int n) { return QLocale(QLocale::German).toString(n); }

QColor ColourOf(const QString& exercise) {
  const ExerciseInfo* info = FindExercise(exercise);
  return info ? QColor::fromRgb(info->colour) : kGrey;
}

QString Plural(int n, const QString& one, const QString& many) {
  return Number(n) + u' ' + (n == 1 ? one : many);
}

// Sizes in millimetres on the page, turned into the device's pixels.
class Page {
 public:
  Page(QPainter& p, const QRect& area) : p_(p), area_(area) {
    mm_ = p.device()->logicalDpiY() / 25.4;
  }
  qreal mm(qreal v) const { return v * mm_; }
  QFont Font(qreal points, bool bold = false) const {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
  }
  // Wrapped text across the page from the current line; returns its height.
  qreal Text(const QString& s, qreal points, bool bold = false, const QColor& colour = kInk,
             qreal indent = 0) {
    p_.setFont(Font(points, bold));
    p_.setPen(colour);
    const QRectF box(area_.left() + indent, y, area_.width() - indent, area_.height());
    const QRectF used = p_.boundingRect(box, Qt::TextWordWrap, s);
    p_.drawText(box, Qt::TextWordWrap, s);
    y += used.height();
    return used.height();
  }
  QPainter& p_;
  QRect area_;
  qreal y = 0;

 private:
  qreal mm_;
};

void PaintChart(Page& page, const QRectF& area, const ParentReport& r) {
  QPainter& p = page.p_;
  const QFont small = page.Font(8.5);
  const QFontMetricsF fm(small, p.device());
  using Step = ParentReport::Step;
  // The days, weeks or months of the period, each from its first day.
  QList<QDate> steps;
  for (QDate d = records::StepStart(r.step, r.period.from); d <= r.period.to;
       d = records::NextStep(r.step, d))
    steps << d;
  steps << records::NextStep(r.step, steps.isEmpty() ? r.period.from : steps.last());
  const QDate start = steps.first();
  const qreal spanDays = start.daysTo(steps.last());
  // A point stands in the middle of its day, week or month.
  auto middle = [&](const QDate& d) {
    return (start.daysTo(d) + start.daysTo(records::NextStep(r.step, d))) / 2.0;
  };

  const qreal labelW = fm.horizontalAdvance(QStringLiteral("100 %")) + page.mm(2);
  const QRectF plot(area.left() + labelW, area.top() + page.mm(2),
                    area.width() - labelW - page.mm(2),
                    area.height() - page.mm(2) - fm.height() * 2.6);
  auto xOf = [&](qreal days) { return plot.left() + plot.width() * days / spanDays; };
  auto yOf = [&](qreal percent) { return plot.bottom() - plot.height() * percent / 100; };

  p.setFont(small);
  // The share in round steps with its unit.
  for (int v = 0; v <= 100; v += 25) {
    p.setPen(QPen(v == 0 ? kGrey : kGrid, page.mm(0.2)));
    p.drawLine(QPointF(plot.left(), yOf(v)), QPointF(plot.right(), yOf(v)));
    p.setPen(kGrey);
    p.drawText(QRectF(area.left(), yOf(v) - fm.height() / 2, labelW - page.mm(1.5), fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(v));
  }
  // At most eight labels along the time axis, each at the start of its day, week or month.
  const qsizetype count = steps.size() - 1;
  const qsizetype every = (count + 7) / 8;
  const bool years = start.daysTo(steps.last()) > 366;
  const QLocale german(QLocale::German);
  for (qsizetype b = 0; b < steps.size(); ++b) {
    const qreal x = xOf(start.daysTo(steps.at(b)));
    const bool labelled = b % every == 0 && b < count;
    p.setPen(QPen(kGrid, page.mm(0.2)));
    p.drawLine(QPointF(x, plot.bottom()),
               QPointF(x, plot.bottom() + page.mm(labelled ? 1.2 : 0.6)));
    if (!labelled) continue;
    const QString label =
        r.step == Step::Month
            ? german.toString(steps.at(b), QStringLiteral("MMM yy"))
            : steps.at(b).toString(years ? QStringLiteral("dd.MM.yy") : QStringLiteral("dd.MM."));
    const qreal w = fm.horizontalAdvance(label);
    if (x + w > plot.right() + page.mm(2)) continue;
    p.setPen(kGrey);
    p.drawText(QPointF(x, plot.bottom() + page.mm(1.5) + fm.ascent()), label);
  }
  p.setPen(kGrey);
  p.drawText(QRectF(plot.left(), plot.bottom() + fm.height() * 1.4, plot.width(), fm.height()),
             Qt::AlignHCenter,
             r.step == Step::Month  ? QStringLiteral("Monat")
             : r.step == Step::Week ? QStringLiteral("Woche (ab Montag)")
                                    : QStringLiteral("Tag"));

  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setClipRect(plot.adjusted(-page.mm(1.5), -page.mm(1.5), page.mm(1.5), page.mm(1.5)));
  for (const records::ChartLine& line : r.chart) {
    const QColor colour = ColourOf(line.exercise);
    QPainterPath path;
    for (qsizetype k = 0; k < line.points.size(); ++k) {
      const DayFigures& d = line.points.at(k);
      const QPointF at(xOf(middle(d.day)), yOf(100 * d.shareRight));
      if (k == 0)
        path.moveTo(at);
      else
        path.lineTo(at);
    }
    p.setPen(QPen(colour, page.mm(0.6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // Points only where they stay apart; a long period shows the line alone.
    if (line.points.size() <= 60) {
      p.setBrush(colour);
      p.setPen(Qt::NoPen);
      for (const DayFigures& d : line.points)
        p.drawEllipse(QPointF(xOf(middle(d.day)), yOf(100 * d.shareRight)), page.mm(0.9),
                      page.mm(0.9));
    }
  }
  p.restore();
}

// The legend below the chart: a stroke of each exercise's colour and its name, wrapped as whole
// entries. Returns its height.
qreal PaintLegend(Page& page, qreal top, const ParentReport& r) {
  QPainter& p = page.p_;
  const QFont font = page.Font(9.5);
  const QFontMetricsF fm(font, p.device());
  p.setFont(font);
  qreal x = page.area_.left();
  qreal y = top;
  const qreal stroke = page.mm(6);
  for (const records::ChartLine& line : r.chart) {
    const QString name = records::ExerciseName(line.exercise);
    const qreal w = stroke + page.mm(1.5) + fm.horizontalAdvance(name);
    if (x > page.area_.left() && x + w > page.area_.right()) {
      x = page.area_.left();
      y += fm.height() * 1.3;
    }
    p.setPen(QPen(ColourOf(line.exercise), page.mm(0.8), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, y + fm.height() / 2), QPointF(x + stroke, y + fm.height() / 2));
    p.setPen(kInk);
    p.drawText(QPointF(x + stroke + page.mm(1.5), y + fm.ascent()), name);
    x += w + page.mm(6);
  }
  return y + fm.height() - top;
}

void PaintTable(Page& page, const ParentReport& r) {
  QPainter& p = page.p_;
  const QStringList header = {QStringLiteral("Übung"),       QStringLiteral("Übungen"),
                              QStringLiteral("Antworten"),   QStringLiteral("richtig"),
                              QStringLiteral("Antwortzeit"), QStringLiteral("Entwicklung")};
  // Shares of the width: the name wide, the figures narrow.
  const qreal shares[] = {0.26, 0.12, 0.14, 0.12, 0.16, 0.20};
  const QFont font = page.Font(10);
  const QFont bold = page.Font(10, true);
  const QFontMetricsF fm(font, p.device());
  const qreal rowH = fm.height() * 1.5;
  auto row = [&](const QStringList& cells, const QFont& f, bool rule) {
    p.setFont(f);
    qreal x = page.area_.left();
    for (qsizetype c = 0; c < cells.size(); ++c) {
      const qreal w = page.area_.width() * shares[c];
      const Qt::Alignment align =
          (c == 0 || c == 5 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
      p.setPen(kInk);
      p.drawText(QRectF(x + page.mm(1), page.y, w - page.mm(3), rowH), align, cells.at(c));
      x += w;
    }
    page.y += rowH;
    if (rule) {
      p.setPen(QPen(kGrid, page.mm(0.25)));
      p.drawLine(QPointF(page.area_.left(), page.y), QPointF(page.area_.right(), page.y));
    }
  };
  row(header, bold, true);
  for (const records::ExerciseSummary& e : r.exercises) {
    const int share = records::SharePercent(e.right, e.wrong);
    row({records::ExerciseName(e.exercise), Number(e.sessions), Number(e.right + e.wrong),
         share < 0 ? QStringLiteral("–") : QStringLiteral("%1 %").arg(share),
         e.medianReactionMs < 0
             ? QStringLiteral("–")
             : QLocale(QLocale::German).toString(e.medianReactionMs / 1000.0, 'f', 1) +
                   QStringLiteral(" s"),
         e.trend == records::Trend::Unknown ? QStringLiteral("–") : records::TrendText(e.trend)},
        font, true);
  }
}

QString SafeFileName(QString name) {
  for (QChar& c : name)
    if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20) c = u'_';
  return name.trimmed().isEmpty() ? QStringLiteral("Kind") : name.trimmed();
}

}  // namespace

void PaintParentsPage(QPainter& painter, const QRect& area, const ParentReport& r,
                      const QDate& made) {
  Page page(painter, area);
  page.y = area.top();
  page.Text(QStringLiteral("Tamborix · Silbentraining"), 9, false, kGrey);
  page.y += page.mm(1);
  page.Text(QStringLiteral("Wie %1 übt").arg(r.child), 20, true);
  page.y += page.mm(1);
  page.Text(QStringLiteral("Zeitraum: %1 bis %2 · %3 · %4")
                .arg(Day(r.period.from), Day(r.period.to),
                     Plural(r.days, QStringLiteral("Übungstag"), QStringLiteral("Übungstage")),
                     Plural(r.sessions, QStringLiteral("Übung"), QStringLiteral("Übungen"))),
            10.5, false, kGrey);
  page.y += page.mm(6);

  // The three sentences in a light box, as what a parent reads first.
  {
    const qreal top = page.y;
    QPainter& p = painter;
    const QFont font = page.Font(11.5);
    const QFontMetricsF fm(font, p.device());
    const qreal pad = page.mm(4);
    const QRectF inner(area.left() + pad, 0, area.width() - 2 * pad, area.height());
    qreal h = pad + QFontMetricsF(page.Font(12.5, true), p.device()).height() + page.mm(2);
    for (const QString& s : r.sentences)
      h += p.boundingRect(inner.adjusted(page.mm(5), 0, 0, 0), Qt::TextWordWrap, s).height() +
           page.mm(2);
    h += pad - page.mm(2);
    p.setPen(Qt::NoPen);
    p.setBrush(kBox);
    p.drawRoundedRect(QRectF(area.left(), top, area.width(), h), page.mm(2), page.mm(2));
    p.setBrush(Qt::NoBrush);
    page.y = top + pad;
    page.area_ = inner.toRect();
    page.Text(QStringLiteral("Auf einen Blick"), 12.5, true);
    page.y += page.mm(2);
    for (const QString& s : r.sentences) {
      p.setFont(font);
      p.setPen(kInk);
      p.drawText(QPointF(inner.left(), page.y + fm.ascent()), QStringLiteral("•"));
      page.Text(s, 11.5, false, kInk, page.mm(5));
      page.y += page.mm(2);
    }
    page.area_ = area;
    page.y = top + h + page.mm(8);
  }

  page.Text(
      r.step == ParentReport::Step::Month  ? QStringLiteral("Anteil richtiger Antworten je Monat")
      : r.step == ParentReport::Step::Week ? QStringLiteral("Anteil richtiger Antworten je Woche")
                                           : QStringLiteral("Anteil richtiger Antworten je Tag"),
      12.5, true);
  page.y += page.mm(2);
  const QRectF chart(area.left(), page.y, area.width(), page.mm(78));
  if (r.chart.isEmpty()) {
    painter.setPen(kGrey);
    painter.setFont(page.Font(10.5));
    painter.drawText(chart, Qt::AlignCenter,
                     QStringLiteral("In diesem Zeitraum gibt es noch keine "
                                    "Antworten."));
  } else {
    PaintChart(page, chart, r);
  }
  page.y = chart.bottom() + page.mm(2);
  page.y += PaintLegend(page, page.y, r) + page.mm(9);

  page.Text(QStringLiteral("Die Übungen im Zeitraum"), 12.5, true);
  page.y += page.mm(2);
  PaintTable(page, r);
  page.y += page.mm(3);
  page.Text(QStringLiteral("„Antwortzeit“ ist der mittlere Wert (Median) der Zeit bis zur Antwort. "
                           "„Entwicklung“ vergleicht die erste und die zweite Hälfte der Übungen."),
            8.5, false, kGrey);

  // The footer stays at the foot of the page.
  painter.setFont(page.Font(8.5));
  painter.setPen(kGrey);
  painter.drawText(QRectF(area.left(), area.bottom() - page.mm(6), area.width(), page.mm(6)),
                   Qt::AlignLeft | Qt::AlignBottom,
                   QStringLiteral("Erstellt am %1 mit Tamborix aus den Aufzeichnungen der Übungen.")
                       .arg(Day(made)));
}

QByteArray ParentsPagePdf(const ParentReport& report, const QDate& made) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 16, 18, 14), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setTitle(QStringLiteral("Wie %1 übt").arg(report.child));
    pdf.setCreator(QStringLiteral("Tamborix"));
    QPainter painter(&pdf);
    PaintParentsPage(painter, painter.viewport(), report, made);
  }
  return bytes;
}

ChildCopy WriteChildCopy(records::Database& db, const QString& child, const QString& folder,
                         records::CsvForm form, const QDate& today) {
  ChildCopy copy;
  const QString stem = QDir(folder).filePath(SafeFileName(child));
  // From the child's first session to the last.
  records::Period all = db.Span(child);
  if (!all.from.isValid()) all = {today, today};
  const QList<std::pair<QString, QByteArray>> files = {
      {stem + QStringLiteral(" – Übungen.csv"), records::SessionsCsv(db.Sessions(child), form)},
      {stem + QStringLiteral(" – Antworten.csv"), records::AnswersCsv(db.Answers(child), form)},
      {stem + QStringLiteral(" – Elternseite.pdf"),
       ParentsPagePdf(records::BuildParentReport(db, child, all), today)},
  };
  for (const auto& [path, bytes] : files) {
    const WriteResult written = WriteFileBytes(path, bytes);
    if (!written.ok) {
      copy.error = QStringLiteral("Die Datei %1 konnte nicht gespeichert werden:\r%2")
                       .arg(QDir::toNativeSeparators(path), written.cause);
      return copy;
    }
    copy.files << path;
  }
  return copy;
}

}  // namespace tbx
