// Paints the separation attempt and follows the mouse with the cutting cursor.
#include "ui/exercises/separation/wordbox.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/kit/twips.h"
#include "ui/kit/widgets/palette.h"

namespace tbx {

namespace {

int ToTwips(qreal px) { return qRound(px * 15.0); }

}  // namespace

WordBox::WordBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Bild2"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, palette::kPaperYellow);
  pal.setColor(QPalette::WindowText, palette::kWordBlue);
  setPalette(pal);
  QFont f(QStringLiteral("Courier New"));
  f.setBold(true);
  f.setPointSize(32);
  setFont(f);
  // The cursor has to follow the pointer without a button held.
  setMouseTracking(true);
  widgets::InstallAccessibleFactory();
  setFocusPolicy(Qt::TabFocus);

  // A shape: clicks right on the line belong to the word box.
  Linie1 = new widgets::Shape(this, QStringLiteral("Linie1"), QColor(), palette::kRed);
  Linie1->setGeometry(0, 0, 2, Tw(1080));
}

void WordBox::ShowLetters(const QString& text, const std::vector<int>& xTw) {
  QString letters = text;
  letters.remove(QLatin1Char('-'));
  QString before = text_;
  before.remove(QLatin1Char('-'));
  // A new word starts at its first gap; a hyphen set or taken out keeps the child's place.
  if (letters != before) gap_ = 0;
  text_ = text;
  x_ = xTw;
  marking_.marking = SyllableMarking::Off;
  arcs_.clear();
  update();
  widgets::NotePartsChanged(this);
}

void WordBox::ShowMarked(const MarkingStyle& style) {
  marking_ = style;
  update();
}

void WordBox::MoveCursor(int xTw) {
  cursorX_ = xTw;
  Linie1->move(Tw(xTw), 0);
}

void WordBox::SetCursorVisible(bool visible) { Linie1->setVisible(visible); }

void WordBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintGapMark(p);
  p.setFont(font());
  const QColor ink = palette().color(QPalette::WindowText);
  p.setPen(ink);
  const int n = std::min(static_cast<int>(text_.size()), static_cast<int>(x_.size()));
  const SyllableText syllables = SyllableText::AroundHyphens(text_.left(n));
  const QFontMetricsF fm(font(), this);
  const bool arcs = marking_.marking == SyllableMarking::Arcs;
  // Letters stand where the exercise placed them; a solved word with arcs rises as far as its
  // arcs need to stay inside the box, never above the box's top.
  qreal top = Tw(100);
  if (arcs) {
    qreal lowest = 0;
    qreal highest = 0;
    for (const auto& [b, e] : syllables.syllables) {
      const QRectF inkRect = SyllableInk(p, text_.mid(b, e - b));
      lowest = std::max(lowest, std::max<qreal>(0.0, inkRect.bottom()) + ArcReach(fm));
      highest = std::min(highest, inkRect.top());
    }
    const qreal over = top + fm.ascent() + lowest - (height() - 1);
    const qreal room = top + fm.ascent() + highest - 1;
    if (over > 0) top -= std::clamp<qreal>(over, 0.0, std::max<qreal>(0.0, room));
  }
  const MarkingStyle style = marking_.On(palette().color(QPalette::Window));
  for (int i = 0; i < n; ++i) {
    const QRectF r(Tw(x_[static_cast<std::size_t>(i)]), top, width(), height());
    p.setPen(CharacterColour(syllables, i, style, ink));
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString(text_.at(i)));
  }
  if (!arcs) return;
  p.setRenderHint(QPainter::Antialiasing);
  arcs_.clear();
  for (const auto& [b, e] : syllables.syllables) {
    const qreal x0 = Tw(x_[static_cast<std::size_t>(b)]);
    const qreal x1 =
        Tw(x_[static_cast<std::size_t>(e - 1)]) + fm.horizontalAdvance(text_.at(e - 1));
    arcs_.append(PaintSyllableArc(p, fm, x0, x1, top + fm.ascent(), ink, text_.mid(b, e - b)));
  }
}

