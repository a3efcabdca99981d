// A typed word with its suggested split, asked for once before it is stored.
#include "ui/import/suggestonadd.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "data/hyphenation/syllabifier.h"
#include "data/preferences/preferences.h"
#include "ui/kit/platform/dialogs.h"

namespace tbx {

QString OfferSyllableSuggestion(const QString& typed, const Preferences& preferences,
                                const std::function<const Syllabifier&()>& suggester,
                                Dialogs& dialogs) {
  if (!preferences.Bool(kSuggestOnAddKey, false)) return typed;
  // A hyphen means the teacher has split the word herself.
  if (typed.contains(u'-') || !Syllabifier::IsWord(typed)) return typed;
  const QString split = suggester().Hyphenate(typed);
  if (split == typed) return typed;
  QString edited = split;
  switch (dialogs.EditQuestion(QStringLiteral("%1 übernehmen?").arg(split),
                               QStringLiteral("Wörterliste: Eingabe"), edited)) {
    // What the teacher corrected goes into the list; a field emptied by mistake still adds the
    // word, as suggested.
    case Answer::Yes: return edited.trimmed().isEmpty() ? split : edited.trimmed();
    case Answer::No: return typed;
    default: return QString();
  }
}

SuggestOnAddSection::SuggestOnAddSection(Preferences& preferences, Dialogs& dialogs,
                                         QWidget* parent)
    : QWidget(parent), preferences_(preferences), dialogs_(dialogs) {
  setObjectName(QStringLiteral("SuggestOnAdd"));
  Vorschlag = new QCheckBox(
      QStringLiteral("Bei „Wort eingeben“ die Silbentrennung vorschlagen (z. B. „Ba-na-ne“)"),
      this);
  Vorschlag->setObjectName(QStringLiteral("Vorschlag"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Vorschlag);
  // The signal also comes when a value is already stored; the comparison keeps such a change from
  // being written again.
  connect(Vorschlag, &QCheckBox::toggled, this, [this](bool on) {
    if (on == preferences_.Bool(kSuggestOnAddKey, false)) return;
    // SetValue returns a text only when it refuses the change. Show then puts the box back to the
    // stored value, so it never shows a setting that was not kept.
    if (const std::optional<QString> refused = preferences_.SetValue(kSuggestOnAddKey, on)) {
      dialogs_.Message(*refused + QStringLiteral("\r\r"), QStringLiteral("Einstellungen"));
      Show();
    }
  });
  // Keeps the box right when the same preference is changed from elsewhere.
  connect(&preferences_, &Preferences::changed, this, [this](const QString& key) {
    if (key == kSuggestOnAddKey) Show();
  });
  Show();
}

void SuggestOnAddSection::Show() {
  // Without the blocker setChecked would send toggled and run the storing code for a change the
  // teacher did not make.
  const QSignalBlocker block(Vorschlag);
  Vorschlag->setChecked(preferences_.Bool(kSuggestOnAddKey, false));
}

}  // namespace tbx
