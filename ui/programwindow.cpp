// Loaded step, activation hook and frame close shared by all windows.
#include "ui/programwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "ui/program.h"
#include "ui/twips.h"

namespace tbx {

ProgramWindow::ProgramWindow(Program& program, const QString& name, const QString& caption,
                             int widthTw, int heightTw)
    : QWidget(nullptr), program_(program) {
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

void ProgramWindow::CloseRequested() { program_.ReturnToMainWindow(this); }

void ProgramWindow::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  Loaded();
}

bool ProgramWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) program_.NoteActive(this);
  return QWidget::event(e);
}

void ProgramWindow::showEvent(QShowEvent* e) {
  EnsureLoaded();
  QWidget::showEvent(e);
}

void ProgramWindow::closeEvent(QCloseEvent* e) {
  if (program_.IsQuitting()) {
    e->accept();
    return;
  }
  e->ignore();
  CloseRequested();
}

}  // namespace tbx
