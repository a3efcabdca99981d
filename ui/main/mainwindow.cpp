// The main window: layout, start-up and activation, series and modes, fonts panel, tiles.
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "data/files.h"
#include "data/fontlist.h"
#include "data/settings.h"
#include "data/wordcandidates.h"
#include "data/wordlist.h"
#include "data/wordseries.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgets/listmodel.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/widgets/settingsentry.h"
#include "ui/kit/windowhost.h"
#include "ui/main/pictures.h"
#include "ui/speech/seriesreader.h"

namespace tbx {

namespace {

const QString kSyllableModeCaption = QStringLiteral("Weiter zur nächsten Silbenfolge . . .");
const QString kWordModeCaption = QStringLiteral("Weiter zur nächsten Wörterfolge . . .");
const QString kStartTitle = QStringLiteral("TBX-Tamborix");

constexpr int kTileTop = 120;
constexpr int kTileSize = 495;
constexpr int kCaptionTop = 620;
constexpr int kFontPanelTop = 600;
constexpr int kCoverLeft = 3600;
constexpr int kOptionTop = 5400;

QFont SizedFont(const QFont& base, qreal points, const QString& family = QString()) {
  QFont f = base;
  if (!family.isEmpty()) f.setFamily(family);
  f.setPointSizeF(points);
  return f;
}

QString Css(const QColor& c) {
  return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

}  // namespace

MainWindow::MainWindow(WindowHost& host)
    : ProgramWindow(host, QStringLiteral("Form1"), QStringLiteral("Tamborix"), 9375, 7695) {
  // The pointer over the bare window hides the tile caption.
  setMouseTracking(true);

  BuildSeriesArea();
  BuildOptionFrames();
  BuildListPanel();
  BuildDataLists();
  BuildTiles();
  BuildFontPanel();
  Bezeichnung9->raise();

  // Windows added later open from the window's context menu, so that every control teachers
  // know keeps its place.
  auto* progress = new QAction(QStringLiteral("Fortschritt …"), this);
  progress->setObjectName(QStringLiteral("FortschrittOeffnen"));
  connect(progress, &QAction::triggered, this, [this] { this->host().Open(WindowId::Progress); });
  addAction(progress);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void MainWindow::BuildTiles() {
  Figur6 = new Figure(this, QStringLiteral("Figur6"), Qt::white, palette::kTileGrey);
  PlaceTw(Figur6, 0, 0, 9375, 855);
  Figur6->lower();

  const auto tile = [this](const char* name, int left, const QString& caption,
                           CaptionPlacement placement, const char* icon) {
    auto* t = new Tile(this, QString::fromLatin1(name), caption,
                       QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon)));
    t->SetColours(Qt::black, palette::kTileGrey);
    // The yellow caption below the band says what a tile does; a tooltip would say it twice.
    t->setToolTip(QString());
    PlaceTw(t, left, kTileTop, kTileSize, kTileSize);
    connect(t, &Tile::hovered, this, [this, t, placement] { ShowTileCaption(t, placement); });
    return t;
  };
  using P = CaptionPlacement;
  Bild1 = tile("Bild1", 120, QStringLiteral("Beenden"), P::Left, "quit");
  // The exercises' tiles take caption, picture and window from the table of exercises.
  const auto exercise = [this, &tile](const char* name, int left, ExerciseId id) {
    const ExerciseInfo& e = Exercise(id);
    Tile* t = tile(name, left, QString::fromUtf8(e.tileCaption), P::Left, e.iconFolder);
    connect(t, &Tile::clicked, this, [this, id] { host().Open(ExerciseWindowId(id)); });
    return t;
  };
  Bild18 = exercise("Bild18", 840, ExerciseId::Carpet);
  Bild17 = exercise("Bild17", 1320, ExerciseId::Memory);
  Bild11 = exercise("Bild11", 1800, ExerciseId::Glance);
  Bild12 = exercise("Bild12", 2280, ExerciseId::Search);
  Bild15 = exercise("Bild15", 2760, ExerciseId::Separation);
  Bild7 = tile("Bild7", 3480, QStringLiteral("Silbenwahl"), P::Left, "wordlist");
  Bild10 = tile("Bild10", 3960, QStringLiteral("Silbenschriften"), P::Left, "fonts");
  Bild9 = tile("Bild9", 4440, QStringLiteral("Silben speichern"), P::Left, "save");
  Bild8 = tile("Bild8", 4920, QStringLiteral("Silben drucken"), P::Left, "print");
  Bild6 = tile("Bild6", 5640, QStringLiteral("Silbensammlung"), P::Left, "collect");
  Bild2 = tile("Bild2", 6120, QStringLiteral("Silbenliste"), P::Left, "list");
  Bild4 = tile("Bild4", 6600, QStringLiteral("Silbenablage"), P::Left, "clipboard");
  Bild3 = tile("Bild3", 7080, QStringLiteral("Silbenliste löschen"), P::Left, "clear");
  Bild13 = tile("Bild13", 7800, QStringLiteral("Benutzernamen"), P::Right, "username");
  Bild5 = tile("Bild5", 8280, QStringLiteral("Programm-Info"), P::Right, "info");
  Bild14 = tile("Bild14", 8760, QStringLiteral("Wortlisten-Info"), P::Right, "statistics");

