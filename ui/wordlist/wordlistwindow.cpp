// The word list window: the vocabulary, the named sound sequences and the learning words.
#include "ui/wordlist/wordlistwindow.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>

#include "data/files.h"
#include "data/hyphenation/syllabifier.h"
#include "data/preferences/preferences.h"
#include "data/settings.h"
#include "data/wordlist.h"
#include "data/wordlistlogic.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/kit/platform/importentry.h"
#include "ui/kit/platform/printer.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgets/busywork.h"
#include "ui/kit/widgets/controls.h"
#include "ui/kit/widgets/listmodel.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/widgets/shape.h"
#include "ui/kit/widgets/tile.h"
#include "ui/kit/widgets/uniformlistview.h"
#include "ui/kit/windowhost.h"

namespace tbx {

using widgets::BusyScope;
using widgets::ListModel;
using widgets::Tile;
using widgets::WordListSavingText;

namespace {

using palette::kAqua;
using palette::kCyan;
using palette::kLightGreen;
using palette::kLightOrange;
using palette::kPink;
using palette::kTileGrey;
// The sequence tile, the element list and the sequence box.
const QColor& kYellow = palette::kSoftYellow;

// The printer seam counts columns from 0 at the left margin; the learning words start at the
// fifth column, four columns in.
constexpr int kWordColumn = 4;

// The program's texts break lines with a lone carriage return; a label needs line feeds.
QString ForLabel(QString text) {
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

void Fill(QWidget* w, const QColor& colour, QPalette::ColorRole role = QPalette::Window) {
  QPalette p = w->palette();
  p.setColor(role, colour);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QFont ListFont() {
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPointSizeF(9.75);
  return f;
}

}  // namespace

WordListWindow::~WordListWindow() = default;

WordListWindow::WordListWindow(WindowHost& host)
    : ProgramWindow(host, QStringLiteral("Form2"), QStringLiteral("Tamborix: Auswahl"), 8775,
                    6975) {
  firstLetters_.Rebuild(host.data().words());
  BuildControls();
  // Built after the start-up chose a sequence: show that choice.
  ShowChosenSequence(host.state().selectedSequence());

  ProgramData& d = host.data();
  // A save of a long list takes a while: its reading and writing run beside the windows while
  // they show that the program is busy (see AddWord, DeleteWord).
  d.wordStore.SetWorkRunner(&BusyScope::RunWork);
  connect(&d.wordStore, &WordListStore::rowInserted, this, [this, &d](int row) {
    suggester_.reset();
    wordModel_->RowInserted(row);
    firstLetters_.Inserted(d.words(), row);
  });
  connect(&d.wordStore, &WordListStore::rowRemoved, this, [this](int row) {
    suggester_.reset();
    wordModel_->RowRemoved(row);
    firstLetters_.Removed(row);
  });
  connect(&d.wordStore, &WordListStore::reset, this, [this, &d] {
    suggester_.reset();
    wordModel_->Reset();
    firstLetters_.Rebuild(d.words());
  });
  connect(&d.sequenceStore, &SequenceStore::changed, this, &WordListWindow::RefreshSequenceLists);
  // The start-up chooses the first sequence whether this window exists yet or not.
  connect(&host.state(), &SharedState::sequenceSelected, this, &WordListWindow::ShowSequenceChoice);
}

template <std::size_t N>
void WordListWindow::MakeActions(const ActionAt (&rows)[N]) {
  for (const ActionAt& r : rows) {
    Tile* tile = widgets::MakeTile(this, r.tile);
    // The caption beside the tile says what it does; no tooltip says it again.
    tile->setToolTip(QString());
    tile->SetColours(Qt::black, r.colour);
    Tile* caption = new Tile(this, QString::fromLatin1(r.captionName));
    caption->setText(QString::fromUtf8(r.tile.caption));
    PlaceTw(caption, r.tile.left + 480, r.tile.top, 855, 495);
    caption->setWordWrap(true);
    caption->SetColours(Qt::black, r.colour);
    // The tile beside it takes the keyboard; one stop per action is enough.
    caption->setFocusPolicy(Qt::NoFocus);
    // The caption acts for its tile.
    connect(tile, &Tile::clicked, this, r.action);
    connect(caption, &Tile::clicked, this, r.action);
    this->*r.tileMember = tile;
    this->*r.captionMember = caption;
  }
}

void WordListWindow::BuildControls() {
  Fill(this, Qt::white);
  ProgramData& d = host().data();

  // The shapes first, so that everything else lies on top of them.
  static const widgets::ShapeAt<WordListWindow> kShapes[] = {
      {&WordListWindow::Figur4, {"Figur4", 0, 0, 8775, 735, QColor(), kTileGrey}},
      {&WordListWindow::Figur3, {"Figur3", 0, 6240, 8775, 735, QColor(), kTileGrey}},
      {&WordListWindow::Figur2, {"Figur2", 0, 720, 8775, 5535, kTileGrey}},
  };
  widgets::MakeShapes(this, kShapes);

  static const ActionAt kTopRow[] = {
      {&WordListWindow::Bild1,
       &WordListWindow::Bezeichnung8,
       {"Bild1", 120, 120, ":/icons/wordlist/cross.svg", "Modul beenden"},
       "Bezeichnung8",
       kPink,
       &WordListWindow::CloseWordListWindow},
      {&WordListWindow::Bild4,
       &WordListWindow::Bezeichnung4,
       {"Bild4", 1560, 120, ":/icons/wordlist/floppy.svg", "Liste sichern"},
       "Bezeichnung4",
       kAqua,
       &WordListWindow::SaveSequence},
      {&WordListWindow::Bild11,
       &WordListWindow::Bezeichnung10,
       {"Bild11", 3000, 120, ":/icons/wordlist/wastebasket.svg", "Liste löschen"},
       "Bezeichnung10",
       kAqua,
       &WordListWindow::DeleteSequence},
      {&WordListWindow::Bild3,
       &WordListWindow::Bezeichnung11,
       {"Bild3", 4440, 120, ":/icons/wordlist/printer.svg", "Liste drucken"},
       "Bezeichnung11",
       kAqua,
       &WordListWindow::PrintLearningWords},
      {&WordListWindow::Bild10,
       &WordListWindow::Bezeichnung6,
       {"Bild10", 5880, 120, ":/icons/wordlist/pencil.svg", "Wort eingeben"},
       "Bezeichnung6",
       kLightOrange,
       &WordListWindow::AddWord},
      {&WordListWindow::Bild2,
       &WordListWindow::Bezeichnung7,
       {"Bild2", 7320, 120, ":/icons/wordlist/eraser.svg", "Wort löschen"},
       "Bezeichnung7",
       kLightOrange,
       &WordListWindow::DeleteWord},
  };
  MakeActions(kTopRow);

  // The headings over the four lists, white on black.
  static const HeadingAt kHeadings[] = {
      {&WordListWindow::Bezeichnung1, "Bezeichnung1", 120, 2055, "S i l b e n l i s t e"},
      {&WordListWindow::Bezeichnung2, "Bezeichnung2", 2280, 1095, "L a u t e"},
      {&WordListWindow::Bezeichnung5, "Bezeichnung5", 3480, 2535, "L e r n w ö r t e r"},
      {&WordListWindow::Bezeichnung3, "Bezeichnung3", 6120, 2535, "W ö r t e r l i s t e"},
  };
  for (const HeadingAt& h : kHeadings) {
    auto* label = new QLabel(QString::fromUtf8(h.text), this);
    label->setObjectName(QString::fromLatin1(h.name));
    PlaceTw(label, h.left, 840, h.width, 255);
    label->setAlignment(Qt::AlignCenter);
    widgets::SetColours(label, Qt::white, Qt::black);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    this->*h.member = label;
  }

  // The sequence names and the elements: short lists of their own items.
  static const SmallListAt kSmallLists[] = {
      {&WordListWindow::Liste1, "Liste1", 120, 2055, kCyan},
      {&WordListWindow::Liste2, "Liste2", 2280, 1095, kYellow},
  };
  for (const SmallListAt& l : kSmallLists) {
    auto* list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(l.name));
    PlaceTw(list, l.left, 1080, l.width, 4350);
    list->setFont(ListFont());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    Fill(list->viewport(), l.colour, QPalette::Base);
    Fill(list, l.colour, QPalette::Base);
    this->*l.member = list;
  }

  // The learning words and the word list: views of the program's big lists.
  wordModel_ = new ListModel([&d] { return d.words().size(); },
                             [&d](int i) { return d.words().at(i); }, this);
  learningModel_ = new ListModel([&d] { return d.learning.size(); },
                                 [&d](int i) { return d.learning.at(i); }, this);
  static const BigListAt kBigLists[] = {
      {&WordListWindow::Liste4, "Liste4", 3480, kLightGreen, &WordListWindow::learningModel_},
      {&WordListWindow::Liste3, "Liste3", 6120, kLightOrange, &WordListWindow::wordModel_},
  };
  for (const BigListAt& l : kBigLists) {
    // Places its rows from the height of one, so a million words cost no more than a few.
    auto* list = new widgets::UniformListView(this);
    list->setObjectName(QString::fromLatin1(l.name));
    PlaceTw(list, l.left, 1080, 2535, 4350);
    list->setFont(ListFont());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setModel(this->*l.model);
    Fill(list, l.colour, QPalette::Base);
    this->*l.member = list;
  }

  Bezeichnung12 = new QLabel(this);
  Bezeichnung12->setObjectName(QStringLiteral("Bezeichnung12"));
  PlaceTw(Bezeichnung12, 120, 5520, 8535, 615);
  Bezeichnung12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Fill(Bezeichnung12, kLightGreen);
  // On the right of the statistics band, beside its short first line: no control moves for it.
  WoerterUebernehmen = new QPushButton(kImportActionText, this);
  WoerterUebernehmen->setObjectName(QStringLiteral("WoerterUebernehmen"));
  PlaceTw(WoerterUebernehmen, 6720, 5550, 1875, 330);
  connect(WoerterUebernehmen, &QPushButton::clicked, this, [this] { ImportWords(); });
  Liste3->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Liste3, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The menu is about the word that was clicked, so that word becomes the selected one.
    const QModelIndex under = Liste3->indexAt(at);
    if (under.isValid()) SelectWord(under.row());
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("Liste3Menu"));
    menu.addAction(kImportActionText, this, [this] { ImportWords(); });
    QAction* pronunciation =
        menu.addAction(QStringLiteral("Aussprache …"), this, &WordListWindow::EditPronunciation);
    pronunciation->setObjectName(QStringLiteral("Aussprache"));
    pronunciation->setEnabled(SelectedWord() >= 0);
    // Only while there is a damaged list to take words from.
    const QString damaged = host().DamagedWordList();
    QAction* rescue = menu.addAction(
        QStringLiteral("Wörter aus der beschädigten Liste übernehmen …"), this, [this, damaged] {
          Syllabifier::PreloadDefaultPatterns();
          if (!host().ImportDamagedWords(damaged, this)) return;
          DeriveLearningWords();
          RefreshStatisticsLabel();
        });
    rescue->setObjectName(QStringLiteral("BeschaedigteListeUebernehmen"));
    rescue->setEnabled(!damaged.isEmpty());
    menu.exec(Liste3->viewport()->mapToGlobal(at));
  });
  setAcceptDrops(true);

  static const ActionAt kBottomRow[] = {
      {&WordListWindow::Bild5,
       &WordListWindow::Bezeichnung9,
       {"Bild5", 120, 6360, ":/icons/wordlist/question.svg", "Silben eingeben"},
       "Bezeichnung9",
       kYellow,
       &WordListWindow::ShowSequenceHelp},
  };
  MakeActions(kBottomRow);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  PlaceTw(Text1, 1560, 6360, 7095, 495);
  {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(12);
    Text1->setFont(f);
  }
  Fill(Text1, kYellow, QPalette::Base);

  Liste5 = new QListWidget(this);
  Liste5->setObjectName(QStringLiteral("Liste5"));
  PlaceTw(Liste5, 9000, 1080, 1095, 1095);

  // A name becoming selected, by mouse or keys; selecting from code blocks this and calls
  // SelectSequence itself.
  connect(Liste1, &QListWidget::itemSelectionChanged, this, [this] {
    ++selectionChanges_;
    const int row = SelectedSequence();
    if (row >= 0) SelectSequence(row);
  });
  // A click on the name that is selected already changes no selection, yet the user expects
  // the stored text back after editing Text1.
  Liste1->viewport()->installEventFilter(this);
  connect(Liste1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (selectionChanges_ != selectionChangesAtPress_) return;
    const int row = Liste1->row(item);
    if (row >= 0 && row == SelectedSequence()) SelectSequence(row);
  });
  connect(Liste2, &QListWidget::itemDoubleClicked, this, &WordListWindow::PutElementsIntoText);
  connect(Text1, &QLineEdit::textChanged, this, &WordListWindow::ParseTypedSequence);

  RefreshSequenceLists();
  RefreshElementList();
  RefreshStatisticsLabel();
}

