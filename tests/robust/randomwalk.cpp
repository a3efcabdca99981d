// A seeded random walk over every window of the program: clicks on every named control, slider
// moves, typed text, list selections, timer ticks and every box answered at random. After each
// action the program must still be there, have returned within the time limit, show a window
// with a way back, and hold what the files on disk hold.
//
// Now and then one of the four files is made to fail at its next read or write, as a full disk,
// a failing sync or rename, a read error or a file that vanishes would.
//
// Usage: tbx_randomwalk [actions] [seed]   (or TBX_WALK_ACTIONS, TBX_WALK_SEED; TBX_WALK_LIMIT_MS
// sets the time one action may take, 10000 by default: the walk looks for actions that never end,
// not for slow ones, and a disk busy with other tests' syncs can hold one action for a second;
// TBX_WALK_LOG=1 prints every action; TBX_WALK_MEMORY_EVERY=n reports memory and open files every n
// actions, besides after 10,000 and at the end, and at the next start of the program after each;
// it closes with the growth of resident memory from the first five reports from 10,000 actions on
// to the last five, each taken as their median, for both kinds of report;
// TBX_WALK_OBJECTS=1 adds the live objects by class to each report)
#include <malloc.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>
#include <random>
#include <unordered_set>

#include "data/files.h"
#include "data/settings.h"
#include "data/wordlist.h"
#include "support/testsupport.h"
#include "tests/robust/faultinjection.h"
#include "ui/kit/programwindow.h"
#include "ui/program.h"

extern quintptr Q_CORE_EXPORT qtHookData[];

using namespace tbx;

namespace {

// Resident memory now and at its peak (kB), from the kernel's view of this process.
struct MemoryUse {
  qint64 residentKb = -1;
  qint64 peakKb = -1;
  int descriptors = -1;
  int wakeups = 0;
};

MemoryUse MeasureMemory() {
  MemoryUse m;
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      const auto value = [&line]() {
        return line.mid(6).trimmed().split(' ').value(0).toLongLong();
      };
      if (line.startsWith("VmRSS:")) m.residentKb = value();
      if (line.startsWith("VmHWM:")) m.peakKb = value();
    }
  }
  // One entry is the listing's own descriptor.
  const QString fdDir = QStringLiteral("/proc/self/fd");
  const QStringList fds = QDir(fdDir).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
  m.descriptors = int(fds.size()) - 1;
  // Each of the toolkit's pooled worker threads holds one to be woken; they come and go with
  // work and idle time, at most one per processor.
  for (const QString& fd : fds) {
    if (QFileInfo(fdDir + QLatin1Char('/') + fd).symLinkTarget().contains(QLatin1String("eventfd")))
      ++m.wakeups;
  }
  return m;
}

// Every object made and destroyed passes the toolkit's hooks for object tools, so that a report
// can count the living ones by class. The hooks run on whichever thread makes or destroys an
// object, the loaders' workers included.
std::unordered_set<QObject*>* liveObjects = nullptr;
std::mutex liveObjectsLock;
constexpr int kAddObjectHook = 3;
constexpr int kRemoveObjectHook = 4;

void TrackObjects() {
  liveObjects = new std::unordered_set<QObject*>;
  qtHookData[kAddObjectHook] = reinterpret_cast<quintptr>(+[](QObject* o) {
    const std::lock_guard lock(liveObjectsLock);
    liveObjects->insert(o);
  });
  qtHookData[kRemoveObjectHook] = reinterpret_cast<quintptr>(+[](QObject* o) {
    const std::lock_guard lock(liveObjectsLock);
    liveObjects->erase(o);
  });
}

QString LiveObjectsByClass() {
  const std::lock_guard lock(liveObjectsLock);
  QMap<QString, int> count;
  for (QObject* o : *liveObjects) ++count[QString::fromLatin1(o->metaObject()->className())];
  QStringList parts;
  for (auto it = count.cbegin(); it != count.cend(); ++it)
    parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
  return QStringLiteral("%1 objects: %2")
      .arg(liveObjects->size())
      .arg(parts.join(QStringLiteral(", ")));
}