  // The window is built only when its tile is clicked.
  const auto open = [this](Tile* t, WindowId id) {
    connect(t, &Tile::clicked, this, [this, id] { host().Open(id); });
  };
  connect(Bild1, &Tile::clicked, this, &MainWindow::ConfirmQuit);
  connect(Bild7, &Tile::clicked, this, &MainWindow::OpenWordListWindow);
  connect(Bild10, &Tile::clicked, this, &MainWindow::ToggleFontPanel);
  connect(Bild9, &Tile::clicked, this, &MainWindow::SaveSyllableList);
  connect(Bild8, &Tile::clicked, this, &MainWindow::PrintSyllableList);
  connect(Bild6, &Tile::clicked, this, &MainWindow::CollectSeries);
  connect(Bild2, &Tile::clicked, this, &MainWindow::BuildSyllableList);
  connect(Bild4, &Tile::clicked, this, &MainWindow::CopyListToClipboard);
  connect(Bild3, &Tile::clicked, this, &MainWindow::ClearSyllableList);
  connect(Bild13, &Tile::clicked, this, &MainWindow::AskUserName);
  open(Bild5, WindowId::Info);
  connect(Bild14, &Tile::clicked, this, &MainWindow::ShowLearningWordStatistics);

  Bezeichnung9 = new QLabel(QStringLiteral("       "), this);
  Bezeichnung9->setObjectName(QStringLiteral("Bezeichnung9"));
  Bezeichnung9->setTextFormat(Qt::PlainText);
  Bezeichnung9->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: black; "
                                             "border: 1px solid black; padding: 0px 1px; }")
                                  .arg(Css(palette::kSoftYellow)));
  MoveTw(Bezeichnung9, 120, kCaptionTop);
  Bezeichnung9->adjustSize();
  Bezeichnung9->hide();
  Bezeichnung9->installEventFilter(this);
}

