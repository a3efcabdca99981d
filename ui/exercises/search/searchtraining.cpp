// The search training: find the target among ten similar strings before the time runs out.
#include "ui/exercises/search/searchtraining.h"

#include "ui/platform/dialogs.h"
#include "ui/twips.h"
#include "ui/windowhost.h"

namespace tbx {

namespace {

const QString kTitle = QStringLiteral("Suchtraining");
const QString kDefaultFont = QStringLiteral("MS Sans Serif");

// Answer field k (from 1) at these Left, Top: rows of 2, 3, 2 and 3 fields.
constexpr int kAnswerPos[10][2] = {{1680, 2760}, {4560, 2760}, {240, 3360},  {3120, 3360},
                                   {6000, 3360}, {1680, 3960}, {4560, 3960}, {240, 4560},
                                   {3120, 4560}, {6000, 4560}};

QLabel* WhiteOnBlack(QWidget* parent, const char* name, const QString& text, int left, int top,
                     int width, int height, Qt::Alignment align) {
  auto* l = Named(new QLabel(text, parent), name);
  PlaceTw(l, left, top, width, height);
  Colour(l, Qt::white, Qt::black);
  l->setAlignment(align | Qt::AlignVCenter);
  return l;
}

}  // namespace

SearchTraining::SearchTraining(WindowHost& host)
    : ProgramWindow(host, QStringLiteral("Form3"), QStringLiteral("Tamborix: Suchtraining"), 9120,
                    5295) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kLightGrey);
  setPalette(pal);
  setAutoFillBackground(true);
  setFont(PointFont(kDefaultFont, 8.25));

  // Shapes first: they lie beneath the labels, as on a drawn form.
  Figur1 = Named(new ShapeBox(this, QColor(), Qt::black), "Figur1");
  PlaceTw(Figur1, 120, 120, 8895, 735);
  Figur4 = Named(new ShapeBox(this, QColor(), Qt::black), "Figur4");
  PlaceTw(Figur4, 120, 1320, 8895, 3855);
  Figur3 = Named(new ShapeBox(this, kLightCyan, QColor()), "Figur3");
  PlaceTw(Figur3, 360, 1560, 8415, 975);
  Figur2 = Named(new ShapeBox(this, kLightGreen, QColor()), "Figur2");
  PlaceTw(Figur2, 360, 2280, kTimeBarFullTw, 255);
  Linie1 = Named(new ShapeBox(this, Qt::black, QColor()), "Linie1");
  Linie1->setGeometry(Tw(360), Tw(2280), Tw(8760) - Tw(360), 1);

  Bild1 = MakeTile(this, "Bild1", QStringLiteral(":/icons/search/exit.svg"), 240, 240);
  Bild1->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
  Bild2 = MakeTile(this, "Bild2", QStringLiteral(":/icons/search/stop.svg"), 960, 240);
  Bild3 = MakeTile(this, "Bild3", QStringLiteral(":/icons/search/abc.svg"), 1680, 240);
  Bild4 = MakeTile(this, "Bild4", QStringLiteral(":/icons/search/text.svg"), 2400, 240);
  Bild6 = MakePicture(this, "Bild6", QStringLiteral(":/icons/search/happy.svg"), 3120, 240);
  Bezeichnung13 = Named(new QLabel(QStringLiteral("0"), this), "Bezeichnung13");
  PlaceTw(Bezeichnung13, 3600, 240, 375, 255);
  Bild5 = MakePicture(this, "Bild5", QStringLiteral(":/icons/search/sad.svg"), 4080, 240);
  Bezeichnung14 = Named(new QLabel(QStringLiteral("0"), this), "Bezeichnung14");
  PlaceTw(Bezeichnung14, 4560, 240, 375, 375);
  Bezeichnung14->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Bezeichnung16 = WhiteOnBlack(this, "Bezeichnung16", QStringLiteral("schnell    -    langsam"),
                               5040, 240, 1935, 255, Qt::AlignHCenter);
  HBildlauf2 = MakeSlider(this, "HBildlauf2", 5040, 480, 1935, 255, 100, 1000, 10, 100);
  Bezeichnung15 = WhiteOnBlack(this, "Bezeichnung15", QStringLiteral("Silbenfolge:"), 7080, 240,
                               1095, 255, Qt::AlignLeft);
  Bezeichnung12 = WhiteOnBlack(this, "Bezeichnung12", QStringLiteral("2 Laute"), 8160, 240, 735,
                               255, Qt::AlignLeft);
  HBildlauf1 = MakeSlider(this, "HBildlauf1", 7080, 480, 1815, 255, 2, 7, 1, 2);

  Bezeichnung17 = Named(new QLabel(this), "Bezeichnung17");
  PlaceTw(Bezeichnung17, 120, 960, 8895, 255);
  Colour(Bezeichnung17, kDarkBlue, kLightGrey);
  Bezeichnung17->setFont(PointFont(kDefaultFont, 9.75));

  Bezeichnung11 = Named(new QLabel(this), "Bezeichnung11");
  PlaceTw(Bezeichnung11, 480, 1560, 8175, 735);
  Colour(Bezeichnung11, kRed, kLightYellow);
  Bezeichnung11->setAlignment(Qt::AlignCenter);
  Bezeichnung11->setFont(PointFont(kDefaultFont, 24));

  ClickLabel** fields[10] = {&Bezeichnung1, &Bezeichnung2, &Bezeichnung3, &Bezeichnung4,
                             &Bezeichnung5, &Bezeichnung6, &Bezeichnung7, &Bezeichnung8,
                             &Bezeichnung9, &Bezeichnung10};
  for (int k = 0; k < 10; ++k) {
    auto* f = new ClickLabel(this);
    f->setObjectName(QStringLiteral("Bezeichnung%1").arg(k + 1));
    PlaceTw(f, kAnswerPos[k][0], kAnswerPos[k][1], 2895, 495);
    Colour(f, Qt::black, kLightGrey);
    f->setAlignment(Qt::AlignCenter);
    f->setFont(PointFont(kDefaultFont, 18));
    *fields[k] = f;
    answers_[k] = f;
    connect(f, &ClickLabel::clicked, this, [this, f] { CheckSearchAnswer(f->text()); });
  }

  Zeit1 = new QTimer(this);
  Zeit1->setObjectName(QStringLiteral("Zeit1"));
  Zeit1->setInterval(HBildlauf2->value());

  connect(Bild1, &ClickLabel::clicked, this, &SearchTraining::CloseRequested);
  connect(Bild2, &ClickLabel::clicked, this, &SearchTraining::StopSearch);
  connect(Bild3, &ClickLabel::clicked, this, [this] { StartMode(ExerciseMode::Syllables); });
  connect(Bild4, &ClickLabel::clicked, this, [this] { StartMode(ExerciseMode::Words); });
  connect(HBildlauf1, &QScrollBar::valueChanged, this, &SearchTraining::SoundSliderChanged);
  connect(HBildlauf2, &QScrollBar::valueChanged, this, [this](int v) { Zeit1->setInterval(v); });
  connect(Zeit1, &QTimer::timeout, this, &SearchTraining::SearchTimerTick);
  // The font chosen in the main window, now and whenever it changes.
  if (!host.state().syllableFont().isEmpty()) SetSyllableFont(host.state().syllableFont());
  connect(&host.state(), &SharedState::syllableFontChanged, this, &SearchTraining::SetSyllableFont);
}

