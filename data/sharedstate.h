// What several windows show of one thing: the user's name, the printer lock, the chosen sequence
// and the chosen syllable font (the series and its sheet live in the series store). Windows show it
// and write it here; every change is announced so that the other windows follow without asking each
// other.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace tbx {

class SharedState : public QObject {
  Q_OBJECT
 public:
  explicit SharedState(QObject* parent = nullptr) : QObject(parent) {}

  // The name until someone gives one, and again when the child named leaves the class list.
  inline static const QString kGuest = QStringLiteral("Freund und Gast");

  // The name shown in the main window and the memory board; a guest until someone says otherwise.
  const QString& userName() const { return userName_; }
  void SetUserName(const QString& name);

  // Every program start begins with the printer locked.
  bool printerLocked() const { return printerLocked_; }
  void SetPrinterLocked(bool locked);

  // The sequence chosen in the word list window, -1 for none. Announced on every choice, also
  // of the same sequence again: choosing it again reads its stored text again.
  int selectedSequence() const { return selectedSequence_; }
  void SetSelectedSequence(int i);

  // The family chosen for syllables; empty until one was chosen.
  const QString& syllableFont() const { return syllableFont_; }
  void SetSyllableFont(const QString& family);

 signals:
  void userNameChanged(const QString& name);
  void printerLockChanged(bool locked);
  void syllableFontChanged(const QString& family);
  void sequenceSelected(int i);

 private:
  QString userName_ = kGuest;
  bool printerLocked_ = true;
  QString syllableFont_;
  int selectedSequence_ = -1;
};

}  // namespace tbx