void MainWindow::BuildSeriesArea() {
  const QString navy = Css(palette::kNavy);
  Bezeichnung11 = new QLabel(QStringLiteral("Silben"), this);
  Bezeichnung11->setObjectName(QStringLiteral("Bezeichnung11"));
  Bezeichnung11->setTextFormat(Qt::PlainText);
  Bezeichnung11->setFont(SizedFont(font(), 12));
  Bezeichnung11->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background: transparent; }").arg(navy));
  PlaceTw(Bezeichnung11, 120, 960, 2295, 375);

  Bezeichnung10 = new QLabel(this);
  Bezeichnung10->setObjectName(QStringLiteral("Bezeichnung10"));
  Bezeichnung10->setTextFormat(Qt::PlainText);
  Bezeichnung10->setFont(SizedFont(font(), 12));
  Bezeichnung10->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Bezeichnung10->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background: transparent; }").arg(navy));
  PlaceTw(Bezeichnung10, 4560, 960, 4695, 375);
  Bezeichnung10->setText(host().state().userName());
  connect(&host().state(), &SharedState::userNameChanged, Bezeichnung10, &QLabel::setText);

  Bezeichnung1 = new SyllableLabel(this);
  Bezeichnung1->setText(QStringLiteral("?"));
  Bezeichnung1->setObjectName(QStringLiteral("Bezeichnung1"));
  FollowMarking(host().data().preferences, Bezeichnung1);
  Bezeichnung1->setTextFormat(Qt::PlainText);
  Bezeichnung1->setFont(SizedFont(font(), 24, QStringLiteral("Courier New")));
  Bezeichnung1->setAlignment(Qt::AlignCenter);
  Bezeichnung1->setWordWrap(true);
  Bezeichnung1->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background-color: %2; border: 1px solid black; }")
          .arg(navy, Css(palette::kCyan)));
  PlaceTw(Bezeichnung1, 120, 1320, 9135, 3255);
  // Read aloud on a click or the space bar, when the teacher turned it on. A word series knows
  // the learning word it was built from; the whole list is searched only for one it does not.
  new SeriesReader(this, Bezeichnung1, host().speech(), [this] {
    SeriesReader::Series series{Bezeichnung1->text(), IsWordMode(), {}};
    if (series.wordMode) {
      const QString word = host().data().seriesWords.WordOf(series.display);
      series.learningWords =
          word.isEmpty() ? host().data().learning.ToStringList() : QStringList{word};
    }
    return series;
  });

  // Free space between the mode label and the user name; the list panel covers it when shown.
  Einstellungen = AddSettingsEntry(this, TwRect(2520, 960, 345, 345),
                                   [this] { host().Open(WindowId::Settings); });

  const QFont buttonFont = SizedFont(font(), 12);
  const auto button = [this, &buttonFont](const char* name, const QString& caption, int left,
                                          int width) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(buttonFont);
    PlaceTw(b, left, 4680, width, 495);
    return b;
  };
  Befehl2 = button("Befehl2", QStringLiteral("Silben"), 120, 1575);
  Befehl1 = button("Befehl1", kSyllableModeCaption, 1680, 6015);
  Befehl3 = button("Befehl3", QStringLiteral("Wörter"), 7680, 1575);
  connect(Befehl2, &QPushButton::clicked, this, &MainWindow::SwitchToSyllableMode);
  connect(Befehl1, &QPushButton::clicked, this, &MainWindow::GenerateSeries);
  connect(Befehl3, &QPushButton::clicked, this, &MainWindow::SwitchToWordMode);
}

QRadioButton* MainWindow::AddOption(QGroupBox* frame, const char* name, const QString& caption,
                                    int left, int top, int width) {
  auto* o = new QRadioButton(caption, frame);
  o->setObjectName(QString::fromLatin1(name));
  PlaceTw(o, left, top, width, 300);
  return o;
}

