// Reading back PDF files with poppler's tools: text, page count, fonts and rendered pages.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace tbx::test {

// The tool's standard output; empty (with a warning) when it is missing or fails.
QString Poppler(const QString& tool, const QStringList& args);
// The text of every page, as pdftotext lays it out.
QStringList PdfPages(const QString& pdf);
int PdfPageCount(const QString& pdf);
// The names of the embedded fonts.
QString PdfFonts(const QString& pdf);
// A word of a page with its box in points, as pdftotext -bbox gives it.
struct PdfWord {
  int page = 0;  // from 1
  QString text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
QList<PdfWord> PdfWords(const QString& pdf);
// One page rendered at the resolution given.
QImage PdfPageImage(const QString& pdf, int page, int dpi);

}  // namespace tbx::test
