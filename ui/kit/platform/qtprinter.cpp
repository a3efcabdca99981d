// Paints documents of lines with QPainter on a QPrinter: the default printer or a PDF file.
#include "ui/kit/platform/qtprinter.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace tbx {

namespace {

// Paper margins on every side; wider than what printers need as their unprintable border, so
// every printer and the PDF file break pages at the same lines.
constexpr qreal kMarginMm = 15.0;

QString Quoted(const QString& name) { return QStringLiteral("\"%1\"").arg(name); }

}  // namespace

QtPrinter::QtPrinter() : font_(QStringLiteral("Courier New"), 24) {}
QtPrinter::~QtPrinter() { Abort(); }

std::unique_ptr<QtPrinter> QtPrinter::ForPdf(const QString& path) {
  auto p = std::make_unique<QtPrinter>();
  p->pdfPath_ = path;
  return p;
}

bool QtPrinter::BeginDocument(QString* reason) {
  // A document left open by a caller that never ended it is thrown away, not sent half.
  Abort();
  if (pdfPath_.isEmpty()) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      if (reason) *reason = QStringLiteral("Es ist kein Drucker eingerichtet.");
      return false;
    }
    printerName_ = info.printerName();
    if (info.state() == QPrinter::Error) {
      if (reason)
        *reason = QStringLiteral("Der Drucker %1 ist gestört und nimmt keine Aufträge an.")
                      .arg(Quoted(printerName_));
      return false;
    }
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  } else {
    printerName_ = QFileInfo(pdfPath_).fileName();
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath_);
  }
  printer_->setDocName(documentName_);
  printer_->setFullPage(false);
  printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                      QPageLayout::Millimeter));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    if (reason) {
      *reason = pdfPath_.isEmpty() ? QStringLiteral("Der Drucker %1 lässt sich nicht ansprechen.")
                                         .arg(Quoted(printerName_))
                                   : QStringLiteral("Die Datei %1 lässt sich nicht anlegen.")
                                         .arg(Quoted(QDir::toNativeSeparators(pdfPath_)));
    }
    painter_.reset();
    printer_.reset();
    return false;
  }
  y_ = 0;
  pageUsed_ = false;
  ApplyFont();
  return true;
}

void QtPrinter::SetFont(const QString& family, int pointSize) {
  font_ = QFont(family, pointSize > 0 ? pointSize : 12);
  ApplyFont();
}

void QtPrinter::ApplyFont() {
  if (painter_ && painter_->isActive()) painter_->setFont(font_);
}

int QtPrinter::LinesPerPage() const {
  if (!painter_ || !painter_->isActive()) return 0;
  const QFontMetricsF fm(painter_->font(), printer_.get());
  return qMax(1, static_cast<int>(std::floor(printer_->height() / fm.lineSpacing())));
}

void QtPrinter::PrintLine(int column, const QString& text) {
  if (!painter_ || !painter_->isActive()) return;
  const QFontMetricsF fm(painter_->font(), printer_.get());
  const qreal lineHeight = fm.lineSpacing();
  // A line that would reach below the page area goes onto a new page; the first line of a
  // page always stands, however large the font.
  if (pageUsed_ && y_ + lineHeight > printer_->height()) {
    printer_->newPage();
    y_ = 0;
    pageUsed_ = false;
  }
  const qreal x = qMax(0, column) * fm.averageCharWidth();
  if (!text.isEmpty()) painter_->drawText(QPointF(x, y_ + fm.ascent()), text);
  y_ += lineHeight;
  pageUsed_ = true;
}

bool QtPrinter::EndDocument(QString* reason) {
  if (!painter_) {
    if (reason) *reason = QStringLiteral("Es wurde kein Druckauftrag begonnen.");
    return false;
  }
  const bool failedWhilePainting = printer_->printerState() == QPrinter::Error;
  const bool ended = painter_->end();
  const bool failed = failedWhilePainting || !ended || printer_->printerState() == QPrinter::Error;
  painter_.reset();
  printer_.reset();
  if (failed) {
    if (reason) {
      *reason = pdfPath_.isEmpty() ? QStringLiteral(
                                         "Der Drucker %1 meldet einen Fehler. Der Druckauftrag ist "
                                         "fehlgeschlagen.")
                                         .arg(Quoted(printerName_))
                                   : QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.")
                                         .arg(Quoted(QDir::toNativeSeparators(pdfPath_)));
    }
    return false;
  }
  return true;
}

void QtPrinter::Abort() {
  if (!printer_) return;
  printer_->abort();
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
  printer_.reset();
}

QStringList QtPrinter::FontNames() { return WithoutFoundryDuplicates(QFontDatabase::families()); }

QStringList QtPrinter::WithoutFoundryDuplicates(const QStringList& families) {
  // Qt names a family that several foundries supply "Family [foundry]"; the plain name reaches
  // the same faces, and it is the name the program's other windows can use.
  static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
  QStringList out;
  QSet<QString> seen;
  for (const QString& f : families) {
    QString name = f;
    name.remove(foundry);
    name = name.trimmed();
    if (name.isEmpty() || seen.contains(name)) continue;
    seen.insert(name);
    out << name;
  }
  return out;
}

}  // namespace tbx
