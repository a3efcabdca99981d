// The ways into "Wörter übernehmen": choosing a file, and a file dropped on the word list window.
#pragma once

#include <QString>

class QMimeData;
class QWidget;

namespace tbx {

// The menu entry and the context menu of the word list use this caption.
inline const QString kImportActionText = QStringLiteral("Wörter übernehmen …");

// The file dialog for a word file; empty when the teacher cancels.
QString ChooseImportFile(QWidget* parent);

// The local file a drag brings, when it brings exactly one; empty otherwise (several files,
// a web address, text without a file).
QString DroppedImportFile(const QMimeData* mime);

}  // namespace tbx