void MainWindow::BuildOptionFrames() {
  const auto frame = [this](const char* name, const QString& caption, int left, int width) {
    auto* f = new QGroupBox(caption, this);
    f->setObjectName(QString::fromLatin1(name));
    PlaceTw(f, left, kOptionTop, width, 1575);
    return f;
  };
  // Three options one below the other, or six in two columns.
  constexpr int rows[] = {330, 720, 1110};

  Rahmen1 = frame("Rahmen1", QStringLiteral("Textanfang"), 120, 1455);
  Option1 = AddOption(Rahmen1, "Option1", QStringLiteral("groß"), 120, rows[0], 1215);
  Option2 = AddOption(Rahmen1, "Option2", QStringLiteral("klein"), 120, rows[1], 1215);
  Option20 = AddOption(Rahmen1, "Option20", QStringLiteral("gemischt"), 120, rows[2], 1215);

  Rahmen2 = frame("Rahmen2", QStringLiteral("Erstbuchstabe"), 1680, 1815);
  Option3 = AddOption(Rahmen2, "Option3", QStringLiteral("Mitlaut"), 120, rows[0], 1575);
  Option4 = AddOption(Rahmen2, "Option4", QStringLiteral("Selbstlaut"), 120, rows[1], 1575);
  Option21 = AddOption(Rahmen2, "Option21", QStringLiteral("gemischt"), 120, rows[2], 1575);

  Rahmen3 = frame("Rahmen3", QStringLiteral("Laute"), 3600, 1335);
  Option5 = AddOption(Rahmen3, "Option5", QStringLiteral("2"), 120, rows[0], 540);
  Option6 = AddOption(Rahmen3, "Option6", QStringLiteral("3"), 120, rows[1], 540);
  Option7 = AddOption(Rahmen3, "Option7", QStringLiteral("4"), 120, rows[2], 540);
  Option8 = AddOption(Rahmen3, "Option8", QStringLiteral("5"), 720, rows[0], 540);
  Option9 = AddOption(Rahmen3, "Option9", QStringLiteral("6"), 720, rows[1], 540);
  Option10 = AddOption(Rahmen3, "Option10", QStringLiteral("7"), 720, rows[2], 540);

  Rahmen4 = frame("Rahmen4", QStringLiteral("Gruppen"), 5040, 1335);
  Option11 = AddOption(Rahmen4, "Option11", QStringLiteral("1"), 120, rows[0], 540);
  Option12 = AddOption(Rahmen4, "Option12", QStringLiteral("2"), 120, rows[1], 540);
  Option13 = AddOption(Rahmen4, "Option13", QStringLiteral("3"), 120, rows[2], 540);
  Option14 = AddOption(Rahmen4, "Option14", QStringLiteral("4"), 720, rows[0], 540);
  Option22 = AddOption(Rahmen4, "Option22", QStringLiteral("5"), 720, rows[1], 540);
  Option23 = AddOption(Rahmen4, "Option23", QStringLiteral("6"), 720, rows[2], 540);

  Rahmen5 = frame("Rahmen5", QStringLiteral("ABC"), 6480, 1215);
  Option15 = AddOption(Rahmen5, "Option15", QStringLiteral("A l l e"), 120, rows[0], 1020);
  Option16 = AddOption(Rahmen5, "Option16", QStringLiteral("Reihe"), 120, rows[1], 1020);
  Option24 = AddOption(Rahmen5, "Option24", QStringLiteral("Zufall"), 120, rows[2], 1020);

  Rahmen6 = frame("Rahmen6", QStringLiteral("Textreihe"), 7800, 1455);
  Option17 = AddOption(Rahmen6, "Option17", QStringLiteral("Standard"), 120, rows[0], 1215);
  Option18 = AddOption(Rahmen6, "Option18", QStringLiteral("aufbauen"), 120, rows[1], 1215);
  Option19 = AddOption(Rahmen6, "Option19", QStringLiteral("abbauen"), 120, rows[2], 1215);

  for (QRadioButton* o : {Option1, Option3, Option5, Option11, Option15, Option17})
    o->setChecked(true);
  for (QRadioButton* o : {Option1,  Option2,  Option20, Option3,  Option4,  Option21, Option5,
                          Option6,  Option7,  Option8,  Option9,  Option10, Option11, Option12,
                          Option13, Option14, Option22, Option23, Option17, Option18, Option19}) {
    connect(o, &QRadioButton::clicked, this, &MainWindow::GenerateSeries);
  }
  connect(Option15, &QRadioButton::clicked, this,
          [this] { FillPoolsAndGenerate(&MainWindow::FillAllLetters); });
  connect(Option16, &QRadioButton::clicked, this,
          [this] { FillPoolsAndGenerate(&MainWindow::FillFromSequence); });
  connect(Option24, &QRadioButton::clicked, this,
          [this] { FillPoolsAndGenerate(&MainWindow::FillRandom); });

  // Opaque, so that in word mode the letter-count options underneath can be neither seen nor
  // clicked; their choice stays as it was.
  Rahmen7 = frame("Rahmen7", QStringLiteral("Laute"), kParkedLeft, 1335);
  Rahmen7->setAutoFillBackground(true);
  Rahmen7->raise();

  // The bottom strip with the options of the syllable list.
  const QColor& darkGrey = palette::kFrameGrey;
  Figur2 = new Figure(this, QStringLiteral("Figur2"), darkGrey);
  PlaceTw(Figur2, 120, 7080, 3375, 495);
  Kontroll1 = new QCheckBox(QStringLiteral(" Nummerierung bei Wortliste"), this);
  Kontroll1->setObjectName(QStringLiteral("Kontroll1"));
  PlaceTw(Kontroll1, 240, 7200, 3135, 255);

  Figur4 = new Figure(this, QStringLiteral("Figur4"), darkGrey);
  PlaceTw(Figur4, 3600, 7080, 4095, 495);
  Bezeichnung7 = new QLabel(QStringLiteral("Listeneinträge:"), this);
  Bezeichnung7->setObjectName(QStringLiteral("Bezeichnung7"));
  PlaceTw(Bezeichnung7, 3720, 7200, 1575, 255);
  Bezeichnung8 = new QLabel(QString::number(host().state().sheetLength()), this);
  Bezeichnung8->setObjectName(QStringLiteral("Bezeichnung8"));
  Bezeichnung8->setTextFormat(Qt::PlainText);
  Bezeichnung8->setAlignment(Qt::AlignCenter);
  Bezeichnung8->setStyleSheet(QStringLiteral("QLabel { color: %1; border: 1px solid black; }")
                                  .arg(Css(palette::kWordBlue)));
  PlaceTw(Bezeichnung8, 5400, 7200, 495, 255);
  HBildlauf1 = new QScrollBar(Qt::Horizontal, this);
  HBildlauf1->setObjectName(QStringLiteral("HBildlauf1"));
  HBildlauf1->setRange(1, 50);
  HBildlauf1->setValue(host().state().sheetLength());
  HBildlauf1->setTracking(true);
  PlaceTw(HBildlauf1, 5895, 7200, 1695, 255);
  connect(HBildlauf1, &QScrollBar::valueChanged, &host().state(), &SharedState::SetSheetLength);
  connect(&host().state(), &SharedState::sheetLengthChanged, this, &MainWindow::ShowLineCount);

  Figur5 = new Figure(this, QStringLiteral("Figur5"), darkGrey);
  PlaceTw(Figur5, 7800, 7080, 1455, 495);
  Kontroll2 = new QCheckBox(QStringLiteral(" Großtext"), this);
  Kontroll2->setObjectName(QStringLiteral("Kontroll2"));
  PlaceTw(Kontroll2, 7920, 7200, 1215, 255);
  connect(Kontroll1, &QCheckBox::clicked, this, &MainWindow::GenerateSeries);
  connect(Kontroll2, &QCheckBox::clicked, this, &MainWindow::GenerateSeries);
}

