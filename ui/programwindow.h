// Base of every window of the program: the loaded step, the shared activation hook and the frame's
// close.
#pragma once

#include <QWidget>

namespace tbx {

class WindowHost;

class ProgramWindow : public QWidget {
  Q_OBJECT
 public:
  // Client area in twips; the window keeps that size.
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

  // Runs Loaded() unless it ran already.
  void EnsureLoaded();
  bool IsLoaded() const { return loaded_; }
  void CentreOnScreen();

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  WindowHost& host_;
  bool loaded_ = false;
};

}  // namespace tbx
