// The seam to the desktop's modal dialogs: message boxes, one-line input boxes and questions
// about a text the user may correct first.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tbx {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Question, Information, Warning, Critical };
enum class Answer { Ok, Cancel, Yes, No };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Texts keep their single carriage returns (0D); the implementation shows them as line breaks.
  virtual Answer Message(const QString& text, const QString& title, Buttons buttons = Buttons::Ok,
                         Icon icon = Icon::None, Answer defaultButton = Answer::Ok) = 0;
  // Returns the typed text, or an empty text on Cancel.
  virtual QString Input(const QString& prompt, const QString& title,
                        const QString& defaultText = QString()) = 0;
  // An input box as Input(), whose field offers the `completions` that begin with what is typed.
  // Seams that complete nothing ask as Input() does.
  virtual QString InputCompleting(const QString& prompt, const QString& title,
                                  const QString& defaultText, const QStringList& completions) {
    (void)completions;
    return Input(prompt, title, defaultText);
  }
  // A question (Ja / Nein / Abbrechen, Ja the default) above a field holding `text`, which the
  // user may change before answering. On return `text` holds what stood in the field; Escape or
  // the frame's close answer Abbrechen.
  virtual Answer EditQuestion(const QString& question, const QString& title, QString& text) = 0;
  // A file to read, or an empty text on Cancel. `filter` as the desktop's file dialogs take it.
  // Seams without a desktop choose no file.
  virtual QString OpenFileName(const QString& title, const QString& filter) {
    (void)title;
    (void)filter;
    return QString();
  }
};

// Real QMessageBox / QInputDialog (and a small dialog of their look for EditQuestion), parented to
// the program's active window.
class QtDialogs : public Dialogs {
 public:
  Answer Message(const QString& text, const QString& title, Buttons buttons, Icon icon,
                 Answer defaultButton) override;
  QString Input(const QString& prompt, const QString& title, const QString& defaultText) override;
  QString InputCompleting(const QString& prompt, const QString& title, const QString& defaultText,
                          const QStringList& completions) override;
  Answer EditQuestion(const QString& question, const QString& title, QString& text) override;
  QString OpenFileName(const QString& title, const QString& filter) override;
};

}  // namespace tbx
