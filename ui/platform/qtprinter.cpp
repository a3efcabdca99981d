// The printer seam on the system's default printer.
#include "ui/platform/qtprinter.h"

#include <QFontDatabase>

namespace tbx {

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

bool QtPrinter::BeginDocument(QString* reason) {
  if (reason) *reason = QStringLiteral("Es ist kein Drucker eingerichtet.");
  return false;
}

void QtPrinter::SetFont(const QString&, int) {}
void QtPrinter::PrintLine(int, const QString&) {}
bool QtPrinter::EndDocument(QString*) { return true; }
QStringList QtPrinter::FontNames() { return QFontDatabase::families(); }

}  // namespace tbx
