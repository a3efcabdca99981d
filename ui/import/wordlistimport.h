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

}  // namespace tbx
