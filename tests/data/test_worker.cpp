// The long-lived worker and the parallel parts: every job and every part runs once, failures come
// back to the caller, and a worker that goes away ends after the job under way.
#include <QtTest>
#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "data/parallel.h"
#include "data/worker.h"

using namespace tbx;

class WorkerTest : public QObject {
  Q_OBJECT
 private slots:
  void jobsRunInTurnOnOneThread();
  void failureComesBackThroughTheFuture();
  void endsAfterTheJobUnderWayAndDropsTheRest();
  void everyPartRunsOnce_data();
  void everyPartRunsOnce();
};

void WorkerTest::jobsRunInTurnOnOneThread() {
  Worker worker;
  std::vector<int> order;
  std::vector<std::thread::id> threads(3);
  std::vector<std::future<void>> done;
  for (int i = 0; i < 3; ++i) {
    done.push_back(worker.Post([&, i] {
      order.push_back(i);
      threads[size_t(i)] = std::this_thread::get_id();
    }));
  }
  for (std::future<void>& f : done) f.get();
  QCOMPARE(order, (std::vector<int>{0, 1, 2}));
  QVERIFY(threads[0] != std::this_thread::get_id());
  QVERIFY(threads[0] == threads[1] && threads[1] == threads[2]);
}

void WorkerTest::failureComesBackThroughTheFuture() {
  Worker worker;
  std::future<void> failed = worker.Post([] { throw std::runtime_error("voll"); });
  QVERIFY_THROWS_EXCEPTION(std::runtime_error, failed.get());
  // The worker goes on with the next job.
  bool ran = false;
  worker.Post([&] { ran = true; }).get();
  QVERIFY(ran);
}

void WorkerTest::endsAfterTheJobUnderWayAndDropsTheRest() {
  std::promise<void> started;
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  std::atomic<int> ran{0};
  std::future<void> first;
  std::future<void> queued;
  std::thread ender;
  {
    auto worker = std::make_unique<Worker>();
    first = worker->Post([&] {
      started.set_value();
      gate.wait();
      ++ran;
    });
    queued = worker->Post([&] { ++ran; });
    started.get_future().wait();
    // The owner goes away while the first job runs; it waits for that job only.
    ender = std::thread([&worker] { worker.reset(); });
    QVERIFY(queued.wait_for(std::chrono::seconds(10)) == std::future_status::ready);
    release.set_value();
    ender.join();
  }
  first.get();
  QCOMPARE(ran.load(), 1);
  try {
    queued.get();
    QFAIL("a dropped job reported success");
  } catch (const std::future_error& e) {
    QVERIFY(e.code() == std::future_errc::broken_promise);
  }
}

void WorkerTest::everyPartRunsOnce_data() {
  QTest::addColumn<int>("parts");
  QTest::newRow("one part, on the calling thread") << 1;
  QTest::newRow("as many as cores") << int(std::max(1u, std::thread::hardware_concurrency()));
  QTest::newRow("more than cores") << 64;
}

void WorkerTest::everyPartRunsOnce() {
  QFETCH(int, parts);
  std::vector<std::atomic<int>> runs(static_cast<size_t>(parts));
  std::thread::id first;
  RunParts(parts, [&](int p) {
    ++runs[size_t(p)];
    if (p == 0) first = std::this_thread::get_id();
  });
  for (const std::atomic<int>& r : runs) QCOMPARE(r.load(), 1);
  QVERIFY(first == std::this_thread::get_id());
  QCOMPARE(PartsFor(0, 100, 8), 1);
  QCOMPARE(PartsFor(250, 100, 8),
           std::min(2, int(std::max(1u, std::thread::hardware_concurrency()))));
  QVERIFY(PartsFor(1u << 30, 1, 8) <= 8);
}

QTEST_GUILESS_MAIN(WorkerTest)
#include "test_worker.moc"