void MainWindow::BuildFontPanel() {
  Bild16 = new QFrame(this);
  Bild16->setObjectName(QStringLiteral("Bild16"));
  Bild16->setFrameShape(QFrame::Box);
  Bild16->setFrameShadow(QFrame::Plain);
  Bild16->setLineWidth(1);
  QPalette pal = Bild16->palette();
  pal.setColor(QPalette::Window, palette::kTileGrey);
  pal.setColor(QPalette::WindowText, Qt::black);
  Bild16->setPalette(pal);
  Bild16->setAutoFillBackground(true);
  Bild16->setMouseTracking(true);
  Bild16->installEventFilter(this);
  PlaceTw(Bild16, kParkedLeft, kFontPanelTop, 3975, 2775);

  const QColor& frameGrey = palette::kFrameGrey;
  Figur3 = new Figure(Bild16, QStringLiteral("Figur3"), frameGrey, QColor(), 2);
  PlaceTw(Figur3, 75, 75, 1785, 2520);
  Liste4 = new QListWidget(Bild16);
  Liste4->setObjectName(QStringLiteral("Liste4"));
  Liste4->setFont(SizedFont(font(), 9.75));
  Liste4->setSelectionMode(QAbstractItemView::SingleSelection);
  Liste4->setStyleSheet(
      QStringLiteral("QListWidget { background-color: %1; }").arg(Css(palette::kWindowGrey)));
  PlaceTw(Liste4, 120, 120, 1695, 2430);
  connect(Liste4, &QListWidget::itemSelectionChanged, this, &MainWindow::ApplyChosenFont);
  connect(Liste4, &QListWidget::itemClicked, this, &MainWindow::ApplyChosenFont);
  connect(&host().data().fonts, &FontListStore::changed, this, [this](const QStringList& names) {
    Liste4->clear();
    Liste4->addItems(names);
  });

  Figur1 = new Figure(Bild16, QStringLiteral("Figur1"), frameGrey, QColor(), 2);
  PlaceTw(Figur1, 1875, 75, 2025, 1545);
  Bezeichnung12 = new QLabel(QStringLiteral("ABC"), Bild16);
  Bezeichnung12->setObjectName(QStringLiteral("Bezeichnung12"));
  Bezeichnung12->setFont(SizedFont(font(), 24));
  Bezeichnung12->setAlignment(Qt::AlignCenter);
  Bezeichnung12->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background-color: white; border: 1px solid black; }")
          .arg(Css(palette::kNavy)));
  PlaceTw(Bezeichnung12, 1920, 120, 1935, 1455);

  HBildlauf2 = new QScrollBar(Qt::Horizontal, Bild16);
  HBildlauf2->setObjectName(QStringLiteral("HBildlauf2"));
  HBildlauf2->setRange(10, 48);
  HBildlauf2->setValue(24);
  HBildlauf2->setTracking(true);
  PlaceTw(HBildlauf2, 1920, 1680, 1215, 375);
  connect(HBildlauf2, &QScrollBar::valueChanged, this, &MainWindow::ApplyFontSize);

  Befehl4 = new QPushButton(QStringLiteral("Neu"), Bild16);
  Befehl4->setObjectName(QStringLiteral("Befehl4"));
  PlaceTw(Befehl4, 3240, 1680, 615, 375);
  connect(Befehl4, &QPushButton::clicked, this, &MainWindow::OpenFontsWindow);
  Befehl5 = new QPushButton(QStringLiteral("Menü beenden ..."), Bild16);
  Befehl5->setObjectName(QStringLiteral("Befehl5"));
  PlaceTw(Befehl5, 1920, 2180, 1935, 375);
  connect(Befehl5, &QPushButton::clicked, this, &MainWindow::ToggleFontPanel);
}

