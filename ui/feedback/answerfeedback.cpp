// Feedback a child sees and hears inside the exercise window.
#include "ui/feedback/answerfeedback.h"

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVariantAnimation>
#include <algorithm>

#include "data/speech/speaker.h"

namespace tbx {

namespace {

// Room around the message inside its banner, and between the answers (pixels).
constexpr int kPadX = 10;
constexpr int kPadY = 3;
constexpr int kGap = 8;

}  // namespace

// Gives the visible and audible reaction to an answer inside a window. Show turns a field into a
// rectangle of the window and passes it to ShowAt, which replaces the glow, updates the counter,
// plays the tone and hands the text to ShowMessage. Counter and banner are made once and reused,
// while each answer gets a new glow that runs one animation and deletes itself. That is why the
// glow is held through a QPointer, which turns null when the widget goes.
AnswerGlow::AnswerGlow(QWidget* surface, const QRect& area, const QColor& colour)
    : QWidget(surface), colour_(colour), animation_(new QVariantAnimation(this)) {
  setObjectName(QStringLiteral("Antwortleuchten"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  // The margin of 4 pixels on each side holds the border: a field of 100 x 30 gets a glow of 108 x
  // 38, and the edge is drawn around the field, not over it.
  setGeometry(area.adjusted(-4, -4, 4, 4));
  // Up quickly, then a slow fade: noticed at once, and gone before the next turn is read.
  animation_->setDuration(kDurationMs);
  animation_->setStartValue(0.0);
  // The easing curve bends the time before this key is looked up: InOutSine passes 0.25 after a
  // third of the duration, so the peak comes at about 300 of 900 ms and the fade takes the other
  // 600.
  animation_->setKeyValueAt(0.25, 1.0);
  animation_->setEndValue(0.0);
  animation_->setEasingCurve(QEasingCurve::InOutSine);
  connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    strength_ = value.toDouble();
    update();
  });
  connect(animation_, &QVariantAnimation::finished, this, &QObject::deleteLater);
  raise();
  show();
  animation_->start();
}

void AnswerGlow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor fill = colour_;
  // Even at full strength the fill covers less than half, so the field can still be read through
  // it.
  fill.setAlphaF(0.45 * strength_);
  QColor edge = colour_;
  edge.setAlphaF(0.9 * strength_);
  painter.setPen(QPen(edge, 4));
  painter.setBrush(fill);
  // A pen of 4 pixels runs centred on the line; the inset of 2 keeps its outer half from being cut
  // off at the widget's edge.
  painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 8, 8);
}

StarCounter::StarCounter(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("Sterne"));
  QFont f = font();
  f.setPointSize(kPointSize);
  f.setBold(true);
  setFont(f);
  setTextFormat(Qt::RichText);
  setAlignment(Qt::AlignCenter);
  SetCounts(0, 0);
}

void StarCounter::SetCounts(int right, int wrong) {
  right_ = right;
  wrong_ = wrong;
  setText(QStringLiteral("<span style='color:#d4a000'>\u2605</span>&nbsp;%1"
                         "&nbsp;&nbsp;&nbsp;<span style='color:#9a9a9a'>\u25CF</span>&nbsp;%2")
              .arg(right)
              .arg(wrong));
  setToolTip(QStringLiteral("Richtig: %1, falsch: %2").arg(right).arg(wrong));
}