void SearchTraining::SetSyllableFont(const QString& family) {
  QFont f = Bezeichnung11->font();
  f.setFamily(family);
  Bezeichnung11->setFont(f);
}

void SearchTraining::Loaded() {
  ProgramWindow::Loaded();
  Zeit1->setInterval(HBildlauf2->value());
}

void SearchTraining::Activated() {
  // Stopping (not only clearing) keeps a timer from running on into an idle window.
  StopSearch();
  Bezeichnung17->setText(QStringLiteral("Zum Starten auf 'ABC' oder 'TEXT' klicken."));
  session_.ResetCounters();
  ShowCounters();
}

void SearchTraining::CloseRequested() {
  Zeit1->stop();
  session_.Stop();
  ShowBar();
  ShowFields();
  host().Return(this);
}

void SearchTraining::StopSearch() {
  Zeit1->stop();
  session_.Stop();
  ShowBar();
  ShowFields();
}

void SearchTraining::ClearSearchFields() {
  session_.ClearFields();
  ShowFields();
}

void SearchTraining::StartMode(ExerciseMode mode) {
  StopSearch();
  session_.SetMode(mode);
  BuildSearchTurn();
}

void SearchTraining::SoundSliderChanged(int value) {
  Bezeichnung12->setText(QString::number(value) + QStringLiteral(" Laute"));
  if (session_.mode() != ExerciseMode::None) BuildSearchTurn();
}

void SearchTraining::BuildSearchTurn() {
  ProgramData& data = host().data();
  data.random.SeedFromClock();
  const auto status =
      session_.BuildTurn(HBildlauf1->value(), data.pools, data.learning, data.random);
  ShowFields();
  if (status != CandidateResult::Status::Built) {
    Zeit1->stop();
    Say(status == CandidateResult::Status::NoLearningWords ? NoLearningWordsMessage()
                                                           : NoUsableLearningWordMessage(),
        CandidateMessageTitle());
    return;
  }
  Zeit1->start();
}

void SearchTraining::CheckSearchAnswer(const QString& clickedText) {
  Zeit1->stop();
  const auto outcome = session_.Answer(clickedText);
  ShowBar();
  if (outcome == SearchSession::Outcome::Ignored) return;
  ShowCounters();
  Say(outcome == SearchSession::Outcome::Right ? QStringLiteral("Richtig gelöst, weiter!")
                                               : QStringLiteral("Das war leider falsch."),
      kTitle);
  BuildSearchTurn();
}

void SearchTraining::SearchTimerTick() {
  if (session_.mode() == ExerciseMode::None) {
    Zeit1->stop();
    return;
  }
  const auto outcome = session_.Tick();
  ShowBar();
  if (outcome != SearchSession::Outcome::TimeUp) return;
  Zeit1->stop();
  ShowCounters();
  Say(QStringLiteral("Die Zeit ist abgelaufen!\r\r"), kTitle);
  BuildSearchTurn();
}

void SearchTraining::Say(const QString& text, const QString& title) {
  const bool running = Zeit1->isActive();
  Zeit1->stop();
  host().dialogs().Message(text, title, Buttons::Ok, Icon::None, Answer::Ok);
  if (running) Zeit1->start();
}

void SearchTraining::ShowFields() {
  const QStringList& f = session_.fields();
  for (int k = 0; k < 10; ++k) answers_[k]->setText(k < f.size() ? f.at(k) : QString());
  Bezeichnung11->setText(session_.target());
}

void SearchTraining::ShowBar() { PlaceTw(Figur2, 360, 2280, session_.barWidth(), 255); }

void SearchTraining::ShowCounters() {
  Bezeichnung13->setText(QString::number(session_.right()));
  Bezeichnung14->setText(QString::number(session_.wrong()));
}

}  // namespace tbx