void MainWindow::BuildDataLists() {
  ProgramData& d = host().data();
  const auto view = [this](const char* name, int left, QAbstractItemModel* model) {
    auto* v = new QListView(this);
    v->setObjectName(QString::fromLatin1(name));
    v->setUniformItemSizes(true);
    v->setModel(model);
    PlaceTw(v, left, 8040, 1215, 1215);
    v->hide();
    return v;
  };
  vowelModel_ = new widgets::ListModel(&d.pools.vowels, this);
  consonantModel_ = new widgets::ListModel(&d.pools.consonants, this);
  candidateModel_ = new widgets::ListModel([this] { return int(candidateRows_->size()); },
                                           [this](int r) {
                                             const LearningWords& l = host().data().learning;
                                             // Learning words that shrank since the
                                             // last series leave empty rows until the next.
                                             const int row = (*candidateRows_)[size_t(r)];
                                             return row < l.size() ? l.at(row) : QString();
                                           },
                                           this);
  Liste2 = view("Liste2", 120, vowelModel_);
  Liste3 = view("Liste3", 1440, consonantModel_);
  Liste5 = view("Liste5", 2760, candidateModel_);
}

// ---- start-up and activation ----

void MainWindow::Loaded() {
  CentreOnScreen();
  ProgramData& d = host().data();
  Dialogs& dialogs = host().dialogs();

  const SettingsLoad settings = d.sequenceStore.Load();
  switch (settings.status) {
    case SettingsLoad::Status::Created:
      if (settings.reason.isEmpty()) {
        dialogs.Message(MissingSettingsMessage(), kStartTitle);
      } else {
        // Claiming the file was created would be wrong; the default sequence still serves.
        dialogs.Message(QStringLiteral("Die fehlende INI-Datei konnte nicht erzeugt werden.\r%1\r"
                                       "Die Silbenfolge \"ABC\" gilt bis zum Programmende.\r")
                            .arg(settings.reason),
                        kStartTitle);
      }
      break;
    case SettingsLoad::Status::Failed:
      dialogs.Message(QStringLiteral("Die Silbenfolgen konnten nicht geladen werden.\r%1\r"
                                     "Die Datei 'TBXSILBE.INI' bleibt unverändert.\r")
                          .arg(settings.reason),
                      kStartTitle);
      break;
    case SettingsLoad::Status::Loaded:
      if (!settings.reason.isEmpty()) dialogs.Message(settings.reason + u'\r', kStartTitle);
      break;
  }

  FillPoolsAllLetters(&d.pools);
  RefreshPools();
  ParseFirstSequence(d.sequences, &d.elements);

  const WordListLoad words = d.wordStore.Load();
  if (!words.ok) {
    dialogs.Message(WordListRepairMessage(), QStringLiteral("Wörterliste"));
  } else if (d.sequences.size() > 0) {
    ChooseSequence(&d, 0);
  }

  LoadFontList();
  RestoreLastFont();
  GenerateSeries();
  d.random.SeedFromClock();
}

void MainWindow::Activated() {
  // The word list window may have refilled the pools.
  RefreshPools();
  GenerateSeries();
  // The font list is read again on every return: the file may have been changed outside.
  LoadFontList();
}

void MainWindow::CloseRequested() { ConfirmQuit(); }

void MainWindow::closeEvent(QCloseEvent* e) {
  ProgramWindow::closeEvent(e);
  // Quitting from inside the frame's close cannot close this window a second time; let this
  // close go through instead.
  if (host().IsQuitting()) e->accept();
}

QString MainWindow::UserName() const { return host().state().userName(); }

void MainWindow::LoadFontList() {
  const FontListLoad fonts = host().data().fonts.Load();
  if (!fonts.failure.isEmpty()) {
    host().dialogs().Message(QStringLiteral("Die Schriftenliste konnte nicht geladen werden.\r%1\r"
                                            "Angeboten werden die eingebauten Schriften.\r")
                                 .arg(fonts.failure),
                             QStringLiteral("Silbenschriften"));
  }
}

