// Long work the user waits for (a save of a list of millions of words): the program shows at
// once that it is working and takes no clicks or keys until the work is done.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace tbx::widgets {

// After this long without an end in sight, a small window says what the program is doing; the
// wait cursor alone says it before.
inline constexpr int kBusyWindowDelayMs = 100;

// While one lives: the wait cursor over every window, no input reaches any of them (clicks and
// keys are dropped, not kept for later), and a window may not be closed. Work handed to Run()
// goes to another thread while the windows keep being drawn; kBusyWindowDelayMs after the scope
// began, the window "busyWindow" with `text` shows until the scope ends. Nothing of the work
// may touch what the windows show: memory changes after Run() returns, on this thread.
class BusyScope : public QObject {
  Q_OBJECT
 public:
  BusyScope(QWidget* parent, const QString& text);
  ~BusyScope() override;
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

  void Run(const std::function<void()>& work);
  // The innermost scope alive on the program's thread, or nullptr.
  static BusyScope* Current();
  // Current()->Run(work), or work() at once when no scope lives (or off the program's thread).
  static void RunWork(const std::function<void()>& work);
  // The busy window, once shown.
  QWidget* busyWindow() const { return window_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowWindow();

  QPointer<QWidget> parent_;
  QString text_;
  QWidget* window_ = nullptr;
  BusyScope* outer_ = nullptr;
  qint64 started_ = 0;  // QElapsedTimer's clock, ms
};

}  // namespace tbx::widgets
