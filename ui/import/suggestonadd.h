// The suggested syllables for a word typed in "Wort eingeben", offered only when the teacher has
// switched it on in "Einstellungen"; and that switch.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QCheckBox;

namespace tbx {

class Dialogs;
class Preferences;
class Syllabifier;

// Off unless the teacher switches it on: then "Wort eingeben" works exactly as before.
inline const QString kSuggestOnAddKey = QStringLiteral("import/suggestOnAdd");

// The word "Wort eingeben" adds. The typed word itself, unless the switch is on and the word,
// typed without any hyphen, has a split to offer: then "<split> übernehmen?" is asked above the
// split, which the teacher may correct (Ja / Nein / Abbrechen): Ja gives the split as it then
// stands (the suggestion itself if the field was emptied), Nein the word exactly as typed,
// Abbrechen an empty text (nothing is added). Stored in the list, a corrected split wins over
// the suggestions from then on. The suggester is asked only when a question may follow, because it
// reads the patterns the first time.
QString OfferSyllableSuggestion(const QString& typed, const Preferences& preferences,
                                const std::function<const Syllabifier&()>& suggester,
                                Dialogs& dialogs);

// The section "Wörter" of the settings window.
class SuggestOnAddSection : public QWidget {
  Q_OBJECT
 public:
  SuggestOnAddSection(Preferences& preferences, Dialogs& dialogs, QWidget* parent = nullptr);

 private:
  void Show();

  Preferences& preferences_;
  Dialogs& dialogs_;
  QCheckBox* Vorschlag = nullptr;  // suggest the syllables of a typed word
};

}  // namespace tbx