bool WordListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Liste1->viewport() && event->type() == QEvent::MouseButtonPress)
    selectionChangesAtPress_ = selectionChanges_;
  return ProgramWindow::eventFilter(watched, event);
}

void WordListWindow::OpenFromMainWindow() {
  QStringList elements;
  ParseFirstSequence(host().data().sequences(), &elements);
  host().data().series.SetElements(elements);
  RefreshElementList();
  host().Open(WindowId::WordList);
}

void WordListWindow::Activated() {
  // The main window may have re-parsed the first sequence while this window was hidden.
  RefreshElementList();
  DeriveLearningWords();
  RefreshStatisticsLabel();
  // The patterns take a few seconds to read; with the suggestion switched on, they are read
  // while the teacher looks at the list, not when the first word is typed.
  if (host().SuggestsSyllables()) Syllabifier::PreloadDefaultPatterns();
}

void WordListWindow::CloseRequested() { CloseWordListWindow(); }

void WordListWindow::CloseWordListWindow() {
  Pools pools;
  FillPoolsByWholeEntry(host().data().series.elements(), &pools);
  host().data().series.SetPools(pools);
  host().Return(this);
}

void WordListWindow::RefreshSequenceLists() {
  // The start-up fills the sequences after this window was built; compare before refilling so
  // that the selection survives.
  const Sequences& s = host().data().sequences();
  bool same = Liste1->count() == s.size() && Liste5->count() == s.size();
  for (int i = 0; same && i < s.size(); ++i) {
    same = Liste1->item(i)->text() == s.names.at(i) && Liste5->item(i)->text() == s.strings.at(i);
  }
  if (same) return;
  const int selected = SelectedSequence();
  const QSignalBlocker block(Liste1);
  Liste1->clear();
  Liste1->addItems(s.names);
  if (selected >= 0 && selected < Liste1->count()) Liste1->setCurrentRow(selected);
  Liste5->clear();
  Liste5->addItems(s.strings);
}

