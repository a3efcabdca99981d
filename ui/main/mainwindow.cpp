// The main window: layout, start-up and activation, series and modes, fonts panel, tiles.
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <optional>

#include "data/exercisetable.h"
#include "data/files.h"
#include "data/fontlist.h"
#include "data/preferences/preferences.h"
#include "data/records/recordingswitch.h"
#include "data/series/startup.h"
#include "data/settings.h"
#include "data/wordlist.h"
#include "data/wordseries.h"
#include "ui/classlist/classlist.h"
#include "ui/kit/platform/dialogs.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgets/controls.h"
#include "ui/kit/widgets/listmodel.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/widgets/readinglook.h"
#include "ui/kit/widgets/settingsentry.h"
#include "ui/kit/windowhost.h"
#include "ui/main/pictures.h"
#include "ui/speech/seriesreader.h"

namespace tbx {

namespace {

// These two captions also record the mode: IsWordMode compares the text of Befehl1 with the second
// one. They must stay different, and a new text on that button would change the mode.
const QString kSyllableModeCaption = QStringLiteral("Weiter zur nächsten Silbenfolge . . .");
const QString kWordModeCaption = QStringLiteral("Weiter zur nächsten Wörterfolge . . .");
const QString kStartTitle = QStringLiteral("TBX-Tamborix");

// Positions in twips. A tile ends at 120 + 495 = 615, so the caption at 620 begins just below the
// row.
constexpr int kTileTop = 120;
constexpr int kTileSize = 495;
constexpr int kCaptionTop = 620;
constexpr int kFontPanelTop = 600;
// The left edge of Rahmen3. Rahmen7 has the same width, top and height, so moving it here covers
// that frame exactly.
constexpr int kCoverLeft = 3600;
constexpr int kOptionTop = 5400;

// Works on a copy, so the base font is unchanged; an empty family keeps the family of the base.
QFont SizedFont(const QFont& base, qreal points, const QString& family = QString()) {
  QFont f = base;
  if (!family.isEmpty()) f.setFamily(family);
  f.setPointSizeF(points);
  return f;
}

// Writes a colour for a style sheet. The alpha value is dropped, so only opaque colours come out
// right.
QString Css(const QColor& c) {
  return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

}  // namespace

int MainWindow::ValueOf(const SeriesOptions& o, OptionGroup group) {
  switch (group) {
    case OptionGroup::Case: return int(o.textCase);
    case OptionGroup::Start: return int(o.start);
    case OptionGroup::Sounds: return o.sounds;
    case OptionGroup::Groups: return o.groups;
    case OptionGroup::Pools: return int(o.pools);
    case OptionGroup::Shape: return int(o.shape);
  }
  return 0;
}

void MainWindow::SetValue(SeriesOptions* o, OptionChoice choice) {
  switch (choice.group) {
    case OptionGroup::Case: o->textCase = TextCase(choice.value); break;
    case OptionGroup::Start: o->start = StartClass(choice.value); break;
    case OptionGroup::Sounds: o->sounds = choice.value; break;
    case OptionGroup::Groups: o->groups = choice.value; break;
    case OptionGroup::Pools: o->pools = PoolSource(choice.value); break;
    case OptionGroup::Shape: o->shape = Shape(choice.value); break;
  }
}

struct MainWindow::MainTileRow {
  Tile* MainWindow::*member;
  widgets::TileRow row;
  CaptionPlacement placement;
  void (MainWindow::*click)();  // null: the tile opens `opens`, or the exercise's window
  WindowId opens = WindowId::Main;
  // An exercise's tile takes its caption, picture and window from the table of exercises.
  std::optional<ExerciseId> exercise;
};

struct MainWindow::ButtonRow {
  QPushButton* MainWindow::*member;
  const char* name;
  const char* caption;  // UTF-8
  int left;
  int width;
  void (*click)(MainWindow*);
};

struct MainWindow::FrameRow {
  QGroupBox* MainWindow::*member;
  const char* name;
  const char* caption;  // UTF-8
  int left;
  int width;
};

struct MainWindow::OptionRow {
  QRadioButton* MainWindow::*member;
  QGroupBox* MainWindow::*frame;
  const char* name;
  const char* caption;  // UTF-8
  int left;
  int row;  // 0 to 2 from the top of the frame
  int width;
  OptionChoice choice;
};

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
  FollowSeries();

