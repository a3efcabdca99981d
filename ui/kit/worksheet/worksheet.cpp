// Lays out worksheets page by page: the classic lines in Courier New, or the children's sheet with
// its header, large lines with room between them, syllable marking and page numbers.
#include "ui/kit/worksheet/worksheet.h"

#include <QBuffer>

#include <QDir>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <cmath>

#include "data/syllablelist.h"
#include "data/textfile.h"
#include "ui/kit/worksheet/taskpages.h"

namespace tbx {

namespace {

// The classic look keeps the margins, font and columns of the printed list.
constexpr qreal kClassicMarginMm = 15.0;
constexpr int kClassicPointSize = 24;
constexpr int kClassicColumn = 4;

constexpr qreal kChildrenSideMm = 20.0;
constexpr qreal kChildrenTopMm = 15.0;
constexpr int kChildrenPointSize = 24;
constexpr int kHeaderPointSize = 14;
constexpr int kFooterPointSize = 11;
// Room between two lines of the sheet, in lines of its font: space to point and to write.
constexpr qreal kChildrenLineGap = 0.6;

QString Quoted(const QString& path) {
  return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}

// The first n characters of a line with the syllables that lie in them.
SyllableText FirstCharacters(const SyllableText& line, int n) {
  SyllableText t{line.text.left(n), {}, line.restartEachWord};
  for (const auto& [b, e] : line.syllables)
    if (b < n) t.syllables.append({b, std::min(e, n)});
  return t;
}

int PaintClassic(QPainter& painter, QPagedPaintDevice& device, const Worksheet& sheet,
                 const MarkingStyle& marking) {
  QFont font(QStringLiteral("Courier New"));
  font.setPointSize(kClassicPointSize);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF fm(font, &device);
  const qreal lineHeight = fm.lineSpacing();
  const qreal pageHeight = device.height();
  const int width = sheet.lines.isEmpty() ? 0 : PrintWidth(sheet.lines.first().text);
  int pages = 1;
  qreal y = 0;
  bool pageUsed = false;
  const auto printLine = [&](int column, const SyllableText& text) {
    if (pageUsed && y + lineHeight > pageHeight) {
      device.newPage();
      ++pages;
      y = 0;
      pageUsed = false;
    }
    if (!text.text.isEmpty()) {
      // Marked or not, every character keeps its column: the colours change no place, and the
      // arcs hang into the empty line that follows each line of the list.
      const qreal x = column * fm.averageCharWidth();
      if (marking.marking == SyllableMarking::Off) {
        painter.drawText(QPointF(x, y + fm.ascent()), text.text);
      } else {
        PaintSyllableText(painter, QRectF(x, y, device.width() - x, lineHeight * 2),
                          Qt::AlignLeft | Qt::AlignTop, false, text, marking, Qt::black);
      }
    }
    y += lineHeight;
    pageUsed = true;
  };
  printLine(0, SyllableText());
  for (const SyllableText& line : sheet.lines) {
    printLine(0, SyllableText());
    printLine(kClassicColumn, FirstCharacters(line, width));
  }
  return pages;
}

int PaintChildren(QPainter& painter, QPagedPaintDevice& device, const Worksheet& sheet,
                  const WorksheetStyle& style) {
  const qreal pageWidth = device.width();
  const qreal pageHeight = device.height();

  QFont headerFont(QString::fromLatin1(kChildrenFont));
  headerFont.setPointSize(kHeaderPointSize);
  const QFontMetricsF headerFm(headerFont, &device);
  QFont footerFont(QString::fromLatin1(kChildrenFont));
  footerFont.setPointSize(kFooterPointSize);
  const QFontMetricsF footerFm(footerFont, &device);
  QFont lineFont(QString::fromLatin1(kChildrenFont));
  lineFont.setPointSize(kChildrenPointSize);
  const QFontMetricsF lineFm(lineFont, &device);

  const qreal headerHeight = headerFm.lineSpacing() * 2.0;
  const qreal footerHeight = footerFm.lineSpacing() * 2.0;
  const qreal bodyTop = headerHeight + lineFm.lineSpacing() * 0.5;
  const qreal bodyBottom = pageHeight - footerHeight;
  const qreal indent = lineFm.averageCharWidth();
  const qreal lineWidth = pageWidth - 2 * indent;
  const qreal gap = lineFm.lineSpacing() * kChildrenLineGap;

  // Pages first, so that every footer can say how many there are.
  painter.setFont(lineFont);
  QList<QList<std::pair<int, qreal>>> pages(1);  // per page: line index and its top
  qreal y = bodyTop;
  for (int i = 0; i < sheet.lines.size(); ++i) {
    const qreal h = SyllableTextHeight(painter, lineWidth, true, sheet.lines[i]);
    if (!pages.last().isEmpty() && y + h > bodyBottom) {
      pages.append(QList<std::pair<int, qreal>>());
      y = bodyTop;
    }
    pages.last().append({i, y});
    y += h + gap;
  }

  const QColor ink(Qt::black);
  const MarkingStyle paper = style.marking.On(Qt::white);
  const qreal rule = std::max<qreal>(1.0, device.logicalDpiY() / 150.0);
  for (int p = 0; p < pages.size(); ++p) {
    if (p > 0) device.newPage();
    painter.setFont(headerFont);
    PaintChildrenHeader(painter, pageWidth, headerFm, sheet, ink, rule);

    painter.setFont(lineFont);
    for (const auto& [index, top] : pages[p]) {
      PaintSyllableText(painter, QRectF(indent, top, lineWidth, bodyBottom - top),
                        Qt::AlignLeft | Qt::AlignTop, true, sheet.lines[index], paper, ink);
    }

    painter.setFont(footerFont);
    painter.setPen(ink);
    painter.drawText(
        QRectF(0, pageHeight - footerFm.lineSpacing(), pageWidth, footerFm.lineSpacing()),
        Qt::AlignHCenter | Qt::AlignBottom,
        QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages.size()));
  }
  return static_cast<int>(pages.size());
}

}  // namespace