int EnvInt(const char* name, int fallback) {
  bool ok = false;
  const int v = qEnvironmentVariable(name).toInt(&ok);
  return ok ? v : fallback;
}

class Walk {
 public:
  Walk(int actions, unsigned seed, int limitMs)
      : actions_(actions), seed_(seed), limitMs_(limitMs), rng_(seed) {}
  int Run();

 private:
  // One random action on the program; returns its description.
  QString Act();
  QString ActOn(ProgramWindow* window);
  QString ClickAt(QWidget* w, bool twice);
  QString Type(QLineEdit* edit);
  QString Select(QAbstractItemView* view);
  QString Slide(QAbstractSlider* slider);
  QString Tick(QTimer* timer);
  // The checks after each action; an empty text when all hold.
  QString Check();
  void StartProgram();
  void AnswerAtRandom(const DialogRecord& box);
  QString RandomText();
  int Below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Below(100) < percent; }
  [[noreturn]] void Fail(const QString& what);

  int actions_;
  unsigned seed_;
  int limitMs_;
  std::mt19937 rng_;
  std::unique_ptr<test::Harness> harness_;
  std::deque<QString> recent_;
  int step_ = 0;
  int starts_ = 0;
  int boxes_ = 0;
  int ticks_ = 0;
  int faultsArmed_ = 0;
  int faultsStruck_ = 0;
  QMap<QString, int> kinds_;
  QMap<QString, int> windows_;
  qint64 slowest_ = 0;
  QString slowestAction_;
  int memoryEvery_ = 0;
  // The checkpoint whose figures are still to be taken at the next start of the program: a
  // fresh program's figures compare across a walk, while those in the middle of a session
  // depend on which windows happen to be built.
  int reportAtStart_ = 0;
  // Resident memory (MB) at the reports from 10,000 actions on, and at the first start after
  // each: one sample may catch the allocator just before it hands memory back, or a session
  // with every window built, so growth compares medians of five.
  std::vector<double> residentMb_;
  std::vector<double> freshMb_;
  MemoryUse ReportMemory(const char* when);
  void ReportGrowth() const;
};

MemoryUse Walk::ReportMemory(const char* when) {
  const MemoryUse m = MeasureMemory();
  // What the program holds on the heap, apart from what the allocator keeps for reuse.
  const struct mallinfo2 heap = mallinfo2();
  std::printf(
      "memory %s %d actions: resident %.1f MB, peak %.1f MB, heap in use %.1f MB, %d open "
      "files (%d of them threads' wake-ups)\n",
      when, step_, double(m.residentKb) / 1024.0, double(m.peakKb) / 1024.0,
      double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0), m.descriptors, m.wakeups);
  if (liveObjects) std::printf("  %s\n", qPrintable(LiveObjectsByClass()));
  std::fflush(stdout);
  return m;
}

void Walk::ReportGrowth() const {
  constexpr std::size_t kFive = 5;
  const auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + 2, v.end());
    return v[2];
  };
  const auto report = [&](const char* which, const std::vector<double>& mb) {
    if (mb.size() < 2 * kFive) {
      std::printf("memory growth %s: %zu reports from 10000 actions on, ten are needed\n", which,
                  mb.size());
      return;
    }
    const double first = median({mb.begin(), mb.begin() + kFive});
    const double last = median({mb.end() - kFive, mb.end()});
    std::printf(
        "memory growth %s: median of the first five reports %.1f MB, of the last five %.1f MB, "
        "growth %+.1f MB\n",
        which, first, last, last - first);
  };
  if (memoryEvery_ <= 0) return;
  report("after n actions", residentMb_);
  // A fresh program's figures depend less on which windows the session happened to build.
  report("at the next start", freshMb_);
}