  // Windows added later open from the window's context menu, so that every control teachers
  // know keeps its place.
  auto* progress = new QAction(QStringLiteral("Fortschritt …"), this);
  progress->setObjectName(QStringLiteral("FortschrittOeffnen"));
  connect(progress, &QAction::triggered, this, [this] { this->host().Open(WindowId::Progress); });
  addAction(progress);
  auto* designer = new QAction(QStringLiteral("Arbeitsblatt gestalten …"), this);
  designer->setObjectName(QStringLiteral("ArbeitsblattGestalten"));
  connect(designer, &QAction::triggered, this, [this] { this->host().Open(WindowId::Designer); });
  addAction(designer);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void MainWindow::BuildTiles() {
  Figur6 = new Figure(this, QStringLiteral("Figur6"), Qt::white, palette::kTileGrey);
  PlaceTw(Figur6, 0, 0, 9375, 855);
  Figur6->lower();

  using P = CaptionPlacement;
  using W = MainWindow;
  // A tile either runs one of the window's routines or opens a window, built when first opened.
  // clang-format off
  static const MainTileRow kTiles[] = {
      {&W::Bild1, {"Bild1", 120, kTileTop, ":/icons/quit.svg", "Beenden"}, P::Left, &W::ConfirmQuit},
      {&W::Bild18, {"Bild18", 840, kTileTop}, P::Left, nullptr, WindowId::Main, ExerciseId::Carpet},
      {&W::Bild17, {"Bild17", 1320, kTileTop}, P::Left, nullptr, WindowId::Main, ExerciseId::Memory},
      {&W::Bild11, {"Bild11", 1800, kTileTop}, P::Left, nullptr, WindowId::Main, ExerciseId::Glance},
      {&W::Bild12, {"Bild12", 2280, kTileTop}, P::Left, nullptr, WindowId::Main, ExerciseId::Search},
      {&W::Bild15, {"Bild15", 2760, kTileTop}, P::Left, nullptr, WindowId::Main, ExerciseId::Separation},
      {&W::Bild7, {"Bild7", 3480, kTileTop, ":/icons/wordlist.svg", "Silbenwahl"}, P::Left, &W::OpenWordListWindow},
      {&W::Bild10, {"Bild10", 3960, kTileTop, ":/icons/fonts.svg", "Silbenschriften"}, P::Left, &W::ToggleFontPanel},
      {&W::Bild9, {"Bild9", 4440, kTileTop, ":/icons/save.svg", "Silben speichern"}, P::Left, &W::SaveSyllableList},
      {&W::Bild8, {"Bild8", 4920, kTileTop, ":/icons/print.svg", "Silben drucken"}, P::Left, &W::PrintSyllableList},
      {&W::Bild6, {"Bild6", 5640, kTileTop, ":/icons/collect.svg", "Silbensammlung"}, P::Left, &W::CollectSeries},
      {&W::Bild2, {"Bild2", 6120, kTileTop, ":/icons/list.svg", "Silbenliste"}, P::Left, &W::BuildSyllableList},
      {&W::Bild4, {"Bild4", 6600, kTileTop, ":/icons/clipboard.svg", "Silbenablage"}, P::Left, &W::CopyListToClipboard},
      {&W::Bild3, {"Bild3", 7080, kTileTop, ":/icons/clear.svg", "Silbenliste löschen"}, P::Left, &W::ClearSyllableList},
      {&W::Bild13, {"Bild13", 7800, kTileTop, ":/icons/username.svg", "Benutzernamen"}, P::Right, &W::AskUserName},
      {&W::Bild5, {"Bild5", 8280, kTileTop, ":/icons/info.svg", "Programm-Info"}, P::Right, nullptr, WindowId::Info},
      {&W::Bild14, {"Bild14", 8760, kTileTop, ":/icons/statistics.svg", "Wortlisten-Info"}, P::Right, &W::ShowLearningWordStatistics},
  };
  // clang-format on
  for (const MainTileRow& r : kTiles) {
    widgets::TileRow row = r.row;
    WindowId opens = r.opens;
    QByteArray icon;
    if (r.exercise) {
      const ExerciseInfo& e = Exercise(*r.exercise);
      icon = QByteArrayLiteral(":/icons/") + e.iconFolder + QByteArrayLiteral(".svg");
      row.icon = icon.constData();
      row.caption = e.tileCaption;
      opens = ExerciseWindowId(*r.exercise);
    }
    Tile* t = widgets::MakeTile(this, row);
    this->*r.member = t;
    // The main window's tiles keep the arrow the teachers know.
    t->unsetCursor();
    t->SetColours(Qt::black, palette::kTileGrey);
    // The yellow caption below the band says what a tile does; a tooltip would say it twice.
    t->setToolTip(QString());
    const CaptionPlacement placement = r.placement;
    connect(t, &Tile::hovered, this, [this, t, placement] { ShowTileCaption(t, placement); });
    if (r.click) {
      connect(t, &Tile::clicked, this, r.click);
    } else {
      connect(t, &Tile::clicked, this, [this, opens] { host().Open(opens); });
    }
  }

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
  // The reading options spread the letters of the series and lighten its field; the font stays
  // the one chosen here. Nothing is touched until an option was chosen.
  const auto applyReading = [this, navy] {
    const ReadingLook look = ReadingLook::FromPreferences(host().data().preferences);
    QFont f = Bezeichnung1->font();
    SpreadLetters(f, look.options.extraLetterSpacing);
    Bezeichnung1->setFont(f);
    Bezeichnung1->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background-color: %2; border: 1px solid black; }")
            .arg(navy, Css(look.Background(palette::kCyan))));
  };
  if (!ReadingLook::FromPreferences(host().data().preferences).IsDefault()) applyReading();
  connect(&host().data().preferences, &Preferences::changed, Bezeichnung1,
          [applyReading](const QString& key) {
            if (ReadingOptions::IsReadingKey(key)) applyReading();
          });
  // Read aloud on a click or the space bar, when the teacher turned it on. A word series knows
  // the learning word it was built from; the whole list is searched only for one it does not.
  new SeriesReader(this, Bezeichnung1, host().speech(), [this] {
    const ListLine& shown = series().current();
    SeriesReader::Series said{shown.series, IsWordMode(), {}};
    if (said.wordMode) {
      said.learningWords =
          shown.word.isEmpty() ? host().data().learning.ToStringList() : QStringList{shown.word};
    }
    return said;
  });