AnswerFeedback::AnswerFeedback(QWidget* window, speech::Speaker* speaker)
    : QObject(window),
      window_(window),
      speaker_(speaker),
      counter_(new StarCounter(window)),
      banner_(new QLabel(window)),
      yes_(new QPushButton(QStringLiteral("Ja"), banner_)),
      no_(new QPushButton(QStringLiteral("Nein"), banner_)),
      bannerFade_(new QVariantAnimation(this)) {
  // A question's keys reach it from wherever the focus is in the window.
  window_->installEventFilter(this);

  banner_->setObjectName(QStringLiteral("Antworttext"));
  banner_->setAttribute(Qt::WA_TransparentForMouseEvents);
  banner_->setAlignment(Qt::AlignCenter);
  banner_->setTextFormat(Qt::PlainText);
  banner_->setWordWrap(true);
  banner_->hide();
  for (QPushButton* b : {yes_, no_}) {
    b->setFocusPolicy(Qt::StrongFocus);
    b->hide();
    b->installEventFilter(this);
  }
  yes_->setObjectName(QStringLiteral("AntwortJa"));
  no_->setObjectName(QStringLiteral("AntwortNein"));
  yes_->setToolTip(QStringLiteral("Taste J"));
  no_->setToolTip(QStringLiteral("Taste N"));
  connect(yes_, &QPushButton::clicked, this, [this] { Finish(Answer::Yes); });
  connect(no_, &QPushButton::clicked, this, [this] { Finish(Answer::No); });

  auto* opacity = new QGraphicsOpacityEffect(banner_);
  banner_->setGraphicsEffect(opacity);
  bannerFade_->setDuration(kMessageMs);
  bannerFade_->setStartValue(1.0);
  bannerFade_->setKeyValueAt(0.6, 1.0);
  bannerFade_->setEndValue(0.0);
  connect(bannerFade_, &QVariantAnimation::valueChanged, banner_,
          [opacity](const QVariant& value) { opacity->setOpacity(value.toDouble()); });
  connect(bannerFade_, &QVariantAnimation::finished, this, [this] { Finish(result_); });
}

void AnswerFeedback::Show(bool right, const QString& message, QWidget* field, int rightCount,
                          int wrongCount, bool sound) {
  QRect area = window_->rect();
  // mapTo needs `window_` to be an ancestor of the field. Without a field the glow covers the
  // whole window.
  if (field) area = QRect(field->mapTo(window_, QPoint(0, 0)), field->size());
  ShowAt(right, message, area, rightCount, wrongCount, sound);
}

void AnswerFeedback::ShowAt(bool right, const QString& message, const QRect& area, int rightCount,
                            int wrongCount, bool sound, Answer result) {
  result_ = result;
  Begin(right, message, area, rightCount, wrongCount, sound, false);
}

void AnswerFeedback::Ask(bool right, const QString& message, const QRect& area, int rightCount,
                         int wrongCount, bool sound) {
  result_ = Answer::No;
  Begin(right, message, area, rightCount, wrongCount, sound, true);
}

void AnswerFeedback::Begin(bool right, const QString& message, const QRect& area, int rightCount,
                           int wrongCount, bool sound, bool question) {
  if (showing_) TakeOff();
  showing_ = true;
  asking_ = question;
  focusBefore_ = window_->focusWidget();
  glow_ = new AnswerGlow(window_, area, right ? kRightColour : kWrongColour);
  counter_->SetCounts(rightCount, wrongCount);
  if (speaker_ && sound) speaker_->PlayTone(right ? speech::Tone::kRight : speech::Tone::kWrong);

  // The texts of the boxes end in carriage returns, which have no place in a banner.
  QString text = message;
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  banner_->setText(text.simplified());
  banner_->setStyleSheet(QStringLiteral("QLabel#Antworttext { color: %1; background: rgba(255, "
                                        "255, 255, 235); border-radius: 10px; }")
                             .arg((right ? kRightColour : kWrongColour).darker(150).name()));
  // Where the window gave no band: the half away from the answered field, which stays in view.
  QRect band = bannerArea_;
  if (band.isEmpty()) {
    const int half = window_->height() / 2;
    band = area.center().y() > half ? QRect(0, 0, window_->width(), half)
                                    : QRect(0, half, window_->width(), window_->height() - half);
    band.adjust(8, 8, -8, -8);
  }
  const QRect keep = bannerArea_;
  bannerArea_ = band;
  PlaceBanner(question);
  bannerArea_ = keep;

  counter_->raise();
  banner_->raise();
  banner_->setAttribute(Qt::WA_TransparentForMouseEvents, !question);
  yes_->setVisible(question);
  no_->setVisible(question);
  // The fade holds still at first and so reports no value: the effect starts fully opaque.
  if (auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(banner_->graphicsEffect()))
    opacity->setOpacity(1.0);
  banner_->show();
  bannerFade_->stop();
  if (question) {
    no_->setFocus(Qt::OtherFocusReason);
  } else {
    bannerFade_->start();
  }
}

