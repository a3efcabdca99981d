// Test implementations of the desktop seams: scripted dialogs and a recording printer.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "ui/kit/platform/dialogs.h"
#include "ui/kit/platform/printer.h"

namespace tbx {

// One box as the program asked for it.
struct DialogRecord {
  enum class Kind { Message, Input };
  Kind kind = Kind::Message;
  QString text;  // message text or input prompt
  QString title;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  Answer defaultButton = Answer::Ok;
  QString defaultText;  // input boxes
};

// Records every box and answers from a script. A box with no scripted answer is an unexpected
// box: it is recorded in `unexpected`, answered with its default, and `onUnexpected` runs (tests
// make it fail). Messages with only an OK button may be auto-answered when `autoOk` is set.
class ScriptedDialogs : public Dialogs {
 public:
  Answer Message(const QString& text, const QString& title, Buttons buttons, Icon icon,
                 Answer defaultButton) override;
  QString Input(const QString& prompt, const QString& title, const QString& defaultText) override;

  void ExpectAnswer(Answer a) { answers_.push_back(a); }
  void ExpectInput(const QString& text) { inputs_.push_back(text); }
  bool AllAnswersUsed() const { return answers_.empty() && inputs_.empty(); }
  void Clear();

  QList<DialogRecord> records;
  QList<DialogRecord> unexpected;
  bool autoOk = false;
  std::function<void(const DialogRecord&)> onUnexpected;
  // Runs while a box is "open" (before it returns), e.g. to check that no timer ticks meanwhile.
  std::function<void(const DialogRecord&)> whileOpen;

 private:
  std::deque<Answer> answers_;
  std::deque<QString> inputs_;
};

// Records the document instead of printing it.
class RecordingPrinter : public Printer {
 public:
  struct Line {
    QString family;
    int pointSize;
    int column;
    QString text;
  };
  bool BeginDocument(QString* reason) override;
  void SetFont(const QString& family, int pointSize) override;
  void PrintLine(int column, const QString& text) override;
  bool EndDocument(QString* reason) override;
  QStringList FontNames() override { return fontNames; }

  QList<Line> lines;
  int documentsBegun = 0;
  int documentsEnded = 0;
  QString failBegin;  // non-empty: BeginDocument fails with this reason
  QString failEnd;    // non-empty: EndDocument fails with this reason
  QStringList fontNames{"Arial", "Courier New", "Times New Roman"};

 private:
  QString family_;
  int pointSize_ = 0;
};

}  // namespace tbx
