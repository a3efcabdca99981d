// Fixtures for tests that need only the data layer: a fresh working directory and file bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "data/sequencestore.h"

namespace tbx::test {

// Makes a new temporary directory the working directory for as long as it lives.
class WorkDir {
 public:
  WorkDir();
  ~WorkDir();
  QString path() const { return dir_.path(); }
  // Writes raw bytes to a file in the directory.
  void Write(const QString& name, const QByteArray& bytes) const;
  QByteArray Read(const QString& name) const;
  bool Exists(const QString& name) const;

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// A store in a state its files alone do not bring about, for tests of how the windows meet it.
struct StoreSeam {
  // As after a start whose TBXSILBE.INI could not be read, with the sequences kept as they are.
  static void SetUnreadable(SequenceStore& store) { store.unreadable_ = true; }
};

// Lines joined with CR LF, each one ended by it, in Windows-1252.
QByteArray Cp1252Lines(const QStringList& lines);

}  // namespace tbx::test
