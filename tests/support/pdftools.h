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
// One page rendered at the resolution given.
QImage PdfPageImage(const QString& pdf, int page, int dpi);

}  // namespace tbx::test