int WordBox::LetterAfterGap(int gap) const {
  const int n = std::min(static_cast<int>(text_.size()), static_cast<int>(x_.size()));
  int letters = 0;
  for (int i = 0; i < n; ++i) {
    if (text_.at(i) == QLatin1Char('-')) continue;
    if (letters == gap + 1) return i;
    ++letters;
  }
  return -1;
}

int WordBox::partCount() const {
  QString letters = text_;
  letters.remove(QLatin1Char('-'));
  return std::max(0, static_cast<int>(letters.size()) - 1);
}

QString WordBox::partsName() const {
  QString letters = text_;
  letters.remove(QLatin1Char('-'));
  return letters.isEmpty() ? QStringLiteral("Wort zum Trennen, leer")
                           : QStringLiteral("Wort zum Trennen: ") + letters;
}

QString WordBox::partName(int gap) const {
  const int k = LetterAfterGap(gap);
  if (k < 0) return QString();
  QString before = text_.left(k);
  before.remove(QLatin1Char('-'));
  return QStringLiteral("Trennstelle nach ") + before;
}

bool WordBox::partChecked(int gap) const {
  const int k = LetterAfterGap(gap);
  return k > 0 && text_.at(k - 1) == QLatin1Char('-');
}

QRect WordBox::partRect(int gap) const {
  const int k = LetterAfterGap(gap);
  if (k <= 0) return QRect();
  // From the right edge of the letter before the gap (a hyphen in it included) to the left edge
  // of the letter after it, wide enough for the mark to stand around it.
  int before = k - 1;
  while (before > 0 && text_.at(before) == QLatin1Char('-')) --before;
  const QFontMetrics fm(font(), this);
  const int left =
      Tw(x_[static_cast<std::size_t>(before)]) + fm.horizontalAdvance(text_.at(before));
  const int right = Tw(x_[static_cast<std::size_t>(k)]);
  const int centre = (left + right) / 2;
  const int half = std::max(9, (right - left) / 2 + 5);
  return QRect(centre - half, Tw(60), 2 * half, height() - Tw(120));
}

int WordBox::GapClickX(int gap) const {
  const int k = LetterAfterGap(gap);
  return k > 0 ? x_[static_cast<std::size_t>(k)] : -1;
}

void WordBox::SetFocusedGap(int gap) {
  if (gap < 0 || gap >= partCount()) return;
  update(partRect(gap_));
  gap_ = gap;
  update(partRect(gap_));
  // The cutting cursor stands in the gap, where Enter cuts.
  const QRect r = partRect(gap_);
  MoveCursor(qRound(r.center().x() * 15.0));
  widgets::NotePartFocused(this, gap_);
}

void WordBox::PressPart(int gap) {
  if (gap < 0 || gap >= partCount()) return;
  SetFocusedGap(gap);
  emit pressedAt(GapClickX(gap));
}

void WordBox::PaintGapMark(QPainter& p) {
  if (!widgets::ShowsFocusMark(this)) return;
  if (partCount() == 0) {
    widgets::PaintFocusMark(p, rect());
    return;
  }
  widgets::PaintFocusMark(p, partRect(std::min(gap_, partCount() - 1)));
}

void WordBox::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  if (partCount() > 0 && widgets::ShowsFocusMark(this))
    SetFocusedGap(std::min(gap_, partCount() - 1));
}

void WordBox::keyPressEvent(QKeyEvent* e) {
  widgets::NoteKeyUsed(this);
  switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const int next = gap_ + (e->key() == Qt::Key_Left ? -1 : 1);
      // At the word's ends the arrow leaves the box for the controls around it.
      if (next < 0 || next >= partCount()) break;
      SetFocusedGap(next);
      e->accept();
      return;
    }
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      e->accept();
      if (e->isAutoRepeat()) return;
      if (partCount() > 0) SetFocusedGap(std::min(gap_, partCount() - 1));
      emit keyPressedAt(partCount() > 0 ? GapClickX(gap_) : -1);
      return;
    default: break;
  }
  e->ignore();
}

void WordBox::mousePressEvent(QMouseEvent* e) {
  emit pressedAt(ToTwips(e->position().x()));
  e->accept();
}

void WordBox::mouseMoveEvent(QMouseEvent* e) {
  emit movedTo(ToTwips(e->position().x()));
  e->accept();
}

}  // namespace tbx