QString Walk::RandomText() {
  static const QStringList kTexts = {
      QString(),                                   // Cancel
      QStringLiteral("Au-to"),                     // a word that is there already
      QStringLiteral("a-e-i-o-u-k-l-spr-dr-gl-"),  // the help example
      QStringLiteral("Ba-na-ne"),
      QStringLiteral("Neu"),
      QStringLiteral("ÄÖÜ-äöü-ß"),
      QStringLiteral("  blanks  "),
      QStringLiteral("€uro-„Zitat“"),  // fits the code page
      QStringLiteral("Ωmega-文字"),    // does not fit
      QStringLiteral("A-b--qu-x"),
      QStringLiteral("a,b;\"c\""),
  };
  const int pick = Below(int(kTexts.size()) + 3);
  if (pick < kTexts.size()) return kTexts.at(pick);
  if (pick == kTexts.size()) return QString(5000, QLatin1Char('a'));  // longer than a file line
  // A fresh hyphenated word.
  static const char* const kSyllables[] = {"ba", "de",  "fi",  "go", "hu", "kä", "lö",
                                           "mü", "sch", "spr", "qu", "ei", "au", "ß"};
  QString w;
  const int n = 1 + Below(4);
  for (int i = 0; i < n; ++i) {
    if (i) w += QLatin1Char('-');
    w += QString::fromUtf8(kSyllables[Below(14)]);
  }
  if (Chance(30)) w[0] = w.at(0).toUpper();
  return w;
}

void Walk::AnswerAtRandom(const DialogRecord& box) {
  ++boxes_;
  auto& dialogs = harness_->dialogs;
  if (box.kind == DialogRecord::Kind::Input) {
    const int pick = Below(4);
    dialogs.ExpectInput(pick == 0 ? box.defaultText : RandomText());
    return;
  }
  if (box.kind == DialogRecord::Kind::EditQuestion) {
    const Answer a = Chance(34) ? Answer::Yes : (Chance(50) ? Answer::No : Answer::Cancel);
    dialogs.ExpectEdit(a, Chance(50) ? QString() : RandomText());
    return;
  }
  switch (box.buttons) {
    case Buttons::Ok: dialogs.ExpectAnswer(Answer::Ok); break;
    case Buttons::OkCancel: dialogs.ExpectAnswer(Chance(50) ? Answer::Ok : Answer::Cancel); break;
    case Buttons::YesNo: dialogs.ExpectAnswer(Chance(50) ? Answer::Yes : Answer::No); break;
    case Buttons::YesNoCancel:
      dialogs.ExpectAnswer(Chance(34) ? Answer::Yes : (Chance(50) ? Answer::No : Answer::Cancel));
      break;
  }
}

void Walk::StartProgram() {
  // A restart keeps the working folder and its files, as a user starting the program again.
  if (harness_) {
    harness_->program.reset();
  } else {
    harness_ = std::make_unique<test::Harness>();
  }
  harness_->dialogs.Clear();
  // What the last run printed is no longer looked at; kept, it would grow through a long walk.
  harness_->printer.lines.clear();
  harness_->dialogs.whileOpen = [this](const DialogRecord& box) { AnswerAtRandom(box); };
  harness_->dialogs.onUnexpected = [this](const DialogRecord& box) {
    Fail(QStringLiteral("a box no answer was given for: %1").arg(box.text));
  };
  harness_->Start();
  ++starts_;
}

QString Walk::ClickAt(QWidget* w, bool twice) {
  const QPoint at(Below(std::max(1, w->width())), Below(std::max(1, w->height())));
  if (Chance(15)) {
    // Hover captions follow the pointer.
    QTest::mouseMove(w, at);
    return QStringLiteral("move over %1").arg(w->objectName());
  }
  if (twice) {
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    return QStringLiteral("double click %1").arg(w->objectName());
  }
  QTest::mouseClick(w, Qt::LeftButton, {}, at);
  return QStringLiteral("click %1 at %2,%3").arg(w->objectName()).arg(at.x()).arg(at.y());
}

