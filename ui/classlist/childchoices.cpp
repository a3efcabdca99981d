// Remembers the choices of each child of the class list in the records database, where the
// child's name and records are: renaming the child keeps them, deleting it deletes them, and
// tamborix.conf, which a teacher passes on with the word lists, holds no child's name.
#include "ui/classlist/childchoices.h"

#include "ui/classlist/classlist.h"
#include "ui/kit/platform/dialogs.h"

namespace tbx {

bool ChildSettingsOn(const Preferences& preferences) {
  return preferences.Bool(kChildSettingsKey, false);
}

ChildChoices::ChildChoices(Preferences& preferences, ClassList& list, Dialogs& dialogs,
                           QObject* parent)
    : QObject(parent), preferences_(preferences), list_(list), dialogs_(dialogs) {
  writeTimer_.setSingleShot(true);
  writeTimer_.setInterval(kWriteDelayMs);
  connect(&writeTimer_, &QTimer::timeout, this, &ChildChoices::Flush);
  connect(&list_, &ClassList::renamed, this, [this](const QString& from, const QString& to) {
    if (child_ == from) child_ = to;
  });
  connect(&list_, &ClassList::removed, this, [this](const QString& name) {
    if (child_ != name) return;
    changed_.clear();
    child_.clear();
  });
}

void ChildChoices::Add(Choice choice) { choices_.push_back(std::move(choice)); }

bool ChildChoices::On() const { return ChildSettingsOn(preferences_); }

void ChildChoices::ChildGiven(const QString& name) {
  Flush();
  child_.clear();
  if (!On() || !list_.available() || !list_.Contains(name)) return;
  child_ = name;
  const QMap<QString, QString> stored = list_.Settings(name);
  QStringList unknown;
  takingUp_ = true;
  for (const Choice& c : choices_) {
    const auto found = stored.constFind(c.key);
    if (found == stored.cend()) {
      unknown << c.key;
    } else if (found.value() != c.current()) {
      c.takeUp(found.value());
    }
  }
  takingUp_ = false;
  Write(unknown);
}

void ChildChoices::Changed(const QString& key) {
  if (takingUp_ || child_.isEmpty() || !On()) return;
  changed_.insert(key);
  writeTimer_.start();
}

void ChildChoices::Flush() {
  writeTimer_.stop();
  if (changed_.isEmpty()) return;
  const QStringList keys(changed_.cbegin(), changed_.cend());
  changed_.clear();
  if (!child_.isEmpty() && On()) Write(keys);
}

void ChildChoices::Write(const QStringList& keys) {
  QMap<QString, QString> values;
  for (const Choice& c : choices_) {
    if (!keys.contains(c.key)) continue;
    const QString value = c.current();
    if (!value.isEmpty()) values.insert(c.key, value);
  }
  if (values.isEmpty()) return;
  // Deleted in the progress window meanwhile: nothing of the child is to be kept any more.
  if (!list_.Contains(child_)) {
    child_.clear();
    return;
  }
  const std::optional<QString> error = list_.SetSettings(child_, values);
  // Once a run: the child goes on working with the choices as they are.
  if (!error || toldFailure_) return;
  toldFailure_ = true;
  dialogs_.Message(
      QStringLiteral("Die Einstellungen von „%1“ konnten nicht gespeichert werden:\r%2")
          .arg(child_, *error),
      QStringLiteral("Klassenliste"));
}

}  // namespace tbx
