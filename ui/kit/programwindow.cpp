// Loaded step, activation hook and frame close shared by all windows.
#include "ui/kit/programwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>

#include "ui/kit/twips.h"
#include "ui/kit/widgets/palette.h"
#include "ui/kit/windowhost.h"

namespace tbx {

ProgramWindow::ProgramWindow(WindowHost& host, const QString& name, const QString& caption,
                             int widthTw, int heightTw)
    : QWidget(nullptr), host_(host) {
  setObjectName(name);
  setWindowTitle(caption);
  setFixedSize(Tw(widthTw), Tw(heightTw));
  setWindowIcon(QIcon(QStringLiteral(":/icons/tamborix.svg")));
  SetBackground(palette::kWindowGrey);
  SetFormFont(QStringLiteral("MS Sans Serif"), 8.25);
  // F1 is the desktop's key for help; no control of any window uses it.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setObjectName(QStringLiteral("HilfeTaste"));
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, [this] { host_.OpenHelp(HelpTopic()); });
}

void ProgramWindow::SetBackground(const QColor& colour) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, colour);
  setPalette(pal);
  setAutoFillBackground(true);
}

void ProgramWindow::SetFormFont(const QString& family, qreal points, bool bold) {
  QFont f(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  setFont(f);
}

QPoint PlacedFrameTopLeft(const QRect& screen, const QSize& frame, int n) {
  return QPoint(screen.x() + (screen.width() - frame.width()) / 2,
                screen.y() + (screen.height() - frame.height()) / n);
}

void ProgramWindow::Loaded() { CentreOnScreen(); }

void ProgramWindow::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // move() places the frame's corner, so the frame's size is what has to be centred.
  const QSize frame = frameGeometry().size();
  move(PlacedFrameTopLeft(screen->geometry(), frame, freeHeightAbove_));
  centredFrame_ = frame;
  frameMayChange_ = !isVisible() || frame == size();
}

void ProgramWindow::CloseRequested() { host_.Return(this); }

void ProgramWindow::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  Loaded();
}

bool ProgramWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) host_.NoteActive(this);
  const bool handled = QWidget::event(e);
  // The window manager adds its frame after the first showing; centre once more when it came.
  if (frameMayChange_ && isVisible() &&
      (e->type() == QEvent::Move || e->type() == QEvent::Show || e->type() == QEvent::Resize ||
       e->type() == QEvent::WindowActivate)) {
    const QSize frame = frameGeometry().size();
    if (frame != centredFrame_) {
      CentreOnScreen();
      frameMayChange_ = false;
    } else if (e->type() == QEvent::WindowActivate) {
      frameMayChange_ = false;
    }
  }
  return handled;
}

void ProgramWindow::showEvent(QShowEvent* e) {
  EnsureLoaded();
  QWidget::showEvent(e);
}

void ProgramWindow::closeEvent(QCloseEvent* e) {
  if (host_.IsQuitting()) {
    e->accept();
    return;
  }
  e->ignore();
  CloseRequested();
}

}  // namespace tbx
