// The small window "Aussprache": how one word of the word list is spoken, as the teacher sets it.
#include "ui/speech/pronunciationwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/speech/pronunciations.h"
#include "data/speech/speaker.h"
#include "data/speech/utterance.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/speech/programspeech.h"

namespace tbx {

namespace {

// A pasted page is no pronunciation; this is far beyond the longest word's phonemes.
constexpr int kLongestEntry = 1000;

QLabel* PlainLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  // What the teacher typed is shown as typed, never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

QPushButton* Button(const char* name, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

PronunciationWindow::PronunciationWindow(ProgramSpeech& speech, Dialogs& dialogs,
                                         const QString& word, QWidget* parent)
    : QDialog(parent), speech_(speech), dialogs_(dialogs), word_(word) {
  setObjectName(QStringLiteral("Aussprache"));
  setWindowTitle(QStringLiteral("Tamborix: Aussprache"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  Wort = PlainLabel("Wort", this);
  Wort->setText(QStringLiteral("Wie soll „%1“ klingen?").arg(word_));
  QFont bold = Wort->font();
  bold.setBold(true);
  Wort->setFont(bold);
  layout->addWidget(Wort);
  Bisher = PlainLabel("Bisher", this);
  layout->addWidget(Bisher);
  Eingabe = new QLineEdit(this);
  Eingabe->setObjectName(QStringLiteral("Eingabe"));
  Eingabe->setMaxLength(kLongestEntry);
  layout->addWidget(Eingabe);
  Hinweis = PlainLabel("Hinweis", this);
  Hinweis->setText(
      QStringLiteral("So geschrieben, wie es klingen soll, mit den Silben des Wortes: Tee-a-ter\n"
                     "oder in der Lautschrift der Stimme, Silben mit Bindestrich: [[te:-'A:-t3]]"));
  layout->addWidget(Hinweis);

  auto* buttons = new QHBoxLayout;
  Anhoeren = Button("Anhoeren", QStringLiteral("Anhören"), this);
  Uebernehmen = Button("Uebernehmen", QStringLiteral("Übernehmen"), this);
  // Enter in the entry stores it, as in the program's input boxes.
  Uebernehmen->setDefault(true);
  Zuruecksetzen = Button("Zuruecksetzen", QStringLiteral("Zurücksetzen"), this);
  Schliessen = Button("Schliessen", QStringLiteral("Schließen"), this);
  for (QPushButton* b : {Anhoeren, Uebernehmen, Zuruecksetzen}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(Schliessen);
  layout->addLayout(buttons);
  resize(460, sizeHint().height());

  connect(Anhoeren, &QPushButton::clicked, this, &PronunciationWindow::Listen);
  connect(Uebernehmen, &QPushButton::clicked, this, &PronunciationWindow::Take);
  connect(Zuruecksetzen, &QPushButton::clicked, this, &PronunciationWindow::Reset);
  connect(Schliessen, &QPushButton::clicked, this, &QDialog::accept);

  speech::Speaker& speaker = speech_.speaker();
  connect(&speaker, &speech::Speaker::problemChanged, this, &PronunciationWindow::ShowSoundProblem);
  ShowSoundProblem(speaker.Problem());
  ShowCurrent(true);
}

void PronunciationWindow::ShowCurrent(bool fillEntry) {
  const QString own = speech_.pronunciations().Spoken(word_);
  QString current = own;
  if (!own.isEmpty()) {
    Bisher->setText(QStringLiteral("Eingetragen: %1").arg(own));
  } else {
    const QStringList phonemes = speech_.OwnPhonemes(word_);
    current = phonemes.isEmpty() ? QString() : speech::PhonemeText(phonemes);
    Bisher->setText(phonemes.isEmpty()
                        ? QStringLiteral("Das Programm kann dieses Wort nicht vorlesen.")
                        : QStringLiteral("Das Programm spricht: %1").arg(current));
  }
  Zuruecksetzen->setEnabled(!own.isEmpty());
  if (fillEntry) Eingabe->setText(current);
}

void PronunciationWindow::ShowSoundProblem(const QString& problem) {
  Anhoeren->setEnabled(problem.isEmpty());
  Anhoeren->setToolTip(problem);
}

bool PronunciationWindow::Refuse(const QString& reason) {
  dialogs_.Message(reason + QStringLiteral("\r\r"), word_, Buttons::Ok, Icon::None, Answer::Ok);
  return false;
}

void PronunciationWindow::Listen() {
  QString error;
  const std::optional<QStringList> phonemes =
      speech::ParsePronunciation(word_, Eingabe->text(), &error);
  if (!phonemes) {
    Refuse(error);
    return;
  }
  // Said as it will be once stored: the entry stands in for the word's pronunciation.
  speech::Lexicon lexicon;
  const QString key = speech::LexiconKey(word_);
  lexicon.realWords.insert(key, word_);
  lexicon.corrections.insert(key, *phonemes);
  speech::Speaker& speaker = speech_.speaker();
  speaker.SpeakPieces(speech::PlanSpeech(word_, speaker.style(), lexicon));
}

bool PronunciationWindow::Take() {
  const QString text = Eingabe->text().trimmed();
  QString error;
  // An empty entry is refused here: removing is what "Zurücksetzen" is for.
  if (!speech::ParsePronunciation(word_, text, &error)) {
    return Refuse(QStringLiteral("Die Aussprache wurde nicht übernommen:\r%1").arg(error));
  }
  if (const std::optional<QString> failed = speech_.pronunciations().Set(word_, text)) {
    return Refuse(QStringLiteral("Die Aussprache wurde nicht übernommen:\r%1").arg(*failed));
  }
  ShowCurrent(false);
  return true;
}

bool PronunciationWindow::Reset() {
  if (speech_.pronunciations().Spoken(word_).isEmpty()) return false;
  if (const std::optional<QString> failed = speech_.pronunciations().Set(word_, QString())) {
    return Refuse(QStringLiteral("Die Aussprache wurde nicht zurückgesetzt:\r%1").arg(*failed));
  }
  ShowCurrent(true);
  return true;
}

void EditPronunciation(ProgramSpeech& speech, Dialogs& dialogs, const QString& word,
                       QWidget* over) {
  PronunciationWindow window(speech, dialogs, word, over);
  window.exec();
}

}  // namespace tbx