  // Free space between the mode label and the user name; the list panel covers it when shown.
  Einstellungen = AddSettingsEntry(this, TwRect(2520, 960, 345, 345),
                                   [this] { host().Open(WindowId::Settings); });
  // Beside the cog, the way to the children's progress, there only while recording is on: with
  // it off the window shows nothing of the records.
  FortschrittKnopf = new QToolButton(this);
  FortschrittKnopf->setObjectName(QStringLiteral("FortschrittKnopf"));
  FortschrittKnopf->setIcon(QIcon(QStringLiteral(":/icons/progress/progress.svg")));
  FortschrittKnopf->setIconSize(TwRect(0, 0, 345, 345).size() - QSize(4, 4));
  FortschrittKnopf->setAutoRaise(true);
  FortschrittKnopf->setToolTip(QStringLiteral("Fortschritt der Kinder"));
  FortschrittKnopf->setAccessibleName(QStringLiteral("Fortschritt"));
  FortschrittKnopf->setGeometry(TwRect(2940, 960, 345, 345));
  FortschrittKnopf->setContextMenuPolicy(Qt::NoContextMenu);
  connect(FortschrittKnopf, &QToolButton::clicked, this,
          [this] { host().Open(WindowId::Progress); });
  connect(&host().data().preferences, &Preferences::changed, this, [this](const QString& key) {
    if (key == kRecordsEnabled) ShowProgressEntry();
  });
  ShowProgressEntry();

  // The mode buttons and the next-series button.
  using W = MainWindow;
  static const ButtonRow kButtons[] = {
      {&W::Befehl2, "Befehl2", "Silben", 120, 1575, [](W* w) { w->SwitchToSyllableMode(); }},
      {&W::Befehl1, "Befehl1", "Weiter zur nächsten Silbenfolge . . .", 1680, 6015,
       [](W* w) { w->GenerateSeries(); }},
      {&W::Befehl3, "Befehl3", "Wörter", 7680, 1575, [](W* w) { w->SwitchToWordMode(); }},
  };
  const QFont buttonFont = SizedFont(font(), 12);
  for (const ButtonRow& r : kButtons) {
    auto* b = new QPushButton(QString::fromUtf8(r.caption), this);
    b->setObjectName(QString::fromLatin1(r.name));
    b->setFont(buttonFont);
    PlaceTw(b, r.left, 4680, r.width, 495);
    this->*r.member = b;
    const auto click = r.click;
    connect(b, &QPushButton::clicked, this, [this, click] { click(this); });
  }
}

