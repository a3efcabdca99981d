// The pages of a sheet the teacher designed: one task (reading, splitting, carpet, memory cards,
// gaps) in the chosen font and size, laid out page by page under the layout's header.
#pragma once

#include <QStringList>

#include "data/worksheet/sheetbuilder.h"
#include "ui/kit/widgets/syllabletext.h"

class QPagedPaintDevice;
class QPainter;

namespace tbx {

struct Worksheet;
struct WorksheetStyle;

// The syllables of a sheet's text as the painter marks them.
SyllableText ToSyllableText(const SheetText& text);

// The fonts a designed sheet may use: the children's font first, then the program's own names.
QStringList WorksheetFonts();
inline constexpr int kMinSheetPointSize = 16;
inline constexpr int kMaxSheetPointSize = 48;

// The font of the task's lines: the style's, or the layout's own when it names none.
QFont TaskFont(const WorksheetStyle& style);

// Paints every page of sheet.designed with a painter already begun on the device (after
// SetUpPage); returns the number of pages.
int PaintTaskPages(QPainter& painter, QPagedPaintDevice& device, const Worksheet& sheet,
                   const WorksheetStyle& style);

}  // namespace tbx