void AnswerFeedback::PlaceBanner(bool question) {
  const QRect band = bannerArea_;
  const QString text = banner_->text();
  QFont f = banner_->font();
  f.setBold(true);
  QSize size;
  int buttonsWidth = 0;
  QSize button;
  // The largest size whose wrapped text (and answers) fits the band.
  for (int point = kLargestPoint; point >= kSmallestPoint; --point) {
    f.setPointSize(point);
    const QFontMetrics fm(f);
    if (question) {
      yes_->setFont(f);
      no_->setFont(f);
      button = yes_->sizeHint().expandedTo(no_->sizeHint());
      button.setWidth(std::max(button.width(), fm.horizontalAdvance(QStringLiteral("Nein")) + 24));
      buttonsWidth = 2 * button.width() + 2 * kGap;
    }
    const int textWidth = band.width() - 2 * kPadX - buttonsWidth;
    if (textWidth < 4 * fm.averageCharWidth()) continue;
    const QRect ink =
        fm.boundingRect(QRect(0, 0, textWidth, 100000), Qt::AlignCenter | Qt::TextWordWrap, text);
    size = QSize(std::min(band.width(), ink.width() + 2 * kPadX + buttonsWidth + 2),
                 std::max(ink.height(), question ? button.height() : 0) + 2 * kPadY);
    if (size.height() <= band.height()) break;
  }
  size = size.boundedTo(band.size());
  banner_->setFont(f);
  banner_->setContentsMargins(kPadX, kPadY, kPadX + buttonsWidth, kPadY);
  banner_->setGeometry(QRect(
      QPoint(band.center().x() - size.width() / 2 + 1, band.center().y() - size.height() / 2 + 1),
      size));
  if (question) {
    const int left = size.width() - kPadX - buttonsWidth + kGap;
    const int top = (size.height() - button.height()) / 2;
    yes_->setGeometry(QRect(QPoint(left, top), button));
    no_->setGeometry(QRect(QPoint(left + button.width() + kGap, top), button));
  }
}

void AnswerFeedback::Cancel() {
  if (showing_) TakeOff();
}

void AnswerFeedback::Finish(Answer answer) {
  if (!showing_) return;
  TakeOff();
  emit ended(answer);
}

void AnswerFeedback::TakeOff() {
  showing_ = false;
  asking_ = false;
  bannerFade_->stop();
  banner_->hide();
  yes_->hide();
  no_->hide();
  // The glow belongs to the board that was answered and leaves with the message.
  if (glow_) glow_->deleteLater();
  glow_ = nullptr;
  if (focusBefore_ && focusBefore_->isVisible()) focusBefore_->setFocus(Qt::OtherFocusReason);
}

bool AnswerFeedback::eventFilter(QObject* watched, QEvent* event) {
  if (!showing_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const bool confirm = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  if (!asking_) {
    // Enter or Esc ends the message early, as it would close a box.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      Finish(result_);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
  switch (key) {
    case Qt::Key_J: Finish(Answer::Yes); return true;
    case Qt::Key_N:
    case Qt::Key_Escape: Finish(Answer::No); return true;
    case Qt::Key_Left:
    case Qt::Key_Right: (yes_->hasFocus() ? no_ : yes_)->setFocus(Qt::TabFocusReason); return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      (yes_->hasFocus() ? no_ : yes_)->setFocus(Qt::TabFocusReason);
      return true;
    default:
      if (confirm) {
        Finish(yes_->hasFocus() ? Answer::Yes : Answer::No);
        return true;
      }
      // Nothing else of the window answers while it asks.
      return true;
  }
}

}  // namespace tbx
