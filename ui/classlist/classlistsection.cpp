// Keeps the class list: every change is written at once, every removal asked first.
#include "ui/classlist/classlistsection.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/classlist/childchoices.h"
#include "ui/classlist/classlist.h"
#include "ui/kit/platform/dialogs.h"

namespace tbx {

namespace {

const QString kOffText = QStringLiteral(
    "Die Klassenliste steht bei den Aufzeichnungen: Sie lässt sich führen, sobald die "
    "Aufzeichnungen eingeschaltet sind.");

}  // namespace

ClassListSection::ClassListSection(ClassList& list, Preferences& preferences, Dialogs& dialogs,
                                   QWidget* parent)
    : QWidget(parent), list_(list), preferences_(preferences), dialogs_(dialogs) {
  setObjectName(QStringLiteral("Klassenliste"));
  hinweis = new QLabel(kOffText, this);
  hinweis->setObjectName(QStringLiteral("hinweis"));
  hinweis->setWordWrap(true);
  kinder = new QListWidget(this);
  kinder->setObjectName(QStringLiteral("kinder"));
  kinder->setAccessibleName(QStringLiteral("Kinder der Klasse"));
  kinder->setMinimumHeight(110);
  kinder->setMaximumHeight(160);
  hinzufuegen = new QPushButton(QStringLiteral("&Hinzufügen …"), this);
  hinzufuegen->setObjectName(QStringLiteral("hinzufuegen"));
  umbenennen = new QPushButton(QStringLiteral("&Umbenennen …"), this);
  umbenennen->setObjectName(QStringLiteral("umbenennen"));
  entfernen = new QPushButton(QStringLiteral("&Entfernen …"), this);
  entfernen->setObjectName(QStringLiteral("entfernen"));
  jeKind = new QCheckBox(QStringLiteral("Einstellungen &je Kind"), this);
  jeKind->setObjectName(QStringLiteral("jeKind"));
  // A check box does not wrap its text; the window is narrow.
  auto* what = new QLabel(QStringLiteral("Silbenfolge, Silbenmarkierung, Schrift und Blickzeit "
                                         "werden für jedes Kind gemerkt und wieder eingestellt, "
                                         "sobald sein Name gewählt wird."),
                          this);
  what->setWordWrap(true);
  what->setBuddy(jeKind);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(hinweis);
  layout->addWidget(kinder);
  // Below the list, at the left: in sight however wide the other sections make the window.
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(hinzufuegen);
  buttons->addWidget(umbenennen);
  buttons->addWidget(entfernen);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  layout->addWidget(jeKind);
  layout->addWidget(what);

  connect(hinzufuegen, &QPushButton::clicked, this, &ClassListSection::AddChild);
  connect(umbenennen, &QPushButton::clicked, this, &ClassListSection::RenameChild);
  connect(entfernen, &QPushButton::clicked, this, &ClassListSection::RemoveChild);
  connect(kinder, &QListWidget::itemActivated, this, &ClassListSection::RenameChild);
  kinder->installEventFilter(this);
  connect(kinder, &QListWidget::currentRowChanged, this, [this] {
    const bool chosen = !Chosen().isEmpty();
    umbenennen->setEnabled(chosen);
    entfernen->setEnabled(chosen);
  });
  connect(jeKind, &QCheckBox::clicked, this, [this](bool on) {
    if (const std::optional<QString> error = preferences_.SetValue(kChildSettingsKey, on))
      Tell(*error);
    ShowList();
  });
  connect(&list_, &ClassList::changed, this, &ClassListSection::ShowList);
  connect(&preferences_, &Preferences::changed, this, [this](const QString& key) {
    if (key == kChildSettingsKey) ShowList();
  });
  ShowList();
}

bool ClassListSection::eventFilter(QObject* watched, QEvent* event) {
  // The list's own keys for its three buttons; the list would take F2 for editing in place.
  if (watched == kinder && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::NoModifier) {
      switch (key->key()) {
        case Qt::Key_Insert: AddChild(); return true;
        case Qt::Key_F2: RenameChild(); return true;
        case Qt::Key_Delete: RemoveChild(); return true;
        default: break;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ClassListSection::showEvent(QShowEvent* event) {
  ShowList();
  QWidget::showEvent(event);
}

void ClassListSection::ShowList() {
  // Only while the records are on is there a list: asking for it otherwise would make the file.
  const bool on = list_.available();
  const QString chosen = Chosen();
  {
    const QSignalBlocker block(kinder);
    kinder->clear();
    if (on) kinder->addItems(list_.Names());
    const QList<QListWidgetItem*> again = kinder->findItems(chosen, Qt::MatchExactly);
    if (!again.isEmpty())
      kinder->setCurrentItem(again.first());
    else if (kinder->count() > 0)
      kinder->setCurrentRow(0);
  }
  hinweis->setVisible(!on);
  // Records on and still no list: the file is out of reach, and the reason says why.
  hinweis->setText(!on && !list_.openError().isEmpty() ? list_.openError() : kOffText);
  kinder->setEnabled(on);
  hinzufuegen->setEnabled(on);
  umbenennen->setEnabled(on && !Chosen().isEmpty());
  entfernen->setEnabled(on && !Chosen().isEmpty());
  const QSignalBlocker block(jeKind);
  jeKind->setChecked(ChildSettingsOn(preferences_));
  jeKind->setEnabled(on);
}

QString ClassListSection::Chosen() const {
  const QListWidgetItem* item = kinder->currentItem();
  return item ? item->text() : QString();
}

void ClassListSection::Tell(const QString& text) { dialogs_.Message(text + u'\r', kTitle); }

QString ClassListSection::AskName(const QString& prompt, const QString& current) {
  return dialogs_.Input(prompt, kTitle, current).trimmed();
}

void ClassListSection::AddChild() {
  if (!list_.available()) return;
  const QString name = AskName(QStringLiteral("Name des Kindes:"), QString());
  if (name.isEmpty()) return;
  if (list_.Contains(name)) {
    Tell(QStringLiteral("„%1“ steht schon in der Klassenliste.").arg(name));
  } else if (const std::optional<QString> error = list_.Add(name)) {
    Tell(*error);
  }
  const QList<QListWidgetItem*> added = kinder->findItems(name, Qt::MatchExactly);
  if (!added.isEmpty()) kinder->setCurrentItem(added.first());
}

void ClassListSection::RenameChild() {
  const QString from = Chosen();
  if (from.isEmpty() || !list_.available()) return;
  const QString to = AskName(QStringLiteral("Neuer Name für „%1“:").arg(from), from);
  if (to.isEmpty() || to == from) return;
  bool taken = false;
  std::optional<QString> error = list_.Rename(from, to, false, &taken);
  if (taken) {
    // Two spellings of one child, from the time before the list: the records may go together.
    const Answer join = dialogs_.Message(
        QStringLiteral("„%1“ steht schon in der Klassenliste.\rSollen die Aufzeichnungen von "
                       "„%2“ zu denen von „%1“ kommen? „%2“ verschwindet dann aus der Liste.")
            .arg(to, from),
        kTitle, Buttons::YesNo, Icon::Question, Answer::No);
    if (join != Answer::Yes) return;
    error = list_.Rename(from, to, true);
  }
  if (error) return Tell(*error);
  const QList<QListWidgetItem*> renamed = kinder->findItems(to, Qt::MatchExactly);
  if (!renamed.isEmpty()) kinder->setCurrentItem(renamed.first());
}

void ClassListSection::RemoveChild() {
  const QString name = Chosen();
  if (name.isEmpty() || !list_.available()) return;
  const Answer remove =
      dialogs_.Message(QStringLiteral("Soll „%1“ aus der Klassenliste entfernt werden?").arg(name),
                       kTitle, Buttons::YesNo, Icon::Question, Answer::No);
  if (remove != Answer::Yes) return;
  bool records = false;
  if (const int sessions = list_.CountSessions(name); sessions > 0) {
    const QString count =
        sessions == 1 ? QStringLiteral("1 Übung") : QStringLiteral("%1 Übungen").arg(sessions);
    records = dialogs_.Message(QStringLiteral("Sollen auch die Aufzeichnungen von „%1“ (%2) "
                                              "gelöscht werden?\rMit „Nein“ bleiben sie im "
                                              "Fenster „Fortschritt“ erhalten.")
                                   .arg(name, count),
                               kTitle, Buttons::YesNo, Icon::Question, Answer::No) == Answer::Yes;
  }
  if (const std::optional<QString> error = list_.Remove(name, records)) Tell(*error);
}

}  // namespace tbx
