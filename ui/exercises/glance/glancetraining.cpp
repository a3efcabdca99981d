// The glance training: recognise a string flashed for a chosen time.
#include "ui/exercises/glance/glancetraining.h"

#include "ui/platform/dialogs.h"
#include "ui/twips.h"
#include "ui/windowhost.h"

namespace tbx {

namespace {

const QString kTitle = QStringLiteral("Blicktraining");
const QString kDefaultFont = QStringLiteral("MS Sans Serif");

// Answer field k (from 1): Left, Top, Width; rows of 2, 3, 2 and 3 fields.
constexpr int kAnswerPos[10][3] = {{1560, 2760, 2775}, {4440, 2760, 2775}, {240, 3360, 2775},
                                   {3000, 3360, 2775}, {5760, 3360, 2775}, {1560, 3960, 2775},
                                   {4440, 3960, 2775}, {240, 4560, 2775},  {2880, 4560, 2895},
                                   {5760, 4560, 2775}};

QLabel* WhiteOnBlack(QWidget* parent, const char* name, const QString& text, int left, int top,
                     int width, int height, Qt::Alignment align) {
  auto* l = Named(new QLabel(text, parent), name);
  PlaceTw(l, left, top, width, height);
  Colour(l, Qt::white, Qt::black);
  l->setAlignment(align | Qt::AlignVCenter);
  return l;
}

}  // namespace

GlanceTraining::GlanceTraining(WindowHost& host)
    : ProgramWindow(host, QStringLiteral("Form4"), QStringLiteral("Tamborix: Blicktraining"), 9150,
                    5310) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kLightGrey);
  setPalette(pal);
  setAutoFillBackground(true);
  setFont(PointFont(kDefaultFont, 8.25));

  // Shapes first: they lie beneath the labels, as on a drawn form.
  Figur1 = Named(new ShapeBox(this, kLightGrey, Qt::black), "Figur1");
  PlaceTw(Figur1, 120, 120, 8895, 735);
  Figur2 = Named(new ShapeBox(this, QColor(), Qt::black), "Figur2");
  PlaceTw(Figur2, 120, 1320, 8895, 3855);
  Figur3 = Named(new ShapeBox(this, kLightGreen, QColor()), "Figur3");
  PlaceTw(Figur3, 360, 1560, 8415, 1095);

  Bild1 = MakeTile(this, "Bild1", QStringLiteral(":/icons/glance/exit.svg"), 240, 240);
  Bild1->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
  Bild3 = MakeTile(this, "Bild3", QStringLiteral(":/icons/glance/stop.svg"), 960, 240);
  Bild2 = MakeTile(this, "Bild2", QStringLiteral(":/icons/glance/abc.svg"), 1680, 240);
  Bild4 = MakeTile(this, "Bild4", QStringLiteral(":/icons/glance/text.svg"), 2400, 240);
  Bild5 = MakePicture(this, "Bild5", QStringLiteral(":/icons/glance/happy.svg"), 3120, 240);
  Bezeichnung16 = Named(new QLabel(QStringLiteral("0"), this), "Bezeichnung16");
  PlaceTw(Bezeichnung16, 3600, 240, 495, 255);
  Bild6 = MakePicture(this, "Bild6", QStringLiteral(":/icons/glance/sad.svg"), 4080, 240);
  Bezeichnung17 = Named(new QLabel(QStringLiteral("0"), this), "Bezeichnung17");
  PlaceTw(Bezeichnung17, 4560, 240, 495, 255);
  Bezeichnung1 =
      WhiteOnBlack(this, "Bezeichnung1", QString(), 5040, 240, 1935, 255, Qt::AlignHCenter);
  HBildlauf1 = MakeSlider(this, "HBildlauf1", 5040, 480, 1935, 255, 10, 100, 1, 25);
  Bezeichnung14 =
      WhiteOnBlack(this, "Bezeichnung14", QString(), 7080, 240, 1095, 255, Qt::AlignHCenter);
  Bezeichnung15 = WhiteOnBlack(this, "Bezeichnung15", QStringLiteral("2 Laute"), 8160, 240, 735,
                               255, Qt::AlignLeft);
  HBildlauf2 = MakeSlider(this, "HBildlauf2", 7080, 480, 1815, 255, 2, 7, 1, 2);

  Bezeichnung18 = Named(new QLabel(this), "Bezeichnung18");
  PlaceTw(Bezeichnung18, 120, 960, 8895, 255);
  Colour(Bezeichnung18, kDarkBlue, kLightGrey);
  Bezeichnung18->setFont(PointFont(kDefaultFont, 9.75));

  Bezeichnung2 = Named(new QLabel(this), "Bezeichnung2");
  PlaceTw(Bezeichnung2, 600, 1800, 7935, 615);
  Colour(Bezeichnung2, kDarkBlue, kLightGreen);
  Bezeichnung2->setAlignment(Qt::AlignCenter);
  Bezeichnung2->setFont(PointFont(kDefaultFont, 24));

  ClickLabel** fields[10] = {&Bezeichnung4,  &Bezeichnung5, &Bezeichnung6,  &Bezeichnung7,
                             &Bezeichnung8,  &Bezeichnung9, &Bezeichnung10, &Bezeichnung11,
                             &Bezeichnung12, &Bezeichnung13};
  for (int k = 0; k < 10; ++k) {
    auto* f = new ClickLabel(this);
    f->setObjectName(QStringLiteral("Bezeichnung%1").arg(k + 4));
    PlaceTw(f, kAnswerPos[k][0], kAnswerPos[k][1], kAnswerPos[k][2], 495);
    Colour(f, Qt::black, kLightGrey);
    f->setAlignment(Qt::AlignCenter);
    f->setFont(PointFont(kDefaultFont, 18));
    *fields[k] = f;
    answers_[k] = f;
    connect(f, &ClickLabel::clicked, this, [this, f] { CheckGlanceAnswer(f->text()); });
  }

  Zeit1 = new QTimer(this);
  Zeit1->setObjectName(QStringLiteral("Zeit1"));
  SpeedSliderChanged(HBildlauf1->value());

  connect(Bild1, &ClickLabel::clicked, this, &GlanceTraining::CloseRequested);
  connect(Bild3, &ClickLabel::clicked, this, &GlanceTraining::StopGlance);
  connect(Bild2, &ClickLabel::clicked, this, [this] { StartMode(ExerciseMode::Syllables); });
  connect(Bild4, &ClickLabel::clicked, this, [this] { StartMode(ExerciseMode::Words); });
  connect(HBildlauf1, &QScrollBar::valueChanged, this, &GlanceTraining::SpeedSliderChanged);
  connect(HBildlauf2, &QScrollBar::valueChanged, this,
          [this](int v) { Bezeichnung15->setText(QString::number(v) + QStringLiteral(" Laute")); });
  connect(Zeit1, &QTimer::timeout, this, &GlanceTraining::GlanceTimerTick);
  // The font chosen in the main window, now and whenever it changes.
  if (!host.state().syllableFont().isEmpty()) SetSyllableFont(host.state().syllableFont());
  connect(&host.state(), &SharedState::syllableFontChanged, this, &GlanceTraining::SetSyllableFont);
}