void MainWindow::BuildOptionFrames() {
  using W = MainWindow;
  using G = OptionGroup;
  static const FrameRow kFrames[] = {
      {&W::Rahmen1, "Rahmen1", "Textanfang", 120, 1455},
      {&W::Rahmen2, "Rahmen2", "Erstbuchstabe", 1680, 1815},
      {&W::Rahmen3, "Rahmen3", "Laute", 3600, 1335},
      {&W::Rahmen4, "Rahmen4", "Gruppen", 5040, 1335},
      {&W::Rahmen5, "Rahmen5", "ABC", 6480, 1215},
      {&W::Rahmen6, "Rahmen6", "Textreihe", 7800, 1455},
  };
  for (const FrameRow& r : kFrames) {
    auto* f = new QGroupBox(QString::fromUtf8(r.caption), this);
    f->setObjectName(QString::fromLatin1(r.name));
    PlaceTw(f, r.left, kOptionTop, r.width, 1575);
    this->*r.member = f;
  }

  // Three options one below the other, or six in two columns; `row` counts down each column.
  constexpr int rows[] = {330, 720, 1110};
  constexpr int kLeft = 120;
  constexpr int kRight = 720;
  // clang-format off
  static const OptionRow kOptions[] = {
      {&W::Option1, &W::Rahmen1, "Option1", "groß", kLeft, 0, 1215, {G::Case, int(TextCase::Capital)}},
      {&W::Option2, &W::Rahmen1, "Option2", "klein", kLeft, 1, 1215, {G::Case, int(TextCase::Small)}},
      {&W::Option20, &W::Rahmen1, "Option20", "gemischt", kLeft, 2, 1215, {G::Case, int(TextCase::Mixed)}},
      {&W::Option3, &W::Rahmen2, "Option3", "Mitlaut", kLeft, 0, 1575, {G::Start, int(StartClass::Consonant)}},
      {&W::Option4, &W::Rahmen2, "Option4", "Selbstlaut", kLeft, 1, 1575, {G::Start, int(StartClass::Vowel)}},
      {&W::Option21, &W::Rahmen2, "Option21", "gemischt", kLeft, 2, 1575, {G::Start, int(StartClass::Mixed)}},
      {&W::Option5, &W::Rahmen3, "Option5", "2", kLeft, 0, 540, {G::Sounds, 2}},
      {&W::Option6, &W::Rahmen3, "Option6", "3", kLeft, 1, 540, {G::Sounds, 3}},
      {&W::Option7, &W::Rahmen3, "Option7", "4", kLeft, 2, 540, {G::Sounds, 4}},
      {&W::Option8, &W::Rahmen3, "Option8", "5", kRight, 0, 540, {G::Sounds, 5}},
      {&W::Option9, &W::Rahmen3, "Option9", "6", kRight, 1, 540, {G::Sounds, 6}},
      {&W::Option10, &W::Rahmen3, "Option10", "7", kRight, 2, 540, {G::Sounds, 7}},
      {&W::Option11, &W::Rahmen4, "Option11", "1", kLeft, 0, 540, {G::Groups, 1}},
      {&W::Option12, &W::Rahmen4, "Option12", "2", kLeft, 1, 540, {G::Groups, 2}},
      {&W::Option13, &W::Rahmen4, "Option13", "3", kLeft, 2, 540, {G::Groups, 3}},
      {&W::Option14, &W::Rahmen4, "Option14", "4", kRight, 0, 540, {G::Groups, 4}},
      {&W::Option22, &W::Rahmen4, "Option22", "5", kRight, 1, 540, {G::Groups, 5}},
      {&W::Option23, &W::Rahmen4, "Option23", "6", kRight, 2, 540, {G::Groups, 6}},
      {&W::Option15, &W::Rahmen5, "Option15", "A l l e", kLeft, 0, 1020, {G::Pools, int(PoolSource::AllLetters)}},
      {&W::Option16, &W::Rahmen5, "Option16", "Reihe", kLeft, 1, 1020, {G::Pools, int(PoolSource::Sequence)}},
      {&W::Option24, &W::Rahmen5, "Option24", "Zufall", kLeft, 2, 1020, {G::Pools, int(PoolSource::Random)}},
      {&W::Option17, &W::Rahmen6, "Option17", "Standard", kLeft, 0, 1215, {G::Shape, int(Shape::Standard)}},
      {&W::Option18, &W::Rahmen6, "Option18", "aufbauen", kLeft, 1, 1215, {G::Shape, int(Shape::Growing)}},
      {&W::Option19, &W::Rahmen6, "Option19", "abbauen", kLeft, 2, 1215, {G::Shape, int(Shape::Shrinking)}},
  };
  // clang-format on
  optionChoices_.reserve(std::size(kOptions));
  for (const OptionRow& r : kOptions) {
    auto* o = new QRadioButton(QString::fromUtf8(r.caption), this->*r.frame);
    o->setObjectName(QString::fromLatin1(r.name));
    PlaceTw(o, r.left, rows[r.row], r.width, 300);
    this->*r.member = o;
    optionChoices_.emplace_back(o, r.choice);
    const OptionChoice choice = r.choice;
    connect(o, &QRadioButton::clicked, this, [this, choice] { ChooseOption(choice); });
  }

  // Opaque, so that in word mode the letter-count options underneath can be neither seen nor
  // clicked; their choice stays as it was.
  Rahmen7 = new QGroupBox(QStringLiteral("Laute"), this);
  Rahmen7->setObjectName(QStringLiteral("Rahmen7"));
  PlaceTw(Rahmen7, kParkedLeft, kOptionTop, 1335, 1575);
  Rahmen7->setAutoFillBackground(true);
  Rahmen7->raise();

  // The bottom strip with the options of the syllable list.
  const QColor& darkGrey = palette::kFrameGrey;
  const widgets::ShapeAt<MainWindow> shapes[] = {
      {&W::Figur2, {"Figur2", 120, 7080, 3375, 495, darkGrey}},
      {&W::Figur4, {"Figur4", 3600, 7080, 4095, 495, darkGrey}},
      {&W::Figur5, {"Figur5", 7800, 7080, 1455, 495, darkGrey}},
  };
  widgets::MakeShapes(this, shapes);
  Kontroll1 = new QCheckBox(QStringLiteral(" Nummerierung bei Wortliste"), this);
  Kontroll1->setObjectName(QStringLiteral("Kontroll1"));
  PlaceTw(Kontroll1, 240, 7200, 3135, 255);

  Bezeichnung7 = new QLabel(QStringLiteral("Listeneinträge:"), this);
  Bezeichnung7->setObjectName(QStringLiteral("Bezeichnung7"));
  PlaceTw(Bezeichnung7, 3720, 7200, 1575, 255);
  Bezeichnung8 = new QLabel(this);
  Bezeichnung8->setObjectName(QStringLiteral("Bezeichnung8"));
  Bezeichnung8->setTextFormat(Qt::PlainText);
  Bezeichnung8->setAlignment(Qt::AlignCenter);
  Bezeichnung8->setStyleSheet(QStringLiteral("QLabel { color: %1; border: 1px solid black; }")
                                  .arg(Css(palette::kWordBlue)));
  PlaceTw(Bezeichnung8, 5400, 7200, 495, 255);
  HBildlauf1 = new QScrollBar(Qt::Horizontal, this);
  HBildlauf1->setObjectName(QStringLiteral("HBildlauf1"));
  HBildlauf1->setAccessibleName(QStringLiteral("Zeilen der Silbenliste"));
  HBildlauf1->setRange(1, 50);
  HBildlauf1->setValue(series().options().sheetLines);
  HBildlauf1->setTracking(true);
  PlaceTw(HBildlauf1, 5895, 7200, 1695, 255);

  Kontroll2 = new QCheckBox(QStringLiteral(" Großtext"), this);
  Kontroll2->setObjectName(QStringLiteral("Kontroll2"));
  PlaceTw(Kontroll2, 7920, 7200, 1215, 255);

  // The three write their value into the store; the store's options put it back on show.
  connect(HBildlauf1, &QScrollBar::valueChanged, this, [this](int lines) {
    SeriesOptions o = series().options();
    o.sheetLines = lines;
    series().SetOptions(o);
  });
  connect(Kontroll1, &QCheckBox::clicked, this, [this](bool ticked) {
    SeriesOptions o = series().options();
    o.numbering = ticked;
    series().SetOptions(o);
    GenerateSeries();
  });
  connect(Kontroll2, &QCheckBox::clicked, this, [this](bool ticked) {
    SeriesOptions o = series().options();
    o.capitals = ticked;
    series().SetOptions(o);
    GenerateSeries();
  });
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
  Liste4->setAccessibleName(QStringLiteral("Schriften"));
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
  HBildlauf2->setAccessibleName(QStringLiteral("Schriftgröße"));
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
  const SeriesStore& store = series();
  vowelModel_ = new widgets::ListModel(&store.pools().vowels, this);
  consonantModel_ = new widgets::ListModel(&store.pools().consonants, this);
  candidateModel_ = new widgets::ListModel([this] { return int(series().candidateRows()->size()); },
                                           [this](int r) {
                                             const LearningWords& l = host().data().learning;
                                             // Learning words that shrank since the last series
                                             // leave empty rows until the next.
                                             const int row = (*series().candidateRows())[size_t(r)];
                                             return row < l.size() ? l.at(row) : QString();
                                           },
                                           this);
  using W = MainWindow;
  const struct {
    QListView* MainWindow::*member;
    const char* name;
    int left;
    QAbstractItemModel* model;
  } views[] = {
      {&W::Liste2, "Liste2", 120, vowelModel_},
      {&W::Liste3, "Liste3", 1440, consonantModel_},
      {&W::Liste5, "Liste5", 2760, candidateModel_},
  };
  for (const auto& r : views) {
    auto* v = new QListView(this);
    v->setObjectName(QString::fromLatin1(r.name));
    v->setUniformItemSizes(true);
    v->setModel(r.model);
    PlaceTw(v, r.left, 8040, 1215, 1215);
    v->hide();
    this->*r.member = v;
  }
}

