// Message and input boxes through Qt's own dialogs.
#include "ui/kit/platform/dialogs.h"

#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tbx {

namespace {

QMessageBox::StandardButton ToStandard(Answer a) {
  switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

QString ForDisplay(QString text) {
  // The program's texts break lines with a lone carriage return.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// The teacher corrects a break or two: the cursor waits at the end and nothing is selected, so
// a key pressed first does not type over the whole text (the dialog's first focus would select
// it all).
class CorrectionField : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    deselect();
    setCursorPosition(int(text().size()));
  }
};

}  // namespace

Answer QtDialogs::Message(const QString& text, const QString& title, Buttons buttons, Icon icon,
                          Answer defaultButton) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(title);
  box.setText(ForDisplay(text));
  switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
  }
  switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  box.setDefaultButton(ToStandard(defaultButton));
  const int pressed = box.exec();
  switch (pressed) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Ok: return Answer::Ok;
    default:
      // Closed with Escape or the frame: the safe answer of each button set.
      if (buttons == Buttons::YesNo) return Answer::No;
      if (buttons == Buttons::OkCancel || buttons == Buttons::YesNoCancel) return Answer::Cancel;
      return Answer::Ok;
  }
}

QString QtDialogs::Input(const QString& prompt, const QString& title, const QString& defaultText) {
  return InputCompleting(prompt, title, defaultText, {});
}

QString QtDialogs::InputCompleting(const QString& prompt, const QString& title,
                                   const QString& defaultText, const QStringList& completions) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(title);
  dialog.setLabelText(ForDisplay(prompt));
  dialog.setTextValue(defaultText);
  dialog.setInputMode(QInputDialog::TextInput);
  if (!completions.isEmpty()) {
    if (auto* field = dialog.findChild<QLineEdit*>()) {
      // Lower and capital letters alike: "an" offers "Anna", and the popup keeps the list's order.
      auto* completer = new QCompleter(completions, &dialog);
      completer->setCaseSensitivity(Qt::CaseInsensitive);
      completer->setCompletionMode(QCompleter::PopupCompletion);
      field->setCompleter(completer);
    }
  }
  if (dialog.exec() != QDialog::Accepted) return QString();
  return dialog.textValue();
}

Answer QtDialogs::EditQuestion(const QString& question, const QString& title, QString& text) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(title);
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(ForDisplay(question), &dialog);
  auto* field = new CorrectionField(text, &dialog);
  field->setObjectName(QStringLiteral("Text"));
  label->setBuddy(field);
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel, &dialog);
  layout->addWidget(label);
  layout->addWidget(field);
  layout->addWidget(buttons);
  buttons->button(QDialogButtonBox::Yes)->setDefault(true);
  Answer answer = Answer::Cancel;
  QObject::connect(buttons, &QDialogButtonBox::clicked, &dialog, [&](QAbstractButton* b) {
    switch (buttons->standardButton(b)) {
      case QDialogButtonBox::Yes: answer = Answer::Yes; break;
      case QDialogButtonBox::No: answer = Answer::No; break;
      default: answer = Answer::Cancel; break;
    }
    dialog.done(0);
  });
  field->setFocus();
  dialog.exec();
  text = field->text();
  return answer;
}

QString QtDialogs::OpenFileName(const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), filter);
}

}  // namespace tbx