// ---- series and modes ----

SeriesOptions MainWindow::ReadOptions() const {
  SeriesOptions o;
  o.textCase = Option1->isChecked()   ? TextCase::Capital
               : Option2->isChecked() ? TextCase::Small
                                      : TextCase::Mixed;
  o.start = Option3->isChecked()   ? StartClass::Consonant
            : Option4->isChecked() ? StartClass::Vowel
                                   : StartClass::Mixed;
  const QRadioButton* sounds[] = {Option5, Option6, Option7, Option8, Option9, Option10};
  for (int i = 0; i < 6; ++i)
    if (sounds[i]->isChecked()) o.sounds = i + 2;
  const QRadioButton* groups[] = {Option11, Option12, Option13, Option14, Option22, Option23};
  for (int i = 0; i < 6; ++i)
    if (groups[i]->isChecked()) o.groups = i + 1;
  o.shape = Option18->isChecked()   ? Shape::Growing
            : Option19->isChecked() ? Shape::Shrinking
                                    : Shape::Standard;
  o.capitals = Kontroll2->isChecked();
  return o;
}

bool MainWindow::IsWordMode() const { return Befehl1->text() == kWordModeCaption; }

bool MainWindow::GenerateSeries() {
  ProgramData& d = host().data();
  const SeriesOptions options = ReadOptions();
  if (IsWordMode()) {
    RefreshCandidates(options);
    const WordSeriesResult r = BuildWordSeries(options, d.learning, d.random);
    switch (r.status) {
      case WordSeriesResult::Status::NoLearningWords: SwitchToSyllableMode(); return true;
      case WordSeriesResult::Status::NoCandidates:
        Bezeichnung11->setText(r.modeLabel);
        host().dialogs().Message(NoCandidatesMessage(), QStringLiteral("Wörterliste"));
        return false;
      case WordSeriesResult::Status::Built:
        Bezeichnung11->setText(r.modeLabel);
        d.seriesWords.Note(r.text, r.word);
        Bezeichnung1->SetSyllables(SyllableText::FromWordSeries(r.text, r.word));
        return true;
    }
  }
  Bezeichnung1->SetSyllables(
      SyllableText::FromGroups(BuildSyllableSeries(options, d.pools, d.random)));
  return true;
}

void MainWindow::SwitchToSyllableMode() {
  Befehl1->setText(kSyllableModeCaption);
  Bezeichnung11->setText(QStringLiteral("Silben"));
  MoveTw(Rahmen7, kParkedLeft, kOptionTop);
  Rahmen3->setEnabled(true);
  GenerateSeries();
}

void MainWindow::SwitchToWordMode() {
  Befehl1->setText(kWordModeCaption);
  // Stacked over the option frames but under the syllable list, which may be shown.
  MoveTw(Rahmen7, kCoverLeft, kOptionTop);
  // Covered options must not be reachable from the keyboard either.
  Rahmen3->setEnabled(false);
  GenerateSeries();
}

void MainWindow::RefreshPools() {
  vowelModel_->Reset();
  consonantModel_->Reset();
}

void MainWindow::RefreshCandidates(const SeriesOptions& options) {
  auto rows = SharedWordCandidateRows(options, host().data().learning);
  // The same rows of the same learning words: the list shows them already.
  if (rows == candidateRows_) return;
  candidateRows_ = std::move(rows);
  candidateModel_->Reset();
}

void MainWindow::FillPoolsAndGenerate(void (MainWindow::*fill)()) {
  (this->*fill)();
  RefreshPools();
  GenerateSeries();
  // The font list is read again on every return: the file may have been changed outside.
  LoadFontList();
}

void MainWindow::FillAllLetters() { FillPoolsAllLetters(&host().data().pools); }

void MainWindow::FillFromSequence() {
  ProgramData& d = host().data();
  FillPoolsFromSequence(d.elements, &d.pools);
}

void MainWindow::FillRandom() {
  ProgramData& d = host().data();
  FillPoolsRandom(d.random, &d.pools);
}

// ---- fonts panel ----

void MainWindow::ToggleFontPanel() {
  if (LeftTw(Bild16) == kParkedLeft) {
    MoveTw(Bild16, LeftTw(Bild10), kFontPanelTop);
    Bild16->raise();
    Bezeichnung9->raise();
    if (Liste4->count() > 0) {
      // Opening always applies the first font of the list, whatever was chosen before.
      Liste4->clearSelection();
      Liste4->setCurrentRow(0);
    }
  } else {
    MoveTw(Bild16, kParkedLeft, kFontPanelTop);
  }
}

