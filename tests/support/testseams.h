// Test implementations of the desktop seams: scripted dialogs and a recording printer.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <utility>

#include "ui/kit/platform/dialogs.h"
#include "ui/kit/platform/printer.h"

namespace tbx {

// One box as the program asked for it.
struct DialogRecord {
  enum class Kind { Message, Input, EditQuestion };
  Kind kind = Kind::Message;
  QString text;  // message text, input prompt or question
  QString title;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  Answer defaultButton = Answer::Ok;
  QString defaultText;      // input boxes; the field's text as an edit question opens
  QStringList completions;  // what an input box's field offers as the user types
};

// Records every box and answers from a script. A box with no scripted answer is an unexpected
// box: it is recorded in `unexpected`, answered with its default, and `onUnexpected` runs (tests
// make it fail). An edit question takes its answer and the field's text from ExpectEdit, and
// records its buttons as YesNoCancel. Messages with only an OK button may be auto-answered when
// `autoOk` is set.
class ScriptedDialogs : public Dialogs {
 public:
  Answer Message(const QString& text, const QString& title, Buttons buttons, Icon icon,
                 Answer defaultButton) override;
  QString Input(const QString& prompt, const QString& title, const QString& defaultText) override;
  // Recorded as an input box, with its completions.
  QString InputCompleting(const QString& prompt, const QString& title, const QString& defaultText,
                          const QStringList& completions) override;
  Answer EditQuestion(const QString& question, const QString& title, QString& text) override;

  // `text` is what the field holds when `a` is given; a null text leaves the field as it opened.
  void ExpectEdit(Answer a, const QString& text = QString()) { edits_.push_back({a, text}); }
  void ExpectAnswer(Answer a) { answers_.push_back(a); }
  void ExpectInput(const QString& text) { inputs_.push_back(text); }
  bool AllAnswersUsed() const { return answers_.empty() && inputs_.empty() && edits_.empty(); }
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
  std::deque<std::pair<Answer, QString>> edits_;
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
