// The three lists the user edits, each with its file: the word list (TBXSILBE.LST), the named
// sequences (TBXSILBE.INI) and the program font list (TBXSILBE.OUT).
//
// Every write works the same way: the next content is built beside the current one, the file is
// written from it, and only a written file changes the list in memory. A failed write therefore
// leaves memory as the file still holds it. Every write answers with a WriteResult whose reason
// is the sentence the user reads.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "data/fontlist.h"
#include "data/settings.h"
#include "data/textfile.h"
#include "data/wordlist.h"

namespace tbx {

// Empty when `text` can be stored as one line of the program's files; else the message for the
// user, naming the text as `what` ("Das Wort", "Der Name", ...). The one place of that refusal.
QString UnstorableReason(const QString& text, const QString& what);

class WordListStore : public QObject {
  Q_OBJECT
 public:
  // `unreadable`: the file existed at start-up but could not be read; the first write keeps it
  // aside.
  WordListStore(WordList* list, bool* unreadable, QObject* parent = nullptr);

  const WordList& list() const { return *list_; }
  bool unreadable() const { return *unreadable_; }

  // Fills the list from the file, the built-in words when it cannot be used (see LoadWordList).
  WordListLoad Load();
  // Adds a word at its sorted place. When it is there already, *row is where it stands.
  WriteResult Add(const QString& word, int* row);
  WriteResult Remove(int row);
  // The whole list anew, in the order the words sort.
  WriteResult Replace(const QStringList& words);
  // Writes the list as it is.
  WriteResult Save();

 signals:
  void rowInserted(int row);
  void rowRemoved(int row);
  // The list was filled anew.
  void reset();

 private:
  WriteResult KeepUnreadableFile();
  WriteResult Write(const QByteArray& bytes);

  WordList* list_;
  bool* unreadable_;
  QString path_;
};

class SequenceStore : public QObject {
  Q_OBJECT
 public:
  // `unreadable`: the file existed at start-up but could not be read; it is never overwritten.
  SequenceStore(Sequences* sequences, bool* unreadable, QObject* parent = nullptr);

  const Sequences& sequences() const { return *sequences_; }
  bool unreadable() const { return *unreadable_; }

  SettingsLoad Load();
  // Refused while the file is unreadable, with the message for the user.
  WriteResult Writable() const;
  // Empty when name and text can be stored, else the message for the user.
  QString Unstorable(const QString& name, const QString& text) const;
  WriteResult Add(const QString& name, const QString& text);
  WriteResult Replace(int row, const QString& text);
  WriteResult Remove(int row);

 signals:
  void changed();

 private:
  WriteResult Write(const Sequences& next, const QString& failure);

  Sequences* sequences_;
  bool* unreadable_;
  QString path_;
};

class FontListStore : public QObject {
  Q_OBJECT
 public:
  explicit FontListStore(QObject* parent = nullptr);

  // In German order; the built-in names when the file gave none.
  const QStringList& names() const { return names_; }

  FontListLoad Load();
  // Writes the names; the list then holds what a load of the written file would give.
  WriteResult Replace(const QStringList& names);

 signals:
  void changed(const QStringList& names);

 private:
  QStringList names_;
  QString path_;
};

}  // namespace tbx