QString Walk::Type(QLineEdit* edit) {
  edit->setFocus();
  switch (Below(4)) {
    case 0: edit->clear(); return QStringLiteral("clear %1").arg(edit->objectName());
    case 1:
      QTest::keyClick(edit, Qt::Key_Backspace);
      return QStringLiteral("backspace in %1").arg(edit->objectName());
    default: {
      QString text = RandomText();
      if (text.size() > 60) text.truncate(60);  // typing 5000 keys would only slow the walk
      // Key by key with its text: the test library maps only plain ASCII to keys by itself.
      for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
      return QStringLiteral("type \"%1\" into %2").arg(text, edit->objectName());
    }
  }
}

QString Walk::Select(QAbstractItemView* view) {
  QAbstractItemModel* model = view->model();
  const int rows = model ? model->rowCount(view->rootIndex()) : 0;
  if (rows == 0) return ClickAt(view->viewport(), false);
  const int row = Below(rows);
  const QModelIndex index = model->index(row, 0, view->rootIndex());
  view->scrollTo(index);
  const QRect r = view->visualRect(index);
  if (r.isValid() && view->viewport()->rect().intersects(r)) {
    if (Chance(20)) {
      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
      return QStringLiteral("double click row %1 of %2").arg(row).arg(view->objectName());
    }
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
  } else {
    view->setCurrentIndex(index);
  }
  return QStringLiteral("select row %1 of %2").arg(row).arg(view->objectName());
}

QString Walk::Slide(QAbstractSlider* slider) {
  const int value = slider->minimum() + Below(slider->maximum() - slider->minimum() + 1);
  if (Chance(50)) {
    // Dragging the thumb reports every position on the way.
    slider->setSliderDown(true);
    slider->setSliderPosition(value);
    slider->setSliderDown(false);
  } else {
    slider->triggerAction(Chance(50) ? QAbstractSlider::SliderPageStepAdd
                                     : QAbstractSlider::SliderSingleStepSub);
  }
  return QStringLiteral("move %1 to %2").arg(slider->objectName()).arg(slider->value());
}

QString Walk::Tick(QTimer* timer) {
  // Ticks come from the walk, not the clock, so the walk never waits.
  QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
  ++ticks_;
  return QStringLiteral("tick of %1").arg(timer->objectName());
}

QString Walk::ActOn(ProgramWindow* window) {
  ++windows_[window->objectName()];
  QList<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
    if (!w->isVisibleTo(window) || !w->isEnabled()) continue;
    // Lists parked outside the window are not the user's to click.
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    if (!window->rect().intersects(r)) continue;
    controls << w;
  }
  QList<QTimer*> timers;
  for (QTimer* t : window->findChildren<QTimer*>())
    if (t->isActive() && !t->objectName().isEmpty()) timers << t;

  const int what = Below(100);
  if (what < 2) {
    // The frame's close button is the way back from every window but the main one.
    window->close();
    ProgramWindow* main = reinterpret_cast<ProgramWindow*>(harness_->program->mainWindow());
    if (window != main && harness_->quitCalls == 0 && (window->isVisible() || !main->isVisible()))
      Fail(QStringLiteral("closing %1 did not lead back to the main window")
               .arg(window->objectName()));
    return QStringLiteral("close %1").arg(window->objectName());
  }
  if (what < 12 && !timers.isEmpty()) return Tick(timers.at(Below(int(timers.size()))));
  if (controls.isEmpty()) return QStringLiteral("nothing to do in %1").arg(window->objectName());
  QWidget* w = controls.at(Below(int(controls.size())));
  ++kinds_[QString::fromLatin1(w->metaObject()->className())];
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return Type(edit);
  if (auto* view = qobject_cast<QAbstractItemView*>(w)) return Select(view);
  if (auto* slider = qobject_cast<QAbstractSlider*>(w)) return Slide(slider);
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (!button->isVisible()) return QStringLiteral("nothing");
    QTest::mouseClick(button, Qt::LeftButton);
    return QStringLiteral("click button %1").arg(button->objectName());
  }
  // Picture tiles, captions, boards and every other named control take the mouse.
  return ClickAt(w, Chance(10));
}