SeriesStore& MainWindow::series() { return host().data().series; }

void MainWindow::FollowSeries() {
  SeriesStore& store = series();
  connect(&store, &SeriesStore::optionsChanged, this, &MainWindow::ShowOptions);
  connect(&store, &SeriesStore::modeChanged, this, &MainWindow::ShowMode);
  connect(&store, &SeriesStore::modeLabelChanged, Bezeichnung11, &QLabel::setText);
  connect(&store, &SeriesStore::seriesChanged, this, &MainWindow::ShowSeries);
  connect(&store, &SeriesStore::poolsChanged, this, [this] {
    vowelModel_->Reset();
    consonantModel_->Reset();
  });
  connect(&store, &SeriesStore::candidatesChanged, this, [this] { candidateModel_->Reset(); });
  connect(&store, &SeriesStore::sheetChanged, this, &MainWindow::ShowSheet);
  ShowOptions(store.options());
  ShowMode(store.mode());
  Bezeichnung11->setText(store.modeLabel());
  if (!store.current().series.isEmpty()) ShowSeries(store.current());
  if (store.sheetSize() > 0) ShowSheet(0);
}

// ---- start-up and activation ----

void MainWindow::Loaded() {
  CentreOnScreen();
  ProgramData& d = host().data();
  Dialogs& dialogs = host().dialogs();

  // Both files are read before the first box; the boxes keep their order.
  const StartupLoad load = LoadForStart(d);
  const SettingsLoad& settings = load.settings;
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

  if (!load.words.ok) dialogs.Message(WordListRepairMessage(), QStringLiteral("Wörterliste"));

  LoadFontList();
  RestoreLastFont();
  GenerateSeries();
  d.random.SeedFromClock();
}

