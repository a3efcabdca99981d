// Loaded step, activation hook and frame close shared by all windows.
#include "ui/programwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "ui/twips.h"
#include "ui/windowhost.h"

namespace tbx {

ProgramWindow::ProgramWindow(WindowHost& host, const QString& name, const QString& caption,
                             int widthTw, int heightTw)
    : QWidget(nullptr), host_(host) {
  setObjectName(name);
  setWindowTitle(caption);
  setFixedSize(Tw(widthTw), Tw(heightTw));
  setWindowIcon(QIcon(QStringLiteral(":/icons/tamborix.svg")));
}

void ProgramWindow::Loaded() { CentreOnScreen(); }

void ProgramWindow::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect s = screen->geometry();
  move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
}

void ProgramWindow::CloseRequested() { host_.Return(this); }

void ProgramWindow::EnsureLoaded() {
  if (loaded_) return;
  // Set before the call, so a nested EnsureLoaded() cannot run Loaded() twice.
  loaded_ = true;
  Loaded();
}

bool ProgramWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) host_.NoteActive(this);
  return QWidget::event(e);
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
  // Ignoring the event stops Qt from hiding the window itself; CloseRequested() decides what
  // happens.
  e->ignore();
  CloseRequested();
}

}  // namespace tbx