void WordListWindow::RefreshElementList() {
  Liste2->clear();
  Liste2->addItems(host().data().series.elements());
}

void WordListWindow::DeriveLearningWords() {
  ProgramData& d = host().data();
  // Every opening asks again, as the main window may have parsed the first sequence anew; with
  // millions of words, deriving the same learning words again was a good part of the opening.
  // The list is refilled all the same: it starts at the top as it always did.
  const QStringList& elements = d.series.elements();
  if (derived_.elements != elements || derived_.words != d.words().generation() ||
      derived_.learning != d.learning.generation()) {
    tbx::DeriveLearningWords(elements, &d.learning);
    derived_ = {elements, d.words().generation(), d.learning.generation()};
  }
  learningModel_->Reset();
}

void WordListWindow::RefreshStatisticsLabel() {
  const ProgramData& d = host().data();
  Bezeichnung12->setText(ForLabel(firstLetters_.StatisticsText(d.learning)));
}

void WordListWindow::SelectSequence(int i) {
  ProgramData& d = host().data();
  if (i < 0 || i >= d.sequences().size()) return;
  RefreshSequenceLists();
  // The choice comes back as sequenceSelected, which shows it.
  tbx::ChooseSequence(&d, i);
}

void WordListWindow::ShowSequenceChoice(int i) {
  ShowChosenSequence(i);
  RefreshElementList();
  learningModel_->Reset();
  RefreshStatisticsLabel();
}