void MainWindow::ShowProgressEntry() {
  FortschrittKnopf->setVisible(RecordsEnabled(host().data().preferences));
}

void MainWindow::Activated() {
  // Records may have come into the folder meanwhile (another program, a copied folder).
  ShowProgressEntry();
  GenerateSeries();
  // The font list is read again on every return: the file may have been changed outside.
  LoadFontList();
}

// Closing by the frame asks the same question as the tile Beenden.
void MainWindow::CloseRequested() { ConfirmQuit(); }

void MainWindow::closeEvent(QCloseEvent* e) {
  ProgramWindow::closeEvent(e);
  // Quitting from inside the frame's close cannot close this window a second time; let this
  // close go through instead.
  if (host().IsQuitting()) e->accept();
}

QString MainWindow::UserName() const { return host().state().userName(); }

void MainWindow::LoadFontList() {
  // Only the failure text is used here. The names reach Liste4 through the changed signal
  // connected in BuildFontPanel.
  const FontListLoad fonts = host().data().fonts.Load();
  if (!fonts.failure.isEmpty()) {
    host().dialogs().Message(QStringLiteral("Die Schriftenliste konnte nicht geladen werden.\r%1\r"
                                            "Angeboten werden die eingebauten Schriften.\r")
                                 .arg(fonts.failure),
                             QStringLiteral("Silbenschriften"));
  }
}

