// The section "Klassenliste" of the settings window: the teacher adds, renames and removes the
// children of the class, and chooses whether each child keeps its own settings.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "data/preferences/preferences.h"

namespace tbx {

class ClassList;
class Dialogs;

class ClassListSection : public QWidget {
  Q_OBJECT
 public:
  inline static const QString kTitle = QStringLiteral("Klassenliste");

  ClassListSection(ClassList& list, Preferences& preferences, Dialogs& dialogs,
                   QWidget* parent = nullptr);

  // What the buttons do; the keys Einfg, F2 and Entf in the list do the same.
  void AddChild();
  void RenameChild();
  void RemoveChild();

  QLabel* hinweis;           // why the list is not there while records are off
  QListWidget* kinder;       // the children, in German order
  QPushButton* hinzufuegen;  // "Hinzufügen …"
  QPushButton* umbenennen;   // "Umbenennen …"
  QPushButton* entfernen;    // "Entfernen …"
  QCheckBox* jeKind;         // "Einstellungen je Kind"

 protected:
  // The progress window may have deleted a child meanwhile.
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowList();
  QString Chosen() const;
  // A name as the teacher typed it, without the blanks around it; empty when she cancelled.
  QString AskName(const QString& prompt, const QString& current);
  void Tell(const QString& text);

  ClassList& list_;
  Preferences& preferences_;
  Dialogs& dialogs_;
};

}  // namespace tbx