void WordListWindow::ShowChosenSequence(int i) {
  const Sequences& s = host().data().sequences();
  if (i < 0 || i >= s.size() || i >= Liste1->count()) return;
  {
    const QSignalBlocker block(Liste1);
    Liste1->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
  }
  // Showing the text is not typing: the elements come from the stored-text rule alone.
  const QSignalBlocker block(Text1);
  Text1->setText(s.strings.at(i));
}

void WordListWindow::ParseStoredSequence(const QString& text) {
  host().data().series.SetElements(tbx::ParseStoredSequence(text));
  RefreshElementList();
}

void WordListWindow::ParseTypedSequence() {
  QStringList elements;
  if (!tbx::ParseTypedSequence(Text1->text(), &elements)) return;
  host().data().series.SetElements(elements);
  RefreshElementList();
  DeriveLearningWords();
  RefreshStatisticsLabel();
}

void WordListWindow::PutElementsIntoText() {
  // The elements as a sequence the user can go on editing; the element list itself stays.
  const QSignalBlocker block(Text1);
  Text1->setText(SequenceTextOf(host().data().series.elements()));
}

int WordListWindow::SelectedWord() const {
  const QModelIndexList rows = Liste3->selectionModel()->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.first().row();
}

int WordListWindow::SelectedSequence() const {
  const QList<QListWidgetItem*> items = Liste1->selectedItems();
  return items.isEmpty() ? -1 : Liste1->row(items.first());
}

