// The printer seam on the system's default printer, or on a PDF file through the same painting.
#pragma once

#include <QFont>
#include <QString>
#include <memory>

#include "ui/kit/platform/printer.h"

class QPainter;
class QPrinter;

namespace tbx {

class QtPrinter : public Printer {
 public:
  // Prints on the system's default printer, without a dialog.
  QtPrinter();
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  // Paints every document into the PDF file at `path` instead, as the printer would print it.
  static std::unique_ptr<QtPrinter> ForPdf(const QString& path);

  bool BeginDocument(QString* reason) override;
  void SetFont(const QString& family, int pointSize) override;
  void PrintLine(int column, const QString& text) override;
  bool EndDocument(QString* reason) override;
  // The installed font families, each once (no "[foundry]" variants).
  QStringList FontNames() override;

  // The job's title as the print service lists it.
  void SetDocumentName(const QString& name) { documentName_ = name; }
  // While a document is open: how many lines of the current font fit on one page.
  int LinesPerPage() const;

  // Family names with a "[foundry]" tag folded into the plain family, each name once, in order.
  static QStringList WithoutFoundryDuplicates(const QStringList& families);

 private:
  void ApplyFont();
  void Abort();

  QString pdfPath_;  // empty: the default printer
  QString documentName_ = QStringLiteral("Tamborix");
  QString printerName_;
  QFont font_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  qreal y_ = 0;            // top of the next line, in device pixels from the top of the page area
  bool pageUsed_ = false;  // a line stands on the current page already
};

}  // namespace tbx
