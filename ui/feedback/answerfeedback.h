// Feedback a child sees and hears inside the exercise window, in place of a message box: the
// answered field glows green or red and fades back, a short sound, a large counter of stars,
// and the message itself for a moment, over the window.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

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

// The answer shown and heard in the window. The window decides where the counter stands; the
// rest covers the window only while it is shown and takes no clicks.
class AnswerFeedback : public QObject {
  Q_OBJECT
 public:
  // `speaker` may be null (no sound).
  AnswerFeedback(QWidget* window, speech::Speaker* speaker);

  StarCounter* counter() const { return counter_; }
  QLabel* banner() const { return banner_; }

  // Shows the answer: the glow over `field` (or over `area` of the window), the sound, the
  // message over the window for a moment, and the counts on the counter.
  void Show(bool right, const QString& message, QWidget* field, int rightCount, int wrongCount,
            bool sound = true);
  void ShowAt(bool right, const QString& message, const QRect& area, int rightCount, int wrongCount,
              bool sound = true);
  // The glow last shown, while it is on screen.
  AnswerGlow* lastGlow() const { return glow_; }

 private:
  void ShowMessage(bool right, const QString& message, const QRect& area);

  QWidget* window_;
  QPointer<speech::Speaker> speaker_;
  StarCounter* counter_;
  QLabel* banner_;
  QPointer<AnswerGlow> glow_;
  QVariantAnimation* bannerFade_;
};

}  // namespace tbx