void WordListWindow::SelectWord(int row) {
  const QModelIndex index = wordModel_->index(row, 0);
  Liste3->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  Liste3->scrollTo(index);
}

void WordListWindow::AddWord() {
  const QString typed =
      host().dialogs().Input(QStringLiteral("Neues Wort eingeben:\r\r(speichert automatisch)"),
                             QStringLiteral("Wörterliste: Eingabe"), QString());
  if (typed.isEmpty()) return;
  // Off unless switched on in the settings; then a word typed without breaks may take the
  // suggested ones.
  const QString word =
      host().WordToAdd(typed, [this]() -> const Syllabifier& { return Suggester(); });
  if (word.isEmpty()) return;
  int row = -1;
  WriteResult added;
  {
    const BusyScope busy(this, WordListSavingText());
    added = host().data().wordStore.Add(word, &row);
  }
  // A word that is there already is shown where it stands.
  if (row >= 0) SelectWord(row);
  if (!added.ok) {
    host().dialogs().Message(added.reason, word, Buttons::Ok, Icon::None, Answer::Ok);
    return;
  }
  DeriveLearningWords();
  RefreshStatisticsLabel();
}

void WordListWindow::DeleteWord() {
  ProgramData& d = host().data();
  const int row = SelectedWord();
  if (row < 0) return;
  const QString word = d.words().at(row);
  if (host().dialogs().Message(QStringLiteral("Das Wort aus der Liste löschen?\r\r"), word,
                               Buttons::OkCancel, Icon::Information, Answer::Ok) != Answer::Ok) {
    return;
  }
  WriteResult removed;
  {
    const BusyScope busy(this, WordListSavingText());
    removed = d.wordStore.Remove(row);
  }
  if (!removed.ok) {
    host().dialogs().Message(removed.reason, word, Buttons::Ok, Icon::None, Answer::Ok);
    return;
  }
  Liste3->selectionModel()->clearSelection();
  DeriveLearningWords();
  RefreshStatisticsLabel();
}

void WordListWindow::SaveSequence() {
  SequenceStore& store = host().data().sequenceStore;
  const Sequences& s = store.sequences();
  const QString title = QStringLiteral("Liste sichern");
  const int row = SelectedSequence();
  const QString current = row >= 0 ? s.names.at(row) : QString();
  if (const WriteResult writable = store.Writable(); !writable.ok) {
    host().dialogs().Message(writable.reason, title, Buttons::Ok, Icon::None, Answer::Ok);
    return;
  }
  const QString name =
      host().dialogs().Input(QStringLiteral("Name für die Liste:"), title, current);
  if (name.isEmpty()) return;
  const QString text = Text1->text();
  if (const QString bad = store.Unstorable(name, text); !bad.isEmpty()) {
    host().dialogs().Message(bad, title, Buttons::Ok, Icon::None, Answer::Ok);
    return;
  }
  WriteResult written;
  if (row >= 0 && name == current) {
    if (host().dialogs().Message(QStringLiteral("Vorhandene Silbenfolge ersetzen?"), current,
                                 Buttons::YesNo, Icon::Question, Answer::No) != Answer::Yes) {
      return;
    }
    written = store.Replace(row, text);
  } else {
    written = store.Add(name, text);
  }
  if (!written.ok)
    host().dialogs().Message(written.reason, title, Buttons::Ok, Icon::None, Answer::Ok);
}

