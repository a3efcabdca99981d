// The lines of the syllable list: number prefixes, the printed width, the clipboard text.
#pragma once

#include <QString>
#include <QStringList>

#include "data/textfile.h"

namespace tbx {

// The number in front of line k (from 1): its last two digits and a blank ("01 ", "99 ", "00 ").
QString LineNumberPrefix(int k);

// Characters printed of each line: the largest multiple of the position of the first blank of
// the first line that does not exceed 32. A first line without a blank prints 32 characters.
inline constexpr int kPrintLineCharacters = 32;
int PrintWidth(const QString& firstLine);

// Every line followed by CR LF, the last one too.
QString ClipboardText(const QStringList& lines);

// Writes the sheet to TBXSILBE.TXT in the working directory. The reason of a refusal is the
// message for the user: a line the code page cannot hold leaves the file unwritten.
WriteResult SaveSyllableSheet(const QStringList& lines);

}  // namespace tbx
