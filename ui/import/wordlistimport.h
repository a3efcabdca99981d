// The import window over the word list's store: what the hub runs for "Wörter übernehmen …".
#pragma once

#include <QString>

class QWidget;

namespace tbx {

class Dialogs;
class WordListStore;

// Reads `path` into the import window over `over`, and adds what the teacher takes through the
// store: one write, one reset of the views. True when words were taken in.
bool ImportIntoWordList(WordListStore& store, Dialogs& dialogs, const QString& path, QWidget* over);
// The same for the lines of the damaged word list `path` that can still be read; the others are
// shown and left out.
bool ImportDamagedIntoWordList(WordListStore& store, Dialogs& dialogs, const QString& path,
                               QWidget* over);

}  // namespace tbx
