// Base of every window of the program: its skeleton (background, form font, centring), the loaded
// step, the shared activation hook and the frame's close.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace tbx {

class WindowHost;

// Where a window's frame stands on `screen`: centred across, and one `n`th of the free height
// down from the top (2 centres it).
QPoint PlacedFrameTopLeft(const QRect& screen, const QSize& frame, int n);
// Where a window's frame stands when it is centred on `screen`.
inline QPoint CentredFrameTopLeft(const QRect& screen, const QSize& frame) {
  return PlacedFrameTopLeft(screen, frame, 2);
}

class ProgramWindow : public QWidget {
  Q_OBJECT
 public:
  // Client area in twips; the window keeps that size. It starts on the window grey with the form
  // font ("MS Sans Serif" 8.25 points).
  ProgramWindow(WindowHost& host, const QString& name, const QString& caption, int widthTw,
                int heightTw);

  WindowHost& host() const { return host_; }

  // Runs every time this window becomes the program's active window coming from another of the
  // program's windows. A message box of the window closing does not count.
  virtual void Activated() {}
  // Runs once, before the window is first shown. Centres the window on the screen.
  virtual void Loaded();
  // The frame's close command. Secondary windows return to the main window.
  virtual void CloseRequested();
  // The help section F1 opens: the one that names the window's object name.
  virtual QString HelpTopic() const { return objectName(); }

  // Runs Loaded() unless it ran already.
  void EnsureLoaded();
  bool IsLoaded() const { return loaded_; }
  // Centres the window's frame, title bar included. Before the first showing the frame may not be
  // known yet (X11 learns it from the window manager); the window then centres again once it is.
  // A window that stands higher (SetFreeHeightAbove) is placed the same way, only higher.
  void CentreOnScreen();

  // The skeleton every window shares.
  void SetBackground(const QColor& colour);
  void SetFormFont(const QString& family, qreal points, bool bold = false);

 protected:
  // Where centring puts the frame vertically: one `n`th of the screen's free height above it;
  // 2, the default, centres it.
  void SetFreeHeightAbove(int n) { freeHeightAbove_ = n; }

  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  WindowHost& host_;
  bool loaded_ = false;
  // The frame size the last centring used, while the real frame may still arrive.
  QSize centredFrame_;
  bool frameMayChange_ = false;
  int freeHeightAbove_ = 2;
};

}  // namespace tbx