// ---- series and modes ----

bool MainWindow::IsWordMode() const { return host().data().series.mode() == SeriesMode::Words; }

bool MainWindow::GenerateSeries() {
  if (series().Generate() == SeriesStore::Outcome::Built) return true;
  host().dialogs().Message(NoCandidatesMessage(), QStringLiteral("Wörterliste"));
  return false;
}

void MainWindow::ChooseOption(OptionChoice choice) {
  SeriesOptions o = series().options();
  SetValue(&o, choice);
  series().SetOptions(o);
  if (choice.group != OptionGroup::Pools) {
    GenerateSeries();
    return;
  }
  series().FillPools(o.pools);
  GenerateSeries();
  // The font list is read again on every return: the file may have been changed outside.
  LoadFontList();
}

void MainWindow::ShowOptions(const SeriesOptions& options) {
  // Checking the chosen button of a frame clears the others.
  for (const auto& [button, choice] : optionChoices_) {
    if (ValueOf(options, choice.group) == choice.value) button->setChecked(true);
  }
  Kontroll1->setChecked(options.numbering);
  Kontroll2->setChecked(options.capitals);
  HBildlauf1->setValue(options.sheetLines);
  ShowLineCount(options.sheetLines);
}

void MainWindow::ShowMode(SeriesMode mode) {
  const bool words = mode == SeriesMode::Words;
  Befehl1->setText(words ? kWordModeCaption : kSyllableModeCaption);
  // Stacked over the option frames but under the syllable list, which may be shown.
  MoveTw(Rahmen7, words ? kCoverLeft : kParkedLeft, kOptionTop);
  // Covered options must not be reachable from the keyboard either.
  Rahmen3->setEnabled(!words);
}

void MainWindow::ShowSeries(const ListLine& line) {
  Bezeichnung1->SetSyllables(line.word.isEmpty()
                                 ? SyllableText::FromGroups(line.series)
                                 : SyllableText::FromWordSeries(line.series, line.word));
}

void MainWindow::SwitchToSyllableMode() {
  series().SetMode(SeriesMode::Syllables);
  GenerateSeries();
}

void MainWindow::SwitchToWordMode() {
  series().SetMode(SeriesMode::Words);
  GenerateSeries();
}

// ---- fonts panel ----

void MainWindow::ToggleFontPanel() {
  // The panel's position is the only record of whether it is open. Whoever moves it elsewhere must
  // keep kParkedLeft as the sign for closed.
  if (LeftTw(Bild16) == kParkedLeft) {
    // Opens under its own tile: 3960 + 3975 = 7935, which still fits into the width of 9375.
    MoveTw(Bild16, LeftTw(Bild10), kFontPanelTop);
    Bild16->raise();
    // Raising the panel put it above the caption, which starts only 20 twips below the panel's
    // top, so the caption has to come up again.
    Bezeichnung9->raise();
    if (Liste4->count() > 0) {
      // Opening always applies the first font of the list, whatever was chosen before.
      Liste4->clearSelection();
      // Clearing first matters: if row 0 were still selected, choosing it again would send no
      // change and ApplyChosenFont would not run.
      Liste4->setCurrentRow(0);
    }
  } else {
    MoveTw(Bild16, kParkedLeft, kFontPanelTop);
  }
}

void MainWindow::ApplyChosenFont() {
  const QList<QListWidgetItem*> chosen = Liste4->selectedItems();
  // Clearing the selection also leads here; with no row selected the fonts stay as they are.
  if (chosen.isEmpty()) return;
  const QString family = chosen.first()->text();
  // Series and sample change together. Each label's own font is copied and only the family
  // replaced, so the size set by the scroll bar remains.
  for (QLabel* l : {static_cast<QLabel*>(Bezeichnung1), Bezeichnung12}) {
    QFont f = l->font();
    f.setFamily(family);
    l->setFont(f);
  }
  host().state().SetSyllableFont(family);
  // Must follow the loop, because RememberFont reads the family back from Bezeichnung1.
  RememberFont();
}

// Called by HBildlauf2 while it is being dragged, so size runs from 10 to 48 and each step is
// shown at once. The family stays.
void MainWindow::ApplyFontSize(int size) {
  for (QLabel* l : {static_cast<QLabel*>(Bezeichnung1), Bezeichnung12}) {
    QFont f = l->font();
    f.setPointSize(size);
    l->setFont(f);
  }
  RememberFont();
}

