// The wait while a long save runs on another thread.
#include "ui/kit/widgets/busywork.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tbx::widgets {

namespace {

BusyScope* current = nullptr;

qint64 Now() {
  static const QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock.elapsed();
}

// What a person does with mouse, keys, pen or fingers.
bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
    case QEvent::InputMethod: return true;
    default: return false;
  }
}

// How often the windows are drawn while the work goes on.
constexpr int kPollMs = 10;

}  // namespace

BusyScope::BusyScope(QWidget* parent, const QString& text)
    : parent_(parent), text_(text), outer_(current), started_(Now()) {
  current = this;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  qApp->installEventFilter(this);
}

BusyScope::~BusyScope() {
  qApp->removeEventFilter(this);
  delete window_;
  QApplication::restoreOverrideCursor();
  current = outer_;
}

BusyScope* BusyScope::Current() { return current; }

void BusyScope::RunWork(const std::function<void()>& work) {
  if (current && QThread::currentThread() == qApp->thread()) {
    current->Run(work);
  } else {
    work();
  }
}

void BusyScope::Run(const std::function<void()>& work) {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::thread worker([&] {
    work();
    const std::lock_guard<std::mutex> hold(mutex);
    done = true;
    finished.notify_one();
  });
  for (;;) {
    {
      std::unique_lock<std::mutex> hold(mutex);
      if (finished.wait_for(hold, std::chrono::milliseconds(kPollMs), [&] { return done; })) break;
    }
    if (!window_ && Now() - started_ >= kBusyWindowDelayMs) ShowWindow();
    // Drawing and the window system's news only: no timer of any window runs meanwhile, and
    // what the user clicks or types is dropped by eventFilter.
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
  }
  worker.join();
}

void BusyScope::ShowWindow() {
  QWidget* top = parent_ ? parent_->window() : nullptr;
  window_ = new QWidget(top, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  window_->setObjectName(QStringLiteral("busyWindow"));
  window_->setWindowTitle(QStringLiteral("Tamborix"));
  window_->setWindowModality(Qt::ApplicationModal);
  window_->setCursor(Qt::WaitCursor);
  auto* layout = new QVBoxLayout(window_);
  layout->setContentsMargins(24, 18, 24, 18);
  auto* label = new QLabel(text_, window_);
  label->setObjectName(QStringLiteral("busyText"));
  layout->addWidget(label);
  window_->adjustSize();
  if (top) {
    const QRect frame = top->frameGeometry();
    window_->move(frame.center() - window_->rect().center());
  }
  window_->show();
  window_->raise();
}

bool BusyScope::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool closing = type == QEvent::Close && watched != window_ &&
                       (watched->isWindowType() ||
                        (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()));
  if (!closing && !IsInput(type)) return false;
  // A box that something else opened meanwhile (a message of another part of the program) must
  // still be answerable, or the wait would never end.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window_) {
    if (watched->isWidgetType()) {
      QWidget* w = static_cast<QWidget*>(watched);
      if (w == modal || modal->isAncestorOf(w)) return false;
    } else if (watched == modal->windowHandle()) {
      return false;
    }
  }
  // A window closed now would end the program in the middle of its save.
  if (closing) event->ignore();
  return true;
}

}  // namespace tbx::widgets
