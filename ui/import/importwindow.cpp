// Reading a word file into the import table, in chunks so that the window answers and can be
// cancelled while a big file is split, and taking the words with one save.
#include "ui/import/importwindow.h"

#include <QApplication>
#include <QColor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "data/hyphenation/syllabifier.h"
#include "data/wordlist.h"
#include "ui/kit/platform/dialogs.h"

namespace tbx {
namespace import {

void ImportModel::Reset(QStringList words, QStringList syllables, QList<bool> guesses) {
  beginResetModel();
  words_ = std::move(words);
  syllables_ = std::move(syllables);
  guesses_ = std::move(guesses);
  endResetModel();
}

int ImportModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent is a cell, and cells have no children.
  return parent.isValid() ? 0 : int(words_.size());
}

int ImportModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ImportModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= words_.size()) return {};
  // A guessed split stands out, so that the teacher checks those first.
  if (index.column() == 1 && isGuess(index.row())) {
    if (role == Qt::BackgroundRole) return QColor(255, 236, 160);
    if (role == Qt::ToolTipRole) return QStringLiteral("Trennung unsicher: bitte prüfen");
  }
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return index.column() == 0 ? words_.at(index.row()) : syllables_.at(index.row());
}

QVariant ImportModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return section == 0 ? QStringLiteral("Wort") : QStringLiteral("Silben");
}

Qt::ItemFlags ImportModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  // Only the syllables can be edited; the word stays as it was read from the file.
  if (index.column() == 1) f |= Qt::ItemIsEditable;
  return f;
}

bool ImportModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || index.column() != 1 || index.row() >= syllables_.size()) {
    return false;
  }
  const QString text = value.toString().trimmed();
  if (!Syllabifier::IsWord(text) || !FitsFileLine(text)) return false;
  syllables_[index.row()] = text;
  // Checked by the teacher: no longer a guess. Her split goes into the list with the word, and
  // the list's splits win over the suggestions next time.
  if (index.row() < guesses_.size()) guesses_[index.row()] = false;
  emit dataChanged(index, index);
  return true;
}

}  // namespace import

ImportWindow::ImportWindow(WordImportHost& host, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), host_(host), dialogs_(dialogs) {
  setObjectName(QStringLiteral("WordImport"));
  setWindowTitle(QStringLiteral("Tamborix: Wörter übernehmen"));
  resize(560, 620);

  Datei = new QLabel(this);
  Datei->setObjectName(QStringLiteral("Datei"));
  model_ = new import::ImportModel(this);
  Tabelle = new QTableView(this);
  Tabelle->setObjectName(QStringLiteral("Tabelle"));
  Tabelle->setModel(model_);
  Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Rows of one height, so a hundred thousand words need no measuring.
  Tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Tabelle->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  Tabelle->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
  Zaehler = new QLabel(this);
  Zaehler->setObjectName(QStringLiteral("Zaehler"));
  Unsicher = new QLabel(this);
  Unsicher->setObjectName(QStringLiteral("Unsicher"));
  Unsicher->hide();
  Vorhanden = new QLabel(this);
  Vorhanden->setObjectName(QStringLiteral("Vorhanden"));
  Vorhanden->setWordWrap(true);
  Vorhanden->setTextFormat(Qt::PlainText);
  Vorhanden->hide();
  Abgelehnt = new QListWidget(this);
  Abgelehnt->setObjectName(QStringLiteral("Abgelehnt"));
  Abgelehnt->setMaximumHeight(90);
  Abgelehnt->hide();
  Fortschritt = new QProgressBar(this);
  Fortschritt->setObjectName(QStringLiteral("Fortschritt"));
  Fortschritt->hide();
  Uebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
  Uebernehmen->setObjectName(QStringLiteral("Uebernehmen"));
  Uebernehmen->setEnabled(false);
  Abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
  Abbrechen->setObjectName(QStringLiteral("Abbrechen"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Fortschritt, 1);
  buttons->addStretch();
  buttons->addWidget(Uebernehmen);
  buttons->addWidget(Abbrechen);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Datei);
  layout->addWidget(Tabelle, 1);
  layout->addWidget(Zaehler);
  layout->addWidget(Unsicher);
  layout->addWidget(Vorhanden);
  layout->addWidget(Abgelehnt);
  layout->addLayout(buttons);

  connect(Uebernehmen, &QPushButton::clicked, this, &ImportWindow::TakeWords);
  connect(Abbrechen, &QPushButton::clicked, this, &ImportWindow::CancelImport);
}

