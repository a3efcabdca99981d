// Worksheets of the syllable list on paper: today's printed look or a sheet for children, into a
// PDF file, a preview or any paged device.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "data/preferences/preferences.h"
#include "data/programdata.h"
#include "data/series/seriesstore.h"
#include "data/worksheet/sheetbuilder.h"
#include "ui/kit/widgets/syllabletext.h"

class QColor;
class QFontMetricsF;
class QPagedPaintDevice;
class QPainter;
class QPrintPreviewDialog;
class QWidget;

namespace tbx {

struct Worksheet {
  QList<SyllableText> lines;
  QString childName;  // the user name of the main window
  QDate date;
  // A sheet from "Arbeitsblatt gestalten" or --worksheet: its task stands in place of `lines`.
  std::optional<SheetContent> designed;
};

struct WorksheetStyle {
  WorksheetLayout layout = WorksheetLayout::Classic;
  // Today's look marks too, each character in its column; off, it prints plain text as ever.
  MarkingStyle marking;
  // A designed sheet's font and size; empty and 0 give the layout's own.
  QString font;
  int pointSize = 0;
};

// The syllables of a list line: each group of a pseudo-word series, the learning word's breaks
// in a word series; the line number is not marked.
SyllableText LineSyllables(const ListLine& line);
// A line known only as text: groups count as syllables.
SyllableText LineSyllables(const QString& line);

// The syllable sheet of the series store, for the child named in the main window, dated today.
// Word series get the breaks of the learning word they were built from.
Worksheet CurrentWorksheet(const ProgramData& data);

// The font of the children's sheet, made for beginning readers (I, l and 1 look different).
inline constexpr char kChildrenFont[] = "Andika";

// The children's header of a page, in the painter's font: the child's name (or a line to write
// it on) on the left, the date on the right, a rule under both.
void PaintChildrenHeader(QPainter& painter, qreal pageWidth, const QFontMetricsF& fm,
                         const Worksheet& sheet, const QColor& ink, qreal rule);

// Sets A4 and the layout's margins on the device.
void SetUpPage(QPagedPaintDevice& device, WorksheetLayout layout);
// Paints every page with a painter already begun on the device (after SetUpPage); returns the
// number of pages.
int PaintWorksheet(QPainter& painter, QPagedPaintDevice& device, const Worksheet& sheet,
                   const WorksheetStyle& style);

struct WorksheetWrite {
  int pages = 0;
  QString error;         // empty when the file was written
  bool refused = false;  // the place cannot take a file (missing folder, device): nothing tried
};
// Writes the PDF whole or not at all: a file that cannot be written leaves what was there.
WorksheetWrite WriteWorksheetPdf(const QString& path, const Worksheet& sheet,
                                 const WorksheetStyle& style);

// A preview window of the sheet, from which it can also be printed; deletes itself when closed.
QPrintPreviewDialog* CreateWorksheetPreview(QWidget* parent, const Worksheet& sheet,
                                            const WorksheetStyle& style);

}  // namespace tbx