SyllableText LineSyllables(const ListLine& line) {
  const SyllableText series = line.word.isEmpty()
                                  ? SyllableText::FromGroups(line.series)
                                  : SyllableText::FromWordSeries(line.series, line.word);
  return series.WithPrefix(line.prefix);
}

SyllableText LineSyllables(const QString& line) { return SyllableText::FromGroups(line); }

Worksheet CurrentWorksheet(const ProgramData& data) {
  Worksheet sheet;
  sheet.childName = data.state.userName();
  sheet.date = QDate::currentDate();
  for (const ListLine& line : data.series.sheet()) sheet.lines.append(LineSyllables(line));
  return sheet;
}

void PaintChildrenHeader(QPainter& painter, qreal pageWidth, const QFontMetricsF& fm,
                         const Worksheet& sheet, const QColor& ink, qreal rule) {
  painter.setPen(ink);
  const QRectF rect(0, 0, pageWidth, fm.lineSpacing());
  if (sheet.childName.isEmpty()) {
    // A sheet prepared for any child gets a line to write the name on.
    const QString label = QStringLiteral("Name:");
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, label);
    const qreal x = fm.horizontalAdvance(label + u' ');
    painter.setPen(QPen(ink, rule));
    painter.drawLine(QPointF(x, fm.ascent()), QPointF(pageWidth * 0.55, fm.ascent()));
    painter.setPen(ink);
  } else {
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Name: %1").arg(sheet.childName));
  }
  painter.drawText(
      rect, Qt::AlignRight | Qt::AlignVCenter,
      QStringLiteral("Datum: %1").arg(sheet.date.toString(QStringLiteral("dd.MM.yyyy"))));
  painter.setPen(QPen(ink, rule));
  painter.drawLine(QPointF(0, fm.lineSpacing() * 1.3), QPointF(pageWidth, fm.lineSpacing() * 1.3));
}

void SetUpPage(QPagedPaintDevice& device, WorksheetLayout layout) {
  const QMarginsF margins =
      layout == WorksheetLayout::Classic
          ? QMarginsF(kClassicMarginMm, kClassicMarginMm, kClassicMarginMm, kClassicMarginMm)
          : QMarginsF(kChildrenSideMm, kChildrenTopMm, kChildrenSideMm, kChildrenTopMm);
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                                   QPageLayout::Millimeter));
}

int PaintWorksheet(QPainter& painter, QPagedPaintDevice& device, const Worksheet& sheet,
                   const WorksheetStyle& style) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (sheet.designed) return PaintTaskPages(painter, device, sheet, style);
  return style.layout == WorksheetLayout::Classic
             ? PaintClassic(painter, device, sheet, style.marking.On(Qt::white))
             : PaintChildren(painter, device, sheet, style);
}

WorksheetWrite WriteWorksheetPdf(const QString& path, const Worksheet& sheet,
                                 const WorksheetStyle& style) {
  WorksheetWrite result;
  // Drawn whole in memory first: the file is written in one piece through the program's safe
  // path, so that a full disk or a pipe in its place never leaves half a sheet.
  QByteArray pdf;
  {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("Silbenliste"));
    writer.setCreator(QStringLiteral("Tamborix"));
    SetUpPage(writer, style.layout);
    QPainter painter;
    if (!painter.begin(&writer)) {
      result.error = QStringLiteral("Die Datei %1 lässt sich nicht anlegen.").arg(Quoted(path));
      return result;
    }
    result.pages = PaintWorksheet(painter, writer, sheet, style);
    painter.end();
  }
  const WriteResult written = WriteFileBytes(path, pdf);
  if (!written.ok) {
    result.pages = 0;
    result.refused = written.refused;
    result.error = QStringLiteral("Die Datei %1 %2: %3")
                       .arg(Quoted(path),
                            written.refused ? QStringLiteral("lässt sich nicht anlegen")
                                            : QStringLiteral("konnte nicht geschrieben werden"),
                            written.cause);
  }
  return result;
}

QPrintPreviewDialog* CreateWorksheetPreview(QWidget* parent, const Worksheet& sheet,
                                            const WorksheetStyle& style) {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  printer->setDocName(QStringLiteral("Silbenliste"));
  SetUpPage(*printer, style.layout);
  auto* dialog = new QPrintPreviewDialog(printer, parent);
  dialog->setObjectName(QStringLiteral("Druckvorschau"));
  dialog->setWindowTitle(QStringLiteral("Druckvorschau"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
  QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                   [sheet, style](QPrinter* target) {
                     QPainter painter(target);
                     PaintWorksheet(painter, *target, sheet, style);
                   });
  return dialog;
}

}  // namespace tbx
