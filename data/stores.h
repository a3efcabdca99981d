// The three lists the user edits, each with its file: the word list (TBXSILBE.LST), the named
// sequences (TBXSILBE.INI) and the program font list (TBXSILBE.OUT).
//
// Every write works the same way: the next content is built beside the current one, the file is
// written from it, and only a written file changes the list in memory. A failed write therefore
// leaves memory as the file still holds it. Every write answers with a WriteResult whose reason
// is the sentence the user reads.
//
// Several programs may share the folder. Each write holds the lock beside its file while it
// reads, changes and writes: when another program changed the file since this one read it, the
// file is read again, the one change of this write is applied to what the file now holds, and
// the views learn of the new content through the usual signals; changedElsewhere() tells the
// program that another program's changes came in.
#pragma once

#include <QString>

#include "data/fontliststore.h"
#include "data/sequencestore.h"
#include "data/wordliststore.h"

namespace tbx {

// Empty when `text` can be stored as one line of the program's files; else the message for the
// user, naming the text as `what` ("Das Wort", "Der Name", ...). The one place of that refusal.
QString UnstorableReason(const QString& text, const QString& what);

}  // namespace tbx