void MainWindow::ApplyChosenFont() {
  const QList<QListWidgetItem*> chosen = Liste4->selectedItems();
  if (chosen.isEmpty()) return;
  const QString family = chosen.first()->text();
  for (QLabel* l : {static_cast<QLabel*>(Bezeichnung1), Bezeichnung12}) {
    QFont f = l->font();
    f.setFamily(family);
    l->setFont(f);
  }
  host().state().SetSyllableFont(family);
  RememberFont();
}

void MainWindow::ApplyFontSize(int size) {
  for (QLabel* l : {static_cast<QLabel*>(Bezeichnung1), Bezeichnung12}) {
    QFont f = l->font();
    f.setPointSize(size);
    l->setFont(f);
  }
  RememberFont();
}

void MainWindow::RememberFont() {
  // Only a teacher who asked for it gets the choice written down; the program as it was writes
  // no settings file.
  Preferences& prefs = host().data().preferences;
  if (!prefs.RestoreFont()) return;
  prefs.SetValue(Preferences::kLastFontName, Bezeichnung1->font().family());
  prefs.SetValue(Preferences::kLastFontSize, Bezeichnung1->font().pointSize());
}

void MainWindow::RestoreLastFont() {
  const Preferences& prefs = host().data().preferences;
  if (!prefs.RestoreFont()) return;
  const QString family = prefs.LastFontName();
  const int size = prefs.LastFontSize();
  // Read both first: applying the family stores the size of the moment.
  if (!family.isEmpty()) {
    const QList<QListWidgetItem*> found = Liste4->findItems(family, Qt::MatchExactly);
    if (!found.isEmpty()) {
      Liste4->clearSelection();
      Liste4->setCurrentItem(found.first());
    }
  }
  if (size >= HBildlauf2->minimum() && size <= HBildlauf2->maximum()) HBildlauf2->setValue(size);
}

void MainWindow::OpenFontsWindow() {
  ToggleFontPanel();
  host().Open(WindowId::Fonts);
}

// ---- tiles, caption, name, quitting ----

void MainWindow::ShowTileCaption(Tile* tile, CaptionPlacement placement) {
  Bezeichnung9->setText(tile->caption());
  Bezeichnung9->adjustSize();
  const int left = placement == CaptionPlacement::Left
                       ? tile->x()
                       : Tw(LeftTw(tile) + 500) - Bezeichnung9->width();
  Bezeichnung9->move(left, Tw(kCaptionTop));
  Bezeichnung9->show();
}

void MainWindow::HideTileCaption() { Bezeichnung9->hide(); }

void MainWindow::mouseMoveEvent(QMouseEvent* e) {
  // Moves that reach the window from a control under the pointer are not over the background.
  if (!childAt(e->position().toPoint())) HideTileCaption();
  ProgramWindow::mouseMoveEvent(e);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == Bezeichnung9 && e->type() == QEvent::MouseButtonPress) {
    Bezeichnung9->setText(QString());
    Bezeichnung9->adjustSize();
    return true;
  }
  if (watched == Bild16 && e->type() == QEvent::MouseMove) {
    const auto* m = static_cast<QMouseEvent*>(e);
    if (!Bild16->childAt(m->position().toPoint())) HideTileCaption();
  }
  return ProgramWindow::eventFilter(watched, e);
}

void MainWindow::ConfirmQuit() {
  const Answer a = host().dialogs().Message(QStringLiteral("Bist du dir wirklich sicher?"),
                                            QStringLiteral("Tamborix beenden"), Buttons::YesNo,
                                            Icon::Question, Answer::No);
  if (a == Answer::Yes) host().Quit();
}

void MainWindow::AskUserName() {
  const QString name =
      host().dialogs().Input(QStringLiteral("Benutzername:"), kStartTitle, QString());
  if (!name.isEmpty()) host().state().SetUserName(name);
}

void MainWindow::ShowLearningWordStatistics() {
  host().dialogs().Message(LearningWordStatisticsText(host().data().learning),
                           QStringLiteral("Lernwörterliste"));
}

void MainWindow::OpenWordListWindow() {
  // The word list window shows the first sequence's elements.
  ProgramData& d = host().data();
  ParseFirstSequence(d.sequences, &d.elements);
  host().Open(WindowId::WordList);
}

}  // namespace tbx
