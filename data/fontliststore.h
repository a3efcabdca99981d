// The program font list (TBXSILBE.OUT) and its file; see data/stores.h for how every store
// writes.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "data/fontlist.h"
#include "data/textfile.h"

namespace tbx {

class FontListStore : public QObject {
  Q_OBJECT
 public:
  explicit FontListStore(QObject* parent = nullptr);

  // In German order; the built-in names when the file gave none.
  const QStringList& names() const { return names_; }

  FontListLoad Load();
  // Writes the names; the list then holds what a load of the written file would give. What
  // another program saved meanwhile stays, apart from the names this call leaves out.
  WriteResult Replace(const QStringList& names);

 signals:
  void changed(const QStringList& names);
  // Another program's changes to the file came in.
  void changedElsewhere();

 private:
  QStringList names_;
  QString path_;
};

}  // namespace tbx
