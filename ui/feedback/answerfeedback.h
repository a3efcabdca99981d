// Feedback a child sees and hears inside the exercise window, in place of a message box: the
// answered field glows green or red and fades back, a short sound, a large counter of stars,
// and the message itself for a moment, in a band of the window away from what the child reads.
// The exercise goes on when it has ended, as it would when a box was closed, and takes no
// answer meanwhile (showing()).
#pragma once

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include "ui/kit/platform/dialogs.h"

class QPushButton;
class QTimer;
class QVariantAnimation;

namespace tbx::speech {
class Speaker;
}

namespace tbx {

inline const QColor kRightColour{40, 170, 70};
inline const QColor kWrongColour{210, 50, 40};

// A glow over a rectangle of `surface` that rises and fades in a little under a second. It
// lets every click through and removes itself; the field beneath keeps its own look.
class AnswerGlow : public QWidget {
  Q_OBJECT
 public:
  AnswerGlow(QWidget* surface, const QRect& area, const QColor& colour);
  static constexpr int kDurationMs = 900;
  // The strength of the glow now, 0 … 1, for tests.
  double strength() const { return strength_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  double strength_ = 0;
  QVariantAnimation* animation_;
};

// Stars for right answers and a quiet mark for wrong ones, large enough to read across a
// classroom.
class StarCounter : public QLabel {
  Q_OBJECT
 public:
  explicit StarCounter(QWidget* parent = nullptr);
  static constexpr int kPointSize = 18;
  void SetCounts(int right, int wrong);
  int right() const { return right_; }
  int wrong() const { return wrong_; }

 private:
  int right_ = 0;
  int wrong_ = 0;
};

// The answer shown and heard in the window. The window decides where the counter and the message
// stand; the rest covers the window only while it is shown.
class AnswerFeedback : public QObject {
  Q_OBJECT
 public:
  // `speaker` may be null (no sound).
  AnswerFeedback(QWidget* window, speech::Speaker* speaker);

  // How long a message stays before the exercise goes on.
  static constexpr int kMessageMs = 1600;
  // The message's largest and smallest size: it shrinks and wraps to fit its band.
  static constexpr int kLargestPoint = 22;
  static constexpr int kSmallestPoint = 10;

  StarCounter* counter() const { return counter_; }
  QLabel* banner() const { return banner_; }
  // The answers of a question in the banner ("Ja", "Nein"), while it asks.
  QPushButton* yesButton() const { return yes_; }
  QPushButton* noButton() const { return no_; }

  // The band of the window (pixels) where the message stands; the whole window when empty.
  void SetBannerArea(const QRect& area) { bannerArea_ = area; }

  // Shows the answer: the glow over `field` (or over `area` of the window), the sound, the
  // message in its band, and the counts on the counter. ended() follows once the message is
  // gone, with `result`.
  void Show(bool right, const QString& message, QWidget* field, int rightCount, int wrongCount,
            bool sound = true);
  void ShowAt(bool right, const QString& message, const QRect& area, int rightCount, int wrongCount,
              bool sound = true, Answer result = Answer::Ok);
  // As ShowAt, but the message asks: it stays, with "Ja" and "Nein", until the child answers
  // (J, N, Enter for the focused answer, Esc for Nein); ended() carries the answer.
  void Ask(bool right, const QString& message, const QRect& area, int rightCount, int wrongCount,
           bool sound = true);
  // Takes everything off the window at once; no ended() follows.
  void Cancel();

  bool showing() const { return showing_; }
  // The glow last shown, while it is on screen.
  AnswerGlow* lastGlow() const { return glow_; }

 signals:
  void ended(tbx::Answer answer);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Begin(bool right, const QString& message, const QRect& area, int rightCount, int wrongCount,
             bool sound, bool question);
  void PlaceBanner(bool question);
  void Finish(Answer answer);
  void TakeOff();

  QWidget* window_;
  QPointer<speech::Speaker> speaker_;
  StarCounter* counter_;
  QLabel* banner_;
  QPushButton* yes_;
  QPushButton* no_;
  QPointer<AnswerGlow> glow_;
  QVariantAnimation* bannerFade_;
  QRect bannerArea_;
  QPointer<QWidget> focusBefore_;
  Answer result_ = Answer::Ok;
  bool showing_ = false;
  bool asking_ = false;
};

}  // namespace tbx