ImportWindow::~ImportWindow() = default;

// Builds the syllabifier at the first call and keeps it, so that a later file does not wait for it
// again. The words already in the target list are given to it as known words before it is first
// used.
const Syllabifier& ImportWindow::Suggester() {
  if (!suggester_) {
    suggester_ = std::make_unique<Syllabifier>();
    KnownWords known;
    known.AddAll(host_.importTarget());
    suggester_->SetKnownWords(std::move(known));
  }
  return *suggester_;
}

bool ImportWindow::Progress(int done, int total, const QString& what) {
  // The bar appears only once the work has lasted kProgressDelayMs, so a small file does not make
  // it flash.
  if (workClock_.isValid() && workClock_.elapsed() >= kProgressDelayMs) {
    // A total of 0 gives the range 0 to 0, which Qt shows as a busy bar without a percentage.
    Fortschritt->setRange(0, total);
    Fortschritt->setValue(done);
    Fortschritt->setFormat(what + QStringLiteral(" %p %"));
    Fortschritt->show();
  }
  // Repaints the window and delivers clicks; CancelImport may run inside this call, which is why
  // the flag is read after it.
  QCoreApplication::processEvents();
  return !cancelled_;
}

int ImportWindow::Run(const QString& path) {
  setModal(true);
  // Shown before exec, because the file is read first and the progress bar and cancel button must
  // already be usable.
  show();
  if (!OpenFile(path)) {
    hide();
    return QDialog::Rejected;
  }
  return exec();
}

int ImportWindow::Run(const ImportText& text, const QString& name) {
  setModal(true);
  show();
  if (!OpenText(text, name)) {
    hide();
    return QDialog::Rejected;
  }
  return exec();
}

bool ImportWindow::OpenFile(const QString& path) {
  const ImportText text = ReadImportFile(path);
  if (!text.ok) {
    dialogs_.Message(text.problem + QStringLiteral("\r\r"), QStringLiteral("Wörter übernehmen"));
    return false;
  }
  return OpenText(text, QFileInfo(path).fileName());
}

bool ImportWindow::OpenText(const ImportText& text, const QString& name) {
  working_ = true;
  cancelled_ = false;
  workClock_.start();
  Uebernehmen->setEnabled(false);
  const QStringList words = ExtractWords(text.text);
  if (words.isEmpty()) {
    working_ = false;
    dialogs_.Message(QStringLiteral("Die Datei \"%1\" enthält keine Wörter.\r\r").arg(name),
                     QStringLiteral("Wörter übernehmen"));
    return false;
  }
  // The patterns are read once; the first import waits for them.
  if (!suggester_ && !Progress(0, 0, QStringLiteral("Silbenregeln"))) {
    working_ = false;
    reject();
    return false;
  }
  const Syllabifier& suggester = Suggester();
  const ImportWords sorted = SortImportWords(words, host_.importTarget());

  QStringList syllables;
  QList<bool> guesses;
  syllables.reserve(sorted.accepted.size());
  const qsizetype chunk = 10000;
  for (qsizetype from = 0; from < sorted.accepted.size(); from += chunk) {
    if (!Progress(int(from), int(sorted.accepted.size()), QStringLiteral("Silbentrennung"))) {
      working_ = false;
      Fortschritt->hide();
      reject();
      return false;
    }
    QList<bool> chunkGuesses;
    syllables.append(suggester.HyphenateAll(
        sorted.accepted, from, std::min(from + chunk, sorted.accepted.size()), &chunkGuesses));
    guesses.append(chunkGuesses);
  }
  const auto guessed = qsizetype(std::count(guesses.cbegin(), guesses.cend(), true));
  model_->Reset(sorted.accepted, syllables, std::move(guesses));
  duplicates_ = sorted.duplicates;
  refusedCount_ = int(sorted.refused.size());
  Datei->setText(QStringLiteral("Datei: %1 (%2)").arg(name, EncodingName(text.encoding)));
  Zaehler->setText(QStringLiteral("Neu: %1    Schon vorhanden: %2    Abgelehnt: %3")
                       .arg(sorted.accepted.size())
                       .arg(duplicates_)
                       .arg(refusedCount_));
  ShowRefused(sorted.refused);
  Unsicher->setText(
      QStringLiteral("Unsichere Trennungen (gelb markiert, bitte prüfen): %1").arg(guessed));
  Unsicher->setVisible(guessed > 0);
  ShowDuplicates(sorted.duplicateWords);
  if (!text.badLines.isEmpty()) {
    // Lines that are no text stand below the refused words, so the teacher sees what is lost.
    Zaehler->setText(Zaehler->text() +
                     QStringLiteral("    Unlesbare Zeilen: %1").arg(text.badLines.size()));
    const qsizetype shown = std::min<qsizetype>(text.badLines.size(), 1000);
    for (qsizetype i = 0; i < shown; ++i) Abgelehnt->addItem(text.badLines.at(i));
    if (text.badLines.size() > shown)
      Abgelehnt->addItem(QStringLiteral("… und %1 weitere").arg(text.badLines.size() - shown));
    Abgelehnt->setVisible(true);
  }
  Fortschritt->hide();
  working_ = false;
  Uebernehmen->setEnabled(!sorted.accepted.isEmpty());
  return true;
}