void WordListWindow::DeleteSequence() {
  SequenceStore& store = host().data().sequenceStore;
  const int row = SelectedSequence();
  if (row < 0) return;
  const QString name = store.sequences().names.at(row);
  if (const WriteResult writable = store.Writable(); !writable.ok) {
    host().dialogs().Message(writable.reason, name, Buttons::Ok, Icon::None, Answer::Ok);
    return;
  }
  if (host().dialogs().Message(QStringLiteral("Die markierte Liste löschen?\r\r"), name,
                               Buttons::OkCancel, Icon::Information, Answer::Ok) != Answer::Ok) {
    return;
  }
  {
    // The name goes out of the list with its sequence: nothing stays selected.
    const QSignalBlocker block(Liste1);
    Liste1->setCurrentRow(-1);
    Liste1->clearSelection();
  }
  const WriteResult removed = store.Remove(row);
  if (!removed.ok) {
    const QSignalBlocker block(Liste1);
    Liste1->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    host().dialogs().Message(removed.reason, name, Buttons::Ok, Icon::None, Answer::Ok);
    return;
  }
  DeriveLearningWords();
  RefreshStatisticsLabel();
}

void WordListWindow::PrintLearningWords() {
  if (host().PrinterLockCheck()) return;
  const QString title = QStringLiteral("Liste drucken");
  Printer& printer = host().printer();
  QString reason;
  if (!printer.BeginDocument(&reason)) {
    host().dialogs().Message(
        QStringLiteral("Die Lernwörter können nicht gedruckt werden:\r%1\r\r").arg(reason), title,
        Buttons::Ok, Icon::None, Answer::Ok);
    return;
  }
  const ProgramData& d = host().data();
  const int row = SelectedSequence();
  printer.SetFont(QStringLiteral("Courier New"), 24);
  printer.PrintLine(0, row >= 0 ? d.sequences().names.at(row) : QString());
  printer.PrintLine(0, QString());
  for (int i = 0; i < d.learning.size(); ++i) printer.PrintLine(kWordColumn, d.learning.at(i));
  if (!printer.EndDocument(&reason)) {
    host().dialogs().Message(
        QStringLiteral("Der Druck der Lernwörter ist fehlgeschlagen:\r%1\r\r").arg(reason), title,
        Buttons::Ok, Icon::None, Answer::Ok);
  }
}

void WordListWindow::ShowSequenceHelp() {
  host().dialogs().Message(
      QStringLiteral("Geben Sie hier Ihre Silbenfolge mit einfachem\rTrennzeichen ein: z.B. "
                     "a-e-i-o-u-k-l-spr-dr-gl-\r\rAuch am Ende muss ein Trennzeichen stehen!\r\r"),
      QStringLiteral("Silbenfolge"), Buttons::Ok, Icon::None, Answer::Ok);
}

const Syllabifier& WordListWindow::Suggester() {
  if (!suggester_) {
    suggester_ = std::make_unique<Syllabifier>();
    KnownWords known;
    known.AddAll(host().data().words());
    suggester_->SetKnownWords(std::move(known));
  }
  return *suggester_;
}

void WordListWindow::ImportWords(const QString& path) {
  // The patterns take seconds to read: read them while the teacher picks the file, so the table
  // of suggestions does not wait for them afterwards.
  Syllabifier::PreloadDefaultPatterns();
  const QString file =
      path.isEmpty() ? host().dialogs().OpenFileName(kImportFileTitle, kImportFileFilter) : path;
  if (file.isEmpty()) return;
  if (!host().ImportWords(file, this)) return;
  // The store has reset the views once; the learning words follow once.
  DeriveLearningWords();
  RefreshStatisticsLabel();
}

void WordListWindow::EditPronunciation() {
  const int row = SelectedWord();
  if (row < 0) return;
  host().EditPronunciation(host().data().words().at(row), this);
}

void WordListWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedImportFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void WordListWindow::dropEvent(QDropEvent* event) {
  const QString file = DroppedImportFile(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  // After the drop has finished: the import window is modal.
  QMetaObject::invokeMethod(
      this, [this, file] { ImportWords(file); }, Qt::QueuedConnection);
}

}  // namespace tbx
