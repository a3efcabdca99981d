// Waiting for the word list that loads on its own thread at start-up.
#pragma once

#include <QWidget>
#include <memory>

class QProgressBar;

namespace tbx {

class EarlyWordListLoad;

// A small window that says the word list is loading and shows how far it got.
class WordListLoadingWindow : public QWidget {
  Q_OBJECT
 public:
  WordListLoadingWindow();
  // 0 to 1000.
  void SetProgress(int thousandths);

 protected:
  // The load cannot be stopped halfway: the window goes when the list is there.
  void closeEvent(QCloseEvent* e) override;

 private:
  QProgressBar* bar_;
};

// Returns once `early` is done (at once without one). A load still running a moment after it
// started shows the loading window while it lasts; the window is handed back, so that it stays
// until the caller has put up what comes next.
std::unique_ptr<WordListLoadingWindow> WaitForWordList(EarlyWordListLoad* early);

}  // namespace tbx
