// The class list as the windows use it: the children's names kept in the records database,
// reached through a connection of the window side while records are switched on.
#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "data/preferences/preferences.h"

namespace tbx {

namespace records {
class Database;
}

class ClassList : public QObject {
  Q_OBJECT
 public:
  // The records beside `preferences`' tamborix.conf; nothing is opened or made before the first
  // use while records are switched on.
  explicit ClassList(Preferences& preferences, QObject* parent = nullptr);
  ~ClassList() override;

  // Records are switched on and the database could be opened: the list is there to use. While
  // they are off no file is made, and the name box works without the list.
  bool available();
  // Why the list could not be opened, when available() said no with records on.
  QString openError() const { return openError_; }

  QStringList Names();
  bool Contains(const QString& name);
  int CountSessions(const QString& name);

  // Each returns the German reason when it failed; nothing changed then.
  std::optional<QString> Add(const QString& name);
  // `join`: the new name is in the list already and the teacher wants the records together.
  // `taken` (may be null) tells that the new name was in the list and nothing was done.
  std::optional<QString> Rename(const QString& from, const QString& to, bool join,
                                bool* taken = nullptr);
  // With `records`, the child's records are deleted too, down to the file's bytes.
  std::optional<QString> Remove(const QString& name, bool records);

  QMap<QString, QString> Settings(const QString& name);
  std::optional<QString> SetSettings(const QString& name, const QMap<QString, QString>& values);

  // How long a change waits for another program's write before it is refused (tests).
  void SetLockWait(int ms);

 signals:
  // The names changed, or the list came or went with the records switch.
  void changed();
  // Announced before changed(), so that what follows the child follows the new name.
  void renamed(const QString& from, const QString& to);
  void removed(const QString& name);
  // Something about the records file the teacher is to be told once (a damaged file set aside).
  void notice(const QString& message);

 private:
  records::Database* Open();
  QString Reason() const;

  Preferences& preferences_;
  std::unique_ptr<records::Database> db_;
  QString openError_;
  int lockWaitMs_;
};

}  // namespace tbx