QString Walk::Act() {
  QList<ProgramWindow*> visible;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* pw = qobject_cast<ProgramWindow*>(w); pw && pw->isVisible()) visible << pw;
  }
  if (visible.isEmpty()) return QStringLiteral("no window");
  return ActOn(visible.at(Below(int(visible.size()))));
}

QString Walk::Check() {
  const fault::Suspended ownReads;
  Program& p = *harness_->program;
  if (harness_->quitCalls > 0) return QString();  // ended through "Beenden"; restarted below
  bool anyVisible = false;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<ProgramWindow*>(w) && w->isVisible()) anyVisible = true;
  }
  if (!anyVisible) return QStringLiteral("no program window is shown");
  if (QWidget* modal = QApplication::activeModalWidget())
    return QStringLiteral("a modal window is open: %1").arg(modal->windowTitle());

  // What the program holds is what its files hold.
  const ProgramData& d = p.data();
  const QString lst = QString::fromLatin1(kWordListFile);
  if (QFile::exists(lst) && !d.wordListUnreadable()) {
    WordList onDisk;
    const WordListLoad load = LoadWordList(lst, &onDisk);
    if (!load.ok) return QStringLiteral("TBXSILBE.LST does not load: %1").arg(load.reason);
    if (onDisk.ToFileBytes() != d.words().ToFileBytes())
      return QStringLiteral("TBXSILBE.LST holds %1 words, the program %2")
          .arg(onDisk.size())
          .arg(d.words().size());
  }
  const QString ini = QString::fromLatin1(kSettingsFile);
  if (QFile::exists(ini) && !d.settingsUnreadable()) {
    Sequences onDisk;
    const SettingsLoad load = LoadSettings(ini, &onDisk);
    if (load.status != SettingsLoad::Status::Loaded)
      return QStringLiteral("TBXSILBE.INI does not load: %1").arg(load.reason);
    if (onDisk.names != d.sequences().names || onDisk.strings != d.sequences().strings)
      return QStringLiteral("TBXSILBE.INI holds %1 sequences, the program %2")
          .arg(onDisk.size())
          .arg(d.sequences().size());
  }
  // The word list window, when it is shown, shows the program's word list.
  auto* form2 = reinterpret_cast<QWidget*>(p.wordListWindow());
  if (auto* view = test::Find<QAbstractItemView>(form2, "Liste3");
      form2->isVisible() && view && view->model() &&
      view->model()->rowCount() != d.words().size()) {
    return QStringLiteral("Liste3 shows %1 rows, the word list holds %2")
        .arg(view->model()->rowCount())
        .arg(d.words().size());
  }
  return QString();
}

void Walk::Fail(const QString& what) {
  std::fprintf(stderr, "random walk FAILED at action %d (seed %u): %s\nlast actions:\n", step_,
               seed_, qPrintable(what));
  for (const QString& a : recent_) std::fprintf(stderr, "  %s\n", qPrintable(a));
  std::fflush(stderr);
  std::_Exit(1);
}