void GlanceTraining::SetSyllableFont(const QString& family) {
  QFont f = Bezeichnung2->font();
  f.setFamily(family);
  Bezeichnung2->setFont(f);
}

void GlanceTraining::Loaded() {
  ProgramWindow::Loaded();
  SpeedSliderChanged(HBildlauf1->value());
}

void GlanceTraining::Activated() {
  ClearGlanceFields();
  Bezeichnung18->setText(QStringLiteral("Zum Starten auf 'ABC' oder 'TEXT' klicken."));
  session_.ResetCounters();
  ShowCounters();
}

void GlanceTraining::CloseRequested() {
  Zeit1->stop();
  host().Return(this);
}

void GlanceTraining::SpeedSliderChanged(int value) {
  Bezeichnung1->setText(QString::number(value) + QStringLiteral("0 Millisekunden"));
  Zeit1->setInterval(10 * value);
}

void GlanceTraining::StopGlance() {
  Zeit1->stop();
  session_.SetFlashHold(false);
  ClearGlanceFields();
}

void GlanceTraining::ClearGlanceFields() {
  session_.ClearFields();
  ShowFields();
}

void GlanceTraining::StartMode(ExerciseMode mode) {
  Zeit1->start();
  session_.SetFlashHold(true);
  session_.SetMode(mode);
  BuildGlanceTurn();
}

void GlanceTraining::BuildGlanceTurn() {
  ProgramData& data = host().data();
  data.random.SeedFromClock();
  const auto status =
      session_.BuildTurn(HBildlauf2->value(), data.pools, data.learning, data.random);
  if (status != CandidateResult::Status::Built) {
    StopGlance();
    host().dialogs().Message(status == CandidateResult::Status::NoLearningWords
                                 ? NoLearningWordsMessage()
                                 : NoUsableLearningWordMessage(),
                             CandidateMessageTitle(), Buttons::Ok, Icon::None, Answer::Ok);
    return;
  }
  ShowFields();
  Zeit1->start();
}

void GlanceTraining::FlashTarget() {
  session_.FlashTarget(host().data().random);
  Bezeichnung2->setText(session_.flashText());
  Zeit1->start();
}

void GlanceTraining::GlanceTimerTick() {
  if (!session_.Tick()) return;
  Zeit1->stop();
  Bezeichnung2->setText(session_.flashText());
}

void GlanceTraining::CheckGlanceAnswer(const QString& clickedText) {
  const auto outcome = session_.Judge(clickedText);
  if (outcome == GlanceSession::Outcome::Ignored) return;
  if (outcome == GlanceSession::Outcome::Right) {
    host().dialogs().Message(QStringLiteral("Gut gemacht, weiter so!\r"), kTitle, Buttons::Ok,
                             Icon::None, Answer::Ok);
    session_.CountRight();
    ShowCounters();
    BuildGlanceTurn();
    return;
  }
  session_.CountWrong();
  ShowCounters();
  const Answer again =
      host().dialogs().Message(QStringLiteral("Das ist leider falsch!\rNochmal probieren?"), kTitle,
                               Buttons::YesNo, Icon::Question, Answer::No);
  if (again != Answer::Yes) {
    BuildGlanceTurn();
    return;
  }
  session_.Retry();
  Bezeichnung2->setText(session_.flashText());
  Zeit1->start();
}

void GlanceTraining::ShowFields() {
  const QStringList& f = session_.fields();
  for (int k = 0; k < 10; ++k) answers_[k]->setText(k < f.size() ? f.at(k) : QString());
  Bezeichnung2->setText(session_.flashText());
  Bezeichnung14->setText(ExerciseModeText(session_.mode()));
}

void GlanceTraining::ShowCounters() {
  Bezeichnung16->setText(QString::number(session_.right()));
  Bezeichnung17->setText(QString::number(session_.wrong()));
}

}  // namespace tbx
