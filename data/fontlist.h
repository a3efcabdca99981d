// The program font list of TBXSILBE.OUT.
#pragma once

#include <QString>
#include <QStringList>

#include "data/textfile.h"

namespace tbx {

// "Arial", "Comic Sans MS", "Courier New", "MS Sans Serif", "Verdana".
const QStringList& BuiltInFontNames();

struct FontListLoad {
  QStringList names;  // sorted; the built-in names when the file gave no line
  QString failure;    // set when the file exists but could not be read
};
// A missing or empty file gives the built-in names without a failure.
FontListLoad LoadFontList(const QString& path);
// Writes the names in German order, whole.
WriteResult SaveFontList(const QString& path, const QStringList& names);

// Sorts in German order without regard to case, stable.
void SortGerman(QStringList* list);

}  // namespace tbx