int Walk::Run() {
  memoryEvery_ = EnvInt("TBX_WALK_MEMORY_EVERY", 0);
  StartProgram();
  const bool log = qEnvironmentVariableIntValue("TBX_WALK_LOG") != 0;
  // A modal window the dialog seam does not know would stop the walk for ever; close it and fail.
  test::ModalGuard guard(2 * limitMs_);
  static const char* const kFiles[] = {kWordListFile, kSettingsFile, kFontListFile,
                                       kSyllableListFile};
  static const fault::Kind kFaults[] = {fault::Kind::NoSpace, fault::Kind::SyncError,
                                        fault::Kind::RenameError, fault::Kind::ReadError,
                                        fault::Kind::VanishOnOpen};
  QString armed;
  int armedFor = 0;
  QElapsedTimer whole;
  whole.start();
  for (step_ = 1; step_ <= actions_; ++step_) {
    // A fault waits for its file's next read or write, for a while.
    if (armed.isEmpty() && Chance(5)) {
      const char* file = kFiles[Below(4)];
      const fault::Kind kind = kFaults[Below(5)];
      fault::Arm(kind, QByteArray(file));
      ++faultsArmed_;
      armedFor = 0;
      armed = QStringLiteral(" [fault %1 for %2]").arg(int(kind)).arg(QLatin1String(file));
    }
    QElapsedTimer t;
    t.start();
    QString action = Act();
    QCoreApplication::processEvents();
    const qint64 ms = t.elapsed();
    if (!armed.isEmpty()) {
      if (fault::Hits() > 0) {
        ++faultsStruck_;
        action += armed + QStringLiteral(" struck");
        armed.clear();
      } else if (++armedFor >= 100) {
        fault::Disarm();
        armed.clear();
      }
    }
    recent_.push_back(QStringLiteral("%1: %2 (%3 ms)").arg(step_).arg(action).arg(ms));
    if (recent_.size() > 25) recent_.pop_front();
    if (log) std::fprintf(stdout, "%s\n", qPrintable(recent_.back()));
    if (ms > slowest_) {
      slowest_ = ms;
      slowestAction_ = action;
    }
    if (ms > limitMs_) Fail(QStringLiteral("the action took %1 ms").arg(ms));
    if (!guard.closed.isEmpty())
      Fail(QStringLiteral("a modal window was left open: %1").arg(guard.closed.join(", ")));
    const QString problem = Check();
    if (!problem.isEmpty()) Fail(problem);
    if (harness_->quitCalls > 0) {
      harness_->quitCalls = 0;
      StartProgram();
      if (reportAtStart_ > 0) {
        const MemoryUse m = ReportMemory("at the first start after");
        if (reportAtStart_ >= 10000) freshMb_.push_back(double(m.residentKb) / 1024.0);
        reportAtStart_ = 0;
      }
    }
    if (step_ == 10000 || step_ == actions_ || (memoryEvery_ > 0 && step_ % memoryEvery_ == 0)) {
      const MemoryUse m = ReportMemory("after");
      if (step_ >= 10000) residentMb_.push_back(double(m.residentKb) / 1024.0);
      reportAtStart_ = step_;
    }
  }
  std::printf(
      "random walk passed: %d actions, seed %u, %d starts, %d boxes answered, %d timer "
      "ticks, %d file faults armed, %d struck, slowest action %lld ms (%s), %.0f s in all\n",
      actions_, seed_, starts_, boxes_, ticks_, faultsArmed_, faultsStruck_, slowest_,
      qPrintable(slowestAction_), double(whole.elapsed()) / 1000.0);
  ReportGrowth();
  std::printf("actions per window:");
  for (auto it = windows_.cbegin(); it != windows_.cend(); ++it)
    std::printf(" %s %d", qPrintable(it.key()), it.value());
  std::printf("\nactions per kind of control:");
  for (auto it = kinds_.cbegin(); it != kinds_.cend(); ++it)
    std::printf(" %s %d", qPrintable(it.key()), it.value());
  std::printf("\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The headless platform says so at every raise(); that is no finding.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (text.contains(QLatin1String("does not support raise()")) ||
        text.contains(QLatin1String("XDG_RUNTIME_DIR")))
      return;
    std::fprintf(stderr, "%s\n", qPrintable(text));
    if (type == QtFatalMsg) std::abort();
  });
  if (qEnvironmentVariableIntValue("TBX_WALK_OBJECTS") != 0) TrackObjects();
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  const int actions = args.size() > 1 ? args.at(1).toInt() : EnvInt("TBX_WALK_ACTIONS", 1500);
  const unsigned seed =
      unsigned(args.size() > 2 ? args.at(2).toUInt() : unsigned(EnvInt("TBX_WALK_SEED", 4711)));
  return Walk(actions, seed, EnvInt("TBX_WALK_LIMIT_MS", 10000)).Run();
}
