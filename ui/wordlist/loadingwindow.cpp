#include "ui/wordlist/loadingwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "data/stores.h"

namespace tbx {

namespace {

// Up to this long after its start a load is waited for unseen: a window shown and gone again at
// once would only puzzle, and anything longer without a sign would look like a program that hangs.
constexpr int kUnseenMs = 100;
// How often the bar moves while the window is up.
constexpr int kStepMs = 15;

}  // namespace

WordListLoadingWindow::WordListLoadingWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("WordListLoading"));
  setWindowTitle(QStringLiteral("Tamborix"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QStringLiteral("Wörterliste wird geladen …"), this);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 1000);
  bar_->setTextVisible(false);
  bar_->setMinimumWidth(280);
  layout->addWidget(label);
  layout->addWidget(bar_);
  // Where the main window will come, so that the eye need not move.
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void WordListLoadingWindow::SetProgress(int thousandths) {
  bar_->setValue(std::clamp(thousandths, 0, 1000));
}

void WordListLoadingWindow::closeEvent(QCloseEvent* e) { e->ignore(); }

std::unique_ptr<WordListLoadingWindow> WaitForWordList(EarlyWordListLoad* early) {
  if (!early) return nullptr;
  const qint64 left = std::max<qint64>(0, kUnseenMs - early->elapsedMs());
  if (early->Wait(int(left))) return nullptr;
  auto window = std::make_unique<WordListLoadingWindow>();
  window->SetProgress(early->progress());
  window->show();
  do {
    window->SetProgress(early->progress());
    // Painting only: what the user types or clicks now is meant for windows not yet there.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  } while (!early->Wait(kStepMs));
  window->SetProgress(1000);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return window;
}

}  // namespace tbx
