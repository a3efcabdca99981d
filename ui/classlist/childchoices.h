// "Einstellungen je Kind": the choices a child worked with are remembered for that child and
// taken up again when the child's name is given.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "data/preferences/preferences.h"

namespace tbx {

class ClassList;
class Dialogs;

// The switch in tamborix.conf; off, nothing of a child's choices is read or written.
inline const QString kChildSettingsKey = QStringLiteral("classlist/childSettings");
bool ChildSettingsOn(const Preferences& preferences);

class ChildChoices : public QObject {
  Q_OBJECT
 public:
  // One remembered choice: how it reads now (an empty text: nothing to remember yet) and how it
  // is put back.
  struct Choice {
    QString key;
    std::function<QString()> current;
    std::function<void(const QString&)> takeUp;
  };

  ChildChoices(Preferences& preferences, ClassList& list, Dialogs& dialogs,
               QObject* parent = nullptr);

  void Add(Choice choice);

  // The name given in the main window: what was changed for the child before is written down
  // for it, then the new child's choices are taken up; those it has none of yet are written
  // down as they stand, so that coming back to the child finds them.
  void ChildGiven(const QString& name);
  // A choice changed while a child of the list works: it is written down for the child soon,
  // once a slider has come to rest.
  void Changed(const QString& key);
  // Writes what changed now (at the end, at a change of child; tests).
  void Flush();

  // The child whose choices are in use; empty when the name is not one of the list.
  const QString& child() const { return child_; }
  static constexpr int kWriteDelayMs = 700;

 private:
  bool On() const;
  void Write(const QStringList& keys);

  Preferences& preferences_;
  ClassList& list_;
  Dialogs& dialogs_;
  std::vector<Choice> choices_;
  QString child_;
  QSet<QString> changed_;
  QTimer writeTimer_;
  bool takingUp_ = false;
  bool toldFailure_ = false;
};

}  // namespace tbx
