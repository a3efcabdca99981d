// Scripted dialogs and a recording printer for the tests and the random walk.
#include "support/testseams.h"

namespace tbx {

// Stands in for dialogs and printer, so that code which asks or prints runs unattended. Each
// dialog is recorded, then answered from a queue in the order filled; one that finds its queue
// empty is also noted as unexpected, unless autoOk covers it. The printer keeps each line with the
// font set at that time.
Answer ScriptedDialogs::Message(const QString& text, const QString& title, Buttons buttons,
                                Icon icon, Answer defaultButton) {
  DialogRecord r;
  r.kind = DialogRecord::Kind::Message;
  r.text = text;
  r.title = title;
  r.buttons = buttons;
  r.icon = icon;
  r.defaultButton = defaultButton;
  records.append(r);
  // Called before the queue is read, so an answer queued meanwhile serves this very dialog.
  if (whileOpen) whileOpen(r);
  if (!answers_.empty()) {
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
  }
  // Covers only messages with a lone Ok button; a real choice without a queued answer stays
  // unexpected.
  if (autoOk && buttons == Buttons::Ok) return Answer::Ok;
  unexpected.append(r);
  if (onUnexpected) onUnexpected(r);
  return defaultButton;
}

QString ScriptedDialogs::Input(const QString& prompt, const QString& title,
                               const QString& defaultText) {
  return InputCompleting(prompt, title, defaultText, {});
}

QString ScriptedDialogs::InputCompleting(const QString& prompt, const QString& title,
                                         const QString& defaultText,
                                         const QStringList& completions) {
  DialogRecord r;
  r.kind = DialogRecord::Kind::Input;
  r.text = prompt;
  r.title = title;
  r.defaultText = defaultText;
  r.completions = completions;
  records.append(r);
  if (whileOpen) whileOpen(r);
  if (!inputs_.empty()) {
    const QString s = inputs_.front();
    inputs_.pop_front();
    return s;
  }
  unexpected.append(r);
  if (onUnexpected) onUnexpected(r);
  return QString();
}

Answer ScriptedDialogs::EditQuestion(const QString& question, const QString& title, QString& text) {
  DialogRecord r;
  r.kind = DialogRecord::Kind::EditQuestion;
  r.text = question;
  r.title = title;
  r.buttons = Buttons::YesNoCancel;
  r.icon = Icon::Question;
  r.defaultButton = Answer::Yes;
  r.defaultText = text;
  records.append(r);
  if (whileOpen) whileOpen(r);
  if (!edits_.empty()) {
    const auto [a, edited] = edits_.front();
    edits_.pop_front();
    if (!edited.isNull()) text = edited;
    return a;
  }
  unexpected.append(r);
  if (onUnexpected) onUnexpected(r);
  return Answer::Cancel;
}

void ScriptedDialogs::Clear() {
  records.clear();
  unexpected.clear();
  answers_.clear();
  inputs_.clear();
  edits_.clear();
}

bool RecordingPrinter::BeginDocument(QString* reason) {
  // The text is both the switch and the reason handed out; a refused document is not counted.
  if (!failBegin.isEmpty()) {
    if (reason) *reason = failBegin;
    return false;
  }
  ++documentsBegun;
  return true;
}

void RecordingPrinter::SetFont(const QString& family, int pointSize) {
  family_ = family;
  pointSize_ = pointSize;
}

void RecordingPrinter::PrintLine(int column, const QString& text) {
  lines.append({family_, pointSize_, column, text});
}

bool RecordingPrinter::EndDocument(QString* reason) {
  // After a failure here documentsEnded stays behind documentsBegun.
  if (!failEnd.isEmpty()) {
    if (reason) *reason = failEnd;
    return false;
  }
  ++documentsEnded;
  return true;
}

}  // namespace tbx
