// The named sequences (TBXSILBE.INI) and their file; see data/stores.h for how every store
// writes.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "data/settings.h"
#include "data/textfile.h"

namespace tbx {

namespace test {
struct StoreSeam;
}

class SequenceStore : public QObject {
  Q_OBJECT
 public:
  // The store owns the sequences and the flag whether the file could be read; everybody else
  // reads them, and every change goes through the writes below.
  explicit SequenceStore(QObject* parent = nullptr);

  const Sequences& sequences() const { return sequences_; }
  // The file existed at start-up but could not be read: it is never overwritten.
  bool unreadable() const { return unreadable_; }

  SettingsLoad Load();
  // Refused while the file is unreadable, with the message for the user.
  WriteResult Writable() const;
  // Empty when name and text can be stored, else the message for the user.
  QString Unstorable(const QString& name, const QString& text) const;
  WriteResult Add(const QString& name, const QString& text);
  // The sequence of that row gets the text; when another program deleted it meanwhile, it is
  // stored anew under its name.
  WriteResult Replace(int row, const QString& text);
  // Deleted elsewhere already is no error.
  WriteResult Remove(int row);
  // Takes over what another program saved meanwhile; true when the sequences changed.
  bool Refresh();

 signals:
  void changed();
  // Another program's changes to the file came in (after changed()).
  void changedElsewhere();

 private:
  friend struct test::StoreSeam;
  // `apply` makes the one change on the sequences as the file holds them now; false when there
  // is nothing to write.
  WriteResult Write(const std::function<bool(Sequences*)>& apply, const QString& failure);
  // Under the lock: the file's sequences when they differ from memory (read failures as reason).
  QString SyncWithFile(bool* news = nullptr);

  Sequences sequences_;
  bool unreadable_ = false;
  QString path_;
};

}  // namespace tbx
