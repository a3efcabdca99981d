// Feedback a child sees and hears inside the exercise window.
#include "ui/feedback/answerfeedback.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVariantAnimation>
#include <algorithm>

#include "data/speech/speaker.h"

namespace tbx {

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
      bannerFade_(new QVariantAnimation(this)) {
  banner_->setObjectName(QStringLiteral("Antworttext"));
  banner_->setAttribute(Qt::WA_TransparentForMouseEvents);
  banner_->setAlignment(Qt::AlignCenter);
  QFont f = banner_->font();
  f.setPointSize(22);
  f.setBold(true);
  banner_->setFont(f);
  banner_->hide();
  auto* opacity = new QGraphicsOpacityEffect(banner_);
  banner_->setGraphicsEffect(opacity);
  // The banner stays opaque for 0.6 of 1600 ms, which is 960 ms, and fades in the remaining 640.
  bannerFade_->setDuration(1600);
  bannerFade_->setStartValue(1.0);
  bannerFade_->setKeyValueAt(0.6, 1.0);
  bannerFade_->setEndValue(0.0);
  connect(bannerFade_, &QVariantAnimation::valueChanged, banner_,
          [opacity](const QVariant& value) { opacity->setOpacity(value.toDouble()); });
  connect(bannerFade_, &QVariantAnimation::finished, banner_, &QWidget::hide);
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
                            int wrongCount, bool sound) {
  // An answer given while the last glow still runs removes that one early; deletion waits for the
  // event loop, when `glow_` already points to the new glow.
  if (glow_) glow_->deleteLater();
  glow_ = new AnswerGlow(window_, area, right ? kRightColour : kWrongColour);
  counter_->SetCounts(rightCount, wrongCount);
  if (speaker_ && sound) speaker_->PlayTone(right ? speech::Tone::kRight : speech::Tone::kWrong);
  // Comes after the glow, which raises itself when built, so that the banner ends up on top.
  ShowMessage(right, message, area);
}

void AnswerFeedback::ShowMessage(bool right, const QString& message, const QRect& area) {
  // The texts of the boxes end in carriage returns, which have no place on one line.
  QString text = message;
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  banner_->setText(text.trimmed());
  banner_->setStyleSheet(
      QStringLiteral("color: %1; background: rgba(255, 255, 255, 215); border-radius: 10px;")
          .arg((right ? kRightColour : kWrongColour).darker(135).name()));
  // In the half of the window away from the answered field, which stays in view.
  const QSize size = banner_->sizeHint() + QSize(40, 20);
  // In a window 400 high, a field centred at 300 puts the banner's middle at 100, and one centred
  // at 100 puts it at 300. A banner too tall for its place starts at the top edge.
  const bool fieldBelow = area.center().y() > window_->height() / 2;
  const int top = fieldBelow ? window_->height() / 4 - size.height() / 2
                             : window_->height() * 3 / 4 - size.height() / 2;
  banner_->setGeometry(
      QRect(QPoint((window_->width() - size.width()) / 2, std::max(0, top)), size));
  // The fade holds still at first and so reports no value: the effect starts fully opaque.
  if (auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(banner_->graphicsEffect())) {
    opacity->setOpacity(1.0);
  }
  banner_->raise();
  banner_->show();
  // A second message during the fade starts the full time again. Stopping early does not emit
  // finished, so the banner just shown is not hidden.
  bannerFade_->stop();
  bannerFade_->start();
}

}  // namespace tbx