void ImportWindow::ShowDuplicates(const QStringList& words) {
  // A long file may repeat thousands of words; the first ones say enough.
  const qsizetype shown = std::min<qsizetype>(words.size(), 50);
  QString text =
      QStringLiteral("Schon vorhanden: ") + words.first(shown).join(QStringLiteral(", "));
  if (words.size() > shown) text += QStringLiteral(" … und %1 weitere").arg(words.size() - shown);
  Vorhanden->setText(text);
  Vorhanden->setVisible(!words.isEmpty());
}

void ImportWindow::ShowRefused(const QList<ImportWords::Refused>& refused) {
  Abgelehnt->clear();
  // A file full of another script would fill the window; the first ones name the problem.
  const qsizetype shown = std::min<qsizetype>(refused.size(), 1000);
  for (qsizetype i = 0; i < shown; ++i) {
    const ImportWords::Refused& r = refused.at(i);
    // An empty character marks a word refused for its length, of which the first 40 characters are
    // shown; otherwise the character is the one that cannot be stored.
    Abgelehnt->addItem(r.character.isEmpty()
                           ? QStringLiteral("%1: zu lang für die Wörterliste").arg(r.word.left(40))
                           : QStringLiteral("%1: Zeichen %2 kann nicht gespeichert werden")
                                 .arg(r.word, NameCharacter(r.character)));
  }
  if (refused.size() > shown) {
    // With 1500 refused words the list has 1000 entries and a last line naming the other 500.
    Abgelehnt->addItem(QStringLiteral("… und %1 weitere").arg(refused.size() - shown));
  }
  Abgelehnt->setVisible(!refused.isEmpty());
}

void ImportWindow::TakeWords() {
  // OpenText handles events while it works, so a click could arrive before the table is complete.
  if (working_) return;
  // Edits may have made two rows equal, or equal to a word of the list.
  const ImportWords again = SortImportWords(model_->syllables(), host_.importTarget());
  // The syllable column is what gets saved, so it is this column that was sorted against the list
  // again.
  if (again.accepted.isEmpty()) {
    dialogs_.Message(QStringLiteral("Es gibt keine neuen Wörter zu übernehmen.\r\r"),
                     QStringLiteral("Wörter übernehmen"));
    return;
  }
  working_ = true;
  Uebernehmen->setEnabled(false);
  Abbrechen->setEnabled(false);  // a save that has begun is finished, never half done
  if (again.accepted.size() > 20000) {
    // The save reports no steps, hence the busy bar.
    Fortschritt->setRange(0, 0);
    Fortschritt->setFormat(QStringLiteral("Speichern"));
    Fortschritt->show();
    // Gives the bar a chance to be drawn before the save blocks the window; leaving out user input
    // keeps clicks and keys from being handled here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  const BulkAddResult r = host_.AddImportedWords(again.accepted);
  Fortschritt->hide();
  working_ = false;
  Abbrechen->setEnabled(true);
  if (!r.ok) {
    // After a failed save the dialog stays open with the table and its edits, so the user can try
    // again.
    Uebernehmen->setEnabled(true);
    dialogs_.Message(QStringLiteral("Die Wörter wurden nicht übernommen:\r%1\r\r").arg(r.reason),
                     QStringLiteral("Wörter übernehmen"));
    return;
  }
  accept();
}

void ImportWindow::CancelImport() {
  if (working_) {
    // Only asks for the end: OpenText is still running further up the call stack and rejects the
    // dialog itself once Progress returns false.
    cancelled_ = true;
    return;
  }
  reject();
}

}  // namespace tbx
