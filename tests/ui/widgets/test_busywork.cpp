// Long work beside the windows: the wait cursor, no input taken, the small window that says what
// the program does, and everything as before once the work is done.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <functional>

#include "ui/kit/widgets/busywork.h"

using tbx::widgets::BusyScope;

namespace {

// Runs `step` on the program's thread again and again while a scope's work goes on (the work's
// loop delivers posted calls, not timers) until it returns true.
void Repeat(const std::function<bool()>& step) {
  QMetaObject::invokeMethod(
      qApp,
      [step] {
        if (!step()) Repeat(step);
      },
      Qt::QueuedConnection);
}

}  // namespace

class BusyWorkTest : public QObject {
  Q_OBJECT
 private slots:
  void longWorkShowsWindowAndTakesNoInput();
  void withoutScopeWorkRunsAtOnce();
};

void BusyWorkTest::longWorkShowsWindowAndTakesNoInput() {
  QWidget parent;
  parent.resize(300, 200);
  auto* button = new QPushButton(QStringLiteral("Wort löschen"), &parent);
  int clicks = 0;
  connect(button, &QPushButton::clicked, this, [&] { ++clicks; });
  parent.show();
  QVERIFY(QTest::qWaitForWindowExposed(&parent));

  std::atomic<bool> release{false};
  bool sawWindow = false;
  bool closed = true;
  QString text;
  QThread* workThread = nullptr;
  QPointer<QWidget> window;
  {
    BusyScope busy(&parent, QStringLiteral("Wörterliste wird gespeichert …"));
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QElapsedTimer waited;
    waited.start();
    Repeat([&] {
      window = busy.busyWindow();
      // Before the window shows, too, nothing reaches the button.
      QTest::mouseClick(button, Qt::LeftButton);
      if (!window || !window->isVisible()) {
        // Never for ever: a missing window fails below.
        if (waited.elapsed() > 20000) {
          release = true;
          release.notify_all();
        }
        return bool(release);
      }
      sawWindow = true;
      if (auto* label = window->findChild<QLabel*>()) text = label->text();
      QTest::keyClick(button, Qt::Key_Space);
      closed = parent.close();
      release = true;
      release.notify_all();
      return true;
    });
    busy.Run([&] {
      workThread = QThread::currentThread();
      release.wait(false);
    });
    QVERIFY(sawWindow);
    QCOMPARE(text, QStringLiteral("Wörterliste wird gespeichert …"));
    QVERIFY(workThread != QThread::currentThread());
    QCOMPARE(clicks, 0);
    QVERIFY(!closed);
    QVERIFY(parent.isVisible());
    QVERIFY(window && window->isModal());
  }
  // Done: the window goes, the cursor comes back, clicks count again.
  QVERIFY(!window);
  QVERIFY(!QApplication::overrideCursor());
  QVERIFY(!BusyScope::Current());
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(clicks, 1);
}

void BusyWorkTest::withoutScopeWorkRunsAtOnce() {
  QThread* ran = nullptr;
  BusyScope::RunWork([&] { ran = QThread::currentThread(); });
  QCOMPARE(ran, QThread::currentThread());
  // Off the program's thread a scope there is none of that thread's business.
  QWidget parent;
  BusyScope busy(&parent, QStringLiteral("…"));
  QThread* inner = nullptr;
  QThread* outer = nullptr;
  QThread* other = QThread::create([&] {
    outer = QThread::currentThread();
    BusyScope::RunWork([&] { inner = QThread::currentThread(); });
  });
  other->start();
  QVERIFY(other->wait(20000));
  delete other;
  QCOMPARE(inner, outer);
  QVERIFY(!busy.busyWindow());
}

QTEST_MAIN(BusyWorkTest)
#include "test_busywork.moc"
