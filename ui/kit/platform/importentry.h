// The ways into "Wörter übernehmen": choosing a file, and a file dropped on the word list window.
#pragma once

#include <QString>

class QMimeData;

namespace tbx {

// The menu entry and the context menu of the word list use this caption.
inline const QString kImportActionText = QStringLiteral("Wörter übernehmen …");

// The file dialog's title and the kinds of file it offers for a word file.
inline const QString kImportFileTitle = QStringLiteral("Wörter übernehmen");
inline const QString kImportFileFilter =
    QStringLiteral("Textdateien (*.txt *.csv *.lst *.text);;Alle Dateien (*)");

// The local file a drag brings, when it brings exactly one; empty otherwise (several files,
// a web address, text without a file).
QString DroppedImportFile(const QMimeData* mime);

}  // namespace tbx