void MainWindow::RememberFont() {
  emit fontApplied();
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
  // Read both first: applying the family stores the size of the moment.
  ChooseFont(prefs.LastFontName(), prefs.LastFontSize());
}

void MainWindow::ChooseFont(const QString& family, int size) {
  if (!family.isEmpty()) {
    const QList<QListWidgetItem*> found = Liste4->findItems(family, Qt::MatchExactly);
    if (!found.isEmpty()) {
      Liste4->clearSelection();
      Liste4->setCurrentItem(found.first());
    }
  }
  if (size >= HBildlauf2->minimum() && size <= HBildlauf2->maximum()) HBildlauf2->setValue(size);
}

int MainWindow::FontSize() const { return HBildlauf2->value(); }

void MainWindow::OpenFontsWindow() {
  // The button lies on the open panel, so this closes it before the other window appears.
  ToggleFontPanel();
  host().Open(WindowId::Fonts);
}

// ---- tiles, caption, name, quitting ----

void MainWindow::ShowTileCaption(Tile* tile, CaptionPlacement placement) {
  Bezeichnung9->setText(tile->caption());
  // The width has to fit the new text before it is used for the right-hand placement below.
  Bezeichnung9->adjustSize();
  // For Bild14 at 8760 the caption ends at 9260, just past the tile and inside the window. The
  // width is in pixels, so the twips are converted before it is subtracted.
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
  // A press empties the caption and shrinks it instead of hiding it; the next hover fills it
  // again. Returning true ends the press here.
  if (watched == Bezeichnung9 && e->type() == QEvent::MouseButtonPress) {
    Bezeichnung9->setText(QString());
    Bezeichnung9->adjustSize();
    return true;
  }
  if (watched == Bild16 && e->type() == QEvent::MouseMove) {
    const auto* m = static_cast<QMouseEvent*>(e);
    // The panel covers the window's background, so mouseMoveEvent does not serve here. Its bare
    // area hides the caption, while a move over one of its controls leaves it.
    if (!Bild16->childAt(m->position().toPoint())) HideTileCaption();
  }
  return ProgramWindow::eventFilter(watched, e);
}

void MainWindow::ConfirmQuit() {
  const Answer a = host().dialogs().Message(QStringLiteral("Bist du dir wirklich sicher?"),
                                            QStringLiteral("Tamborix beenden"), Buttons::YesNo,
                                            Icon::Question, Answer::No);
  // Any answer other than Yes leaves the program running, a closed question included.
  if (a == Answer::Yes) host().Quit();
}

void MainWindow::AskUserName() {
  const QString prompt = QStringLiteral("Benutzername:");
  Dialogs& dialogs = host().dialogs();
  // Without records there is no class list: the box is the plain one of old.
  ClassList& list = host().classList();
  if (!list.available()) {
    const QString name = dialogs.Input(prompt, kStartTitle, QString());
    if (!name.isEmpty()) host().state().SetUserName(name);
    return;
  }
  const QStringList known = list.Names();
  const QString name = dialogs.InputCompleting(prompt, kStartTitle, QString(), known);
  if (name.isEmpty()) return;
  if (!known.contains(name)) {
    // A typo must not make a new child behind the teacher's back.
    const Answer add = dialogs.Message(
        QStringLiteral("„%1“ steht noch nicht in der Klassenliste.\rSoll das Kind in die "
                       "Klassenliste aufgenommen werden?")
            .arg(name),
        kStartTitle, Buttons::YesNo, Icon::Question, Answer::No);
    if (add != Answer::Yes) return;
    if (const std::optional<QString> error = list.Add(name)) {
      dialogs.Message(*error + u'\r', kStartTitle);
      return;
    }
  }
  host().state().SetUserName(name);
}

void MainWindow::ShowLearningWordStatistics() {
  // The text is made from the learning words at each click, so it shows their present state.
  host().dialogs().Message(LearningWordStatisticsText(host().data().learning),
                           QStringLiteral("Lernwörterliste"));
}

void MainWindow::OpenWordListWindow() {
  // The word list window shows the first sequence's elements.
  QStringList elements;
  ParseFirstSequence(host().data().sequences(), &elements);
  series().SetElements(elements);
  host().Open(WindowId::WordList);
}

}  // namespace tbx
